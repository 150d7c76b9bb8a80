#include "restaurants/fruitpie/GameSceneFruitpie.h"

#include "engine/base/Log.h"

void TeachSceneFruitpie::AddTeachStep() {}

void GameSceneFruitpie::PauseUsePropAct(int /*prop*/) {}

void GameSceneFruitpie::OverUsePropId(int /*kind*/) {}

GameSceneFruitpie* GameSceneFruitpie::create(GameScene* /*scene*/) {
    engine::log("GameSceneFruitpie: the restaurant of house 2 is not built yet");
    return nullptr;
}

void GameSceneFruitpie::AllFoodCancelled(engine::Vec2 /*point*/) {}
