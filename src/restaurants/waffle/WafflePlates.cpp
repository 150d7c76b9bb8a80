// The waffle plates (round and square twins, told apart by their row of
// WaffleLayout.h), the recipe that names a plate's dish, and the topping
// piles.
#include <algorithm>
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "restaurants/waffle/GameSceneWaffle.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace waffle;

namespace {

// Plates stand at z 6, 5 and 4, so a hit area at 3 lies beneath each of them.
constexpr int kZPlateHit = 3;
constexpr int kZPileHit = 3;

}  // namespace

WaffleGoodsYuanPlate* WaffleGoodsYuanPlate::create(GameSceneWaffle* scene) {
    return engine::createObject<WaffleGoodsYuanPlate>(scene);
}

WaffleGoodsFangPlate* WaffleGoodsFangPlate::create(GameSceneWaffle* scene) {
    return engine::createObject<WaffleGoodsFangPlate>(scene);
}

// Look has to be set first, because the plate row, the station's kitchen and CreateGoodsInit all
// read it. If the station fails to start, no plate is created and the caller gets false.
bool WaffleGoodsPlate::InitPlates(GameSceneWaffle* scene, const PlateLook& look) {
    Look = &look;
    InitPlateRow({look.plates, kPlateScale, kPlatePlaces, look.flagBase, look.failureBase,
                  kAchievementPlates});
    if (!InitStation(scene, kHouse, look.kitchen, false)) return false;
    CreateGoodsInit();
    return true;
}

// Creates nothing while BoolGoodsClear is false. Otherwise it places Num plates, each with its own
// hit image. The z of 6 - p puts plate 0, the lowest and largest, in front of those further up the
// table.
void WaffleGoodsPlate::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs(Look->waffle == 0 ? "round plates" : "square plates", Look->kitchen);
    for (int p = 0; p < Num; ++p) {
        Plate[p] =
            Visual(std::string(kDir) + Look->image, this, 6 - p, Look->plates[p], kPlateScale[p]);
        PlateHit[p] = HitArea(std::string(kDir) + "GoodsTouch/" + kPlateHit[p] + ".png", this,
                              kZPlateHit, Look->plates[p]);
    }
}

// ---- the recipe ---------------------------------------------------------------------

bool WaffleGoodsPlate::takes(int plate, int place, int piece) const {
    if (place < 0 || place >= kPlatePlaces || PlateFood[plate][place] != -1) return false;
    if (piece == Look->waffle) return place == 0;
    for (int t = 0; t < 2; ++t)
        if (piece == Look->toppings[t])
            return place == t + 1 && PlateFood[plate][0] == Look->waffle;
    return false;
}

// Adds the toppings to firstDish like two bits, so the result is a row of kDishFoods. A square
// plate with piece 5 but not 4 gives 5 + 0 + 2 = 7, the row {3, 5}. An empty plate also gives
// firstDish, so call this only once a waffle lies on it.
int WaffleGoodsPlate::dishOf(int plate) const {
    const bool first = PlateFood[plate][1] == Look->toppings[0];
    const bool second = PlateFood[plate][2] == Look->toppings[1];
    return Look->firstDish + (first ? 1 : 0) + (second ? 2 : 0);
}

// The lowest-numbered plate that takes the piece gets it, and false means that none did.
bool WaffleGoodsPlate::AddPlateFoodFunc(int place, int piece) {
    for (int p = 0; p < Num; ++p) {
        if (!takes(p, place, piece)) continue;
        PlateFood[p][place] = piece;
        if (Plate[p] && piece >= 0 && piece < kPieces)
            PieceSprite[p][place] =
                Visual(std::string(kDir) + "Kitchen_Plate/Food_" + std::to_string(piece) + ".png",
                       Plate[p], piece + 2, kPiecePos[piece]);
        // Must follow the write to PlateFood, since dishOf reads the dish from there.
        DishId[p] = dishOf(p);
        McAnimation::PutInVesselAct(Plate[p], Look->plates[p], kPlateScale[p]);
        return true;
    }
    return false;
}

// ---- taps ---------------------------------------------------------------------------

void WaffleGoodsPlate::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    const int p = plateAt(point, true);
    if (p < 0 || !Owner) return;
    engine::Sprite* copy = Visual(std::string(kDir) + Look->image, nullptr, 0, {0, 0});
    for (int place = 0; place < kPlatePlaces && copy; ++place) {
        const int piece = PlateFood[p][place];
        if (piece >= 0 && piece < kPieces)
            Visual(std::string(kDir) + "Kitchen_Plate/Food_" + std::to_string(piece) + ".png", copy,
                   place + 2, kPiecePos[piece]);
    }
    Owner->FlyDish(copy, this, Look->plates[p], kPlateScale[p], target, kPlateFlightScale);
    EmptyPlate(p);
}

// ---- the topping piles --------------------------------------------------------------

WaffleGoodsSideOrder* WaffleGoodsSideOrder::create(GameSceneWaffle* scene) {
    return engine::createObject<WaffleGoodsSideOrder>(scene);
}

bool WaffleGoodsSideOrder::init(GameSceneWaffle* scene) {
    if (!InitStation(scene, kHouse, kPileFoods[0], true)) return false;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int food = kPileFoods[pile];
        // Each pile is checked by its own food, and a locked one leaves a gap instead of moving
        // the others up, so a pile's index always matches its place in kPileFoods.
        if (!GoodsParentGetGoodsClear(food, true)) continue;
        Pile[pile] =
            Visual(std::string(kDir) + "Kitchen_Plate/Table_Food_" + std::to_string(food) + ".png",
                   this, 6 - pile, kPilePos[pile]);
        PileHit[pile] = HitArea(std::string(kDir) + "GoodsTouch/Touch_FoodPile.png", this,
                                kZPileHit, kPilePos[pile]);
        if (Owner && Pile[pile]) Owner->ClearGoodsParticle(Pile[pile], food, {0, 0});
    }
    return true;
}

// Returns the press flag, not the pile index: pile 3 gives 3 + 2 = 5, and a miss gives -1. With
// act set, the pile also turns grey until ReleasePile is called.
int WaffleGoodsSideOrder::ClickSideOrder(engine::Vec2 point, bool act) {
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!Hits(PileHit[pile], point)) continue;
        if (act) GameControl::SetGoodsColourGray(Pile[pile], true);
        return pile + kFlagToppingPile;
    }
    return -1;
}

// Takes the pile index 0-3, so subtract kFlagToppingPile from a press flag first. Passing flag 2
// unchanged would release pile 2 instead of pile 0.
void WaffleGoodsSideOrder::ReleasePile(int pile) {
    if (pile >= 0 && pile < kPiles) GameControl::SetGoodsColourGray(Pile[pile], false);
}

void WaffleGoodsSideOrder::RunFoodPileShake(int pile) {
    if (pile >= 0 && pile < kPiles && Pile[pile])
        McAnimation::PutInFoodPileAct(Pile[pile], kPilePos[pile]);
}

void WaffleGoodsSideOrder::HintFoodLackAct(int pile) {
    // The range is tested before Pile is read, and a pile whose food is locked has no sprite to
    // bounce.
    if (pile < 0 || pile >= kPiles || !Pile[pile]) {
        engine::log("WaffleGoodsSideOrder: no pile %d to hint at", pile);
        return;
    }
    PlayHintBounce(Pile[pile], kPilePos[pile], HintRunning[pile], sound_effects::kClickFoodError);
}
