#include "engine/core/Scene.h"
#include "engine/core/Layer.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"

engine::Scene* SceneLevelMap::scene() {
    engine::Scene* root = engine::Scene::create();
    if (SceneLevelMap* map = create()) root->addChild(map);
    return root;
}

SceneLevelMap* SceneLevelMap::create() {
    return engine::createObject<SceneLevelMap>();
}

SceneLevelMap::~SceneLevelMap() {
    if (GAME_SCENE_MAP_THIS == this) GAME_SCENE_MAP_THIS = nullptr;
}

bool SceneLevelMap::init() {
    if (!engine::Layer::init()) return false;
    MapStatusBar = MapStatusBarLayer::create(this);
    if (MapStatusBar) addChild(MapStatusBar, 1);
    EffectLayer = engine::Layer::create();
    addChild(EffectLayer, 100);
    if (!McAudio::isBGMPlaying()) McAudio::playBGM(0);
    GameControl::SetIntDataInfoValue("Game_Now_Scene_Id", 0, -1, -1, -1);
    GAME_SCENE_MAP_THIS = this;
    return true;
}
