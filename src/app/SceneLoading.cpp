/*
 * Runs the first scene as one chain: init prepares saved state and settings, builds the logo
 * picture and then starts the configuration request. AuditSucceed is the single way out; it is
 * reached through the request object, or directly when that object cannot be made. The live-scene
 * pointers are cleared before any of the loading, and the save upgrade precedes the reading of the
 * language, because an upgrade step may write it.
 */
#include "app/SceneLoading.h"

#include "app/GameApplication.h"
#include "app/HttpRequestFunc.h"
#include "app/SceneLoadingData.h"
#include "app/StartupRecords.h"
#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/TimerKeys.h"

namespace {

constexpr const char* kNowSceneId = "Game_Now_Scene_Id";
constexpr int kSceneLogo = -1;
constexpr int kSceneLoading = 1;
constexpr int kRouletteDayMax = 100;

constexpr const char* kLogo = "SceneLoading/logo.png";
constexpr const char* kLogoBackground = "SceneLoading/logo_bg.png";
constexpr float kLogoRaise = 30.f;
constexpr uint8_t kLogoStartOpacity = 100;
constexpr float kLogoFadeSeconds = 0.5f;
constexpr float kLogoBackgroundScale = 6.f;
constexpr uint8_t kLogoBackgroundOpacity = 200;

void clearLiveScenes() {
    GAME_SCENE_GAME_THIS = nullptr;
    GAME_SCENE_MAP_THIS = nullptr;
    GAME_SCENE_LOADING_THIS = nullptr;
}

}  // namespace

engine::Scene* SceneLoading::scene() {
    engine::Scene* root = engine::Scene::create();
    if (SceneLoading* layer = create()) root->addChild(layer);
    return root;
}

SceneLoading* SceneLoading::create() {
    return engine::createObject<SceneLoading>();
}

bool SceneLoading::init() {
    if (!engine::Layer::init()) return false;
    // The saved scene id is -1 while the upgrade and the settings run, and becomes 1 once the
    // language is loaded.
    GameControl::SetIntDataInfoValue(kNowSceneId, kSceneLogo, -1, -1, -1);
    VisibleSize = engine::Director::instance().getVisibleSize();
    clearLiveScenes();
    // Must come before LoadLanguage: on a save of version 0 the first step stores the device's
    // language, which LoadLanguage then reads.
    UpgradeSaveFormat();
    VisibleSize = engine::Director::instance().getVisibleSize();
    DataStaticGlobal::InitSettingData();
    StartupRecords::LoadLanguage();
    GameControl::SetIntDataInfoValue(kNowSceneId, kSceneLoading, -1, -1, -1);
    GameControl::TimeGetNowTimeDiffTimeSec(timer_keys::kVideoWaitTime);
    StartupRecords::LoadSoundSwitches();
    GameComData.VideoKind8DayMax = kRouletteDayMax;
    buildScreen();
    // Kept last, since without a request object it schedules the scene change at once.
    requestAdsConfig();
    return true;
}

// Logo and background share one point, 30 units above the centre. The logo brightens from opacity
// 100 to 255 in half a second, while the background, enlarged six times, stays at 200.
void SceneLoading::buildScreen() {
    const engine::Vec2 at{VisibleSize.width / 2, VisibleSize.height / 2 + kLogoRaise};
    addChild(engine::LayerColor::create({0, 0, 0, 255}, VisibleSize.width, VisibleSize.height), 0);
    engine::Sprite* logo = GameControl::CreateSprite(kLogo, this, 2, at, 1, {0.5f, 0.5f});
    if (logo) {
        logo->setOpacity(kLogoStartOpacity);
        logo->runAction(engine::FadeTo::create(kLogoFadeSeconds, 255));
    }
    engine::Sprite* glow =
        GameControl::CreateSprite(kLogoBackground, this, 0, at, kLogoBackgroundScale, {0.5f, 0.5f});
    if (glow) glow->setOpacity(kLogoBackgroundOpacity);
}

void SceneLoading::requestAdsConfig() {
    HttpRequestFunc* request = HttpRequestFunc::create();
    // Without this branch nothing would call AuditSucceed, and the start would stay on the logo.
    if (!request) {
        AuditSucceed();
        return;
    }
    // The request gets its way back to this scene, and its place in the scene tree, before the
    // read starts, so even an immediate end finds LogoScene set.
    request->LogoScene = this;
    addChild(request);
    request->ReadHttpSeaIosData();
}

// The next scene is created inside the callback, after the wait, so its init does not run while
// the logo is still waiting. Each call starts another sequence, so one call per start is expected.
void SceneLoading::AuditSucceed() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kAuditWaitSeconds),
                                       engine::CallFunc::create([] {
                                           engine::Director::instance().replaceSceneWithFade(
                                               SceneLoadingData::scene(), kFadeSeconds);
                                       })));
}
