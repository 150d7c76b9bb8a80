// The cocoa machine, which brews cocoa into every empty cup while its
// turning part spins, and the six endless piles of cups and ingredients.
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

using namespace coffee;

namespace {

// Runs two stations of the coffee table. A tap on the cocoa machine moves State from FoodNull to
// FoodUnripe, and the end of the timer, or the instant-cook prop at once, calls BrewEnd, which
// frees the machine and fills the empty cups. A tap on the cups answers with a press flag, while
// deletion and the end of a touch take the bare cup number. The piles hold no stock: a tap greys a
// pile and returns a flag that doubles as its ingredient number, from which the release and shake
// calls find the pile again.
constexpr int kZMachine = 2;
constexpr int kZHit = 2;
constexpr int kZTurning = 1;
constexpr int kZCupBase = 2;
constexpr int kZBar = 15;
constexpr int kZPileTop = 10;
constexpr float kTurnSeconds = 3.f;

std::string Goods(const std::string& name) {
    return std::string(kDir) + "SceneGoods/" + name;
}
std::string Touch(const char* name) {
    return std::string(kDir) + "GoodsTouch/" + name;
}

}  // namespace

// ---- the cocoa machine ------------------------------------------------------------

CoffeeGoodsKitchenCocoa* CoffeeGoodsKitchenCocoa::create(GameSceneCoffee* scene) {
    return engine::createObject<CoffeeGoodsKitchenCocoa>(scene);
}

bool CoffeeGoodsKitchenCocoa::init(GameSceneCoffee* scene) {
    if (!InitStation(scene, kHouse, kKitchenCocoa, false)) return false;
    // A kitchen that is not clear still counts as success, only without pictures, hit areas or a
    // progress bar.
    if (!BoolGoodsClear) return true;
    ReadKnobs("cocoa cups", kKitchenCocoa);
    Machine = Visual(Goods("Kitchen_Goods_1.png"), this, kZMachine, kCocoaPos);
    if (Machine) {
        const engine::Size size = Machine->getContentSize();
        // The turning part is a child of the machine, so its position is in the machine's own
        // coordinates: half the size is its centre.
        Turning = Visual(Goods("Kitchen_Goods_1_Act.png"), Machine, kZTurning,
                         {size.width / 2, size.height / 2});
        if (Turning) Turning->setTag(kTagStaysPaused);
        if (Owner) Owner->ClearGoodsParticle(Machine, kFoodCocoa, {0, 0});
    }
    MachineHit = HitArea(Touch("Touch_Cocoa.png"), this, kZHit, kCocoaPos);
    CupsHit = HitArea(Touch("Touch_Cocoa_Food.png"), this, kZHit, kCupsHit);
    GoodsParentCreateProNodeRun(this, 0, kZBar, kCocoaBar, kBarScale);
    return true;
}

// Returns whether the tap hit the machine, even when no brew starts. With act false it is a plain
// hit test, and a tap during a brew changes nothing, so two brew timers cannot overlap.
bool CoffeeGoodsKitchenCocoa::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(MachineHit, point)) return false;
    if (!act || State != FoodNull) return true;
    GameControl::SetGoodsColourGray(Machine, true);
    State = FoodUnripe;
    // State is already FoodUnripe here, which BrewEnd insists on, so the brew can end within this
    // call. Neither the rotation, the bar nor the timer is started.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kCocoaBar);
        BrewEnd();
        return true;
    }
    McAudio::playEffect(sound_effects::kCocoaMachine);
    // The endless rotation is added once. BrewEnd pauses it and later brews resume it from the
    // angle where it stopped: after a first brew of 4 seconds, at 3 seconds a turn, that is 120
    // degrees past a full turn. Adding it for each brew would leave several rotations on one
    // sprite.
    if (Turning && BoolActFirst) {
        Turning->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.f)));
        BoolActFirst = false;
    } else if (Turning) {
        Turning->resume();
    }
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    After(this, static_cast<float>(MakeTime), [this] { BrewEnd(); });
    return true;
}

// Ends a brew by timer or prop; the state check makes a second call for the same brew do nothing.
void CoffeeGoodsKitchenCocoa::BrewEnd() {
    if (State != FoodUnripe) return;
    McAudio::playEffect(sound_effects::kMachineOk);
    State = FoodNull;
    GoodsParentDeleteProBarId(0);
    if (Turning) Turning->pause();
    if (Owner && Owner->TeachRunning()) Owner->AddTeachStep();
    for (int c = 0; c < Num; ++c) {
        // Cups still full keep their sprite, so a brew with no empty cup adds nothing. With only
        // cup 1 taken, just cup 1 is refilled.
        if (BoolCupFood[c]) continue;
        BoolCupFood[c] = true;
        CupSprite[c] = Visual(Goods("Table_Food_2.png"), this, kZCupBase + c, kCupPos[c]);
        McAnimation::PutInVesselAct(CupSprite[c], kCupPos[c], 1.f);
    }
}

void CoffeeGoodsKitchenCocoa::ReleaseMachine() {
    GameControl::SetGoodsColourGray(Machine, false);
}

// One hit area covers the whole row, so the tap picks the lowest full cup, not the one under the
// finger. With cup 0 empty and cup 1 full it returns 10 + 1 = 11; with none full, -1.
int CoffeeGoodsKitchenCocoa::ClickSideOrder(engine::Vec2 point) {
    if (!Hits(CupsHit, point)) return -1;
    for (int c = 0; c < Num; ++c) {
        if (!BoolCupFood[c]) continue;
        McAnimation::ActFoodBtnDown(CupSprite[c], 1.f);
        return kFlagCup + c;
    }
    return -1;
}

// Marks the cup empty for the next brew to refill, and clears the pointer that TouchEndGoodsRunAct
// tests.
void CoffeeGoodsKitchenCocoa::DeleteGoodsNodeNum(int cup) {
    if (cup < 0 || cup >= Num) return;
    BoolCupFood[cup] = false;
    GameControl::DeleteGoodsNodeChild(CupSprite[cup]);
    CupSprite[cup] = nullptr;
}

void CoffeeGoodsKitchenCocoa::TouchEndGoodsRunAct(engine::Vec2 point, int cup) {
    if (cup < 0 || cup >= Num || !CupSprite[cup]) return;
    GoodsParentTouchEndRunAct(point, CupsHit, CupSprite[cup], kCupPos[cup], 1.f);
}

// ---- the piles ----------------------------------------------------------------------

CoffeeGoodsSideOrder* CoffeeGoodsSideOrder::create(GameSceneCoffee* scene) {
    return engine::createObject<CoffeeGoodsSideOrder>(scene);
}

bool CoffeeGoodsSideOrder::init(GameSceneCoffee* scene) {
    if (!InitStation(scene, kHouse, kPileFoods[0], true)) return false;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int food = kPileFoods[pile];
        // A pile whose food is not clear is skipped but keeps its index, so the flags of the other
        // piles do not shift.
        if (!GoodsParentGetGoodsClear(food, true)) continue;
        // Earlier piles draw over later ones: pile 0 gets z 10 and pile 5 gets z 5.
        Pile[pile] = Visual(Goods("Table_Food_" + std::to_string(food) + ".png"), this,
                            kZPileTop - pile, kPilePos[pile]);
        PileHit[pile] = HitArea(Touch(pile < 2 ? "Touch_Cup.png" : "Touch_SideOrder.png"), this,
                                kZHit, kPilePos[pile]);
        if (Owner && Pile[pile]) Owner->ClearGoodsParticle(Pile[pile], food, {0, 0});
    }
    return true;
}

// Pile 3 returns 2 + 3 = 5, which is also kIngMilk. The pile stays grey until SetGoodsColourGray
// is called with that number.
int CoffeeGoodsSideOrder::ClickSideOrder(engine::Vec2 point) {
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!Hits(PileHit[pile], point)) continue;
        GameControl::SetGoodsColourGray(Pile[pile], true);
        return kFlagPile + pile;
    }
    return -1;
}

// Lifts the grey again. Ingredients that come from no pile are ignored: kIngCocoa gives 8 - 2 = 6,
// past the last pile.
void CoffeeGoodsSideOrder::SetGoodsColourGray(int ingredient) {
    const int pile = ingredient - kFlagPile;
    if (pile >= 0 && pile < kPiles) GameControl::SetGoodsColourGray(Pile[pile], false);
}

void CoffeeGoodsSideOrder::RunFoodPileShake(int ingredient) {
    const int pile = ingredient - kFlagPile;
    // The cup piles stay still.
    if (pile >= 2 && pile < kPiles && Pile[pile])
        McAnimation::PutInFoodPileAct(Pile[pile], kPilePos[pile]);
}
