// Daily caps of rewarded videos and the wait shield.
#include "data/AnalyticsHooks.h"
#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "toolkit/AdsCaps.h"
#include "toolkit/GameControl.h"
#include "toolkit/PayShieldLayer.h"
#include "toolkit/TimerKeys.h"

namespace {

constexpr int kNo = -1;
constexpr int kShieldZ = 100;
constexpr float kShieldLongest = 5.0f;  // the shield goes even if the host never answers
constexpr int kAdEventsList = 0;

int todayCount(int kind) {
    return GameControl::GetIntDataInfoValue(timer_keys::kDayAdsKindNum, 0, kind, kNo, kNo);
}

// Runs at the end of a removal delay: whatever shield is up then goes.
void removeShieldNow() {
    engine::Node* shield = GameControl::GetNowGetRunningScene(GameControl::kWaitShieldTag);
    if (!shield) return;
    GameComData.BoolAdsRun = false;
    shield->removeFromParentAndCleanup(true);
}

}  // namespace

bool GameControl::GetDayAdsBoolPlay(int kind, bool) {
    if (!DayAdsKindOk(kind)) return false;
    if (DataStaticGlobal::Setting.BoolDeveloper) return true;
    const int cap = kind == kDayAdsKindCount - 1 ? GameComData.VideoKind8DayMax : kDayAdsCaps[kind];
    return todayCount(kind) < cap;
}

void GameControl::AddDayAdsPlayNowNum(int kind) {
    if (!DayAdsKindOk(kind)) return;
    SetAddIntDataInfoValue(timer_keys::kDayAdsKindNum, 1, kind, kNo);
    AnalyticsHooks::Listed(kAdEventsList, kind);
}

engine::Node* GameControl::GetNowGetRunningScene(int tag) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || tag == kNo) return scene;
    return scene->getChildByTag(tag);
}

// Each call schedules its own removal on the running scene; several may be
// pending, and each removes whatever shield is up when it fires.
void GameControl::PayRemoveChildLayerIng(float delay) {
    engine::Node* scene = GetNowGetRunningScene(kNo);
    if (!scene || !scene->getChildByTag(kWaitShieldTag)) return;
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::CallFunc::create(removeShieldNow)));
}

void GameControl::AdsVedioCreateShieldLayer() {
    engine::Node* scene = GetNowGetRunningScene(kNo);
    PayShieldLayer* shield = scene ? PayShieldLayer::create(false) : nullptr;
    if (!shield) {
        engine::log("GameControl: no scene to put the video wait shield on");
        return;
    }
    scene->addChild(shield, kShieldZ, kWaitShieldTag);
    PayRemoveChildLayerIng(kShieldLongest);
}
