// The Biscuits house in a running level: building, the oven, plates and
// toppings, drinks, serving, trash taps, release, props, the lesson choice,
// and the count clamp (its whole level played by scripted taps is a row of
// whole_level_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "tests/src/restaurants/biscuits/BiscuitsPlayer.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"

namespace {

using namespace biscuits;

// Runs one kitchen of the house per test, with the setup shared with the scripted player. start()
// leaves the level in scene and the kitchen in k. Tests then tap hit sprites or call the kitchen
// directly, step the harness clock, and read the kitchen's fields. Times are mostly checked in
// pairs, just before and just after a limit, so a changed delay shows up as a failure.
class BiscuitsTest
    : public sbtest::RestaurantLevelTest<GameSceneBiscuits, &GameScene::GameBiscuits> {
protected:
    void SetUp() override { SetUpHouse(sbtest::SetUpBiscuitsHouse); }

    // Bakes a biscuit into the first empty slot and steps until it is ripe.
    int bakeRipe() {
        int slot = -1;
        // The slot is chosen before the tap, because afterwards it is no longer empty. This relies
        // on the flour pile filling the lowest empty slot. With none empty the result is -1, which
        // callers must not use as an index.
        for (int s = 0; s < k->OvenNum && slot < 0; ++s)
            if (k->Oven[s].state == SlotEmpty) slot = s;
        tap(k->PileHit[0]);
        // The extra quarter second carries the biscuit past the change to ripe without using up
        // much of badTime, so callers can still act on it before it burns.
        h.advance(k->OvenRule.makeTime + 0.25);
        return slot;
    }
    // Lays a dish's foods on the plates the plate rules choose.
    void makeDish(int dish) {
        for (const KitchenMenuDish& d : kMenu) {
            if (d.dish != dish) continue;
            for (int f = 0; f < d.foodCount; ++f) {
                const int food = d.foods[f];
                // Food 0 goes to position 0, foods 1 and 3 to position 1, and foods 2 and 4 to
                // position 2. Dish 5 is foods 0, 3 and 4, so it uses positions 0, 1 and 2. A
                // refused food is not reported here; callers check the plate's dish id instead.
                k->AddPlateFoodFunc(food == 0 ? 0 : (food == 1 || food == 3) ? 1 : 2, food);
            }
        }
    }
    // The dish the seated customer wants, or -1.
    int wanted() const {
        // The lowest wanted id wins, so a customer who wants several dishes is served in id order.
        for (int d = 0; d <= 5; ++d)
            if (scene->BoolPeopleNeedFood(d)) return d;
        return -1;
    }
};

TEST_F(BiscuitsTest, TheKitchenIsBuiltFromTheShippedRowsWithTheLessonObject) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(k->OvenNum, 2);
    EXPECT_EQ(k->PlateNum, 2);
    EXPECT_EQ(k->MachineNum, 1);
    ASSERT_NE(k->TeachNode, nullptr);
    EXPECT_EQ(k->TeachNode->getParent(), scene);
    EXPECT_EQ(k->TeachNode->getTag(), 530);
    // Level index 2 has no lesson of its own, so the lesson object exists but stays idle at -1.
    EXPECT_EQ(k->TeachNode->TeachScriptId, -1);
    EXPECT_FALSE(k->BoolTeach);
    EXPECT_FALSE(scene->BoolTeach);
    // The bound is kPlates and not PlateNum, so places beyond the two plates in play must read as
    // empty too.
    for (int p = 0; p < kPlates; ++p) EXPECT_EQ(k->ClickGetPlateId(p), -1);
}

TEST_F(BiscuitsTest, ADishPriceIsTheSumOfItsFoodsSalePrices) {
    ASSERT_NE(startLevel(), nullptr);
    k = level()->GameBiscuits;
    ASSERT_NE(k, nullptr);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    EXPECT_EQ(GameScaneData.FoodPrice[0], price(5));
    EXPECT_EQ(GameScaneData.FoodPrice[1], price(0));
    EXPECT_EQ(GameScaneData.FoodPrice[2], price(0) + price(1));
    EXPECT_EQ(GameScaneData.FoodPrice[3], price(0) + price(1) + price(2));
    EXPECT_EQ(GameScaneData.FoodPrice[4], price(0) + price(3));
    EXPECT_EQ(GameScaneData.FoodPrice[5], price(0) + price(3) + price(4));
    // Without this, prices that all loaded as zero would satisfy every sum above.
    EXPECT_GT(price(0), 0);
}

TEST_F(BiscuitsTest, PlatesTakeFoodsByTheAcceptanceTableLowerPlateFirst) {
    ASSERT_NE(start(), nullptr);
    struct Step {
        int position, food;
        bool taken;
        int dish0, dish1;  // the plates' dish ids afterwards
    };
    // The rows run on the same two plates, so each depends on those before it and their order
    // matters. The ids follow the foods held: {0} is 1, {0, 1} is 2, {0, 1, 2} is 3, {0, 3} is 4
    // and {0, 3, 4} is 5.
    const Step steps[] = {
        {1, 1, false, -1, -1},  // a topping needs a biscuit
        {0, 1, false, -1, -1},  // a food at a position no rule gives it
        {0, 0, true, 1, -1},   {0, 0, true, 1, 1}, {0, 0, false, 1, 1},  // both plates hold one
        {2, 2, false, 1, 1},  // topping 2 needs topping 1
        {1, 2, false, 1, 1},  // and has no place at position 1
        {1, 3, true, 4, 1},   // the lower plate first
        {2, 2, false, 4, 1},  // 2 refused on {0, 3}
        {1, 1, true, 4, 2},    {2, 4, true, 5, 2}, {2, 4, false, 5, 2},  // 4 refused on {0, 1}
        {2, 2, true, 5, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.position << "/" << s.food);
        EXPECT_EQ(k->AddPlateFoodFunc(s.position, s.food), s.taken);
        EXPECT_EQ(k->ClickGetPlateId(0), s.dish0);
        EXPECT_EQ(k->ClickGetPlateId(1), s.dish1);
    }
    k->DeleteFoodPlate(0);
    EXPECT_EQ(k->ClickGetPlateId(0), -1);
    // Plate 1 still holds dish 3 at this point, so a biscuit that already has toppings does not
    // count as a main food here.
    EXPECT_FALSE(k->IfPlateMainFoodExist());
}

TEST_F(BiscuitsTest, TheFlourPileWithEverySlotTakenOnlyGreysUntilTheTouchEnds) {
    ASSERT_NE(start(), nullptr);
    for (int s = 0; s < k->OvenNum; ++s) tap(k->PileHit[0]);
    for (int s = 0; s < k->OvenNum; ++s) EXPECT_EQ(k->Oven[s].state, SlotCooking);
    // The touch is begun and ended separately, since a whole tap would clear the press flag before
    // it could be read.
    h.touchBegin(centre(k->PileHit[0]));
    EXPECT_TRUE(k->PressFlag[0]);
    for (int s = 0; s < k->OvenNum; ++s) EXPECT_EQ(k->Oven[s].state, SlotCooking);
    h.touchEnd(centre(k->PileHit[0]));
    EXPECT_FALSE(k->PressFlag[0]);
}

TEST_F(BiscuitsTest, TheOvenStartSoundPlaysAtMostOnceInTwoSeconds) {
    ASSERT_NE(start(), nullptr);
    const int before = effectPlays("KaoRouStart");
    tap(k->PileHit[0]);
    h.advance(1.0);
    tap(k->PileHit[0]);
    EXPECT_EQ(effectPlays("KaoRouStart"), before + 1);
    // Both slots are taken by now, so one must be emptied or the third tap would start nothing.
    // That tap comes about 2.1 s after the first sound, just past the two-second limit.
    k->DeleteOvenFood(0);
    h.advance(1.1);
    tap(k->PileHit[0]);
    EXPECT_EQ(effectPlays("KaoRouStart"), before + 2);
}

TEST_F(BiscuitsTest, ARipeBiscuitWithEveryPlateTakenBouncesPlateZeroAndStays) {
    ASSERT_NE(start(), nullptr);
    const int slot = bakeRipe();
    ASSERT_EQ(k->Oven[slot].state, SlotRipe);
    // Two plain biscuits fill both plates, which leaves the ripe one nowhere to go.
    makeDish(1);
    makeDish(1);
    const int errors = effectPlays("ClickFoodError");
    tap(k->OvenHit[slot]);
    EXPECT_EQ(k->Oven[slot].state, SlotRipe);
    EXPECT_TRUE(k->PlateBounce);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    h.advance(0.6);
    EXPECT_FALSE(k->PlateBounce);
    // With a plate free the biscuit moves onto it.
    k->DeleteFoodPlate(1);
    tap(k->OvenHit[slot]);
    EXPECT_EQ(k->Oven[slot].state, SlotEmpty);
    EXPECT_EQ(k->ClickGetPlateId(1), 1);
}

TEST_F(BiscuitsTest, ToppingTwoWithOnlyAPlainBiscuitBouncesPileOne) {
    ASSERT_NE(start(), nullptr);
    tap(k->PileHit[2]);
    EXPECT_FALSE(k->Pile1Hint);  // no plain biscuit anywhere
    makeDish(1);
    const int errors = effectPlays("ClickFoodError");
    tap(k->PileHit[2]);
    EXPECT_TRUE(k->Pile1Hint);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    // Topping 1 turns the plain biscuit into dish 2, which is what topping 2 needs to make dish 3.
    tap(k->PileHit[1]);
    tap(k->PileHit[2]);
    EXPECT_EQ(k->ClickGetPlateId(0), 3);
}

TEST_F(BiscuitsTest, ServingAPlateCountsTheAchievementAndADrinkDoesNot) {
    ASSERT_NE(start(), nullptr);
    // The machine starts about 1 s after the build, so this wait leaves the first cup full before
    // anyone is seated.
    h.advance(k->DrinksMakeTime + 1.2);
    bool drink = false, plate = false;
    // Customers one after another, each served all it wants, until both
    // kinds of dish were served.
    for (int slot = 0; slot < GameScene::kPeopleSlots && !(drink && plate); ++slot) {
        ASSERT_NE(seatOpen(scene, slot, slot, slot, 2), nullptr);
        // The order is read again after each serve, because a served dish drops out of it. The
        // inner loop ends when this customer wants nothing more.
        for (int dish = wanted(); dish >= 0; dish = wanted()) {
            // The count is taken afresh before each serve, so every plate must add exactly one and
            // every drink nothing.
            const int plan = AchievementData.HouseAchiPlan[0][6];
            if (dish == kDishDrink) {
                ASSERT_EQ(k->DrinksState[0], SlotRipe);
                tap(k->DrinksHit[0]);
                EXPECT_EQ(k->DrinksState[0], SlotEmpty);
                EXPECT_EQ(AchievementData.HouseAchiPlan[0][6], plan);
                drink = true;
            } else {
                makeDish(dish);
                // Each plate is served before the next dish is made, so both are empty and the
                // dish lands on plate 0.
                ASSERT_EQ(k->ClickGetPlateId(0), dish);
                tap(k->PlateHit[0]);
                EXPECT_EQ(k->ClickGetPlateId(0), -1);
                EXPECT_EQ(AchievementData.HouseAchiPlan[0][6], plan + 1);
                plate = true;
            }
            h.advance(k->DrinksMakeTime + 1.0);  // the cup refilled
        }
    }
    EXPECT_TRUE(drink);
    EXPECT_TRUE(plate);
}

TEST_F(BiscuitsTest, AnUnwantedPlateFallsThroughToTheTrashTaps) {
    ASSERT_NE(start(), nullptr);
    makeDish(1);
    tap(k->PlateHit[0]);  // nobody wants it: a trash tap
    // Oven slots come first in TrashCount, up to four of them, so plate 0 counts at index 4.
    EXPECT_EQ(k->TrashCount[4], 1);
    EXPECT_EQ(k->ClickGetPlateId(0), 1);
    // After 0.4 s the single tap is forgotten, so the next tap counts as a first one again. The
    // pair that follows is only 0.1 s apart and does throw the plate away.
    h.advance(0.4);
    EXPECT_EQ(k->TrashCount[4], 0);
    tap(k->PlateHit[0]);
    h.advance(0.1);
    tap(k->PlateHit[0]);
    EXPECT_EQ(k->ClickGetPlateId(0), -1);
    // A burnt slot counts under its own index.
    const int slot = bakeRipe();
    // bakeRipe has already used 0.25 s of badTime, so this passes the burning point. The house
    // setup marks the trash lesson as done; otherwise the burnt biscuit would start it and the
    // taps would not reach the ordinary trash count.
    h.advance(k->OvenRule.badTime + 0.1);
    ASSERT_EQ(k->Oven[slot].state, SlotBurnt);
    tap(k->OvenHit[slot]);
    EXPECT_EQ(k->TrashCount[slot], 1);
    tap(k->OvenHit[slot]);
    EXPECT_EQ(k->Oven[slot].state, SlotEmpty);
}

TEST_F(BiscuitsTest, DrinksFillAfterMakeTimeAndRefillAfterAServe) {
    ASSERT_NE(start(), nullptr);
    // startQuietLevel has stepped one frame since the build.
    const double make = k->DrinksMakeTime;
    // The first fill takes 1 s of delay plus the make time, and the two steps stop 0.1 s before
    // and 0.1 s after that moment. The refill below is bracketed the same way around 0.8 s plus
    // the make time.
    h.advance(1.0 + make - 0.1);
    EXPECT_EQ(k->DrinksState[0], SlotEmpty);
    h.advance(0.2);
    EXPECT_EQ(k->DrinksState[0], SlotRipe);
    k->DeleteDrinks(0);
    h.advance(0.8 + make - 0.1);
    EXPECT_EQ(k->DrinksState[0], SlotEmpty);
    h.advance(0.2);
    EXPECT_EQ(k->DrinksState[0], SlotRipe);
    // With instant cook the cup is full again 0.8 s after a serve.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    k->DeleteDrinks(0);
    h.advance(0.75);
    EXPECT_EQ(k->DrinksState[0], SlotEmpty);
    h.advance(0.1);
    EXPECT_EQ(k->DrinksState[0], SlotRipe);
}

TEST_F(BiscuitsTest, TheDrinksSoundIsArmedAgainOnlyAfterThreeAndAHalfSeconds) {
    ASSERT_NE(start(), nullptr);
    h.advance(5.0);  // the first fill (at 1 s) has its sound re-armed
    const int before = effectPlays("DrinksMake");
    k->DrinksPlaySoundBool();
    k->DrinksPlaySoundBool();
    EXPECT_EQ(effectPlays("DrinksMake"), before + 1);
    // The silent call at 3.4 s must not restart the wait: the sound has to play again at 3.6 s,
    // counted from the call that was heard.
    h.advance(3.4);
    k->DrinksPlaySoundBool();
    EXPECT_EQ(effectPlays("DrinksMake"), before + 1);
    h.advance(0.2);
    k->DrinksPlaySoundBool();
    EXPECT_EQ(effectPlays("DrinksMake"), before + 2);
}

TEST_F(BiscuitsTest, TwoFingersTheFirstActsTheSecondIsIgnoredAndEitherLiftReleasesAll) {
    ASSERT_NE(start(), nullptr);
    makeDish(1);
    // Both fingers arrive in one event. The second lies on topping 1, which the plain biscuit
    // would accept, so an unchanged dish id shows that it was ignored.
    h.touches(engine::TouchPhase::Began, {{0, centre(k->PileHit[0])}, {1, centre(k->PileHit[1])}});
    EXPECT_TRUE(k->PressFlag[0]);
    EXPECT_FALSE(k->PressFlag[1]);
    EXPECT_EQ(k->ClickGetPlateId(0), 1);  // topping 1 not added
    // Only the ignored finger lifts here, yet the flag set by the first finger must clear as well.
    h.touches(engine::TouchPhase::Ended, {{1, centre(k->PileHit[1])}});
    for (bool f : k->PressFlag) EXPECT_FALSE(f);
    h.touches(engine::TouchPhase::Ended, {{0, centre(k->PileHit[0])}});
}

TEST_F(BiscuitsTest, AllFoodCancelledAtTheOriginCancelsEveryPressedContainer) {
    ASSERT_NE(start(), nullptr);
    h.advance(k->DrinksMakeTime + 1.2);
    // These touches come as two separate events, so both containers are pressed, unlike two
    // fingers in a single event. Plate 0 has press flag 9 and cup 0 has flag 13.
    h.touchBegin(centre(k->PlateHit[0]), 0);
    h.touchBegin(centre(k->DrinksHit[0]), 1);
    h.advance(0.3);
    EXPECT_TRUE(k->PressFlag[9]);
    EXPECT_TRUE(k->PressFlag[13]);
    EXPECT_LT(k->PlateSprite[0]->getScale(), kPlate[0].scale);
    EXPECT_LT(k->CupSprite[0]->getScale(), 1.f);
    // The origin stands for every container here, not for a point on the screen, so both must be
    // released although neither lies there.
    k->AllFoodCancelled({0, 0});
    for (bool f : k->PressFlag) EXPECT_FALSE(f);
    h.advance(0.3);
    EXPECT_FLOAT_EQ(k->PlateSprite[0]->getScale(), kPlate[0].scale);
    EXPECT_FLOAT_EQ(k->CupSprite[0]->getScale(), 1.f);
    h.touchCancel(centre(k->PlateHit[0]), 0);
    h.touchCancel(centre(k->DrinksHit[0]), 1);
}

TEST_F(BiscuitsTest, TheFryerElfAndTheRescuePropsWorkOnTheOven) {
    ASSERT_NE(start(), nullptr);
    // Rescue 1 bakes ripe food again from raw and empties burnt food.
    const int ripe = bakeRipe();
    ASSERT_EQ(k->Oven[ripe].state, SlotRipe);
    k->OverUsePropId(1);
    EXPECT_EQ(k->Oven[ripe].state, SlotCooking);
    // The rescue restarted the baking, so a full make time and bad time must pass again before the
    // biscuit burns.
    h.advance(k->OvenRule.makeTime + 0.25 + k->OvenRule.badTime);
    ASSERT_EQ(k->Oven[ripe].state, SlotBurnt);
    // The burnt slot is emptied through id 2, so id 1 is tried here only on ripe food.
    k->OverUsePropId(2);
    EXPECT_EQ(k->Oven[ripe].state, SlotEmpty);
    k->OverUsePropId(3);  // not this house's
    // Prop 5 from the pause popup: ripe food stays ripe.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    // The level is already running when the flag is set, so this call is what makes the kitchen
    // take up the prop.
    scene->PauseSetPropUpdataInfo();
    EXPECT_NE(k->FryerElfNode[0], nullptr);
    const int slot = bakeRipe();
    h.advance(k->OvenRule.badTime + 5);
    EXPECT_EQ(k->Oven[slot].state, SlotRipe);
}

TEST_F(BiscuitsTest, TheLessonChoiceFollowsItsTable) {
    struct Case {
        int level;
        std::vector<int> done;
        bool nineArmed;
        int want;
    };
    // Lesson 9 is chosen when it is armed and the level has no pending lesson of its own: level 1
    // gets it once lesson 3 is done, and level 2 has none to begin with.
    const Case cases[] = {
        {0, {}, false, 0}, {1, {}, false, 3}, {3, {}, false, 4},   {5, {}, false, 5},
        {6, {}, false, 7}, {8, {}, false, 6}, {13, {}, false, 14}, {2, {}, false, -1},
        {1, {3}, true, 9}, {2, {}, true, 9},  {0, {0}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Saved flags last from one row to the next, so each row first makes every listed lesson
        // pending and then marks its own finished ones.
        for (int id : {0, 3, 4, 5, 6, 7, 14})
            GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, true, id, -1, -1);
        for (int id : c.done)
            GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, id, -1, -1);
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, c.nineArmed, 9, -1, -1);
        EXPECT_EQ(GameSceneBiscuitsTeach::PickTeachId(c.level), c.want);
    }
}

TEST_F(BiscuitsTest, ACountOutsideItsArrayIsClampedAndOnlyCoversWithAPositionAreDrawn) {
    struct Case {
        int oven, plates, machines;
        int wantOven, wantPlates, wantMachines, covers;
    };
    // The limits are four oven slots, four plates and three machines, and negative counts become
    // 0. With all counts at 0, eleven places are shut but only three covers are expected, because
    // the others have no cover position.
    for (const Case& c : {Case{1, 2, 1, 1, 2, 1, 3}, Case{0, 0, 0, 0, 0, 0, 3},
                          Case{9, 9, 9, 4, 4, 3, 0}, Case{-1, 5, -3, 0, 4, 0, 3}}) {
        SCOPED_TRACE(c.oven);
        // This kitchen is made without a level, so the table sprite, the open foods and the counts
        // must be filled in by hand before CreateTableGoodsInit reads them.
        GameSceneBiscuits* kitchen = engine::createObject<GameSceneBiscuits>();
        ASSERT_NE(kitchen, nullptr);
        kitchen->TableSprite = engine::Sprite::create();
        kitchen->addChild(kitchen->TableSprite);
        for (int i = 0; i < 6; ++i) kitchen->FoodBoolClear[i] = true;
        kitchen->KitchenInfo[kKitchenOven][DataReadGame::SlotNum] = c.oven;
        kitchen->KitchenInfo[kKitchenPlates][DataReadGame::SlotNum] = c.plates;
        kitchen->KitchenInfo[kKitchenDrinks][DataReadGame::SlotNum] = c.machines;
        kitchen->CreateTableGoodsInit(kitchen);
        EXPECT_EQ(kitchen->OvenNum, c.wantOven);
        EXPECT_EQ(kitchen->PlateNum, c.wantPlates);
        EXPECT_EQ(kitchen->MachineNum, c.wantMachines);
        int covers = 0;
        for (engine::Node* child : kitchen->TableSprite->getChildren())
            for (engine::Vec2 at : kCoverPos)
                if (child->getLocalZOrder() == 3 && child->getPosition() == at) ++covers;
        EXPECT_EQ(covers, c.covers);
        // Hit sprites follow the clamped count: slot 1 has one when nine ovens are asked for, and
        // none when one is.
        EXPECT_EQ(kitchen->OvenHit[1] != nullptr, c.wantOven > 1);
    }
}

}  // namespace

TEST_F(BiscuitsTest, TheFryerElfOnFromTheStartStandsAtEveryOvenSlot) {
    // The flag is set before the level starts, so the elves come with the building of the kitchen
    // and not through the pause popup.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    ASSERT_NE(start(), nullptr);
    ASSERT_GT(k->OvenNum, 0);
    expectFryerElvesArrive(kKitchenOven, k->OvenNum);
    // A fatal failure inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    const int slot = bakeRipe();
    // Without the elf the biscuit would have burnt about 5 s before this wait ends.
    h.advance(k->OvenRule.badTime + 5);
    EXPECT_EQ(k->Oven[slot].state, SlotRipe);
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
}
