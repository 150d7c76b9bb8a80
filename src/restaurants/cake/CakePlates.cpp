// The donut and cake plates (twins, told apart by their row of
// CakeLayout.h), the recipe that names a plate's dish, the served copy, and
// the topping piles.
#include <algorithm>
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "restaurants/cake/GameSceneCake.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace cake;

namespace {

// Assembles dishes on plates, sends finished ones to customers and handles the topping piles that
// supply the extras. PlateFood is the record the rest follows: place 0 holds the base, places 1
// and 2 the toppings, and -1 marks a free place. Adding a food updates that record, then the
// sprites and the dish id; serving builds a separate copy from the record before the plate is
// emptied. The piles work with food ids, which AddPlateFoodFunc also takes.
constexpr int kZPlateHit = 3;
constexpr int kZPileHit = 3;
constexpr int kCopyZ[3] = {0, 2, 3};  // the served copy's base and toppings

std::string PieceFrame(int food) {
    return std::string(kGoods) + "Plate_Food_" + std::to_string(food) + ".png";
}
std::string CombinedFrame() {
    return std::string(kGoods) + "Plate_Food_N.png";
}

}  // namespace

CakeGoodsPlateDonut* CakeGoodsPlateDonut::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsPlateDonut>(scene);
}

CakeGoodsPlateCake* CakeGoodsPlateCake::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsPlateCake>(scene);
}

bool CakeGoodsPlate::InitPlates(GameSceneCake* scene, const PlateLook& look) {
    Look = &look;
    // The row's shared rules get their positions, scales and flags here, ahead of the build.
    InitPlateRow({look.plates, kPlateScale, kPlatePlaces, look.flagBase, look.failureBase,
                  look.achievement});
    if (!InitStation(scene, kHouse, look.kitchen, false)) return false;
    CreateGoodsInit();
    return true;
}

void CakeGoodsPlate::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs(Look->name, Look->kitchen);
    for (int p = 0; p < Num; ++p) {
        // The z order falls with the index (6, 5, 4), so a front plate covers the one behind it.
        Plate[p] =
            Visual(std::string(kGoods) + Look->image, this, 6 - p, Look->plates[p], kPlateScale[p]);
        PlateHit[p] =
            HitArea(std::string(kTouch) + kPlateHit[p], this, kZPlateHit, Look->plates[p]);
    }
}

// ---- the recipe ---------------------------------------------------------------------

int CakeGoodsPlate::placeOf(int food) const {
    if (food == Look->base) return 0;
    for (int t = 0; t < 2; ++t)
        if (food == Look->toppings[t]) return t + 1;
    return -1;
}

// A plate without a base has no dish. Otherwise the first topping adds 1 and the second adds 2,
// matching the order of kDishFoods: cake with food 5 gives 6 + 2 = 8, whose row is {3, 5}, and a
// donut with both toppings gives 2 + 1 + 2 = 5.
int CakeGoodsPlate::dishOf(int plate) const {
    if (PlateFood[plate][0] == -1) return -1;
    const bool first = PlateFood[plate][1] != -1;
    const bool second = PlateFood[plate][2] != -1;
    return Look->firstDish + (first ? 1 : 0) + (second ? 2 : 0);
}

void CakeGoodsPlate::addPiece(int plate, int place, const std::string& frame, int food, int z) {
    if (!Plate[plate]) return;
    // The old sprite of this place is deleted first, so a piece can be replaced without leaving
    // its predecessor on the plate.
    GameControl::DeleteGoodsNodeChild(PieceSprite[plate][place]);
    PieceSprite[plate][place] = Visual(frame, Plate[plate], z, kPiecePos[food]);
}

// A cake with both toppings shows the combined picture in place of the
// second topping.
void CakeGoodsPlate::rebuildCombined(int plate) {
    // All three pieces are laid anew, not just the second topping. A cake base put down alone has
    // z 3 + 2 = 5 and would cover the combined picture at z 4; here the base drops to 2 and the
    // first topping to 3.
    addPiece(plate, 0, PieceFrame(Look->base), Look->base, 2);
    addPiece(plate, 1, PieceFrame(Look->toppings[0]), Look->toppings[0], 3);
    addPiece(plate, 2, CombinedFrame(), Look->toppings[1], 4);
}

// Puts one piece on the first plate that can take it and returns false when none can. A topping
// needs a base under it, and a plate takes a food once: with donuts on plates 0 and 1 and food 1
// on plate 0, another food 1 goes to plate 1, while another donut goes to plate 2.
bool CakeGoodsPlate::AddPlateFoodFunc(int food) {
    const int place = placeOf(food);
    if (place < 0) return false;
    for (int p = 0; p < Num; ++p) {
        if (PlateFood[p][place] != -1) continue;
        if (place > 0 && PlateFood[p][0] == -1) continue;
        PlateFood[p][place] = food;
        // The record is already updated, so this sees the second topping whichever of the two came
        // first.
        if (Look->combined && place > 0 && PlateFood[p][1] != -1 && PlateFood[p][2] != -1)
            rebuildCombined(p);
        else
            addPiece(p, place, PieceFrame(food), food, food + 2);
        // The dish id is derived again after each added piece, since a topping changes which dish
        // the plate holds.
        DishId[p] = dishOf(p);
        McAnimation::PutInVesselAct(Plate[p], Look->plates[p], kPlateScale[p]);
        return true;
    }
    return false;
}

// ---- taps ---------------------------------------------------------------------------

engine::Sprite* CakeGoodsPlate::CreateFoodLogoId(int plate) const {
    if (plate < 0 || plate >= Num || PlateFood[plate][0] == -1) return nullptr;
    engine::Sprite* copy = Visual(PieceFrame(Look->base), nullptr, 0, {0, 0});
    if (!copy) return nullptr;
    const engine::Vec2 centre = {copy->getContentSize().width / 2,
                                 copy->getContentSize().height / 2};
    const bool both = PlateFood[plate][1] != -1 && PlateFood[plate][2] != -1;
    // The toppings become children of the base piece, so the copy flies as one sprite. For a cake
    // with both, place 1 keeps its own picture and place 2 shows the combined one.
    for (int place = 1; place < kPlatePlaces; ++place) {
        const int food = PlateFood[plate][place];
        if (food == -1) continue;
        const bool combined = Look->combined && both && place == 2;
        Visual(combined ? CombinedFrame() : PieceFrame(food), copy,
               Look->combined ? 3 : kCopyZ[place], centre);
    }
    return copy;
}

void CakeGoodsPlate::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    const int p = plateAt(point, true);
    if (p < 0 || !Owner) return;
    const float scale = kPlateScale[p];
    // The copy reads PlateFood, so it has to be made before EmptyPlate. It ends 0.4 smaller than
    // its plate: from plate 2 it shrinks from 0.86 to 0.46.
    Owner->FlyDish(CreateFoodLogoId(p), this, Look->plates[p] + engine::Vec2{0, Look->flightRise},
                   scale, target, scale - kPlateFlightShrink);
    EmptyPlate(p);
}

// ---- the topping piles --------------------------------------------------------------

CakeGoodsSideOrder* CakeGoodsSideOrder::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsSideOrder>(scene);
}

// Turns a food id into a pile index, food 4 into pile 2. Unknown foods fall back to pile 0, so the
// result can be used as an index without a test.
int CakeGoodsSideOrder::PileOf(int food) {
    for (int pile = 0; pile < kPiles; ++pile)
        if (kPileFoods[pile] == food) return pile;
    return 0;
}

bool CakeGoodsSideOrder::init(GameSceneCake* scene) {
    if (!InitStation(scene, kHouse, kPileFoods[0], true)) return false;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int food = kPileFoods[pile];
        // A pile that is not available is skipped but keeps its index, so PileOf stays valid for
        // the others.
        if (!GoodsParentGetGoodsClear(food, true)) continue;
        Pile[pile] = Visual(std::string(kGoods) + "Table_Food_" + std::to_string(food) + ".png",
                            this, 6 - pile, kPilePos[pile]);
        PileHit[pile] =
            HitArea(std::string(kTouch) + kPileHit[pile], this, kZPileHit, kPilePos[pile]);
        if (Owner && Pile[pile]) Owner->ClearGoodsParticle(Pile[pile], food, {0, 0});
    }
    return true;
}

// Returns the food id of the pile, not its index or a press flag: pile 2 gives 4. With `act` the
// pile stays grey until SetGoodsGray is called with that food.
int CakeGoodsSideOrder::ClickSideOrder(engine::Vec2 point, bool act) {
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!Hits(PileHit[pile], point)) continue;
        if (act) GameControl::SetGoodsColourGray(Pile[pile], true);
        return kPileFoods[pile];
    }
    return -1;
}

void CakeGoodsSideOrder::SetGoodsGray(int food) {
    GameControl::SetGoodsColourGray(Pile[PileOf(food)], false);
}

void CakeGoodsSideOrder::RunFoodPileShake(int food) {
    const int pile = PileOf(food);
    if (Pile[pile]) McAnimation::PutInFoodPileAct(Pile[pile], kPilePos[pile]);
}

void CakeGoodsSideOrder::HintFoodLackAct(int food) {
    const int pile = PileOf(food);
    // A recipe may lack a topping whose pile was not built; that is logged and no hint is played.
    if (!Pile[pile]) {
        engine::log("CakeGoodsSideOrder: no pile of food %d to hint at", food);
        return;
    }
    PlayHintBounce(Pile[pile], kPilePos[pile], BoolHintShake[pile], sound_effects::kClickFoodError);
}
