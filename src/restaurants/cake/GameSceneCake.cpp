#include "restaurants/cake/GameSceneCake.h"

#include "engine/base/Log.h"

void TeachSceneCake::AddTeachStep() {}

void GameSceneCake::PauseUsePropAct(int /*prop*/) {}

void GameSceneCake::OverUsePropId(int /*kind*/) {}

GameSceneCake* GameSceneCake::create(GameScene* /*scene*/) {
    engine::log("GameSceneCake: the restaurant of house 3 is not built yet");
    return nullptr;
}

void GameSceneCake::AllFoodCancelled(engine::Vec2 /*point*/) {}
