// The SandWich tutorial object: the lesson's choice and its touch gates. The
// lesson's steps are not built yet: the object is created for every level,
// keeps teach id -1, so every gate is open and steps do nothing.
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kHouse = 5;
constexpr int kScript = 0;
constexpr int kTrashGate = -1;

// The step at which each gate opens while the lesson runs.
struct Gate {
    int step;
    int gate;
};
constexpr Gate kGates[] = {{3, 0}, {5, 1}, {9, 2}, {11, 3}, {18, 4}, {20, 5}, {22, 6}, {26, 7}};

}  // namespace

TeachScene_6_SandWich* TeachScene_6_SandWich::create() {
    return engine::createObject<TeachScene_6_SandWich>();
}

bool TeachScene_6_SandWich::Pending(int levelIndex) {
    return levelIndex == 0 && GameControl::GetBoolDataInfoValue(saved_keys::kHouseTeachSign, true,
                                                                kHouse, kScript, -1);
}

void TeachScene_6_SandWich::CreateInitTeach(GameScene* scene, int house, int script) {
    OwnerScene = scene;
    TeachHouseId = house;
    engine::log(
        "TeachScene_6_SandWich: lesson %d of house %d is not built yet; the level runs "
        "without it",
        script, house);
}

void TeachScene_6_SandWich::AddTeachStep() {
    if (TeachScriptId < 0) return;
    ++TeachStep;
    SetTeachStepFunc();
}

bool TeachScene_6_SandWich::TeachTouchStep(int gate) const {
    if (TeachScriptId < 0) return true;
    if (gate == kTrashGate) return false;
    for (const Gate& g : kGates)
        if (g.step == TeachStep) return g.gate == gate;
    return false;
}

void TeachScene_6_SandWich::SetTeachStepFunc() {}
