// The restaurant of house 6 as the level scene reaches it. Not built yet:
// its creator gives null, so a level of it goes back to the map.
#pragma once

#include "data/DataHouse_7_Kebab.h"
#include "engine/base/Types.h"
#include "level/stations/GameSceneCommon.h"

class GameScene;

// The kitchen.
class Level_7_Kebab : public GameSceneCommon, public DataHouse_7_Kebab {
public:
    // A prop switched on in the pause popup; ids without a use are ignored.
    void PauseUsePropAct(int prop);
    // A rescue prop for a failure kind; other kinds are ignored.
    void OverUsePropId(int kind);
};

class GameScene_7_Kebab : public Level_7_Kebab {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameScene_7_Kebab* create(GameScene* scene);
    // Releases every press the player holds in the kitchen.
    void AllFoodCancelled(engine::Vec2 point);
};
