// The world-map screen. So far the pointers the video dispatch reads, the
// top bar and effect layer that the reward flights use, and the candy count
// of the candy-machine button.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

class LayerLevelInfo;
class MapFreeMovieLayer;
class MapStatusBarLayer;

class SceneLevelMap : public engine::Layer {
public:
    // A new scene holding a new map screen. The screen saves
    // "Game_Now_Scene_Id" 0, registers in GAME_SCENE_MAP_THIS and starts
    // music 0 unless music plays.
    static engine::Scene* scene();
    static SceneLevelMap* create();
    ~SceneLevelMap() override;
    bool init() override;
    const char* typeName() const override { return "SceneLevelMap"; }

    // The open level popup and the open roulette popup; null when none.
    LayerLevelInfo* LevelInfoLayer = nullptr;
    MapFreeMovieLayer* FreeMovieLayer = nullptr;

    // The top bar, and the plain layer over the map (z 100) that carries
    // flying reward icons; both live as long as the map.
    MapStatusBarLayer* MapStatusBar = nullptr;
    engine::Layer* EffectLayer = nullptr;

    // Adds n to the candy count shown on the candy-machine button, shows it
    // over the capacity of the machine's level ("Game_Candies_Now_Level") and
    // bounces the candy icon. Display only: the caller saves the count.
    void CandiesAddNumLogoAct(int n);
    int CandiesShowNum = 0;
    // After a return to the foreground: unless the free refill is ready
    // ("Game_Candies_Bool_Get"), the seconds since "Game_Candies_Time_Value"
    // (restamped) come off "Game_Candies_Surplus_Time_Value", kept here and saved.
    void UpDataBackstageCandiesTime();
    int CandiesSurplusTime = 0;
    engine::Label* CandiesNumLabel = nullptr;
    engine::Node* CandiesIcon = nullptr;
};
