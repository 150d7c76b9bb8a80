// The ice station: the maker freezes ice in up to three slots and hands
// each ice to the first empty vessel, where it stays good for BadTime and
// then thaws (the shop's only spoiled food). It reads both its kitchens
// (maker and vessels) itself.
#include <string>

#include "data/DataReadGame.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace coffee;

namespace {

// Freezes ice in the maker's slots and keeps it in the vessels until it is used, trashed or
// thawed. A tap fills the first free slot, whose timer ends in CreateFoodProBarEnd, and that
// passes the ice to the first empty vessel. A vessel's state is 0 when empty, 1 with good ice and
// 2 with thawed ice, and its own clock moves it from 1 to 2. The ice prop suspends that step, and
// UseOverPropThaw gives the good ice a new start. Vessels are cleared through emptyVessel, which
// keeps state, bar, clock and sprite in step.
constexpr int kZMaker = 2;
constexpr int kZHit = 2;
constexpr int kZLid = 10;
constexpr int kZLogo = 5;
constexpr int kZSlotPicture = 8;
constexpr int kZLocked = 15;
constexpr int kZMakerBar = 16;
constexpr int kZFrozenBar = 15;
constexpr int kZIce = 2;
constexpr int kGlowAlpha = 100;
constexpr float kGlowSeconds = 0.5f;
constexpr int kFrozenGauge = 3;
constexpr const char* kVesselHits[kPlaces] = {"Touch_Ice_1.png", "Touch_Ice_2.png",
                                              "Touch_Ice_3.png"};

std::string Goods(const std::string& name) {
    return std::string(kDir) + "SceneGoods/" + name;
}
std::string Touch(const char* name) {
    return std::string(kDir) + "GoodsTouch/" + name;
}

}  // namespace

CoffeeGoodsKitchenIce* CoffeeGoodsKitchenIce::create(GameSceneCoffee* scene) {
    return engine::createObject<CoffeeGoodsKitchenIce>(scene);
}

bool CoffeeGoodsKitchenIce::init(GameSceneCoffee* scene) {
    for (int& state : MakerState) state = FoodNull;
    if (!engine::Layer::init()) return false;
    Owner = scene;
    GoodsParentInit(kHouse);
    MakerClear = GoodsParentGetGoodsClear(kKitchenIceMaker, false);
    VesselsClear = GoodsParentGetGoodsClear(kKitchenIceVessels, false);
    // Both times come from the maker's row, including how long ice lasts in a vessel. The vessels'
    // row gives only their number.
    const int* maker = KitchenNowLevelInfo[kKitchenIceMaker];
    MakeTime = StationScene::ClampSeconds("ice maker", maker[SlotMakeTime]);
    BadTime = StationScene::ClampSeconds("ice maker", maker[SlotBadTime]);
    if (MakerClear) {
        Maker = Visual(Goods("KitchenIce/Kitchen_Goods_Node.png"), this, kZMaker, kIceMakerPos);
        if (Maker) {
            const engine::Size size = Maker->getContentSize();
            Visual(Goods("KitchenIce/Kitchen_Goods_Gaizi.png"), Maker, kZLid,
                   {size.width / 2, size.height / 2});
            if (Owner) Owner->ClearGoodsParticle(Maker, kFoodIce, {0, 0});
        }
        MakerHit = HitArea(Touch("Touch_Ice_Kitchen.png"), this, kZHit, kIceMakerPos);
    }
    if (!VesselsClear) return true;
    VesselNum =
        StationScene::ClampSlots("ice vessels", KitchenNowLevelInfo[kKitchenIceVessels][SlotNum]);
    for (int v = 0; v < VesselNum; ++v) {
        // Lower vessels draw in front: z 6, 5 and 4 for vessels 0, 1 and 2.
        Vessel[v] = Visual(Goods("Vessel_Ice.png"), this, 6 - v, kVesselPos[v], kVesselScale[v]);
        VesselHit[v] = HitArea(Touch(kVesselHits[v]), this, kZHit, kVesselPos[v]);
        GoodsParentCreateProNodeRunFrozen(this, v, kZFrozenBar, kVesselBar[v], kBarScale);
        GoodsParentPropIceAct(this, v);
        // Each vessel has its own node to run its thaw timer on, so emptyVessel can stop that one
        // timer without touching the others.
        VesselClock[v] = engine::Node::create();
        addChild(VesselClock[v]);
    }
    // The slots are set up only when both kitchens are clear, since the vessels' check above has
    // already returned otherwise.
    if (!MakerClear) return true;
    MakerNum = StationScene::ClampSlots("ice maker", maker[SlotNum]);
    for (int s = 0; s < kPlaces; ++s) {
        // Slots past the level's number get a cover and no bar, pictures or clock. With MakerNum
        // 1, slots 1 and 2 are covered.
        if (s >= MakerNum) {
            SlotLocked[s] = Visual(Goods("KitchenIce/Clear_Ice_" + std::to_string(s) + ".png"),
                                   Maker, kZLocked, kIceSlotPos[s]);
            continue;
        }
        GoodsParentCreateProNodeRun(this, s, kZMakerBar, kIceBar[s], kBarScale);
        SlotLogo[s] = Visual(Goods("KitchenIce/IceIng_Logo.png"), Maker, kZLogo, kIceSlotPos[s]);
        SlotPicture[s] = Visual(Goods("KitchenIce/Ing_" + std::to_string(s) + ".png"), Maker,
                                kZSlotPicture, kIceSlotPos[s]);
        for (engine::Sprite* hidden : {SlotLogo[s], SlotPicture[s]})
            if (hidden) hidden->setVisible(false);
        SlotClock[s] = engine::Node::create();
        addChild(SlotClock[s]);
    }
    return true;
}

// ---- the maker --------------------------------------------------------------------

bool CoffeeGoodsKitchenIce::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(MakerHit, point)) return false;
    if (act) {
        GameControl::SetGoodsColourGray(Maker, true);
        CreateOvenFood();
    }
    return true;
}

void CoffeeGoodsKitchenIce::ReleaseMaker() {
    GameControl::SetGoodsColourGray(Maker, false);
}

void CoffeeGoodsKitchenIce::CreateOvenFood() {
    int s = 0;
    while (s < MakerNum && MakerState[s] != FoodNull) ++s;
    // With every open slot busy the tap starts nothing.
    if (s >= MakerNum) return;
    // This must come before the prop's branch, because CreateFoodProBarEnd refuses a slot that is
    // not FoodUnripe.
    MakerState[s] = FoodUnripe;
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kIceBar[s]);
        CreateFoodProBarEnd(s);
        return;
    }
    McAudio::playEffect(sound_effects::kIceMachine);
    if (SlotLogo[s]) SlotLogo[s]->setVisible(true);
    if (SlotPicture[s]) {
        SlotPicture[s]->setVisible(true);
        GameControl::PlayNodeLightAct(SlotPicture[s], kGlowAlpha, kGlowSeconds);
    }
    GoodsParentCreateProBarTimerFunc(s, 0, static_cast<float>(MakeTime));
    After(SlotClock[s], static_cast<float>(MakeTime), [this, s] { CreateFoodProBarEnd(s); });
}

// Frees the slot before looking for a vessel, so the maker can freeze again even if the ice finds
// no place.
void CoffeeGoodsKitchenIce::CreateFoodProBarEnd(int slot) {
    if (slot < 0 || slot >= MakerNum || MakerState[slot] != FoodUnripe) return;
    McAudio::playEffect(sound_effects::kCookDone);
    MakerState[slot] = FoodNull;
    GoodsParentDeleteProBarId(slot);
    for (engine::Sprite* shown : {SlotLogo[slot], SlotPicture[slot]}) {
        if (!shown) continue;
        // The glow may be stopped halfway through a fade, so full opacity is restored for the
        // slot's next use.
        shown->stopAllActions();
        shown->setOpacity(255);
        shown->setVisible(false);
    }
    for (int v = 0; v < VesselNum; ++v)
        if (IceVesselState[v] == 0) {
            CreateVesselFrozenFood(v);
            return;
        }
    // Every vessel is full: the ice is lost.
}

// ---- the vessels ------------------------------------------------------------------

void CoffeeGoodsKitchenIce::CreateVesselFrozenFood(int vessel) {
    if (vessel < 0 || vessel >= VesselNum || !Vessel[vessel]) return;
    IceVesselState[vessel] = 1;
    GameControl::DeleteGoodsNodeChild(Ice[vessel]);
    Ice[vessel] = Visual(Goods("Table_Food_5.png"), Vessel[vessel], kZIce, kIceInVessel);
    McAnimation::PutInVesselAct(Ice[vessel], kIceInVessel, 1.f);
    // While the ice prop is on, new ice gets neither a bar nor a timer, so it stays good until
    // UseOverPropThaw replaces it or the vessel is emptied.
    if (StationScene::PropOn(kIceProp)) {
        GoodsParentSetIceAct(vessel, false);
        return;
    }
    GoodsParentCreateProBarTimerFuncFrozen(vessel, kFrozenGauge, static_cast<float>(BadTime));
    After(VesselClock[vessel], static_cast<float>(BadTime),
          [this, vessel] { DeleteFoodProBar(vessel); });
}

// Runs when a vessel's BadTime is over; a vessel that no longer holds good ice is left alone.
void CoffeeGoodsKitchenIce::DeleteFoodProBar(int vessel) {
    if (vessel < 0 || vessel >= VesselNum || IceVesselState[vessel] != 1) return;
    GoodsParentDeleteProBarIdFrozen(vessel);
    // Ice whose time runs out while the prop is on loses its bar but stays in state 1, with no
    // timer left. UseOverPropThaw gives it a new one.
    if (StationScene::PropOn(kIceProp)) return;
    McAudio::playEffect(sound_effects::kFoodIceBad);
    IceVesselState[vessel] = 2;
    // Only the frame changes, so Ice[vessel] remains the same sprite for later taps and for
    // emptyVessel.
    if (Ice[vessel]) Ice[vessel]->setSpriteFrame(Goods("Table_Food_5_Bad.png"));
    if (Owner) Owner->ReportFailure(kFailureThawed, kFailureVessel + vessel);
}

// Returns 13 plus the vessel, so vessel 1 gives 14, or -1 when no hit vessel has suitable ice.
// Thawed ice is accepted only with goodOnly false.
int CoffeeGoodsKitchenIce::ClickSideOrder(engine::Vec2 point, bool goodOnly) {
    for (int v = 0; v < VesselNum; ++v) {
        const int state = IceVesselState[v];
        if (!Hits(VesselHit[v], point) || !(state == 1 || (!goodOnly && state == 2))) continue;
        McAnimation::ActFoodBtnDown(Ice[v], 1.f);
        return kFlagVessel + v;
    }
    return -1;
}

void CoffeeGoodsKitchenIce::emptyVessel(int vessel) {
    if (vessel < 0 || vessel >= VesselNum || IceVesselState[vessel] == 0) return;
    GoodsParentSetIceAct(vessel, true);
    IceVesselState[vessel] = 0;
    GoodsParentDeleteProBarIdFrozen(vessel);
    // Without this the old timer would strike the next ice, whose state is 1 again. With a BadTime
    // of 10 seconds, ice taken at 4 and replaced at 6 would thaw at 10 instead of 16.
    if (VesselClock[vessel]) VesselClock[vessel]->stopAllActions();
    GameControl::DeleteGoodsNodeChild(Ice[vessel]);
    Ice[vessel] = nullptr;
}

void CoffeeGoodsKitchenIce::DeleteGoodsNodeNum(int vessel) {
    emptyVessel(vessel);
}

// Good and thawed ice can both be trashed. A tap that is merely counted leaves the ice in place;
// any other result empties the vessel, and one call empties at most one.
void CoffeeGoodsKitchenIce::ClickDeleteOvenFood(engine::Vec2 point) {
    if (!Owner) return;
    for (int v = 0; v < VesselNum; ++v) {
        if (IceVesselState[v] == 0 || !Hits(VesselHit[v], point)) continue;
        // The cast holds because init sets Owner from a GameSceneCoffee.
        const auto result = static_cast<GameSceneCoffee*>(Owner)->TrashTapCoffee(
            TrashClickCount[v], kFailureVessel + v, this, false);
        if (result == GameSceneCoffee::CoffeeTrashCounted) continue;
        emptyVessel(v);
        return;
    }
}

void CoffeeGoodsKitchenIce::TouchEndGoodsRunAct(engine::Vec2 point, int vessel) {
    if (vessel < 0 || vessel >= VesselNum || !Ice[vessel]) return;
    GoodsParentTouchEndRunAct(point, VesselHit[vessel], Ice[vessel], kIceInVessel, 1.f);
}

// ---- props ------------------------------------------------------------------------

void CoffeeGoodsKitchenIce::UseOverPropTrash() {
    for (int v = 0; v < VesselNum; ++v)
        if (IceVesselState[v] == 2) emptyVessel(v);
}

// Replaces each good ice with a new one, which starts a full BadTime however long the old one had
// lain. The prop must already read as off, or the new ice gets no timer either.
void CoffeeGoodsKitchenIce::UseOverPropThaw() {
    for (int v = 0; v < VesselNum; ++v) {
        // Read before emptyVessel resets it to 0; vessels with thawed ice are emptied and not
        // refilled.
        const int state = IceVesselState[v];
        emptyVessel(v);
        if (state == 1) CreateVesselFrozenFood(v);
    }
}

void CoffeeGoodsKitchenIce::PropIceUseActShow() {
    for (int v = 0; v < VesselNum; ++v) GoodsParentPropIceShow(v);
}
