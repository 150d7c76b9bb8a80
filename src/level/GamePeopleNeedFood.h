// The order bubble of one seated customer: its patience, its dishes and its
// bill. So far what the level scene's serving and pet nuisance use.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Types.h"
#include "engine/core/Scene.h"
#include "level/PeopleData.h"

class GameScene;

class GamePeopleNeedFood : public engine::Layer, public DataGame, public PeopleData {
public:
    // Active and the order still wants the food id.
    bool BoolPeopleFoodTrue(int foodId);
    // Serves one dish of the id; where it sat in the bubble, or (0, 0) when
    // the bubble is not active.
    engine::Vec2 Vec2NeedFoodShort(int foodId);
    // Restarts bar and countdown at the level scene's current speed.
    void PetSetSpeedTimeFunc();

    GameScene* GameSceneThis = nullptr;
    int PeopleIndex = 0;
    bool BoolNeedOpen = false;   // dishes popped in and not leaving
    bool BoolPeopleWait = true;  // still waits for dishes
    float WaitTimeNow = 0.f;     // patience left, in ticks
    float WaitTimeMax = 0.f;
};
