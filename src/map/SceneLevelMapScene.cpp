// The map screen's creation, its listeners and the back key.
#include "engine/core/Scene.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

// If the map can't be created, the caller still gets a valid scene, but an empty one.
engine::Scene* SceneLevelMap::scene() {
    engine::Scene* root = engine::Scene::create();
    if (SceneLevelMap* map = create()) root->addChild(map, 0);
    return root;
}

SceneLevelMap* SceneLevelMap::create() {
    return engine::createObject<SceneLevelMap>();
}

SceneLevelMap::~SceneLevelMap() {
    // A new map may already have registered itself before the old one is destroyed. The comparison
    // keeps the old map from clearing the newer pointer.
    if (GAME_SCENE_MAP_THIS == this) GAME_SCENE_MAP_THIS = nullptr;
}

// Builds the screen from the back forward: shield and flying-icon layer, map, option buttons,
// status bar, level layer, achievements, and input last. A failure of the base layer stops it
// before any global pointer is touched.
bool SceneLevelMap::init() {
    if (!engine::Layer::init()) return false;
    GAME_SCENE_LOADING_THIS = nullptr;
    GAME_SCENE_GAME_THIS = nullptr;
    VisibleSize = engine::Director::instance().getVisibleSize();
    GameControl::TimeBoolNewDay();
    if (!McAudio::isBGMPlaying()) McAudio::playBGM(0);

    ShieldTouch = ShieldLayer::create();
    if (ShieldTouch) addChild(ShieldTouch, kShieldZ);
    FlyLogoLayer = engine::Layer::create();
    // Centres the fixed-width layer; in a view narrower than the layer, x becomes negative and
    // both sides overhang equally.
    FlyLogoLayer->setPosition({(VisibleSize.width - kFlyLayerWidth) / 2, 0});
    FlyLogoLayer->setContentSize({kFlyLayerWidth, kViewHeight});
    addChild(FlyLogoLayer, kShieldZ);

    CreateMapIdSceneScrollView(this);
    CreateMapOptionUI();
    DecideFlyWinnings();
    MapStatusBar = MapStatusBarLayer::create(this, DataStaticMap.BoolVitSpent);
    if (MapStatusBar) addChild(MapStatusBar, 1);
    ShowLevelLayer();
    AchieveUpDataKitchen(false);
    AchieveUpDataFoodAchi(false);
    AchieveUpDataLevelStar();
    CreateAchievementUI();
    addListeners();
    // Registered once everything is built, so code that runs during the steps above can't reach
    // this map through the global pointer.
    GAME_SCENE_MAP_THIS = this;
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, 0, -1, -1, -1);
    return true;
}

void SceneLevelMap::addListeners() {
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // The listener accepts every touch but doesn't swallow it, so nodes behind it in the touch
    // order still receive it.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(touches, this);
    TouchListener = touches;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) onBackKey();
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
    KeyListener_ = keys;
}

void SceneLevelMap::onBackKey() {
    // The quit confirmation sets BoolExitShow while it is open.
    if (BoolExitShow) return;
    openPopup(MapPopup::ExitGame, this, kPopupZ, -1);
}
