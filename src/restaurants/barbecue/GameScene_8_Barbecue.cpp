// The Barbecue scene class: creator and set-up, the touch routing and the
// release of pressed elements.
#include "restaurants/barbecue/GameScene_8_Barbecue.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/NodeTags.h"

using namespace barbecue;

namespace {

// Turns touches into kitchen actions. A touch runs down the kRoute table, where a lesson can shut
// a row by its gate; the step that is hit sets its PressFlag and calls the kitchen or serves a
// customer. A set flag blocks a second press of the same element until a touch ends, when
// AllFoodCancelled uses kReleases to undo the pressed look and clears all flags. The flag numbers,
// the rows of kReleases and the steps therefore have to agree.
constexpr int kZTeach = 11;
// Gate kinds: -1 is shut for the whole of a lesson; kNoGate is never asked.
constexpr int kNoGate = -2;
constexpr int kLocked = -1;

// Press flags.
constexpr int kFlagGrill = 1;
// Some flags are the first of a run: the grill slots use 1 to 4, the sides 5 to 7, the garnishes
// 11 and 12, the holding plates 15 to 17 and the glasses 18 to 20. The runs leave no gaps, so
// another slot means renumbering what follows.
constexpr int kFlagSide = 5;
constexpr int kFlagRawSteaks = 8;
constexpr int kFlagOven = 9;
constexpr int kFlagCookedSteaks = 10;
constexpr int kFlagGarnish = 11;
constexpr int kFlagWine = 13;
constexpr int kFlagMainPlate = 14;
constexpr int kFlagHold = 15;
constexpr int kFlagGlass = 18;
constexpr int kFlagSteakPlate = 21;

// Serving kinds and the achievement each counts.
constexpr int kKindMain = 0;
constexpr int kKindGlass = 1;
constexpr int kKindSteak = 2;
constexpr int kKindHold = 3;
constexpr int kAchievementPlate = 6;
constexpr int kAchievementWine = 7;
constexpr int kAchievementSteak = 8;

// How each press flag is released: the pile tinted back (its pile), the
// container put back (its serving kind and index), or nothing.
struct Release {
    int pile;  // -1 none
    int kind;  // -1 none
    int index;
};
// The row number is the press flag: row 16 is {-1, 3, 1}, the holding plate with index 1. kPiles
// lies one past the last pile index and stands for SteakPile, which is not in PileSprite. A row
// left out at the end would be filled with zeros and tint pile 0, so raising kPressFlags needs a
// new row here.
constexpr Release kReleases[kPressFlags] = {
    {0, -1, 0},  {-1, -1, 0},     {-1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {1, -1, 0}, {2, -1, 0},
    {3, -1, 0},  {kPiles, -1, 0},  // the raw-steak pile
    {-1, -1, 0}, {-1, -1, 0},     {6, -1, 0},  {7, -1, 0},  {4, -1, 0},  {-1, 0, 0}, {-1, 3, 0},
    {-1, 3, 1},  {-1, 3, 2},      {-1, 1, 0},  {-1, 1, 1},  {-1, 1, 2},  {-1, 2, 0},
};

using Row = KitchenFrame::RouteRow<GameScene_8_Barbecue>;
// Gates 0 to 4 are numbers the lesson is asked about, in the order meat, grill, raw steaks, oven,
// cooked steaks. The trash stands last because its step never ends the event.
constexpr Row kRoute[] = {
    {0, &GameScene_8_Barbecue::StepMeatPile},
    {1, &GameScene_8_Barbecue::StepGrill},
    {kLocked, &GameScene_8_Barbecue::StepSide1},
    {kLocked, &GameScene_8_Barbecue::StepSide2},
    {kLocked, &GameScene_8_Barbecue::StepSide3},
    {2, &GameScene_8_Barbecue::StepRawSteaks},
    {3, &GameScene_8_Barbecue::StepSteakOven},
    {4, &GameScene_8_Barbecue::StepCookedSteaks},
    {kLocked, &GameScene_8_Barbecue::StepGarnishA},
    {kLocked, &GameScene_8_Barbecue::StepGarnishB},
    {kLocked, &GameScene_8_Barbecue::StepWine},
    {kNoGate, &GameScene_8_Barbecue::StepMainPlate},
    {kNoGate, &GameScene_8_Barbecue::StepHoldPlates},
    {kNoGate, &GameScene_8_Barbecue::StepGlasses},
    {kNoGate, &GameScene_8_Barbecue::StepSteakPlate},
    {kNoGate, &GameScene_8_Barbecue::StepTrash},
};

}  // namespace

GameScene_8_Barbecue* GameScene_8_Barbecue::create(GameScene* scene) {
    return engine::createObject<GameScene_8_Barbecue>(scene);
}

bool GameScene_8_Barbecue::init(GameScene* scene) {
    return InitKitchenHouse(this, scene, SceneBarbecue, "GameScene_8_Barbecue");
}

// Creates the tutorial object on every level, but starts a script only where the level index
// matches and the script is pending. Without a script the object leaves all gates open.
void GameScene_8_Barbecue::CreateGameTeach() {
    TeachNode = TeachScene_8_Barbecue::create();
    if (!TeachNode) return;
    // The tag marks the node as one that runs while the game is paused.
    if (OwnerScene) OwnerScene->addChild(TeachNode, kZTeach, kTagRunsWhilePaused);
    // Each script on its own level; with both keys true at level index 0
    // only the grill lesson can start.
    const int level = LoadingStaticData.LevelId;
    using Teach = TeachScene_8_Barbecue;
    if (level == Teach::kGrillLevel && Teach::Pending(Teach::kGrillScript)) {
        // Set only when a script really starts, so it stays untouched on ordinary levels.
        BoolTeach = true;
        TeachNode->CreateInitTeach(OwnerScene, SceneBarbecue, Teach::kGrillScript);
    }
    if (level == Teach::kSteakLevel && Teach::Pending(Teach::kSteakScript)) {
        // Without the steak station the lesson could never pass its first
        // tap and would hold the level for good; it waits for a later play.
        if (!GameInfoStateData.FoodBoolClear[SceneBarbecue][kFoodSteak]) {
            engine::log("GameScene_8_Barbecue: the steak is locked; no steak lesson");
            return;
        }
        BoolTeach = true;
        TeachNode->CreateInitTeach(OwnerScene, SceneBarbecue, Teach::kSteakScript);
    }
}

void GameScene_8_Barbecue::ReadMenuFoodsPriceInit() {
    PriceDishTable(BarbecueMenuFoods);
}

// ---- touches ----------------------------------------------------------------------

void GameScene_8_Barbecue::onTouchesBegan(const std::vector<engine::Touch*>& touches,
                                          engine::Event*) {
    RouteTouches(this, kRoute, static_cast<int>(sizeof(kRoute) / sizeof(kRoute[0])),
                 TouchPoints(touches), [this](int gate, engine::Vec2) {
                     // A row passes if it has no gate, if there is no tutorial object, or if the
                     // lesson allows its gate. Serving and trash rows thus stay open during a
                     // lesson.
                     return gate == kNoGate || !TeachNode || TeachNode->TeachTouchStep(gate);
                 });
}

void GameScene_8_Barbecue::onTouchesEnded(const std::vector<engine::Touch*>& touches,
                                          engine::Event*) {
    // The first point releases everything; further points of the same event find no flag set.
    for (engine::Vec2 p : TouchPoints(touches)) AllFoodCancelled(p);
}

// Releases by flag, not by finger: lifting one finger also lets go of elements another finger
// still holds. The point is handed on for containers, while piles only get their colour back.
void GameScene_8_Barbecue::AllFoodCancelled(engine::Vec2 point) {
    for (int f = 0; f < kPressFlags; ++f) {
        if (!PressFlag[f]) continue;
        const Release& r = kReleases[f];
        if (r.pile == kPiles)
            GameControl::SetGoodsColourGray(SteakPile, false);
        else if (r.pile >= 0)
            GameControl::SetGoodsColourGray(PileSprite[r.pile], false);
        else if (r.kind >= 0)
            GoodsTouchEndRunAct(point, r.kind, r.index);
    }
    // Cleared after the loop has read them. A flag left set would block its element from then on.
    for (bool& flag : PressFlag) flag = false;
}

// ---- the steps ----------------------------------------------------------------------

bool GameScene_8_Barbecue::pile(int pile, int flag, engine::Vec2 p, bool teach) {
    // Shared step for the piles that go through ClickTrueAddFoodsPile. An element already pressed
    // returns false, so the touch goes on to the rows below. With teach set, the tap also moves
    // the lesson on.
    if (!ClickTouchFoodsPile(pile, p) || PressFlag[flag]) return false;
    PressFlag[flag] = true;
    ClickTrueAddFoodsPile(pile);
    if (teach && TeachNode) TeachNode->AddTeachStep();
    return true;
}

bool GameScene_8_Barbecue::StepMeatPile(engine::Vec2 p) {
    return pile(kPileMeat, 0, p, true);
}

bool GameScene_8_Barbecue::StepGrill(engine::Vec2 p) {
    const int slot = ClickTouchFoods(0, p);
    // Slot -1 means no ripe meat was hit, and must be caught before it is used to index the flags.
    if (slot < 0 || PressFlag[kFlagGrill + slot]) return false;
    PressFlag[kFlagGrill + slot] = true;
    AddPlateFoods(0, slot);
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}

bool GameScene_8_Barbecue::StepSide1(engine::Vec2 p) {
    return pile(1, kFlagSide, p, false);
}
bool GameScene_8_Barbecue::StepSide2(engine::Vec2 p) {
    return pile(2, kFlagSide + 1, p, false);
}
bool GameScene_8_Barbecue::StepSide3(engine::Vec2 p) {
    return pile(3, kFlagSide + 2, p, false);
}

bool GameScene_8_Barbecue::StepRawSteaks(engine::Vec2 p) {
    // The kitchen answers 1 only when the point is on the raw pile and the oven is empty, so a
    // second batch cannot start over a first.
    if (ClickTouchFoods(kPileSteaks, p) < 0 || PressFlag[kFlagRawSteaks]) return false;
    PressFlag[kFlagRawSteaks] = true;
    GameControl::SetGoodsColourGray(SteakPile, true);
    SteakAddOvenFoods();
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}

bool GameScene_8_Barbecue::StepSteakOven(engine::Vec2 p) {
    if (!ClickSteakOven(p) || PressFlag[kFlagOven]) return false;
    PressFlag[kFlagOven] = true;
    // The tap ends the event even when SteakComplete only shakes the pile because cooked steaks
    // are left.
    SteakComplete();
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}

bool GameScene_8_Barbecue::StepCookedSteaks(engine::Vec2 p) {
    if (!ClickTouchFoodsPile(kPileSteaks, p) || PressFlag[kFlagCookedSteaks]) return false;
    PressFlag[kFlagCookedSteaks] = true;
    // Calls the steak method directly instead of going through the shared pile step, and a full
    // plate still counts as a handled tap.
    SteakAddFoodsPlate();
    if (TeachNode) TeachNode->AddTeachStep();
    return true;
}

bool GameScene_8_Barbecue::StepGarnishA(engine::Vec2 p) {
    return pile(kFoodGarnishA, kFlagGarnish, p, false);
}
bool GameScene_8_Barbecue::StepGarnishB(engine::Vec2 p) {
    return pile(kFoodGarnishB, kFlagGarnish + 1, p, false);
}

bool GameScene_8_Barbecue::StepWine(engine::Vec2 p) {
    if (!ClickTouchFoodsPile(kPileWine, p) || PressFlag[kFlagWine]) return false;
    PressFlag[kFlagWine] = true;
    // The bottle is greyed inside this call; row 13 of kReleases takes the tint away again.
    AutoSetGlassAddWater();
    return true;
}

// Gives a dish to a customer who wants it and counts it for the achievement. A dish id of -1, the
// mark of an empty plate, is refused before the scene is asked. On false nothing has moved, and
// the touch continues down the table.
bool GameScene_8_Barbecue::serve(int kind, int index, int dish, int achievement, bool teach) {
    if (dish < 0 || !OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    PeopleMoveFood(OwnerScene->PostPeopleShortTimeFood(dish), kind, index);
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, HouseId, achievement, 1);
    if (teach && TeachNode) TeachNode->AddTeachStep();
    return true;
}

bool GameScene_8_Barbecue::StepMainPlate(engine::Vec2 p) {
    if (TouchClickPlate(p) < 0 || PressFlag[kFlagMainPlate]) return false;
    // Set before serving is tried, so a plate nobody wants is still put back when the touch ends.
    PressFlag[kFlagMainPlate] = true;
    if (serve(kKindMain, 0, GetPlateMainNeedId(), kAchievementPlate, true)) return true;
    // With no customer for it, the plate's food is offered to a holding plate; the result decides
    // whether the event ends.
    return AddFoodPlateVessel();
}

bool GameScene_8_Barbecue::StepHoldPlates(engine::Vec2 p) {
    const int plate = TouchClickPlateVessel(p);
    if (plate < 0 || PressFlag[kFlagHold + plate]) return false;
    PressFlag[kFlagHold + plate] = true;
    // Counts the same achievement as the main plate but does not advance the lesson.
    return serve(kKindHold, plate, GetPlateMainNeedIdVessel(plate), kAchievementPlate, false);
}

bool GameScene_8_Barbecue::StepGlasses(engine::Vec2 p) {
    const int glass = TouchClickWater(p);
    if (glass < 0 || PressFlag[kFlagGlass + glass]) return false;
    PressFlag[kFlagGlass + glass] = true;
    // All glasses hold the same dish, so only the index tells which one is served.
    return serve(kKindGlass, glass, kDishWine, kAchievementWine, false);
}

bool GameScene_8_Barbecue::StepSteakPlate(engine::Vec2 p) {
    if (!TouchClickSteakPlate(p) || PressFlag[kFlagSteakPlate]) return false;
    PressFlag[kFlagSteakPlate] = true;
    // An unfinished plate has id -1 and is refused by serve, though its press is still recorded
    // for the release.
    return serve(kKindSteak, 0, GetSteakPlateNeedId(), kAchievementSteak, true);
}

bool GameScene_8_Barbecue::StepTrash(engine::Vec2 p) {
    // The result is dropped on purpose of the route: this last row has nothing below it to hold
    // back.
    ClickDeleteTrash(p);
    return false;
}
