// The lesson base of the kitchen houses: which station may take a touch at
// each step, steps moved on only while a lesson runs, the saved key that
// says whether a lesson is pending.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "data/SavedKeys.h"
#include "restaurants/kitchen/KitchenLesson.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/GameControl.h"

namespace {

// Checks the rules that the lesson base applies to a small gate table, using a lesson that belongs
// to no kitchen and records the steps it is told to show. Whether a lesson runs depends on
// TeachScriptId; the gate table and AddTeachStep have an effect only then. Whether one is still
// due is a separate question, answered from saved data per house and script.
constexpr int kHouse = 3;
// Each pair is a step and the gate open at that step. Gate 4 appears twice, so a gate may open
// again at a later step.
constexpr KitchenLesson::Gate kGates[] = {{1, 0}, {2, 4}, {5, 4}};

class TableLesson : public KitchenLesson {
public:
    TableLesson() : KitchenLesson(kHouse, kGates) {}
    static TableLesson* create() { return engine::createObject<TableLesson>(); }
    // Fixes the house, leaving the script as the only choice for the tests.
    static bool Pending(int script) { return PendingScript(kHouse, script); }
    // Runs after the step has been raised, so the first AddTeachStep from 0 records 1.
    void SetTeachStepFunc() override { shown.push_back(TeachStep); }
    std::vector<int> shown;
};

class KitchenLessonTest : public sbtest::TimedGameFixture {};

TEST_F(KitchenLessonTest, WithoutALessonEveryGateIsOpenAndStepsStandStill) {
    engine::Ptr<TableLesson> lesson(TableLesson::create());
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->TeachHouseId, kHouse);
    // Gates outside the table, such as -1 and 7, are open too as long as no lesson runs.
    for (int gate : {-1, 0, 4, 7}) EXPECT_TRUE(lesson->TeachTouchStep(gate)) << gate;
    lesson->AddTeachStep();
    EXPECT_EQ(lesson->TeachStep, 0);
    EXPECT_TRUE(lesson->shown.empty());
}

TEST_F(KitchenLessonTest, ARunningLessonOpensOnlyTheGatesOfItsStep) {
    engine::Ptr<TableLesson> lesson(TableLesson::create());
    // Script 0 is enough to make the lesson count as running.
    lesson->TeachScriptId = 0;
    // step, gate, open
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, false}, {1, 0, true},  {1, 4, false}, {1, -1, false}, {2, 4, true},
        {2, 0, false}, {3, 4, false}, {5, 4, true},  {5, -1, false},
    };
    for (const auto& [step, gate, open] : cases) {
        // Sets the step directly, which shows nothing, so the record is still empty when
        // AddTeachStep is tried below.
        lesson->TeachStep = step;
        EXPECT_EQ(lesson->TeachTouchStep(gate), open) << "step " << step << " gate " << gate;
    }
    lesson->TeachStep = 0;
    lesson->AddTeachStep();
    lesson->AddTeachStep();
    EXPECT_EQ(lesson->shown, (std::vector<int>{1, 2}));
}

TEST_F(KitchenLessonTest, ALessonIsPendingUntilItsKeyIsSavedFalse) {
    // With nothing saved the lesson counts as pending.
    EXPECT_TRUE(TableLesson::Pending(1));
    GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, false, kHouse, 1, -1);
    EXPECT_FALSE(TableLesson::Pending(1));
    // The key is kept per script: finishing script 1 leaves script 0 pending.
    EXPECT_TRUE(TableLesson::Pending(0));
}

}  // namespace
