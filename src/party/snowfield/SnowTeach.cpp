// The snowfield's tutorial: a dish for the customer at seat 2, then the
// pet's dish for the pet, by day or by night. Acting steps are even, each
// followed by the waiting step the gate table names.
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/scene/GameScene.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"

using namespace snow;

namespace {

// RunStep hands this seat to the scene at step 0, before the first customer is created.
constexpr int kTeachSeat = 2;
// Even like the other acting steps, but with no waiting step after it: RunStep ends the tutorial
// here instead of moving TeachStep on.
constexpr int kLastStep = 54;
constexpr float kPauseSeconds = 3.f;
// Doubles as the fallback of world() for a node that cannot be placed, and as the spot that step
// 52 highlights.
constexpr engine::Vec2 kTopRight = {1180, 672};
constexpr engine::Vec2 kTextPlace = {640, 520};

// The question kind a waiting step lets through, by day and by night.
struct Gate {
    // Odd in each row, because RunStep acts on the even numbers and leaves the odd ones to wait.
    int step;
    int day;
    int night;
};
// The rows from 29 on are the first dish's rows moved on by 26, the same shift RunStep uses: 9
// becomes 35 and 23 becomes 49. A pile or flavour changed in RunStep needs its row changed here
// too, or the highlight and the accepted touch would disagree.
constexpr Gate kGates[] = {
    {3, kGateMainPile, kGateMainPile},      {7, kGateRipeOven, kGateRipeOven},
    {9, kGateFlavour, kGateFlavour + 1},    {11, kGateSidePile, kGateSidePile},
    {15, kGateSidePile, kGateSidePile},     {19, kGateSidePile, kGateSidePile},
    {21, kGateSideVessel, kGateSideVessel}, {23, kGateMagic, kGateMagic},
    {29, kGateMainPile, kGateMainPile + 1}, {33, kGateRipeOven, kGateRipeOven},
    {35, kGateFlavour + 2, kGateFlavour},   {37, kGateSidePile, kGateSidePile},
    {41, kGateSidePile, kGateSidePile},     {45, kGateSidePile, kGateSidePile},
    {47, kGateSideVessel, kGateSideVessel}, {49, kGateMagic, kGateMagic},
};

}  // namespace

TeachScene_1_Party* TeachScene_1_Party::create() {
    return engine::createObject<TeachScene_1_Party>();
}

// A linear search of the table, with the column picked by BoolTeachDay. At step 9 it lets
// kGateFlavour through by day and kGateFlavour + 1 by night. A step without a row, such as 5 or
// 25, gives false for any kind.
bool TeachScene_1_Party::StepWaitsFor(int step, int kind) const {
    for (const Gate& g : kGates)
        if (g.step == step) return kind == (BoolTeachDay ? g.day : g.night);
    return false;
}

// The delay runs as an action on the tutorial node itself and ends in AddTeachStep, for the steps
// that wait for time and not for a touch.
void TeachScene_1_Party::later(float seconds) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this] { AddTeachStep(); })));
}

// A node's position is relative to its parent, so the parent does the conversion. Null and
// unattached nodes get kTopRight, which lets RunStep pass on parts that were not built.
engine::Vec2 TeachScene_1_Party::world(engine::Node* node) const {
    if (!node || !node->getParent()) return kTopRight;
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Carries out one acting step and answers whether it did. Odd steps, steps past the last one and a
// missing kitchen give false and change nothing.
bool TeachScene_1_Party::RunStep(int step) {
    if (step % 2 != 0 || step > kLastStep) return false;
    PartySnowfieldLevel* k = Kitchen;
    if (!k) return false;
    if (step == kLastStep) {
        EndTeach();
        return true;
    }
    // Moved on before the pictures are made, so the script already stands at the odd waiting step
    // when a touch or a timer arrives.
    ++TeachStep;
    // The second dish repeats steps 4-24 as 30-50.
    const bool first = step <= 24;
    // Step 34 becomes case 8 and step 50 becomes case 24. Steps 26, 28 and 52 lie outside the
    // range and keep their own cases. Where the two dishes differ, the case has to ask `first`,
    // since s no longer tells them apart.
    const int s = step >= 30 && step <= 50 ? step - 26 : step;
    switch (s) {
        case 0:
            if (TeachScene) {
                TeachScene->TeachPeoplePost = kTeachSeat;
                TeachScene->TeachFoodIdFirst = BoolTeachDay ? 0 : 1;
                TeachScene->AutoCreatePeople(0);
            }
            SetShowTeachNode(false);
            SetShowShadowLayer(false);
            break;
        case 2: {
            SetShowShadowLayer(true);
            // The loop keeps the last bubble that is not null. With none, world() turns the null
            // into kTopRight.
            GamePeopleNeedFood* bubble = nullptr;
            if (TeachScene)
                for (GamePeopleNeedFood* b : TeachScene->PeopleNeedFoodNode)
                    if (b) bubble = b;
            CreateShowyNode(0, world(bubble), engine::Size{1.4f, 1.4f}, 0, true);
            CreateShowyNode(1, world(k->MainPileHit[0]), 0.8f, 0, true);
            CrateCircleNode(world(k->MainPileHit[0]), 0.8f, 0);
            break;
        }
        case 4:
            CreateShowyNode(1, world(k->Oven[0].hit), 0.8f, 0, true);
            DeleteCircleNode();
            break;
        case 6: CrateFingerNode(world(k->Oven[0].hit), false); break;
        case 8: {
            // Must agree with the gate rows 9 and 35: flavour 0 by day or 1 by night for the first
            // dish, then 2 by day or 0 by night.
            const int flavour = first ? (BoolTeachDay ? 0 : 1) : (BoolTeachDay ? 2 : 0);
            CrateCircleNode(world(k->FlavourPileHit[flavour]), 0.8f, 0);
            DeleteFingerNode();
            break;
        }
        case 10:
            CreateShowyNode(1, world(k->SidePileHit), 1.f, 0, true);
            CrateCircleNode(world(k->SidePileHit), 1.f, 0);
            break;
        case 12:
            SetPartyTeachText(1);
            SetTeachNodePost(true, kTextPlace);
            break;
        case 14:
        case 18: CrateFingerNode(world(k->SidePileHit), false); break;
        case 16:
            DeleteFingerNode();
            SetShowTeachNode(false);
            DeleteCircleNode();
            break;
        case 20: {
            const int vessel = !first && !BoolTeachDay ? 0 : 1;
            CreateShowyNode(1, world(k->VesselHit[vessel]), 1.f, 0, true);
            CrateFingerNode(world(k->VesselHit[vessel]), false);
            break;
        }
        case 22:
            CreateShowyNode(1, world(k->MagicPileHit[0]), 0.8f, 0, true);
            CrateFingerNode(world(k->MagicPileHit[0]), false);
            break;
        case 24:
            CreateShowyNode(1, world(k->TableDishHit), 1.f, 0, true);
            DeleteFingerNode();
            break;
        case 26:
            DeleteShowyNode();
            CreateShowyNode(2, world(k->PetNode), 1.f, 0, true);
            SetPartyTeachText(2);
            SetTeachNodePost(true, kTextPlace);
            // Step 27 has no gate row, so this timer moves the script on after three seconds.
            later(kPauseSeconds);
            break;
        case 28: {
            SetShowTeachNode(false);
            engine::Node* pile = k->MainPileHit[BoolTeachDay ? 0 : 1];
            CreateShowyNode(1, world(pile), 0.8f, 0, true);
            CrateCircleNode(world(pile), 0.8f, 0);
            break;
        }
        case 52:
            DeleteShowyNode();
            SetPartyTeachText(3);
            SetTeachNodePost(false, kTextPlace);
            CreateShowyNode(1, kTopRight, 0.7f, 0, true);
            CrateCircleNode(kTopRight, 0.7f, 0);
            later(kPauseSeconds);
            break;
        default: break;
    }
    return true;
}
