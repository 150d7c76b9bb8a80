// The Biscuits scene class: creator and set-up, the lesson choice, the touch
// routing and the release of pressed elements.
#include "restaurants/biscuits/GameSceneBiscuits.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

using namespace biscuits;

namespace {
constexpr int kZTeach = 11;
constexpr int kAchievementPlates = 6;
constexpr int kTeachStepPlateOneLocked = 309;
// Stations with this gate are not checked against the lesson at all.
constexpr int kGateOpen = -1;

// Press flags: 0 flour, 1-4 topping piles, 5-8 oven slots, 9-12 plates,
// 13-15 drinks machines.
constexpr int kFlagOven = 5;
// These offsets follow from the array sizes: 5 + 4 oven slots = 9, 9 + 4 plates = 13, and 13 + 3
// machines = 16, which is kPressFlags. A change to one of those counts has to move them too.
constexpr int kFlagPlate = 9;
constexpr int kFlagDrinks = 13;

using Row = KitchenFrame::RouteRow<GameSceneBiscuits>;
// The stations in the order a touch tries them, each with its lesson gate.
constexpr Row kRoute[] = {
    {0, &GameSceneBiscuits::StationFlour},
    {1, &GameSceneBiscuits::StationOven},
    {4, &GameSceneBiscuits::StationTopping1},
    {kGateOpen, &GameSceneBiscuits::StationTopping3},
    {kGateOpen, &GameSceneBiscuits::StationTopping2},
    {kGateOpen, &GameSceneBiscuits::StationTopping4},
    {2, &GameSceneBiscuits::StationPlates},
    {3, &GameSceneBiscuits::StationDrinks},
    {kGateOpen, &GameSceneBiscuits::StationTrash},
};

}  // namespace

GameSceneBiscuits* GameSceneBiscuits::create(GameScene* scene) {
    return engine::createObject<GameSceneBiscuits>(scene);
}

// The order matters: the lesson is chosen before the stations are built, because they ask teachId
// what to prepare, and touches are connected last, when there are stations to receive them.
bool GameSceneBiscuits::init(GameScene* scene) {
    if (!engine::Layer::init()) return false;
    InitCreateInfo(scene, SceneBiscuits);
    CreateGameSceneTable();
    ReadMenuFoodsPriceInit();
    CreateGameTeach();
    if (!TeachNode) {
        engine::log("GameSceneBiscuits: the tutorial object was not created");
        return false;
    }
    CreateTableGoodsInit(this);
    touchDispatcher();
    return true;
}

void GameSceneBiscuits::ReadMenuFoodsPriceInit() {
    KitchenFrame::ReadMenuFoodsPriceInit(kMenu, kMenuCount);
}

// The node is created and added even when no lesson is due, since burnt food can open the trash
// lesson later. A null node makes init fail.
void GameSceneBiscuits::CreateGameTeach() {
    TeachNode = GameSceneBiscuitsTeach::create(OwnerScene, this);
    if (!TeachNode) return;
    if (OwnerScene) OwnerScene->addChild(TeachNode, kZTeach, kTagRunsWhilePaused);
    const int id = GameSceneBiscuitsTeach::PickTeachId(LoadingStaticData.LevelId);
    if (id < 0) return;
    BoolTeach = true;
    TeachNode->CreateTeachUI(id);
}

void GameSceneBiscuits::teachStep() {
    if (TeachNode) TeachNode->AddTeachStep();
}

// ---- touches --------------------------------------------------------------------

void GameSceneBiscuits::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // The lesson is asked only for stations with a numbered gate, and its answer decides whether
    // the station may see the touch.
    RouteTouches(this, kRoute, static_cast<int>(sizeof(kRoute) / sizeof(kRoute[0])),
                 TouchPoints(touches), [this](int gate, engine::Vec2 p) {
                     return gate == kGateOpen || !TeachNode || TeachNode->TeachShowStep(gate, p);
                 });
}

void GameSceneBiscuits::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Vec2 p : TouchPoints(touches)) AllFoodCancelled(p);
}

// Releases everything held, wherever the finger was lifted: flag 11 is plate 2 and flag 14 is
// drinks machine 1. Oven flags 5 to 8 need no visual reset and are just cleared.
void GameSceneBiscuits::AllFoodCancelled(engine::Vec2 point) {
    for (int f = 0; f < kPressFlags; ++f) {
        if (!PressFlag[f]) continue;
        if (f < kFlagOven)
            GameControl::SetGoodsColourGray(PileSprite[f], false);
        else if (f >= kFlagPlate && f < kFlagDrinks)
            TouchEndGoodsRunAct(1, f - kFlagPlate, point);
        else if (f >= kFlagDrinks)
            TouchEndGoodsRunAct(2, f - kFlagDrinks, point);
        PressFlag[f] = false;
    }
}

// ---- the stations ---------------------------------------------------------------

bool GameSceneBiscuits::StationFlour(engine::Vec2 p) {
    // The flag is set until release, so holding the finger on the pile or adding a second one
    // starts no further biscuit.
    if (!PileHit[0] || PressFlag[0] || !ClickFoodPile(0, p)) return false;
    PressFlag[0] = true;
    CreateFoodPile(0);
    teachStep();
    return true;
}

bool GameSceneBiscuits::StationOven(engine::Vec2 p) {
    const int slot = ClickKitcheGoods(0, p);
    if (slot < 0 || PressFlag[kFlagOven + slot]) return false;
    PressFlag[kFlagOven + slot] = true;
    // The plate is filled before the slot is emptied. If no plate takes the biscuit, it stays in
    // the oven and the first plate shakes instead.
    if (AddPlateFoodFunc(0, kFoodBiscuit)) {
        McAudio::playEffect(sound_effects::kClickFood);
        DeleteOvenFood(slot);
        teachStep();
    } else {
        FirstPlateShake();
    }
    return true;
}

// The pile number doubles as the food number. The touch is used up even if no plate takes the
// topping, but the sound and the lesson step need success.
bool GameSceneBiscuits::firstTopping(int pile, engine::Vec2 p) {
    if (!PileHit[pile] || PressFlag[pile] || !ClickFoodPile(pile, p)) return false;
    PressFlag[pile] = true;
    GameControl::SetGoodsColourGray(PileSprite[pile], true);
    if (AddPlateFoodFunc(1, pile)) {
        McAudio::playEffect(sound_effects::kClickFood);
        RunFoodPileShake(pile);
        teachStep();
    }
    return true;
}

bool GameSceneBiscuits::secondTopping(int pile, engine::Vec2 p) {
    if (!PileHit[pile] || PressFlag[pile] || !ClickFoodPile(pile, p)) return false;
    PressFlag[pile] = true;
    GameControl::SetGoodsColourGray(PileSprite[pile], true);
    if (AddPlateFoodFunc(2, pile)) {
        McAudio::playEffect(sound_effects::kClickFood);
        // A hint follows only when some biscuit still lacks a first topping. With a bare biscuit,
        // tapping pile 2 bounces pile 1; with empty plates nothing bounces.
        RunFoodPileShake(pile);
    } else if (IfPlateMainFoodExist()) {
        HintFoodLackAct(pile);
    }
    return true;
}

bool GameSceneBiscuits::StationTopping1(engine::Vec2 p) {
    return firstTopping(1, p);
}
bool GameSceneBiscuits::StationTopping3(engine::Vec2 p) {
    return firstTopping(3, p);
}
bool GameSceneBiscuits::StationTopping2(engine::Vec2 p) {
    return secondTopping(2, p);
}
bool GameSceneBiscuits::StationTopping4(engine::Vec2 p) {
    return secondTopping(4, p);
}

// Serves the plate if a customer wants its dish. Otherwise it returns false, so the same touch
// goes on to StationTrash and can count as a trash tap there.
bool GameSceneBiscuits::StationPlates(engine::Vec2 p) {
    const int plate = ClickKitcheGoods(1, p);
    if (plate < 0) return false;
    // At this lesson step plate 1 swallows the touch, so it can be neither served nor thrown away.
    if (BoolTeach && TeachNode && TeachNode->TeachStep == kTeachStepPlateOneLocked && plate == 1)
        return true;
    if (PressFlag[kFlagPlate + plate]) return false;
    // Set before the customer check, because the press animation has already played and the
    // release must undo it even if nothing is served.
    PressFlag[kFlagPlate + plate] = true;
    const int dish = ClickGetPlateId(plate);
    if (!OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    const engine::Vec2 target = OwnerScene->PostPeopleShortTimeFood(dish);
    PeopleMoveFood(1, plate, target);
    teachStep();
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, HouseId, kAchievementPlates, 1);
    return true;
}

// Works like the plates, but with the one fixed dish number. If nobody wants a drink the machine
// stays full.
bool GameSceneBiscuits::StationDrinks(engine::Vec2 p) {
    const int machine = ClickKitcheGoods(2, p);
    if (machine < 0 || PressFlag[kFlagDrinks + machine]) return false;
    PressFlag[kFlagDrinks + machine] = true;
    if (!OwnerScene || !OwnerScene->BoolPeopleNeedFood(kDishDrink)) return false;
    const engine::Vec2 target = OwnerScene->PostPeopleShortTimeFood(kDishDrink);
    PeopleMoveFood(2, machine, target);
    teachStep();
    return true;
}

// Returns false whether or not something was thrown away; it stands last in the route, so the
// other stations have had their turn.
bool GameSceneBiscuits::StationTrash(engine::Vec2 p) {
    ClickDeleteFood(p);
    return false;
}
