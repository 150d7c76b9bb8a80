#include "restaurants/kebab/GameScene_7_Kebab.h"

#include "engine/base/Log.h"

void Level_7_Kebab::PauseUsePropAct(int /*prop*/) {}

void Level_7_Kebab::OverUsePropId(int /*kind*/) {}

GameScene_7_Kebab* GameScene_7_Kebab::create(GameScene* /*scene*/) {
    engine::log("GameScene_7_Kebab: the restaurant of house 6 is not built yet");
    return nullptr;
}

void GameScene_7_Kebab::AllFoodCancelled(engine::Vec2 /*point*/) {}
