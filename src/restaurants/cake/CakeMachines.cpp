// The drinks and dessert machines: each batch fills every empty place at
// once. The drinks machine starts by itself (1 s after the build and 1 s
// after each serve, when idle); the dessert machine on a tap.
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "restaurants/cake/GameSceneCake.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace cake;

namespace {

// Runs two machines whose batches fill whichever places stand empty when the batch ends. Both
// follow one cycle: MachineState is -1 while idle and 0 while a batch runs, a timer of MakeTime
// seconds leads to the end method, and that method sets the state back to -1. BoolFoodReady links
// cooking to serving: the end method sets it, the dish lookups read it and serving clears it.
// Serving a drink also schedules the next batch, whereas desserts wait for a tap on the machine.
// The build has to come first, since a start without a Machine does nothing.
constexpr int kZMachine = 2;
constexpr int kZMachineHit = 3;
constexpr int kZCup = 3;  // + cup
constexpr int kZPlaceHit = 2;
constexpr int kZDessert = 2;
constexpr int kZWorking = 1;
constexpr int kZBar = 10;
constexpr int kDrinksFadeTag = 3301;
constexpr const char* kWorkingFile = "GameAction/GameSceneAct/Scene_3_Act/DrinksNode.csb";

std::string Goods(const char* name) {
    return std::string(kGoods) + name;
}
std::string Touch(const char* name) {
    return std::string(kTouch) + name;
}

}  // namespace

// ---- drinks -------------------------------------------------------------------------

CakeGoodsDrinks* CakeGoodsDrinks::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsDrinks>(scene);
}

bool CakeGoodsDrinks::init(GameSceneCake* scene) {
    if (!InitStation(scene, kHouse, kKitchenDrinks, false)) return false;
    CreateGoodsInit();
    return true;
}

// With BoolGoodsClear false nothing is built and init still succeeds; AutoDrinksTime then stops at
// its own test of Machine.
void CakeGoodsDrinks::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("drinks machine", kKitchenDrinks);
    Machine = Visual(Goods("Kitchen_Goods_4.png"), this, kZMachine, kDrinksMachine);
    if (!Machine) return;
    if (Owner) Owner->ClearGoodsParticle(Machine, kFoodDrink, {0, 0});
    Working = GameControl::ReturnStudioNode(kWorkingFile, kDrinksWorking);
    if (Working) {
        Working->setOpacity(0);
        Machine->addChild(Working, kZWorking);
        GameControl::StudioNodePlay(kWorkingFile, Working, true, 1.f);
    }
    MachineHit = HitArea(Touch("Touch_Drinks.png"), this, kZMachineHit, kDrinksMachine);
    // The cups are built once and later shown or hidden; they start hidden because no drink is
    // ready yet. Their z order rises with the index (3, 4, 5), so a cup covers its left neighbour
    // where they overlap.
    for (int c = 0; c < Num; ++c) {
        Cup[c] = Visual(Goods("Drinks_Base.png"), this, kZCup + c, kCupPos[c]);
        if (!Cup[c]) continue;
        Visual(Goods("Drinks_Node.png"), Cup[c], 1,
               {Cup[c]->getContentSize().width / 2, Cup[c]->getContentSize().height / 2});
        Cup[c]->setVisible(false);
    }
    GoodsParentCreateProNodeRun(this, 0, kZBar, kDrinksBar, kMachineBarScale);
    After(Machine, kDrinksFirstBatch, [this] { AutoDrinksTime(); });
}

// The state test absorbs surplus calls. Two serves 0.3 s apart schedule two calls; the first
// starts a batch, and the second finds state 0 and returns if that batch is still running.
void CakeGoodsDrinks::AutoDrinksTime() {
    if (MachineState != -1 || !Machine) return;
    MachineState = 0;
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    if (Working) {
        // A fade still running under this tag is stopped first, so that a fade in and a fade out
        // do not both drive the opacity.
        Working->stopActionByTag(kDrinksFadeTag);
        auto* fade = engine::FadeTo::create(kDrinksFade, 255);
        fade->setTag(kDrinksFadeTag);
        Working->runAction(fade);
    }
    // With the instant prop the batch ends within this call, and the return keeps the timer below
    // from ending it a second time.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kDrinksBar);
        DrinksTimeEnd();
        return;
    }
    McAudio::playEffect(sound_effects::kDrinksMake);
    After(this, static_cast<float>(MakeTime), [this] { DrinksTimeEnd(); });
}

void CakeGoodsDrinks::DrinksTimeEnd() {
    McAudio::playEffect(sound_effects::kDrinksOk);
    MachineState = -1;
    if (Working) {
        Working->stopActionByTag(kDrinksFadeTag);
        auto* fade = engine::FadeTo::create(kDrinksFade, 0);
        fade->setTag(kDrinksFadeTag);
        Working->runAction(fade);
    }
    // Readiness is read at the end of the batch, not at its start: a cup served while the machine
    // runs is refilled by that same batch. Cups that are still full are skipped and do not replay
    // the animation.
    for (int c = 0; c < Num; ++c) {
        if (BoolFoodReady[c] || !Cup[c]) continue;
        BoolFoodReady[c] = true;
        Cup[c]->setVisible(true);
        McAnimation::PutInVesselAct(Cup[c], kCupPos[c], 1.f);
    }
    GoodsParentDeleteProBarId(0);
}

// The touch area is the machine, not the single cup, so a tap takes the first ready cup. The
// result is a press flag: cup 1 gives 22 + 1 = 23. A miss and a machine without a ready drink both
// give -1.
int CakeGoodsDrinks::ClickBreakPlateID(engine::Vec2 point) {
    if (!Hits(MachineHit, point)) return -1;
    for (int c = 0; c < Num; ++c) {
        if (!BoolFoodReady[c]) continue;
        McAnimation::ActFoodBtnDown(Cup[c], 1.f);
        return c + kFlagCup;
    }
    return -1;
}

int CakeGoodsDrinks::ClickGetFoodIDPeople() const {
    for (int c = 0; c < Num; ++c)
        if (BoolFoodReady[c]) return kDishDrink;
    return -1;
}

engine::Sprite* CakeGoodsDrinks::CreateFoodLogoId() const {
    return Visual(Goods("Drinks_Node.png"), nullptr, 0, {0, 0});
}

void CakeGoodsDrinks::CreatePeopleMoveFood(int cup, engine::Vec2 target) {
    if (cup < 0 || cup >= Num || !BoolFoodReady[cup] || !Owner) return;
    Owner->FlyDish(CreateFoodLogoId(), this, kCupPos[cup] + engine::Vec2{0, kDrinkRise}, 1.f,
                   target, kDrinkFlightScale);
    // The cup is hidden, not removed, because DrinksTimeEnd shows the same sprite again.
    if (Cup[cup]) Cup[cup]->setVisible(false);
    BoolFoodReady[cup] = false;
    After(Machine, kDrinksAfterServe, [this] { AutoDrinksTime(); });
}

// The release point picks the animation: still on the machine, the cup settles at its place;
// elsewhere, the press is cancelled.
void CakeGoodsDrinks::TouchEndGoodsRunAct(engine::Vec2 point, int cup) {
    if (cup < 0 || cup >= Num || !Cup[cup]) return;
    if (Hits(MachineHit, point))
        McAnimation::PutInVesselAct(Cup[cup], kCupPos[cup], 1.f);
    else
        McAnimation::ActFoodBtnCancel(Cup[cup], 1.f);
}

// ---- dessert ------------------------------------------------------------------------

CakeGoodsDessert* CakeGoodsDessert::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsDessert>(scene);
}

bool CakeGoodsDessert::init(GameSceneCake* scene) {
    if (!InitStation(scene, kHouse, kKitchenDessert, false)) return false;
    CreateGoodsInit();
    return true;
}

void CakeGoodsDessert::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("dessert machine", kKitchenDessert);
    Machine = Visual(Goods("Kitchen_Goods_5.png"), this, kZMachine, kDessertMachine);
    if (!Machine) return;
    if (Owner) Owner->ClearGoodsParticle(Machine, kFoodDessert, {0, 0});
    MachineHit = HitArea(Touch("Touch_Dessert.png"), this, kZMachineHit, kDessertMachine);
    for (int p = 0; p < Num; ++p)
        PlaceHit[p] = HitArea(Touch("Touch_Dessert_Food.png"), this, kZPlaceHit, kDessertPos[p]);
    GoodsParentCreateProNodeRun(this, 0, kZBar, kDessertBar, kMachineBarScale);
    Glow = Visual(Goods("Kitchen_Goods_5_Act.png"), Machine, 1, kDessertGlow);
    if (Glow) {
        Glow->setVisible(false);
        GameControl::PlayNodeLightAct(Glow, kGlowAlpha, 1.f);
    }
}

// The result says whether the machine was hit, even when it is busy or `act` is false. Grey and a
// new batch need both `act` and an idle machine; the grey then lasts until ReleaseMachine, whether
// or not the batch has ended.
bool CakeGoodsDessert::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(MachineHit, point)) return false;
    if (act && MachineState == -1) {
        GameControl::SetGoodsColourGray(Machine, true);
        CreateOvenFood();
    }
    return true;
}

void CakeGoodsDessert::ReleaseMachine() {
    GameControl::SetGoodsColourGray(Machine, false);
}

// `index` counts from the dessert machine's flag, 12. The places' flags start at 19, so 7 is
// subtracted: flag 20 arrives as index 8 and means place 1. Indexes 1 to 6 come out negative and
// are ignored, as they belong to other stations.
void CakeGoodsDessert::ReleasePress(int index, engine::Vec2 point) {
    const int place = index - (kFlagDessertPlace - kFlagDessertMachine);
    if (index == 0)
        ReleaseMachine();
    else if (place >= 0)
        TouchEndPlateRunAct(point, place);
}

void CakeGoodsDessert::CreateOvenFood() {
    if (MachineState != -1 || !Machine) return;
    MachineState = 0;
    if (Glow) Glow->setVisible(true);
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kDessertBar);
        CreateFoodProBarEnd();
        return;
    }
    McAudio::playEffect(sound_effects::kMachineStart);
    After(this, static_cast<float>(MakeTime), [this] { CreateFoodProBarEnd(); });
}

// An empty place gets a new sprite, since serving deletes the old one. The finishing sound depends
// on `filled`, so a batch that finds no empty place ends without it but still frees the machine.
void CakeGoodsDessert::CreateFoodProBarEnd() {
    MachineState = -1;
    if (Glow) Glow->setVisible(false);
    GoodsParentDeleteProBarId(0);
    bool filled = false;
    for (int p = 0; p < Num; ++p) {
        if (BoolFoodReady[p]) continue;
        Dessert[p] = Visual(Goods("Food_7.png"), this, kZDessert, kDessertPos[p]);
        McAnimation::PutInVesselAct(Dessert[p], kDessertPos[p], 1.f);
        BoolFoodReady[p] = true;
        filled = true;
    }
    if (filled) McAudio::playEffect(sound_effects::kMachineOk);
}

// An empty place still answers with its flag, place 2 with 19 + 2 = 21; ClickGetFoodIDPeople tells
// a full place from an empty one.
int CakeGoodsDessert::ClickBreakPlateID(engine::Vec2 point) {
    for (int p = 0; p < Num; ++p) {
        if (!Hits(PlaceHit[p], point)) continue;
        if (Dessert[p]) McAnimation::ActFoodBtnDown(Dessert[p], 1.f);
        return p + kFlagDessertPlace;
    }
    return -1;
}

int CakeGoodsDessert::ClickGetFoodIDPeople(int place) const {
    return place >= 0 && place < Num && BoolFoodReady[place] ? kDishDessert : -1;
}

engine::Sprite* CakeGoodsDessert::CreateFoodLogoId() const {
    return Visual(Goods("Food_7.png"), nullptr, 0, {0, 0});
}

void CakeGoodsDessert::CreatePeopleMoveFood(int place, engine::Vec2 target) {
    if (place < 0 || place >= Num || !BoolFoodReady[place] || !Owner) return;
    Owner->FlyDish(CreateFoodLogoId(), this, kDessertPos[place], 1.f, target, kDessertFlightScale);
    GameControl::DeleteGoodsNodeChild(Dessert[place]);
    // Clearing the pointer keeps later taps on this place from animating the deleted sprite.
    Dessert[place] = nullptr;
    BoolFoodReady[place] = false;
}

void CakeGoodsDessert::TouchEndPlateRunAct(engine::Vec2 point, int place) {
    if (place < 0 || place >= Num) return;
    GoodsParentTouchEndRunAct(point, PlaceHit[place], Dessert[place], kDessertPos[place], 1.f);
}
