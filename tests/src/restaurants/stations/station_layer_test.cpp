// The cooking rule of a station slot, in the waffle irons: the ripe, yellow,
// red and burn steps on the slot's clock, the instant-cook and fryer props,
// the tutorial-aware iron, emptying a slot in any phase, the two rescues,
// and the clamp of a kitchen table's counts and times.
#include <gtest/gtest.h>

#include "data/GameScaneData.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/restaurants/waffle/WaffleFixture.h"

namespace {

using namespace waffle;

constexpr double kFrame = 1.0 / 60;

class StationLayerTest : public sbtest::WaffleTest {
protected:
    WaffleGoodsOven* round() const { return w->YuanOven; }
    float barPercent(int slot) const { return round()->ProBarTimer[slot]->getPercentage(); }
    std::string barLook(int slot) const { return frameOf(round()->ProBarBg[slot]); }
};

TEST_F(StationLayerTest, AWaffleIsRipeMakeTimePlusAFifthOfASecondAfterTheTapWithinOneStep) {
    kitchenLevel(kKitchenRoundIron, 1);  // MakeTime 5, BadTime 10
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(round()->MakeTime, 5);
    tap(round()->PileHit);
    EXPECT_EQ(round()->SlotState[0], FoodUnripe);
    EXPECT_TRUE(round()->ProBarBg[0]->isVisible());
    h.advance(5.18 - kFrame);
    EXPECT_EQ(round()->SlotState[0], FoodUnripe);
    h.advance(kFrame);
    EXPECT_EQ(round()->SlotState[0], FoodGood);
}

TEST_F(StationLayerTest, ARipeWaffleRunsTheYellowThenTheRedHalfAndBurnsAtRipePlusBadTime) {
    kitchenLevel(kKitchenRoundIron, 1);
    ASSERT_NE(start(), nullptr);
    GameScaneData.FailureKind = 2;  // this level forbids a burn
    GameScaneData.BoolPropNeedOpen = true;
    round()->StartInFreeSlot();
    h.advance(5.18 + kFrame);
    ASSERT_EQ(round()->SlotState[0], FoodGood);
    const int burnt = effectPlays("KaoRouBad");
    h.advance(2.5);  // a quarter of BadTime
    EXPECT_EQ(barLook(0), "GameScene/ProBar/bar_bg_yellow.png");
    EXPECT_NEAR(barPercent(0), 25, 2);
    h.advance(5);  // three quarters
    EXPECT_EQ(barLook(0), "GameScene/ProBar/bar_bg_red.png");
    EXPECT_NEAR(barPercent(0), 75, 2);
    EXPECT_EQ(round()->SlotState[0], FoodGood);
    h.advance(2.5 - 2 * kFrame);
    EXPECT_EQ(round()->SlotState[0], FoodGood);
    h.advance(2 * kFrame);
    EXPECT_EQ(round()->SlotState[0], FoodBad);
    EXPECT_EQ(effectPlays("KaoRouBad"), burnt + 1);
    EXPECT_FALSE(round()->ProBarBg[0]->isVisible());
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);  // the burn reached the failure hook
}

TEST_F(StationLayerTest, InstantCookRipensAtTheTapAndTheFryerPropKeepsItRipeForEver) {
    struct Case {
        int prop;
        bool ripeAtTap;
    };
    for (const Case c :
         {Case{StationScene::kPropInstantCook, true}, Case{StationScene::kPropFryer, false}}) {
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        GameInfoStateData.PropBoolUse[c.prop] = true;
        ASSERT_NE(start(), nullptr);
        tap(round()->PileHit);
        EXPECT_EQ(round()->SlotState[0] == FoodGood, c.ripeAtTap) << c.prop;
        // No green bar with instant cook: the yellow one of a ripe waffle.
        EXPECT_EQ(barLook(0), c.ripeAtTap ? "GameScene/ProBar/bar_bg_yellow.png"
                                          : "GameScene/ProBar/bar_bg_green.png");
        h.advance(round()->MakeTime + 0.3);
        EXPECT_EQ(round()->SlotState[0], FoodGood) << c.prop;
        h.advance(round()->BadTime * 3.0);
        EXPECT_EQ(round()->SlotState[0], c.ripeAtTap ? FoodBad : FoodGood) << c.prop;
    }
}

TEST_F(StationLayerTest, WhileTheTutorialRunsOnlyTheTutorialAwareIronKeepsItsWaffle) {
    ASSERT_NE(start(), nullptr);
    w->BoolTeachRun = true;
    w->YuanOven->StartInFreeSlot();
    w->FangOven->StartInFreeSlot();
    h.advance(w->YuanOven->MakeTime + w->YuanOven->BadTime + 1.0);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodGood);
    EXPECT_FALSE(w->YuanOven->ProBarBg[0]->isVisible());
    EXPECT_EQ(w->FangOven->SlotState[0], FoodBad);
}

TEST_F(StationLayerTest, ASlotEmptiedInAnyPhaseNeverFiresItsPendingStep) {
    ASSERT_NE(start(), nullptr);
    const double make = round()->MakeTime + 0.18;
    const double bad = round()->BadTime;
    // Seconds after the start at which the slot is emptied and a new waffle
    // laid in it: cooking, in the yellow half, in the red half. The new one
    // keeps its own times.
    for (double at : {make / 2, make + bad * 0.25, make + bad * 0.75}) {
        ASSERT_EQ(round()->StartInFreeSlot(), 0);
        h.advance(at);
        round()->EmptySlot(0);
        EXPECT_EQ(round()->SlotWaffle[0], nullptr);
        ASSERT_EQ(round()->StartInFreeSlot(), 0);
        h.advance(make - 2 * kFrame);
        EXPECT_EQ(round()->SlotState[0], FoodUnripe) << at;
        h.advance(2 * kFrame);
        EXPECT_EQ(round()->SlotState[0], FoodGood) << at;
        h.advance(bad - 2 * kFrame);
        EXPECT_EQ(round()->SlotState[0], FoodGood) << at;
        round()->EmptySlot(0);
        const int burnt = effectPlays("KaoRouBad");
        h.advance(bad);
        EXPECT_EQ(round()->SlotState[0], FoodNull) << at;
        EXPECT_EQ(effectPlays("KaoRouBad"), burnt) << at;
    }
}

TEST_F(StationLayerTest, TheScorchRescueRestartsRipeWafflesAndBothRescuesRemoveBurntOnes) {
    ASSERT_NE(start(), nullptr);
    // Slot 0 burnt, slot 1 ripe, slot 2 cooking.
    round()->StartInFreeSlot();
    h.advance(round()->MakeTime + 0.18 + round()->BadTime + 0.1);
    round()->StartInFreeSlot();
    h.advance(round()->MakeTime + 0.3);
    round()->StartInFreeSlot();
    h.advance(1);
    ASSERT_EQ(round()->SlotState[0], FoodBad);
    ASSERT_EQ(round()->SlotState[1], FoodGood);
    ASSERT_EQ(round()->SlotState[2], FoodUnripe);
    w->OverUsePropId(1);
    EXPECT_EQ(round()->SlotState[0], FoodNull);
    EXPECT_EQ(round()->SlotState[1], FoodUnripe);
    EXPECT_EQ(frameOf(round()->SlotWaffle[1]),
              std::string(kDir) + "Kitchen_Oven/Oven_Y_Food_Unripe.png");
    EXPECT_EQ(round()->SlotState[2], FoodUnripe);
    // Slot 1 cooks a full MakeTime again; slot 2 finishes on its own time.
    h.advance(round()->MakeTime + 0.18 - 0.1);
    EXPECT_EQ(round()->SlotState[1], FoodUnripe);
    EXPECT_EQ(round()->SlotState[2], FoodGood);
    h.advance(0.2);
    EXPECT_EQ(round()->SlotState[1], FoodGood);
    // The trash rescue leaves ripe waffles alone: slot 0 ripens while 1 and
    // 2 burn.
    round()->StartInFreeSlot();
    h.advance(round()->BadTime);
    ASSERT_EQ(round()->SlotState[1], FoodBad);
    ASSERT_EQ(round()->SlotState[2], FoodBad);
    ASSERT_EQ(round()->SlotState[0], FoodGood);
    w->OverUsePropId(2);
    EXPECT_EQ(round()->SlotState[1], FoodNull);
    EXPECT_EQ(round()->SlotState[2], FoodNull);
    EXPECT_EQ(round()->SlotState[0], FoodGood);
    w->OverUsePropId(3);  // a thaw means nothing here
    EXPECT_EQ(round()->SlotState[0], FoodGood);
}

TEST_F(StationLayerTest, KitchenCountsAreClampedToThreePlacesAndNegativeTimesCountAsZero) {
    engine::testing::TempDir tables;
    tables.write(
        "DataCsv/KitchenData/Kitchen_Scene_1.csv",
        "Name,Level,UpMoney,ClearLevel,UpExperice,Num,MakeTime,BadTime,GamePrice,Note,Order\n"
        "R1,1,0,1,0,1,6,8,0,,1\nR2,2,0,0,0,2,5,10,0,,1\nR3,3,0,0,0,9,4,12,0,,1\n"
        "P1,1,0,1,0,2,0,0,0,,1\nP2,2,0,0,0,3,0,0,0,,1\nP3,3,0,0,0,0,0,0,0,,1\n"
        "S1,1,0,4,0,1,6,8,0,,4\nS2,2,0,0,0,2,5,10,0,,4\nS3,3,0,0,0,-2,-3,-1,0,,4\n"
        "Q1,1,0,12,0,2,0,0,0,,12\nQ2,2,0,0,0,3,0,0,0,,12\nQ3,3,0,0,0,3,0,0,0,,12\n"
        "D1,1,0,18,0,1,5,0,0,,18\nD2,2,0,0,0,2,4,0,0,,18\nD3,3,0,0,0,9,3,0,0,,18\n");
    engine::FileUtils::instance().addSearchPath(tables.path(), true);
    engine::clearAssetCaches();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(w->YuanOven->Num, 3);
    EXPECT_EQ(w->YuanPlate->Num, 0);
    EXPECT_EQ(w->FangOven->Num, 0);
    EXPECT_EQ(w->FangOven->MakeTime, 0);
    EXPECT_EQ(w->FangOven->BadTime, 0);
    EXPECT_EQ(w->Drinks->Num, 3);
    // Nothing past the third place was built or flagged.
    EXPECT_EQ(w->YuanOven->SlotHit[2] != nullptr, true);
    for (int s = 0; s < 4; ++s) w->YuanOven->StartInFreeSlot();
    for (int f = kFlagRoundSlot; f < kFlagRoundPlate; ++f) EXPECT_FALSE(w->BoolGoodsTouch[f]);
    h.advance(1 + 3 + 0.2);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(w->Drinks->Full[c]) << c;
    // A ripe waffle with no round plates: it stays, and no plate shakes.
    h.advance(4);
    const int errors = effectPlays("ClickFoodError");
    tap(w->YuanOven->SlotHit[0]);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodGood);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors);
}

}  // namespace
