#include "features/MapFreeMovieLayer.h"

#include "engine/base/Log.h"
#include "map/SceneLevelMap.h"

MapFreeMovieLayer* MapFreeMovieLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapFreeMovieLayer>(map);
}

bool MapFreeMovieLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    LevelMap = map;
    return true;
}

void MapFreeMovieLayer::RunLuckActFunc() {
    engine::log("MapFreeMovieLayer: the roulette is not built yet");
}

void MapFreeMovieLayer::PlayMovieEndThree() {
    engine::log("MapFreeMovieLayer: the roulette is not built yet");
}

void MapFreeMovieLayer::PlayAgainLuck() {
    engine::log("MapFreeMovieLayer: the roulette is not built yet");
}

void MapFreeMovieLayer::ClearThisLayer() {
    if (LevelMap) {
        LevelMap->BoolPopHintRedShow(BtnFreeMovie);
        LevelMap->NextShowLayer(1);
    }
    removeFromParent();
}
