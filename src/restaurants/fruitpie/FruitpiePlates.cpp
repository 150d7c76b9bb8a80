// The pie plates: a baked pie lands on the first free plate, a tap serves it
// or counts toward throwing it away (the plate row's shared taps).
#include <string>

#include "engine/render/Sprite.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "toolkit/McAnimation.h"

using namespace fruitpie;

namespace {

constexpr int kZPlateHit = 3;
constexpr int kZPie = 2;
// A pie is a single piece, so only index 0 of a plate's foods and sprites is used here.
constexpr int kPiePlaces = 1;
// Raising kPlates beyond what the shared plate row can hold stops the build.
static_assert(kPlates <= PlateStation::kMostPlates);

}  // namespace

FruitpieGoodsPlate* FruitpieGoodsPlate::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsPlate>(scene);
}

bool FruitpieGoodsPlate::init(GameSceneFruitpie* scene) {
    Scene = scene;
    InitPlateRow(
        {kPlatePos, kPlateScale, kPiePlaces, kFlagPlate, kFailurePlate, kAchievementPlates});
    if (!InitStation(scene, kHouse, kKitchenPlates, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsPlate::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("pie plates", kKitchenPlates, kPlates);
    for (int p = 0; p < Num; ++p) {
        // The z value falls from 6 to 3 across the row, so plates 0 and 1 are drawn over plates 2
        // and 3.
        Plate[p] = Visual(std::string(kGoods) + "Plate_PaiBg.png", this, 6 - p, kPlatePos[p],
                          kPlateScale[p]);
        PlateHit[p] =
            HitArea(std::string(kTouch) + kPlateHit[p] + ".png", this, kZPlateHit, kPlateHitPos[p]);
    }
}

// Builds a baked pie without a parent, so the same code serves the plate and the copy that flies
// to the customer. It reads the plate's stored food, which must therefore be set before the call.
engine::Sprite* FruitpieGoodsPlate::CreateFruitpieFoodId(int plate) const {
    const int dish = plate >= 0 && plate < kPlates ? PlateFood[plate][0] : -1;
    if (dish < 0 || dish >= kPies) return Visual("null", nullptr, 0, kPlatePieAt);
    const PieLook& look = kPieLooks[dish];
    engine::Sprite* pie =
        Visual(std::string(kGoods) + "Ripe_Food_" + std::to_string(look.fruit) + ".png", nullptr, 0,
               kPlatePieAt);
    if (pie && look.ripeMark) Visual(std::string(kGoods) + look.ripeMark, pie, kZMark, look.markAt);
    return pie;
}

bool FruitpieGoodsPlate::AddPlateFoodFunc(int dish) {
    for (int p = 0; p < Num; ++p) {
        // A food of -1 marks a free plate. When none is free the method returns false and changes
        // nothing, and WalkOven leaves the pie in its slot.
        if (PlateFood[p][0] != -1) continue;
        PlateFood[p][0] = dish;
        DishId[p] = dish;
        PieceSprite[p][0] = CreateFruitpieFoodId(p);
        if (PieceSprite[p][0] && Plate[p]) Plate[p]->addChild(PieceSprite[p][0], kZPie);
        McAnimation::PutInVesselAct(Plate[p], kPlatePos[p], kPlateScale[p]);
        return true;
    }
    return false;
}

void FruitpieGoodsPlate::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    const int p = plateAt(point, true);
    if (p < 0 || !Owner) return;
    // The flying copy must be made before EmptyPlate, because it is built from the plate's food.
    // For plate 0 the flight gets the start point (735, 210) and the scales 0.95 and 0.35; for
    // plate 2 the scales are 0.85 and 0.25.
    Owner->FlyDish(CreateFruitpieFoodId(p), this, kPlatePos[p] + engine::Vec2{0, kPlateRaise},
                   kPlateScale[p], target, kPlateScale[p] - kPlateFlightShrink);
    EmptyPlate(p);
}
