/*
 * PartySandbeach::create logs a line and returns null whatever scene it gets, so callers must
 * check its result; the other bodies are empty.
 */
#include "party/PartySandbeach.h"

#include "engine/base/Log.h"

void TeachScene_0_Party::AddTeachStep() {}

void PartySandbeachLevel::PauseUsePropAct(int /*prop*/) {}

void PartySandbeachLevel::OverUsePropId(int /*kind*/) {}

PartySandbeach* PartySandbeach::create(GameScene* /*scene*/) {
    engine::log("PartySandbeach: the restaurant of the beach venue is not built yet");
    return nullptr;
}

void PartySandbeach::AllFoodCancelled(engine::Vec2 /*point*/) {}
