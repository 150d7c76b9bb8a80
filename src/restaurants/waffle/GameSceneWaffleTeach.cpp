// The waffle shop's four scripts: their openings, steps and gates. Points
// are design coordinates of the centred 1560 by 720 area, which the table
// shares.
#include "restaurants/waffle/GameSceneWaffleTeach.h"

#include "engine/core/Director.h"
#include "level/scene/GameScene.h"
#include "restaurants/waffle/GameSceneWaffle.h"

using namespace waffle;

namespace {

using Vec2 = engine::Vec2;
using Teach = GameSceneWaffleTeach;

// The script numbers also serve as the first argument of SetTeachText, where OpenScript and the
// steps repeat them as literals. Change both together.
constexpr int kTeachFirst = 15;
constexpr int kTeachToppings = 16;
constexpr int kTeachTimeLimit = 18;
constexpr int kTeachSquareIron = 23;
constexpr int kCustomerSeat = 1;
constexpr Vec2 kSeatOrder = {691, 535};
constexpr Vec2 kStatusBar = {780, 680};
constexpr float kOrderRing = 1.4f;
constexpr float kTextSeconds = 3.f;

// Which gate a waiting step lets through.
constexpr TeachGateRow kGates[] = {{3, kGateRoundPile}, {7, kGateRoundRipe}};

}  // namespace

// Reads the same layout row that builds the round iron, so the highlight and finger follow the
// pile if it is moved.
Vec2 GameSceneWaffleTeach::roundPile() const {
    return kRoundIron.pile;
}

// Slot 0 is the one to point at because an empty iron lays its first waffle there.
Vec2 GameSceneWaffleTeach::roundSlot() const {
    return kRoundIron.slots[0];
}

// Sets up the first picture of a script and returns its delay in seconds and the number of its
// first step, which must have a row in Steps().
StationTeach::Opening GameSceneWaffleTeach::OpenScript(int id) {
    switch (id) {
        case kTeachFirst:
            Mask(true, false);
            SetTeachText(15, 0);
            return {2.f, 0, false};
        case kTeachToppings: SetShowTeachNode(false); return {1.f, 100, true};
        case kTeachTimeLimit:
            // Paired with LevelClock(false) in Step200, which runs when this script finishes.
            LevelClock(true);
            Mask(true, false);
            SetTeachText(18, 0);
            SetTeachNodePost(true, {780, 360});
            CreateShowyNode(1, kStatusBar, 0.5f, 0, true);
            CrateCircleNode(kStatusBar, 0.5f, 0);
            return {3.5f, 200, true};
        case kTeachSquareIron:
            Mask(true, false);
            SetTeachText(23, 0);
            SetTeachNodePost(false, {780, 250});
            CreateShowyNode(1, kSquareIron.pile, 1.f, 0, true);
            CrateCircleNode(kSquareIron.pile, 1.f, 0);
            return {3.f, 300, true};
        // An id without a script gets step -1, which matches no row of the step table.
        default: return {0.f, -1, false};
    }
}

std::span<const TeachStepRow<Teach>> GameSceneWaffleTeach::Steps() {
    // Rows have even numbers, and each method first sets TeachStep to its own number plus one.
    // That odd value has no row, so the script rests there until something moves it on: Step2
    // leaves 3, and row 4 follows. A new step has to keep this pattern.
    static const TeachStepRow<Teach> kSteps[] = {
        {0, &Teach::Step0},     {2, &Teach::Step2},     {4, &Teach::Step4},
        {6, &Teach::Step6},     {8, &Teach::Step8},     {10, &Teach::Step10},
        {100, &Teach::Step100}, {102, &Teach::Step102}, {104, &Teach::Step104},
        {200, &Teach::Step200}, {300, &Teach::Step300},
    };
    return kSteps;
}

// The gated values are resting ones: 3 is left by Step2, when the pile is to be tapped, and 7 by
// Step6, when the ripe waffle is.
std::span<const TeachGateRow> GameSceneWaffleTeach::Gates() {
    return kGates;
}

// ---- script 15 ------------------------------------------------------------------

void GameSceneWaffleTeach::Step0() {
    TeachStep = 1;
    BringCustomer(kCustomerSeat, 1);
    SetShowTeachNode(false);
    Mask(false, true);
}

// Highlight 0 marks the customer's order and highlight 1 the batter pile. Step4 relies on these
// indices when it replaces only the second.
void GameSceneWaffleTeach::Step2() {
    TeachStep = 3;
    Mask(true, true);
    CreateShowyNode(0, kSeatOrder, kOrderRing, 0, true);
    CreateShowyNode(1, roundPile(), 1.f, 1, true);
    CrateCircleNode(roundPile(), 1.f, 1);
    CrateFingerNode(roundPile(), false);
}

// Moves highlight 1 from the pile to the slot and leaves the order highlighted. The finger is
// removed because there is nothing to tap until the waffle is ripe; Step6 brings it back.
void GameSceneWaffleTeach::Step4() {
    TeachStep = 5;
    DeleteShowyNode(1);
    DeleteCircleNode();
    DeleteFingerNode();
    CreateShowyNode(1, roundSlot(), 1.f, 0, true);
    PatienceRuns(false);
}

void GameSceneWaffleTeach::Step6() {
    TeachStep = 7;
    CrateFingerNode(roundSlot(), false);
}

// Comes after the waffle has been plated: walkRipe calls AddTeachStep for the round iron only. The
// closing text needs no tap, so a timer of kTextSeconds leads on to Step10.
void GameSceneWaffleTeach::Step8() {
    TeachStep = 9;
    SetTeachText(15, 1);
    DeleteShowyNode();
    DeleteFingerNode();
    NextStepAfter(kTextSeconds);
}

void GameSceneWaffleTeach::Step10() {
    TeachStep = 11;
    EndScript(true);
}

// ---- scripts 16, 18 and 23 --------------------------------------------------------

void GameSceneWaffleTeach::Step100() {
    TeachStep = 101;
    BringCustomer(kCustomerSeat, 2);
}

// Explains the toppings by pointing at the order and at pile 0. No tap is awaited and no gate row
// exists for 103, so the timer alone leads to Step104.
void GameSceneWaffleTeach::Step102() {
    TeachStep = 103;
    Mask(true, false);
    SetTeachText(16, 0);
    SetTeachNodePost(true, {1100, 300});
    CreateShowyNode(0, kSeatOrder, kOrderRing, 0, true);
    CreateShowyNode(1, kPilePos[0], 1.f, 0, true);
    PatienceRuns(false);
    NextStepAfter(kTextSeconds);
}

void GameSceneWaffleTeach::Step104() {
    TeachStep = 105;
    EndScript(true);
}

void GameSceneWaffleTeach::Step200() {
    TeachStep = 201;
    LevelClock(false);
    EndScript(true);
}

// Ends the square iron script, whose opening is its only lesson: nothing gates a tap on that iron.
void GameSceneWaffleTeach::Step300() {
    TeachStep = 301;
    EndScript(false);
}
