// The drink machines: cups that fill by themselves, wait full, are served
// and fill again 0.8 s later.
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "restaurants/waffle/GameSceneWaffle.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace waffle;

namespace {

// Draw order within the station, from back to front: base 3, cup 4, pouring animation 5, machine
// 6. kZFull is separate, as it orders the drink among the children of the cup sprite.
constexpr int kZBase = 3;
constexpr int kZCup = 4;
constexpr int kZPouring = 5;
constexpr int kZMachine = 6;
constexpr int kZFull = 2;
constexpr const char* kPourFile = "GameAction/GameSceneAct/Scene_1_Act/DrinksNode.csb";

std::string DrinksFrame(const char* name) {
    return std::string(kDir) + "Kitchen_Drinks/" + name;
}

}  // namespace

WaffleGoodsDrinks* WaffleGoodsDrinks::create(GameSceneWaffle* scene) {
    return engine::createObject<WaffleGoodsDrinks>(scene);
}

bool WaffleGoodsDrinks::init(GameSceneWaffle* scene) {
    if (!InitStation(scene, kHouse, kKitchenDrinks, false)) return false;
    CreateGoodsInit();
    return true;
}

void WaffleGoodsDrinks::CreateGoodsInit() {
    // When the goods are not available the station is still created, but it has no sprites and
    // starts no filling.
    if (!BoolGoodsClear) return;
    ReadKnobs("drinks", kKitchenDrinks);
    // Num must not exceed waffle::kSlots, the length of the sprite arrays.
    for (int c = 0; c < Num; ++c) {
        Machine[c] =
            Visual(DrinksFrame("Kitchen_Drinks.png"), this, kZMachine, kCupPos[c] + kMachineShift);
        Cup[c] = Visual(DrinksFrame("Food_Null.png"), this, kZCup, kCupPos[c]);
        CupHit[c] =
            HitArea(std::string(kDir) + "GoodsTouch/Touch_Drinks.png", this, kZMachine, kCupPos[c]);
        Visual(DrinksFrame("Kitchen_Drinks_Base.png"), this, kZBase, kCupPos[c] + kBaseShift);
        GoodsParentCreateProNodeRun(this, c, kZMachine, kCupPos[c] + kDrinkBarShift,
                                    kDrinkBarScale);
        // Starts the cycle that then keeps itself going: AutoDrinksTime fills the cup,
        // DrinksTimeEnd marks it full, and DeleteDrinks schedules the next AutoDrinksTime after
        // serving.
        After(Machine[c], kDrinksFirstFill, [this, c] { AutoDrinksTime(c); });
    }
}

void WaffleGoodsDrinks::AutoDrinksTime(int cup) {
    if (cup < 0 || cup >= Num) return;
    CrateDrinksAct(cup);
    GoodsParentCreateProBarTimerFunc(cup, 0, static_cast<float>(MakeTime));
    // With the instant-cook prop the cup is completed in this same call. Returning here skips the
    // filling sound and the timer, which would otherwise finish the cup a second time.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kCupPos[cup] + kDrinkBarShift);
        DrinksTimeEnd(cup);
        return;
    }
    GetPlaySoundBool();
    After(this, static_cast<float>(MakeTime), [this, cup] { DrinksTimeEnd(cup); });
}

void WaffleGoodsDrinks::CrateDrinksAct(int cup) {
    // Any earlier animation of this cup is removed first, so that at most one is held in Pouring.
    // If the new one cannot be loaded, the cup still fills, just without the animation.
    GameControl::DeleteGoodsNodeChild(Pouring[cup]);
    Pouring[cup] = GameControl::ReturnStudioNode(kPourFile, kCupPos[cup] + kPourShift);
    if (!Pouring[cup]) return;
    addChild(Pouring[cup], kZPouring);
    GameControl::StudioNodePlay(kPourFile, Pouring[cup], true, 1.f);
}

// One lock is shared by all the cups, so machines that start together play the filling sound once.
// It opens again after kDrinksSoundLock seconds.
void WaffleGoodsDrinks::GetPlaySoundBool() {
    if (!SoundArmed) return;
    McAudio::playEffect(sound_effects::kDrinksMake);
    SoundArmed = false;
    After(this, kDrinksSoundLock, [this] { SoundArmed = true; });
}

void WaffleGoodsDrinks::DrinksTimeEnd(int cup) {
    if (cup < 0 || cup >= Num) return;
    McAudio::playEffect(sound_effects::kDrinksOk);
    GameControl::DeleteGoodsNodeChild(Pouring[cup]);
    Pouring[cup] = nullptr;
    Full[cup] = true;
    GoodsParentDeleteProBarId(cup);
    // The full picture is added on top of the empty cup, and only if it is not there yet, so a
    // repeated call does not stack a second one.
    if (Cup[cup] && !CupFullSprite[cup])
        CupFullSprite[cup] = GameControl::CreateSpriteWith(DrinksFrame("Food_Full.png"), Cup[cup],
                                                           kZFull, {0, 0}, 1.f, {0, 0});
}

// A cup that is still filling is passed over even when the point is on it. The flag is the cup
// number plus kFlagCup, so cup 1 gives kFlagCup + 1, and WalkDrinks subtracts the base again.
int WaffleGoodsDrinks::ClickGetFoodID(engine::Vec2 point) {
    for (int c = 0; c < Num; ++c) {
        if (!Full[c] || !Hits(CupHit[c], point)) continue;
        McAnimation::ActFoodBtnDown(Cup[c], 1.f);
        return c + kFlagCup;
    }
    return -1;
}

int WaffleGoodsDrinks::ClickGetFoodIDPeople(int cup) const {
    return cup >= 0 && cup < Num && Full[cup] ? kDishDrink : -1;
}

// What flies to the customer is a separate copy, made of the empty cup with the full picture on
// it. The real cup stays on the table, so it can be emptied at once and start refilling while the
// copy is still on its way.
void WaffleGoodsDrinks::CreatePeopleMoveFood(int cup, engine::Vec2 target) {
    if (cup < 0 || cup >= Num || !Full[cup] || !Owner) return;
    engine::Sprite* copy = Visual(DrinksFrame("Food_Null.png"), nullptr, 0, {0, 0});
    if (copy)
        GameControl::CreateSpriteWith(DrinksFrame("Food_Full.png"), copy, kZFull, {0, 0}, 1.f,
                                      {0, 0});
    Owner->FlyDish(copy, this, kCupPos[cup], 1.f, target, kDrinkFlightScale);
    DeleteDrinks(cup);
}

// Full is cleared at once, so the cup cannot be served twice during the pause before its refill.
// The index is not tested here; CreatePeopleMoveFood has already done so.
void WaffleGoodsDrinks::DeleteDrinks(int cup) {
    Full[cup] = false;
    GameControl::DeleteGoodsNodeChild(CupFullSprite[cup]);
    CupFullSprite[cup] = nullptr;
    After(Machine[cup], kDrinksRefill, [this, cup] { AutoDrinksTime(cup); });
}

// Ends the press look that ClickGetFoodID gave the cup, at the cup's layout position and normal
// scale.
void WaffleGoodsDrinks::TouchEndDrinksRunAct(engine::Vec2 point, int cup) {
    if (cup < 0 || cup >= Num) return;
    GoodsParentTouchEndRunAct(point, CupHit[cup], Cup[cup], kCupPos[cup], 1.f);
}
