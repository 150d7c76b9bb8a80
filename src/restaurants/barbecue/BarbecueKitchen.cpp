// The Barbecue kitchen: building the stations, the grill with its two ripe
// stages, the main plate and the holding plates.
#include <algorithm>
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace barbecue;

namespace {
constexpr int kBarGreen = 0;
constexpr int kBarYellow = 1;
constexpr int kBarRising = 2;
constexpr int kBarRed = 3;
constexpr int kFailureBurnt = 1;
constexpr int kZHit = 30;
constexpr int kZPile = 5;
constexpr float kShakeUnlock = 0.5f;

// The doneness of grill meat.
constexpr int kRaw = 0;
// The plate's dish table starts at this doneness, so SetMainPlateMenuId subtracts it to get column
// 0 for medium and 1 for well done.
constexpr int kMedium = 1;
constexpr int kWellDone = 2;
constexpr int kBurnt = 3;

// Indexed by doneness from raw to well done. Burnt would be one past the end, which is why
// OvenAddFoods checks the range before playing.
const char* const kMeatAnimation[] = {"1", "2", "3"};

}  // namespace

// Zero is a real value for doneness (raw), and dish ids count as valid from 0 up, so "nothing
// here" has to be -1 and set by hand.
Level_8_Barbecue::Level_8_Barbecue() {
    for (int& d : GrillDoneness) d = -1;
    for (int& d : HoldDishId) d = -1;
    for (int& s : PileRefillState) s = -1;
    for (int& s : GlassState) s = SlotEmpty;
}

// Runs the call later as an action on the given node, so stopping that node's actions cancels it;
// TrashDeleteGoods relies on this for the grill. A null node drops the call, and a negative delay
// becomes zero.
void Level_8_Barbecue::after(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.f, seconds)),
                                             engine::CallFunc::create(std::move(call))));
}

void Level_8_Barbecue::TeachNext() {
    if (TeachObject) TeachObject->AddTeachStep();
}

// Goes by way of world space, because the table and the game layer are separate nodes. With either
// one missing, the point comes back unconverted.
engine::Vec2 Level_8_Barbecue::toGameLayer(engine::Vec2 table) const {
    engine::Node* layer = OwnerScene ? OwnerScene->GameLayer : nullptr;
    if (TableSprite && layer)
        return layer->convertToNodeSpace(TableSprite->convertToWorldSpace(table));
    return table;
}

// ---- building -------------------------------------------------------------------

void Level_8_Barbecue::CreateTableGoodsInit(TeachScene_8_Barbecue* teach) {
    // Stored before anything is built, and the counts are settled before the table is checked.
    // Stations are then built only where FoodBoolClear is set, but plates and refill markers are
    // made in any case.
    TeachObject = teach;
    auto num = [this](int kitchen) { return KitchenInfo[kitchen][SlotNum]; };
    GrillNum = ClampCount("grill slots", num(kKitchenGrill), kGrillSlots);
    HoldNum = ClampCount("holding plates", num(kKitchenHold), kHoldPlates);
    GlassNum = ClampCount("glasses", num(kKitchenGlasses), kGlasses);
    // The batch is held between its two limits, and a value that had to be changed is logged. With
    // limits of 2 and 5, for example, a 7 would be used as 5.
    SteakBatchNum = std::clamp(num(kKitchenSteakBatch), kSteakBatchMin, kSteakBatchMax);
    if (SteakBatchNum != num(kKitchenSteakBatch))
        engine::log("Level_8_Barbecue: steak batch %d outside %d..%d, %d used",
                    num(kKitchenSteakBatch), kSteakBatchMin, kSteakBatchMax, SteakBatchNum);
    // Piles without a kitchen and the wine pile keep the stock they have; the others take theirs
    // from the kitchen's table.
    for (int p = 0; p < kPiles; ++p)
        if (kPile[p].kitchen >= 0 && kPile[p].kitchen != kKitchenWine)
            PileStockFull[p] = ClampCount("pile stock", num(kPile[p].kitchen), kPileStockMax);
    if (!TableSprite) {
        engine::log("Level_8_Barbecue: no table to build the kitchen on");
        return;
    }
    if (FoodBoolClear[kFoodMeat]) buildGrill();
    buildPlates();
    for (int side = 1; side <= 3; ++side)
        if (FoodBoolClear[side]) buildSidePile(side);
    if (FoodBoolClear[kFoodSteak]) buildSteak();
    for (int g : {kFoodGarnishA, kFoodGarnishB})
        if (FoodBoolClear[g]) buildGarnishPile(g);
    if (FoodBoolClear[kFoodWine]) buildWine();
    buildMarkers();
}

// Keeps the carrier by kitchen and slot, so that code without a cooking record can find its bar,
// as the steak oven does when it is emptied.
engine::Node* Level_8_Barbecue::barCarrier(int kitchen, int slot, engine::Vec2 at) {
    engine::Node* carrier = CrateProBarNode(at);
    BarNode[kitchen][slot] = carrier;
    return carrier;
}

// Makes a pile from its row in kPile: the sprite, one small piece for each unit of stock, and a
// bar carrier if the pile belongs to a kitchen.
void Level_8_Barbecue::buildPile(int pile) {
    const Pile& row = kPile[pile];
    const int z = kZPile;
    PileSprite[pile] = row.touchImage ? barbecue::TouchImage(row.sprite, TableSprite, z, row.at)
                                      : barbecue::Visual(row.sprite, TableSprite, z, row.at, 1.f);
    PileStock[pile] = PileStockFull[pile];
    if (PileSprite[pile] && row.pieces[0]) {
        const engine::Size size = PileSprite[pile]->getContentSize();
        for (int i = 0; i < PileStockFull[pile]; ++i) {
            // Pieces are spread around the third one: piece 0 sits two steps left of the middle,
            // piece 2 in the middle and piece 4 two steps right. Odd pieces are raised by
            // kPieceRise.
            const engine::Vec2 at = {size.width / 2 + (i - 2) * kPieceStep,
                                     size.height / 2 + (i % 2) * kPieceRise};
            // The two pictures alternate, and the growing z order puts later pieces in front.
            PilePiece[pile][i] =
                barbecue::Visual(row.pieces[i % 2], PileSprite[pile], 2 + i, at, row.pieceScale);
        }
    }
    if (row.kitchen >= 0) barCarrier(row.kitchen, 0, row.bar);
    ClearGoodsParticle(PileSprite[pile], pile, {0, 0});
}

// Builds the meat pile and the grill slots in use, then covers the rest.
void Level_8_Barbecue::buildGrill() {
    barbecue::Visual("SceneGoods/MainKaoRou/Logo_Rou_0.png", TableSprite, 1, kMeatPileLabel, 0.95f);
    if (engine::Sprite* top =
            barbecue::Visual("Table_Top_0.png", TableSprite, 2, {636, 218}, 1.f)) {
        const engine::Size s = top->getContentSize();
        barbecue::Visual("Table_Top_1.png", top, 2, {s.width / 2, s.height / 2}, 1.f);
        barbecue::Visual("Table_Top_2.png", top, 3, {s.width / 2, s.height / 2}, 1.f);
    }
    buildPile(kPileMeat);
    for (int s = 0; s < GrillNum; ++s) {
        engine::Node* bar = barCarrier(kKitchenGrill, s, kGrillBar[s]);
        GrillHit[s] = barbecue::Hit(kGrillHitName[s], TableSprite, kZHit, kGrillHit[s], {1, 1});
        // The slot starts empty and keeps its touch sprite, bar carrier and place, so the cooking
        // methods need only the slot number.
        Grill[s] = {SlotEmpty, GrillHit[s], bar, kGrillSlot[s]};
        // A fryer elf already in force has to be shown on each new slot.
        if (FryerElfOn()) UsePropFryerAct(PropUseStart, kElfGrill, s);
    }
    // Covers the slots not in use. Starting at 1 at the least means slot 0 never gets a cover,
    // even with a count of zero.
    for (int s = std::max(1, GrillNum); s < kGrillSlots; ++s)
        barbecue::Visual("Oven_Clear_" + std::to_string(s) + ".png", TableSprite, 3, kGrillCover[s],
                         1.f);
}

// The visible plates and their touch areas are separate sprites: the plates bounce and scale, and
// touches are tested against the areas.
void Level_8_Barbecue::buildPlates() {
    PlateSprite =
        barbecue::Visual("SceneGoods/MainKaoRou/Plate_Node.png", TableSprite, 5, kMainPlate, 1.f);
    PlateHit = barbecue::Hit("Pile_Rou", TableSprite, kZHit, kMainPlateHit, kMainPlateHitScale);
    for (int p = 0; p < HoldNum; ++p) {
        HoldSprite[p] = barbecue::Visual("SceneGoods/MainKaoRou/Plate_Node.png", TableSprite, 6,
                                         kHold[p], kHoldScale);
        HoldHit[p] = barbecue::Hit("Oven_0", TableSprite, kZHit, kHoldHit[p], kHoldHitScale);
    }
}

void Level_8_Barbecue::buildSidePile(int pile) {
    buildPile(pile);
}

void Level_8_Barbecue::buildGarnishPile(int pile) {
    buildPile(pile);
}

// Makes a hidden refill marker for each pile, including piles that were not built. The logo's file
// name carries the pile number, and the steak pile gets no logo.
void Level_8_Barbecue::buildMarkers() {
    for (int p = 0; p < kPiles; ++p) {
        engine::Sprite* marker =
            GameControl::CreateSprite("GameScene/CommonRes/RepleniNode.png", TableSprite, kZHit,
                                      kPile[p].marker, 1.f, {0.5f, 0.5f});
        RefillMarker[p] = marker;
        if (!marker) continue;
        if (p != kPileSteaks)
            barbecue::Visual("SceneGoods/ReplenFoods/Re_Logo_" + std::to_string(p) + ".png", marker,
                             2, kMarkerLogo, 1.f);
        marker->setVisible(false);
    }
}

// ---- the grill ------------------------------------------------------------------

int Level_8_Barbecue::ClickTouchFoods(int station, Vec2 point) {
    if (station == kPileSteaks)
        return SteakPile && SteakOvenState == SlotEmpty &&
                       GameControl::BoolRectTouch(SteakPile, point)
                   ? 1
                   : -1;
    if (station != 0) return -1;
    for (int s = 0; s < GrillNum; ++s)
        if (Grill[s].state == SlotRipe && GameControl::BoolRectTouch(GrillHit[s], point)) return s;
    return -1;
}

// The lock keeps several pieces of meat laid on in quick succession from stacking the same sound;
// it opens again after kSoundLockSeconds.
void Level_8_Barbecue::PlaySoundBarBecue() {
    if (SoundLock[0]) return;
    McAudio::playEffect(sound_effects::kCookStart);
    SoundLock[0] = true;
    after(this, kSoundLockSeconds, [this] { SoundLock[0] = false; });
}

void Level_8_Barbecue::playMeat(int slot, const char* animation) {
    if (GrillMeatNode[slot])
        GameControl::StudioNodePlay(kMeatNodeFile, GrillMeatNode[slot], animation);
}

// Starts a piece of meat in a slot the caller has found free. Two timers go on the slot's clock:
// one shortly before the cooking time ends plays the animation, and one shortly after it calls
// OvenFoodsComplete.
void Level_8_Barbecue::OvenAddFoods(int slot) {
    if (slot < 0 || slot >= GrillNum) return;
    KitchenCookSlot& g = Grill[slot];
    GrillBusy[slot] = true;
    // Removes a leftover picture first, because the pointer is overwritten on the next line.
    if (GrillMeatNode[slot]) GrillMeatNode[slot]->removeFromParent();
    GrillMeatNode[slot] = GameControl::ReturnStudioNode(kMeatNodeFile, kGrillSlot[slot]);
    // Lower slots get the higher z order, so slot 0 is drawn in front of slot 1.
    if (GrillMeatNode[slot]) TableSprite->addChild(GrillMeatNode[slot], 14 - slot);
    PlaySoundBarBecue();
    g.state = SlotCooking;
    GrillDoneness[slot] = kRaw;
    CreateSmokeNode(kSmokeGrill, slot, true, kGrillSlot[slot] + Vec2{0, kSmokeRise});
    ClearBar(g.bar);
    const int make = KitchenInfo[kKitchenGrill][SlotMakeTime];
    CreateProgressTimer(kBarGreen, g.bar, make, kBarScale);
    after(g.clock, make + kRipeDelay, [this, slot] { OvenFoodsComplete(slot); });
    after(g.clock, make - kMediumCueAhead, [this, slot] {
        // The doneness is read when the timer fires, not when it is set, and is checked because
        // kMeatAnimation has no entry for -1 or for burnt.
        const int d = GrillDoneness[slot];
        if (d >= kRaw && d <= kWellDone) playMeat(slot, kMeatAnimation[d]);
    });
}

// Runs twice for one piece of meat: first from raw to medium, then from medium to well done. The
// slot is ripe after the first run, so the meat can be taken as medium while the second stage goes
// on. Any other doneness ends the call at once.
void Level_8_Barbecue::OvenFoodsComplete(int slot) {
    if (slot < 0 || slot >= GrillNum || !GrillBusy[slot]) return;
    KitchenCookSlot& g = Grill[slot];
    const int was = GrillDoneness[slot];
    if (was != kRaw && was != kMedium) return;
    GrillDoneness[slot] = was + 1;
    if (was == kRaw) McAudio::playEffect(sound_effects::kCookDone);
    g.state = SlotRipe;
    if (FryerElfOn()) PropFryerAct(kElfGrill, slot, PropUseWork);
    ClearBar(g.bar);
    // In the tutorial the method stops here, before a new timer is set, so the meat neither cooks
    // on nor burns while the player is being taught.
    if (TeachAt(was == kRaw ? 5 : 16)) {
        TeachNext();
        return;
    }
    if (was == kRaw) {
        // The second stage runs on whatever happens: the fryer elf stops
        // only the burning.
        CreateProgressTimer(kBarRising, g.bar, static_cast<int>(kWellDoneSeconds), kBarScale);
        after(g.clock, kWellDoneSeconds, [this, slot] { OvenFoodsComplete(slot); });
        after(g.clock, kWellDoneCue, [this, slot] { playMeat(slot, kMeatAnimation[1]); });
        return;
    }
    // With the fryer elf no burning timer is set, and the meat stays well done until it is taken.
    if (FryerElfOn()) return;
    const int bad = KitchenInfo[kKitchenGrill][SlotBadTime];
    CreateProgressTimer(kBarYellow, g.bar, bad, kBarScale);
    // The burning time is split in two halves. With a bad time of 10, the red bar comes after 5
    // seconds and the meat burns 5 seconds later.
    after(g.clock, bad * 0.5f, [this, slot] { OvenFoodsRed(slot); });
}

// The second half of the burning time. Meat that is no longer ripe is left alone.
void Level_8_Barbecue::OvenFoodsRed(int slot) {
    if (slot < 0 || slot >= GrillNum || Grill[slot].state != SlotRipe) return;
    KitchenCookSlot& g = Grill[slot];
    ClearBar(g.bar);
    // Asked again, as in DeleteOvenFoodsBad, because the elf may have come into force after the
    // timer was set.
    if (FryerElfOn()) return;
    const int bad = KitchenInfo[kKitchenGrill][SlotBadTime];
    CreateProgressTimer(kBarRed, g.bar, bad, kBarScale);
    after(g.clock, bad * 0.5f, [this, slot] { DeleteOvenFoodsBad(slot); });
}

// Despite its name, this burns the meat and leaves it lying there. GrillBusy stays true, so
// BoolAddFoodsFunc passes the slot over until TrashDeleteGoods empties it, and ClickTouchFoods no
// longer offers it because it is not ripe.
void Level_8_Barbecue::DeleteOvenFoodsBad(int slot) {
    if (slot < 0 || slot >= GrillNum || !GrillBusy[slot]) return;
    KitchenCookSlot& g = Grill[slot];
    ClearBar(g.bar);
    if (FryerElfOn()) return;
    McAudio::playEffect(sound_effects::kCookBurnt);
    CreateSmokeNode(kSmokeGrill, slot, false, kGrillSlot[slot] + Vec2{0, kSmokeRise});
    GrillDoneness[slot] = kBurnt;
    g.state = SlotBurnt;
    playMeat(slot, kMeatAnimation[2]);
    ReportFailure(kFailureBurnt, slot);
}

// Empties the steak oven for kind 2 and a grill slot for kind 0; other kinds do nothing. It serves
// for food moved to the plate as well as for food thrown away.
void Level_8_Barbecue::TrashDeleteGoods(int kind, int slot) {
    if (kind == 2) {
        if (FryerElfOn()) PropFryerAct(kElfOven, 0, PropUseNormal);
        DeleteSmokeNode(kSmokeOven, 0);
        SteakOvenState = SlotEmpty;
        // Cancels the actions still running on the pile, so that nothing timed there goes on after
        // the oven is empty.
        if (SteakPile) SteakPile->stopAllActions();
        for (engine::Sprite** s : {&SteakSprite, &SteakOvenGlow}) {
            if (*s) (*s)->removeFromParent();
            *s = nullptr;
        }
        ClearBar(BarNode[kKitchenSteakOven][0]);
        return;
    }
    if (kind != 0 || slot < 0 || slot >= GrillNum) return;
    KitchenCookSlot& g = Grill[slot];
    if (FryerElfOn()) PropFryerAct(kElfGrill, slot, PropUseNormal);
    DeleteSmokeNode(kSmokeGrill, slot);
    GrillBusy[slot] = false;
    g.state = SlotEmpty;
    GrillDoneness[slot] = -1;
    ClearBar(g.bar);
    if (GrillMeatNode[slot]) GrillMeatNode[slot]->removeFromParent();
    GrillMeatNode[slot] = nullptr;
    // Cancels the slot's pending timers. Without this, an old timer would ripen or burn the next
    // piece of meat laid here.
    if (g.clock) g.clock->stopAllActions();
}

// ---- the main plate -------------------------------------------------------------

void Level_8_Barbecue::AddPlateFoods(int kind, int slot) {
    // Accepts ripe meat only, so PlateDoneness becomes medium or well done and nothing else.
    if (kind != 0 || slot < 0 || slot >= GrillNum || Grill[slot].state != SlotRipe) return;
    // One piece of meat to a plate: a second one shakes the plate and stays on the grill.
    if (PlateMeat) {
        ShakeMainPlate(0);
        return;
    }
    PlateMeat = true;
    McAudio::playEffect(sound_effects::kClickFood);
    // Read before TrashDeleteGoods at the end, which sets the slot's doneness back to -1.
    const int doneness = GrillDoneness[slot];
    // Picture places are fixed: 0 for the meat, 1 for the greens and 2 to 4 for the three sides.
    PlatePicture[0] =
        barbecue::Place(doneness == kWellDone ? kPlateWellDone : kPlateMedium, PlateSprite);
    PlatePicture[1] = barbecue::Place(kPlateGreens, PlateSprite);
    McAnimation::PutInVesselAct(PlateSprite, kMainPlate, 1.f);
    PlateDoneness = doneness;
    SetMainPlateMenuId();
    TrashDeleteGoods(0, slot);
}

// A side needs meat under it and can be added once; otherwise the plate shakes and the answer is
// false, so the caller can tell that nothing was used.
bool Level_8_Barbecue::addSide(int side) {
    if (!PlateMeat || PlateSide[side]) {
        ShakeMainPlate(0);
        return false;
    }
    PlateSide[side] = true;
    McAudio::playEffect(sound_effects::kClickFood);
    PlatePicture[2 + side] = barbecue::Place(kPlateSide[side], PlateSprite);
    McAnimation::PutInVesselAct(PlateSprite, kMainPlate, 1.f);
    SetMainPlateMenuId();
    return true;
}

// Tells whether the food from a pile found a place. Meat goes to the first free slot and is
// refused when all are busy; piles 1 to 3 become sides 0 to 2.
bool Level_8_Barbecue::BoolAddFoodsFunc(int pile) {
    if (pile == kPileMeat) {
        for (int s = 0; s < GrillNum; ++s)
            if (!GrillBusy[s]) {
                OvenAddFoods(s);
                return true;
            }
        return false;
    }
    if (pile >= 1 && pile <= 3) return addSide(pile - 1);
    if (pile == kFoodGarnishA || pile == kFoodGarnishB) return addGarnish(pile - kFoodGarnishA);
    return false;
}

// Called after each change to the plate. The sides form a number of three bits, which picks the
// row of the dish table: sides 0 and 2 give 1 + 4 = 5, so a well-done plate with them reads
// kMainPlateDish[5][1].
void Level_8_Barbecue::SetMainPlateMenuId() {
    if (PlateDoneness != kMedium && PlateDoneness != kWellDone) return;
    const int sides = (PlateSide[0] ? 1 : 0) | (PlateSide[1] ? 2 : 0) | (PlateSide[2] ? 4 : 0);
    PlateDishId = kMainPlateDish[sides][PlateDoneness - kMedium];
}

// Each plate has its own lock, so repeated wrong taps do not start a new bounce on top of the
// running one.
void Level_8_Barbecue::shake(int lock, engine::Node* node, engine::Vec2 at) {
    if (ShakeLock[lock] || !node) return;
    McAudio::playEffect(sound_effects::kClickFoodError);
    ShakeLock[lock] = true;
    engine::ActionInterval* bounce = McAnimation::PuInFoodHintBounce(node, at);
    // The lock outlasts the bounce by half a second: a bounce of 0.3 seconds locks for 0.8.
    // Without a bounce only the half second remains.
    const float seconds = (bounce ? bounce->getDuration() : 0.f) + kShakeUnlock;
    after(this, seconds, [this, lock] { ShakeLock[lock] = false; });
}

// Element 0 is the main plate and 2 the steak plate; other numbers do nothing.
void Level_8_Barbecue::ShakeMainPlate(int element) {
    if (element == 0) shake(0, PlateSprite, kMainPlate);
    if (element == 2) shake(1, SteakPlateSprite, kSteakPlate);
}

// Answers 14 for a touch on the plate, whether or not there is food on it, and -1 for a miss.
int Level_8_Barbecue::TouchClickPlate(Vec2 point) {
    if (!PlateHit || !GameControl::BoolRectTouch(PlateHit, point)) return -1;
    McAnimation::ActFoodBtnDown(PlateSprite, 1.f);
    return 14;
}

// Resets the contents and the pictures but keeps the plate's own sprite. The id has to go back to
// -1, since AddFoodPlateVessel reads it to see whether there is a dish to move.
void Level_8_Barbecue::EmptyMainPlate() {
    PlateMeat = false;
    for (bool& s : PlateSide) s = false;
    PlateDoneness = -1;
    PlateDishId = -1;
    for (engine::Sprite*& p : PlatePicture) {
        if (p) p->removeFromParent();
        p = nullptr;
    }
}

// ---- holding plates -------------------------------------------------------------

bool Level_8_Barbecue::AddFoodPlateVessel() {
    if (PlateDishId < 0) return false;
    for (int p = 0; p < HoldNum; ++p) {
        if (HoldDishId[p] != -1) continue;
        McAudio::playEffect(sound_effects::kMoveFood);
        HoldDishId[p] = PlateDishId;
        // The picture is made from PlateDishId, so this has to come before EmptyMainPlate clears
        // it.
        GameFoodMenuMoveCom::BarbecueMainFoods(PlateDishId, HoldSprite[p]);
        EmptyMainPlate();
        McAnimation::PutInVesselAct(HoldSprite[p], kHold[p], kHoldScale);
        return true;
    }
    return false;
}

// Empty plates answer too; GetPlateMainNeedIdVessel then tells whether there is a dish on the one
// that was touched.
int Level_8_Barbecue::TouchClickPlateVessel(Vec2 point) {
    for (int p = 0; p < HoldNum; ++p)
        if (GameControl::BoolRectTouch(HoldHit[p], point)) {
            McAnimation::ActFoodBtnDown(HoldSprite[p], kHoldScale);
            return p;
        }
    return -1;
}

// A number out of range and an empty plate both give -1, so callers need one test only.
int Level_8_Barbecue::GetPlateMainNeedIdVessel(int plate) const {
    return plate >= 0 && plate < HoldNum ? HoldDishId[plate] : -1;
}

void Level_8_Barbecue::EmptyHoldPlate(int plate) {
    if (plate < 0 || plate >= HoldNum) return;
    HoldDishId[plate] = -1;
    // Takes off all children of the plate, the dish picture among them, so nothing that should
    // stay may be attached to this sprite.
    if (HoldSprite[plate]) HoldSprite[plate]->removeAllChildren();
}
