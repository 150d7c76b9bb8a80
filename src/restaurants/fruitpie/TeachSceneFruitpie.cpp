// The fruit-pie shop's two scripts: their openings, steps and gates. Points
// are design coordinates of the centred 1560 by 720 area, which the table
// shares.
#include "restaurants/fruitpie/TeachSceneFruitpie.h"

#include "level/scene/GameScene.h"
#include "restaurants/fruitpie/FruitpieLayout.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "toolkit/GameControl.h"

using namespace fruitpie;

namespace {

using Vec2 = engine::Vec2;
using Teach = TeachSceneFruitpie;

constexpr int kCustomerSeat = 1;
constexpr int kFirstDish = 0;
constexpr Vec2 kSeatOrder = {674, 533};
constexpr float kOrderRing = 1.4f;
// These openings are the first value OpenScript returns, while kTextSeconds is how long the
// closing text of script 19 stays before the script moves on.
constexpr float kPilesOpening = 2.f;
constexpr float kPineappleOpening = 0.5f;
constexpr float kTextSeconds = 3.f;
constexpr Vec2 kBubble = {815, 214};
// Where the rings point: the blueberry base and filling piles, the pie on
// the table, the first oven slot, the first plate; the cutter and the first
// pineapple place.
constexpr Vec2 kRingBase = {271, 57};
constexpr Vec2 kRingFilling = {230, 223};
constexpr Vec2 kRingTable = {390, 220};
constexpr Vec2 kRingOven = {305, 355};
constexpr Vec2 kRingPlate = {735, 213};
constexpr Vec2 kRingCutter = {1205, 92};
constexpr Vec2 kRingPiece = {1236, 245};

// Which gate a waiting step lets through; `inRing` also wants the point
// inside highlight 1.
struct GateRow {
    // Matched against TeachStep, which each step method sets to the odd number after its own
    // before the player's next action.
    int step;
    int gate;
    // Steps 3 and 5 share kGatePile, so only the ring tells the base pile from the filling pile;
    // without it, step 3 would accept a tap on the filling.
    bool inRing;
};
// Steps 1, 9, 15 and 103 have no row, so StepGate refuses every gate while they last.
constexpr GateRow kGates[] = {
    {3, kGatePile, true},          {5, kGatePile, true},         {7, kGateTableToOven, false},
    {11, kGateOvenToPlate, false}, {13, kGateServePlate, false}, {101, kGateCutter, false},
    {105, kGatePiece, false},
};

}  // namespace

// The second value returned is the script's first row in Steps(), 0 or 100; an id without a script
// gives -1.
StationTeach::Opening TeachSceneFruitpie::OpenScript(int id) {
    switch (id) {
        case kTeachPies:
            Mask(true, false);
            SetTeachText(kTeachPies, 0);
            return {kPilesOpening, 0, false};
        case kTeachPineapple:
            SetShowTeachNode(false);
            Mask(true, false);
            return {kPineappleOpening, 100, true};
        default: return {0.f, -1, false};
    }
}

// The keys must agree with the numbers the methods store: Step2 leaves TeachStep at 3, and the
// next row is 4. The table is static because the returned span only points at it.
std::span<const TeachStepRow<Teach>> TeachSceneFruitpie::Steps() {
    static const TeachStepRow<Teach> kSteps[] = {
        {0, &Teach::Step0},     {2, &Teach::Step2},     {4, &Teach::Step4},
        {6, &Teach::Step6},     {8, &Teach::Step8},     {10, &Teach::Step10},
        {12, &Teach::Step12},   {14, &Teach::Step14},   {16, &Teach::StepEnd},
        {100, &Teach::Step100}, {102, &Teach::Step102}, {104, &Teach::Step104},
        {106, &Teach::StepEnd},
    };
    return kSteps;
}

// Needs highlight 1 to exist for the ring rows; Step2 and Step4 create it before steps 3 and 5
// wait on it.
bool TeachSceneFruitpie::StepGate(int gate, Vec2 point) const {
    for (const GateRow& row : kGates)
        if (row.step == TeachStep && row.gate == gate)
            return !row.inRing || GameControl::BoolRectTouch(ShowyNode[1], point);
    return false;
}

// Replaces highlight 1 only, so highlight 0, which Step2 puts on the customer's order, is left
// alone through Step12. The circle is not handled here either, which is why Step4 deletes it
// first.
void TeachSceneFruitpie::MoveHighlight(Vec2 at, float scale, bool animate, bool finger) {
    DeleteShowyNode(1);
    DeleteFingerNode();
    CreateShowyNode(1, at, scale, 0, animate);
    if (finger) CrateFingerNode(at, false);
}

// ---- script 19 ------------------------------------------------------------------

void TeachSceneFruitpie::Step0() {
    TeachStep = 1;
    BringCustomer(kCustomerSeat, kFirstDish);
    SetShowTeachNode(false);
    Mask(false, true);
}

void TeachSceneFruitpie::Step2() {
    TeachStep = 3;
    Mask(true, true);
    CreateShowyNode(0, kSeatOrder, kOrderRing, 0, true);
    CreateShowyNode(1, kRingBase, 0.9f, 1, true);
    CrateCircleNode(kRingBase, 0.9f, 1);
    CrateFingerNode(kRingBase, false);
}

void TeachSceneFruitpie::Step4() {
    TeachStep = 5;
    DeleteCircleNode();
    MoveHighlight(kRingFilling, 0.9f, true, true);
}

void TeachSceneFruitpie::Step6() {
    TeachStep = 7;
    MoveHighlight(kRingTable, 0.9f, false, true);
}

// No finger here: the pie is baking and step 9 opens no gate, so there is nothing to tap yet.
void TeachSceneFruitpie::Step8() {
    TeachStep = 9;
    MoveHighlight(kRingOven, 0.8f, false, false);
}

// Highlight 1 is still on the oven from Step8, so only the finger is added, now that step 11 lets
// the pie be taken to a plate.
void TeachSceneFruitpie::Step10() {
    TeachStep = 11;
    CrateFingerNode(kRingOven, false);
}

void TeachSceneFruitpie::Step12() {
    TeachStep = 13;
    MoveHighlight(kRingPlate, 1.f, false, true);
}

void TeachSceneFruitpie::Step14() {
    TeachStep = 15;
    DeleteShowyNode();
    DeleteFingerNode();
    SetTeachText(kTeachPies, 1);
    // No tap is awaited at step 15, so this timer is what leads on to StepEnd at 16.
    NextStepAfter(kTextSeconds);
}

// ---- script 22 ------------------------------------------------------------------

void TeachSceneFruitpie::Step100() {
    TeachStep = 101;
    SetTeachText(kTeachPineapple, 0);
    SetTeachNodePost(false, kBubble);
    CreateShowyNode(1, kRingCutter, 1.f, 1, true);
    CrateCircleNode(kRingCutter, 1.f, 1);
}

// Clears the text and circle of the cutter step; 103 has no gate row, so taps stay refused until
// Step104 opens the piece gate.
void TeachSceneFruitpie::Step102() {
    TeachStep = 103;
    SetShowTeachNode(false);
    DeleteCircleNode();
}

void TeachSceneFruitpie::Step104() {
    TeachStep = 105;
    CreateShowyNode(1, kRingPiece, 1.f, 0, true);
    CrateCircleNode(kRingPiece, 1.f, 0);
}

void TeachSceneFruitpie::StepEnd() {
    // Adds one instead of storing a number because both scripts end here: 16 becomes 17 and 106
    // becomes 107.
    ++TeachStep;
    EndScript(false);
}
