// The cake shop's script 24: its opening, steps and gates. Points are
// design coordinates of the centred 1560 by 720 area, which the table
// shares.
#include "restaurants/cake/TeachSceneCake.h"

#include "restaurants/cake/GameSceneCake.h"

using namespace cake;

namespace {

using Vec2 = engine::Vec2;
using Teach = TeachSceneCake;

constexpr int kCustomerSeat = 1;
constexpr int kFirstDish = 2;  // a plain donut
constexpr Vec2 kSeatOrder = {691, 535};
constexpr float kOrderRing = 1.4f;
constexpr engine::Size kSlotRing = {0.8f, 0.7f};
constexpr float kCircleScale = 0.8f;
constexpr float kOpeningSeconds = 2.f;
constexpr float kTextSeconds = 3.f;

// Which gate a waiting step lets through.
constexpr TeachGateRow kGates[] = {{3, kGateDonutPile}, {7, kGateDonutOven}};

}  // namespace

// Every id gets the same opening values, but only script 24 shows the mask and text.
StationTeach::Opening TeachSceneCake::OpenScript(int id) {
    if (id == kTeachId) {
        Mask(true, false);
        SetTeachText(kTeachId, 0);
    }
    return {kOpeningSeconds, 0, false};
}

// The table sits inside a member function because the steps are private, and it is static so the
// returned span stays valid after the call. Only even steps have a row: each handler sets
// TeachStep to the odd number after its own, for example Step2 sets 3, and the script waits there
// until something moves it on.
std::span<const TeachStepRow<Teach>> TeachSceneCake::Steps() {
    static const TeachStepRow<Teach> kSteps[] = {
        {0, &Teach::Step0}, {2, &Teach::Step2}, {4, &Teach::Step4},
        {6, &Teach::Step6}, {8, &Teach::Step8}, {10, &Teach::Step10},
    };
    return kSteps;
}

bool TeachSceneCake::RunStep(int step) {
    if (TeachScriptId != kTeachId) return false;
    return StationLesson::RunStep(step);
}

std::span<const TeachGateRow> TeachSceneCake::Gates() {
    return kGates;
}

void TeachSceneCake::Step0() {
    TeachStep = 1;
    BringCustomer(kCustomerSeat, kFirstDish);
    SetShowTeachNode(false);
    Mask(false, true);
}

// Ring 0 marks the customer's order and ring 1 the thing to tap. Waiting step 3 is the one whose
// gate opens the donut pile.
void TeachSceneCake::Step2() {
    TeachStep = 3;
    Mask(true, true);
    CreateShowyNode(0, kSeatOrder, kOrderRing, 0, true);
    CreateShowyNode(1, kDonutOven.pile, 1.f, 1, true);
    CrateCircleNode(kDonutOven.pile, kCircleScale, 1);
    CrateFingerNode(kDonutOven.pile, false);
}

void TeachSceneCake::Step4() {
    TeachStep = 5;
    // Only ring 1 is removed, so the order stays marked. Its number is then reused for slot 0,
    // where the donut lands because the oven fills its first free slot.
    DeleteShowyNode(1);
    DeleteCircleNode();
    DeleteFingerNode();
    CreateShowyNode(1, kDonutOven.slots[0], kSlotRing, 0, true);
}

// The finger appears only now, when the donut can be taken. Step 7 opens the oven's gate, and
// plating the donut calls AddTeachStep from walkOven.
void TeachSceneCake::Step6() {
    TeachStep = 7;
    CrateFingerNode(kDonutOven.slots[0], false);
}

// No tap is awaited here; the text stays for 3 seconds and the timer leads on to Step10.
void TeachSceneCake::Step8() {
    TeachStep = 9;
    DeleteShowyNode();
    DeleteFingerNode();
    SetTeachText(kTeachId, 1);
    NextStepAfter(kTextSeconds);
}

void TeachSceneCake::Step10() {
    TeachStep = 11;
    EndScript(false);
}
