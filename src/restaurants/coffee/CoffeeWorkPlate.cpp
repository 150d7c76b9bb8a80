// The work plate, where a mug or glass takes its ingredients by the
// combination tables of CoffeeLayout.h, and the holding plates where
// finished drinks wait.
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

using namespace coffee;

namespace {

constexpr int kZPlate = 2;

std::string Goods(const char* name) {
    return std::string(kDir) + "SceneGoods/" + name;
}

// The cast is unchecked. It holds because init takes a GameSceneCoffee and hands that scene to
// InitStation.
GameSceneCoffee* CoffeeOf(StationScene* owner) {
    return static_cast<GameSceneCoffee*>(owner);
}

}  // namespace

CoffeeGoodsPlateWork* CoffeeGoodsPlateWork::create(GameSceneCoffee* scene) {
    return engine::createObject<CoffeeGoodsPlateWork>(scene);
}

bool CoffeeGoodsPlateWork::init(GameSceneCoffee* scene) {
    // The header gives this array no initial values, so the fill comes before either early return.
    // Whatever way init ends, each plate then reads as empty.
    for (int& dish : PlateFoodId) dish = -1;
    MainFoodId = -1;
    if (!InitStation(scene, kHouse, kKitchenWork, false)) return false;
    // Without BoolGoodsClear the station still counts as created but has no pictures. Plate stays
    // null, which makes AddPlateFoodFunc refuse every ingredient.
    if (!BoolGoodsClear) return true;
    ReadKnobs("holding plates", kKitchenWork);
    Plate = Visual(Goods("Plate_Drinks.png"), this, kZPlate, kWorkPos);
    PlateHit = HitArea(std::string(kDir) + "GoodsTouch/Touch_Work.png", this, kZPlate, kWorkPos);
    // Places from Num upward keep null pictures and the dish -1. The arrays hold kPlaces entries,
    // so Num must not exceed that.
    for (int p = 0; p < Num; ++p) {
        Holding[p] =
            Visual(Goods("Plate_Drinks.png"), this, kZPlate, kHoldingPos[p], kHoldingScale);
        HoldingHit[p] = HitArea(std::string(kDir) + "GoodsTouch/Touch_Work_Food.png", this, kZPlate,
                                kHoldingPos[p]);
    }
    return true;
}

// ---- building a drink ---------------------------------------------------------------

void CoffeeGoodsPlateWork::drawCup(const CupKind& cup, int state) {
    // The cup is redrawn from nothing at each change of state, so the old pictures go first. A
    // negative state stops right after this removal, which is how ClearWorkPlate empties the
    // plate; the kind of cup passed then makes no difference.
    for (engine::Sprite* picture : CupPictures) GameControl::DeleteGoodsNodeChild(picture);
    CupPictures.clear();
    if (!Plate || state < 0 || state >= cup.stateCount) return;
    auto add = [this](const char* file, int z, engine::Vec2 at) {
        if (engine::Sprite* s = Visual(Goods(file), Plate, z, at)) CupPictures.push_back(s);
    };
    add(cup.picture, kZCup, cup.cupAt);
    const CupState& row = cup.states[state];
    if (row.picture) add(row.picture, kZCombination, cup.pictureAt);
    // The layer list ends at its first negative entry or after three. A row of {2, 0, -1}, for
    // example, draws layer 2, then layer 0, and stops.
    for (int l = 0; l < 3 && row.layers[l] >= 0; ++l)
        add(kLayerFile[row.layers[l]], cup.layerZ[row.layers[l]], kLayerPos[row.layers[l]]);
}

bool CoffeeGoodsPlateWork::AddPlateFoodFunc(int ingredient) {
    if (!Plate) return false;
    // At most one of the two ids is 0 or more, and both are negative on an empty plate. An empty
    // plate takes just a mug or a glass. Once a cup stands there, the combination table decides,
    // and a refused ingredient returns false with the plate unchanged.
    if (MugCombId < 0 && GlassCombId < 0) {
        if (ingredient == kIngMug) {
            // State 0 is the bare cup. MainFoodId is left alone here because init and
            // ClearWorkPlate have already set it to -1.
            MugCombId = 0;
            drawCup(kMug, 0);
        } else if (ingredient == kIngGlass) {
            GlassCombId = 0;
            drawCup(kGlass, 0);
        } else {
            return false;
        }
    } else {
        const bool mug = MugCombId >= 0;
        const CupKind& cup = mug ? kMug : kGlass;
        // A reference, so that storing the next state below changes the id of whichever cup is on
        // the plate.
        int& state = mug ? MugCombId : GlassCombId;
        const int next = NextCupState(cup, state, ingredient);
        if (next < 0) return false;
        state = next;
        drawCup(cup, next);
        // The dish follows the state at every step, so an ingredient added to a sellable drink can
        // change what it is sold as. A negative dish can be neither served nor parked.
        MainFoodId = cup.states[next].dish;
    }
    McAnimation::PutInVesselAct(Plate, kWorkPos, 1.f);
    return true;
}

// TrashClickCount is not touched here; the delayed resets scheduled by TrashTapCoffee return it to
// 0.
void CoffeeGoodsPlateWork::ClearWorkPlate() {
    MugCombId = -1;
    GlassCombId = -1;
    MainFoodId = -1;
    drawCup(kMug, -1);
}

// ---- serving and parking ------------------------------------------------------------

int CoffeeGoodsPlateWork::ClickBreakMainPlateID(engine::Vec2 point) {
    if (!Hits(PlateHit, point)) return -1;
    McAnimation::ActFoodBtnDown(Plate, 1.f);
    return kFlagWork;
}

void CoffeeGoodsPlateWork::CreatePeopleMoveMainFood(engine::Vec2 point, engine::Vec2 target) {
    if (!Hits(PlateHit, point) || MainFoodId < 0 || !Owner) return;
    // The flying picture is made from MainFoodId, so it has to be created before ClearWorkPlate
    // sets that id to -1.
    Owner->FlyDish(GameFoodMenuMoveCom::CoffeeSceneTableFoodSprite(MainFoodId, 1.f, nullptr), this,
                   kWorkPos, 1.f, target, kDrinkFlightScale);
    ClearWorkPlate();
}

// Parking takes the lowest free plate that has a picture: with PlateFoodId at {5, -1, -1} the
// drink goes to plate 1. False means there is no finished drink or no free plate, and the work
// plate then keeps what it holds.
bool CoffeeGoodsPlateWork::AddFoodPlateVessel() {
    if (MainFoodId < 0) return false;
    for (int p = 0; p < Num; ++p) {
        if (PlateFoodId[p] >= 0 || !Holding[p]) continue;
        // The dish is copied and drawn before ClearWorkPlate, which erases MainFoodId.
        PlateFoodId[p] = MainFoodId;
        GameFoodMenuMoveCom::CoffeeSceneTableFoodSprite(MainFoodId, kHoldingScale, Holding[p]);
        ClearWorkPlate();
        McAnimation::PutInVesselAct(Holding[p], kHoldingPos[p], kHoldingScale);
        return true;
    }
    return false;
}

int CoffeeGoodsPlateWork::ClickBreakPlateID(engine::Vec2 point) {
    for (int p = 0; p < Num; ++p) {
        if (!Hits(HoldingHit[p], point)) continue;
        McAnimation::ActFoodBtnDown(Holding[p], kHoldingScale);
        // Empty plates answer too. The caller subtracts kFlagHolding to get the plate back and
        // learns from ClickGetFoodIDPeople whether a drink is there.
        return kFlagHolding + p;
    }
    return -1;
}

int CoffeeGoodsPlateWork::ClickGetFoodIDPeople(int plate) const {
    return plate >= 0 && plate < Num ? PlateFoodId[plate] : -1;
}

void CoffeeGoodsPlateWork::clearHolding(int plate) {
    // The drink is a child of the plate's picture, so removing the children leaves the plate
    // itself. The hit area is a child of the station and stays as well.
    if (Holding[plate]) Holding[plate]->removeAllChildrenWithCleanup(true);
    PlateFoodId[plate] = -1;
}

void CoffeeGoodsPlateWork::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    for (int p = 0; p < Num; ++p) {
        if (PlateFoodId[p] < 0 || !Hits(HoldingHit[p], point) || !Owner) continue;
        Owner->FlyDish(
            GameFoodMenuMoveCom::CoffeeSceneTableFoodSprite(PlateFoodId[p], kHoldingScale, nullptr),
            this, kHoldingPos[p], kHoldingScale, target, kDrinkFlightScale);
        clearHolding(p);
        return;
    }
}

// ---- trash taps and releases ----------------------------------------------------------

void CoffeeGoodsPlateWork::ClickDeleteFoodMainPlate(engine::Vec2 point) {
    // A cup in any state can be thrown away, finished or not; just an empty plate ignores the tap.
    if (!Owner || !Hits(PlateHit, point) || (MugCombId < 0 && GlassCombId < 0)) return;
    // Passing true makes the throwing tap schedule a reset of the count as well. The holding
    // plates below pass false and rely on the resets of their earlier taps.
    const auto result = CoffeeOf(Owner)->TrashTapCoffee(TrashClickCount, kFailureWork, this, true);
    if (result == GameSceneCoffee::CoffeeTrashCounted) return;
    if (result == GameSceneCoffee::CoffeeTrashHooked) TouchEndMainGoodsRunAct(point);
    ClearWorkPlate();
}

void CoffeeGoodsPlateWork::ClickDeleteFoodPlate(engine::Vec2 point) {
    if (!Owner) return;
    for (int p = 0; p < Num; ++p) {
        if (PlateFoodId[p] < 0 || !Hits(HoldingHit[p], point)) continue;
        const auto result = CoffeeOf(Owner)->TrashTapCoffee(PlateTrashClickCount[p],
                                                            kFailureHolding + p, this, false);
        // A tap that was merely counted goes on to the remaining plates, while a throw ends the
        // loop, so one tap throws away at most one waiting drink.
        if (result == GameSceneCoffee::CoffeeTrashCounted) continue;
        if (result == GameSceneCoffee::CoffeeTrashHooked) TouchEndPlateRunAct(point, p);
        clearHolding(p);
        return;
    }
}

void CoffeeGoodsPlateWork::TouchEndMainGoodsRunAct(engine::Vec2 point) {
    if (Plate) GoodsParentTouchEndRunAct(point, PlateHit, Plate, kWorkPos, 1.f);
}

void CoffeeGoodsPlateWork::TouchEndPlateRunAct(engine::Vec2 point, int plate) {
    // The release in GameSceneCoffee accepts flags for kPlaces plates, which may be more than the
    // Num plates built here, so the index is checked again.
    if (plate < 0 || plate >= Num || !Holding[plate]) return;
    GoodsParentTouchEndRunAct(point, HoldingHit[plate], Holding[plate], kHoldingPos[plate],
                              kHoldingScale);
}
