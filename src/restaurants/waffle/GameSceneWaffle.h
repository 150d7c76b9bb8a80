// The restaurant of house 1 as the level scene reaches it. Not built yet:
// its creator gives null, so a level of it goes back to the map.
#pragma once

#include "data/WaffleData.h"
#include "engine/base/Types.h"
#include "level/stations/GameSceneCommon.h"
#include "level/tutorials/GameSceneTeachCom.h"

class GameScene;

// The restaurant's tutorial.
class GameSceneWaffleTeach : public GameSceneTeachCom {
public:
    // The next step of the running tutorial; nothing while none runs.
    void AddTeachStep();
};

class GameSceneWaffle : public GameSceneCommon, public WaffleData {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameSceneWaffle* create(GameScene* scene);
    // Releases every press the player holds in the kitchen.
    void AllFoodCancelled(engine::Vec2 point);
    // A prop switched on in the pause popup; ids without a use are ignored.
    void PauseUsePropAct(int prop);
    // A rescue prop for a failure kind; other kinds are ignored.
    void OverUsePropId(int kind);

    GameSceneWaffleTeach* TeachNode = nullptr;
    // This level runs one of the restaurant's tutorials.
    bool BoolTeachRun = false;
};
