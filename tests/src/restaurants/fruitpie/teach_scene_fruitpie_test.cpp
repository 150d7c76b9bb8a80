// The fruit-pie shop's lessons: which level starts which, the bowls the
// pineapple lesson fills, script 19 step by step with its gates (the ring
// test of the piles, what stays open, trash taps closed, the end by the
// first of two events) and script 22 with its cutter and piece.
#include <gtest/gtest.h>

#include "data/GameScaneData.h"
#include "level/customers/PeopleSpawnKey.h"
#include "tests/src/restaurants/fruitpie/FruitpieFixture.h"

namespace {

using namespace fruitpie;

class FruitpieTeachTest : public sbtest::FruitpieTest {
protected:
    TeachSceneFruitpie* lesson(int levelIndex) {
        LoadingStaticData.LevelId = levelIndex;
        if (!start()) return nullptr;
        return k->TeachNode;
    }
    bool spawning() const { return scene->isScheduled(kPeopleSpawnKey); }
    GamePeopleNeedFood* bubbleAt(int seat) const {
        for (GamePeopleNeedFood* b : scene->PeopleNeedFoodNode)
            if (b && b->PeoplePost == seat) return b;
        return nullptr;
    }
    bool bowlsEmpty() const {
        for (int b = 0; b < k->IceCream->Num; ++b)
            if (k->IceCream->ClickGetFoodIDPeople(b) != -1) return false;
        return true;
    }
    // Plays script 19 up to its resting step 15 (the pie served), checking
    // each gate on the way.
    void playPiesUpToTheServe(TeachSceneFruitpie* t);
};

TEST_F(FruitpieTeachTest, EachLessonStartsAtItsLevelUntilDoneAndTheBowlsStartFullOnlyForIt) {
    struct Case {
        int level;
        int teach;
    };
    const Case cases[] = {{0, 19}, {17, 22}, {1, -1}, {5, -1}};
    for (const Case& c : cases) {
        for (bool done : {false, true}) {
            if (c.teach >= 0) setPending(c.teach, !done);
            TeachSceneFruitpie* teach = lesson(c.level);
            ASSERT_NE(teach, nullptr);
            const int expected = done ? -1 : c.teach;
            EXPECT_EQ(teach->TeachScriptId, expected) << "level " << c.level;
            EXPECT_EQ(k->BoolTeachRun, expected >= 0) << "level " << c.level;
            EXPECT_EQ(scene->BoolTeach, expected >= 0) << "level " << c.level;
            EXPECT_EQ(k->BoolTeachIceFill, expected == 22) << "level " << c.level;
            EXPECT_EQ(bowlsEmpty(), expected != 22) << "level " << c.level;
            EXPECT_EQ(teach->getParent(), scene);
            EXPECT_EQ(teach->getTag(), 530);
            EXPECT_EQ(teach->getLocalZOrder(), 11);
        }
    }
}

// Each lesson's kitchens and foods are open by its level (a first row's
// ClearLevel is the 1-based level that opens it, 0 for the first level of a
// house never played), and no kitchen lays out more than its station has.
TEST_F(FruitpieTeachTest, TheShippedTablesOpenEachLessonsItemsByItsLevel) {
    DataReadGame tables;
    tables.ReadKitchenData(kHouse);
    tables.ReadFoodData(kHouse);
    struct Case {
        int teach;
        int most;  // the highest ClearLevel that opens by the lesson's level
        std::vector<int> kitchens;
        std::vector<int> foods;
    };
    const Case cases[] = {
        {19, 0, {kKitchenOven, kKitchenPlates}, {kBaseBlueberry, kFillingBlueberry}},
        {22, 18, {kKitchenBowls, kKitchenCutter}, {kFoodIceCream, kFoodPineapple}},
    };
    for (const Case& c : cases) {
        for (int kt : c.kitchens)
            EXPECT_LE(tables.KitchenLevelInfo[kt][0][DataReadGame::SlotClearLevel], c.most)
                << "lesson " << c.teach << " kitchen " << kt;
        for (int f : c.foods)
            EXPECT_LE(tables.FoodLevelInfo[f][0][DataReadGame::SlotClearLevel], c.most)
                << "lesson " << c.teach << " food " << f;
    }
    const int layout[5] = {kOvenSlots, kPlates, kCups, kBowls, kPlaces};
    for (int kt = 0; kt < 5; ++kt)
        for (int level = 0; level < DataReadGame::kGoodsLevels; ++level) {
            EXPECT_GE(tables.KitchenLevelInfo[kt][level][DataReadGame::SlotNum], 1) << kt;
            EXPECT_LE(tables.KitchenLevelInfo[kt][level][DataReadGame::SlotNum], layout[kt]) << kt;
        }
}

void FruitpieTeachTest::playPiesUpToTheServe(TeachSceneFruitpie* t) {
    ASSERT_EQ(t->TeachScriptId, 19);
    // A tap within the 2 s opening does nothing; then it brings the customer.
    h.advance(1);
    h.tap({640, 700});
    EXPECT_EQ(t->TeachStep, -1);
    h.advance(1.1);
    ASSERT_EQ(t->TeachStep, 0);
    EXPECT_EQ(bubbleAt(1), nullptr);
    h.tap({640, 700});
    EXPECT_EQ(t->TeachStep, 1);
    for (int f = 0; f < 10 * 60 && t->TeachStep < 3; ++f) h.step();
    ASSERT_EQ(t->TeachStep, 3);
    ASSERT_NE(bubbleAt(1), nullptr);
    EXPECT_EQ(bubbleAt(1)->NeedFoodNode->NeedFoodId[0], 0);
    h.advance(1.5);  // the ring has settled
    // Step 3: the base pile, only inside highlight 1's box.
    // (The ring covers the whole pile, so it is moved off it for a moment.)
    engine::Node* ring = t->ShowyNode[1];
    ASSERT_NE(ring, nullptr);
    const engine::Vec2 at = ring->getPosition();
    ring->setPosition(at + engine::Vec2{0, 300});
    tap(k->OvenFood->PileHit[0]);
    EXPECT_EQ(k->OvenFood->MainFoodId, -1);
    EXPECT_EQ(t->TeachStep, 3);
    ring->setPosition(at);
    tap(k->OvenFood->PileHit[2]);  // another pile: refused
    EXPECT_EQ(k->OvenFood->MainFoodId, -1);
    tap(k->OvenFood->PileHit[0]);
    EXPECT_EQ(t->TeachStep, 5);
    tap(k->OvenFood->PileHit[1]);
    EXPECT_EQ(t->TeachStep, 7);
    EXPECT_EQ(k->OvenFood->ClickBreakCreateFoodId(), 0);
    tap(k->OvenFood->TableHit);
    EXPECT_EQ(t->TeachStep, 9);
    EXPECT_EQ(k->Oven->SlotState[0], FoodUnripe);
    // Step 9: every gated action is refused; cherries and cups still answer.
    k->IceCream->CreateFoodProBarRed();
    h.advance(0.1);
    tap(k->OvenFood->PileHit[0]);
    EXPECT_EQ(k->OvenFood->MainFoodId, -1);
    tap(k->IceCream->MachineHit);
    EXPECT_EQ(k->IceCream->MachineState, -1);
    tap(k->BoLuo->CutterHit);
    EXPECT_EQ(k->BoLuo->MachineState, -1);
    tap(k->Yingtao->PileHit);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(0), 6);
    h.touchBegin(centre(k->Drinks->CupHit[1]), 0);
    EXPECT_TRUE(k->BoolGoodsTouch[kFlagCup + 1]);
    h.touchEnd(centre(k->Drinks->CupHit[1]), 0);
    EXPECT_EQ(t->TeachStep, 9);
    // The ripe pie opens step 11 and never burns while the lesson runs.
    h.advance(k->Oven->MakeTime + 0.3);
    EXPECT_EQ(t->TeachStep, 11);
    h.advance(k->Oven->BadTime + 1);
    EXPECT_EQ(k->Oven->SlotState[0], FoodGood);
    // Trash taps are closed: a pie nobody wants and the cherry bowl stay.
    ASSERT_TRUE(k->Plates->AddPlateFoodFunc(3));
    tap(k->Oven->SlotHit[0]);
    EXPECT_EQ(t->TeachStep, 13);
    EXPECT_EQ(k->Plates->PlateFood[1][0], 0);
    for (int i = 0; i < 2; ++i) {
        tap(k->Plates->PlateHit[0]);
        tap(k->IceCream->BowlHit[0]);
        h.advance(0.05);
    }
    EXPECT_EQ(k->Plates->PlateFood[0][0], 3);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(0), 6);
    EXPECT_EQ(t->TeachStep, 13);
    // Step 13 serves the pie; step 15 rests.
    tap(k->Plates->PlateHit[1]);
    EXPECT_EQ(t->TeachStep, 15);
    EXPECT_EQ(k->Plates->PlateFood[1][0], -1);
}

TEST_F(FruitpieTeachTest, ThePieLessonEndsAtTheFirstOfTheDepartureAndThreeSeconds) {
    for (bool departureFirst : {false, true}) {
        setPending(19, true);
        TeachSceneFruitpie* t = lesson(0);
        ASSERT_NE(t, nullptr);
        playPiesUpToTheServe(t);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(spawning());
        if (departureFirst) {
            scene->GameTeachSceneNextStep(false);  // what a leaving customer reports
            EXPECT_EQ(t->TeachScriptId, -1);
        } else {
            h.advance(2.9);
            EXPECT_EQ(t->TeachScriptId, 19);
            h.advance(0.2);
        }
        EXPECT_EQ(t->TeachScriptId, -1) << departureFirst;
        EXPECT_FALSE(k->BoolTeachRun);
        EXPECT_FALSE(scene->BoolTeach);
        EXPECT_FALSE(pending(19));
        EXPECT_TRUE(spawning());
        const int step = t->TeachStep;
        // The later event finds no lesson.
        scene->GameTeachSceneNextStep(false);
        h.advance(3.1);
        EXPECT_EQ(t->TeachStep, step) << departureFirst;
        EXPECT_EQ(t->TeachLayer, nullptr);
    }
}

TEST_F(FruitpieTeachTest, ThePineappleLessonCutsAndToppingsAFilledBowlWithoutACustomer) {
    TeachSceneFruitpie* t = lesson(17);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 22);
    h.advance(0.6);
    ASSERT_EQ(t->TeachStep, 101);
    // The machine is shut at every step; the pieces wait for the cut.
    k->IceCream->EmptyBowl(2);
    tap(k->IceCream->MachineHit);
    EXPECT_EQ(k->IceCream->MachineState, -1);
    tap(k->BoLuo->CutterHit);
    EXPECT_EQ(t->TeachStep, 103);
    EXPECT_EQ(k->BoLuo->MachineState, 0);
    tap(k->IceCream->MachineHit);
    EXPECT_EQ(k->IceCream->MachineState, -1);
    h.advance(k->BoLuo->MakeTime + 0.1);
    EXPECT_EQ(t->TeachStep, 105);
    tap(k->BoLuo->PiecesHit);
    EXPECT_EQ(k->IceCream->ClickGetFoodIDPeople(0), 5);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(22));
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_TRUE(spawning());
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(bubbleAt(seat), nullptr);
    // Open now: the machine fills the emptied bowl.
    tap(k->IceCream->MachineHit);
    EXPECT_EQ(k->IceCream->MachineState, 0);
}

}  // namespace
