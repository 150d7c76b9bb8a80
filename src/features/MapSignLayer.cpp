#include "features/MapSignLayer.h"

#include "engine/base/Log.h"

MapSignLayer* MapSignLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapSignLayer>(map);
}

bool MapSignLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    LevelMap = map;
    return true;
}

void MapSignLayer::CreateSignUI() {}

void MapSignLayer::PlayAdsVideoSucceed() {
    engine::log("MapSignLayer: the sign-in board is not built yet");
}

void MapSignLayer::ClearThisLayer() {
    removeFromParent();
}
