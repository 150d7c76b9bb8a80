/*
 * Runs the candy tutorial as a small state machine over TeachStep. Touches come in through
 * onTouchBegan and go to SetTeachStepFunc, which tests them against the ring in slot kRing. A hit
 * runs the next step function, which first sets TeachStep to the value the following touch will
 * meet. After create(), nothing appears until CreateTeachUIFunc has been called and its delay has
 * passed.
 */
#include "map/MapCandiesTeach.h"

#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "map/MapCandiesLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

using engine::Vec2;

constexpr float kStartDelay = 1.0f;
constexpr float kLevelPopupDelay = 2.0f;
constexpr float kRemoveDelay = 1.0f;
constexpr int kRing = 1;
constexpr float kButtonRingScale = 0.7f;
constexpr engine::Size kFreeGetRingScale{0.8f, 0.6f};

}  // namespace

MapCandiesTeach* MapCandiesTeach::create() {
    return engine::createObject<MapCandiesTeach>();
}

bool MapCandiesTeach::init() {
    if (!GameSceneTeachCom::init()) return false;
    // No case of SetTeachStepFunc matches -1, so touches made before the first step are taken but
    // change nothing.
    TeachStep = -1;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

bool MapCandiesTeach::onTouchBegan(engine::Touch* touch, engine::Event*) {
    SetTeachStepFunc(touch->getLocation());
    return true;
}

void MapCandiesTeach::CreateTeachUIFunc(SceneLevelMap* map) {
    MapScene = map;
    // The screen is dimmed and the base set up before step 0 draws on them. The point {0, 0} is a
    // filler, as step 0 tests no touch.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                       engine::CallFunc::create([this] {
                                           CreateShadowLayer(this, true);
                                           GameTeachInitFunc(false);
                                           TeachStep = 0;
                                           SetTeachStepFunc({0, 0});
                                       })));
}

void MapCandiesTeach::AddTeachStep() {
    ++TeachStep;
    SetTeachStepFunc({0, 0});
}

void MapCandiesTeach::SetTeachStepFunc(Vec2 touch) {
    switch (TeachStep) {
        case 0: pointAtCandyButton(); break;
        case 1:
            if (GameControl::BoolRectTouch(ShowyNode[kRing], touch)) pointAtFreeGet();
            break;
        case 2:
            if (GameControl::BoolRectTouch(ShowyNode[kRing], touch)) finish();
            break;
        default: break;
    }
}

void MapCandiesTeach::pointAtCandyButton() {
    TeachStep = 1;
    // Without a map the ring falls back to the origin.
    const Vec2 at = MapScene ? MapScene->CandiesButtonPost : Vec2{};
    SetTeachText(kTeachId, 0);
    SetTeachNodePost(true, {VisibleSize.width / 2, VisibleSize.height / 2});
    CreateShowyNode(kRing, at, kButtonRingScale, 0, true);
    CrateCircleNode(at, kButtonRingScale, 0);
    CrateFingerNode(at, false);
}

void MapCandiesTeach::pointAtFreeGet() {
    TeachStep = 2;
    const Vec2 at{VisibleSize.width / 2 + 90, 240};
    // The first finger and ring are removed before the same slot is filled again, so the next hit
    // test meets the new ring.
    DeleteFingerNode();
    DeleteShowyNode();
    CreateShowyNode(kRing, at, kFreeGetRingScale, 0, true);
    CrateCircleNode(at, kFreeGetRingScale, 0);
    CrateFingerNode(at, false);
    SetTeachText(kTeachId, 1);
    SetTeachNodePost(false, {VisibleSize.width / 2 - 200, 110});
    // The map's button cannot hear this touch, which the layer has taken, so its function is
    // called directly.
    if (MapScene) MapScene->BtnOptionFunc(BtnCandies, false);
}

void MapCandiesTeach::finish() {
    // No case matches 3, so touches during the last second before removal cannot run this a second
    // time.
    TeachStep = 3;
    McAudio::playEffect(sound_effects::kClick);
    // Tutorial 8 is marked done and tutorial 9 pending before the map is sent on to the level
    // popup.
    GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kTeachId, -1, -1);
    GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, true, kNextTeachId, -1, -1);
    DeleteTeachInit();
    SetShowShadowLayer(false);
    if (MapScene) {
        // The machine's own buttons never hear a touch here: the store is
        // filled directly, whatever it held.
        if (MapCandiesLayer* machine = MapScene->CandiesLayer.get()) machine->GetCandiesFunc();
        MapScene->GoToNewSceneHouseId(kLevelPopupDelay);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                       engine::RemoveSelf::create()));
}
