// The side order: the timing game with its sweeping marker, cutting the
// side, ready, the two spoiling halves, pouring into a side vessel, a
// vessel's portion onto the stone table, and emptying.
#include <functional>
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace snow;

namespace {

// The spoiling chain of the side order waits on SidePileHit through this helper, so emptySideOrder
// can cancel it by stopping that node's actions. A null node means the call is not made.
void After(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

}  // namespace

// Each limit belongs to the lower side: x 70 gives side 0, 70.5 and 140 give side 1, and 141 gives
// side 2. The marker travels from 5 to 205, so the three zones are 65, 70 and 65 wide.
int PartySnowfieldLevel::SideAt(float x) {
    if (x <= kSideZone0) return 0;
    return x <= kSideZone1 ? 1 : 2;
}

// One tap target drives the whole order, and the state picks the meaning: nothing there opens the
// timing bar, a visible bar picks the side, and a ready side is poured. A tap while cutting, or on
// a spoilt side, matches no branch and does nothing.
void PartySnowfieldLevel::ClickSideOrder() {
    if (!SidePile) return;
    if (SideOrderState == kFoodGood) {
        McAudio::playEffect(sound_effects::kClickFood);
        AddTeachStep();
        // Copied before the trash call, because emptySideOrder resets SideOrderSideId to -1.
        const int k = SideOrderSideId;
        TrashDeleteGoods(kEmptySideOrder, 0);
        if (k < 0 || k >= kSides) return;
        // Sets the vessel to its full count and does not add to it, so portions still inside bring
        // no extra: one left out of three becomes three, not four.
        SideVesselNum[k] = SideVesselFull[k];
        showVessel(k);
        if (VesselPortion[k][0])
            McAnimation::PutInVesselAct(VesselPortion[k][0], kVessels[k], kVesselScales[k]);
    } else if (SideOrderState == kFoodUnripe && SideTimingBar && SideTimingBar->isVisible()) {
        McAudio::playEffect(sound_effects::kClickFood);
        SideOrderCreateFoods(SideAt(SideMarker->getPosition().x));
    } else if (SideOrderState == kFoodNull) {
        McAudio::playEffect(sound_effects::kClickFood);
        // kFoodUnripe covers both the timing game and the cutting; the visibility of the timing
        // bar tells them apart. SideOrderComplete accepts no other state, so it must be set before
        // a side is picked.
        SideOrderState = kFoodUnripe;
        SidePile->setSpriteFrame(std::string(kDir) + kSidePileFrame);
        SideOrderSetBoolShow(true);
    }
}

void PartySnowfieldLevel::SideOrderSetBoolShow(bool show) {
    if (!SideTimingBar || !SideMarker) return;
    SideTimingBar->setVisible(show);
    // Opening and closing both stop the marker and put it back at the left end, so each game
    // starts from the same point.
    SideMarker->stopAllActions();
    SideMarker->setPosition({kMarkerLeft, kMarkerY});
    if (!show) return;
    if (teachRunning()) {
        AddTeachStep();
        // Step() is read after the AddTeachStep call above, so kTeachNightMarkerStep has to be the
        // value seen after that call.
        const bool nightSecond =
            !BoolDayTime && TeachObject && TeachObject->Step() == kTeachNightMarkerStep;
        const float x = nightSecond ? kTeachNightMarkerX : kTeachMarkerX;
        const float t = nightSecond ? kTeachNightMarkerSeconds : kTeachMarkerSeconds;
        // In the tutorial the marker makes one move and rests at a fixed point: x 107 lies in the
        // zone of side 1, x 35 in that of side 0. Its arrival moves the tutorial on.
        SideMarker->runAction(engine::Sequence::create(
            engine::DelayTime::create(kMarkerWait), engine::MoveTo::create(t, {x, kMarkerY}),
            engine::CallFunc::create([this] { AddTeachStep(); })));
        return;
    }
    engine::Sprite* marker = SideMarker;
    // The endless sweep is started from a callback because a RepeatForever has no end and cannot
    // be a step of a Sequence. It covers 200 units in 0.8 seconds, so after the 0.2 second wait
    // the marker passes x 70 at 0.46 seconds and x 140 at 0.74.
    marker->runAction(engine::Sequence::create(
        engine::DelayTime::create(kMarkerWait), engine::CallFunc::create([marker] {
            marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveTo::create(kMarkerLeg, {kMarkerRight, kMarkerY}),
                engine::MoveTo::create(kMarkerLeg, {kMarkerLeft, kMarkerY}))));
        })));
}

void PartySnowfieldLevel::SideOrderCreateFoods(int side) {
    if (side < 0 || side >= kSides) return;
    AddTeachStep();
    // Hiding the bar also ends the choice: ClickSideOrder picks a side only while the bar is
    // visible, so a second tap cannot change it during cutting.
    SideOrderSetBoolShow(false);
    SideOrderSideId = side;
    if (PropOn(kPropInstantCook)) {
        SideOrderComplete(side);
        PlayPropCookingAct(kSidePile);
        return;
    }
    McAudio::playEffect(sound_effects::kChopSwish);
    if (SideKnife) {
        SideKnife->setVisible(true);
        GameControl::StudioNodePlay(kKnifeNodeFile, SideKnife, true, 1.f);
    }
    SideOrderSetTexture(side);
    ClearBar(SideBar);
    CreateProgressTimer(kBarGreen, SideBar, SideMakeTime, kBarScale);
    // The side is captured with the call, and each later stage passes it on to the next.
    After(SidePileHit, static_cast<float>(SideMakeTime) + kReadyDelay,
          [this, side] { SideOrderComplete(side); });
}

void PartySnowfieldLevel::SideOrderComplete(int side) {
    // Only a side still being cut can become ready, so a call that comes after the order was
    // emptied changes nothing.
    if (SideOrderState != kFoodUnripe) return;
    if (SideKnife) {
        SideKnife->setVisible(false);
        SideKnife->stopAllActions();
    }
    McAudio::playEffect(sound_effects::kDrinksOk);
    SideOrderState = kFoodGood;
    SideOrderSetTexture(side);
    // The elf or the tutorial ends the chain here, and the side stays good until it is poured or
    // emptied.
    if (PropOn(kPropIceElf) || teachRunning()) {
        ClearBar(SideBar);
        UsePropIceAct(PropUseWork, kElfSideOrder);
        AddTeachStep();
        return;
    }
    ClearBar(SideBar);
    CreateProgressTimer(kBarBlue, SideBar, SideBadTime, kBarScale);
    After(SidePileHit, SideBadTime * 0.5f, [this, side] { SideOrderRed(side); });
}

// The state stays kFoodGood through this second half, so the side can still be poured. With a
// SideBadTime of 8 seconds this runs 4 seconds after ready and SideOrderBad at 8.
void PartySnowfieldLevel::SideOrderRed(int side) {
    if (SideOrderState != kFoodGood) return;
    ClearBar(SideBar);
    if (PropOn(kPropIceElf)) {
        UsePropIceAct(PropUseWork, kElfSideOrder);
        return;
    }
    CreateProgressTimer(kBarDarkBlue, SideBar, SideBadTime, kBarScale);
    After(SidePileHit, SideBadTime * 0.5f, [this, side] { SideOrderBad(side); });
}

void PartySnowfieldLevel::SideOrderBad(int side) {
    if (SideOrderState == kFoodNull) return;
    ClearBar(SideBar);
    if (PropOn(kPropIceElf)) {
        UsePropIceAct(PropUseWork, kElfSideOrder);
        return;
    }
    McAudio::playEffect(sound_effects::kFoodIceBad);
    SideOrderState = kFoodBad;
    SideOrderSetTexture(side);
    ReportFailure(kFailureThawed, kSlotSideOrder);
}

void PartySnowfieldLevel::SideOrderSetTexture(int side) {
    if (!SidePile || side < 0 || side >= kSides) return;
    static constexpr const char* kFrames[] = {"SideOrder/Pile_Foods_", "SideOrder/Pile_Foods_End_",
                                              "SideOrder/Pile_Foods_Bad_"};
    // The state is used as an index into kFrames, so kFoodNull must not get past this line. State
    // kFoodBad with side 1 gives Pile_Foods_Bad_1.png.
    if (SideOrderState < kFoodUnripe || SideOrderState > kFoodBad) return;
    SidePile->setPosition(kSidePile);
    if (SideOrderState == kFoodUnripe) {
        McAnimation::ActCutVegetables(SidePile);
    } else if (SideOrderState == kFoodGood) {
        SidePile->stopAllActions();
        SidePile->setScale(1);
    }
    SidePile->setSpriteFrame(std::string(kDir) + kFrames[SideOrderState] + std::to_string(side) +
                             ".png");
}

// Moves one portion to place 2 of the stone table. An empty vessel or a finished dish on the table
// ignores the tap; an occupied place bounces and the portion stays in the vessel.
void PartySnowfieldLevel::SideClickFoods(int k) {
    if (k < 0 || k >= kSides || SideVesselNum[k] <= 0 || TableDishId != -1) return;
    if (TableMaterialId[2] != -1) {
        TableMaterialsShake(2);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    putMaterial(2, k);
    --SideVesselNum[k];
    showVessel(k);
}

// Shows the first SideVesselNum[k] sprites and hides the rest, so it has to be called after each
// change of the count. With 2 portions, sprites 0 and 1 are visible.
void PartySnowfieldLevel::showVessel(int k) {
    for (int j = 0; j < kPortions; ++j)
        if (VesselPortion[k][j]) VesselPortion[k][j]->setVisible(j < SideVesselNum[k]);
}

void PartySnowfieldLevel::emptySideOrder() {
    SideOrderState = kFoodNull;
    SideOrderSideId = -1;
    ClearBar(SideBar);
    if (SideKnife) {
        SideKnife->setVisible(false);
        SideKnife->stopAllActions();
    }
    // Also brings the marker back to its start. With false the function returns before its
    // tutorial part, so no tutorial step is added here.
    SideOrderSetBoolShow(false);
    if (SidePile) {
        SidePile->stopAllActions();
        SidePile->setScale(1);
        SidePile->setSpriteFrame(std::string(kDir) + kSidePileFrame);
        McAnimation::PutInVesselAct(SidePile, kSidePile, 1);
    }
    // Cancels a ready or spoiling stage that is still waiting, which could otherwise act on the
    // next side being cut.
    if (SidePileHit) SidePileHit->stopAllActions();
    UsePropIceAct(PropUseNormal, kElfSideOrder);
}
