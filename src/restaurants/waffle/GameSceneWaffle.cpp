// The waffle scene: creation, the touch walk, the release of pressed
// elements and the prop hooks.
#include "restaurants/waffle/GameSceneWaffle.h"

#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

using namespace waffle;

namespace {

using Row = StationScene::WalkRow<GameSceneWaffle>;
// The walk's elements in order, each with its tutorial gate.
constexpr Row kWalk[] = {
    {kGateRoundPile, &GameSceneWaffle::WalkRoundPile},
    {StationScene::kUngated, &GameSceneWaffle::WalkSquarePile},
    {kGateRoundRipe, &GameSceneWaffle::WalkRoundRipe},
    {StationScene::kUngated, &GameSceneWaffle::WalkRoundBurnt},
    {StationScene::kUngated, &GameSceneWaffle::WalkSquareRipe},
    {StationScene::kUngated, &GameSceneWaffle::WalkSquareBurnt},
    {StationScene::kUngated, &GameSceneWaffle::WalkToppings},
    {kGateRoundPlates, &GameSceneWaffle::WalkRoundPlates},
    {StationScene::kUngated, &GameSceneWaffle::WalkSquarePlates},
    {StationScene::kUngated, &GameSceneWaffle::WalkDrinks},
    {StationScene::kTrashGate, &GameSceneWaffle::WalkTrash},
};

// Which plates and place a topping pile serves.
struct ToppingRoute {
    // True sends the topping to YuanPlate, false to FangPlate.
    bool round;
    // Place on the plate, 1 or 2 in this table; place 0 is the waffle's own, filled by walkRipe.
    int place;
    // Piece number handed to AddPlateFoodFunc along with the place. Toppings use 2 to 5, while a
    // waffle brings its iron's platePiece.
    int piece;
};
// Indexed by pile number. Piles 0 and 1 share the round plates and piles 2 and 3 the square ones.
// WalkToppings finds a pile's partner by flipping the lowest bit of its number, so the rows must
// stay in these pairs.
constexpr ToppingRoute kToppingRoutes[kPiles] = {
    {true, 1, 2}, {true, 2, 3}, {false, 1, 4}, {false, 2, 5}};

}  // namespace

GameSceneWaffle* GameSceneWaffle::create(GameScene* scene) {
    return engine::createObject<GameSceneWaffle>(scene);
}

bool GameSceneWaffle::init(GameScene* scene) {
    if (!InitStationScene(scene, kHouse, kPressFlags)) return false;
    ReadMenuFoodsPriceInit();
    CreateGameTeach();
    // A missing tutorial fails the whole scene, whereas a station that cannot be created is merely
    // left off the table.
    if (!TeachNode) {
        engine::log("GameSceneWaffle: the tutorial object was not created");
        return false;
    }
    CreateStationTable("GameScene/Scene_1_level/table_bg.png", kTablePos,
                       "GameScene/Scene_1_level/scene_bg.png", kBackgroundPos);
    // CreateTableGoodsFunc adds the stations to TableSprite without testing it, so creation has to
    // stop here when there is no table.
    if (!TableSprite) return false;
    CreateTableGoodsFunc();
    CreateTrashNodeFunc(kTrashPos, kZTrash);
    touchDispatcher();
    return true;
}

void GameSceneWaffle::ReadMenuFoodsPriceInit() {
    ReadGameInfoData(kHouse);
    PriceDishTable(kDishFoods);
}

void GameSceneWaffle::CreateGameTeach() {
    TeachNode = GameSceneWaffleTeach::create(OwnerScene, this);
    StartTeach(TeachNode, kTeachLevels);
}

void GameSceneWaffle::CreateTableGoodsFunc() {
    YuanOven = WaffleGoodsYuanOven::create(this);
    FangOven = WaffleGoodsFangOven::create(this);
    YuanPlate = WaffleGoodsYuanPlate::create(this);
    FangPlate = WaffleGoodsFangPlate::create(this);
    SideOrder = WaffleGoodsSideOrder::create(this);
    Drinks = WaffleGoodsDrinks::create(this);
    // The element type is spelled out because the six pointers have different classes and a plain
    // braced list could not deduce a common one. A null station is skipped here, and the walk
    // methods that use a station directly test it again.
    for (engine::Node* station : std::initializer_list<engine::Node*>{YuanOven, FangOven, YuanPlate,
                                                                      FangPlate, SideOrder, Drinks})
        if (station) TableSprite->addChild(station);
}

// ---- the walk -------------------------------------------------------------------

void GameSceneWaffle::WalkTouches(const std::vector<engine::Vec2>& points) {
    Walk(this, kWalk, points);
}

// Moves a ripe waffle from the iron to a plate in two passes over the same point. The first
// ClickOvenFood call only asks for the slot's flag, and the second empties the slot once a plate
// has accepted the piece. Emptying first would lose the waffle whenever the plates refuse it.
bool GameSceneWaffle::walkRipe(WaffleGoodsOven* iron, WaffleGoodsPlate* plates, engine::Vec2 p,
                               bool teach) {
    if (!iron) return false;
    const int flag = iron->ClickOvenFood(p, 0, false);
    if (flag < 0 || !Press(flag)) return false;
    if (plates && plates->AddPlateFoodFunc(0, iron->Look->platePiece)) {
        McAudio::playEffect(sound_effects::kClickFood);
        iron->ClickOvenFood(p, 0, true);
        if (teach) AddTeachStep();
    } else if (plates) {
        // No plate took the waffle: the shake shows this, and the slot keeps its waffle.
        plates->FirstPlateShake();
    } else {
        engine::log("GameSceneWaffle: no plates for the waffle; it stays on the iron");
    }
    // A refused waffle still uses up the tap, so the walk does not go on to later elements.
    return true;
}

// Finds a burnt waffle under the point without changing the slot, then leaves the disposal to the
// iron's ClickDeleteOvenFood.
bool GameSceneWaffle::walkBurnt(WaffleGoodsOven* iron, engine::Vec2 p) {
    if (!iron) return false;
    const int flag = iron->ClickOvenFood(p, 1, false);
    if (flag < 0 || !Press(flag)) return false;
    iron->ClickDeleteOvenFood(p);
    return true;
}

bool GameSceneWaffle::WalkRoundPile(engine::Vec2 p) {
    return PressStation(YuanOven, kFlagRoundPile, p, true);
}
bool GameSceneWaffle::WalkSquarePile(engine::Vec2 p) {
    return PressStation(FangOven, kFlagSquarePile, p);
}
bool GameSceneWaffle::WalkRoundRipe(engine::Vec2 p) {
    return walkRipe(YuanOven, YuanPlate, p, true);
}
bool GameSceneWaffle::WalkRoundBurnt(engine::Vec2 p) {
    return walkBurnt(YuanOven, p);
}
bool GameSceneWaffle::WalkSquareRipe(engine::Vec2 p) {
    return walkRipe(FangOven, FangPlate, p, false);
}
bool GameSceneWaffle::WalkSquareBurnt(engine::Vec2 p) {
    return walkBurnt(FangOven, p);
}

// The pile is looked up first and greyed by a second call only after Press has accepted the flag.
// From then on the tap counts as handled, whether or not a plate takes the topping.
bool GameSceneWaffle::WalkToppings(engine::Vec2 p) {
    if (!SideOrder) return false;
    const int flag = SideOrder->ClickSideOrder(p, false);
    if (flag < 0 || !Press(flag)) return false;
    SideOrder->ClickSideOrder(p, true);
    // Flags count up from kFlagToppingPile, so kFlagToppingPile + 2 gives pile 2, whose route is
    // the square plates, place 1, piece 4.
    const int pile = flag - kFlagToppingPile;
    const ToppingRoute& route = kToppingRoutes[pile];
    // The casts bring both branches to the shared base class; the two derived pointer types have
    // no common type of their own.
    WaffleGoodsPlate* plates = route.round ? static_cast<WaffleGoodsPlate*>(YuanPlate)
                                           : static_cast<WaffleGoodsPlate*>(FangPlate);
    if (plates && plates->AddPlateFoodFunc(route.place, route.piece)) {
        SideOrder->RunFoodPileShake(pile);
        McAudio::playEffect(sound_effects::kClickFood);
    } else if (plates && plates->IfPlateMainFoodExist()) {
        // Reached when a waffle is on a plate but no plate takes this topping. The hint then goes
        // to the other topping of the same plates: pile 2 gives 2 ^ 1 = 3, and pile 3 gives 2.
        // Without a waffle there is no hint.
        SideOrder->HintFoodLackAct(pile ^ 1);
    }
    return true;
}

bool GameSceneWaffle::WalkRoundPlates(engine::Vec2 p) {
    return ServePlate(YuanPlate, p);
}
bool GameSceneWaffle::WalkSquarePlates(engine::Vec2 p) {
    return ServePlate(FangPlate, p);
}

// ServeDish comes before the cup is emptied, and it supplies the target of the flight. If it finds
// no taker, the cup stays full and the result is false, so the walk can continue.
bool GameSceneWaffle::WalkDrinks(engine::Vec2 p) {
    if (!Drinks) return false;
    const int flag = Drinks->ClickGetFoodID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    if (!ServeDish(kDishDrink, target)) return false;
    Drinks->CreatePeopleMoveFood(flag - kFlagCup, target);
    return true;
}

// Offers the point to both plate sets and returns false in every case, so it does not itself end
// the walk.
bool GameSceneWaffle::WalkTrash(engine::Vec2 p) {
    if (YuanPlate) YuanPlate->ClickDeleteFoodPlate(p);
    if (FangPlate) FangPlate->ClickDeleteFoodPlate(p);
    return false;
}

// ---- release and hooks ------------------------------------------------------------

std::vector<StationScene::ReleaseRow> GameSceneWaffle::ReleaseRows() const {
    // Each row gives a first flag, an end flag that is not included, and the station to notify.
    // The single-pile rows show this by ending at their flag plus one. Flags from kFlagRoundSlot
    // up to kFlagRoundPlate, and from kFlagSquareSlot up to kFlagSquarePlate, have no row.
    return {
        {kFlagRoundPile, kFlagRoundPile + 1, YuanOven},
        {kFlagSquarePile, kFlagSquarePile + 1, FangOven},
        {kFlagToppingPile, kFlagRoundSlot, SideOrder},
        {kFlagRoundPlate, kFlagSquareSlot, YuanPlate},
        {kFlagSquarePlate, kFlagCup, FangPlate},
        {kFlagCup, kMaxPressFlags, Drinks},
    };
}

// The drink machines are not a CookingStation and so cannot be listed; they check the instant-cook
// prop themselves in AutoDrinksTime.
std::vector<CookingStation*> GameSceneWaffle::CookingStations() const {
    return {YuanOven, FangOven};
}
