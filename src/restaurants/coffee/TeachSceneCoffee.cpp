// The coffee shop's two scripts: their openings, steps and gates. Points
// are design coordinates of the centred 1560 by 720 area, which the table
// shares.
#include "restaurants/coffee/TeachSceneCoffee.h"

#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "toolkit/GameControl.h"

using namespace coffee;

namespace {

using Vec2 = engine::Vec2;
using Teach = TeachSceneCoffee;

constexpr int kTeachFirst = 27;
constexpr int kTeachNotice = 28;
constexpr int kCustomerSeat = 1;
constexpr int kCustomerDish = 1;
constexpr Vec2 kSeatOrder = {691, 535};
constexpr Vec2 kNoticeText = {740, 360};
constexpr Vec2 kNoticeMark = {1042, 690};
constexpr Vec2 kTextAtPlates = {1000, 330};
constexpr Vec2 kTextAtBook = {500, 330};
constexpr float kOrderRing = 1.4f;
constexpr float kOpenSeconds = 3.f;
constexpr float kNoticeSeconds = 3.5f;
constexpr float kTextSeconds = 3.f;

// Which gate a waiting step lets through; a pile gate names the one pile
// under highlight 1 (-1: any point).
struct GateRow {
    int step;
    int gate;
    int pile;
};
constexpr GateRow kGates[] = {
    {3, kGatePiles, 0},  {5, kGatePiles, 2},  {7, kGateCocoa, -1},
    {11, kGateCups, -1}, {13, kGateWork, -1}, {18, kGateBook, -1},
};

}  // namespace

StationTeach::Opening TeachSceneCoffee::OpenScript(int id) {
    switch (id) {
        case kTeachFirst:
            Mask(true, false);
            SetTeachText(kTeachFirst, 0);
            return {kOpenSeconds, 0, true};
        case kTeachNotice:
            LevelClock(true);
            Mask(true, false);
            SetTeachText(kTeachNotice, 0);
            SetTeachNodePost(true, kNoticeText);
            CreateShowyNode(1, kNoticeMark, 0.5f, 0, true);
            CrateCircleNode(kNoticeMark, 0.5f, 0);
            return {kNoticeSeconds, 100, true};
        default: return {0.f, -1, false};
    }
}

std::span<const TeachStepRow<Teach>> TeachSceneCoffee::Steps() {
    static const TeachStepRow<Teach> kSteps[] = {
        {0, &Teach::Step0},   {2, &Teach::Step2},   {4, &Teach::Step4},   {6, &Teach::Step6},
        {8, &Teach::Step8},   {10, &Teach::Step10}, {12, &Teach::Step12}, {14, &Teach::Step14},
        {16, &Teach::Step16}, {17, &Teach::Step17}, {19, &Teach::Step19}, {100, &Teach::Step100},
    };
    return kSteps;
}

bool TeachSceneCoffee::StepGate(int gate, Vec2 point) const {
    for (const GateRow& row : kGates) {
        if (row.step != TeachStep || row.gate != gate) continue;
        if (row.pile < 0) return true;
        // Only the highlighted pile: another would build a drink the lesson
        // can neither finish nor throw away.
        const CoffeeGoodsSideOrder* piles = House() ? House()->SideOrder : nullptr;
        return piles && piles->PileHit[row.pile] &&
               GameControl::BoolRectTouch(piles->PileHit[row.pile], point);
    }
    return false;
}

void TeachSceneCoffee::pointAt(Vec2 at, float scale, bool circle) {
    DeleteShowyNode(1);
    DeleteCircleNode();
    DeleteFingerNode();
    CreateShowyNode(1, at, scale, 0, true);
    if (circle) CrateCircleNode(at, scale, 0);
    CrateFingerNode(at, false);
}

// ---- script 27 ------------------------------------------------------------------

void TeachSceneCoffee::Step0() {
    TeachStep = 1;
    // The lesson builds one drink; a second dish on the order could never be
    // made with the piles shut, and the lesson would wait for a departure
    // that never comes.
    if (OwnerScene) {
        const int next = OwnerScene->PeopleNeedIndex;
        if (next >= 0 && next < GameLevelConfiguration::kMaxCustomers)
            OwnerScene->PeopleNeedNum[next] = 1;
    }
    BringCustomer(kCustomerSeat, kCustomerDish);
    SetShowTeachNode(false);
    Mask(false, true);
}

void TeachSceneCoffee::Step2() {
    TeachStep = 3;
    Mask(true, true);
    CreateShowyNode(0, kSeatOrder, kOrderRing, 0, true);
    pointAt(kPilePos[0], 1.f, true);
}

void TeachSceneCoffee::Step4() {
    TeachStep = 5;
    pointAt(kPilePos[2], 0.8f, true);
}

void TeachSceneCoffee::Step6() {
    TeachStep = 7;
    pointAt(kCocoaPos, 1.f, true);
}

void TeachSceneCoffee::Step8() {
    TeachStep = 9;
    DeleteCircleNode();
    DeleteFingerNode();
}

void TeachSceneCoffee::Step10() {
    TeachStep = 11;
    pointAt(kCupsHit, 0.9f, false);
}

void TeachSceneCoffee::Step12() {
    TeachStep = 13;
    DeleteShowyNode(1);
    DeleteFingerNode();
    CreateShowyNode(1, kWorkPos, engine::Size{1.1f, 0.9f}, 0, true);
    CrateFingerNode(kWorkPos, false);
}

void TeachSceneCoffee::Step14() {
    TeachStep = 15;
    DeleteShowyNode(0);
    DeleteShowyNode(1);
    DeleteFingerNode();
    CreateShowyNode(1, kHoldingPos[0], 0.8f, 0, true);
    SetTeachNodePost(true, kTextAtPlates);
    SetTeachText(kTeachFirst, 1);
    NextStepAfter(kTextSeconds);
}

void TeachSceneCoffee::Step16() {
    // The first of the timer and the customer's departure: wait for the other.
}

void TeachSceneCoffee::Step17() {
    TeachStep = 18;
    DeleteShowyNode(1);
    DeleteFingerNode();
    CreateShowyNode(1, kBookButtonPos, 0.8f, 0, true);
    CrateFingerNode(kBookButtonPos, false);
    SetTeachNodePost(false, kTextAtBook);
    SetTeachText(kTeachFirst, 2);
}

void TeachSceneCoffee::Step19() {
    TeachStep = 20;
    DeleteTeachInit();
    if (engine::LayerColor* mask = GetShadowLayer()) mask->setOpacity(0);  // at once
    EndScript(false);
}

// ---- script 28 ------------------------------------------------------------------

void TeachSceneCoffee::Step100() {
    TeachStep = 101;
    LevelClock(false);
    EndScript(true);
}
