// The cake scene: creation, the touch walk, the release of pressed elements
// and the prop hooks.
#include "restaurants/cake/GameSceneCake.h"

#include <initializer_list>

#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/McAudio.h"

using namespace cake;

namespace {

constexpr int kZDonutOven = 2;

using Row = StationScene::WalkRow<GameSceneCake>;
// The walk's elements in order, each with its tutorial gate.
constexpr Row kWalk[] = {
    {kGateDonutPile, &GameSceneCake::WalkDonutPile},
    {StationScene::kUngated, &GameSceneCake::WalkCakePile},
    {kGateDonutOven, &GameSceneCake::WalkDonutOven},
    {StationScene::kUngated, &GameSceneCake::WalkCakeOven},
    {StationScene::kUngated, &GameSceneCake::WalkToppings},
    {StationScene::kUngated, &GameSceneCake::WalkDessertMachine},
    {StationScene::kTrashGate, &GameSceneCake::WalkDonutPlates},
    {StationScene::kUngated, &GameSceneCake::WalkCakePlates},
    {StationScene::kUngated, &GameSceneCake::WalkDrinks},
    {StationScene::kUngated, &GameSceneCake::WalkDesserts},
    {StationScene::kTrashGate, &GameSceneCake::WalkTrash},
};

// The other topping of the same plates: the pile a failed topping hints at.
int OtherTopping(int food) {
    // Foods 1 and 2 go on the donut plates and 4 and 5 on the cake plates, the same split as
    // platesOf. WalkToppings asks only after platesOf has found plates, so -1 does not arise
    // there.
    switch (food) {
        case 1: return 2;
        case 2: return 1;
        case 4: return 5;
        case 5: return 4;
        default: return -1;
    }
}

}  // namespace

GameSceneCake* GameSceneCake::create(GameScene* scene) {
    return engine::createObject<GameSceneCake>(scene);
}

// The order matters. The stations are attached to TableSprite without a further check, so the
// table must exist before CreateTableGoodsFunc, and touch handling is set up last, when there are
// stations to walk. A missing tutorial or table fails the whole scene.
bool GameSceneCake::init(GameScene* scene) {
    if (!InitStationScene(scene, kHouse, kPressFlags)) return false;
    ReadMenuFoodsPriceInit();
    CreateGameTeach();
    if (!TeachNode) {
        engine::log("GameSceneCake: the tutorial object was not created");
        return false;
    }
    CreateGameSceneTable();
    if (!TableSprite) return false;
    CreateTableGoodsFunc();
    touchDispatcher();
    return true;
}

StationTeach* GameSceneCake::Teach() const {
    return TeachNode;
}

void GameSceneCake::ReadMenuFoodsPriceInit() {
    ReadGameInfoData(kHouse);
    PriceDishTable(kDishFoods);
}

void GameSceneCake::CreateGameTeach() {
    TeachNode = TeachSceneCake::create(OwnerScene, this);
    StartTeach(TeachNode, kTeachLevels);
}

void GameSceneCake::CreateGameSceneTable() {
    CreateStationTable("GameScene/Scene_3_level/table_bg.png", kTablePos,
                       "GameScene/Scene_3_level/scene_bg.png", kBackgroundPos);
    CreateTrashNodeFunc(kTrashPos, kZTrash);
}

// A station that could not be created is left null and skipped, and the scene still starts. Walk
// methods that use a station directly therefore test it for null first.
void GameSceneCake::CreateTableGoodsFunc() {
    DonutOven = CakeGoodsOvenTtq::create(this);
    CakeOven = CakeGoodsOvenCake::create(this);
    DonutPlate = CakeGoodsPlateDonut::create(this);
    CakePlate = CakeGoodsPlateCake::create(this);
    SideOrder = CakeGoodsSideOrder::create(this);
    Drinks = CakeGoodsDrinks::create(this);
    DessertMachine = CakeGoodsDessert::create(this);
    // Only the donut oven gets a z of its own; the others take the default and are added in list
    // order.
    if (DonutOven) TableSprite->addChild(DonutOven, kZDonutOven);
    for (engine::Node* station : std::initializer_list<engine::Node*>{
             CakeOven, DonutPlate, CakePlate, SideOrder, Drinks, DessertMachine})
        if (station) TableSprite->addChild(station);
}

// ---- the walk -------------------------------------------------------------------

void GameSceneCake::WalkTouches(const std::vector<engine::Vec2>& points) {
    Walk(this, kWalk, points);
}

// Works in two passes: ClickOvenFood with act false only finds the slot, and the slot is emptied
// later, once a plate has taken the food. A ripe item is looked for first, and a burnt one only
// when no ripe one is under the point. The return value says whether the walk ends here.
bool GameSceneCake::walkOven(CakeGoodsOven* oven, CakeGoodsPlate* plates, engine::Vec2 p,
                             bool teach) {
    if (!oven) return false;
    const int ripe = oven->ClickOvenFood(p, 0, false);
    if (ripe >= 0) {
        if (!Press(ripe)) return false;
        // The plate is asked before the oven gives the item up. If every plate refuses, the item
        // stays in its slot, the first plate shakes as a hint, and the touch still counts as used.
        if (plates && plates->AddPlateFoodFunc(oven->Look->food)) {
            oven->ClickOvenFood(p, 0, true);
            McAudio::playEffect(sound_effects::kClickFood);
            // Only the donut oven passes teach as true, so a cake put on a plate does not move the
            // tutorial on.
            if (teach) AddTeachStep();
        } else if (plates) {
            plates->FirstPlateShake();
        }
        return true;
    }
    const int burnt = oven->ClickOvenFood(p, 1, false);
    if (burnt < 0 || !Press(burnt)) return false;
    // A burnt item is handed to the oven's own delete method and never offered to a plate.
    oven->ClickDeleteOvenFood(p);
    return true;
}

// Null means either a food that is no topping or a plate set that was not created; WalkToppings
// then ends the walk with the pile greyed and nothing added.
CakeGoodsPlate* GameSceneCake::platesOf(int food) const {
    if (food == 1 || food == 2) return DonutPlate;
    if (food == 4 || food == 5) return CakePlate;
    return nullptr;
}

bool GameSceneCake::WalkDonutPile(engine::Vec2 p) {
    return PressStation(DonutOven, kFlagDonutPile, p, true);
}
bool GameSceneCake::WalkCakePile(engine::Vec2 p) {
    return PressStation(CakeOven, kFlagCakePile, p);
}
bool GameSceneCake::WalkDonutOven(engine::Vec2 p) {
    return walkOven(DonutOven, DonutPlate, p, true);
}
bool GameSceneCake::WalkCakeOven(engine::Vec2 p) {
    return walkOven(CakeOven, CakePlate, p, false);
}

// The food id doubles as the press flag, which is why it goes straight to Press. On release,
// SideOrder turns its index back into a food by adding 1, so index 0 is food 1.
bool GameSceneCake::WalkToppings(engine::Vec2 p) {
    if (!SideOrder) return false;
    const int food = SideOrder->ClickSideOrder(p, false);
    if (food < 0 || !Press(food)) return false;
    // The pile greys whether or not a plate takes the topping, as feedback for the press itself.
    SideOrder->ClickSideOrder(p, true);
    CakeGoodsPlate* plates = platesOf(food);
    if (!plates) return true;
    if (plates->AddPlateFoodFunc(food)) {
        McAudio::playEffect(sound_effects::kClickFood);
        SideOrder->RunFoodPileShake(food);
    } else if (plates->IfPlateMainFoodExist()) {
        SideOrder->HintFoodLackAct(OtherTopping(food));
    }
    return true;
}

bool GameSceneCake::WalkDessertMachine(engine::Vec2 p) {
    return PressStation(DessertMachine, kFlagDessertMachine, p);
}

bool GameSceneCake::WalkDonutPlates(engine::Vec2 p) {
    return ServePlate(DonutPlate, p);
}
bool GameSceneCake::WalkCakePlates(engine::Vec2 p) {
    return ServePlate(CakePlate, p);
}

// The flag carries the cup number: kFlagCup + 1 means cup 1. The customer is settled by ServeDish
// before the cup leaves, so a refused drink stays in the machine and the walk goes on to the next
// element.
bool GameSceneCake::WalkDrinks(engine::Vec2 p) {
    if (!Drinks) return false;
    const int flag = Drinks->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    if (!ServeDish(Drinks->ClickGetFoodIDPeople(), target)) return false;
    Drinks->CreatePeopleMoveFood(flag - kFlagCup, target);
    BoolGoodsTouch[flag] = false;  // the cup is gone: nothing to release
    return true;
}

bool GameSceneCake::WalkDesserts(engine::Vec2 p) {
    if (!DessertMachine) return false;
    const int flag = DessertMachine->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    // The place must be worked out before serving, because unlike the drinks machine the dessert
    // machine is asked for the dish of one particular place.
    const int place = flag - kFlagDessertPlace;
    engine::Vec2 target;
    if (!ServeDish(DessertMachine->ClickGetFoodIDPeople(place), target)) return false;
    DessertMachine->CreatePeopleMoveFood(place, target);
    return true;
}

// Returns false even when a plate was emptied, so this element does not end the walk. Both plate
// sets get the point, and each does its own hit test.
bool GameSceneCake::WalkTrash(engine::Vec2 p) {
    if (DonutPlate) DonutPlate->ClickDeleteFoodPlate(p);
    if (CakePlate) CakePlate->ClickDeleteFoodPlate(p);
    return false;
}

// ---- release and hooks ------------------------------------------------------------

std::vector<StationScene::ReleaseRow> GameSceneCake::ReleaseRows() const {
    return {
        {kFlagDonutPile, kFlagDonutPile + 1, DonutOven},
        {kFlagCakePile, kFlagCakePile + 1, CakeOven},
        {kFlagDonutPile + 1, kFlagDonutSlot, SideOrder},
        {kFlagDonutPlate, kFlagCakePlate, DonutPlate},
        {kFlagCakePlate, kFlagDessertPlace, CakePlate},
        {kFlagDessertMachine, kFlagCup, DessertMachine},
        {kFlagCup, kMaxPressFlags, Drinks},
    };
}

// The drinks and dessert machines are plain station layers, not CookingStation, so they cannot be
// listed. An entry is null when its oven was not created.
std::vector<CookingStation*> GameSceneCake::CookingStations() const {
    return {DonutOven, CakeOven};
}
