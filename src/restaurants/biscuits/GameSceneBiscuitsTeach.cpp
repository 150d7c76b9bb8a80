// The Biscuits tutorial object. Its lessons are not built yet: the object is
// created for every level, picks the lesson the level would start, logs it
// and starts nothing, so teach id stays -1 and every gate stays open.
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "toolkit/GameControl.h"

namespace {

// The lessons chosen by level index (0-based within the house), first match
// wins; each is pending (default true) until it has run.
struct TeachChoice {
    int teachId;
    int levelIndex;
};
constexpr TeachChoice kTeachChoices[] = {
    {0, 0}, {3, 1}, {4, 3}, {5, 5}, {7, 6}, {6, 8}, {14, 13},
};
// Armed elsewhere (default false); runs at any level when nothing else does.
constexpr int kAnyLevelTeach = 9;

}  // namespace

GameSceneBiscuitsTeach* GameSceneBiscuitsTeach::create(GameScene* scene,
                                                       GameSceneBiscuits* restaurant) {
    return engine::createObject<GameSceneBiscuitsTeach>(scene, restaurant);
}

bool GameSceneBiscuitsTeach::init(GameScene* scene, GameSceneBiscuits* restaurant) {
    if (!engine::Layer::init()) return false;
    OwnerScene = scene;
    Restaurant = restaurant;
    TeachScriptId = -1;
    TeachHouseId = 0;
    return true;
}

int GameSceneBiscuitsTeach::PickTeachId(int levelIndex) {
    for (const TeachChoice& c : kTeachChoices)
        if (c.levelIndex == levelIndex &&
            GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, c.teachId, -1, -1))
            return c.teachId;
    if (GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, false, kAnyLevelTeach, -1, -1))
        return kAnyLevelTeach;
    return -1;
}

void GameSceneBiscuitsTeach::CreateTeachUI(int id) {
    engine::log("GameSceneBiscuitsTeach: lesson %d is not built yet; the level runs without it",
                id);
}

void GameSceneBiscuitsTeach::AddTeachStep() {
    if (TeachScriptId < 0) return;
    ++TeachStep;
}

bool GameSceneBiscuitsTeach::TeachShowStep(int /*kind*/, engine::Vec2 /*point*/) const {
    // No lesson is built, so no gate is ever shut.
    return true;
}

void GameSceneBiscuitsTeach::BeginTrashTeach(int /*slot*/) {}
