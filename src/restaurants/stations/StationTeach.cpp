// The tutorial contract of the station-layer restaurants.
#include "restaurants/stations/StationTeach.h"

#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/stations/StationScene.h"
#include "toolkit/GameControl.h"

// Runs a tutorial script as a step counter that taps, kitchen actions and timers drive.
// CreateTeachUI shows the opening and sets the first step after its delay; AddTeachStep and
// NextStepAfter move on, and SetTeachStepFunc hands the current step to the lesson's RunStep.
// TeachScriptId and TeachStep hold all progress: an id of -1 means no script, and a step of -1
// means the opening still runs. EndScript closes the script and saves that it is done.
bool StationTeach::InitStationTeach(GameScene* scene, StationScene* restaurant) {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    OwnerScene = scene;
    Restaurant = restaurant;
    TeachScriptId = -1;
    TeachStep = -1;
    TouchDispatcher(false);
    return true;
}

bool StationTeach::onTouchBegan(engine::Touch*, engine::Event*) {
    // Does nothing during the opening, while the step is -1. Afterwards a step's entry can run
    // more than once, so an entry has to bear being repeated.
    SetTeachStepFunc();
    return true;
}
void StationTeach::onTouchMoved(engine::Touch*, engine::Event*) {}
void StationTeach::onTouchEnded(engine::Touch*, engine::Event*) {}

void StationTeach::CreateTeachUI(int id) {
    TeachStep = -1;
    TeachScriptId = id;
    GameTeachInitFunc(true);
    const Opening opening = OpenScript(id);
    runAction(engine::Sequence::create(engine::DelayTime::create(opening.delay),
                                       engine::CallFunc::create([this, id, opening] {
                                           setFirstStep(id, opening.firstStep, opening.run);
                                       })));
}

void StationTeach::setFirstStep(int id, int step, bool run) {
    // The delay may outlast the script; if it has ended or another has begun, the late call must
    // not set its step.
    if (TeachScriptId != id) return;
    TeachStep = step;
    if (run) SetTeachStepFunc();
}

bool StationTeach::TeachShowStep(int gate, engine::Vec2 point) const {
    return TeachScriptId == -1 || StepGate(gate, point);
}

void StationTeach::AddTeachStep() {
    if (TeachScriptId == -1) return;
    ++TeachStep;
    SetTeachStepFunc();
}

void StationTeach::SetTeachStepFunc() {
    if (TeachScriptId < 0 || TeachStep < 0) return;
    // Both are copied because the entry may advance or end the script; the log then still names
    // the step that ran.
    const int id = TeachScriptId;
    const int step = TeachStep;
    if (RunStep(step)) engine::log("StationTeach: script %d step %d", id, step);
}

void StationTeach::TeachEndInitData() {
    TeachScriptId = -1;
    if (Restaurant) Restaurant->BoolTeachRun = false;
    if (OwnerScene) OwnerScene->BoolTeach = false;
}

void StationTeach::EndScript(bool restartPatience) {
    // Kept before TeachEndInitData sets the id to -1, since the saved sign below needs it. A call
    // with no script running saves nothing.
    const int id = TeachScriptId;
    if (restartPatience) PatienceRuns(true);
    DeleteTeachInit();
    SetShowShadowLayer(false);
    if (OwnerScene) OwnerScene->TeachEndPeopleCreate(kEndSpawnDelay);
    TeachEndInitData();
    if (id >= 0) GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, id, -1, -1);
}

void StationTeach::NextStepAfter(float seconds) {
    const int id = TeachScriptId;
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this, id] {
                                           // Drops the timer when its script is no longer the
                                           // running one. The step is read only now, so the one
                                           // current at this moment is advanced.
                                           if (TeachScriptId != id) return;
                                           ++TeachStep;
                                           SetTeachStepFunc();
                                       })));
}

void StationTeach::Mask(bool show, bool fade) {
    // The fade choice counts only when the mask is first made; an existing mask is just shown or
    // hidden.
    if (show && !GetShadowLayer())
        CreateShadowLayer(this, fade);
    else
        SetShowShadowLayer(show);
}

void StationTeach::BringCustomer(int seat, int dish) {
    if (!OwnerScene) return;
    // Seat and dish are left on the level before the spawn call, which receives neither as an
    // argument.
    OwnerScene->TeachPeoplePost = seat;
    OwnerScene->TeachFoodIdFirst = dish;
    OwnerScene->AutoCreatePeople(0);
}

void StationTeach::PatienceRuns(bool run) {
    if (OwnerScene) OwnerScene->SetBoolTeachPeopleWait(run);
}

void StationTeach::LevelClock(bool stop) {
    if (OwnerScene && OwnerScene->StatusBar) OwnerScene->StatusBar->OverStopTimeLable(stop);
}

// A step may have several rows: with (3, 1) and (3, 2), step 3 opens gates 1 and 2. A step without
// a row keeps each gate shut, the trash taps' -1 included.
bool StationTeach::GateOpens(std::span<const TeachGateRow> rows, int gate) const {
    for (const TeachGateRow& row : rows)
        if (row.step == TeachStep && row.gate == gate) return true;
    return false;
}
