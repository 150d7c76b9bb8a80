// The cake shop's lesson: which level starts it, script 24 step by step
// with its gates, the donut that never burns while a cake does, the end
// 3 s after the donut lands with the spawning 3 s later, and its saved sign.
#include <gtest/gtest.h>

#include "data/GameScaneData.h"
#include "level/customers/PeopleSpawnKey.h"
#include "tests/src/restaurants/cake/CakeFixture.h"

namespace {

using namespace cake;

class CakeTeachTest : public sbtest::CakeTest {
protected:
    TeachSceneCake* lesson(int levelIndex) {
        LoadingStaticData.LevelId = levelIndex;
        if (!start()) return nullptr;
        return k->TeachNode;
    }
    bool spawning() const { return scene->isScheduled(kPeopleSpawnKey); }
    // Customers in the shop or on their way.
    int walking() const {
        int n = 0;
        for (GamePeople* p : scene->PeopleNode) n += p && !p->BoolPeopleFree ? 1 : 0;
        return n;
    }
    GamePeopleNeedFood* bubbleAt(int seat) const {
        for (GamePeopleNeedFood* b : scene->PeopleNeedFoodNode)
            if (b && b->PeoplePost == seat) return b;
        return nullptr;
    }
    // Steps until the lesson is at `step` (at most `seconds`).
    void until(TeachSceneCake* t, int step, double seconds = 10) {
        for (int f = 0; f < seconds * 60 && t->TeachStep < step; ++f) h.step();
    }
};

TEST_F(CakeTeachTest, TheLessonStartsOnTheFirstLevelOnlyWhileItsSignIsTrue) {
    struct Case {
        int level;
        bool pending;
        int teach;
    };
    const Case cases[] = {{0, true, kTeachId}, {0, false, -1}, {1, true, -1}, {5, true, -1}};
    for (const Case& c : cases) {
        setPending(c.pending);
        TeachSceneCake* teach = lesson(c.level);
        ASSERT_NE(teach, nullptr);
        EXPECT_EQ(teach->TeachScriptId, c.teach) << "level " << c.level;
        EXPECT_EQ(k->BoolTeachRun, c.teach >= 0) << "level " << c.level;
        EXPECT_EQ(scene->BoolTeach, c.teach >= 0) << "level " << c.level;
        // The overlay is there in every level, running while the level pauses.
        EXPECT_EQ(teach->getParent(), scene);
        EXPECT_EQ(teach->getTag(), 530);
        EXPECT_EQ(teach->getLocalZOrder(), 11);
    }
}

// The lesson's kitchens and food are open by its level (a first row's
// ClearLevel is the 1-based level that opens it), and no kitchen lays out
// more than the three places a station has.
TEST_F(CakeTeachTest, TheShippedTablesOpenTheLessonsItemsOnTheFirstLevel) {
    DataReadGame tables;
    tables.ReadKitchenData(kHouse);
    tables.ReadFoodData(kHouse);
    for (int k : {kKitchenDonutOven, kKitchenDonutPlates})
        EXPECT_LE(tables.KitchenLevelInfo[k][0][DataReadGame::SlotClearLevel], kTeachLevel + 1)
            << "kitchen " << k;
    EXPECT_LE(tables.FoodLevelInfo[kFoodDonut][0][DataReadGame::SlotClearLevel], kTeachLevel + 1);
    for (int k = 0; k <= kKitchenDessert; ++k)
        for (int level = 0; level < DataReadGame::kGoodsLevels; ++level) {
            EXPECT_GE(tables.KitchenLevelInfo[k][level][DataReadGame::SlotNum], 1) << k;
            EXPECT_LE(tables.KitchenLevelInfo[k][level][DataReadGame::SlotNum], kSlots) << k;
        }
}

TEST_F(CakeTeachTest, ScriptStepsOpenOnlyTheirGatesAndEndSavedDone) {
    setPending(true);
    TeachSceneCake* t = lesson(0);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, kTeachId);
    EXPECT_EQ(t->TeachStep, -1);
    h.advance(2.1);
    EXPECT_EQ(t->TeachStep, 0);
    // Nobody comes until a tap; the donut pile is shut meanwhile.
    h.advance(3);
    EXPECT_EQ(bubbleAt(1), nullptr);
    tap(k->DonutOven->PileHit);
    EXPECT_EQ(t->TeachStep, 1);
    EXPECT_EQ(k->DonutOven->SlotState[0], FoodNull);
    until(t, 3);
    ASSERT_EQ(t->TeachStep, 3);
    GamePeopleNeedFood* customer = bubbleAt(1);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->NeedFoodNode->NeedFoodId[0], 2);
    // The ungated elements work; the donut plates and every trash tap do not.
    tap(k->CakeOven->PileHit);
    EXPECT_EQ(k->CakeOven->SlotState[0], FoodUnripe);
    ASSERT_TRUE(k->CakePlate->AddPlateFoodFunc(kFoodCake));
    tap(k->CakePlate->PlateHit[0]);
    tap(k->CakePlate->PlateHit[0]);
    EXPECT_EQ(k->CakePlate->PlateFood[0][0], kFoodCake);
    EXPECT_EQ(k->CakePlate->TrashClickCount[0], 0);
    k->CakePlate->EmptyPlate(0);
    // Gate 12 at step 3: the pile starts the donut and moves to step 5.
    tap(k->DonutOven->PileHit);
    EXPECT_EQ(t->TeachStep, 5);
    EXPECT_EQ(k->DonutOven->SlotState[0], FoodUnripe);
    tap(k->DonutOven->PileHit);  // shut again
    EXPECT_EQ(k->DonutOven->SlotState[1], FoodNull);
    // Ripe opens step 7; only then does the slot take a tap.
    until(t, 7);
    ASSERT_EQ(t->TeachStep, 7);
    EXPECT_EQ(k->DonutOven->SlotState[0], FoodGood);
    tap(k->DonutOven->PileHit);
    EXPECT_EQ(k->DonutOven->SlotState[1], FoodNull);
    tap(k->DonutOven->SlotHit[0]);
    EXPECT_EQ(t->TeachStep, 9);
    EXPECT_EQ(k->DonutPlate->DishId[0], 2);
    // The donut waits on its plate: no serve, no trash until the end.
    tap(k->DonutPlate->PlateHit[0]);
    tap(k->DonutPlate->PlateHit[0]);
    EXPECT_EQ(k->DonutPlate->DishId[0], 2);
    EXPECT_EQ(k->DonutPlate->TrashClickCount[0], 0);
    EXPECT_TRUE(pending());
    EXPECT_FALSE(spawning());
    h.advance(2.9);
    EXPECT_EQ(t->TeachStep, 9);
    h.advance(0.2);
    EXPECT_EQ(t->TeachStep, 11);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(k->BoolTeachRun);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(pending());
    // The spawning starts; its first customer 3 s after the end.
    EXPECT_TRUE(spawning());
    const int customers = walking();
    h.advance(2.8);
    EXPECT_EQ(walking(), customers);
    h.advance(0.3);
    EXPECT_EQ(walking(), customers + 1);
    // The plate serves now.
    const int served = effectPlays("MoveFood");
    tap(k->DonutPlate->PlateHit[0]);
    EXPECT_EQ(effectPlays("MoveFood"), served + 1);
    EXPECT_EQ(k->DonutPlate->DishId[0], -1);
}

TEST_F(CakeTeachTest, TheLessonsDonutNeverBurnsWhileACakeBurnsAndIsReported) {
    setPending(true);
    TeachSceneCake* t = lesson(0);
    ASSERT_NE(t, nullptr);
    h.advance(2.1);
    h.tap({600, 700});
    until(t, 3);
    ASSERT_EQ(t->TeachStep, 3);
    tap(k->CakeOven->PileHit);
    tap(k->DonutOven->PileHit);
    until(t, 7);
    ASSERT_EQ(t->TeachStep, 7);
    GameScaneData.FailureKind = 2;
    GameScaneData.BoolPropNeedOpen = true;
    h.advance(k->CakeOven->BadTime + 1);
    EXPECT_EQ(k->CakeOven->SlotState[0], FoodBad);
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);  // the burnt cake was reported
    EXPECT_EQ(k->DonutOven->SlotState[0], FoodGood);
    EXPECT_FALSE(k->DonutOven->ProBarBg[0]->isVisible());  // never yellow or red
    EXPECT_EQ(t->TeachStep, 7);
}

TEST_F(CakeTeachTest, ALessonLeftUnfinishedRunsAgainOnTheNextVisit) {
    setPending(true);
    TeachSceneCake* t = lesson(0);
    ASSERT_NE(t, nullptr);
    h.advance(2.1);
    h.tap({600, 700});
    until(t, 3);
    ASSERT_EQ(t->TeachStep, 3);
    EXPECT_TRUE(pending());
    t = lesson(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TeachScriptId, kTeachId);
    EXPECT_TRUE(k->BoolTeachRun);
}

}  // namespace
