// The level's restaurant: the slots of the rows of creator and hooks, one per
// house and venue, and the level scene's calls through them.
#include "data/HouseProfiles.h"
#include "engine/base/Log.h"
#include "level/scene/GameScene.h"
#include "level/scene/GameSceneRestaurants.h"
#include "level/stations/GameSceneCommon.h"
#include "level/statusbar/GameCandiesNode.h"
#include "level/statusbar/GameStatusBar.h"

namespace {

// Filled in by the restaurants' registration (app/RestaurantRows.cpp) as
// the program starts; tests put their own rows in.
const RestaurantHooks* gHouses[kHouseCount] = {};
// Static storage starts as null, so a venue nobody registered reads as having no restaurant.
const RestaurantHooks* gVenues[kVenueCount] = {};

// Gives the address of the table entry, so that Hooks can read and Replace can write through one
// range check. Null means the id is off the table; an empty entry still has an address.
const RestaurantHooks** Slot(bool party, int id) {
    if (party) return id >= 0 && id < kVenueCount ? &gVenues[id] : nullptr;
    return id >= 0 && id < kHouseCount ? &gHouses[id] : nullptr;
}

}  // namespace

// Null covers both an id off the table and an empty entry.
const RestaurantHooks* GameSceneRestaurants::Hooks(bool party, int id) {
    const RestaurantHooks** slot = Slot(party, id);
    return slot ? *slot : nullptr;
}

// Keeps the pointer and not a copy, so the row must live as long as it stays in the table. Passing
// the returned row back in restores the former state.
const RestaurantHooks* GameSceneRestaurants::Replace(bool party, int id,
                                                     const RestaurantHooks* hooks) {
    const RestaurantHooks** slot = Slot(party, id);
    if (!slot) return nullptr;
    const RestaurantHooks* previous = *slot;
    *slot = hooks;
    return previous;
}

// Builds the restaurant for the loaded house or venue. Both failures return before any scene field
// is set here, so SceneHooks and SceneRestaurant change together. GameLayer must exist by now.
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
    // A row without this hook counts as having no tutorial.
    BoolTeach = hooks->teachFlag ? hooks->teachFlag(restaurant) : false;
    GameLayer->addChild(restaurant, kZRestaurant);
    return true;
}

// Looks the row up by the loading data and not through SceneHooks, and asks the scene itself for
// the node.
GameSceneTeachCom* GameScene::RestaurantTeachNode() const {
    const RestaurantHooks* row =
        GameSceneRestaurants::Hooks(LoadingStaticData.BoolParty, LoadingStaticData.HouseId);
    return row && row->teachNode ? row->teachNode(this) : nullptr;
}

void GameScene::OverGameAllFoodCancelled() {
    if (SceneHooks && SceneRestaurant && SceneHooks->allFoodCancelled)
        SceneHooks->allFoodCancelled(SceneRestaurant, {0, 0});
}

void GameScene::PauseSetPropUpdataInfo() {
    if (CandiesNode) CandiesNode->UpDataAllCandiesNum(false);
    for (int prop = 0; prop < kPropCount; ++prop) {
        // Each prop is reported once: one seen at an earlier pause is skipped although it is still
        // switched on.
        if (PropBoolSeen[prop] || !GameInfoStateData.PropBoolUse[prop]) continue;
        PropBoolSeen[prop] = true;
        if (StatusBar) StatusBar->BoolUsePropLeaf();
        if (SceneHooks && SceneRestaurant && SceneHooks->pauseUsePropAct)
            SceneHooks->pauseUsePropAct(SceneRestaurant, prop);
    }
}

// The row found must be the one that built SceneRestaurant, because its step hook is handed that
// restaurant. In a party on map 1 whose restaurant is venue 0, the rows differ and no step is
// taken.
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
