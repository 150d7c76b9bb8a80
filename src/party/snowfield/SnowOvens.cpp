// The main-food ovens: a tapped main food into the first free oven, cutting
// on the knife board, ripe, the two spoiling halves, the spoilt look, the
// move of a ripe food to the stone table and emptying.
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

// The wait is an action of the given node, so stopAllActions on that node cancels the pending
// call. The oven stages run on oven.hit for this reason, and emptyOven relies on it. With a null
// node the call is dropped, not made at once.
void After(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

std::string MainFoodFrame(int food, const char* suffix) {
    return std::string(kDir) + "MainFoods/Main_Foods_" + std::to_string(food) + suffix + ".png";
}

}  // namespace

// Takes the first oven that is not busy. With ovens 0 and 2 busy, the food goes into oven 1; with
// all OvenNum ovens busy, the tap still greys the pile and plays the click but starts nothing.
void PartySnowfieldLevel::ClickMainFoodsOven(int food) {
    if (food < 0 || food >= kGroup) return;
    if (MainPile[food]) GameControl::SetGoodsColourGray(MainPile[food], true);
    McAudio::playEffect(sound_effects::kClickFood);
    for (int i = 0; i < OvenNum; ++i) {
        if (Oven[i].busy) continue;
        Oven[i].OvenFoodId = food;
        OvenFoodsPropScorch(i);
        return;
    }
}

void PartySnowfieldLevel::OvenFoodsPropScorch(int i) {
    if (!ovenOk(i) || Oven[i].OvenFoodId < 0) return;
    SnowOven& oven = Oven[i];
    McAudio::playEffect(sound_effects::kChopShort);
    // Claims the oven before any cooking starts. OvenFoodsComplete gives up on an oven that is not
    // busy, so the instant-cook call below depends on this being set first.
    oven.busy = true;
    if (oven.sprite) oven.sprite->removeFromParent();
    oven.sprite = GameControl::CreateSpriteWith(MainFoodFrame(oven.OvenFoodId, ""), TableSprite,
                                                kZOvenFood, kOvenPlaces[i].at, 1, {0.5f, 0.5f});
    McAnimation::PutInVesselAct(oven.sprite, kOvenPlaces[i].at, 1);
    if (oven.knife) {
        oven.knife->setVisible(true);
        GameControl::StudioNodePlay(kKnifeBoardFile, oven.knife, true, 1.f);
    }
    McAnimation::ActCutVegetables(oven.sprite);
    // With instant cooking the food is completed within this same call, so no green bar or make
    // timer is started.
    if (PropOn(kPropInstantCook)) {
        OvenFoodsComplete(i);
        PlayPropCookingAct(kOvenPlaces[i].at);
        return;
    }
    oven.OvenFoodState = kFoodUnripe;
    ClearBar(oven.bar);
    CreateProgressTimer(kBarGreen, oven.bar, OvenMakeTime, kBarScale);
    // The call comes kReadyDelay after the bar's own time: a make time of 5 seconds completes the
    // food at 5.18.
    After(oven.hit, static_cast<float>(OvenMakeTime) + kReadyDelay,
          [this, i] { OvenFoodsComplete(i); });
}

void PartySnowfieldLevel::OvenFoodsComplete(int i) {
    if (!ovenOk(i) || !Oven[i].busy) return;
    SnowOven& oven = Oven[i];
    McAudio::playEffect(sound_effects::kDrinksOk);
    if (oven.sprite) {
        // Stops the cutting motion started in OvenFoodsPropScorch, which may leave the sprite at
        // another scale, hence the reset to 1.
        oven.sprite->stopAllActions();
        oven.sprite->setScale(1);
    }
    if (oven.knife) {
        oven.knife->setVisible(false);
        oven.knife->stopAllActions();
    }
    oven.OvenFoodState = kFoodGood;
    OvenFoodsSetTexture(i);
    // With the ice elf on, or during the tutorial, the chain ends here: no spoiling timer is
    // started and the food stays good until it is taken or the oven is emptied.
    if (PropOn(kPropIceElf) || teachRunning()) {
        ClearBar(oven.bar);
        UsePropIceAct(PropUseWork, i);
        if (TeachObject) TeachObject->AddTeachStep();
        return;
    }
    ClearBar(oven.bar);
    CreateProgressTimer(kBarBlue, oven.bar, OvenBadTime, kBarScale);
    // Spoiling takes two waits of half OvenBadTime each. With 10 seconds, OvenFoodsRed runs 5
    // seconds after ripening and OvenFoodsBad at 10.
    After(oven.hit, OvenBadTime * 0.5f, [this, i] { OvenFoodsRed(i); });
}

// Marks the second half by swapping the bar and leaves the state at kFoodGood, so the food can
// still be moved to the table until OvenFoodsBad runs. The elf is tested again because it may have
// been switched on since the last stage.
void PartySnowfieldLevel::OvenFoodsRed(int i) {
    if (!ovenOk(i) || Oven[i].OvenFoodState != kFoodGood) return;
    SnowOven& oven = Oven[i];
    if (PropOn(kPropIceElf)) {
        ClearBar(oven.bar);
        UsePropIceAct(PropUseWork, i);
        return;
    }
    ClearBar(oven.bar);
    CreateProgressTimer(kBarDarkBlue, oven.bar, OvenBadTime, kBarScale);
    After(oven.hit, OvenBadTime * 0.5f, [this, i] { OvenFoodsBad(i); });
}

void PartySnowfieldLevel::OvenFoodsBad(int i) {
    if (!ovenOk(i) || Oven[i].OvenFoodState == kFoodNull) return;
    SnowOven& oven = Oven[i];
    if (PropOn(kPropIceElf)) {
        ClearBar(oven.bar);
        UsePropIceAct(PropUseWork, i);
        return;
    }
    McAudio::playEffect(sound_effects::kFoodIceBad);
    // From here OvenClickFoods refuses the food, while busy stays true, so the oven takes no new
    // food until emptyOven runs.
    oven.OvenFoodState = kFoodBad;
    OvenFoodsSetTexture(i);
    ClearBar(oven.bar);
    ReportFailure(kFailureThawed, i);
}

void PartySnowfieldLevel::OvenFoodsSetTexture(int i) {
    if (!ovenOk(i) || !Oven[i].sprite || Oven[i].OvenFoodId < 0) return;
    static constexpr const char* kSuffix[] = {"", "_Ripe", "_Bad"};
    const int state = Oven[i].OvenFoodState;
    // The state indexes kSuffix directly, so kFoodNull (-1) has to be turned away first. Food 1 in
    // state kFoodBad gives Main_Foods_1_Bad.png.
    if (state < kFoodUnripe || state > kFoodBad) return;
    Oven[i].sprite->setSpriteFrame(MainFoodFrame(Oven[i].OvenFoodId, kSuffix[state]));
}

void PartySnowfieldLevel::OvenClickFoods(int i) {
    // A finished dish on the stone table blocks new materials. A main food already in place 0
    // makes that place bounce instead, and the oven keeps its food.
    if (!ovenOk(i) || Oven[i].OvenFoodState != kFoodGood || TableDishId != -1) return;
    if (TableMaterialId[0] != -1) {
        TableMaterialsShake(0);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    // The food id has to be read before emptyOven, which resets it to -1.
    putMaterial(0, Oven[i].OvenFoodId);
    emptyOven(i);
}

void PartySnowfieldLevel::emptyOven(int i) {
    if (!ovenOk(i)) return;
    SnowOven& oven = Oven[i];
    oven.busy = false;
    oven.OvenFoodState = kFoodNull;
    ClearBar(oven.bar);
    oven.OvenFoodId = -1;
    if (oven.sprite) oven.sprite->removeFromParent();
    oven.sprite = nullptr;
    if (oven.knife) {
        oven.knife->setVisible(false);
        oven.knife->stopAllActions();
    }
    // Cancels the stage still waiting on this oven. Left running, it could fire on the next food
    // put here and complete or spoil it too early.
    if (oven.hit) oven.hit->stopAllActions();
    UsePropIceAct(PropUseNormal, i);
}
