/*
 * Ties the popup to its map, which is told when the popup closes.
 */
#include "features/MapFeatureLayers.h"

#include "data/SavedKeys.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

MapAdsCloth* MapAdsCloth::create() {
    return engine::createObject<MapAdsCloth>();
}

void MapAdsCloth::CreateAdsClothLayer(SceneLevelMap* map) {
    LevelMap = map;
}

void MapAdsCloth::ClearThisLayer() {
    // Told before the removal, which may destroy this object.
    if (LevelMap) LevelMap->NextShowLayer(1);
    removeFromParent();
}
