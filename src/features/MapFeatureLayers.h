// The least of the map's feature popups: each is created with the map, and
// on closing does what the map's popup queue relies on. Their boards and
// contents are built by the features' own work.
#pragma once

#include "engine/core/Node.h"
#include "features/MapClothingLayer.h"
#include "features/MapClothingTeach.h"
#include "toolkit/ShadowLayer.h"

class SceneLevelMap;

// The video milestones: closing continues the queue (1 s).
class MapAdsCloth : public ShadowLayer {
public:
    static MapAdsCloth* create();
    const char* typeName() const override { return "MapAdsCloth"; }
    void CreateAdsClothLayer(SceneLevelMap* map);
    void ClearThisLayer();
    SceneLevelMap* LevelMap = nullptr;
};

// Registers the openers of these popups (and of the shop, sign-in, free
// reward and roulette) with the map.
void RegisterMapFeaturePopups();
