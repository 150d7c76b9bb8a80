// The bread oven and the dessert maker: a tap starts one batch, and after
// MakeTime every empty place is filled at once; nothing burns. Dessert
// pieces of two or three kinds on the dessert plate make a dessert.
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace coffee;

namespace {

constexpr int kZMachine = 2;
constexpr int kZHit = 3;
// The light and front values order children inside the oven picture, so they do not compete with
// the machine and hit area values, which order children of the station. The light, at 5, is drawn
// over the food front, at 3.
constexpr int kZLight = 5;
constexpr int kZFront = 3;
constexpr int kZBar = 15;
constexpr int kZPlate = 2;

std::string Goods(const std::string& name) {
    return std::string(kDir) + "SceneGoods/" + name;
}
std::string Touch(const char* name) {
    return std::string(kDir) + "GoodsTouch/" + name;
}
// The same picture serves a piece in its vessel and on the plate; kind 1 gives Table_Food_8_1.png.
std::string PieceFile(int kind) {
    return Goods("Table_Food_8_" + std::to_string(kind) + ".png");
}
// A child is placed in its parent's own coordinates, so half the parent's size centres it: 200 by
// 100 gives {100, 50}. The sprite must not be null.
engine::Vec2 Middle(engine::Sprite* s) {
    const engine::Size size = s->getContentSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

// ---- the bread oven ---------------------------------------------------------------

CoffeeGoodsKitchenBread* CoffeeGoodsKitchenBread::create(GameSceneCoffee* scene) {
    return engine::createObject<CoffeeGoodsKitchenBread>(scene);
}

bool CoffeeGoodsKitchenBread::init(GameSceneCoffee* scene) {
    if (!InitStation(scene, kHouse, kKitchenBread, false)) return false;
    // A station that is not in play still counts as created, but it gets no pictures, hit areas or
    // progress bar.
    if (!BoolGoodsClear) return true;
    ReadKnobs("bread places", kKitchenBread);
    Oven = Visual(Goods("Kitchen_Goods_5.png"), this, kZMachine, kBreadPos);
    if (Oven) {
        if (Owner) Owner->ClearGoodsParticle(Oven, kFoodBread, {0, 0});
        Light = Visual(Goods("Kitchen_Goods_5_Light.png"), Oven, kZLight, Middle(Oven));
        Visual(Goods("Kitchen_Goods_5_Food.png"), Oven, kZFront, Middle(Oven));
    }
    OvenHit = HitArea(Touch("Touch_Bread.png"), this, kZHit, kBreadPos);
    BreadsHit = HitArea(Touch("Touch_Bread_Food.png"), this, kZHit, kBreadsHit);
    GoodsParentCreateProNodeRun(this, 0, kZBar, kBreadBar, kBarScale);
    return true;
}

// With act false this is only a hit test. A tap on a busy oven also returns true, so the touch is
// used up without starting a second batch.
bool CoffeeGoodsKitchenBread::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(OvenHit, point)) return false;
    if (!act || State != FoodNull) return true;
    GameControl::SetGoodsColourGray(Oven, true);
    // The state must change before either way of finishing, since BakeEnd does nothing unless it
    // finds FoodUnripe.
    State = FoodUnripe;
    // The instant prop finishes the batch on the spot and returns before the bar and the timer are
    // started, so no second BakeEnd follows.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kBreadBar);
        BakeEnd();
        return true;
    }
    if (Light) McAnimation::ActNodeLightAct(Light);
    McAudio::playEffect(sound_effects::kOvenMake);
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    After(this, static_cast<float>(MakeTime), [this] { BakeEnd(); });
    return true;
}

// The oven goes straight back to FoodNull rather than to a ripe state, because finished bread is
// tracked per place in BoolCupFood. A new batch can therefore start while bread is still waiting.
void CoffeeGoodsKitchenBread::BakeEnd() {
    if (State != FoodUnripe) return;
    if (Light) {
        // Stopping the light's action can leave it half faded, so its full opacity is restored by
        // hand.
        Light->stopAllActions();
        Light->setOpacity(255);
    }
    McAudio::playEffect(sound_effects::kOvenOk);
    State = FoodNull;
    GoodsParentDeleteProBarId(0);
    for (int p = 0; p < Num; ++p) {
        // Places that still hold bread are kept. With three places and bread left on place 1, the
        // batch fills 0 and 2.
        if (BoolCupFood[p]) continue;
        BoolCupFood[p] = true;
        Bread[p] = Visual(Goods("Table_Food_9.png"), this, 2 + p, kBreadPlacePos[p]);
        McAnimation::PutInVesselAct(Bread[p], kBreadPlacePos[p], 1.f);
    }
}

// Undoes only the grey of the press; the batch started by that press runs on.
void CoffeeGoodsKitchenBread::ReleaseOven() {
    GameControl::SetGoodsColourGray(Oven, false);
}

// All the bread shares one hit area, so the point does not choose a piece: the lowest filled place
// is taken. With place 0 empty and 1 and 2 filled, the result is kFlagBreadPlace + 1.
int CoffeeGoodsKitchenBread::ClickBreakPlateID(engine::Vec2 point) {
    if (!Hits(BreadsHit, point)) return -1;
    for (int p = 0; p < Num; ++p) {
        if (!BoolCupFood[p]) continue;
        McAnimation::ActFoodBtnDown(Bread[p], 1.f);
        return kFlagBreadPlace + p;
    }
    return -1;
}

int CoffeeGoodsKitchenBread::ClickGetFoodIDPeople(int place) const {
    return place >= 0 && place < Num && BoolCupFood[place] ? kDishBread : -1;
}

// A new dish sprite makes the flight, and the bread on the table is deleted. An empty place, a
// place out of range or a missing owner leaves everything as it was.
void CoffeeGoodsKitchenBread::CreatePeopleMoveFood(int place, engine::Vec2 target) {
    if (place < 0 || place >= Num || !BoolCupFood[place] || !Owner) return;
    Owner->FlyDish(GameFoodMenuMoveCom::CoffeeSceneTableFoodSprite(kDishBread, 1.f, nullptr), this,
                   kBreadPlacePos[place], 1.f, target, kBreadFlightScale);
    BoolCupFood[place] = false;
    GameControl::DeleteGoodsNodeChild(Bread[place]);
    // The release of the same press may still come for this place; TouchEndPlateRunAct tests this
    // pointer, so it must not keep pointing at the deleted sprite.
    Bread[place] = nullptr;
}

void CoffeeGoodsKitchenBread::TouchEndPlateRunAct(engine::Vec2 point, int place) {
    if (place < 0 || place >= Num || !Bread[place]) return;
    GoodsParentTouchEndRunAct(point, BreadsHit, Bread[place], kBreadPlacePos[place], 1.f);
}

// ---- the dessert maker --------------------------------------------------------------

CoffeeGoodsKitchenDessert* CoffeeGoodsKitchenDessert::create(GameSceneCoffee* scene) {
    return engine::createObject<CoffeeGoodsKitchenDessert>(scene);
}

bool CoffeeGoodsKitchenDessert::init(GameSceneCoffee* scene) {
    if (!InitStation(scene, kHouse, kKitchenDessert, false)) return false;
    if (!BoolGoodsClear) return true;
    ReadKnobs("dessert places", kKitchenDessert);
    Maker = Visual(Goods("Kitchen_Goods_4.png"), this, kZMachine, kDessertPos);
    if (Owner && Maker) Owner->ClearGoodsParticle(Maker, kFoodDessert, {0, 0});
    MakerHit = HitArea(Touch("Touch_Dessert.png"), this, kZHit, kDessertPos);
    for (int k = 0; k < kDessertKinds; ++k) {
        DessertVessel[k] =
            Visual(Goods("Vessel_Dessert.png"), this, kZMachine, kDessertVesselPos[k]);
        VesselHit[k] = HitArea(Touch("Touch_Dessert_Food.png"), this, kZHit, kDessertVesselPos[k]);
    }
    Plate = Visual(Goods("Plate_Dessert.png"), this, kZPlate, kDessertPlatePos);
    PlateHit = HitArea(Touch("Touch_Dessert_Plate.png"), this, kZPlate, kDessertPlatePos);
    GoodsParentCreateProNodeRun(this, 0, kZBar, kDessertBar, kBarScale);
    return true;
}

// Follows the bread oven's pattern, with act false as a mere hit test and a busy maker still using
// up the tap.
bool CoffeeGoodsKitchenDessert::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(MakerHit, point)) return false;
    if (!act || State != FoodNull) return true;
    GameControl::SetGoodsColourGray(Maker, true);
    State = FoodUnripe;
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        // The timed bar was started before the prop was checked, so it is taken down here before
        // the prop's effect plays.
        GoodsParentDeleteProBarId(0);
        PlayPropCookingAct(this, kDessertBar);
        MakeEnd();
        return true;
    }
    McAudio::playEffect(sound_effects::kDessertMachine);
    After(this, static_cast<float>(MakeTime), [this] { MakeEnd(); });
    return true;
}

void CoffeeGoodsKitchenDessert::MakeEnd() {
    if (State != FoodUnripe) return;
    McAudio::playEffect(sound_effects::kDrinksOk);
    State = FoodNull;
    GoodsParentDeleteProBarId(0);
    for (int k = 0; k < kDessertKinds; ++k)
        for (int j = 0; j < Num; ++j) {
            // The vessel is checked before the place is marked, so no piece is counted in a vessel
            // that was not drawn. Filled places are kept: if kind 1 has only place 0 filled and
            // Num is 3, it gains pieces on 1 and 2.
            if (BoolVesselFood[k][j] || !DessertVessel[k]) continue;
            BoolVesselFood[k][j] = true;
            // Pieces are children of their vessel, so one set of place positions serves every
            // kind, and later places are drawn in front.
            Piece[k][j] = Visual(PieceFile(k), DessertVessel[k], j + 2, kDessertPlacePos[j],
                                 kDessertPieceScale[k]);
            if (!Piece[k][j]) continue;
            Piece[k][j]->setRotation(kDessertPlaceAngle[j]);
            McAnimation::PutInVesselAct(Piece[k][j], kDessertPlacePos[j], kDessertPieceScale[k]);
        }
}

void CoffeeGoodsKitchenDessert::ReleaseMaker() {
    GameControl::SetGoodsColourGray(Maker, false);
}

// An empty vessel is reported too; whether a piece is left is found out in AddPlateFoodFunc.
int CoffeeGoodsKitchenDessert::ClickSideOrder(engine::Vec2 point) {
    for (int k = 0; k < kDessertKinds; ++k) {
        if (!Hits(VesselHit[k], point)) continue;
        McAnimation::ActFoodBtnDown(DessertVessel[k], 1.f);
        return kFlagDessertKind + k;
    }
    return -1;
}

// A kind is on the plate when PlateFoodKind[kind] equals kind, which allows one piece of each
// kind. All refusals come before the first change, so a false result leaves vessel and plate
// untouched.
bool CoffeeGoodsKitchenDessert::AddPlateFoodFunc(int kind) {
    if (kind < 0 || kind >= kDessertKinds || !Plate || PlateFoodKind[kind] == kind) return false;
    // The search runs from the last place down, so the piece drawn in front goes first: with 0 and
    // 1 filled and 2 empty, place 1 is used. Starting at kPlaces - 1 rather than Num - 1 is
    // harmless, as MakeEnd fills only places below Num.
    int place = kPlaces - 1;
    while (place >= 0 && !BoolVesselFood[kind][place]) --place;
    if (place < 0) return false;
    BoolVesselFood[kind][place] = false;
    GameControl::DeleteGoodsNodeChild(Piece[kind][place]);
    Piece[kind][place] = nullptr;
    PlateFoodKind[kind] = kind;
    // The z depends on the kind and not on the order of adding, so kind 0 at 6 lies over kind 1 at
    // 5 however the dessert was built.
    PlatePiece[kind] = Visual(PieceFile(kind), Plate, 6 - kind, kDessertOnPlate[kind]);
    McAnimation::PutInVesselAct(Plate, kDessertPlatePos, 1.f);
    // Each kind on the plate sets one bit, and the sum picks the dish: kinds 0 and 2 give 1 + 4 =
    // 5, so kDessertDish[5] is read. A negative entry means no dish yet and leaves PlateFoodId as
    // it was.
    int kinds = 0;
    for (int k = 0; k < kDessertKinds; ++k)
        if (PlateFoodKind[k] == k) kinds |= 1 << k;
    if (kDessertDish[kinds] >= 0) PlateFoodId = kDessertDish[kinds];
    return true;
}

void CoffeeGoodsKitchenDessert::RunFoodPileShake(int kind) {
    if (kind >= 0 && kind < kDessertKinds && DessertVessel[kind])
        McAnimation::PutInFoodPileAct(DessertVessel[kind], kDessertVesselPos[kind]);
}

// The plate reacts to a press even when it is empty or unfinished; CreatePeopleMoveFood is what
// requires a finished dish.
int CoffeeGoodsKitchenDessert::ClickBreakPlateID(engine::Vec2 point) {
    if (!Hits(PlateHit, point)) return -1;
    McAnimation::ActFoodBtnDown(Plate, 1.f);
    return kFlagDessertPlate;
}

void CoffeeGoodsKitchenDessert::ClearPlate() {
    for (int k = 0; k < kDessertKinds; ++k) {
        // The empty mark has to be -1: a 0 in the first entry would read as kind 0 lying on the
        // plate.
        PlateFoodKind[k] = -1;
        GameControl::DeleteGoodsNodeChild(PlatePiece[k]);
        PlatePiece[k] = nullptr;
    }
    PlateFoodId = -1;
}

// An unfinished dessert has PlateFoodId at -1, so it neither flies nor is cleared, and more pieces
// can still be added.
void CoffeeGoodsKitchenDessert::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    if (!Hits(PlateHit, point) || PlateFoodId < 0 || !Owner) return;
    Owner->FlyDish(GameFoodMenuMoveCom::CoffeeSceneTableFoodSprite(PlateFoodId, 1.f, nullptr), this,
                   kDessertPlatePos, 1.f, target, kDessertFlightScale);
    ClearPlate();
}

void CoffeeGoodsKitchenDessert::ClickDeleteFoodMainPlate(engine::Vec2 point) {
    if (!Owner || !Hits(PlateHit, point)) return;
    bool pieces = false;
    // Looks at the pieces and not at PlateFoodId, so an unfinished dessert can be thrown away too,
    // while an empty plate does not reach the trash count.
    for (int k = 0; k < kDessertKinds; ++k) pieces = pieces || PlateFoodKind[k] == k;
    if (!pieces) return;
    // The cast relies on the owner being the coffee scene, the type that create takes.
    const auto result = static_cast<GameSceneCoffee*>(Owner)->TrashTapCoffee(
        TrashClickCount, kFailureDessertPlate, this, true);
    // A tap that was only counted keeps the plate as it is. For the other results the plate is
    // cleared, and a hooked one first plays the plate's release, aimed at the same point.
    if (result == GameSceneCoffee::CoffeeTrashCounted) return;
    if (result == GameSceneCoffee::CoffeeTrashHooked) TouchEndPlateRunAct(point);
    ClearPlate();
}

void CoffeeGoodsKitchenDessert::TouchEndGoodsRunAct(engine::Vec2 point, int kind) {
    if (kind < 0 || kind >= kDessertKinds || !DessertVessel[kind]) return;
    GoodsParentTouchEndRunAct(point, VesselHit[kind], DessertVessel[kind], kDessertVesselPos[kind],
                              1.f);
}

void CoffeeGoodsKitchenDessert::TouchEndPlateRunAct(engine::Vec2 point) {
    if (Plate) GoodsParentTouchEndRunAct(point, PlateHit, Plate, kDessertPlatePos, 1.f);
}
