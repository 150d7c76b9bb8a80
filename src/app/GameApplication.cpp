/*
 * Sets the game up at launch and carries it through moves to the background and back. Launch fixes
 * the design resolution, then registers rows, popups and hooks, and only then runs the first
 * scene. Going to the background leaves a flag and a time stamp, and the return reads both to
 * decide whether the map must be reloaded. An absence during a running ad clears the flag, so it
 * does not lead to a reload.
 */
#include "app/GameApplication.h"

#include "app/AdAndAnalysis.h"
#include "app/LevelFlowRegistration.h"
#include "app/LevelSceneRegistration.h"
#include "app/LoadingBeforeBlank.h"
#include "app/LoadingCurtainRegistration.h"
#include "app/MapFeatureRegistration.h"
#include "app/MapFlightRegistration.h"
#include "app/RestaurantRows.h"
#include "app/SceneLoading.h"
#include "app/Utils.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "features/MapFeatureLayers.h"
#include "levelflow/CommunalBuyVitLayer.h"
#include "map/MapAdventure.h"
#include "map/MapAwardLayer.h"
#include "map/MapBuyVitLayer.h"
#include "map/MapCandiesLayer.h"
#include "map/MapClearPartyLayer.h"
#include "map/MapGoodLayer.h"
#include "map/MapStatusBarLayer.h"
#include "map/MapUnlockHouseLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"

namespace {

constexpr const char* kWindowTitle = "Saucebridge";
constexpr int kSceneLogo = -1;
constexpr int kSceneMap = 0;
constexpr int kFixedHeightPolicy = 3;

// A mode outside 1 to 4 stretches the design to the frame with the exact fit.
engine::ResolutionPolicy policyOf(int mode) {
    switch (mode) {
        case 1: return engine::ResolutionPolicy::NoBorder;
        case 2: return engine::ResolutionPolicy::ShowAll;
        case kFixedHeightPolicy: return engine::ResolutionPolicy::FixedHeight;
        case 4: return engine::ResolutionPolicy::FixedWidth;
        default: return engine::ResolutionPolicy::ExactFit;
    }
}

}  // namespace

// Read each time a wide frame asks for its design; launch is where the result is applied, so a
// change made later does not by itself alter the screen.
int resolutionPolicy = kFixedHeightPolicy;

engine::Size GameApplication::M_VisibleSize{0, 0};
// This and the two switches below are references to variables kept elsewhere, so a write through
// either name is seen through the other.
DataStaticSttingStruct& GameApplication::DataStaticStting = DataStaticGlobal::Setting;
bool& GameApplication::enableBGM = McAudio::enableBGM;
bool& GameApplication::enableSoundEffectt = McAudio::enableSoundEffectt;

GameApplication::~GameApplication() {
    engine::AudioEngine::instance().end();
}

DesignResolution GameApplication::DesignResolutionFor(engine::Size frame) {
    const float ratio = frame.width / frame.height;
    // A 1024 by 768 frame has ratio 1.33 and gets the narrow design; 1280 by 720 has 1.78 and gets
    // the wide one. An empty 0 by 0 frame gives a ratio that is not a number, fails this
    // comparison and so gets the wide design too.
    if (ratio < kWideAspect) {
        return {{kNarrowDesignWidth, kDesignHeight}, engine::ResolutionPolicy::ShowAll};
    }
    return {{kWideDesignWidth, kDesignHeight}, policyOf(resolutionPolicy)};
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    if (director.getWindowTitle().empty()) director.setWindowTitle(kWindowTitle);
    director.setAnimationInterval(1.0f / 60);
    // This first reading only feeds the choice of design. It is taken again once the design is
    // set, and that second value, in design units, is the one left for the rest of the game.
    M_VisibleSize = director.getVisibleSize();
    const DesignResolution design = DesignResolutionFor(M_VisibleSize);
    director.setDesignResolutionSize(design.size.width, design.size.height, design.policy);
    M_VisibleSize = director.getVisibleSize();
    // The restaurant rows, put in place by a call (a mere reference to them
    // is dropped by an optimising build, and with it the rows).
    RestaurantRows::Register();
    Utils::initRandomSeed();
    // In place since the program started (RestaurantRows.cpp); the call also
    // links the rows into every program that has the application.
    RestaurantRows::Register();
    // The popups and hooks from here on are put in place before runWithScene, so the first scene
    // already finds them.
    RegisterMapFeaturePopups();
    RegisterMapBuyVitPopup();
    RegisterMapCandiesPopups();
    RegisterMapUnlockHousePopups();
    RegisterMapAwardPopup();
    RegisterMapGoodPopup();
    RegisterMapClearPartyPopup();
    RegisterMapAdventurePopup();
    MapGoodLayer::OpenRatingPage = [] { AdAndAnalysis::CommentGoodGame(); };
    // The layer knows the award only as an int; the cast back to the ad module's enum happens
    // here, so the layer needs no knowledge of that module.
    CommunalBuyVitLayer::VideoPlayer = [](int awardId) {
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(awardId));
    };
    RegisterLevelFlowHooks();
    RegisterLevelSceneHooks();
    RegisterMapFlightHooks();
    RegisterMapFeatureHooks();
    RegisterLoadingCurtainHooks();
    director.runWithScene(SceneLoading::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    // The flag is written in both cases, so an ad also wipes a true left by an earlier absence.
    if (GameComData.BoolAdsRun) {
        GameComData.BoolBackground = false;
    } else {
        GameComData.BoolBackground = true;
        // Called for the stamp it leaves under this key; the returned difference matters only on
        // the way back.
        GameControl::TimeGetNowTimeDiffTimeSec(saved_keys::kBackgroundStamp);
    }
    engine::AudioEngine::instance().pauseMusic();
    engine::AudioEngine::instance().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::log("----------- Break Game");
    GameControl::PayRemoveChildLayerIng(kWaitShieldDelay);
    // Both conditions are needed: the saved id says the map is the current scene, and the pointer
    // says a live map exists to be updated.
    if (GameControl::GetIntDataInfoValue(saved_keys::kNowSceneId, kSceneLogo, -1, -1, -1) ==
            kSceneMap &&
        GAME_SCENE_MAP_THIS) {
        catchUpMap();
    }
    engine::AudioEngine::instance().resumeMusic();
    engine::AudioEngine::instance().resumeAllEffects();
    AdAndAnalysis::ForegroundAdsDone();
}

// The loading record is left as it is: the blank layer reloads by its kind
// and ends on a new map.
void GameApplication::catchUpMap() {
    // The two updates run on each return to the map, even after a short absence or an ad; only the
    // reload depends on the flag and the time away.
    SceneLevelMap* map = GAME_SCENE_MAP_THIS;
    if (map->MapStatusBar) map->MapStatusBar->UpDataBackstageVitShowNum();
    map->UpDataBackstageCandiesTime();
    if (!GameComData.BoolBackground) return;
    // Cleared before the time is checked, so one absence is judged once, whether or not it leads
    // to a reload.
    GameComData.BoolBackground = false;
    const int away = GameControl::TimeGetNowTimeDiffTimeSec(saved_keys::kBackgroundStamp);
    // An absence of 359 seconds ends here, while 360 goes on to the reload.
    if (away < kMapReloadSeconds) return;
    engine::Node* running = GameControl::GetNowGetRunningScene(-1);
    if (running) running->addChild(LoadingBeforeBlank::create(), kZMapReload);
}
