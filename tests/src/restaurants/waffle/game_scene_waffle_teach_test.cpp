// The waffle shop's lessons: which level starts which, scripts 15, 16, 23
// and 18 step by step with their gates, the patience and level clock they
// hold, the spawning after their end and their saved signs.
#include <gtest/gtest.h>

#include "data/GameScaneData.h"
#include "level/customers/PeopleSpawnKey.h"
#include "level/statusbar/GameStatusBar.h"
#include "tests/src/restaurants/waffle/WaffleFixture.h"

namespace {

using namespace waffle;

class WaffleTeachTest : public sbtest::WaffleTest {
protected:
    GameSceneWaffleTeach* lesson(int levelIndex) {
        LoadingStaticData.LevelId = levelIndex;
        if (!start()) return nullptr;
        return w->TeachNode;
    }
    static bool pending(int id) {
        return GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, id, -1, -1);
    }
    static void setPending(int id, bool on) {
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, on, id, -1, -1);
    }
    // A point of the frame that no element of the kitchen covers.
    engine::Vec2 empty() const { return {600, 700}; }
    bool spawning() const { return scene->isScheduled(kPeopleSpawnKey); }
    // The order bubble of the customer sitting at `seat`, if any.
    GamePeopleNeedFood* bubbleAt(int seat) const {
        for (GamePeopleNeedFood* b : scene->PeopleNeedFoodNode)
            if (b && b->PeoplePost == seat) return b;
        return nullptr;
    }
};

TEST_F(WaffleTeachTest, EachLessonStartsAtItsLevelOnceAndNeverWhenItsSignIsFalse) {
    struct Case {
        int level;
        int teach;
    };
    const Case cases[] = {{0, 15}, {1, 16}, {3, 23}, {23, 18}, {2, -1}, {5, -1}};
    for (const Case& c : cases) {
        for (bool done : {false, true}) {
            if (c.teach >= 0) setPending(c.teach, !done);
            GameSceneWaffleTeach* teach = lesson(c.level);
            ASSERT_NE(teach, nullptr);
            const int expected = done ? -1 : c.teach;
            EXPECT_EQ(teach->TeachScriptId, expected) << "level " << c.level;
            EXPECT_EQ(w->BoolTeachRun, expected >= 0) << "level " << c.level;
            EXPECT_EQ(scene->BoolTeach, expected >= 0) << "level " << c.level;
            EXPECT_EQ(teach->getParent(), scene);
            EXPECT_EQ(teach->getTag(), 530);
            EXPECT_EQ(teach->getLocalZOrder(), 11);
        }
    }
}

// Each lesson's kitchens and foods are open by its level (a first row's
// ClearLevel is the 1-based level that opens it), and no kitchen lays out
// more than the three places a station has.
TEST_F(WaffleTeachTest, TheShippedTablesOpenEachLessonsItemsByItsLevel) {
    DataReadGame tables;
    tables.ReadKitchenData(kHouse);
    tables.ReadFoodData(kHouse);
    struct Case {
        int teach;
        int level;
        std::vector<int> kitchens;
        std::vector<int> foods;
    };
    const Case cases[] = {
        {15, 0, {kKitchenRoundIron, kKitchenRoundPlates}, {kFoodRoundWaffle}},
        {16, 1, {kKitchenRoundIron, kKitchenRoundPlates}, {kFoodRoundWaffle, kPileFoods[0]}},
        {23, 3, {kKitchenSquareIron}, {}},
    };
    for (const Case& c : cases) {
        for (int k : c.kitchens)
            EXPECT_LE(tables.KitchenLevelInfo[k][0][DataReadGame::SlotClearLevel], c.level + 1)
                << "lesson " << c.teach << " kitchen " << k;
        for (int f : c.foods)
            EXPECT_LE(tables.FoodLevelInfo[f][0][DataReadGame::SlotClearLevel], c.level + 1)
                << "lesson " << c.teach << " food " << f;
    }
    for (int k = 0; k <= kKitchenDrinks; ++k)
        for (int level = 0; level < DataReadGame::kGoodsLevels; ++level) {
            EXPECT_GE(tables.KitchenLevelInfo[k][level][DataReadGame::SlotNum], 1) << k;
            EXPECT_LE(tables.KitchenLevelInfo[k][level][DataReadGame::SlotNum], kSlots) << k;
        }
}

TEST_F(WaffleTeachTest, TheFirstLessonBakesPlatesAndServesARoundWaffleStepByStep) {
    GameSceneWaffleTeach* t = lesson(0);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 15);
    h.advance(2.1);
    EXPECT_EQ(t->TeachStep, 0);
    // Nobody comes until the player taps; the round pile is shut meanwhile.
    h.advance(5);
    EXPECT_EQ(bubbleAt(1), nullptr);
    tap(w->YuanOven->PileHit);
    EXPECT_EQ(t->TeachStep, 1);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodNull);
    // The customer at seat 1 orders a plain round waffle; its bubble opens step 3.
    for (int f = 0; f < 10 * 60 && t->TeachStep < 3; ++f) h.step();
    ASSERT_EQ(t->TeachStep, 3);
    GamePeopleNeedFood* customer = bubbleAt(1);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->NeedFoodNode->NeedFoodId[0], 1);
    const float patience = customer->WaitTimeNow;
    // The square iron is not gated; the round plates and their trash are.
    tap(w->FangOven->PileHit);
    EXPECT_EQ(w->FangOven->SlotState[0], FoodUnripe);
    roundPlate(false, false);
    tap(w->YuanPlate->PlateHit[0]);
    tap(w->YuanPlate->PlateHit[0]);
    EXPECT_EQ(w->YuanPlate->PlateFood[0][0], 0);
    EXPECT_EQ(w->YuanPlate->TrashClickCount[0], 0);
    w->YuanPlate->EmptyPlate(0);
    // Step 3 takes the round pile.
    tap(w->YuanOven->PileHit);
    EXPECT_EQ(t->TeachStep, 5);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodUnripe);
    // Ripe opens step 7; the waffle never burns while the lesson runs, the
    // square one burns as usual.
    h.advance(w->YuanOven->MakeTime + 0.3);
    EXPECT_EQ(t->TeachStep, 7);
    h.advance(w->YuanOven->BadTime + 1);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodGood);
    EXPECT_EQ(w->FangOven->SlotState[0], FoodBad);
    tap(w->YuanOven->SlotHit[0]);
    EXPECT_EQ(t->TeachStep, 9);
    EXPECT_EQ(w->YuanPlate->DishId[0], 1);
    EXPECT_FALSE(spawning());
    EXPECT_FLOAT_EQ(customer->WaitTimeNow, patience);
    h.advance(3.1);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(w->BoolTeachRun);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(pending(15));
    EXPECT_TRUE(spawning());
    EXPECT_FLOAT_EQ(customer->WaitTimeNow, patience);
    // The round plate is open now: the customer is served.
    const int served = effectPlays("MoveFood");
    tap(w->YuanPlate->PlateHit[0]);
    EXPECT_EQ(effectPlays("MoveFood"), served + 1);
    EXPECT_EQ(w->YuanPlate->PlateFood[0][0], -1);
}

TEST_F(WaffleTeachTest, TheToppingLessonBringsACustomerShowsItsTextAndEndsThreeSecondsLater) {
    GameSceneWaffleTeach* t = lesson(1);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 16);
    h.advance(1.1);
    EXPECT_EQ(t->TeachStep, 101);
    for (int f = 0; f < 10 * 60 && t->TeachStep < 103; ++f) h.step();
    ASSERT_EQ(t->TeachStep, 103);
    ASSERT_NE(bubbleAt(1), nullptr);
    EXPECT_EQ(bubbleAt(1)->NeedFoodNode->NeedFoodId[0], 2);
    EXPECT_NE(t->ShowyNode[1], nullptr);
    h.advance(3.1);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(16));
    EXPECT_TRUE(spawning());
}

TEST_F(WaffleTeachTest, TheTimeLimitLessonStopsTheLevelClockForItsOpening) {
    GameSceneWaffleTeach* t = lesson(23);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 18);
    ASSERT_TRUE(scene->StatusBar->BoolTimeLevel);
    const int left = scene->StatusBar->PeopleTimeNum;
    h.advance(3.4);
    EXPECT_EQ(scene->StatusBar->PeopleTimeNum, left);
    EXPECT_FALSE(spawning());
    h.advance(0.2);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(18));
    EXPECT_TRUE(spawning());
    h.advance(2.5);
    EXPECT_LT(scene->StatusBar->PeopleTimeNum, left);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(bubbleAt(seat), nullptr);  // not before 3 s
}

TEST_F(WaffleTeachTest, TheSquareIronLessonShowsItsPileAndEndsWithoutACustomer) {
    GameSceneWaffleTeach* t = lesson(3);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 23);
    EXPECT_NE(t->ShowyNode[1], nullptr);
    // The gates 5 and 6 stay shut: the round pile does nothing meanwhile.
    tap(w->YuanOven->PileHit);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodNull);
    h.advance(3.1);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(23));
    EXPECT_TRUE(spawning());
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(bubbleAt(seat), nullptr);
    tap(w->YuanOven->PileHit);
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodUnripe);
}

}  // namespace
