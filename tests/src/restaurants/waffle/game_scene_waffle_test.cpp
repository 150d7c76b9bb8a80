// The waffle shop in a running level: the dish prices, the recipe of a
// plate, where toppings go and when a pile hints, the front plate's shake,
// the failure numbers, the drink machines, the hooks, the guards for
// elements that were never built (its whole level played by taps is a row
// of whole_level_test.cpp).
#include <gtest/gtest.h>

#include "data/GameScaneData.h"
#include "tests/src/restaurants/waffle/WaffleFixture.h"

namespace {

using namespace waffle;

// Adds nothing to the fixture; it only gives these tests a suite name apart from the lessons'
// tests.
class WaffleSceneTest : public sbtest::WaffleTest {};

// Adds up each dish's foods by hand and compares the sum with the price table, read only once the
// level has started.
TEST_F(WaffleSceneTest, EachDishCostsTheSumOfItsFoodsPrices) {
    ASSERT_NE(start(), nullptr);
    for (int d = 0; d < kDishCount; ++d) {
        if (d == sbtest::kDish) continue;  // the fixture's own price
        int sum = 0;
        // A dish's row of foods ends at its first negative entry, so a row without one would run
        // past its end.
        for (int f = 0; kDishFoods[d][f] >= 0; ++f)
            sum += w->FoodInfo[kDishFoods[d][f]][DataReadGame::SlotGamePrice];
        EXPECT_EQ(GameScaneData.FoodPrice[d], sum) << "dish " << d;
    }
}

// A plate's dish is its kind's plain dish, 1 for round and 5 for square, plus 1 for a topping at
// place 1 and plus 2 for one at place 2. A square waffle with both gives 5 + 1 + 2 = 8, whichever
// topping came first.
TEST_F(WaffleSceneTest, APlatesDishFollowsItsPiecesInEitherToppingOrder) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        bool square;
        std::vector<std::pair<int, int>> pieces;  // place, piece
        int dish;
    };
    const Case cases[] = {
        {false, {{0, 0}}, 1},
        {false, {{0, 0}, {1, 2}}, 2},
        {false, {{0, 0}, {2, 3}}, 3},
        {false, {{0, 0}, {1, 2}, {2, 3}}, 4},
        {false, {{0, 0}, {2, 3}, {1, 2}}, 4},
        {true, {{0, 1}}, 5},
        {true, {{0, 1}, {1, 4}}, 6},
        {true, {{0, 1}, {2, 5}}, 7},
        {true, {{0, 1}, {1, 4}, {2, 5}}, 8},
        {true, {{0, 1}, {2, 5}, {1, 4}}, 8},
    };
    for (const Case& c : cases) {
        // The casts give both arms of the conditional one pointer type.
        WaffleGoodsPlate* plates = c.square ? static_cast<WaffleGoodsPlate*>(w->FangPlate)
                                            : static_cast<WaffleGoodsPlate*>(w->YuanPlate);
        // The add picks its plate itself, so a waffle left over from the case before would keep
        // plate 0 and the dish read below would be the old one.
        plates->EmptyPlate(0);
        for (auto [place, piece] : c.pieces) ASSERT_TRUE(plates->AddPlateFoodFunc(place, piece));
        EXPECT_EQ(plates->ClickGetFoodIDPeople(0), c.dish) << "dish " << c.dish;
    }
    // Pieces of the other kind, toppings on an empty plate, a taken place.
    w->YuanPlate->EmptyPlate(0);
    // All three plates must be bare, or a refusal below could not be put down to the piece itself.
    w->YuanPlate->EmptyPlate(1);
    w->YuanPlate->EmptyPlate(2);
    EXPECT_FALSE(w->YuanPlate->AddPlateFoodFunc(1, 2));
    // Piece 1 is the square waffle and piece 4 a square topping, so the round plates turn down
    // both; piece 2 above is a round topping that merely lacks its waffle.
    EXPECT_FALSE(w->YuanPlate->AddPlateFoodFunc(0, 1));
    EXPECT_FALSE(w->YuanPlate->AddPlateFoodFunc(1, 4));
    EXPECT_EQ(w->YuanPlate->ClickGetFoodIDPeople(0), -1);
}

// Plate 0 starts as dish 2 and plate 1 as dish 1. The first topping is already on plate 0, so it
// goes on to plate 1 (1 + 1 = 2). Both plates could take the second one, and plate 0 in front gets
// it (2 + 2 = 4).
TEST_F(WaffleSceneTest, AToppingGoesToTheFrontmostPlateThatCanTakeIt) {
    ASSERT_NE(start(), nullptr);
    roundPlate(true, false);
    roundPlate(false, false);
    tap(w->SideOrder->PileHit[0]);
    EXPECT_EQ(w->YuanPlate->DishId[0], 2);
    EXPECT_EQ(w->YuanPlate->DishId[1], 2);
    tap(w->SideOrder->PileHit[1]);
    EXPECT_EQ(w->YuanPlate->DishId[0], 4);
    EXPECT_EQ(w->YuanPlate->DishId[1], 2);
}

TEST_F(WaffleSceneTest, AFailedToppingHintsAtTheOtherPileOnlyWhenNoPlateHoldsAWaffle) {
    ASSERT_NE(start(), nullptr);
    const int errors = effectPlays("ClickFoodError");
    tap(w->SideOrder->PileHit[0]);  // no round waffle on any plate
    EXPECT_TRUE(w->SideOrder->HintRunning[1]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    // The hint lasts less than half a second, and its flag must fall again by itself.
    h.advance(0.5);
    EXPECT_FALSE(w->SideOrder->HintRunning[1]);
    // The only round waffle already has that topping: nothing at all.
    roundPlate(true, false);
    // Counted only now, so that sounds made while setting up the plate do not matter.
    const int clicks = effectPlays("ClickFood");
    tap(w->SideOrder->PileHit[0]);
    EXPECT_FALSE(w->SideOrder->HintRunning[1]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    EXPECT_EQ(effectPlays("ClickFood"), clicks);
    // The square piles hint at each other.
    tap(w->SideOrder->PileHit[3]);
    // Plate 0 still holds a round waffle here, which shows that the square piles look at the
    // square plates alone.
    EXPECT_TRUE(w->SideOrder->HintRunning[2]);
}

// The first tap starts the shake with one error sound. The second, 0.2 s later, falls within the
// shake and stays silent. By 0.5 s the flag is down, so the third tap sounds again, two in all.
TEST_F(WaffleSceneTest, ARipeWaffleWithEveryPlateTakenStaysAndTheFrontPlateShakesOncePerBounce) {
    ASSERT_NE(start(), nullptr);
    for (int p = 0; p < kSlots; ++p) roundPlate(false, false);
    const int slot = ripeRound();
    const int errors = effectPlays("ClickFoodError");
    tap(w->YuanOven->SlotHit[slot]);
    EXPECT_EQ(w->YuanOven->SlotState[slot], FoodGood);
    EXPECT_TRUE(w->YuanPlate->BoolPlateShake);
    h.advance(0.2);
    tap(w->YuanOven->SlotHit[slot]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    h.advance(0.3);
    EXPECT_FALSE(w->YuanPlate->BoolPlateShake);
    tap(w->YuanOven->SlotHit[slot]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 2);
}

// The four stations share one run of numbers in blocks of three, each number being the block's
// first plus the place: place 2 of the square plates is 9 + 2 = 11.
TEST_F(WaffleSceneTest, EveryFailureNumberNamesItsSlotOrPlate) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        const char* station;
        int first;
    };
    const Case cases[] = {
        {"round iron", 0}, {"square iron", 3}, {"round plates", 6}, {"square plates", 9}};
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(w->YuanOven->FailureSlot(i), cases[0].first + i) << cases[0].station;
        EXPECT_EQ(w->FangOven->FailureSlot(i), cases[1].first + i) << cases[1].station;
        EXPECT_EQ(w->YuanPlate->FailureSlot(i), cases[2].first + i) << cases[2].station;
        EXPECT_EQ(w->FangPlate->FailureSlot(i), cases[3].first + i) << cases[3].station;
    }
}

// The first tap only counts and leaves the waffle (piece 0) lying; a second one 0.1 s later
// empties the plate and sets the count back to 0 for the next dish.
TEST_F(WaffleSceneTest, AnUnwantedPlateIsPressedAndCountsOneTrashTapOnTheSameTap) {
    ASSERT_NE(start(), nullptr);
    roundPlate(false, false);
    tap(w->YuanPlate->PlateHit[0]);
    EXPECT_EQ(w->YuanPlate->TrashClickCount[0], 1);
    EXPECT_EQ(w->YuanPlate->PlateFood[0][0], 0);
    h.advance(0.1);
    tap(w->YuanPlate->PlateHit[0]);
    EXPECT_EQ(w->YuanPlate->PlateFood[0][0], -1);
    EXPECT_EQ(w->YuanPlate->TrashClickCount[0], 0);
}

TEST_F(WaffleSceneTest, CupsFillAfterTheBuildRefillAfterAServeAndPourWithOneSound) {
    ASSERT_NE(start(), nullptr);
    const int make = w->Drinks->MakeTime;
    EXPECT_EQ(effectPlays("DrinksMake"), 0);
    // Filling begins 1 s after the build, so this stops 0.1 s short of full and the next 0.2 s
    // cross the mark.
    h.advance(1 + make - 0.1);
    EXPECT_EQ(effectPlays("DrinksMake"), 1);  // three cups started together
    EXPECT_FALSE(w->Drinks->Full[0]);
    h.advance(0.2);
    for (int c = 0; c < kSlots; ++c) EXPECT_TRUE(w->Drinks->Full[c]) << c;
    w->Drinks->CreatePeopleMoveFood(1, {0, 0});
    EXPECT_FALSE(w->Drinks->Full[1]);
    // A refill begins 0.8 s after the serve and then takes the whole making time; the check again
    // brackets the end by 0.1 s on either side.
    h.advance(0.8 + make - 0.1);
    EXPECT_FALSE(w->Drinks->Full[1]);
    h.advance(0.2);
    EXPECT_TRUE(w->Drinks->Full[1]);
    // A filling cup is neither pressed nor served.
    w->Drinks->CreatePeopleMoveFood(1, {0, 0});
    tap(w->Drinks->CupHit[1]);
    // The cup's touch flag stays down, so the tap was not taken as a press.
    EXPECT_FALSE(w->BoolGoodsTouch[kFlagCup + 1]);
    // With instant cook, a served cup is full again 0.8 s later.
    GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = true;
    // Cup 0 serves here because cup 1 is still filling.
    w->Drinks->CreatePeopleMoveFood(0, {0, 0});
    // The extra frame lets the step that ends the 0.8 s wait run before the check.
    h.advance(0.8 + 1.0 / 60);
    EXPECT_TRUE(w->Drinks->Full[0]);
}

TEST_F(WaffleSceneTest, TheFryerPropShowsTheElvesOfBothIrons) {
    ASSERT_NE(start(), nullptr);
    // The elves exist, hidden, once the level has run about a second.
    h.advance(1.1);
    ASSERT_NE(w->YuanOven->FryerElfNode[0], nullptr);
    ASSERT_NE(w->FangOven->FryerElfNode[0], nullptr);
    EXPECT_FALSE(w->YuanOven->FryerElfNode[0]->isVisible());
    GameInfoStateData.PropBoolUse[StationScene::kPropFryer] = true;
    // The prop's flag is already on, but a hook call with another prop's number must not bring the
    // elves out; only the call with the fryer's own number does.
    w->PauseUsePropAct(8);
    h.advance(0.6);
    EXPECT_FALSE(w->YuanOven->FryerElfNode[0]->isVisible());
    w->PauseUsePropAct(StationScene::kPropFryer);
    h.advance(0.6);
    EXPECT_TRUE(w->YuanOven->FryerElfNode[0]->isVisible());
    EXPECT_TRUE(w->FangOven->FryerElfNode[0]->isVisible());
}

// Each pass locks one element and opens the other, then takes the tap that would animate the
// locked one. The tap must pass without a crash, an error sound or a change of the waffle.
TEST_F(WaffleSceneTest, HintsAndShakesAtElementsNeverBuiltOnlyLog) {
    struct Case {
        const char* what;
        bool lockFood;  // else the round plates
    };
    for (const Case c : {Case{"topping food 2 locked", true}, Case{"round plates locked", false}}) {
        // Both flags are written in each pass, so the second one reopens the food that the first
        // had locked. They must be set before the start, which builds the kitchen by them.
        GameInfoStateData.FoodBoolClear[1][2] = !c.lockFood;
        GameInfoStateData.KitchenBoolClear[1][kKitchenRoundPlates] = c.lockFood;
        ASSERT_NE(start(), nullptr);
        const int errors = effectPlays("ClickFoodError");
        if (c.lockFood) {
            EXPECT_EQ(w->SideOrder->Pile[1], nullptr);
            tap(w->SideOrder->PileHit[0]);  // would hint at pile 1
        } else {
            // A locked plate kitchen has no plates at all, so the ripe waffle finds neither a free
            // plate nor a front one to shake.
            EXPECT_EQ(w->YuanPlate->Num, 0);
            tap(w->YuanOven->SlotHit[ripeRound()]);  // would shake plate 0
            EXPECT_EQ(w->YuanOven->SlotState[0], FoodGood);
        }
        EXPECT_EQ(effectPlays("ClickFoodError"), errors) << c.what;
    }
}

}  // namespace
