// The restaurant of each house and party venue as the level scene sees it:
// how to build it and its hooks. One row per house or venue, read by
// the level scene's small dispatch code.
#pragma once

#include "engine/base/Types.h"

class GameScene;
class GameSceneCommon;
class GameSceneTeachCom;

struct RestaurantHooks {
    // Builds the restaurant for the scene and keeps it in the scene's own
    // pointer field; null on failure.
    GameSceneCommon* (*create)(GameScene* scene);
    // The restaurant's tutorial flag, read right after create.
    bool (*teachFlag)(GameSceneCommon* restaurant);
    // Releases every press the player holds in the kitchen.
    void (*allFoodCancelled)(GameSceneCommon* restaurant, engine::Vec2 point);
    // A prop switched on in the pause popup.
    void (*pauseUsePropAct)(GameSceneCommon* restaurant, int prop);
    // A rescue prop for a failure kind.
    void (*overUsePropId)(GameSceneCommon* restaurant, int kind);
    // The next tutorial step; `forced` as the level scene was asked.
    void (*addTeachStep)(GameScene* scene, GameSceneCommon* restaurant, bool forced);
    // The restaurant's own running tutorial in the scene, which the customer
    // flow, the orders and the combo read (the first house's); null when it
    // has none.
    GameSceneTeachCom* (*teachNode)(const GameScene* scene) = nullptr;
};

class GameSceneRestaurants {
public:
    // The row of house `id` (0-8), or of venue `id` (0-1) when `party`;
    // null for any other id.
    static const RestaurantHooks* Hooks(bool party, int id);
    // Puts another row in place of one and gives back the row it replaced
    // (null: the level has no restaurant). The restaurants register their
    // rows so (app/RestaurantRows.cpp); a test puts its own in. Ids outside
    // the table change nothing and give null.
    static const RestaurantHooks* Replace(bool party, int id, const RestaurantHooks* hooks);
};
