#include "restaurants/kitchen/KitchenLesson.h"

#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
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

bool KitchenLesson::TeachTouchStep(int gate) const {
    if (TeachScriptId < 0) return true;
    for (const Gate& g : gates_)
        if (g.step == TeachStep && g.gate == gate) return true;
    return false;
}
