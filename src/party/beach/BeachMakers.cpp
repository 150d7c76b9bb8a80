// The ice-cream makers: cones and toppings, the freezing and two-half
// melting timers, the melted look, emptying, the bell marker, the rescues
// and the ice elves.
#include <functional>
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "party/PartySandbeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace beach;

namespace {

// Takes a maker from empty through freezing and ready to melted, and back to empty. A cone goes
// into the first maker without one and starts a chain of delayed calls: freezing, then two halves
// of melting. Each call checks the maker's state before it acts and schedules the next one.
// Toppings go only to the maker at BellMakerId, which the bell moves. IceDeleteFunc is the common
// way back to empty, for the rescues too.
void After(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    // The wait is an action of the node, so the node's stopAllActions also drops the call.
    // IceDeleteFunc relies on this to end the timers of a maker.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

engine::Sprite* IcePiece(const char* frame, engine::Node* parent, int z, engine::Vec2 at,
                         engine::Vec2 anchor) {
    return GameControl::CreateSpriteWith(std::string(kIceDir) + frame, parent, z, at, 1, anchor);
}

}  // namespace

// ---- cones and toppings -----------------------------------------------------------

void PartySandbeachLevel::ClickTrueIceAddFoods(int pile, int /*sameJudge*/) {
    if (pile < kPileCone || pile > kToppings || !Pile[pile].built) return;
    // The pile turns grey for the press even when no maker can take the piece. Stock falls only
    // after IceAddFoodsFunc reports that the piece was placed.
    GameControl::SetGoodsColourGray(Pile[pile].art, true);
    if (IceAddFoodsFunc(pile)) TakePiece(pile);
}

// Returns true only when something was placed. A cone needs a maker without a cone. A topping
// needs the bell's maker to hold a ready ice cream without that topping, so none can be added
// while it freezes or after it has melted.
bool PartySandbeachLevel::IceAddFoodsFunc(int k) {
    if (k == 0) {
        for (int m = 0; m < MakerNum; ++m) {
            if (Maker[m].parts[0]) continue;
            IceSetAddFoodsFunc(m, 0);
            return true;
        }
        return false;
    }
    if (k < 1 || k > kToppings || !makerOk(BellMakerId)) return false;
    const BeachMaker& maker = Maker[BellMakerId];
    if (maker.parts[k] || maker.state != kFoodGood) return false;
    IceSetAddFoodsFunc(BellMakerId, k);
    return true;
}

// The cone sits on the table and everything else is its child, so removing the cone later takes
// the cream and toppings with it. A topping without a cone draws nothing.
void PartySandbeachLevel::IceSetAddFoodsFunc(int m, int n) {
    if (!makerOk(m) || n < 0 || n >= kComponents) return;
    BeachMaker& maker = Maker[m];
    const ComponentLook& look = kComponentLooks[n];
    if (n == 0) {
        maker.cone =
            IcePiece(look.frame, TableSprite, look.z, kMakerPlaces[m].iceCream, {0.5f, 0.5f});
    } else if (maker.cone) {
        IcePiece(look.frame, maker.cone, look.z, engine::Vec2{}, {0, 0});
    }
    maker.parts[n] = true;
    McAnimation::PutInVesselAct(maker.cone, kMakerPlaces[m].iceCream, 1);
    // This reads the parts, so parts[n] must already be set. For a bare cone it changes nothing;
    // the dish id of a plain ice cream is set when freezing ends.
    SetIceCreamMenuId(m);
    if (n != 0) return;
    // Only a cone gets this far. A topping leaves the state and the running melt timer as they
    // are, so adding one gains no time.
    maker.state = kFoodUnripe;
    engine::Node* water =
        GameControl::ReturnStudioNode(kWaterFile, kMakerPlaces[m].iceCream + kWaterOffset);
    TableSprite->addChild(water, kZWater);
    GameControl::StudioNodePlay(kWaterFile, water, 44, 108, 0, true);
    CreateProBarTimerFunc(kBarGreen, 0, m, MakeTime, kBarScale);
    const engine::Ptr<engine::Node> keptWater(water);
    // With a MakeTime of 5 the ice cream is ready after 5.18 s, just after the bar's 5 s. The call
    // runs on the maker's hit node, so emptying the maker cancels it.
    After(maker.hit, static_cast<float>(MakeTime) + kReadyDelay,
          [this, m, keptWater] { IceTimeFoodsComplete(m, keptWater.get()); });
}

// Finds the dish whose toppings are exactly those in the maker. With toppings 1 and 3 set, rows 0
// to 5 differ in at least one topping and row 6, {0, 1, 3}, matches, so IceMenuId becomes 6.
void PartySandbeachLevel::SetIceCreamMenuId(int m) {
    if (!makerOk(m)) return;
    BeachMaker& maker = Maker[m];
    bool any = false;
    for (int t = 1; t <= kToppings; ++t) any = any || maker.parts[t];
    if (!any) return;
    for (int d = 0; d < kDishCount; ++d) {
        // Rows that do not start with the cone, such as {5, -1}, are other dishes and can't match.
        if (kDishFoods[d][0] != 0) continue;
        bool listed[kComponents] = {};
        // Row 15 uses all five places and has no -1, so the count has to end the loop there.
        for (int f = 0; f < kComponents && kDishFoods[d][f] >= 0; ++f)
            if (kDishFoods[d][f] < kComponents) listed[kDishFoods[d][f]] = true;
        bool same = true;
        for (int t = 1; t <= kToppings; ++t) same = same && listed[t] == maker.parts[t];
        if (same) {
            maker.IceMenuId = d;
            return;
        }
    }
}

// ---- the timers -------------------------------------------------------------------

void PartySandbeachLevel::IceTimeFoodsComplete(int m, engine::Node* water) {
    if (!makerOk(m) || Maker[m].state != kFoodUnripe) return;
    BeachMaker& maker = Maker[m];
    if (water) water->removeFromParent();
    McAudio::playEffect(sound_effects::kDrinksOk);
    maker.state = kFoodGood;
    // Dish 0 is the plain ice cream. Toppings can be added only from now on, and each one replaces
    // this id.
    maker.IceMenuId = 0;
    if (maker.cone) IcePiece(kCreamLook.frame, maker.cone, kCreamLook.z, engine::Vec2{}, {0, 0});
    // In the tutorial no melt timer is started, so the ice cream stays ready for as long as the
    // player needs.
    if (BoolTeach) {
        DeleteProBarTimerFunc(0, m);
        if (OwnerScene) OwnerScene->GameTeachSceneNextStep(true);
        return;
    }
    if (PropOn(kPropIceElf)) {
        UsePropIceAct(PropUseWork, m);
        DeleteProBarTimerFunc(0, m);
        return;
    }
    // The melting time is split in two: a BadTime of 7 gives 3.5 s until IceTimeFoodsThaw and 3.5
    // s more until IceBadDeleteFoods.
    CreateProBarTimerFunc(kBarBlue, 0, m, BadTime, kBarScale);
    After(maker.hit, BadTime * 0.5f, [this, m] { IceTimeFoodsThaw(m); });
}

void PartySandbeachLevel::IceTimeFoodsThaw(int m) {
    if (!makerOk(m) || Maker[m].state != kFoodGood) return;
    // The elf is asked about again at each stage because it may have come into use since the last
    // one. Returning here schedules no second half, so the ice cream stays ready.
    if (PropOn(kPropIceElf)) {
        UsePropIceAct(PropUseWork, m);
        DeleteProBarTimerFunc(0, m);
        return;
    }
    CreateProBarTimerFunc(kBarDarkBlue, 0, m, BadTime, kBarScale);
    After(Maker[m].hit, BadTime * 0.5f, [this, m] { IceBadDeleteFoods(m); });
}

void PartySandbeachLevel::IceBadDeleteFoods(int m) {
    if (!makerOk(m) || Maker[m].state != kFoodGood) return;
    if (PropOn(kPropIceElf)) {
        DeleteProBarTimerFunc(0, m);
        return;
    }
    McAudio::playEffect(sound_effects::kFoodIceBad);
    Maker[m].state = kFoodBad;
    // The melted look is built from the parts, so they must still be set here. The maker stays
    // occupied until IceDeleteFunc empties it.
    IceThawFoodsState(m);
    DeleteProBarTimerFunc(0, m);
    ReportFailure(kFailureThawed, m);
}

void PartySandbeachLevel::IceThawFoodsState(int m) {
    engine::Sprite* cone = makerOk(m) ? Maker[m].cone : nullptr;
    if (!cone) return;
    cone->removeAllChildren();
    IcePiece(kMeltedCream.frame, cone, kMeltedCream.z, kMeltedCream.at, {0.5f, 0.5f});
    for (int t = 1; t <= kToppings; ++t) {
        if (!Maker[m].parts[t]) continue;
        const MeltedLook& look = kMeltedToppings[t - 1];
        IcePiece(look.frame, cone, look.z, look.at,
                 t == kToppings ? engine::Vec2{0, 0} : engine::Vec2{0.5f, 0.5f});
    }
}

void PartySandbeachLevel::IceDeleteFunc(int m) {
    if (!makerOk(m)) return;
    BeachMaker& maker = Maker[m];
    maker.state = kFoodNull;
    maker.IceMenuId = -1;
    DeleteProBarTimerFunc(0, m);
    if (maker.cone) maker.cone->removeFromParent();
    maker.cone = nullptr;
    for (bool& part : maker.parts) part = false;
    // Without this, a pending freeze or melt call of the removed cone could act on the next cone
    // in the same maker.
    if (maker.hit) maker.hit->stopAllActions();
    UsePropIceAct(PropUseNormal, m);
}

void PartySandbeachLevel::CreateProBarTimerFunc(int type, int row, int index, int seconds,
                                                float scale) {
    if (row != 0 || !makerOk(index)) return;
    // The old bar goes first, so the bars of freezing and of the two melting halves don't pile up
    // on one maker.
    DeleteProBarTimerFunc(row, index);
    CreateProgressTimer(type, Maker[index].bar, seconds, scale);
}

void PartySandbeachLevel::DeleteProBarTimerFunc(int row, int index) {
    if (row != 0 || !makerOk(index)) return;
    ClearBar(Maker[index].bar);
}

// ---- the bell -----------------------------------------------------------------------

bool PartySandbeachLevel::ClickBellTouch(engine::Vec2 pos) {
    if (!BellHit || !GameControl::BoolRectTouch(BellHit, pos)) return false;
    // The flag holds back only the ringing animation. A tap during the 0.8333 s still moves the
    // marker.
    if (BoolBellReady) {
        BoolBellReady = false;
        GameControl::StudioNodePlay(kBellFile, BellNode, 50, 225, 0, true);
        After(this, kBellRingSeconds, [this] { BoolBellReady = true; });
    }
    SetBellPostSign();
    return true;
}

// Looks for the next maker with a freezing or ready ice cream, first to the right and then from
// the start. With three makers and the marker on 1, it tries 2 and then 0. If neither qualifies,
// the marker stays and only the click sounds.
void PartySandbeachLevel::SetBellPostSign() {
    auto holds = [this](int m) {
        return Maker[m].state == kFoodUnripe || Maker[m].state == kFoodGood;
    };
    int next = -1;
    for (int m = BellMakerId + 1; m < MakerNum && next < 0; ++m)
        if (holds(m)) next = m;
    for (int m = 0; m < MakerNum && next < 0; ++m)
        if (m != BellMakerId && holds(m)) next = m;
    if (next < 0) {
        McAudio::playEffect(sound_effects::kClickFood);
    } else {
        glowworm(BellMakerId, false);
        glowworm(next, true);
        BellMakerId = next;
        McAudio::playEffect(sound_effects::kBell);
    }
    if (OwnerScene) OwnerScene->GameTeachSceneNextStep(true);
}

void PartySandbeachLevel::glowworm(int m, bool lit) {
    if (!makerOk(m) || !Maker[m].glowworm) {
        engine::log("PartySandbeach: maker %d has no glowworm", m);
        return;
    }
    if (lit)
        GameControl::StudioNodePlay(kGlowwormFile, Maker[m].glowworm, 15, 95, 0, true);
    else
        GameControl::StudioNodePlay(kGlowwormFile, Maker[m].glowworm, 115, 280, 95, true);
}

// ---- rescues and elves ------------------------------------------------------------

void PartySandbeachLevel::UseOverPropTrash() {
    for (int m = 0; m < MakerNum; ++m)
        if (Maker[m].state == kFoodBad) IceDeleteFunc(m);
}

void PartySandbeachLevel::UseOverPropThaw() {
    for (int m = 0; m < MakerNum; ++m) {
        if (Maker[m].state == kFoodBad) {
            IceDeleteFunc(m);
        } else if (Maker[m].state == kFoodGood) {
            IceDeleteFunc(m);
            // Emptying comes first because it stops the actions on the hit node and would cancel
            // the new cone's timer. The new cone is bare, freezes for the full MakeTime and costs
            // the pile no stock.
            IceSetAddFoodsFunc(m, 0);
        }
    }
}

void PartySandbeachLevel::UsePropIceAct(EnumPropUseId phase, int m) {
    // Buying ignores m and gives an elf to each maker that has none. Later phases only pass on to
    // an elf that exists, so IceDeleteFunc can ask for the normal phase without checking.
    if (phase == PropUseBuy) {
        for (int i = 0; i < MakerNum; ++i)
            if (!Maker[i].elf)
                Maker[i].elf = CreatePropIceAct(true, kMakerPlaces[i].elf, kElfScale, phase);
        return;
    }
    if (!makerOk(m)) return;
    if (phase == PropUseStart) {
        Maker[m].elf = CreatePropIceAct(true, kMakerPlaces[m].elf, kElfScale, phase);
        return;
    }
    if (Maker[m].elf) PropIceAct(Maker[m].elf, phase);
}
