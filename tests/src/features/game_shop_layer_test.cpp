// The shop's close: props bought there show at once in the slots of the
// map's open level popup.
#include "features/GameShopLayer.h"

#include <gtest/gtest.h>

#include "app/LevelFlowRegistration.h"
#include "engine/text/Label.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/EnumMapShowLayerId.h"
#include "tests/src/features/UpgradeFixture.h"
#include "tests/src/map/MapFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

class GameShopLayerTest : public sbtest::MapFixture {
protected:
    void TearDown() override {
        // The hooks are reached through a free function, not held by the fixture, so they would
        // carry over into the next test unless emptied here.
        levelFlowHooks() = {};
        MapFixture::TearDown();
    }
};

TEST_F(GameShopLayerTest, ClosingOverTheLevelPopupShowsTheNewPropCounts) {
    RegisterLevelFlowHooks();
    setBool("Game_Game_Prop_Id_1_Clear", true);  // house 0 offers prop 1 second
    build();
    DataStaticMap.HouseIndex = 0;
    map->MapCreateLevelLayer(0);
    LayerLevelInfo* levels = map->LevelInfoLayer.get();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->SlotState[1], LayerLevelInfo::SlotNoneOwned);

    GameShopLayer* shop = GameShopLayer::create();
    map->addChild(shop, SceneLevelMap::kPopupZ);
    shop->CreateShopShowLayer(map, BreakLevelInfo, 0);
    // Changes the count in memory directly, standing in for a purchase. The popup's slot still
    // holds its old state until the shop closes and refreshes it.
    GameInfoStateData.PropNum[1] = 3;  // bought in the shop
    shop->ClearButtonFunc();
    EXPECT_EQ(levels->SlotState[1], LayerLevelInfo::SlotOwned);
}

}  // namespace

namespace {

// The shop over a quiet map, with a price table whose two columns differ.
class ShopPurchaseTest : public sbtest::UpgradeFixture {
protected:
    // Prop p costs p gems in one column and 10p + 1 in the other, for example 5 and 51. No prop
    // has equal prices, so reading the wrong column shows up in every test here.
    void SetUp() override {
        UpgradeFixture::SetUp();
        std::string prices = "Prop,GemsOne,GemsThree\nProp_0,0,0\n";
        for (int p = 1; p <= 9; ++p)
            prices += "Prop_" + std::to_string(p) + "," + std::to_string(p) + "," +
                      std::to_string(10 * p + 1) + "\n";
        table("DataCsv/ShopInfo/ShopPropInfo.csv", prices);
        RegisterLevelFlowHooks();  // the confirmation completes through the shop
    }
    void TearDown() override {
        levelFlowHooks() = {};
        UpgradeFixture::TearDown();
    }
    // Gems are saved before the map is built, and an existing map is kept. The prop counts are
    // loaded again before the shop is created, since its cards show them.
    GameShopLayer* open(int gems, int origin = BreakMap) {
        setInt("Game_Scene_Gems_Value", gems);
        quietEntry();
        if (!map) build();
        GlobalDataSave::InitPropData();
        GameShopLayer* shop = GameShopLayer::create();
        map->addChild(shop, SceneLevelMap::kPopupZ);
        shop->CreateShopShowLayer(map, origin, 0);
        return shop;
    }
    // A prop with nothing saved counts as 3, so one pack brings it to 6 and two bring it to 9.
    int props(int p) { return getInt("Game_Game_Prop_Id_" + std::to_string(p) + "_Save_Num", 3); }
};

TEST_F(ShopPurchaseTest, EveryPackPriceShownConfirmedAndPaidIsTheThreePiecePrice) {
    GameShopLayer* shop = open(1000);
    // The nine packs cost 11 + 21 + ... + 91 = 459 gems together, so 1000 never runs short.
    int gemsLeft = 1000;
    for (int p = 1; p <= 9; ++p) {
        const int pack = 10 * p + 1;
        EXPECT_EQ(shop->PropPriceLabel[p - 1]->getString(), std::to_string(pack)) << p;
        shop->SelectBuyPropLogoButton(p - 1, p);
        LayerLeveBuyProp* confirm = nullptr;
        // Keeps the last match, which is the newest confirmation should an earlier one still be
        // among the children.
        for (engine::Node* c : shop->getChildren())
            if (auto* l = dynamic_cast<LayerLeveBuyProp*>(c)) confirm = l;
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->Price, pack);
        h.advance(1);  // the confirmation's opening
        confirm->BuyTrueButton();
        gemsLeft -= pack;
        EXPECT_EQ(gems(), gemsLeft) << p;
        EXPECT_EQ(props(p), 6) << p;
        h.advance(1);
    }
}

TEST_F(ShopPurchaseTest, GemsEqualToAPackBuyItAndEveryPriceTurnsRed) {
    // Exactly the price of prop 5, 5 x 10 + 1, sold in slot 4. Equality must be enough to buy, and
    // the 0 gems left cover none of the nine prices.
    GameShopLayer* shop = open(51);
    EXPECT_TRUE(shop->PriceShownCovered[4]);
    EXPECT_TRUE(shop->SelectBuyPropButton(4, 5));
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(props(5), 6);
    for (int s = 0; s < 9; ++s) EXPECT_FALSE(shop->PriceShownCovered[s]) << s;
}

TEST_F(ShopPurchaseTest, TwoQuickPurchasesSaveSixAtOnceAndTheCardCatchesUpPerCopy) {
    GameShopLayer* shop = open(100);
    EXPECT_TRUE(shop->SelectBuyPropButton(0, 1));
    // The second purchase comes before the card has counted any copy of the first, as the shown
    // number still starts at 3 below. The save is already at 3 + 3 + 3 = 9, and the gems at 100 -
    // 2 x 11 = 78.
    h.advance(0.05);
    EXPECT_TRUE(shop->SelectBuyPropButton(0, 1));
    EXPECT_EQ(props(1), 9);
    EXPECT_EQ(gems(), 78);
    std::vector<int> shown{shop->PropShowNum[0]};
    // Samples 3 s in small steps and records each change, so the card has to pass through every
    // number from 3 to 9.
    for (int i = 0; i < 60; ++i) {
        h.advance(0.05);
        if (shop->PropShowNum[0] != shown.back()) shown.push_back(shop->PropShowNum[0]);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(shop->PropNumLabel[0]->getString(), "9");
}

TEST_F(ShopPurchaseTest, ShortGemsRaiseTheHintAndBuyNothing) {
    GameShopLayer* shop = open(10);
    const size_t before = map->getChildren().size();
    EXPECT_FALSE(shop->SelectBuyPropButton(0, 1));
    // The purchase step refuses on its own too, and adds no second hint: the map gains just one
    // child from both calls.
    EXPECT_FALSE(shop->BuyPropSucceed(0, 1));
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(props(1), 3);
    ASSERT_EQ(map->getChildren().size(), before + 1);
    engine::Node* hint = nullptr;
    for (engine::Node* c : map->getChildren())
        if (dynamic_cast<engine::Label*>(c)) hint = c;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getLocalZOrder(), 3);
    const float y = hint->getPositionY();
    h.advance(0.6);
    EXPECT_GT(hint->getPositionY(), y);
    // By 1.3 s the hint has removed itself from the map, so the pointer to it must not be used
    // from here on.
    h.advance(0.7);
    EXPECT_EQ(map->getChildren().size(), before);
}

TEST_F(ShopPurchaseTest, ACardOrPropOutsideTheShelfBuysNothing) {
    GameShopLayer* shop = open(1000);
    // Slots run from 0 to 8 and props from 1 to 9, and the pairs step just outside each end. With
    // 1000 gems at hand, a refusal cannot come from the price.
    const struct { int slot, prop; } bad[] = {{-1, 1}, {9, 1}, {0, 0}, {0, 10}, {0, -3}};
    for (const auto& b : bad) {
        SCOPED_TRACE(std::to_string(b.slot) + " " + std::to_string(b.prop));
        EXPECT_FALSE(shop->BuyPropSucceed(b.slot, b.prop));
        EXPECT_EQ(gems(), 1000);
    }
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(props(p), 3) << p;
}

TEST_F(ShopPurchaseTest, ClosingReopensWhereTheShopCameFrom) {
    struct Case {
        int origin;
        bool queueGoesOn;
    };
    // Only a shop opened from the map, or from an origin it does not know, lets the map's queue
    // continue. The other three return to their own popup, and the queued one must not appear over
    // it.
    for (const Case c : {Case{BreakMap, true}, Case{BreakLevelInfo, false},
                         Case{BreakCandies, false}, Case{BreakClothing, false},
                         Case{BreakClothing + 1, true}, Case{-1, true}}) {  // unknown: the map
        fresh();
        GameShopLayer* shop = open(100, c.origin);
        map->SaveNextLayerData({ShowAdsCloth});
        shop->ClearButtonFunc();
        // The queue's second and the hand-back both hold the map's touches.
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen()) << c.origin;
        // Just past the one second for which touches are held, when the queued popup has had time
        // to open.
        h.advance(1.05);
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen()) << c.origin;
        EXPECT_EQ(count(MapPopup::AdsCloth), c.queueGoesOn ? 1u : 0u) << c.origin;
        EXPECT_EQ(map->ShopLayer.get(), nullptr);
    }
}

}  // namespace

namespace {

class ShopOverLevelPopupTest : public sbtest::UpgradeFixture {
protected:
    void TearDown() override {
        levelFlowHooks() = {};
        UpgradeFixture::TearDown();
    }
};

TEST_F(ShopOverLevelPopupTest, ClosingBringsFreshUpgradePricesToBothPanels) {
    RegisterLevelFlowHooks();
    // The shortfall is what makes the food panel show a gem amount, which the test needs to see
    // disappear later.
    setInt("Game_Map_0_Money_Value", 50);  // short of the selected item's price
    quietEntry();
    build();
    DataStaticMap.HouseIndex = 1;
    map->MapCreateLevelLayer(0);
    LayerLevelInfo* levels = map->LevelInfoLayer.get();
    ASSERT_NE(levels, nullptr);
    auto* food = dynamic_cast<LayerFoodInfo*>(levels->FoodInfoTab);
    ASSERT_NE(food, nullptr);
    food->UpDataSelectGoodsInfo(food->SelectGoodsId);
    // Kept only to compare addresses: closing the shop replaces the panel, so the old one must not
    // be read through this pointer.
    const engine::Node* before = food->GoodsInfoLayer;
    auto* kitchen = dynamic_cast<LayerKitchenInfo*>(levels->KitchenInfoTab);
    ASSERT_NE(kitchen, nullptr);
    const engine::Node* kitchenBefore = kitchen->GoodsInfoLayer;
    // Copied before the close, because the price itself must stay the same. Only the gem amount
    // for missing coins depends on the balance.
    const std::string price = food->PriceText;
    EXPECT_NE(food->GemNeedText, "");
    GameShopLayer* shop = GameShopLayer::create();
    map->addChild(shop, SceneLevelMap::kPopupZ);
    shop->CreateShopShowLayer(map, BreakLevelInfo, 0);
    // Written while the shop covers the popup. The panels pick up the new balance when the close
    // rebuilds them, with no time advanced.
    setInt("Game_Map_0_Money_Value", 100000);  // coins came in meanwhile
    shop->ClearButtonFunc();
    EXPECT_NE(food->GoodsInfoLayer, before);
    EXPECT_NE(kitchen->GoodsInfoLayer, kitchenBefore);
    EXPECT_EQ(food->GemNeedText, "");
    EXPECT_EQ(food->PriceText, price);
}

}  // namespace
