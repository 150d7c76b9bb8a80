// The card draws: the rolls of each kind through the scripted random
// source, the crystal tiers, the payment, every piece saved before the
// first card shows, the deal times, turning and the quick show.
#include "features/ClothingDrawCardLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/GameShopLayer.h"
#include "tests/src/features/ClothingFixture.h"

namespace {

class ClothingDrawCardLayerTest : public sbtest::ClothingFixture {
protected:
    ClothingDrawCardLayer* roll(int kind, bool free) {
        auto* layer = ClothingDrawCardLayer::create();
        h.scene()->addChild(layer);
        layer->RollCards(kind, free);
        return layer;
    }
    static int specialCards(const ClothingDrawCardLayer* d) {
        int n = 0;
        for (int i = 0; i < d->CardNum; ++i) n += d->Special[i];
        return n;
    }
    static int dealt(const ClothingDrawCardLayer* d) {
        int n = 0;
        for (int i = 0; i < d->CardNum; ++i) n += d->Cards[i] != nullptr;
        return n;
    }
    // A draw of the popup, paid through its button.
    ClothingDrawCardLayer* draw(MapClothingLayer* popup, int kind) {
        popup->SelectOptionFunc(1);
        popup->DrawCardButton(kind);
        return popup->DrawLayer.get();
    }
};

TEST_F(ClothingDrawCardLayerTest, CoinCardsHoldOneToTenOrFiveHundredAndNeverSpecialPieces) {
    // Card by card: r, then (unless r % 1000 is 0) the amount's draw.
    engine::ScriptedRandom random{0, 5, 3, 2000, 19};
    ClothingDrawCardLayer* d = roll(0, false);
    EXPECT_EQ(d->CardNum, 3);
    EXPECT_EQ(d->Amount[0], 500);
    EXPECT_EQ(d->Amount[1], 4);
    EXPECT_EQ(d->Amount[2], 500);
    EXPECT_EQ(specialCards(d), 0);
    engine::ScriptedRandom tens{7, 9};
    d = roll(1, false);
    EXPECT_EQ(d->CardNum, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d->Amount[i], 10);
    EXPECT_EQ(specialCards(d), 0);
}

TEST_F(ClothingDrawCardLayerTest, GemCardsAreSpecialOneInTenAndTheirFiveHundredNever) {
    // r % 333 == 0: 500, no more draws; else the special draw, then 10-20.
    engine::ScriptedRandom random{333, 1, 10, 20, 1, 3, 10, 1, 7, 4};
    ClothingDrawCardLayer* d = roll(2, false);
    EXPECT_EQ(d->Amount[0], 500);
    EXPECT_FALSE(d->Special[0]);
    EXPECT_TRUE(d->Special[1]);  // 10 % 10 == 0
    EXPECT_EQ(d->Amount[1], 20 % 11 + 10);
    EXPECT_FALSE(d->Special[2]);  // 3 % 10
    EXPECT_EQ(d->Amount[2], 10 % 11 + 10);
    for (int i = 0; i < d->CardNum; ++i) {
        if (d->Special[i]) {
            EXPECT_GE(d->Amount[i], 10);
            EXPECT_LE(d->Amount[i], 20);
        }
    }
}

TEST_F(ClothingDrawCardLayerTest, TheFreeDrawHasOneSpecialCardUnlessTenPicksHitFiveHundreds) {
    {
        // No special roll: each card takes r and its amount only. Then the
        // picks: card 0 is a 500, card 4 is not.
        std::vector<int> values{333, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 1, 5, 0, 4};
        engine::ScriptedRandom random(values);
        ClothingDrawCardLayer* d = roll(2, true);
        EXPECT_EQ(d->Amount[0], 500);
        EXPECT_EQ(specialCards(d), 1);
        EXPECT_TRUE(d->Special[4]);
        EXPECT_EQ(random.draws(), values.size());
    }
    {
        // Ten picks all on card 0, a 500: no special card at all.
        std::vector<int> values{333};
        for (int i = 1; i < 10; ++i) values.insert(values.end(), {1, 5});
        values.insert(values.end(), 10, 0);
        engine::ScriptedRandom random(values);
        ClothingDrawCardLayer* d = roll(2, true);
        EXPECT_EQ(specialCards(d), 0);
        EXPECT_EQ(random.draws(), values.size());
    }
}

TEST_F(ClothingDrawCardLayerTest, CrystalTiersFollowTheAmount) {
    struct Case {
        int amount, tier;
    };
    for (const Case& c :
         {Case{1, 0}, Case{5, 0}, Case{6, 1}, Case{9, 1}, Case{10, 2}, Case{20, 2}, Case{500, 3}}) {
        EXPECT_EQ(ClothingDrawCardLayer::CrystalTier(c.amount), c.tier) << c.amount;
    }
}

TEST_F(ClothingDrawCardLayerTest, ACoinDrawPaysAndSavesEveryPieceBeforeTheFirstCardIsDealt) {
    engine::ScriptedRandom random{1, 4, 1, 6, 1, 8};  // 5, 7 and 9 pieces
    MapClothingLayer* popup = open({0, 0, 900});
    ClothingDrawCardLayer* d = draw(popup, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getLocalZOrder(), 2);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value", -1), 0);
    EXPECT_EQ(getInt("Save_Int_Clothing_Map_0_Debris_Num"), 21);
    EXPECT_EQ(dealt(d), 0);
    EXPECT_EQ(d->Tier[0], 0);
    EXPECT_EQ(d->Tier[1], 1);
    // Card i is dealt 0.2 + 0.15 i s after the draw.
    const double times[] = {0.2, 0.35, 0.5};
    double now = 0;
    for (int i = 0; i < 3; ++i) {
        h.advance(times[i] - now - 0.02);
        EXPECT_EQ(dealt(d), i);
        h.advance(0.04);
        EXPECT_EQ(dealt(d), i + 1);
        now = times[i] + 0.02;
    }
    EXPECT_NE(d->OneKeyButton, nullptr);
    EXPECT_TRUE(d->QuickText->isVisible());
    EXPECT_EQ(d->Cards[0]->getPosition(), (engine::Vec2{780, 476}));
}

TEST_F(ClothingDrawCardLayerTest, ACoinDrawShortOfCoinsDoesNothingButTheClick) {
    MapClothingLayer* popup = open({0, 0, 899});
    clearAudio();
    EXPECT_EQ(draw(popup, 0), nullptr);
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 899);
    EXPECT_TRUE(popup->Board->isVisible());
    EXPECT_EQ(map->ShopLayer.get(), nullptr);
}

TEST_F(ClothingDrawCardLayerTest, AGemDrawShortOfGemsSendsThePlayerToTheShopAndBack) {
    MapClothingLayer* popup = open({0, 0, 0, 49});
    EXPECT_EQ(draw(popup, 2), nullptr);
    h.advance(0.55);
    EXPECT_FALSE(popup->Board->isVisible());
    GameShopLayer* shop = map->ShopLayer.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->BreakId, BreakClothing);
    shop->ClearButtonFunc();
    h.advance(1.1);
    EXPECT_TRUE(popup->Board->isVisible());
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 49);
    // With 50 gems the draw is paid.
    setInt("Game_Scene_Gems_Value", 50);
    ASSERT_NE(draw(popup, 2), nullptr);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 0);
}

TEST_F(ClothingDrawCardLayerTest, TheLastCardTurnedByItsButtonLeavesTheLayerOpenUntilTheNextTap) {
    MapClothingLayer* popup = open({0, 0, 900});
    ClothingDrawCardLayer* d = draw(popup, 0);
    h.advance(1.5);
    clearAudio();
    for (int i = 0; i < 3; ++i) h.tap(d->CardButtons[i]->convertToWorldSpace({55, 60}));
    EXPECT_EQ(effectPlays("GetKey"), 3);
    EXPECT_EQ(d->OpenNum, 3);
    h.advance(1);
    EXPECT_EQ(popup->DrawLayer.get(), d);
    h.tap({10, 700});
    h.advance(1);
    EXPECT_EQ(popup->DrawLayer.get(), nullptr);
}

TEST_F(ClothingDrawCardLayerTest, TheQuickShowFlipsOnItsTextAndTurnsAllOnceReady) {
    MapClothingLayer* popup = open({0, 0, 1800});
    ClothingDrawCardLayer* d = draw(popup, 0);
    h.advance(1.5);
    const engine::Vec2 text = d->QuickText->convertToWorldSpace(
        {d->QuickText->getContentSize().width / 2, d->QuickText->getContentSize().height / 2});
    h.tap(text);
    EXPECT_TRUE(getBool("Save_Bool_Clothing_Quick_Show"));
    EXPECT_TRUE(d->QuickMark->isVisible());
    EXPECT_EQ(d->OpenNum, 0);  // the tap flipped the switch and turned nothing
    h.tap({10, 700});          // dealt with the switch off: no turn on a tap
    EXPECT_EQ(d->OpenNum, 0);
    d->OneKeyButtonFunc();
    h.tap({10, 700});
    h.advance(1);

    // Dealt with the switch on: all at once, and a tap turns them once ready.
    d = draw(popup, 0);
    ASSERT_NE(d, nullptr);
    h.step();
    EXPECT_EQ(dealt(d), 3);
    h.tap({10, 700});
    EXPECT_EQ(d->OpenNum, 0);
    h.advance(0.15);
    clearAudio();
    h.tap({10, 700});
    EXPECT_EQ(d->OpenNum, 3);
    EXPECT_EQ(effectPlays("GetKey"), 1);
}

}  // namespace
