#include "restaurants/waffle/GameSceneWaffle.h"

#include "engine/base/Log.h"

void GameSceneWaffleTeach::AddTeachStep() {}

void GameSceneWaffle::PauseUsePropAct(int /*prop*/) {}

void GameSceneWaffle::OverUsePropId(int /*kind*/) {}

GameSceneWaffle* GameSceneWaffle::create(GameScene* /*scene*/) {
    engine::log("GameSceneWaffle: the restaurant of house 1 is not built yet");
    return nullptr;
}

void GameSceneWaffle::AllFoodCancelled(engine::Vec2 /*point*/) {}
