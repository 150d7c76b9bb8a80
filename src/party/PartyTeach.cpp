// The tutorial contract of the party venues.
#include "party/PartyTeach.h"

#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "level/scene/GameScene.h"
#include "level/stations/GameSceneCommon.h"
#include "toolkit/GameControl.h"

// Runs a venue's tutorial as a numbered script held in TeachScriptId and TeachStep.
// CreateInitTeach starts it, AddTeachStep moves it on, and both hand the new step through
// SetTeachStepFunc to RunStep, which a venue's tutorial overrides. With TeachScriptId at -1,
// further steps are ignored and touches pass; EndTeach returns the object to that state.
bool PartyTeach::init() {
    if (!GameSceneTeachCom::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TeachScriptId = -1;
    TeachStep = -1;
    TouchDispatcher(false);
    return true;
}

void PartyTeach::CreateInitTeach(GameScene* scene, int party, int script) {
    TeachScene = scene;
    TeachPartyId = party;
    TeachHouseId = party;  // the toolkit keys the party texts by it
    TeachScriptId = script;
    TeachStep = -1;
    GameTeachInitFunc(true);
    if (script == 0) {
        CreateShadowLayer(this, false);
        SetPartyTeachText(0);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kFirstStepDelay),
                                       engine::CallFunc::create([this, script] {
                                           // The script may have ended, or another begun, during
                                           // the delay: after EndTeach the field is -1, which
                                           // differs from a captured 0, so step 0 is not
                                           // performed.
                                           if (TeachScriptId != script) return;
                                           TeachStep = 0;
                                           SetTeachStepFunc();
                                       })));
}

void PartyTeach::AddTeachStep() {
    if (TeachScriptId == -1) return;
    ++TeachStep;
    SetTeachStepFunc();
}

void PartyTeach::SetTeachStepFunc() {
    if (TeachScriptId < 0 || TeachStep < 0) return;
    const int script = TeachScriptId;  // the last step ends it
    if (RunStep(TeachStep))
        engine::log("PartyTeach: party %d script %d step %d", TeachPartyId, script, TeachStep);
}

bool PartyTeach::TeachTouchStep(int kind) const {
    return TeachScriptId == -1 || StepWaitsFor(TeachStep, kind);
}

void PartyTeach::EndTeach() {
    const int script = TeachScriptId;
    SetShowShadowLayer(false);
    DeleteTeachInit();
    // TeachDue reads this same sign for script 0, so once that script has ended the venue no
    // longer starts it.
    if (script >= 0)
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, false, TeachPartyId, script, -1);
    TeachScriptId = -1;
    if (Venue) Venue->BoolTeach = false;
    if (TeachScene) {
        TeachScene->BoolTeach = false;
        TeachScene->TeachEndPeopleCreate(kEndSpawnDelay);
    }
}
