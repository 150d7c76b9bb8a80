#include "restaurants/barbecue/GameScene_8_Barbecue.h"

#include "engine/base/Log.h"

void TeachScene_8_Barbecue::AddTeachStep() {}

void Level_8_Barbecue::PauseUsePropAct(int /*prop*/) {}

void Level_8_Barbecue::OverUsePropId(int /*kind*/) {}

GameScene_8_Barbecue* GameScene_8_Barbecue::create(GameScene* /*scene*/) {
    engine::log("GameScene_8_Barbecue: the restaurant of house 7 is not built yet");
    return nullptr;
}

void GameScene_8_Barbecue::AllFoodCancelled(engine::Vec2 /*point*/) {}
