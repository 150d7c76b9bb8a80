// The Kebab house in a running level: the menu, the combination table, the
// holding plates, the grill's trash taps and routing, the beer bucket, the
// pumpkin ovens and toppings, and the count clamps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "tests/src/restaurants/kebab/KebabPlayer.h"
#include "tests/src/support/RestaurantLevelFixture.h"

namespace {

using namespace kebab;

// Each test starts a level with `start()` and then works on the kitchen `k` in two ways: through
// taps on hit sprites, or by calling kitchen methods and setting fields directly to reach a state
// quickly. Nothing in `k` may be used before `start()` has given a kitchen, hence the assert that
// opens the tests.
class KebabTest : public sbtest::RestaurantLevelTest<GameScene_7_Kebab, &GameScene::GameKebab> {
protected:
    void SetUp() override { SetUpHouse(sbtest::SetUpKebabHouse); }

    // Rebuilds the kitchen with kitchen `kitchen`'s count set to `num`.
    void rebuildWith(std::initializer_list<std::pair<int, int>> counts) {
        // The counts go into the kitchen's own rows first, because the rebuild on the next line
        // takes its sizes from them. Kitchens not named in the list keep their count.
        for (auto [kitchen, num] : counts) k->KitchenInfo[kitchen][DataReadGame::SlotNum] = num;
        // Look up hit sprites and slots through `k` again after this call, as the tests do, and
        // don't hold on to ones fetched before it.
        k->CreateTableGoodsInit();
    }
    // Grills food f in the lowest free slot until ripe; gives the slot.
    int grillRipe(int food) {
        // The search stops at the first empty slot. With none free the slot stays -1 and is passed
        // on as it is, so callers must leave a grill slot empty.
        int slot = -1;
        for (int s = 0; s < k->GrillNum && slot < 0; ++s)
            if (k->Grill[s].state == SlotEmpty) slot = s;
        k->PileOvenCreateFood(slot, food);
        // The extra quarter second carries the food past the end of cooking, while staying short
        // of the further `badTime` after which it burns.
        h.advance(k->GrillRule.makeTime + 0.25);
        return slot;
    }
};

TEST_F(KebabTest, TheKitchenIsBuiltFromTheShippedRowsAndPricesEveryDish) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(k->GrillNum, 2);
    EXPECT_EQ(k->GlassNum, 1);
    EXPECT_EQ(k->OvenNum, 1);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    for (const KitchenMenuDish& d : kMenu) {
        // The loop expects a dish to cost the sum of its foods' game prices, so a dish with an
        // overridden price has to be left out.
        if (d.dish == sbtest::kDish) continue;  // the fixture's own price
        int sum = 0;
        for (int f = 0; f < d.foodCount; ++f) sum += price(d.foods[f]);
        EXPECT_EQ(GameScaneData.FoodPrice[d.dish], sum) << "dish " << d.dish;
    }
    // Checks one dish without going through `kMenu`, so a wrong food list in that table could not
    // hide itself here.
    EXPECT_EQ(GameScaneData.FoodPrice[4], price(5) + price(6) + price(7));
}

TEST_F(KebabTest, TheCombinationPlateMakesItsDishByTheFoodsItHolds) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        std::vector<int> foods;
        int dish;
    };
    // One food makes no dish, and neither do all four together (-1); pairs and triples give 5 to
    // 14. The order of adding doesn't matter: {3, 0} gives 7 just like {0, 3}.
    const Case cases[] = {
        {{0}, -1},       {{0, 1}, 5},        {{0, 2}, 6},     {{0, 3}, 7},     {{1, 2}, 8},
        {{1, 3}, 9},     {{2, 3}, 10},       {{0, 1, 2}, 11}, {{0, 1, 3}, 12}, {{0, 2, 3}, 13},
        {{1, 2, 3}, 14}, {{0, 2, 3, 1}, -1}, {{3, 0}, 7},
    };
    for (const Case& c : cases) {
        // Without this the foods of the previous case would still be on the plate and the next
        // case would be matched against the larger set.
        k->DeleteCombination();
        for (int f : c.foods) {
            k->HoldingCount[f] = 1;
            k->AddFoodsCombination(f);
        }
        EXPECT_EQ(k->WorkDish, c.dish) << "foods " << c.foods.size() << " first " << c.foods[0];
    }
}

TEST_F(KebabTest, ASecondTapOnTheSameHoldingPlateChangesNothing) {
    ASSERT_NE(start(), nullptr);
    const int slot = grillRipe(0);
    ASSERT_EQ(k->Grill[slot].state, SlotRipe);
    tap(k->GrillHit[slot]);
    EXPECT_EQ(k->HoldingCount[0], 1);
    EXPECT_EQ(k->Grill[slot].state, SlotEmpty);
    k->AllFoodCancelled({0, 0});
    grillRipe(0);
    // The first food has left the grill, so the second one went into the lowest slot again, which
    // is why slot 0 is tapped without keeping the result of `grillRipe`.
    tap(k->GrillHit[0]);
    k->AllFoodCancelled({0, 0});
    ASSERT_EQ(k->HoldingCount[0], 2);
    tap(k->HoldingHit[0]);
    k->AllFoodCancelled({0, 0});
    // The count goes from 2 to 1 with the first tap, which puts food 0 on the combination plate.
    // This second tap finds it already there, so the count stays 1, and a single food still makes
    // no dish.
    tap(k->HoldingHit[0]);
    EXPECT_TRUE(k->WorkHolds[0]);
    EXPECT_EQ(k->HoldingCount[0], 1);
    EXPECT_EQ(k->WorkDish, -1);
}

TEST_F(KebabTest, AFullHoldingPlateBouncesAndTheFoodStaysOnTheGrillAndBurns) {
    ASSERT_NE(start(), nullptr);
    // Filling the plate to its capacity by hand makes the next add fail: the call returns false,
    // sets the shake flag and leaves the food in its slot, where it goes on towards burning.
    k->HoldingCount[1] = k->PlateCapacity[1];
    const int slot = grillRipe(1);
    EXPECT_FALSE(k->CreateFoodsAddPlate(slot));
    EXPECT_TRUE(k->HoldingShake[1]);
    EXPECT_EQ(k->Grill[slot].state, SlotRipe);
    h.advance(k->GrillRule.badTime + 0.5);
    EXPECT_EQ(k->Grill[slot].state, SlotBurnt);
    EXPECT_FALSE(k->HoldingShake[1]);
}

TEST_F(KebabTest, TheStackIsLaidOutByItsSize) {
    ASSERT_NE(start(), nullptr);
    // The stack grows to three foods, so the capacity is raised to the array's limit first; a
    // smaller one would refuse an add.
    k->PlateCapacity[3] = kPlateCapacity;
    for (int n = 1; n <= 3; ++n) {
        const int slot = grillRipe(3);
        ASSERT_TRUE(k->CreateFoodsAddPlate(slot));
        // Frees the slot so that the next round's `grillRipe` has somewhere to cook.
        k->DeleteOvenFoodId(slot);
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(k->HoldingStack[3][i], nullptr);
            // The layout is picked by food, then stack size less one, then position in the stack.
            // With two foods both sprites must match `kStack[3][1]`, so the lower one is checked
            // against a new place whenever the stack grows.
            EXPECT_EQ(k->HoldingStack[3][i]->getPosition(), kStack[3][n - 1][i].position);
            EXPECT_FLOAT_EQ(k->HoldingStack[3][i]->getRotation(), kStack[3][n - 1][i].rotation);
        }
    }
}

TEST_F(KebabTest, ABurntSlotThrownAwayNeedsTheFullTapsAgainAndTrashIndicesAreByElement) {
    ASSERT_NE(start(), nullptr);
    // The second round shows that the tap count starts afresh: if the first round left a tap
    // behind, one tap would already empty the slot.
    for (int round = 0; round < 2; ++round) {
        const int slot = grillRipe(2);
        h.advance(k->GrillRule.badTime + 0.5);
        ASSERT_EQ(k->Grill[slot].state, SlotBurnt);
        tap(k->GrillHit[slot]);
        EXPECT_EQ(k->Grill[slot].state, SlotBurnt) << "round " << round;
        tap(k->GrillHit[slot]);
        EXPECT_EQ(k->Grill[slot].state, SlotEmpty) << "round " << round;
        EXPECT_EQ(k->TrashCount[kTrashGrill + slot], 0);
    }
    k->HoldingCount[0] = 1;
    k->AddFoodsCombination(0);
    // A lone food is no dish, so the tap counts towards throwing the plate away. Its counter is
    // index 0, apart from the grill's, which start at `kTrashGrill`, and the first pumpkin place's
    // at `kTrashPumpkin`.
    tap(k->WorkHit);
    EXPECT_EQ(k->TrashCount[0], 1);
    k->CreatePumpkinFoodsTable(0);
    ASSERT_EQ(k->PlaceState[0], SlotRipe);
    tap(k->PlaceHit[0]);
    EXPECT_EQ(k->TrashCount[kTrashPumpkin], 1);
    tap(k->PlaceHit[0]);
    EXPECT_EQ(k->PlaceState[0], SlotEmpty);
    EXPECT_EQ(k->PlaceDish[0], -1);
}

// Follows a fill of three glasses through two glasses. The level reads 100 when filling starts, 70
// when it is done, 35 after the first glass and 0 after the third. Glasses fill one after the
// other, about 2 s each, and the bucket rests at `SlotRipe` with one glass still to pour.
TEST_F(KebabTest, TheBeerExampleFillThreeWithTwoGlasses) {
    ASSERT_NE(start(), nullptr);
    rebuildWith({{kKitchenBucket, 3}, {kKitchenGlasses, 2}});
    ASSERT_TRUE(k->ClickBeerBucketWork(centre(k->BucketHit), true));
    EXPECT_EQ(k->BucketState, SlotCooking);
    EXPECT_FLOAT_EQ(k->BucketLevel, 100);
    // Tapping a filling bucket only tints it.
    EXPECT_TRUE(k->ClickBeerBucketWork(centre(k->BucketHit), true));
    EXPECT_EQ(k->BucketState, SlotCooking);
    EXPECT_EQ(k->GlassesToPour, 0);
    h.advance(k->BucketMakeTime + 0.05);
    EXPECT_FLOAT_EQ(k->BucketLevel, 70);
    h.advance(2.0);
    EXPECT_EQ(k->GlassState[0], SlotRipe);
    EXPECT_FLOAT_EQ(k->BucketLevel, 35);
    h.advance(2.0);
    EXPECT_EQ(k->GlassState[1], SlotRipe);
    EXPECT_EQ(k->BucketState, SlotRipe);
    EXPECT_EQ(k->GlassesToPour, 1);
    // Tapping a bucket that holds beer only tints it.
    EXPECT_TRUE(k->ClickBeerBucketWork(centre(k->BucketHit), true));
    EXPECT_EQ(k->GlassesToPour, 1);
    // Removing a full glass while beer is left starts the next pour at once, so the glass goes
    // straight to `SlotCooking` without waiting for a tap.
    k->DeleteBeerGlass(0);
    EXPECT_EQ(k->GlassState[0], SlotCooking);
    h.advance(2.05);
    EXPECT_EQ(k->GlassState[0], SlotRipe);
    EXPECT_EQ(k->BucketState, SlotEmpty);
    EXPECT_FLOAT_EQ(k->BucketLevel, 0);
}

TEST_F(KebabTest, TwoOvensFinishingWithOneFreePlaceLoseTheSecondPumpkin) {
    ASSERT_NE(start(), nullptr);
    rebuildWith({{kKitchenOvens, 2}, {kKitchenPlaces, 1}});
    ASSERT_GE(k->ClickOvenPumpkin(centre(k->OvenHit[0]), true), 0);
    ASSERT_GE(k->ClickOvenPumpkin(centre(k->OvenHit[1]), true), 0);
    h.advance(k->OvenMakeTime + 0.1);
    // Both ovens finish in the same stretch of time but there is one place. The first pumpkin
    // takes it, and the second oven is emptied as well instead of holding its pumpkin back.
    EXPECT_EQ(k->PlaceState[0], SlotRipe);
    EXPECT_EQ(k->OvenState[0], SlotEmpty);
    EXPECT_EQ(k->OvenState[1], SlotEmpty);
    h.advance(60);
    EXPECT_EQ(k->PlaceState[0], SlotRipe);  // pumpkins never burn
}

TEST_F(KebabTest, ToppingsGoToTheLowestPumpkinLackingThem) {
    ASSERT_NE(start(), nullptr);
    rebuildWith({{kKitchenPlaces, 2}});
    // Both calls pass 0 yet fill places 0 and 1, so the argument does not choose the place.
    k->CreatePumpkinFoodsTable(0);
    k->CreatePumpkinFoodsTable(0);
    // Place 0 gets the chili and then the mushroom, which makes dish 4. The next chili skips it
    // and turns place 1 into dish 3. The last one is refused because both pumpkins already have
    // chili.
    EXPECT_TRUE(k->AddPumpkinTopping(kFoodChili));
    EXPECT_TRUE(k->AddPumpkinTopping(kFoodMushroom));
    EXPECT_EQ(k->PlaceDish[0], 4);
    EXPECT_TRUE(k->AddPumpkinTopping(kFoodChili));
    EXPECT_EQ(k->PlaceDish[1], 3);
    EXPECT_FALSE(k->AddPumpkinTopping(kFoodChili));
}

TEST_F(KebabTest, InstantCookPutsAPumpkinOnAPlaceAtOnce) {
    ASSERT_NE(start(), nullptr);
    rebuildWith({{kKitchenPlaces, 2}});
    // Switched on after the level has started, so the tap itself has to look at the flag. It is
    // cleared by hand at the end because it lives outside the kitchen.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    k->ClickOvenPumpkin(centre(k->OvenHit[0]), true);
    EXPECT_EQ(k->PlaceState[0], SlotRipe);
    EXPECT_EQ(k->OvenState[0], SlotEmpty);
    k->ClickOvenPumpkin(centre(k->OvenHit[0]), true);
    EXPECT_EQ(k->PlaceState[1], SlotRipe);
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = false;
}

TEST_F(KebabTest, EachServedKindCountsItsOwnAchievement) {
    LoadingStaticData.LevelId = 30;  // a level whose customers order every kind
    ASSERT_NE(start(), nullptr);
    // With one glass and one place, the dish prepared below is sure to be at index 0.
    rebuildWith({{kKitchenGlasses, 1}, {kKitchenPlaces, 1}});
    // Gives the lowest dish number that some customer still wants, or -1 when nothing is wanted,
    // which ends the serving loop for that seat.
    auto wanted = [&] {
        for (int d = 0; d < 15; ++d)
            if (scene->BoolPeopleNeedFood(d)) return d;
        return -1;
    };
    int servedKinds[3] = {};
    for (int slot = 0; slot < GameScene::kPeopleSlots; ++slot) {
        if (!seatOpen(scene, slot, slot, slot, 2)) continue;
        for (int dish = wanted(); dish >= 0; dish = wanted()) {
            // Kind 0 is a combination plate, 1 a beer and 2 a pumpkin. The same number picks the
            // achievement (6, 7 or 8 of the house) and the first argument of `GetFoodsMenuNeedId`.
            int kind = 0;
            engine::Node* hit = k->WorkHit;
            if (dish == kDishBeer) {
                kind = 1;
                k->GlassState[0] = SlotCooking;
                k->AddBeerGlassFoods(0);
                hit = k->GlassHit[0];
            } else if (dish <= 4) {
                kind = 2;
                k->CreatePumpkinFoodsTable(0);
                if (dish == 2 || dish == 4) k->AddPumpkinTopping(kFoodMushroom);
                if (dish == 3 || dish == 4) k->AddPumpkinTopping(kFoodChili);
                hit = k->PlaceHit[0];
            } else {
                for (const KitchenMenuDish& d : kMenu)
                    if (d.dish == dish)
                        for (int f = 0; f < d.foodCount; ++f) {
                            k->HoldingCount[d.foods[f]] = 1;
                            k->AddFoodsCombination(d.foods[f]);
                        }
                ASSERT_EQ(k->WorkDish, dish);
            }
            // The counters are read just before the serve, so the check after it can demand one
            // more for the served kind and no change for the other two.
            const int plans[3] = {AchievementData.HouseAchiPlan[6][6],
                                  AchievementData.HouseAchiPlan[6][7],
                                  AchievementData.HouseAchiPlan[6][8]};
            tap(hit);
            for (int a = 0; a < 3; ++a)
                EXPECT_EQ(AchievementData.HouseAchiPlan[6][6 + a], plans[a] + (a == kind ? 1 : 0))
                    << "dish " << dish;
            EXPECT_EQ(k->GetFoodsMenuNeedId(kind, 0), -1) << "dish " << dish;
            ++servedKinds[kind];
            h.step();
        }
    }
    // Guards against a run in which no combination plate was ordered, where the checks in the loop
    // would never have covered that kind.
    EXPECT_GT(servedKinds[0], 0);
}

TEST_F(KebabTest, OversizedCountsAreClampedToTheArrays) {
    ASSERT_NE(start(), nullptr);
    // Each count is above its array's size and must come back as that size. Kitchen 0 is the
    // holding plate of food 0, so its count ends up in `PlateCapacity[0]`.
    rebuildWith({{kKitchenGrill, 9},
                 {0, 7},
                 {kKitchenGlasses, 5},
                 {kKitchenBucket, 8},
                 {kKitchenPlaces, 6},
                 {kKitchenOvens, 4}});
    EXPECT_EQ(k->GrillNum, kGrillSlots);
    EXPECT_EQ(k->PlateCapacity[0], kPlateCapacity);
    EXPECT_EQ(k->GlassNum, kGlasses);
    EXPECT_EQ(k->BucketFill, kBucketFill);
    EXPECT_EQ(k->PlaceNum, kPumpkinPlaces);
    EXPECT_EQ(k->OvenNum, kPumpkinOvens);
}

TEST_F(KebabTest, TwoFingersOnTwoPilesPutOnlyTheFirstPilesFood) {
    ASSERT_NE(start(), nullptr);
    const std::vector<engine::EventDispatcher::TouchPoint> fingers = {{0, centre(k->PileHit[0])},
                                                                      {1, centre(k->PileHit[2])}};
    // Both fingers go down in one event. Food 0 lands in slot 0, while the second finger's pile
    // adds nothing and slot 1 stays at -1.
    h.touches(engine::TouchPhase::Began, fingers);
    EXPECT_EQ(k->GrillFood[0], 0);
    EXPECT_EQ(k->GrillFood[1], -1);
    // Both fingers lift: a touch left down would swallow the next test's taps.
    h.touches(engine::TouchPhase::Ended, fingers);
}

}  // namespace

// The end-of-level rescues on a grill holding one ripe and one burnt food.
TEST_F(KebabTest, TheScorchAndTrashRescuesClearBurntGrillsAndTheScorchRecooksRipeOnes) {
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(k->GrillNum, 2);
    struct Case {
        int rescue;
        KitchenSlotState ripe;  // what the ripe slot becomes
        KitchenSlotState burnt;
    };
    const Case cases[] = {
        {1, SlotCooking, SlotEmpty},
        {2, SlotRipe, SlotEmpty},
        {3, SlotRipe, SlotBurnt},  // a thaw means nothing on a grill
    };
    for (const Case& c : cases) {
        // Empties what the previous case left, so that both foods find a free slot.
        for (int s = 0; s < k->GrillNum; ++s) k->DeleteOvenFoodId(s);
        // The food to be burnt goes first: cooked the other way round, the ripe one would burn
        // during the wait.
        const int burnt = grillRipe(1);
        h.advance(k->GrillRule.badTime + 0.5);
        ASSERT_EQ(k->Grill[burnt].state, SlotBurnt);
        const int ripe = grillRipe(2);
        ASSERT_EQ(k->Grill[ripe].state, SlotRipe);
        k->OverUsePropId(c.rescue);
        EXPECT_EQ(k->Grill[ripe].state, c.ripe) << "rescue " << c.rescue;
        EXPECT_EQ(k->GrillFood[ripe], 2) << "rescue " << c.rescue;
        EXPECT_EQ(k->Grill[burnt].state, c.burnt) << "rescue " << c.rescue;
        EXPECT_EQ(k->GrillFood[burnt], c.burnt == SlotEmpty ? -1 : 1) << "rescue " << c.rescue;
        // Only the rescue that sets ripe food cooking again goes on; the food must then ripen
        // after a full `makeTime`.
        if (c.ripe != SlotCooking) continue;
        h.advance(k->GrillRule.makeTime + 0.25);
        EXPECT_EQ(k->Grill[ripe].state, SlotRipe) << "the same food cooks again";
    }
}

TEST_F(KebabTest, TheFryerElfOnFromTheStartStandsAtEveryGrillSlot) {
    // Set before `start()`, since the test is about elves that are there from the beginning of the
    // level.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    ASSERT_NE(start(), nullptr);
    ASSERT_GT(k->GrillNum, 0);
    expectFryerElvesArrive(kKitchenGrill, k->GrillNum);
    // A failed assert inside the helper only leaves the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    const int slot = grillRipe(0);
    // Well past the time at which the other tests see food burnt; with the elf at the slot it must
    // still be ripe.
    h.advance(k->GrillRule.badTime + 5);
    EXPECT_EQ(k->Grill[slot].state, SlotRipe);
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
}
