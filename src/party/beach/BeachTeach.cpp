// The beach's tutorial. The acting steps are rows of a table: the customer
// a step brings, the mask, the text bubble, the highlights, the circle and
// the finger, each pointing at an element of the kitchen. Every other step
// waits; the gate table names the question kind a waiting step lets
// through, and the steps that wait for the level's events (a bubble shows,
// a customer leaves, an ice cream is ready, the bell marker moves) have
// none.
#include "engine/render/Sprite.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/scene/GameScene.h"
#include "party/PartySandbeach.h"

using namespace beach;

namespace {

constexpr int kLastStep = 17;

// What a step points at.
enum Spot {
    kKeep = -1,  // the mark is left as it is
    kOff = 0,    // the mark is taken off
    kOrderBubble,
    kConePileSpot,
    kMaker0,
    kMaker1,
    kMakerRow,
    kBellSpot,
    kStrawberrySpot,
};
constexpr int kHideText = -2;

struct Ring {
    int index = -1;  // -1: no ring
    int spot = kOff;
    engine::Size scale{1, 1};
};

struct Act {
    int step;
    int seat = -1;  // a tutorial customer comes to this seat
    int dish = -1;  // ... and orders this dish
    int shadow = kKeep;
    int text = kKeep;  // kKeep, kHideText or the text's number
    bool logoRight = true;
    engine::Vec2 textAt{};
    bool clearRings = false;
    Ring rings[2] = {};
    int circle = kKeep;
    float circleScale = 1;
    int finger = kKeep;
};

// Text places on the design area: beside the row of makers, the guide on
// the left, and over the topping piles, the guide on the right.
constexpr engine::Vec2 kBellTextAt{1060, 340};
constexpr engine::Vec2 kStrawberryTextAt{1180, 360};

constexpr Act kActs[] = {
    {.step = 0, .seat = 2, .dish = 0, .shadow = 0, .text = kHideText},
    {.step = 2,
     .shadow = 1,
     .rings = {{0, kOrderBubble, {1.4f, 1.4f}}, {1, kConePileSpot, {0.9f, 0.9f}}},
     .circle = kConePileSpot,
     .circleScale = 0.9f,
     .finger = kConePileSpot},
    {.step = 4, .rings = {{1, kMaker0, {0.9f, 0.9f}}}, .circle = kOff, .finger = kOff},
    {.step = 6, .finger = kMaker0},
    {.step = 8, .seat = 1, .dish = 1, .shadow = 0, .clearRings = true, .finger = kOff},
    {.step = 11,
     .shadow = 1,
     .text = 1,
     .logoRight = false,
     .textAt = kBellTextAt,
     .rings = {{1, kBellSpot, {0.9f, 0.9f}}, {4, kMakerRow, {1.3f, 0.6f}}},
     .circle = kBellSpot,
     .circleScale = 0.9f},
    {.step = 13,
     .text = 2,
     .logoRight = true,
     .textAt = kStrawberryTextAt,
     .clearRings = true,
     .rings = {{1, kStrawberrySpot, {0.8f, 0.8f}}, {2, kMaker1, {0.8f, 1.3f}}},
     .circle = kStrawberrySpot,
     .circleScale = 0.8f},
    {.step = 15,
     .text = kHideText,
     .clearRings = true,
     .rings = {{0, kOrderBubble, {1.4f, 1.4f}}, {1, kMaker1, {0.9f, 0.9f}}},
     .circle = kOff,
     .finger = kMaker1},
};

// The question kind each waiting step lets through.
struct Gate {
    int step;
    int kind;
};
constexpr Gate kGates[] = {
    {3, kGateCone},        {7, kGateIceCream},  {12, kGateTrashBell},
    {14, kGateStrawberry}, {16, kGateIceCream},
};

engine::Vec2 WorldOf(const engine::Node* node) {
    if (!node || !node->getParent()) return {};
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

TeachScene_0_Party* TeachScene_0_Party::create() {
    return engine::createObject<TeachScene_0_Party>();
}

bool TeachScene_0_Party::StepWaitsFor(int step, int kind) const {
    for (const Gate& g : kGates)
        if (g.step == step) return kind == g.kind;
    return false;
}

engine::Vec2 TeachScene_0_Party::spot(int at) const {
    const PartySandbeachLevel* k = Kitchen;
    engine::Vec2 world;
    switch (at) {
        case kOrderBubble:
            if (TeachScene)
                for (const GamePeopleNeedFood* b : TeachScene->PeopleNeedFoodNode)
                    if (b && b->PeoplePost == TeachScene->TeachPeoplePost) world = WorldOf(b);
            break;
        case kConePileSpot: world = WorldOf(k->Pile[kPileCone].hit); break;
        case kMaker0: world = WorldOf(k->Maker[0].hit); break;
        case kMaker1: world = WorldOf(k->Maker[1].hit); break;
        case kMakerRow:
            world = (WorldOf(k->Maker[0].hit) + WorldOf(k->Maker[k->MakerNum - 1].hit)) * 0.5f;
            break;
        case kBellSpot: world = WorldOf(k->BellHit); break;
        case kStrawberrySpot: world = WorldOf(k->Pile[kPileStrawberry].hit); break;
        default: break;
    }
    return TeachLayer ? TeachLayer->convertToNodeSpace(world) : world;
}

bool TeachScene_0_Party::RunStep(int step) {
    if (step == kLastStep) {
        EndTeach();
        return true;
    }
    const Act* act = nullptr;
    for (const Act& a : kActs)
        if (a.step == step) act = &a;
    // The lesson is only started with two makers (PartySandbeach::TeachPlayable).
    if (!act || !Kitchen || Kitchen->MakerNum < 2) return false;
    ++TeachStep;
    if (act->seat >= 0 && TeachScene) {
        TeachScene->TeachPeoplePost = act->seat;
        TeachScene->TeachFoodIdFirst = act->dish;
        TeachScene->AutoCreatePeople(1);
    }
    if (act->shadow != kKeep) SetShowShadowLayer(act->shadow == 1);
    if (act->text == kHideText) SetShowTeachNode(false);
    if (act->text >= 0) {
        SetPartyTeachText(act->text);
        SetTeachNodePost(act->logoRight, act->textAt);
    }
    if (act->clearRings) DeleteShowyNode();
    for (const Ring& r : act->rings)
        if (r.index >= 0) CreateShowyNode(r.index, spot(r.spot), r.scale, 0, true);
    if (act->circle == kOff) DeleteCircleNode();
    if (act->circle > kOff) CrateCircleNode(spot(act->circle), act->circleScale, 0);
    if (act->finger == kOff) DeleteFingerNode();
    if (act->finger > kOff) CrateFingerNode(spot(act->finger), false);
    return true;
}
