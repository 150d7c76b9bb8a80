// The least of the map's feature popups: each is created with the map, and
// on closing does what the map's popup queue relies on. Their boards and
// contents are built by the features' own work.
#pragma once

#include "engine/core/Node.h"
#include "features/MapAdsCloth.h"
#include "toolkit/ShadowLayer.h"

class SceneLevelMap;

// The outfits: closing continues the queue (1 s); the board shows again
// when the shop it opened closes.
class MapClothingLayer : public ShadowLayer {
public:
    static MapClothingLayer* create();
    const char* typeName() const override { return "MapClothingLayer"; }
    void CreateClothingInit(SceneLevelMap* map, bool byTutorial);
    void ShowClothLayer();
    void ClearThisLayer();
    SceneLevelMap* LevelMap = nullptr;
    bool BoolTeach = false;
    engine::Node* Board = nullptr;
};

// The map tutorials 33-36. So far each ends at once: marked done, and the
// party tutorial (34) queues the outfits and the party's level popup.
class MapClothingTeach : public ShadowLayer {
public:
    static MapClothingTeach* create();
    const char* typeName() const override { return "MapClothingTeach"; }
    void CreateTeachUIFunc(SceneLevelMap* map, int teachId);
    SceneLevelMap* LevelMap = nullptr;
    int TeachId = 0;
};

// Registers the openers of these popups (and of the shop, sign-in, free
// reward and roulette) with the map.
void RegisterMapFeaturePopups();
