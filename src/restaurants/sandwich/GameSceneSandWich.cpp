#include "restaurants/sandwich/GameSceneSandWich.h"

#include "engine/base/Log.h"

void TeachScene_6_SandWich::AddTeachStep() {}

void LevelSandWich::PauseUsePropAct(int /*prop*/) {}

void LevelSandWich::OverUsePropId(int /*kind*/) {}

GameSceneSandWich* GameSceneSandWich::create(GameScene* /*scene*/) {
    engine::log("GameSceneSandWich: the restaurant of house 5 is not built yet");
    return nullptr;
}

void GameSceneSandWich::AllFoodCancelled(engine::Vec2 /*point*/) {}

void GameSceneSandWich::AddTeachStep() {
    if (TeachNode != nullptr) TeachNode->AddTeachStep();
}
