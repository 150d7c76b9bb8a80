// The SandWich scene class: creator and set-up, the touch routing and the
// release of pressed elements.
#include "restaurants/sandwich/GameSceneSandWich.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/NodeTags.h"

using namespace sandwich;

namespace {

// Turns touches into kitchen actions for the sandwich house. kRoute pairs station methods with
// tutorial gates, and RouteTouches applies it to the touch points. A station tests the point, sets
// a press flag and then performs the action, often moving the tutorial on. The flag blocks a
// repeat until AllFoodCancelled undoes the pressed look and clears it when touches end.
constexpr int kZTeach = 11;
// Rows with this gate skip the tutorial's check. kTrashGate is a different value, so trash taps
// are still put to TeachTouchStep.
constexpr int kNoGate = -2;
constexpr int kTrashGate = -1;
constexpr int kAchievementBurrito = 6;
constexpr int kAchievementSandwich = 7;
constexpr int kAchievementSalad = 8;

// Press flags (see AllFoodCancelled).
constexpr int kFlagBoard = 15;
// Serving flags lie in blocks, one flag per vessel: plates from 16, burritos from 19, sandwiches
// from 22. Block start plus vessel index gives the flag, so burrito 1 uses flag 20.
constexpr int kFlagPlate = 16;
constexpr int kFlagBurrito = 19;
constexpr int kFlagSandwich = 22;
// The pile of each of flags 0-3 and 8-14.
constexpr int kFlagPile[kPressFlags] = {1, 5, 0, 4, -1, -1, -1, -1, 2, 3, 6, 7, 8, 9, 10};

using Row = KitchenFrame::RouteRow<GameSceneSandWich>;
// The first value is the gate passed to TeachTouchStep. Trash stands last, after the stations that
// pick up or serve food.
constexpr Row kRoute[] = {
    {1, &GameSceneSandWich::StationEggPile},
    {kNoGate, &GameSceneSandWich::StationMeatPile},
    {0, &GameSceneSandWich::StationBurritoBase},
    {kNoGate, &GameSceneSandWich::StationGreens},
    {kNoGate, &GameSceneSandWich::StationPotato},
    {kNoGate, &GameSceneSandWich::StationOnion},
    {kNoGate, &GameSceneSandWich::StationSandwichBase},
    {kNoGate, &GameSceneSandWich::StationTomato},
    {2, &GameSceneSandWich::StationStoveEgg},
    {kNoGate, &GameSceneSandWich::StationStoveMeat},
    {6, &GameSceneSandWich::StationBoard},
    {4, &GameSceneSandWich::StationVegetables},
    {5, &GameSceneSandWich::StationBanana},
    {kNoGate, &GameSceneSandWich::StationPitaya},
    {7, &GameSceneSandWich::StationSaladPlate},
    {3, &GameSceneSandWich::StationBurritoVessel},
    {kNoGate, &GameSceneSandWich::StationSandwichVessel},
    {kTrashGate, &GameSceneSandWich::StationTrash},
};

}  // namespace

GameSceneSandWich* GameSceneSandWich::create(GameScene* scene) {
    return engine::createObject<GameSceneSandWich>(scene);
}

bool GameSceneSandWich::init(GameScene* scene) {
    return InitKitchenHouse(this, scene, SceneSandWich, "GameSceneSandWich");
}

// The tutorial node is made even if no lesson is pending. BoolTeach then depends on whether a
// script was really opened, shown by a TeachScriptId of 0 or more.
void GameSceneSandWich::CreateGameTeach() {
    TeachNode = TeachScene_6_SandWich::create();
    if (!TeachNode) return;
    if (OwnerScene) OwnerScene->addChild(TeachNode, kZTeach, kTagRunsWhilePaused);
    if (TeachScene_6_SandWich::Pending(LoadingStaticData.LevelId))
        TeachNode->CreateInitTeach(OwnerScene, SceneSandWich, 0);
    BoolTeach = TeachNode->TeachScriptId >= 0;
}

void GameSceneSandWich::ReadMenuFoodsPriceInit() {
    KitchenFrame::ReadMenuFoodsPriceInit(SandWichMenuFoods, kMenuCount);
}

void GameSceneSandWich::AddTeachStep() {
    if (TeachNode) TeachNode->AddTeachStep();
}

// ---- touches ----------------------------------------------------------------------

void GameSceneSandWich::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    RouteTouches(this, kRoute, static_cast<int>(sizeof(kRoute) / sizeof(kRoute[0])),
                 TouchPoints(touches), [this](int gate, engine::Vec2) {
                     // The tests stop at the first true one, so the tutorial is not asked about
                     // ungated rows or when there is no tutorial node.
                     return gate == kNoGate || !TeachNode || TeachNode->TeachTouchStep(gate);
                 });
}

void GameSceneSandWich::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Vec2 p : TouchPoints(touches)) AllFoodCancelled(p);
}

// Releases whatever is pressed, wherever the finger lifted; the point is merely passed on to the
// vessels' release movement. If several touches end together, the first point already clears the
// flags.
void GameSceneSandWich::AllFoodCancelled(engine::Vec2 point) {
    for (int f = 0; f < kPressFlags; ++f) {
        if (!PressFlag[f]) continue;
        // Flags whose kFlagPile entry is -1 match no branch here and are simply cleared. Flag 17
        // falls in the plate block and releases plate 17 - 16 = 1.
        if (f < kFlagBoard && kFlagPile[f] >= 0)
            GameControl::SetGoodsColourGray(PileSprite[kFlagPile[f]], false);
        else if (f == kFlagBoard)
            GameControl::SetGoodsColourGray(BoardSprite, false);
        else if (f >= kFlagPlate && f < kFlagBurrito)
            GoodsTouchEndRunAct(point, kKindPlate, f - kFlagPlate);
        else if (f >= kFlagBurrito && f < kFlagSandwich)
            GoodsTouchEndRunAct(point, kKindBurrito, f - kFlagBurrito);
        else if (f >= kFlagSandwich)
            GoodsTouchEndRunAct(point, kKindSandwich, f - kFlagSandwich);
        PressFlag[f] = false;
    }
}

// ---- the stations -------------------------------------------------------------------

bool GameSceneSandWich::pile(int flag, int food, engine::Vec2 p, bool stove, bool teach) {
    if (PressFlag[flag]) return false;
    if (stove ? !ClickOvenTouchPile(food, p, false) : !ClickAddFoodPile(food, p, false))
        return false;
    PressFlag[flag] = true;
    if (stove)
        ClickOvenTouchPile(food, p, true);
    else
        ClickAddFoodPile(food, p, true);
    if (teach) AddTeachStep();
    return true;
}

bool GameSceneSandWich::saladPile(int flag, int food, engine::Vec2 p, bool teach) {
    if (PressFlag[flag] || !ClickAddSaladPile(food, p, false)) return false;
    PressFlag[flag] = true;
    ClickAddSaladPile(food, p, true);
    if (teach) AddTeachStep();
    return true;
}

// Here the flag number comes from ClickOvenFoodNum itself, so it must be a valid PressFlag index.
// Negative means no ripe food of this kind was hit.
bool GameSceneSandWich::stoveFood(int food, engine::Vec2 p, bool teach) {
    const int hit = ClickOvenFoodNum(food, p, SlotRipe, false);
    if (hit < 0 || PressFlag[hit]) return false;
    PressFlag[hit] = true;
    ClickOvenFoodNum(food, p, SlotRipe, true);
    if (teach) AddTeachStep();
    return true;
}

// Serves the touched vessel if a customer wants its dish. The achievement and the tutorial step
// follow after the dish has been sent off.
bool GameSceneSandWich::serve(int kind, int flagBase, int achievement, engine::Vec2 p, bool teach) {
    const int index = ClickNeedPeopleSalad(kind, p);
    if (index < 0 || PressFlag[flagBase + index]) return false;
    // Set before the dish is checked, so the vessel's release movement also runs when the dish is
    // unfinished or unwanted. It then stays put and the method returns false.
    PressFlag[flagBase + index] = true;
    const int dish = GetFoodsMenuNeedId(kind, index);
    if (dish < 0 || !OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    PeopleMoveFood(OwnerScene->PostPeopleShortTimeFood(dish), kind, index);
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, HouseId, achievement, 1);
    if (teach) AddTeachStep();
    return true;
}

bool GameSceneSandWich::StationEggPile(engine::Vec2 p) {
    return pile(0, kFoodEgg, p, true, true);
}
bool GameSceneSandWich::StationMeatPile(engine::Vec2 p) {
    return pile(1, kFoodMeat, p, true, false);
}
bool GameSceneSandWich::StationBurritoBase(engine::Vec2 p) {
    return pile(2, kFoodBurritoBase, p, false, true);
}
bool GameSceneSandWich::StationGreens(engine::Vec2 p) {
    // Flag and food must agree with kFlagPile: entry 10 is 6, so the release restores the pile
    // that was pressed. The same holds for the other piles given by number.
    return pile(10, 6, p, false, false);
}
bool GameSceneSandWich::StationPotato(engine::Vec2 p) {
    return pile(9, 3, p, false, false);
}
bool GameSceneSandWich::StationOnion(engine::Vec2 p) {
    return pile(8, 2, p, false, false);
}
bool GameSceneSandWich::StationSandwichBase(engine::Vec2 p) {
    return pile(3, kFoodSandwichBase, p, false, false);
}
bool GameSceneSandWich::StationTomato(engine::Vec2 p) {
    return pile(11, 7, p, false, false);
}
bool GameSceneSandWich::StationStoveEgg(engine::Vec2 p) {
    return stoveFood(kFoodEgg, p, true);
}
bool GameSceneSandWich::StationStoveMeat(engine::Vec2 p) {
    return stoveFood(kFoodMeat, p, false);
}
bool GameSceneSandWich::StationBoard(engine::Vec2 p) {
    // The board follows the same two passes as the piles, with one flag of its own.
    if (PressFlag[kFlagBoard] || !ClickSaladWork(p, false)) return false;
    PressFlag[kFlagBoard] = true;
    ClickSaladWork(p, true);
    AddTeachStep();
    return true;
}
bool GameSceneSandWich::StationVegetables(engine::Vec2 p) {
    return saladPile(12, kFoodVegetables, p, true);
}
bool GameSceneSandWich::StationBanana(engine::Vec2 p) {
    return saladPile(13, kFoodBanana, p, true);
}
bool GameSceneSandWich::StationPitaya(engine::Vec2 p) {
    return saladPile(14, kFoodPitaya, p, false);
}
bool GameSceneSandWich::StationSaladPlate(engine::Vec2 p) {
    return serve(kKindPlate, kFlagPlate, kAchievementSalad, p, true);
}
bool GameSceneSandWich::StationBurritoVessel(engine::Vec2 p) {
    return serve(kKindBurrito, kFlagBurrito, kAchievementBurrito, p, true);
}
bool GameSceneSandWich::StationSandwichVessel(engine::Vec2 p) {
    return serve(kKindSandwich, kFlagSandwich, kAchievementSandwich, p, false);
}
bool GameSceneSandWich::StationTrash(engine::Vec2 p) {
    // The four kinds are tried in turn with their results unused, and the station reports the
    // touch as not taken.
    for (int kind : {kKindBurrito, kKindSandwich, kKitchenStove, kKindPlate})
        ClickDeleteFoodPlate(kind, p);
    return false;
}
