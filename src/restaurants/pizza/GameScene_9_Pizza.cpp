#include "restaurants/pizza/GameScene_9_Pizza.h"

#include "engine/base/Log.h"

void TeachScene_9_Pizza::AddTeachStep() {}

void Level_9_Pizza::PauseUsePropAct(int /*prop*/) {}

void Level_9_Pizza::OverUsePropId(int /*kind*/) {}

GameScene_9_Pizza* GameScene_9_Pizza::create(GameScene* /*scene*/) {
    engine::log("GameScene_9_Pizza: the restaurant of house 8 is not built yet");
    return nullptr;
}

void GameScene_9_Pizza::AllFoodCancelled(engine::Vec2 /*point*/) {}
