// The SandWich house in a running level: the menu, the stove and vessels,
// trash taps, the salad station with its spoil chain and props, the lesson
// flag the chains read and the count clamp (its whole level played by taps
// is a row of whole_level_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "level/statusbar/GameStatusBar.h"
#include "levelflow/GameOverLayer.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "tests/src/restaurants/sandwich/SandWichPlayer.h"
#include "tests/src/support/PlayedAnimation.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"

namespace {

using namespace sandwich;

// Each test runs its own house set-up first. start() leaves the kitchen in k, while startLevel()
// hands back the level, and tests that use it set k themselves.
class SandWichTest
    : public sbtest::RestaurantLevelTest<GameSceneSandWich, &GameScene::GameSandWich> {
protected:
    void SetUp() override { SetUpHouse(sbtest::SetUpSandWichHouse); }

    // Cooks an egg in stove slot 0 and returns that slot's state for the caller to compare with
    // SlotRipe. Slot 0 must be empty beforehand. The extra 0.25 s carries the egg past the
    // ripening moment and also uses up part of its badTime.
    int ripeEgg() {
        tap(k->PileHit[kFoodEgg]);
        h.advance(k->StoveRule[0].makeTime + 0.25);
        return k->Stove[0].state;
    }

    static constexpr int kHouse = 5;
};

TEST_F(SandWichTest, TheKitchenIsBuiltWithTheLessonObjectAndTheMenuIsPricedByItsFoods) {
    ASSERT_NE(startLevel(), nullptr);
    k = level()->GameSandWich;
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->TeachNode, nullptr);
    EXPECT_EQ(k->TeachNode->getTag(), 530);
    // -1 means that no lesson runs. The lesson object still exists, so the kitchen can ask it
    // about its gates on a level without a lesson.
    EXPECT_EQ(k->TeachNode->TeachScriptId, -1);
    EXPECT_GT(k->StoveNum, 0);
    EXPECT_GT(k->VesselNum[kKindBurrito], 0);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    for (const KitchenMenuDish& d : SandWichMenuFoods) {
        // A dish has no price of its own here: it must cost exactly the sum of its foods' prices,
        // so a changed food price has to reach every dish that uses it.
        int sum = 0;
        for (int f = 0; f < d.foodCount; ++f) sum += price(d.foods[f]);
        EXPECT_EQ(GameScaneData.FoodPrice[d.dish], sum) << d.dish;
    }
}

TEST_F(SandWichTest, VesselsTakeLayersByTheirRules) {
    ASSERT_NE(start(), nullptr);
    // With a single vessel of each kind, a second base has nowhere to go and must be refused. With
    // two it would start the next vessel.
    for (int kind : {1, 2}) k->VesselNum[kind] = 1;
    struct Step {
        int food;
        bool taken;
        int burrito, sandwich;
    };
    // The rows build on each other, and -1 means no dish yet. Base and main make 4 for a burrito
    // or 8 for a sandwich; the first extra adds 1 and the second adds 2. So foods 0, 1, 2, 3 go
    // from 4 to 5 to 7, and food 7 before food 6 goes from 8 to 10 to 11, which shows that the
    // extras may come in either order.
    const Step steps[] = {
        {2, false, -1, -1}, {1, false, -1, -1},  // an extra or main needs what is under it
        {0, true, -1, -1},  {0, false, -1, -1}, {2, false, -1, -1}, {1, true, 4, -1},
        {2, true, 5, -1},   {3, true, 7, -1},   {1, false, 7, -1},  {4, true, 7, -1},
        {5, true, 7, 8},    {7, true, 7, 10},   {6, true, 7, 11},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.food);
        EXPECT_EQ(k->CreateFoodsCombination(s.food), s.taken);
        EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), s.burrito);
        EXPECT_EQ(k->GetFoodsMenuNeedId(2, 0), s.sandwich);
    }
    // Every dish id from its foods.
    for (int dish = 4; dish <= 11; ++dish) {
        // Dishes 4 to 7 are made in the vessels of kind 1, dishes 8 to 11 in those of kind 2.
        const int kind = dish < 8 ? 1 : 2;
        // The vessel still holds the previous dish, whose layers would make it refuse the same
        // foods again.
        k->EmptyVessel(kind, 0);
        // The foods go in as the menu table lists them, so the table must name the base before the
        // main and both before the extras, or a layer is refused and the id comes out wrong.
        for (int f = 0; f < SandWichMenuFoods[dish].foodCount; ++f)
            k->CreateFoodsCombination(SandWichMenuFoods[dish].foods[f]);
        EXPECT_EQ(k->GetFoodsMenuNeedId(kind, 0), dish);
    }
}

TEST_F(SandWichTest, ARipeEggWithNoVesselToTakeItStaysAndShakesOnceWithinTheLock) {
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(ripeEgg(), SlotRipe);
    // Counting from the plays so far keeps the check independent of errors sounded during the
    // set-up.
    const int before = effectPlays("ClickFoodError");
    tap(k->StoveHit[0]);
    EXPECT_EQ(k->Stove[0].state, SlotRipe);
    EXPECT_EQ(effectPlays("ClickFoodError"), before + 1);
    // Only 0.1 s has passed, so the second tap falls inside the shake lock and must add no further
    // error sound.
    h.advance(0.1);
    tap(k->StoveHit[0]);
    EXPECT_EQ(effectPlays("ClickFoodError"), before + 1);
    // With a base the egg goes in and makes dish 4.
    k->CreateFoodsCombination(kFoodBurritoBase);
    // This outlasts the shake lock. The egg has by now been ripe for about 1.35 s (0.25 + 0.1 +
    // 1.0), so its badTime must be longer than that for the next tap to find it still ripe.
    h.advance(1.0);
    tap(k->StoveHit[0]);
    EXPECT_EQ(k->Stove[0].state, SlotEmpty);
    EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), 4);
}

TEST_F(SandWichTest, ABaseOnlyVesselIsTrashableButNotServableAndTheTrashIndexHasItsBase) {
    ASSERT_NE(start(), nullptr);
    k->CreateFoodsCombination(kFoodBurritoBase);
    // A base alone matches no dish, so no customer can be served from it, yet it occupies the
    // vessel and must be possible to throw away.
    EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), -1);
    EXPECT_TRUE(k->BoolTouchDeleteGoods(1, centre(k->VesselHit[1][0]), 0));
    tap(k->VesselHit[1][0]);
    EXPECT_EQ(k->TrashTaps[1][0], 1);  // the unwanted press counted in the same touch
    h.step();
    // The second press on the same vessel is the one that empties it. The first only raised the
    // count, so one stray tap does not lose the food.
    tap(k->VesselHit[1][0]);
    EXPECT_FALSE(k->VesselLayer[1][0][0]);
}

TEST_F(SandWichTest, StoveFoodBurnsAfterTheLessonEndsAndTheScorchRescueRestartsRipeFood) {
    ASSERT_NE(start(), nullptr);
    // The restaurant's copy of the lesson flag stays set; the level's is clear.
    k->BoolTeach = true;
    // Burning must follow the level's flag: if the stove read the restaurant's copy, the egg would
    // stay ripe here.
    scene->BoolTeach = false;
    ASSERT_EQ(ripeEgg(), SlotRipe);
    h.advance(k->StoveRule[0].badTime + 0.5);
    EXPECT_EQ(k->Stove[0].state, SlotBurnt);
    // Rescue 1 treats the slot by its state: burnt food is removed, while ripe food, as checked
    // below, goes back to cooking and keeps its food id.
    k->OverUsePropId(1);
    EXPECT_EQ(k->Stove[0].state, SlotEmpty);
    ASSERT_EQ(ripeEgg(), SlotRipe);
    k->OverUsePropId(1);
    EXPECT_EQ(k->Stove[0].state, SlotCooking);
    EXPECT_EQ(k->StoveFood[0], kFoodEgg);
}

TEST_F(SandWichTest, SaladKindsFollowTheBoardsFoods) {
    ASSERT_NE(start(), nullptr);
    // One plate means that each finished salad must land on plate 0, where the checks look.
    k->PlateNum = 1;
    struct Case {
        std::initializer_list<int> foods;
        int kind;
    };
    // Foods 8, 9 and 10 give four salads: each pair has its own kind, 0 to 2, and all three
    // together make kind 3.
    for (const Case& c :
         {Case{{8, 9}, 0}, Case{{8, 10}, 1}, Case{{9, 10}, 2}, Case{{8, 9, 10}, 3}}) {
        // The salad from the previous case would otherwise hold the only plate, and the board
        // could not start cutting.
        k->EmptySaladPlate(0);
        for (int f : c.foods) EXPECT_TRUE(k->CreateSaladComBination(f));
        // A food already on the board is refused, so repeating one cannot raise the count.
        EXPECT_FALSE(k->CreateSaladComBination(*c.foods.begin()));
        ASSERT_TRUE(k->ClickSaladWork(centre(k->BoardHit), true));
        EXPECT_EQ(k->SaladWorkState, 0);
        // While the board is cutting it takes nothing more. In the first case food 10 is not among
        // the foods on it, so the refusal there comes from the cutting and not from the duplicate
        // rule.
        EXPECT_FALSE(k->CreateSaladComBination(10));
        h.advance(k->KitchenInfo[kKitchenBoard][DataReadGame::SlotMakeTime] + 0.1);
        EXPECT_EQ(k->SaladPlateKind[0], c.kind);
        EXPECT_EQ(k->SaladCount, 0);
    }
    k->EmptySaladPlate(0);
    k->CreateSaladComBination(8);
    k->ClickSaladWork(centre(k->BoardHit), true);
    EXPECT_EQ(k->SaladWorkState, -1);  // one food cannot be cut
}

TEST_F(SandWichTest, WithEveryPlateTakenTheBoardTapIsATrashTap) {
    ASSERT_NE(start(), nullptr);
    // Every plate gets a salad so that a finished cut would have nowhere to go.
    for (int p = 0; p < k->PlateNum; ++p) k->NewSaladComplete(p, 0);
    k->CreateSaladComBination(8);
    k->CreateSaladComBination(9);
    tap(k->BoardHit);
    // Two foods are enough to cut, so it is the lack of a free plate that keeps the board idle at
    // -1. The tap counts towards the trash instead, and the second one clears the board.
    EXPECT_EQ(k->SaladWorkState, -1);
    EXPECT_EQ(k->SaladCount, 2);
    h.step();
    tap(k->BoardHit);
    EXPECT_EQ(k->SaladCount, 0);
}

TEST_F(SandWichTest, ASaladSpoilsExactlyBadTimeAfterItWasLaidUnlessTheIceElfKeepsIt) {
    ASSERT_NE(start(), nullptr);
    const int bad = k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    ASSERT_GT(bad, 0);
    k->NewSaladComplete(0, 1);
    // The two waits bracket the moment of spoiling: fresh (1) at 0.1 s before BadTime, spoilt (2)
    // at 0.1 s after it.
    h.advance(bad - 0.1);
    EXPECT_EQ(k->SaladPlateState[0], 1);
    h.advance(0.2);
    EXPECT_EQ(k->SaladPlateState[0], 2);
    // A spoilt salad reports no dish, so it cannot be served although its plate is still taken.
    EXPECT_EQ(k->GetFoodsMenuNeedId(4, 0), -1);
    // The thaw rescue removes the spoilt one and gives a fresh one a full BadTime.
    k->NewSaladComplete(1 % k->PlateNum, 2);
    k->OverUsePropId(3);
    // With one plate, 1 % 1 is 0, so the new salad replaced the spoilt one and must stay fresh.
    // With more plates it went to plate 1, and plate 0 is left empty (-1).
    EXPECT_EQ(k->SaladPlateState[0], k->PlateNum > 1 ? -1 : 1);
    // The ice elf switched on mid-level stops the chain at its next step.
    k->EmptySaladPlate(0);
    k->NewSaladComplete(0, 0);
    GameInfoStateData.PropBoolUse[kPropIceElf] = true;
    k->PauseUsePropAct(kPropIceElf);
    h.advance(bad + 1);
    EXPECT_EQ(k->SaladPlateState[0], 1);
    // The prop flags are global data, so the elf is switched off again rather than left on for a
    // later test.
    GameInfoStateData.PropBoolUse[kPropIceElf] = false;
}

TEST_F(SandWichTest, TheThawRescueDropsSpoiltSaladsAndGivesFreshOnesAFullBadTime) {
    ASSERT_NE(start(), nullptr);
    ASSERT_GE(k->PlateNum, 1);
    const int bad = k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    k->NewSaladComplete(0, 1);
    h.advance(bad + 0.1);
    ASSERT_EQ(k->SaladPlateState[0], 2);
    k->OverUsePropId(3);
    EXPECT_EQ(k->SaladPlateState[0], -1);
    k->NewSaladComplete(0, 2);
    // If bad were 8, the salad would be 6 s old here and its old chain would spoil it 2 s after
    // the rescue. The check at 7.9 s after the rescue therefore tells a restarted chain from one
    // that merely kept running.
    h.advance(bad * 0.75);  // past its blue half
    ASSERT_EQ(k->SaladPlateState[0], 1);
    k->OverUsePropId(3);
    EXPECT_EQ(k->SaladPlateState[0], 1);
    EXPECT_EQ(k->SaladPlateKind[0], 2);
    h.advance(bad - 0.1);
    EXPECT_EQ(k->SaladPlateState[0], 1) << "the old chain was stopped";
    h.advance(0.2);
    EXPECT_EQ(k->SaladPlateState[0], 2) << "and the new one runs its whole BadTime";
}

TEST_F(SandWichTest, TheIceElfOnFromTheStartStandsAtEveryPlateAndKeepsSaladsFresh) {
    // The flag must be set before start(), because the elves are placed while the kitchen is being
    // built.
    GameInfoStateData.PropBoolUse[kPropIceElf] = true;
    ASSERT_NE(start(), nullptr);
    ASSERT_GT(k->PlateNum, 0);
    for (int p = 0; p < k->PlateNum; ++p) {
        ASSERT_NE(k->PlateElf[p], nullptr) << p;
        EXPECT_FALSE(k->PlateElf[p]->isVisible()) << "it arrives a moment later";
    }
    h.advance(1.1);
    for (int p = 0; p < k->PlateNum; ++p) EXPECT_TRUE(k->PlateElf[p]->isVisible()) << p;
    const int bad = k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    k->NewSaladComplete(0, 3);
    // The elf's animation follows its plate: "work" while a salad lies there, "normal" once the
    // plate is emptied.
    EXPECT_EQ(sbtest::PlayedAnimation(k->PlateElf[0]), "work");
    h.advance(2 * bad + 1);
    EXPECT_EQ(k->SaladPlateState[0], 1);
    EXPECT_EQ(k->GetFoodsMenuNeedId(4, 0), 3) << "still servable";
    k->EmptySaladPlate(0);
    EXPECT_EQ(sbtest::PlayedAnimation(k->PlateElf[0]), "normal");
    GameInfoStateData.PropBoolUse[kPropIceElf] = false;
}

// A kitchen on its own that records its failure reports and answers them.
struct ReportingKitchen : GameSceneSandWich {
    bool ReportFailure(int kind, int index) override {
        reports.push_back(kind * 100 + index);
        return answer;
    }
    std::vector<int> reports;
    bool answer = false;
};

TEST_F(SandWichTest, TrashTapsReportTheirIndexBasesAndTheCanPlaysOnlyOnAFalseReport) {
    auto* kitchen = engine::createObject<ReportingKitchen>();
    ASSERT_NE(kitchen, nullptr);
    // No level builds this kitchen, so the test supplies the table and trash nodes itself.
    kitchen->TableSprite = engine::Sprite::create();
    kitchen->addChild(kitchen->TableSprite);
    kitchen->TrashNode = engine::Node::create();
    kitchen->addChild(kitchen->TrashNode);
    // Foods, stations, counts and times must be in place before CreateTableGoodsInit(), which
    // builds the slots from them. Two slots everywhere give each station an index 1 to test.
    for (int i = 0; i < 11; ++i) kitchen->FoodBoolClear[i] = true;
    for (int i = 0; i < 5; ++i) {
        kitchen->KitchenBoolClear[i] = true;
        kitchen->KitchenInfo[i][DataReadGame::SlotNum] = 2;
        kitchen->KitchenInfo[i][DataReadGame::SlotMakeTime] = 3;
        kitchen->KitchenInfo[i][DataReadGame::SlotBadTime] = 8;
    }
    kitchen->CreateTableGoodsInit();
    // Two bases of each kind fill both vessels, so vessel 1 has something to throw away.
    for (int food : {0, 0, 4, 4}) kitchen->CreateFoodsCombination(food);
    kitchen->NewSaladComplete(1, 0);
    kitchen->Stove[1].state = SlotBurnt;
    struct Case {
        int kind;
        engine::Node* hit;
        bool answer;
        int report;
    };
    // Each report is 200 plus the station's first index plus the slot. Slot 1 gives 201 for the
    // stove (base 0), 205 for burritos (4), 208 for sandwiches (7) and 212 for plates (11). The
    // board, checked at the end, is 210.
    const Case cases[] = {
        {1, kitchen->VesselHit[1][1], false, 205},
        {2, kitchen->VesselHit[2][1], true, 208},
        {0, kitchen->StoveHit[1], false, 201},
        {4, kitchen->PlateHit[1], true, 212},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        kitchen->reports.clear();
        kitchen->answer = c.answer;
        // Cleared for each case, so that a can set going by an earlier one is not taken for this
        // one's.
        kitchen->BoolTrashActRun = false;
        const engine::Vec2 p = centre(c.hit);
        kitchen->ClickDeleteFoodPlate(c.kind, p);
        // The first press only counts; the report comes with the second, which also removes the
        // food.
        EXPECT_TRUE(kitchen->reports.empty());
        kitchen->ClickDeleteFoodPlate(c.kind, p);
        EXPECT_EQ(kitchen->reports, std::vector<int>{c.report});
        // A true answer from ReportFailure() holds back the can's animation, but the food is gone
        // either way, as the next check shows.
        EXPECT_EQ(kitchen->BoolTrashActRun, !c.answer);
        EXPECT_FALSE(kitchen->BoolTouchDeleteGoods(c.kind, p, 1));
    }
    kitchen->reports.clear();
    // One food is too little to cut but enough to throw away.
    kitchen->CreateSaladComBination(8);
    kitchen->ClickDeleteSaladWork();
    kitchen->ClickDeleteSaladWork();
    EXPECT_EQ(kitchen->reports, std::vector<int>{210});
    EXPECT_EQ(kitchen->SaladCount, 0);
}

TEST_F(SandWichTest, CountsOutsideTheArraysAreClamped) {
    GameSceneSandWich* kitchen = engine::createObject<GameSceneSandWich>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->TableSprite = engine::Sprite::create();
    kitchen->addChild(kitchen->TableSprite);
    for (int i = 0; i < 5; ++i) {
        kitchen->KitchenBoolClear[i] = true;
        kitchen->KitchenInfo[i][DataReadGame::SlotNum] = 9;
    }
    // Plates get a negative count to test the lower bound, which must become 0. The 9 given to the
    // other stations tests the upper bound set by the array sizes.
    kitchen->KitchenInfo[kKitchenPlates][DataReadGame::SlotNum] = -3;
    kitchen->CreateTableGoodsInit();
    EXPECT_EQ(kitchen->StoveNum, kStoveSlots);
    EXPECT_EQ(kitchen->VesselNum[1], kVessels);
    EXPECT_EQ(kitchen->VesselNum[2], kVessels);
    EXPECT_EQ(kitchen->PlateNum, 0);
}

}  // namespace

namespace {

// Steps until the lesson reaches `step` (or `seconds` pass).
bool StepTo(engine::testing::Harness& h, const TeachScene_6_SandWich* teach, int step,
            double seconds) {
    // Time is counted in frames at 60 a second, so 3.5 s allows 210 steps. A lesson already at or
    // beyond the step returns true at once, which is why exact steps are checked separately.
    for (int f = 0; f < seconds * 60 && teach->TeachStep < step; ++f) h.step();
    return teach->TeachStep >= step;
}

// Steps until one more customer has come in; the seconds that took, or -1
// when none comes within `seconds`.
double SecondsToNextEntry(engine::testing::Harness& h, const GameScene* level, double seconds) {
    auto inside = [level] {
        int n = 0;
        // Empty places are null and are skipped, as are people marked free. Each one left adds 1.
        for (const GamePeople* p : level->PeopleNode) n += p && !p->BoolPeopleFree;
        return n;
    };
    int before = inside();
    for (int f = 1; f <= seconds * 60; ++f) {
        h.step();
        const int now = inside();
        if (now > before) return f / 60.0;
        // The baseline follows departures too: if three customers drop to two, the next entry back
        // to three still counts.
        before = now;
    }
    return -1;
}

TEST_F(SandWichTest, TheFirstLevelRunsTheLessonEndToEndAndThenPlaysOnNormally) {
    // Replaces the fixture's level index 2 before the level starts, since the lesson belongs to
    // the first level.
    LoadingStaticData.LevelId = 0;
    GameScene* level = startLevel();
    ASSERT_NE(level, nullptr);
    k = level->GameSandWich;
    ASSERT_NE(k, nullptr);
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 90;
    TeachScene_6_SandWich* teach = k->TeachNode;
    ASSERT_EQ(teach->TeachScriptId, 0);
    EXPECT_TRUE(level->BoolTeach);
    ASSERT_TRUE(StepTo(h, teach, 3, 20));
    // Only the burrito-base pile is open; the trash gate stays shut.
    for (int gate = -1; gate <= 7; ++gate)
        EXPECT_EQ(teach->TeachTouchStep(gate), gate == 0) << gate;
    // A tap on a closed station must do nothing, so the stove stays empty and the lesson does not
    // move.
    tap(k->PileHit[kFoodEgg]);
    EXPECT_EQ(k->Stove[0].state, SlotEmpty);
    tap(k->PileHit[kFoodBurritoBase]);
    // Each correct tap moves the lesson on by two steps: 3 to 5 for the base, then 5 to 7 for the
    // egg.
    EXPECT_EQ(teach->TeachStep, 5);
    tap(k->PileHit[kFoodEgg]);
    EXPECT_EQ(teach->TeachStep, 7);
    // No tap is due here: the egg ripening is what takes the lesson from 7 to 9.
    ASSERT_TRUE(StepTo(h, teach, 9, k->StoveRule[0].makeTime + 1));
    h.advance(k->StoveRule[0].badTime + 1);
    EXPECT_EQ(k->Stove[0].state, SlotRipe);  // no burning while taught
    tap(k->StoveHit[0]);
    EXPECT_EQ(teach->TeachStep, 11);
    EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), 4);
    tap(k->VesselHit[1][0]);
    EXPECT_EQ(teach->TeachStep, 13);
    ASSERT_TRUE(StepTo(h, teach, 14, 20));
    EXPECT_EQ(teach->TeachStep, 14);  // passes without display, waiting for the next bubble
    ASSERT_TRUE(StepTo(h, teach, 16, 20));
    // At step 16 every station is shut, so nothing can be started before the salad part opens at
    // step 18.
    for (int gate = 0; gate <= 7; ++gate) EXPECT_FALSE(teach->TeachTouchStep(gate));
    ASSERT_TRUE(StepTo(h, teach, 18, 3.5));
    tap(k->PileHit[kFoodVegetables]);
    tap(k->PileHit[kFoodBanana]);
    tap(k->BoardHit);
    // Three taps at two steps each take the lesson from 18 to 24; the end of the cutting then
    // brings it to 26.
    EXPECT_EQ(teach->TeachStep, 24);
    ASSERT_TRUE(
        StepTo(h, teach, 26, k->KitchenInfo[kKitchenBoard][DataReadGame::SlotMakeTime] + 1));
    EXPECT_EQ(k->SaladPlateKind[0], 0);
    h.advance(k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime] + 1);
    EXPECT_EQ(k->SaladPlateState[0], 1);  // no spoiling while taught
    tap(k->PlateHit[0]);
    EXPECT_EQ(teach->TeachScriptId, -1);
    EXPECT_EQ(teach->TeachStep, 28);
    EXPECT_FALSE(level->BoolTeach);
    // The saved key turns false when the lesson ends, and the next test shows that a false key
    // keeps it from running again.
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kHouseTeachSign, true, 5, 0, -1));
    // The level's customers come 3 s after the end, then at the level's rate.
    const double rate = level->StatusBar->LevelPeopleRate;
    ASSERT_GT(rate, 0);
    // The second argument is only the time limit. The second measurement starts at the first
    // entry, so it gives the gap between two customers. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(SecondsToNextEntry(h, level, 3 + rate), 3, 0.05);
    EXPECT_NEAR(SecondsToNextEntry(h, level, 2 * rate), rate, 0.05);
    // The restaurant's copy of the flag may stay set: food burns and salads
    // spoil again all the same.
    tap(k->PileHit[kFoodEgg]);
    k->NewSaladComplete(0, 1);
    // The wait covers cooking and burning in full. The salad laid at the same moment then gets
    // another whole BadTime, so it must be spoilt whatever the egg's times are.
    h.advance(k->StoveRule[0].makeTime + k->StoveRule[0].badTime + 1);
    EXPECT_EQ(k->Stove[0].state, SlotBurnt);
    h.advance(k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime]);
    EXPECT_EQ(k->SaladPlateState[0], 2);
}

TEST_F(SandWichTest, WithTheKeyFalseTheFirstLevelHasNoLessonAndEveryStationIsOpen) {
    LoadingStaticData.LevelId = 0;
    // The key is read when the level is built, so it has to be false before startLevel().
    GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, false, 5, 0, -1);
    ASSERT_NE(startLevel(), nullptr);
    k = level()->GameSandWich;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->TeachNode->TeachScriptId, -1);
    EXPECT_FALSE(level()->BoolTeach);
    for (int gate = -1; gate <= 7; ++gate) EXPECT_TRUE(k->TeachNode->TeachTouchStep(gate));
}

}  // namespace

// The end-of-level rescues on a burnt egg, a spoilt salad and a fresh one.
TEST_F(SandWichTest, TheTrashRescueAlsoThrowsAwaySpoiltSaladsAndKeepsFreshOnes) {
    ASSERT_NE(start(), nullptr);
    // The level's own plate count may differ, so two are set and the table is built again: one
    // plate for the spoilt salad and one for the fresh.
    k->KitchenInfo[kKitchenPlates][DataReadGame::SlotNum] = 2;
    k->CreateTableGoodsInit();
    ASSERT_EQ(k->PlateNum, 2);
    const int bad = k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    struct Case {
        int rescue;
        int spoilt;  // the spoilt plate's state afterwards
    };
    // Rescue 1 clears the burnt egg but leaves the spoilt salad (2); rescue 2 clears both, leaving
    // the plate empty (-1).
    const Case cases[] = {{1, 2}, {2, -1}};
    for (const Case& c : cases) {
        for (int p = 0; p < k->PlateNum; ++p) k->EmptySaladPlate(p);
        // Slot 0 must be empty at the start of each case, because ripeEgg() reads only that slot.
        k->DeleteOvenFoodId(kKitchenStove, 0);
        k->NewSaladComplete(0, 1);
        h.advance(bad + 0.1);
        ASSERT_EQ(k->SaladPlateState[0], 2);
        ASSERT_EQ(ripeEgg(), SlotRipe);
        h.advance(k->StoveRule[0].badTime + 0.5);
        ASSERT_EQ(k->Stove[0].state, SlotBurnt);
        // The fresh salad is laid last. Laid earlier, it would have aged during the waits for the
        // salad and the egg.
        k->NewSaladComplete(1, 2);
        k->OverUsePropId(c.rescue);
        EXPECT_EQ(k->Stove[0].state, SlotEmpty) << "rescue " << c.rescue;
        EXPECT_EQ(k->SaladPlateState[0], c.spoilt) << "rescue " << c.rescue;
        EXPECT_EQ(k->SaladPlateState[1], 1) << "rescue " << c.rescue;
        EXPECT_EQ(k->SaladPlateKind[1], 2) << "rescue " << c.rescue;
        EXPECT_EQ(k->GetFoodsMenuNeedId(4, 1), 2) << "still servable";
    }
}

TEST_F(SandWichTest, TheFryerElfOnFromTheStartStandsAtEveryStoveSlotAndWorksOnRipeFood) {
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    ASSERT_NE(start(), nullptr);
    ASSERT_GT(k->StoveNum, 0);
    expectFryerElvesArrive(kKitchenStove, k->StoveNum);
    // A failed ASSERT inside a helper returns only from the helper, so the test has to stop itself
    // before it uses elves that may not be there.
    if (HasFatalFailure()) return;
    ASSERT_EQ(ripeEgg(), SlotRipe);
    EXPECT_EQ(sbtest::PlayedAnimation(fryerElf(kKitchenStove, 0)), "work");
    // Well past the time at which the egg would burn, it is still ripe, because the elf is looking
    // after the slot.
    h.advance(k->StoveRule[0].badTime + 5);
    EXPECT_EQ(k->Stove[0].state, SlotRipe);
    k->DeleteOvenFoodId(kKitchenStove, 0);
    EXPECT_EQ(sbtest::PlayedAnimation(fryerElf(kKitchenStove, 0)), "normal");
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
}
