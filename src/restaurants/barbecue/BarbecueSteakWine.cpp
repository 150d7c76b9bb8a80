// The Barbecue kitchen: the steak station (the oven's batch, the cooked
// steaks and the steak plate) and the red wine (the bottle and its glasses).
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace barbecue;

namespace {
// Runs the steak and wine stations as small state machines driven by delayed calls. A batch of
// steaks cooks, turns ripe, then red and finally burnt, and each delayed call checks
// SteakOvenState again before it acts. Ripe steaks move as a batch into PileStock and from there
// one at a time onto the plate, where steaks and garnishes together give one dish id. Wine goes
// from the bottle's stock into the first empty glass and, once ripe, has no spoiling stage. The
// stations work on the nodes, bars and stock that the two build methods set up.
constexpr int kBarGreen = 0;
constexpr int kBarYellow = 1;
constexpr int kBarRed = 3;
constexpr int kFailureBurnt = 1;
constexpr int kOvenFailureIndex = 4;
constexpr int kZHit = 30;
constexpr float kMarkFade = 1.f;
constexpr float kWineFadeDelay = 1.f;
constexpr float kWineFade = 1.f;

// Indexed by the stock before the steak is taken, less one: taking from a batch of 5 plays "1",
// and taking the last steak plays "5".
const char* const kBatchAnimation[] = {"5", "4", "3", "2", "1"};  // by steaks left before

}  // namespace

// ---- building -------------------------------------------------------------------

void Level_8_Barbecue::buildSteak() {
    SteakPile = barbecue::Visual("SceneGoods/Steak/Steak_Pile.png", TableSprite, 5, kSteakPile,
                                 kSteakPileScale);
    SteakOvenHit = barbecue::Hit("Pile_Rou", TableSprite, kZHit, kOvenHit, {1, 1});
    barCarrier(kKitchenSteakOven, 0, kOvenBar);
    // The cooked steaks have no picture of their own in PileSprite, only this touch area; the
    // visible batch is SteakBatchNode.
    PileSprite[kPileSteaks] =
        barbecue::Hit("Pile_Rou", TableSprite, kZHit, kPile[kPileSteaks].at, kSteaksHitScale);
    SteakPlateSprite =
        barbecue::Visual("SceneGoods/Steak/Plate_Node.png", TableSprite, 1, kSteakPlate, 1.f);
    SteakPlateHit =
        barbecue::Hit("Pile_Rou", TableSprite, kZHit, kSteakPlateHit, kSteakPlateHitScale);
    if (FryerElfOn()) UsePropFryerAct(PropUseStart, kElfOven, 0);
    ClearGoodsParticle(SteakPile, kFoodSteak, {0, 0});
    SteakBatchNode = GameControl::ReturnStudioNode(kSteakNodeFile, kBatchNode);
    // The batch node may fail to load. The station still counts its steaks then, so later uses
    // test the pointer first.
    if (SteakBatchNode) {
        TableSprite->addChild(SteakBatchNode, 5);
        // Stays hidden until SteakComplete moves the first batch out of the oven.
        SteakBatchNode->setVisible(false);
    }
}

// Builds the bottle under the pile sprite and the level marks under the bottle, then sets up each
// glass with its touch area and bar. GlassNum must already be set, as it bounds the glass loop.
void Level_8_Barbecue::buildWine() {
    WineOpenNode = GameControl::ReturnStudioNode(kWineNodeFile, kWineOpenNode);
    if (WineOpenNode) {
        TableSprite->addChild(WineOpenNode, 6);
        WineOpenNode->setVisible(false);
    }
    engine::Sprite* pile =
        barbecue::TouchImage(kPile[kPileWine].sprite, TableSprite, 5, kPile[kPileWine].at);
    PileSprite[kPileWine] = pile;
    WineBottle = barbecue::Visual("SceneGoods/RedWine/Bottle_Node.png", pile, 2, kBottle, 1.f);
    barbecue::Visual("SceneGoods/RedWine/Bottle_Node_Top.png", WineBottle, 10, kBottleTop, 1.f);
    for (int m = 0; m < kWineMarks; ++m)
        WineLevelMark[m] =
            barbecue::Visual("SceneGoods/RedWine/Water_Num_" + std::to_string(m) + ".png",
                             WineBottle, 5 + m, kWineMark[m], 1.f);
    // Kept apart from PileStock, which falls with each pour, because the full count selects the
    // row of kMarkSteps.
    WineServingsFull = KitchenInfo[kKitchenWine][SlotNum];
    PileStock[kPileWine] = WineServingsFull;
    barCarrier(kKitchenWine, 0, kPile[kPileWine].bar);
    for (int g = 0; g < GlassNum; ++g) {
        barbecue::Visual("SceneGoods/RedWine/Cup_Base.png", TableSprite, 3, kGlassBase[g], 1.f);
        GlassSprite[g] = barbecue::Visual("SceneGoods/RedWine/Cup_Node.png", TableSprite,
                                          kGlassZ[g], kGlass[g], 1.f);
        barbecue::Visual("SceneGoods/RedWine/Cup_Node_Top.png", GlassSprite[g], 3, kGlassTop, 1.f);
        GlassState[g] = SlotEmpty;
        GlassHit[g] =
            barbecue::Hit("Pile_PeiCai", TableSprite, kZHit, kGlassHit[g], kGlassHitScale);
        barCarrier(kKitchenGlasses, g, kGlassBar[g]);
    }
    ClearGoodsParticle(pile, kFoodWine, {0, 0});
}

// ---- the steak oven -------------------------------------------------------------

void Level_8_Barbecue::SteakAddOvenFoods() {
    // The pile node also carries the oven's timers, so without it a batch would start cooking and
    // never finish.
    if (!SteakPile) return;
    McAudio::playEffect(sound_effects::kCookStart);
    SteakOvenState = SlotCooking;
    // Drops the picture of the previous batch before its pointer is overwritten; otherwise the old
    // sprite would stay on the table.
    if (SteakSprite) SteakSprite->removeFromParent();
    SteakSprite = barbecue::Visual("SceneGoods/Steak/Steak_Unripe.png", TableSprite, -1, kOvenSteak,
                                   kOvenSteakScale);
    engine::Node* bar = BarNode[kKitchenSteakOven][0];
    ClearBar(bar);
    const int make = KitchenInfo[kKitchenSteakOven][SlotMakeTime];
    CreateProgressTimer(kBarGreen, bar, make, kBarScale);
    if (SteakOvenGlow) SteakOvenGlow->removeFromParent();
    SteakOvenGlow = barbecue::Visual("Table_Oven_1.png", TableSprite, 0, kOvenGlow, 1.f);
    McAnimation::ActNodeLightAct(SteakOvenGlow);
    CreateSmokeNode(kSmokeOven, 0, true, kOvenSmoke);
    // Ripeness comes kRipeDelay after the make time given to the green bar, so a make time of 6
    // means a call at 6 + kRipeDelay seconds.
    after(SteakPile, make + kRipeDelay, [this] { SteakOvenComplete(); });
}

// Turns a cooking batch ripe and starts the countdown to burning, unless a lesson or the fryer
// prop holds it. The state check drops a call that arrives when nothing is cooking.
void Level_8_Barbecue::SteakOvenComplete() {
    if (SteakOvenState != SlotCooking) return;
    McAudio::playEffect(sound_effects::kCookDone);
    if (FryerElfOn()) PropFryerAct(kElfOven, 0, PropUseWork);
    SteakOvenState = SlotRipe;
    if (SteakSprite)
        SteakSprite->setSpriteFrame(barbecue::Frame("SceneGoods/Steak/Steak_Ripe.png"));
    engine::Node* bar = BarNode[kKitchenSteakOven][0];
    ClearBar(bar);
    // At lesson step 105 the method ends before any spoil timer is set, so the steaks stay ripe
    // for as long as the player needs.
    if (TeachAt(105)) {
        TeachNext();
        return;
    }
    // With the prop on, the chain stops here and the batch stays ripe.
    if (FryerElfOn()) return;
    const int bad = KitchenInfo[kKitchenSteakOven][SlotBadTime];
    CreateProgressTimer(kBarYellow, bar, bad, kBarScale);
    // The spoil time is split in two halves: with SlotBadTime 10, the bar turns red 5 seconds
    // after ripening and the steaks burn 5 seconds later.
    after(SteakPile, bad * 0.5f, [this] { SteakOvenRed(); });
}

// Second half of the countdown. If the batch has left the oven, the state is no longer SlotRipe
// and nothing happens.
void Level_8_Barbecue::SteakOvenRed() {
    if (SteakOvenState != SlotRipe) return;
    engine::Node* bar = BarNode[kKitchenSteakOven][0];
    ClearBar(bar);
    // The prop is asked again at each stage because it may have been switched on after the timer
    // was set. The warning bar is already cleared by then, and the batch stays ripe.
    if (FryerElfOn()) return;
    const int bad = KitchenInfo[kKitchenSteakOven][SlotBadTime];
    CreateProgressTimer(kBarRed, bar, bad, kBarScale);
    after(SteakPile, bad * 0.5f, [this] { SteakOvenBad(); });
}

// Burns the batch and reports the failure. The bar is cleared before the prop test, so a batch
// saved by the prop at this last moment does not keep a red bar.
void Level_8_Barbecue::SteakOvenBad() {
    if (SteakOvenState == SlotEmpty) return;
    ClearBar(BarNode[kKitchenSteakOven][0]);
    if (FryerElfOn()) return;
    if (SteakOvenGlow) {
        SteakOvenGlow->stopAllActions();
        // The glow's running light action is stopped first, since it could otherwise go on
        // changing the look set here.
        SteakOvenGlow->setOpacity(kGlowDimmed);
    }
    McAudio::playEffect(sound_effects::kCookBurnt);
    CreateSmokeNode(kSmokeOven, 0, false, kOvenSmoke);
    SteakOvenState = SlotBurnt;
    if (SteakSprite) SteakSprite->setSpriteFrame(barbecue::Frame("SceneGoods/Steak/Steak_Bad.png"));
    ReportFailure(kFailureBurnt, kOvenFailureIndex);
}

// Only a ripe batch accepts the tap; raw, cooking and burnt steaks let it pass on to the steps
// below.
bool Level_8_Barbecue::ClickSteakOven(Vec2 point) {
    return SteakOvenHit && SteakOvenState == SlotRipe &&
           GameControl::BoolRectTouch(SteakOvenHit, point);
}

// Moves the whole ripe batch from the oven to the cooked steaks. It needs that stock to be empty,
// because the new count replaces the old one instead of adding to it.
void Level_8_Barbecue::SteakComplete() {
    if (SteakOvenState != SlotRipe) return;
    // Refused while even one cooked steak is left: the pile shakes and the batch stays in the oven
    // with its spoil countdown running.
    if (PileStock[kPileSteaks] >= 1) {
        ShakeSteakPile();
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    PileStock[kPileSteaks] = SteakBatchNum;
    TrashDeleteGoods(2, 0);
    if (!SteakBatchNode) return;
    // kBatchFrame starts at the smallest batch, so a batch of kSteakBatchMin reads entry 0. Start
    // and end frame are the same, which shows a still picture of that batch size.
    const int frame = kBatchFrame[SteakBatchNum - kSteakBatchMin];
    GameControl::StudioNodePlay(kSteakNodeFile, SteakBatchNode, frame, frame, false);
    SteakBatchNode->setVisible(true);
    McAnimation::PutInVesselAct(SteakBatchNode, kBatchNode, kBatchScale);
}

void Level_8_Barbecue::ShakeSteakPile() {
    shake(2, SteakBatchNode, kBatchNode);
}

// ---- the steak plate ------------------------------------------------------------

void Level_8_Barbecue::SteakAddFoodsPlate() {
    const int before = PileStock[kPileSteaks];
    if (before < 1) return;
    // Finds the first free place. On a full plate the method returns before the stock is touched,
    // so no steak is lost.
    int place = 0;
    while (place < kSteakPlaces && SteakPlateSlot[place]) ++place;
    if (place == kSteakPlaces) return;
    McAudio::playEffect(sound_effects::kClickFood);
    PileStock[kPileSteaks] = before - 1;
    // The test keeps the index inside kBatchAnimation, which has five names; a larger
    // kSteakBatchMax needs more of them.
    if (SteakBatchNode && before <= kSteakBatchMax)
        GameControl::StudioNodePlay(kSteakNodeFile, SteakBatchNode, kBatchAnimation[before - 1]);
    SteakPlateSlot[place] = true;
    SteakPlatePicture[place] = barbecue::Place(kSteakPlace[place], SteakPlateSprite);
    McAnimation::PutInVesselAct(SteakPlateSprite, kSteakPlate, 1.f);
    SetSteakPlateMenuId();
}

// Puts one garnish on the plate, at most once each; a repeat shakes and returns false. A garnish
// may come before the first steak, but the plate has no dish id until a steak is there.
bool Level_8_Barbecue::addGarnish(int garnish) {
    if (SteakPlateGarnish[garnish]) {
        ShakeMainPlate(2);
        return false;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    SteakPlateGarnish[garnish] = true;
    // Garnish pictures follow the steak places in the same array, so EmptySteakPlate clears both
    // kinds in one loop.
    SteakPlatePicture[kSteakPlaces + garnish] =
        barbecue::Place(kGarnish[garnish], SteakPlateSprite);
    McAnimation::PutInVesselAct(SteakPlateSprite, kSteakPlate, 1.f);
    SetSteakPlateMenuId();
    return true;
}

// Derives the dish id from the number of steaks and the garnishes. Without a steak the id is left
// as it was, which is -1 after EmptySteakPlate.
void Level_8_Barbecue::SetSteakPlateMenuId() {
    int steaks = 0;
    for (bool s : SteakPlateSlot) steaks += s ? 1 : 0;
    if (steaks == 0) return;
    // The garnishes form a two-bit number from 0 to 3, giving four dishes per steak count. Two
    // steaks with both garnishes give 4 * 1 + 3, so kFirstSteakDish + 7.
    const int garnish = (SteakPlateGarnish[0] ? 1 : 0) | (SteakPlateGarnish[1] ? 2 : 0);
    SteakPlateDishId = kFirstSteakDish + 4 * (steaks - 1) + garnish;
}

bool Level_8_Barbecue::TouchClickSteakPlate(Vec2 point) {
    if (!SteakPlateHit || !GameControl::BoolRectTouch(SteakPlateHit, point)) return false;
    McAnimation::ActFoodBtnDown(SteakPlateSprite, 1.f);
    return true;
}

// Resets places, garnishes, pictures and dish id together. The pointers are nulled after removal
// so that a second call does not touch removed sprites, and the id of -1 makes the plate
// unservable.
void Level_8_Barbecue::EmptySteakPlate() {
    for (bool& s : SteakPlateSlot) s = false;
    for (bool& g : SteakPlateGarnish) g = false;
    for (engine::Sprite*& p : SteakPlatePicture) {
        if (p) p->removeFromParent();
        p = nullptr;
    }
    SteakPlateDishId = -1;
}

// ---- the red wine ---------------------------------------------------------------

void Level_8_Barbecue::PlaySoundDrinks() {
    // Pours started within kSoundLockSeconds of each other share one sound; the delayed call opens
    // the lock again.
    if (SoundLock[1]) return;
    McAudio::playEffect(sound_effects::kDrinksMake);
    SoundLock[1] = true;
    after(this, kSoundLockSeconds, [this] { SoundLock[1] = false; });
}

// Pours one serving into the first empty glass. Without stock or a free glass, nothing is used up
// and the tap only greys the bottle.
void Level_8_Barbecue::AutoSetGlassAddWater() {
    // Greyed before any check, since the release of the press tints the bottle back whether or not
    // wine was poured.
    GameControl::SetGoodsColourGray(PileSprite[kPileWine], true);
    if (PileStock[kPileWine] < 1) return;
    int glass = 0;
    while (glass < GlassNum && GlassState[glass] != SlotEmpty) ++glass;
    if (glass == GlassNum) return;
    PlaySoundDrinks();
    // Claims the glass at once, so another tap during the pour picks the next one.
    GlassState[glass] = SlotCooking;
    const int left = --PileStock[kPileWine];
    if (engine::Sprite* wine = barbecue::Visual("SceneGoods/RedWine/Cup_Water.png",
                                                GlassSprite[glass], 2, kGlassWine, 1.f)) {
        wine->setOpacity(0);
        wine->runAction(engine::Sequence::create(engine::DelayTime::create(kWineFadeDelay),
                                                 engine::FadeIn::create(kWineFade)));
    }
    // The tables start at three servings, hence the - 3: a bottle of 4 with 2 left reads
    // kMarkSteps[1][2]. Other bottle sizes pour normally but leave the marks alone.
    if (WineServingsFull >= 3 && WineServingsFull <= kWineMarks && left >= 0 && left < kWineMarks) {
        const MarkStep& step = kMarkSteps[WineServingsFull - 3][left];
        if (step.hide >= 0 && WineLevelMark[step.hide]) WineLevelMark[step.hide]->setVisible(false);
        if (step.fade >= 0 && WineLevelMark[step.fade])
            WineLevelMark[step.fade]->runAction(engine::FadeOut::create(kMarkFade));
    }
    engine::Node* bar = BarNode[kKitchenGlasses][glass];
    ClearBar(bar);
    CreateProgressTimer(kBarGreen, bar, static_cast<int>(kPourSeconds), kPourBarScale);
    // The glass index is captured by value, so each pour finishes its own glass even when several
    // run at once.
    after(GlassHit[glass], kPourSeconds + kRipeDelay, [this, glass] { AddGlassComplete(glass); });
    // The last serving starts the refill immediately, through the automatic path when prop 9 is in
    // use.
    if (left == 0) {
        PileRefillState[kPileWine] = -1;
        if (GameInfoStateData.PropBoolUse[9])
            AutoReplenishmentFoods(kPileWine);
        else
            ReplenishFoods(kPileWine, true);
    }
}

// Makes a poured glass servable. No further timer follows, so it keeps until it is emptied.
void Level_8_Barbecue::AddGlassComplete(int glass) {
    if (glass < 0 || glass >= GlassNum || GlassState[glass] != SlotCooking) return;
    McAudio::playEffect(sound_effects::kDrinksOk);
    GlassState[glass] = SlotRipe;
    ClearBar(BarNode[kKitchenGlasses][glass]);
}

// Swaps the standing bottle for the opening animation and back, so the two are not shown together.
void Level_8_Barbecue::RunActRedWine(bool open) {
    if (PileSprite[kPileWine]) PileSprite[kPileWine]->setVisible(!open);
    if (!WineOpenNode) return;
    WineOpenNode->setVisible(open);
    if (open) GameControl::StudioNodePlay(kWineNodeFile, WineOpenNode, false, 1.f);
}

// Returns the first ripe glass under the point, or -1. Glasses still being filled are skipped.
int Level_8_Barbecue::TouchClickWater(Vec2 point) {
    for (int g = 0; g < GlassNum; ++g)
        if (GlassState[g] == SlotRipe && GameControl::BoolRectTouch(GlassHit[g], point)) {
            McAnimation::ActFoodBtnDown(GlassSprite[g], 1.f);
            return g;
        }
    return -1;
}

void Level_8_Barbecue::EmptyGlass(int glass) {
    if (glass < 0 || glass >= GlassNum || !GlassSprite[glass]) return;
    GlassState[glass] = SlotEmpty;
    // Removes the wine picture but also the glass's top layer, which is why that layer is made
    // again right after.
    GlassSprite[glass]->removeAllChildren();
    barbecue::Visual("SceneGoods/RedWine/Cup_Node_Top.png", GlassSprite[glass], 3, kGlassTop, 1.f);
}
