/*
 * Carries a tutorial script from its opening to its saved end. OpenHouseScript sets the script id
 * and delays step 0, the kitchen then moves the step on and asks which gates are open, and
 * EndHouseScript sets the id to -1. A negative id means no lesson: the step stands still and every
 * gate is open.
 */
#include "restaurants/kitchen/KitchenLesson.h"

#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"

bool KitchenLesson::init() {
    if (!GameSceneTeachCom::init()) return false;
    TeachHouseId = house_;
    TouchDispatcher(false);
    return true;
}

bool KitchenLesson::PendingScript(int house, int script) {
    return GameControl::GetBoolDataInfoValue(saved_keys::kHouseTeachSign, true, house, script, -1);
}

void KitchenLesson::later(float seconds, std::function<void()> call) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(std::move(call))));
}

void KitchenLesson::AddTeachStep() {
    if (TeachScriptId < 0) return;
    ++TeachStep;
    SetTeachStepFunc();
}

// Several rows may share a step and open several stations; a step without rows shuts every gate
// asked about.
bool KitchenLesson::TeachTouchStep(int gate) const {
    if (TeachScriptId < 0) return true;
    for (const Gate& g : gates_)
        if (g.step == TeachStep && g.gate == gate) return true;
    return false;
}

void KitchenLesson::OpenHouseScript(GameScene* scene, int house, int script, bool fadeIn,
                                    float wait) {
    OwnerScene = scene;
    TeachScriptId = script;
    TeachHouseId = house;
    GameTeachInitFunc(true);
    CreateShadowLayer(TeachLayer ? static_cast<engine::Node*>(TeachLayer) : this, fadeIn);
    SetHouseTeachText(0);
    later(wait, [this, script] {
        // The script may have ended or changed during the wait, and then step 0 must not start.
        if (TeachScriptId != script) return;
        TeachStep = 0;
        SetTeachStepFunc();
    });
}

bool KitchenLesson::EndHouseScript(int script, int endStep) {
    TeachStep = endStep;
    SetShowShadowLayer(false);
    DeleteTeachInit();
    GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, false, house_, script, -1);
    TeachScriptId = -1;
    // By now the script is ended and saved even without a level; only the level's flag is left.
    if (!OwnerScene) return false;
    OwnerScene->BoolTeach = false;
    return true;
}
