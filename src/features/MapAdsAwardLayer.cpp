#include "features/MapAdsAwardLayer.h"

#include "engine/base/Log.h"
#include "map/SceneLevelMap.h"

MapAdsAwardLayer::AdsAwardKindType MapAdsAwardLayer::AdsAwardKind = MapAdsAwardLayer::AdsAwardGems;

MapAdsAwardLayer* MapAdsAwardLayer::create() {
    return engine::createObject<MapAdsAwardLayer>();
}

void MapAdsAwardLayer::CreateAdsLayer(SceneLevelMap* map) {
    LevelMap = map;
}

void MapAdsAwardLayer::PlayAdsVideoSucceed() {
    engine::log("MapAdsAwardLayer: the free reward's board is not built yet");
}

void MapAdsAwardLayer::ClearThisLayer() {
    if (LevelMap) LevelMap->NextShowLayer(1);
    removeFromParent();
}
