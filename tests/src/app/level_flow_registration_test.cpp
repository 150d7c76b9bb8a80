// The application's wiring of the level popups: the map's level popup is
// the real one (none yet for the party), the map brings its board back
// after the shop, its stamina answer goes through the map's queue, and its
// tabs get the upgrade panels; the purchases pay through the map's top bar and
// a lost party level gets its challenge board.
#include "app/LevelFlowRegistration.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "features/GameShopLayer.h"
#include "features/LayerFoodInfo.h"
#include "features/LayerKitchenInfo.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/EnumMapShowLayerId.h"
#include "map/MapBuyChallengeLayer.h"
#include "map/MapStatusBarLayer.h"
#include "tests/src/map/MapFixture.h"

namespace {

class LevelFlowRegistrationTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        RegisterLevelFlowHooks();
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        build();
    }
    void TearDown() override {
        levelFlowHooks() = {};
        MapFixture::TearDown();
    }
};

TEST_F(LevelFlowRegistrationTest, AHouseOpensTheLevelPopupWithItsUpgradePanelsAndThePartyItsList) {
    DataStaticMap.HouseIndex = 0;
    LoadingStaticData.BoolParty = false;
    map->MapCreateLevelLayer(1);
    LayerLevelInfo* popup = map->LevelInfoLayer.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), map);
    EXPECT_EQ(popup->getLocalZOrder(), SceneLevelMap::kLevelPopupZ);
    EXPECT_EQ(popup->MapScene, map);
    EXPECT_NE(dynamic_cast<LayerFoodInfo*>(popup->FoodInfoTab), nullptr);
    EXPECT_NE(dynamic_cast<LayerKitchenInfo*>(popup->KitchenInfoTab), nullptr);
    EXPECT_TRUE(popup->FoodInfoTab->isVisible());
    popup->removeFromParent();

    LoadingStaticData.BoolParty = true;
    DataStaticMap.HouseIndex = 0;
    map->MapCreateLevelLayer(0);
    LayerLevelInfo* party = map->LevelInfoLayer.get();
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->UpLevelDataNowSumLevel(), 10);  // the first stretch of the party
    EXPECT_NE(party->ShellLabel, nullptr);
}

TEST_F(LevelFlowRegistrationTest,
       TheShopsHandOverBringsTheBoardBackAndNoStaminaQueuesTheMapsPopup) {
    DataStaticMap.HouseIndex = 0;
    map->MapCreateLevelLayer(0);
    LayerLevelInfo* popup = map->LevelInfoLayer.get();
    ASSERT_NE(popup, nullptr);
    popup->BoardSprite->setVisible(false);
    map->ShowBuyGemsInfoLayer(1);
    h.advance(0.6);
    EXPECT_TRUE(popup->BoardSprite->isVisible());

    opened.clear();
    levelFlowHooks().showMapStamina(map);
    EXPECT_EQ(queue(), std::vector<int>{ShowBuyVitLevel});
    h.advance(2.1);  // the queue's longest delay
    ASSERT_EQ(count(MapPopup::BuyVit), 1u);
    EXPECT_EQ(opened.back().arg, 1);  // as from the level popup
}

}  // namespace

namespace {

TEST_F(LevelFlowRegistrationTest,
       ThePurchasesPayThroughTheMapsTopBarAndTheLevelGetsItsChallengeBoard) {
    DataStaticMap.HouseIndex = 0;
    setInt("Game_Scene_Gems_Value", 100);
    map->MapStatusBar->UpDataGemsLabel();
    levelFlowHooks().payMapGems(map, -30);
    h.advance(2);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 70);
    EXPECT_EQ(map->MapStatusBar->GemLabel->getString(), "70");

    // The shop completes a three-piece purchase: its price through the bar.
    GameShopLayer* shop = GameShopLayer::create();
    map->addChild(shop);
    shop->CreateShopShowLayer(map, BreakMap, 0);
    const int before = GameInfoStateData.PropNum[2];
    levelFlowHooks().shopBuyPropSucceed(shop, 0, 2);
    EXPECT_EQ(GameInfoStateData.PropNum[2], before + 3);
    EXPECT_LT(getInt("Game_Scene_Gems_Value"), 70);

    engine::Node* board = levelFlowHooks().createGameChallengePurchase(nullptr);
    ASSERT_NE(board, nullptr);
    h.scene()->addChild(board);
    auto* buy = dynamic_cast<MapBuyChallengeLayer*>(board);
    ASSERT_NE(buy, nullptr);
    EXPECT_NE(buy->MainButton, nullptr);
    EXPECT_EQ(buy->StatusBar, nullptr) << "the level variant";
}

}  // namespace
