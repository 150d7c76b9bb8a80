// The level's restaurant: one row of creator and hooks per house and venue,
// and the level scene's calls through them.
#include "engine/base/Log.h"
#include "level/statusbar/GameCandiesNode.h"
#include "level/scene/GameScene.h"
#include "level/stations/GameSceneCommon.h"
#include "level/scene/GameSceneRestaurants.h"
#include "level/statusbar/GameStatusBar.h"
#include "party/PartySandbeach.h"
#include "party/PartySnowfield.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "restaurants/cake/GameSceneCake.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "restaurants/waffle/GameSceneWaffle.h"

namespace {

// The first house's tutorial with this id steps only when forced.
constexpr int kBiscuitsForcedTeach = 4;

template <typename Scene, Scene* GameScene::*Field>
GameSceneCommon* Create(GameScene* scene) {
    Scene* restaurant = Scene::create(scene);
    scene->*Field = restaurant;
    return restaurant;
}

bool CommonTeachFlag(GameSceneCommon* restaurant) {
    return restaurant->BoolTeach;
}

template <typename Scene>
bool OwnTeachFlag(GameSceneCommon* restaurant) {
    return static_cast<Scene*>(restaurant)->BoolTeachRun;
}

template <typename Scene>
void Cancel(GameSceneCommon* restaurant, engine::Vec2 point) {
    static_cast<Scene*>(restaurant)->AllFoodCancelled(point);
}

template <typename Scene>
void PauseProp(GameSceneCommon* restaurant, int prop) {
    static_cast<Scene*>(restaurant)->PauseUsePropAct(prop);
}

template <typename Scene>
void RescueProp(GameSceneCommon* restaurant, int kind) {
    static_cast<Scene*>(restaurant)->OverUsePropId(kind);
}

template <typename Scene>
void TeachStep(GameScene*, GameSceneCommon* restaurant, bool) {
    if (auto* teach = static_cast<Scene*>(restaurant)->TeachNode) teach->AddTeachStep();
}

template <typename Scene>
void ForcedTeachStep(GameScene* scene, GameSceneCommon* restaurant, bool forced) {
    if (forced) TeachStep<Scene>(scene, restaurant, forced);
}

void BiscuitsTeachStep(GameScene*, GameSceneCommon* restaurant, bool forced) {
    GameSceneBiscuitsTeach* teach = static_cast<GameSceneBiscuits*>(restaurant)->TeachNode;
    if (!teach || (teach->TeachScriptId == kBiscuitsForcedTeach && !forced)) return;
    teach->AddTeachStep();
}

void SandWichTeachStep(GameScene*, GameSceneCommon* restaurant, bool) {
    static_cast<GameSceneSandWich*>(restaurant)->AddTeachStep();
}

template <typename Scene, Scene* GameScene::*Field>
constexpr RestaurantHooks KitchenRow(void (*teach)(GameScene*, GameSceneCommon*, bool)) {
    return {&Create<Scene, Field>, &CommonTeachFlag,   &Cancel<Scene>,
            &PauseProp<Scene>,     &RescueProp<Scene>, teach};
}

template <typename Scene, Scene* GameScene::*Field>
constexpr RestaurantHooks StationRow() {
    return {&Create<Scene, Field>, &OwnTeachFlag<Scene>, &Cancel<Scene>,
            &PauseProp<Scene>,     &RescueProp<Scene>,   &TeachStep<Scene>};
}

const RestaurantHooks kHouseRows[kHouseCount] = {
    KitchenRow<GameSceneBiscuits, &GameScene::GameBiscuits>(&BiscuitsTeachStep),
    StationRow<GameSceneWaffle, &GameScene::GameWaffle>(),
    StationRow<GameSceneFruitpie, &GameScene::GameFruitpie>(),
    StationRow<GameSceneCake, &GameScene::GameCake>(),
    StationRow<GameSceneCoffee, &GameScene::GameCoffee>(),
    KitchenRow<GameSceneSandWich, &GameScene::GameSandWich>(&SandWichTeachStep),
    KitchenRow<GameScene_7_Kebab, &GameScene::GameKebab>(nullptr),
    KitchenRow<GameScene_8_Barbecue, &GameScene::GameBarbecue>(&TeachStep<GameScene_8_Barbecue>),
    KitchenRow<GameScene_9_Pizza, &GameScene::GamePizza>(&TeachStep<GameScene_9_Pizza>),
};

const RestaurantHooks kVenueRows[2] = {
    KitchenRow<PartySandbeach, &GameScene::GameSandbeach>(&TeachStep<PartySandbeach>),
    KitchenRow<PartySnowfield, &GameScene::GameSnowfield>(&ForcedTeachStep<PartySnowfield>),
};

const RestaurantHooks* gHouses[kHouseCount] = {
    &kHouseRows[0], &kHouseRows[1], &kHouseRows[2], &kHouseRows[3], &kHouseRows[4],
    &kHouseRows[5], &kHouseRows[6], &kHouseRows[7], &kHouseRows[8],
};
const RestaurantHooks* gVenues[2] = {&kVenueRows[0], &kVenueRows[1]};

const RestaurantHooks** Slot(bool party, int id) {
    if (party) return id == 0 || id == 1 ? &gVenues[id] : nullptr;
    return id >= 0 && id < kHouseCount ? &gHouses[id] : nullptr;
}

}  // namespace

const RestaurantHooks* GameSceneRestaurants::Hooks(bool party, int id) {
    const RestaurantHooks** slot = Slot(party, id);
    return slot ? *slot : nullptr;
}

const RestaurantHooks* GameSceneRestaurants::Replace(bool party, int id,
                                                     const RestaurantHooks* hooks) {
    const RestaurantHooks** slot = Slot(party, id);
    if (!slot) return nullptr;
    const RestaurantHooks* previous = *slot;
    *slot = hooks;
    return previous;
}

bool GameScene::CreateSceneLayer() {
    const bool party = LoadingStaticData.BoolParty;
    const int id = LoadingStaticData.HouseId;
    const RestaurantHooks* hooks = GameSceneRestaurants::Hooks(party, id);
    if (!hooks || !hooks->create) {
        engine::log("GameScene: no restaurant for %s id %d", party ? "party" : "house", id);
        return false;
    }
    GameSceneCommon* restaurant = hooks->create(this);
    if (!restaurant) {
        engine::log("GameScene: the restaurant of %s id %d was not created",
                    party ? "party" : "house", id);
        return false;
    }
    SceneHooks = hooks;
    SceneRestaurant = restaurant;
    SceneLayer = restaurant;
    BoolTeach = hooks->teachFlag ? hooks->teachFlag(restaurant) : false;
    GameLayer->addChild(restaurant, kZRestaurant);
    return true;
}

void GameScene::OverGameAllFoodCancelled() {
    if (SceneHooks && SceneRestaurant && SceneHooks->allFoodCancelled)
        SceneHooks->allFoodCancelled(SceneRestaurant, {0, 0});
}

void GameScene::PauseSetPropUpdataInfo() {
    if (CandiesNode) CandiesNode->UpDataAllCandiesNum(false);
    for (int prop = 0; prop < kPropCount; ++prop) {
        if (PropBoolSeen[prop] || !GameInfoStateData.PropBoolUse[prop]) continue;
        PropBoolSeen[prop] = true;
        if (StatusBar) StatusBar->BoolUsePropLeaf();
        if (SceneHooks && SceneRestaurant && SceneHooks->pauseUsePropAct)
            SceneHooks->pauseUsePropAct(SceneRestaurant, prop);
    }
}

void GameScene::GameTeachSceneNextStep(bool forced) {
    if (!BoolTeach) return;
    // A party's tutorial follows the current map: the beach's on map 0, the
    // snowfield's on map 1.
    const RestaurantHooks* row =
        LoadingStaticData.BoolParty ? GameSceneRestaurants::Hooks(true, DataStaticMap.MapId)
                                    : GameSceneRestaurants::Hooks(false, LoadingStaticData.HouseId);
    if (!row || row != SceneHooks || !SceneRestaurant || !row->addTeachStep) return;
    row->addTeachStep(this, SceneRestaurant, forced);
}
