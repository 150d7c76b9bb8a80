// The pizza scene class: creator and set-up, the touch routing and the
// release of pressed elements.
#include "restaurants/pizza/GameScene_9_Pizza.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/NodeTags.h"

using namespace pizza;

namespace {

constexpr int kZTeach = 11;
// Rows with this gate skip the lesson's test, so their stations stay open while a lesson runs.
constexpr int kNoGate = -1;
constexpr int kAchievementPlate = 6;
constexpr int kAchievementCup = 7;

// Press flags.
constexpr int kFlagPick = 0;
// Names ending in 0 start runs of three: piles 1..3, ovens 4..6, vessels 8..10, cups 14..16 and
// dust 17..19. AllFoodCancelled finds a tinted sprite by subtracting the start of its run, so a
// new flag must not split one.
constexpr int kFlagPile0 = 1;
constexpr int kFlagOven0 = 4;
constexpr int kFlagBoard = 7;
constexpr int kFlagVessel0 = 8;
constexpr int kFlagChili = 11;
constexpr int kFlagShrimp = 12;
constexpr int kFlagCupStock = 13;
constexpr int kFlagCup0 = 14;
constexpr int kFlagDust0 = 17;
constexpr int kFlagPlate = 20;
constexpr int kFlagServingCup = 21;

using Row = KitchenFrame::RouteRow<GameScene_9_Pizza>;
// Row order is touch priority: where hit areas overlap, the earlier station that answers true
// keeps the touch from the later ones. StationTrash stands last, so it gets only points that no
// earlier station ended.
constexpr Row kRoute[] = {
    {2, &GameScene_9_Pizza::StationPickBoard},     {1, &GameScene_9_Pizza::StationPile0},
    {kNoGate, &GameScene_9_Pizza::StationPile1},   {kNoGate, &GameScene_9_Pizza::StationPile2},
    {3, &GameScene_9_Pizza::StationOvens},         {4, &GameScene_9_Pizza::StationBoard},
    {5, &GameScene_9_Pizza::StationVessel0},       {kNoGate, &GameScene_9_Pizza::StationVessel1},
    {kNoGate, &GameScene_9_Pizza::StationVessel2}, {kNoGate, &GameScene_9_Pizza::StationChili},
    {kNoGate, &GameScene_9_Pizza::StationShrimp},  {kNoGate, &GameScene_9_Pizza::StationCupStock},
    {0, &GameScene_9_Pizza::StationCup0},          {kNoGate, &GameScene_9_Pizza::StationCup1},
    {kNoGate, &GameScene_9_Pizza::StationCup2},    {kNoGate, &GameScene_9_Pizza::StationDust0},
    {kNoGate, &GameScene_9_Pizza::StationDust1},   {kNoGate, &GameScene_9_Pizza::StationDust2},
    {6, &GameScene_9_Pizza::StationPlate},         {kNoGate, &GameScene_9_Pizza::StationServingCup},
    {kNoGate, &GameScene_9_Pizza::StationTrash},
};
constexpr int kRouteCount = static_cast<int>(sizeof(kRoute) / sizeof(kRoute[0]));

}  // namespace

GameScene_9_Pizza* GameScene_9_Pizza::create(GameScene* scene) {
    return engine::createObject<GameScene_9_Pizza>(scene);
}

// The shared set-up calls back into this class in a fixed order: lesson, table, menu prices, table
// goods, then the touch listener. A null TeachNode makes it fail right after the lesson step.
bool GameScene_9_Pizza::init(GameScene* scene) {
    return InitKitchenHouse(this, scene, ScenePizza, "GameScene_9_Pizza");
}

// The node is made whether or not a lesson is pending, but a lesson is started on it only where
// one is. With no script running, TeachTouchStep opens every gate, so the node shuts no station.
void GameScene_9_Pizza::CreateGameTeach() {
    TeachNode = TeachScene_9_Pizza::create();
    if (!TeachNode) return;
    if (OwnerScene) OwnerScene->addChild(TeachNode, kZTeach, kTagRunsWhilePaused);
    if (TeachScene_9_Pizza::Pending(LoadingStaticData.LevelId)) {
        // KitchenFrame::TeachRunning reads this flag by default, which keeps ripe food from going
        // on to burn.
        BoolTeach = true;
        TeachNode->CreateInitTeach(OwnerScene, ScenePizza, 0);
    }
}

// The base method must be named in full, as this one hides it. kMenuCount must not exceed the rows
// in kMenu.
void GameScene_9_Pizza::ReadMenuFoodsPriceInit() {
    KitchenFrame::ReadMenuFoodsPriceInit(kMenu.data(), kMenuCount);
}

// ---- touches ----------------------------------------------------------------------

void GameScene_9_Pizza::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // A gate is tested when its row comes up. StationPickBoard can move the lesson on and still
    // answer false, so the rows after it are tested against the new step.
    RouteTouches(this, kRoute, kRouteCount, TouchPoints(touches), [this](int gate, engine::Vec2) {
        return gate == kNoGate || !TeachNode || TeachNode->TeachTouchStep(gate);
    });
}

void GameScene_9_Pizza::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // The first point releases every flag, so further points of the same event find nothing left
    // to do. Lifting one finger also releases what another still holds.
    for (engine::Vec2 p : TouchPoints(touches)) AllFoodCancelled(p);
}

// Flags 11..13 map to ItemSprite 0..2, so those flags and sprites must keep the same order. The
// oven and board flags, 4..7, have no branch: they are cleared without a shake or a colour change.
void GameScene_9_Pizza::AllFoodCancelled(engine::Vec2 point) {
    for (int f = 0; f < kPressFlags; ++f) {
        if (!PressFlag[f]) continue;
        PressFlag[f] = false;
        engine::Node* tinted = nullptr;
        if (f == kFlagPick)
            GoodsTouchEndRunAct(point, kShakePick);
        else if (f >= kFlagPile0 && f < kFlagOven0)
            tinted = PileSprite[f - kFlagPile0];
        else if (f >= kFlagVessel0 && f < kFlagChili)
            tinted = VesselSprite[f - kFlagVessel0];
        else if (f == kFlagChili || f == kFlagShrimp || f == kFlagCupStock)
            tinted = ItemSprite[f - kFlagChili];
        else if (f >= kFlagCup0 && f < kFlagDust0)
            tinted = TableCup[f - kFlagCup0];
        else if (f >= kFlagDust0 && f < kFlagPlate)
            tinted = ItemSprite[kItemDust0 + f - kFlagDust0];
        else if (f == kFlagPlate)
            GoodsTouchEndRunAct(point, kShakePlate);
        else if (f == kFlagServingCup)
            GoodsTouchEndRunAct(point, kShakeCup);
        if (tinted) GameControl::SetGoodsColourGray(tinted, false);
    }
}

// ---- the stations -------------------------------------------------------------------

bool GameScene_9_Pizza::press(int flag, engine::Sprite* hit, engine::Vec2 p) {
    // A set flag lets a station act once per press: until AllFoodCancelled clears it, another
    // touch there answers false and goes on to the later rows.
    if (PressFlag[flag] || !GameControl::BoolRectTouch(hit, p)) return false;
    PressFlag[flag] = true;
    return true;
}

// The flag is set before the dish is checked, so a tap on a dish nobody wants still counts as a
// press and gets its shake on release. The answer is then false and the route goes on: a plate
// with dish -1 sets flag 20, and the point still reaches StationServingCup and StationTrash.
bool GameScene_9_Pizza::serve(int flag, int dish, int kind, int achievement) {
    if (PressFlag[flag]) return false;
    PressFlag[flag] = true;
    if (dish < 0 || !OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    PeopleMoveFood(OwnerScene->PostPeopleShortTimeFood(dish), kind);
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, HouseId, achievement, 1);
    return true;
}

bool GameScene_9_Pizza::StationPickBoard(engine::Vec2 p) {
    if (press(kFlagPick, PickHit, p)) {
        ClickMainPizza();
        if (TeachNode) TeachNode->AddTeachStep();
    }
    return false;  // the same touch goes on down to the trash taps
}

// Of the three piles only this one has a gate and moves the lesson on.
bool GameScene_9_Pizza::StationPile0(engine::Vec2 p) {
    if (!press(kFlagPile0, PileHit[0], p)) return false;
    ClickPizzaPile(0);
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}
bool GameScene_9_Pizza::StationPile1(engine::Vec2 p) {
    if (!press(kFlagPile0 + 1, PileHit[1], p)) return false;
    ClickPizzaPile(1);
    return true;
}
bool GameScene_9_Pizza::StationPile2(engine::Vec2 p) {
    if (!press(kFlagPile0 + 2, PileHit[2], p)) return false;
    ClickPizzaPile(2);
    return true;
}

// ClickOvenFoods does the hit test itself and gives the oven's index, or a negative number for
// none, so the flag is handled here and not in press. Oven 2 uses flag 6.
bool GameScene_9_Pizza::StationOvens(engine::Vec2 p) {
    const int oven = ClickOvenFoods(p);
    if (oven < 0 || PressFlag[kFlagOven0 + oven]) return false;
    PressFlag[kFlagOven0 + oven] = true;
    OvenFoodsToWork(oven);
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}

// While BoardAutoCut is set, the board takes no tap and sets no flag, and the touch goes on to the
// later rows.
bool GameScene_9_Pizza::StationBoard(engine::Vec2 p) {
    if (BoardAutoCut || !press(kFlagBoard, BoardHit, p)) return false;
    WorkClickPizza();
    return true;
}

// Gate 5 can shut this vessel during a lesson, but unlike the first pile and the ovens this
// station does not move the step on itself.
bool GameScene_9_Pizza::StationVessel0(engine::Vec2 p) {
    if (!press(kFlagVessel0, VesselHit[0], p)) return false;
    ClickAddPizzaFoods(0);
    return true;
}
bool GameScene_9_Pizza::StationVessel1(engine::Vec2 p) {
    if (!press(kFlagVessel0 + 1, VesselHit[1], p)) return false;
    ClickAddPizzaFoods(1);
    return true;
}
bool GameScene_9_Pizza::StationVessel2(engine::Vec2 p) {
    if (!press(kFlagVessel0 + 2, VesselHit[2], p)) return false;
    ClickAddPizzaFoods(2);
    return true;
}

bool GameScene_9_Pizza::StationChili(engine::Vec2 p) {
    if (!press(kFlagChili, ItemHit[kItemChili], p)) return false;
    ClickAddPizzaChilliShrimp(kItemChili);
    return true;
}
bool GameScene_9_Pizza::StationShrimp(engine::Vec2 p) {
    if (!press(kFlagShrimp, ItemHit[kItemShrimp], p)) return false;
    ClickAddPizzaChilliShrimp(kItemShrimp);
    return true;
}
bool GameScene_9_Pizza::StationCupStock(engine::Vec2 p) {
    if (!press(kFlagCupStock, ItemHit[kItemCups], p)) return false;
    ClickDrinksRepair();
    return true;
}

// The cup is tested before press, so an empty place sets no flag and lets the touch through to the
// later rows.
bool GameScene_9_Pizza::StationCup0(engine::Vec2 p) {
    if (!CupOnTable[0] || !press(kFlagCup0, TableCupHit[0], p)) return false;
    ClickAddTableDrinks(0);
    return true;
}
bool GameScene_9_Pizza::StationCup1(engine::Vec2 p) {
    if (!CupOnTable[1] || !press(kFlagCup0 + 1, TableCupHit[1], p)) return false;
    ClickAddTableDrinks(1);
    return true;
}
bool GameScene_9_Pizza::StationCup2(engine::Vec2 p) {
    if (!CupOnTable[2] || !press(kFlagCup0 + 2, TableCupHit[2], p)) return false;
    ClickAddTableDrinks(2);
    return true;
}

// Item index and press flag step together across the three dust stations: flag 18 belongs to item
// kItemDust0 + 1, the pairing AllFoodCancelled uses to find the sprite.
bool GameScene_9_Pizza::StationDust0(engine::Vec2 p) {
    if (!press(kFlagDust0, ItemHit[kItemDust0], p)) return false;
    ClickAddTableDust(kItemDust0);
    return true;
}
bool GameScene_9_Pizza::StationDust1(engine::Vec2 p) {
    if (!press(kFlagDust0 + 1, ItemHit[kItemDust0 + 1], p)) return false;
    ClickAddTableDust(kItemDust0 + 1);
    return true;
}
bool GameScene_9_Pizza::StationDust2(engine::Vec2 p) {
    if (!press(kFlagDust0 + 2, ItemHit[kItemDust0 + 2], p)) return false;
    ClickAddTableDust(kItemDust0 + 2);
    return true;
}

// The hit test comes first because serve sets the flag without looking at the point. The lesson
// moves on only when a dish was really served, not on a mere tap.
bool GameScene_9_Pizza::StationPlate(engine::Vec2 p) {
    if (!PeopleClickPizzaPlate(p)) return false;
    if (!serve(kFlagPlate, PlateDishId, 0, kAchievementPlate)) return false;
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}

// The order of the two calls matters: serve must not run, and set its flag, for a touch that
// missed the cup.
bool GameScene_9_Pizza::StationServingCup(engine::Vec2 p) {
    return PeopleClickDrinks(p) && serve(kFlagServingCup, CupDishId, 1, kAchievementCup);
}

// Answering false even after a counted tap lets the event's other points still go through the
// route, so two fingers can tap the trash in one event.
bool GameScene_9_Pizza::StationTrash(engine::Vec2 p) {
    ClickDeleteTrash(p);
    return false;
}
