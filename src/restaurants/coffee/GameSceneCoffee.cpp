#include "restaurants/coffee/GameSceneCoffee.h"

#include "engine/base/Log.h"

void TeachSceneCoffee::AddTeachStep() {}

void GameSceneCoffee::PauseUsePropAct(int /*prop*/) {}

void GameSceneCoffee::OverUsePropId(int /*kind*/) {}

GameSceneCoffee* GameSceneCoffee::create(GameScene* /*scene*/) {
    engine::log("GameSceneCoffee: the restaurant of house 4 is not built yet");
    return nullptr;
}

void GameSceneCoffee::AllFoodCancelled(engine::Vec2 /*point*/) {}
