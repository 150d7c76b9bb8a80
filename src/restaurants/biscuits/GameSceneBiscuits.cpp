#include "restaurants/biscuits/GameSceneBiscuits.h"

#include "engine/base/Log.h"

void GameSceneBiscuitsTeach::AddTeachStep() {}

void Level_1_Biscuits::PauseUsePropAct(int /*prop*/) {}

void Level_1_Biscuits::OverUsePropId(int /*kind*/) {}

GameSceneBiscuits* GameSceneBiscuits::create(GameScene* /*scene*/) {
    engine::log("GameSceneBiscuits: the restaurant of house 0 is not built yet");
    return nullptr;
}

void GameSceneBiscuits::AllFoodCancelled(engine::Vec2 /*point*/) {}
