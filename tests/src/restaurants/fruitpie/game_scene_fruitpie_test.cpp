// The fruit-pie shop in a running level: the prep table's rules, the oven's
// looks, failures and rescue, the plates, the ice-cream line, the drinks
// machine, the machines' timelines across a pause, the guards for elements
// never built and the count clamps (its whole level played by taps is a row
// of whole_level_test.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "data/GameScaneData.h"
#include "data/NewGameDataInfoClass.h"
#include "engine/editor/EditorTimeline.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "tests/src/restaurants/fruitpie/FruitpieFixture.h"

namespace {

using namespace fruitpie;

// Drives running fruit-pie levels by taps and by direct station calls, then reads back the
// stations' state, sprites, sounds and achievement counts. Tests call start() before they use k or
// scene, and move the clock with h.advance, mostly by a station's MakeTime or BadTime plus a small
// margin. Sounds are mostly compared as counts taken before and after an action. For a failure the
// order matters: armFailure first, then the action that burns or trashes food, then failureRing
// against the place that markOf gives for the expected failure number.
class FruitpieSceneTest : public sbtest::FruitpieTest {
protected:
    // Arms the level's failure tutorial for failure kind `kind`.
    static void armFailure(int kind) {
        // FailureKind is stored one higher than the kind that markOf takes, so kind 1 is stored as
        // 2. BoolPropNeedOpen is the armed flag; the tests expect it to be false again once the
        // tutorial has taken the failure.
        GameScaneData.FailureKind = kind + 1;
        GameScaneData.BoolPropNeedOpen = true;
    }
    // Where the failure tutorial of `kind` points for failure number `slot`.
    static engine::Vec2 markOf(int kind, int slot) {
        // The call needs a size argument, but only the returned position matters here.
        engine::Size scale;
        return NewGameDataInfoClass::GameOverPropId(kHouse, kind, slot, scale);
    }
    // The ring the level's failure tutorial put up (2 burnt, 3 trashed).
    engine::Vec2 failureRing(int ring) const {
        // With no ring up this gives (-1, -1), so a tutorial that did not open shows as a failed
        // comparison and not as a null access.
        return scene->ShowyNode[ring] ? scene->ShowyNode[ring]->getPosition()
                                      : engine::Vec2{-1, -1};
    }
};

TEST_F(FruitpieSceneTest, EachDishCostsTheSumOfItsFoodsPrices) {
    ASSERT_NE(start(), nullptr);
    for (int d = 0; d < kDishCount; ++d) {
        if (d == sbtest::kDish) continue;  // the fixture's own price
        int sum = 0;
        // A row of kDishFoods ends at its first negative entry, so dishes made of different
        // numbers of foods share one table.
        for (int f = 0; kDishFoods[d][f] >= 0; ++f)
            sum += k->FoodInfo[kDishFoods[d][f]][DataReadGame::SlotGamePrice];
        EXPECT_EQ(GameScaneData.FoodPrice[d], sum) << "dish " << d;
    }
}

TEST_F(FruitpieSceneTest, ThePrepTableBuildsOnlyMatchingPiesAndBouncesTheRightFilling) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        std::vector<int> piles;
        int base;
        int pie;
        int bounces;      // error bounces heard
        int bouncedPile;  // the pile bouncing, -1 none
    };
    // Piles 0 and 2 are the bases, 1 and 3 their fillings, 4 the strawberry. Base 0 gives pie 0
    // and base 2 pie 1, and a strawberry adds 2, so piles 2, 3, 4 make pie 3. A pie of -1 means
    // the table holds nothing that can be baked. In a refused row the pile that bounces is the
    // filling the base needs, not the pile that was tapped.
    const Case cases[] = {
        {{0, 1}, 0, 0, 0, -1},
        {{2, 3}, 2, 1, 0, -1},
        {{0, 1, 4}, 0, 2, 0, -1},
        {{2, 3, 4}, 2, 3, 0, -1},
        {{0, 3}, 0, -1, 1, 1},        // the apple filling on a blueberry
                                      // base
        {{2, 1}, 2, -1, 1, 3},        // and the other way round
        {{0, 4}, 0, -1, 1, 1},        // the strawberry before a filling
        {{2, 4}, 2, -1, 1, 3},        //
        {{0, 2}, 0, -1, 0, -1},       // a second base changes nothing
        {{4}, -1, -1, 0, -1},         // nothing without a base
        {{1}, -1, -1, 0, -1},         //
        {{0, 1, 4, 4}, 0, 2, 0, -1},  // a second strawberry: nothing, no bounce
        {{0, 1, 3}, 0, 0, 0, -1},     // a filling on a filled pie: nothing
    };
    for (const Case& c : cases) {
        // The table is cleared and the last bounce left to run out before each row. Otherwise a
        // wrong tap could fall within the 0.45 s of the row before and stay silent, and
        // BoolHintShake could still be set in a row that expects no bounce.
        k->OvenFood->DeleteMainFoodNode();
        h.advance(0.5);
        const int errors = effectPlays("ClickFoodError");
        build(c.piles);
        EXPECT_EQ(k->OvenFood->MainFoodId, c.base) << c.piles.size() << " piles, pie " << c.pie;
        EXPECT_EQ(k->OvenFood->ClickBreakCreateFoodId(), c.pie);
        EXPECT_EQ(effectPlays("ClickFoodError"), errors + c.bounces) << "pie " << c.pie;
        EXPECT_EQ(k->OvenFood->BoolHintShake, c.bouncedPile >= 0);
        if (c.bouncedPile >= 0) {
            EXPECT_GT(k->OvenFood->Pile[c.bouncedPile]->getNumberOfRunningActions(), 0u);
        }
    }
    // One bounce at a time: a second wrong tap within 0.45 s is silent.
    k->OvenFood->DeleteMainFoodNode();
    h.advance(0.5);
    const int errors = effectPlays("ClickFoodError");
    build({0, 3, 3});
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    h.advance(0.5);
    // A refused filling leaves the base on the table, so one more tap at pile 3 is wrong again
    // without building anew.
    build({3});
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 2);
}

TEST_F(FruitpieSceneTest, AHeldSecondBaseKeepsThePileGreyUntilReleaseAndTheTableUnchanged) {
    ASSERT_NE(start(), nullptr);
    build({0});
    engine::Sprite* pie = k->OvenFood->PieSprite;
    // The touch is begun but not ended, so the pile can be checked while it is held; the release
    // follows below.
    h.touchBegin(centre(k->OvenFood->PileHit[2]), 0);
    EXPECT_TRUE(k->BoolGoodsTouch[kFlagPile + 2]);
    EXPECT_NE(k->OvenFood->Pile[2]->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(k->OvenFood->MainFoodId, 0);
    // The same sprite pointer shows that the pie was not built again, which the unchanged
    // MainFoodId alone would not tell.
    EXPECT_EQ(k->OvenFood->PieSprite, pie);
    h.touchEnd(centre(k->OvenFood->PileHit[2]), 0);
    EXPECT_FALSE(k->BoolGoodsTouch[kFlagPile + 2]);
    EXPECT_EQ(k->OvenFood->Pile[2]->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(FruitpieSceneTest, EachPieBakesAndBurnsWithItsOwnLooks) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        int pie;
        const char* ripe;
        const char* burnt;
        const char* ripeMark;
        const char* burntMark;
    };
    const Case cases[] = {
        {0, "Ripe_Food_0.png", "Scorch_Food_0.png", nullptr, nullptr},
        {1, "Ripe_Food_1.png", "Scorch_Food_1.png", nullptr, nullptr},
        {2, "Ripe_Food_0.png", "Scorch_Food_0.png", "Ripe_Lanmei_Caomei.png",
         "Scorch_Lanmei_Caomei.png"},
        {3, "Ripe_Food_1.png", "Scorch_Food_1.png", "Ripe_Pinguo_Caomei.png",
         "Scorch_Pingguo_Caomei.png"},
    };
    // Reads the frame of the pie sprite's first child, which is where the strawberry of pies 2 and
    // 3 sits. Pies 0 and 1 have no such child and give an empty name. Inside this test the lambda
    // hides the class's own markOf.
    auto markOf = [](engine::Sprite* pie) {
        return pie && !pie->getChildren().empty()
                   ? frameOf(dynamic_cast<engine::Sprite*>(pie->getChildren().front()))
                   : std::string();
    };
    for (const Case& c : cases) {
        // The burnt pie of the row before would still hold slot 0, and ripePie would then bake in
        // slot 1, since it takes the first free slot.
        k->Oven->EmptySlot(0);
        const int slot = ripePie(c.pie);
        ASSERT_EQ(slot, 0);
        EXPECT_EQ(k->Oven->GetOvenFruitpieId(0), c.pie);
        EXPECT_EQ(frameOf(k->Oven->PieSprite[0]), goods(c.ripe)) << c.pie;
        EXPECT_EQ(markOf(k->Oven->PieSprite[0]), c.ripeMark ? goods(c.ripeMark) : "") << c.pie;
        // ripePie stops 0.25 s after MakeTime, just past the point where the pie turns ripe, so
        // BadTime plus 0.1 s more is enough to burn it.
        h.advance(k->Oven->BadTime + 0.1);
        ASSERT_EQ(k->Oven->SlotState[0], FoodBad);
        EXPECT_EQ(frameOf(k->Oven->PieSprite[0]), goods(c.burnt)) << c.pie;
        EXPECT_EQ(markOf(k->Oven->PieSprite[0]), c.burntMark ? goods(c.burntMark) : "") << c.pie;
    }
    k->Oven->EmptySlot(0);
    EXPECT_EQ(k->Oven->GetOvenFruitpieId(0), -1);
    EXPECT_EQ(k->Oven->PieSprite[0], nullptr);
}

TEST_F(FruitpieSceneTest, ATableTapThatCannotBakeCountsTowardThrowingThePieAway) {
    ASSERT_NE(start(), nullptr);
    // A complete pie with a free slot goes in and the table is empty.
    build({0, 1});
    tap(k->OvenFood->TableHit);
    EXPECT_EQ(k->OvenFood->MainFoodId, -1);
    EXPECT_EQ(k->Oven->SlotState[0], FoodUnripe);
    EXPECT_EQ(k->Oven->GetOvenFruitpieId(0), 0);
    k->Oven->EmptySlot(0);
    struct Case {
        const char* what;
        std::vector<int> piles;
        bool fullOven;
    };
    // The last case goes to the level's failure tutorial, which stops the level.
    const Case cases[] = {{"a base only", {0}, false},
                          {"a complete pie, the oven full", {2, 3, 4}, true}};
    for (const Case& c : cases) {
        // Slot 0 was emptied above, so each slot is free here and the loop adds exactly one pie
        // per slot. With no slot left, the complete pie on the table cannot go in and the tap
        // counts toward the trash.
        for (int s = 0; c.fullOven && s < k->Oven->Num; ++s) {
            ASSERT_TRUE(k->Oven->ClickAddFoodToOven({}, 0));
        }
        build(c.piles);
        tap(k->OvenFood->TableHit);
        EXPECT_NE(k->OvenFood->MainFoodId, -1) << c.what;
        EXPECT_EQ(k->OvenFood->TrashClickCount, 1) << c.what;
        // The tutorial is armed between the two taps, so only the throwing away can set it off. It
        // stops the level, which is why this has to be the last row and why the trash sound is
        // checked only for the other one.
        if (c.fullOven) armFailure(StationScene::kFailureTrashed);
        const int cans = effectPlays("Trash");
        h.advance(0.1);
        tap(k->OvenFood->TableHit);
        EXPECT_EQ(k->OvenFood->MainFoodId, -1) << c.what;
        EXPECT_EQ(k->OvenFood->PieSprite, nullptr) << c.what;
        if (!c.fullOven) {
            h.advance(0.5);
            EXPECT_EQ(effectPlays("Trash"), cans + 1) << c.what;
        }
    }
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);
    // Failure numbers for trashed food run on across the stations: 0 is the table, slot + 1 the
    // oven, plate + 4 the plates and bowl + 8 the bowls. Oven slot 1 is therefore 2, plate 0 is 4
    // and bowl 1 is 9.
    EXPECT_EQ(failureRing(3), markOf(StationScene::kFailureTrashed, 0));
    for (int s = 0; s < k->Oven->Num; ++s) EXPECT_EQ(k->Oven->SlotState[s], FoodUnripe);
}

TEST_F(FruitpieSceneTest, ABurntPieIsReportedByItsSlot) {
    ASSERT_NE(start(), nullptr);
    k->Oven->ClickAddFoodToOven({}, 0);
    k->Oven->ClickAddFoodToOven({}, 1);
    // A pie burns at about MakeTime + 0.2 + BadTime. Stopping 0.2 s before that leaves both pies
    // ripe, so slot 0 can be emptied and the failure armed before slot 1 burns during the 0.3 s
    // below.
    h.advance(k->Oven->MakeTime + 0.2 + k->Oven->BadTime - 0.2);
    k->Oven->EmptySlot(0);
    armFailure(StationScene::kFailureBurnt);
    h.advance(0.3);
    ASSERT_EQ(k->Oven->SlotState[1], FoodBad);
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);
    EXPECT_EQ(failureRing(2), markOf(StationScene::kFailureBurnt, 1));
    // Checks the check above: if both slots had the same mark, a report with the wrong slot would
    // pass unnoticed. Burnt pies are numbered by the slot itself, without the + 1 used for trashed
    // ones.
    EXPECT_NE(markOf(StationScene::kFailureBurnt, 1), markOf(StationScene::kFailureBurnt, 0));
}

TEST_F(FruitpieSceneTest, ABurntPieIsThrownAwayByItsOwnTapsAndReportedBySlotPlusOne) {
    ASSERT_NE(start(), nullptr);
    k->Oven->ClickAddFoodToOven({}, 0);
    k->Oven->ClickAddFoodToOven({}, 1);
    // Both pies have to burn before the tutorial is armed below, so that the failure it takes is
    // the trashing and not the burning.
    h.advance(k->Oven->MakeTime + 0.2 + k->Oven->BadTime + 0.1);
    ASSERT_EQ(k->Oven->SlotState[1], FoodBad);
    // Slot 1's own taps throw it away; slot 0 and the table stay.
    build({0});
    armFailure(StationScene::kFailureTrashed);
    tap(k->Oven->SlotHit[1]);
    EXPECT_EQ(k->Oven->TrashClickCount[1], 1);
    // The second tap has to follow soon after the first to count as the same attempt. The first
    // one only raises the slot's count to 1.
    h.advance(0.1);
    tap(k->Oven->SlotHit[1]);
    EXPECT_EQ(k->Oven->SlotState[1], FoodNull);
    EXPECT_EQ(k->Oven->GetOvenFruitpieId(1), -1);
    EXPECT_EQ(failureRing(3), markOf(StationScene::kFailureTrashed, 2));
    EXPECT_EQ(k->Oven->SlotState[0], FoodBad);
    EXPECT_EQ(k->OvenFood->MainFoodId, 0);
}

TEST_F(FruitpieSceneTest, TheScorchRescueShowsTheRawPieAgainAndBakesAFullMakeTime) {
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(ripePie(3), 0);
    k->Oven->ClickAddFoodToOven({}, 1);
    h.advance(k->Oven->MakeTime + 0.2 + k->Oven->BadTime);  // slot 1 burns, slot 0 long burnt
    // Slot 0 is baked afresh while slot 1 stays burnt, so the rescue meets one ripe and one burnt
    // pie at once. It clears the burnt one and sets the ripe one back to raw.
    k->Oven->EmptySlot(0);
    ASSERT_EQ(ripePie(3), 0);
    ASSERT_EQ(k->Oven->SlotState[1], FoodBad);
    k->OverUsePropId(1);
    EXPECT_EQ(k->Oven->SlotState[1], FoodNull);
    ASSERT_EQ(k->Oven->SlotState[0], FoodUnripe);
    EXPECT_EQ(frameOf(k->Oven->PieSprite[0]), goods("Plate_Pingguo_bg.png"));
    std::vector<std::string> children;
    for (engine::Node* n : k->Oven->PieSprite[0]->getChildren())
        children.push_back(frameOf(dynamic_cast<engine::Sprite*>(n)));
    // The raw pie is put together again from its parts: the base is the sprite itself, and the
    // filling and then the strawberry are its children. The order of the children is compared too.
    EXPECT_EQ(children, (std::vector<std::string>{goods("Food_3.png"), goods("Food_4.png")}));
    // The rescued pie starts its baking from zero. After MakeTime alone it is still unripe,
    // because ripening comes about 0.2 s later, and the further 0.3 s takes it past that point.
    h.advance(k->Oven->MakeTime);
    EXPECT_EQ(k->Oven->SlotState[0], FoodUnripe);
    h.advance(0.3);
    EXPECT_EQ(k->Oven->SlotState[0], FoodGood);
    // The trash rescue leaves ripe pies alone; kinds without a rescue do nothing.
    k->OverUsePropId(2);
    k->OverUsePropId(3);
    EXPECT_EQ(k->Oven->SlotState[0], FoodGood);
}

TEST_F(FruitpieSceneTest, ABakedPieTakesTheFirstFreePlateOrStaysWhileAllAreFull) {
    ASSERT_NE(start(), nullptr);
    const int plates = k->Plates->Num;
    ASSERT_EQ(plates, 3);
    ASSERT_TRUE(k->Plates->AddPlateFoodFunc(1));
    ASSERT_TRUE(k->Plates->AddPlateFoodFunc(1));
    // Plate 1 is taken while 0 and 2 are free, so the next pie must land on plate 0. A search that
    // went on from the last plate used would choose plate 2.
    k->Plates->EmptyPlate(0);
    const int slot = ripePie(2);
    tap(k->Oven->SlotHit[slot]);
    EXPECT_EQ(k->Oven->SlotState[slot], FoodNull);
    EXPECT_EQ(k->Plates->PlateFood[0][0], 2);
    EXPECT_EQ(frameOf(k->Plates->PieceSprite[0][0]), goods("Ripe_Food_0.png"));
    // Every plate taken: the pie stays; plate 0 bounces once per 0.45 s.
    ASSERT_TRUE(k->Plates->AddPlateFoodFunc(0));
    const int next = ripePie(0);
    const int errors = effectPlays("ClickFoodError");
    // The taps fall at about 0, 0.1, 0.2 and 0.3 s, all within one bounce, so only the first is
    // heard. The tap after the loop comes at about 0.5 s and starts a second bounce.
    for (int i = 0; i < 4; ++i) {
        tap(k->Oven->SlotHit[next]);
        h.advance(0.1);
    }
    EXPECT_EQ(k->Oven->SlotState[next], FoodGood);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    h.advance(0.1);
    tap(k->Oven->SlotHit[next]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 2);
    // An empty plate presses but counts nothing; a dish id without a pie
    // image gives the missing-frame sprite.
    k->Plates->EmptyPlate(1);
    tap(k->Plates->PlateHit[1]);
    EXPECT_EQ(k->Plates->TrashClickCount[1], 0);
    EXPECT_NE(k->Plates->CreateFruitpieFoodId(1), nullptr);
}

TEST_F(FruitpieSceneTest,
       APlateIsFreeTheMomentItsPieFliesAndAnUnwantedPieIsTrashedAsPlatePlusFour) {
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(k->Plates->AddPlateFoodFunc(0));
    ASSERT_TRUE(k->Plates->AddPlateFoodFunc(3));
    const std::size_t layer = scene->GameLayer->getChildrenCount();
    // The plate is found from the point passed in. Its entry and sprite are cleared at once, while
    // a copy in the game layer flies to the customer, so the layer gains one child until the copy
    // is gone.
    k->Plates->CreatePeopleMoveFood(centre(k->Plates->PlateHit[1]), {600, 500});
    EXPECT_EQ(k->Plates->PlateFood[1][0], -1);
    EXPECT_EQ(k->Plates->PieceSprite[1][0], nullptr);
    EXPECT_EQ(scene->GameLayer->getChildrenCount(), layer + 1);  // the copy
    // Plate 0 still holds its pie, so this one can only go to plate 1 if that plate is free while
    // the copy is in flight.
    EXPECT_TRUE(k->Plates->AddPlateFoodFunc(1));
    EXPECT_EQ(k->Plates->PlateFood[1][0], 1);
    h.advance(0.9);
    EXPECT_EQ(scene->GameLayer->getChildrenCount(), layer);
    // Nobody wants pie 0: the second quick tap throws it away.
    armFailure(StationScene::kFailureTrashed);
    tap(k->Plates->PlateHit[0]);
    EXPECT_EQ(k->Plates->TrashClickCount[0], 1);
    h.advance(0.1);
    tap(k->Plates->PlateHit[0]);
    EXPECT_EQ(k->Plates->PlateFood[0][0], -1);
    EXPECT_EQ(failureRing(3), markOf(StationScene::kFailureTrashed, 4));
}

TEST_F(FruitpieSceneTest, AServedPieCountsTowardThePlatesAchievementAnIceCreamTowardTheBowls) {
    ASSERT_NE(start(), nullptr);
    fillBowls();
    struct Case {
        int dish;
        bool pie;
        int platePlan;  // counted for achievement 6 and 7
        int bowlPlan;
    };
    const Case cases[] = {{2, true, 1, 0}, {4, false, 0, 1}, {0, true, 1, 0}};
    // Points into the live achievement counters, so each row reads them before and after its serve
    // and compares only the difference.
    int* plan = AchievementData.HouseAchiPlan[kHouse];
    int seat = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        const int plates = plan[kAchievementPlates];
        const int bowls = plan[kAchievementBowls];
        // The lesson flag is up only while the customer is seated, so that the order is this row's
        // dish. It is lowered again before anything is served.
        scene->BoolTeach = true;
        scene->TeachFoodIdFirst = c.dish;
        // Each row uses its own seat, so no row depends on an earlier customer having left. Plate
        // 0 can be used again, because the pie served from it has freed it.
        const int slot = seat++;
        ASSERT_NE(seatOpen(scene, slot, slot, 0), nullptr);
        scene->BoolTeach = false;
        if (c.pie) {
            ASSERT_TRUE(k->Plates->AddPlateFoodFunc(c.dish));
        }
        const int served = effectPlays("MoveFood");
        tap(c.pie ? k->Plates->PlateHit[0] : k->IceCream->BowlHit[0]);
        EXPECT_EQ(effectPlays("MoveFood"), served + 1);
        EXPECT_EQ(plan[kAchievementPlates], plates + c.platePlan);
        EXPECT_EQ(plan[kAchievementBowls], bowls + c.bowlPlan);
    }
}

TEST_F(FruitpieSceneTest, AnIceCreamRunFillsOnlyTheEmptyBowlsAndSoundsOnlyWhenItFilledOne) {
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(k->IceCream->Num, 3);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(b), -1);
    tap(k->IceCream->MachineHit);
    EXPECT_EQ(k->IceCream->MachineState, 0);
    h.advance(0.5);
    tap(k->IceCream->MachineHit);  // busy: nothing more
    EXPECT_EQ(effectPlays("MachineStart"), 1);
    // Together with the 0.5 s above this makes MakeTime + 0.1 counted from the first tap. Had the
    // second tap started the run again, the machine would still be busy here.
    h.advance(k->IceCream->MakeTime - 0.4);
    EXPECT_EQ(k->IceCream->MachineState, -1);
    EXPECT_EQ(effectPlays("MachineOk"), 1);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(b), 4) << b;
    // Both toppings go to bowl 0, the first that can take them: 4 for ice cream, + 1 for
    // pineapple, + 2 for cherry makes 7. The next run must fill bowl 2 and leave this 7 as it is.
    ASSERT_TRUE(k->IceCream->AddPlateFoodFunc(kFoodPineapple));
    ASSERT_TRUE(k->IceCream->AddPlateFoodFunc(kFoodCherry));
    k->IceCream->EmptyBowl(2);
    fillBowls();
    EXPECT_EQ(effectPlays("MachineOk"), 2);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(0), 7);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(2), 4);
    fillBowls();  // every bowl holds ice cream: silent
    EXPECT_EQ(effectPlays("MachineOk"), 2);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(0), 7);
}

TEST_F(FruitpieSceneTest, ToppingsGoToTheFirstBowlThatCanTakeThem) {
    ASSERT_NE(start(), nullptr);
    // The cutter: a second tap while it cuts changes nothing.
    tap(k->BoLuo->CutterHit);
    h.advance(0.2);
    tap(k->BoLuo->CutterHit);
    EXPECT_EQ(effectPlays("MachineStart"), 1);
    h.advance(k->BoLuo->MakeTime);
    for (int p = 0; p < 3; ++p) EXPECT_TRUE(k->BoLuo->BoolPieceReady[p]) << p;
    // No bowl with ice cream: the piece stays and bowl 0 bounces.
    int errors = effectPlays("ClickFoodError");
    tap(k->BoLuo->PiecesHit);
    EXPECT_TRUE(k->BoLuo->BoolPieceReady[0]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    // Lets the bounce of bowl 0 run out, so that the refused piece further down is heard as a new
    // error.
    h.advance(0.5);
    fillBowls();
    // With bowl 0 empty again, bowl 1 is the first that holds ice cream. The pieces then go to
    // bowls 1 and 2, and the third finds no bowl without pineapple.
    k->IceCream->EmptyBowl(0);
    // Wherever the area is tapped, the first piece there goes; bowl 1 takes it.
    const engine::Vec2 corner = centre(k->BoLuo->PiecesHit) + engine::Vec2{55, 40};
    h.tap(corner);
    EXPECT_FALSE(k->BoLuo->BoolPieceReady[0]);
    EXPECT_TRUE(k->BoLuo->BoolPieceReady[1]);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(1), 5);
    h.tap(corner);
    EXPECT_FALSE(k->BoLuo->BoolPieceReady[1]);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(2), 5);
    // Every bowl with ice cream has pineapple: the last piece stays.
    errors = effectPlays("ClickFoodError");
    h.tap(corner);
    EXPECT_TRUE(k->BoLuo->BoolPieceReady[2]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    // Cherries never run out; each one jiggles the pile.
    const int clicks = effectPlays("ClickFood");
    tap(k->Yingtao->PileHit);
    EXPECT_GT(k->Yingtao->Pile->getNumberOfRunningActions(), 0u);
    tap(k->Yingtao->PileHit);
    EXPECT_EQ(effectPlays("ClickFood"), clicks + 2);
    // Each cherry went to the first bowl with ice cream and no cherry yet, bowl 1 and then bowl 2,
    // which turns both from 5 into 7.
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(1), 7);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(2), 7);
    // Bowl dishes: ice cream 4, + pineapple 5, + cherry 6, both 7.
    k->IceCream->EmptyBowl(1);
    k->IceCream->EmptyBowl(2);
    fillBowls();
    ASSERT_TRUE(k->IceCream->AddPlateFoodFunc(kFoodCherry));
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(0), 6);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(1), 4);
}

TEST_F(FruitpieSceneTest, ABowlWithoutIceCreamIsNeitherPressedServedNorTrashed) {
    ASSERT_NE(start(), nullptr);
    tap(k->IceCream->BowlHit[0]);
    EXPECT_FALSE(k->BoolGoodsTouch[kFlagBowl]);
    const std::size_t layer = scene->GameLayer->getChildrenCount();
    // This call and the one to ClickDeleteFoodPlate below go straight to the station and not
    // through a tap, so they show that each refuses an empty bowl by itself.
    k->IceCream->CreatePeopleMoveFood(centre(k->IceCream->BowlHit[0]), {600, 500});
    EXPECT_EQ(scene->GameLayer->getChildrenCount(), layer);
    k->IceCream->ClickDeleteFoodPlate(centre(k->IceCream->BowlHit[0]));
    EXPECT_EQ(k->IceCream->TrashClickCount[0], 0);
    // With ice cream nobody wants, two quick taps throw it away as bowl + 8.
    fillBowls();
    armFailure(StationScene::kFailureTrashed);
    tap(k->IceCream->BowlHit[1]);
    EXPECT_EQ(k->IceCream->TrashClickCount[1], 1);
    h.advance(0.1);
    tap(k->IceCream->BowlHit[1]);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(1), -1);
    EXPECT_EQ(failureRing(3), markOf(StationScene::kFailureTrashed, 9));
}

TEST_F(FruitpieSceneTest, TheDrinksMachineFillsEveryEmptyCupInOneRun) {
    ASSERT_NE(start(), nullptr);
    FruitpieGoodsDrinks* d = k->Drinks;
    const int make = d->MakeTime;
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(d->BoolDrinkFull[c]);
    // The machine waits about a second before it pours by itself: at 0.9 s it is still idle, at
    // 1.1 s it is pouring.
    h.advance(0.9);
    EXPECT_EQ(d->MachineState, -1);
    EXPECT_EQ(d->Pouring->getOpacity(), 0);
    h.advance(0.2);
    EXPECT_EQ(d->MachineState, 0);
    h.advance(make);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(d->BoolDrinkFull[c]) << c;
    EXPECT_EQ(effectPlays("DrinksOk"), 1);
    // A full cup nobody wants is pressed but never counts toward the trash.
    for (int i = 0; i < 3; ++i) {
        tap(d->CupHit[1]);
        h.advance(0.05);
    }
    EXPECT_TRUE(d->BoolDrinkFull[1]);
    EXPECT_EQ(d->TrashClickCount[1], 0);
    // Every cup full: no pour.
    h.advance(5);
    EXPECT_EQ(d->MachineState, -1);
    EXPECT_EQ(effectPlays("DrinksMake"), 1);
    // Two serves within a second start one pour, which fills both.
    d->CreatePeopleMoveFood(0, {600, 500});
    h.advance(0.5);
    d->CreatePeopleMoveFood(2, {600, 500});
    const int served = effectPlays("MoveFood");
    // Cup 0 was emptied by the serve above and is not full yet, so a tap on it serves nothing.
    tap(d->CupHit[0]);
    EXPECT_EQ(effectPlays("MoveFood"), served);
    EXPECT_EQ(d->ClickGetFoodIDPeople(0), -1);
    h.advance(0.6);
    EXPECT_EQ(d->MachineState, 0);
    h.advance(1);
    EXPECT_EQ(effectPlays("DrinksMake"), 2);
    h.advance(make);
    EXPECT_TRUE(d->BoolDrinkFull[0]);
    EXPECT_TRUE(d->BoolDrinkFull[2]);
    EXPECT_EQ(effectPlays("DrinksOk"), 2);
    EXPECT_EQ(effectPlays("DrinksMake"), 2);
}

TEST_F(FruitpieSceneTest, AMachinesPausedTimelineStaysPausedThroughALevelPause) {
    ASSERT_NE(start(), nullptr);
    fillBowls();
    // Long enough for the drinks machine's wait and its pour. With all bowls and cups full neither
    // machine has a reason to run, so both timelines should be at rest.
    h.advance(1 + k->Drinks->MakeTime + 0.1);
    for (engine::Node* machine : {k->IceCream->Machine, k->Drinks->Machine})
        EXPECT_EQ(machine->getTag(), 716);
    engine::EditorTimeline* timelines[] = {k->IceCream->MachineTimeline,
                                           k->Drinks->MachineTimeline};
    int frames[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(timelines[i], nullptr);
        EXPECT_FALSE(timelines[i]->isPlaying());
        frames[i] = timelines[i]->getCurrentFrame();
    }
    // The pause and resume act on the level as a whole. A resume that also started timelines which
    // were already at rest would move their frames during the half second after it.
    GameControl::PauseNodeFunc();
    h.advance(0.5);
    GameControl::ResumeNodeFunc();
    h.advance(0.5);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(timelines[i]->getCurrentFrame(), frames[i]) << i;
    // The next run plays it again.
    k->IceCream->EmptyBowl(0);
    k->IceCream->CreateFoodProBarGreen();
    h.advance(0.3);
    EXPECT_TRUE(k->IceCream->MachineTimeline->isPlaying());
    EXPECT_NE(k->IceCream->MachineTimeline->getCurrentFrame(), frames[0]);
}

TEST_F(FruitpieSceneTest, BouncesAtElementsNeverBuiltOnlyLog) {
    struct Case {
        const char* what;
        int lockedFood;     // -1 none
        int lockedKitchen;  // -1 none
    };
    const Case cases[] = {
        {"filling 1 locked, base 0 then filling 3", 1, -1},
        {"plates locked, a baked pie tapped", -1, kKitchenPlates},
        {"bowls locked, a pineapple piece tapped", -1, kKitchenBowls},
        {"bowls locked, a cherry tapped", -1, kKitchenBowls},
    };
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        // Both lock tables are written in full for each row, so a lock from the row before does
        // not linger. This has to come before start(), because the level is built from these
        // flags.
        for (int f = 0; f < 9; ++f) GameInfoStateData.FoodBoolClear[kHouse][f] = f != c.lockedFood;
        for (int kt = 0; kt < 5; ++kt)
            GameInfoStateData.KitchenBoolClear[kHouse][kt] = kt != c.lockedKitchen;
        ASSERT_NE(start(), nullptr);
        const int errors = effectPlays("ClickFoodError");
        switch (i) {
            case 0:
                EXPECT_EQ(k->OvenFood->Pile[1], nullptr);
                // Filling 3 does not fit base 0, and the pile that would bounce is pile 1, which
                // was never built.
                build({0, 3});
                break;
            case 1:
                EXPECT_EQ(k->Plates->Num, 0);
                // ripePie gives slot 0 here, as the level is new and its oven empty. With no
                // plates at all, the pie has to stay in its slot.
                tap(k->Oven->SlotHit[ripePie(0)]);
                EXPECT_EQ(k->Oven->SlotState[0], FoodGood);
                break;
            case 2:
                k->BoLuo->CreateOvenFood();
                h.advance(k->BoLuo->MakeTime + 0.1);
                tap(k->BoLuo->PiecesHit);
                EXPECT_TRUE(k->BoLuo->BoolPieceReady[0]);
                break;
            default: tap(k->Yingtao->PileHit); break;
        }
        // Without an element to bounce there is no error sound either, so the count must not have
        // moved.
        EXPECT_EQ(effectPlays("ClickFoodError"), errors) << c.what;
    }
}

TEST_F(FruitpieSceneTest, KitchenCountsAreClampedToTheLayoutAndNegativeTimesCountAsZero) {
    engine::testing::TempDir tables;
    std::string csv =
        "Name,Level,UpMoney,ClearLevel,UpExperice,Num,MakeTime,BadTime,GamePrice,Note,Order\n";
    // Kitchens 0-4 (oven, plates, drinks, bowls, cutter): the third row is used.
    const char* top[5] = {"9,4,-5", "6,0,0", "7,-2,0", "5,3,0", "-1,2,0"};
    // Only the row of level 3 gets the extreme values; levels 1 and 2 hold 1,1,1, so a count or
    // time read from the wrong row would show up as 1.
    for (int kt = 0; kt < 5; ++kt)
        for (int level = 1; level <= 3; ++level)
            csv += "K" + std::to_string(kt) + "," + std::to_string(level) + ",0,0,0," +
                   (level == 3 ? top[kt] : "1,1,1") + ",0,,1\n";
    tables.write("DataCsv/KitchenData/Kitchen_Scene_2.csv", csv);
    // The table has to be written, its folder added and the caches cleared before start(), or the
    // level could be built from a table loaded earlier.
    engine::FileUtils::instance().addSearchPath(tables.path(), true);
    engine::clearAssetCaches();
    ASSERT_NE(start(), nullptr);
    struct Case {
        const char* station;
        int num;
        int expected;
    };
    // Counts above the layout's limit are cut down to it, such as 9 oven slots to 3 and 6 plates
    // to 4, while -1 cutter places become 0. The times of -5 and -2 become 0 as well.
    const Case cases[] = {
        {"oven", k->Oven->Num, 3},
        {"plates", k->Plates->Num, 4},
        {"drinks", k->Drinks->Num, 3},
        {"bowls", k->IceCream->Num, 3},
        {"cutter", k->BoLuo->Num, 0},
        {"oven burn", k->Oven->BadTime, 0},
        {"drinks pour", k->Drinks->MakeTime, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.num, c.expected) << c.station;
    // Four plates built, the fourth at its place; a fifth pie finds none.
    for (int p = 0; p < 4; ++p) ASSERT_TRUE(k->Plates->AddPlateFoodFunc(p)) << p;
    EXPECT_FALSE(k->Plates->AddPlateFoodFunc(0));
    ASSERT_NE(k->Plates->PlateHit[3], nullptr);
    // Pies 0 to 3 filled the plates in order, so plate 3 holds pie 3. A tap counts only on a plate
    // with a pie, so the count of 1 shows that the fourth plate is really in use.
    tap(k->Plates->PlateHit[3]);
    EXPECT_EQ(k->Plates->TrashClickCount[3], 1);
}

}  // namespace
