/*
 * Whatever the scene, PartySnowfield::create only logs and returns null, which callers must
 * handle; the remaining methods accept their calls and do nothing.
 */
#include "party/PartySnowfield.h"

#include "engine/base/Log.h"

void TeachScene_1_Party::AddTeachStep() {}

void PartySnowfieldLevel::PauseUsePropAct(int /*prop*/) {}

void PartySnowfieldLevel::OverUsePropId(int /*kind*/) {}

PartySnowfield* PartySnowfield::create(GameScene* /*scene*/) {
    engine::log("PartySnowfield: the restaurant of the snowfield venue is not built yet");
    return nullptr;
}

void PartySnowfield::AllFoodCancelled(engine::Vec2 /*point*/) {}
