// The world-map screen. So far only the pointers the video dispatch reads.
#pragma once

#include "engine/core/Scene.h"

class LayerLevelInfo;
class MapFreeMovieLayer;

class SceneLevelMap : public engine::Layer {
public:
    // The open level popup and the open roulette popup; null when none.
    LayerLevelInfo* LevelInfoLayer = nullptr;
    MapFreeMovieLayer* FreeMovieLayer = nullptr;
};
