// The restaurant rows: the creator and hooks of each house and party venue,
// put in the level's slots as the program starts. A new restaurant is its
// folder, its profile row (data/HouseProfiles.cpp) and its row here.
#include "app/RestaurantRows.h"

#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "level/scene/GameScene.h"
#include "level/scene/GameSceneRestaurants.h"
#include "level/stations/GameSceneCommon.h"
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

// Field is a template argument, so one function serves each restaurant type and its address still
// fits a plain function pointer in the hook row. The typed pointer goes into the level's own field
// before the base pointer is returned; BiscuitsTeachNode later reads such a field.
template <typename Scene, Scene* GameScene::*Field>
GameSceneCommon* Create(GameScene* scene) {
    Scene* restaurant = Scene::create(scene);
    scene->*Field = restaurant;
    return restaurant;
}

bool CommonTeachFlag(GameSceneCommon* restaurant) {
    return restaurant->BoolTeach;
}

// For restaurants that keep their own flag instead of the base class's BoolTeach. The static_cast
// here and in the hooks below is unchecked, so a row's hooks must only receive the restaurant that
// the same row's Create made.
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

// Does nothing while the restaurant has no TeachNode, and ignores the forced argument.
// ForcedTeachStep is the variant that obeys it.
template <typename Scene>
void TeachStep(GameScene*, GameSceneCommon* restaurant, bool) {
    if (auto* teach = static_cast<Scene*>(restaurant)->TeachNode) teach->AddTeachStep();
}

template <typename Scene>
void ForcedTeachStep(GameScene* scene, GameSceneCommon* restaurant, bool forced) {
    if (forced) TeachStep<Scene>(scene, restaurant, forced);
}

// With TeachScriptId 4 and forced false the step is dropped; with any other id, or with forced
// true, it is taken.
void BiscuitsTeachStep(GameScene*, GameSceneCommon* restaurant, bool forced) {
    GameSceneBiscuitsTeach* teach = static_cast<GameSceneBiscuits*>(restaurant)->TeachNode;
    if (!teach || (teach->TeachScriptId == kBiscuitsForcedTeach && !forced)) return;
    teach->AddTeachStep();
}

// The step goes to the scene's own AddTeachStep, so no TeachNode is looked up here.
void SandWichTeachStep(GameScene*, GameSceneCommon* restaurant, bool) {
    static_cast<GameSceneSandWich*>(restaurant)->AddTeachStep();
}

// Create fills GameBiscuits, so before that house exists the answer is null, as it is when the
// house has no tutorial node.
GameSceneTeachCom* BiscuitsTeachNode(const GameScene* scene) {
    return scene->GameBiscuits ? scene->GameBiscuits->TeachNode : nullptr;
}

// Both arguments may be null: the kebab row passes no teach step, and only the biscuits row passes
// a teachNode. Code that reads a row has to allow for either.
template <typename Scene, Scene* GameScene::*Field>
constexpr RestaurantHooks KitchenRow(void (*teach)(GameScene*, GameSceneCommon*, bool),
                                     GameSceneTeachCom* (*teachNode)(const GameScene*) = nullptr) {
    return {&Create<Scene, Field>,
            &CommonTeachFlag,
            &Cancel<Scene>,
            &PauseProp<Scene>,
            &RescueProp<Scene>,
            teach,
            teachNode};
}

// Differs from KitchenRow in reading the restaurant's own flag and in fixing the teach step to
// TeachStep. The last hook is left out of the braces and takes its default.
template <typename Scene, Scene* GameScene::*Field>
constexpr RestaurantHooks StationRow() {
    return {&Create<Scene, Field>, &OwnTeachFlag<Scene>, &Cancel<Scene>,
            &PauseProp<Scene>,     &RescueProp<Scene>,   &TeachStep<Scene>};
}

// The position is the house id that Register passes on: row 0 is biscuits, row 6 kebab. Moving a
// row therefore gives a house another restaurant. A row too many does not compile, but a missing
// one leaves an empty row at the end.
const RestaurantHooks kHouseRows[kHouseCount] = {
    KitchenRow<GameSceneBiscuits, &GameScene::GameBiscuits>(&BiscuitsTeachStep, &BiscuitsTeachNode),
    StationRow<GameSceneWaffle, &GameScene::GameWaffle>(),
    StationRow<GameSceneFruitpie, &GameScene::GameFruitpie>(),
    StationRow<GameSceneCake, &GameScene::GameCake>(),
    StationRow<GameSceneCoffee, &GameScene::GameCoffee>(),
    KitchenRow<GameSceneSandWich, &GameScene::GameSandWich>(&SandWichTeachStep),
    KitchenRow<GameScene_7_Kebab, &GameScene::GameKebab>(nullptr),
    KitchenRow<GameScene_8_Barbecue, &GameScene::GameBarbecue>(&TeachStep<GameScene_8_Barbecue>),
    KitchenRow<GameScene_9_Pizza, &GameScene::GamePizza>(&TeachStep<GameScene_9_Pizza>),
};

// Venue ids count from 0 on their own, so sandbeach is venue 0 and snowfield venue 1.
const RestaurantHooks kVenueRows[kVenueCount] = {
    KitchenRow<PartySandbeach, &GameScene::GameSandbeach>(&TeachStep<PartySandbeach>),
    KitchenRow<PartySnowfield, &GameScene::GameSnowfield>(&ForcedTeachStep<PartySnowfield>),
};

// The rows are in place before main runs, so every program that links the
// game (the runner, the tests) finds them.
[[maybe_unused]] const bool kRowsRegistered = (RestaurantRows::Register(), true);

}  // namespace

// The first argument of Replace tells venues from houses, as their ids overlap. The slots receive
// addresses into the two tables, which last as long as the program. Both tables stand above
// kRowsRegistered, so they are initialized before its initializer calls this.
void RestaurantRows::Register() {
    for (int id = 0; id < kHouseCount; ++id)
        GameSceneRestaurants::Replace(false, id, &kHouseRows[id]);
    for (int id = 0; id < kVenueCount; ++id)
        GameSceneRestaurants::Replace(true, id, &kVenueRows[id]);
}
