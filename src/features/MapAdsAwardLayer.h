// The map's free-reward popup (the running scene's child tagged 7). So far
// what a watched rewarded video reads and calls on it, and its closing: the
// map's queue continues (1 s).
#pragma once

#include "toolkit/TouchParentLayer.h"

class SceneLevelMap;

class MapAdsAwardLayer : public TouchParentLayer {
public:
    enum AdsAwardKindType : int {
        AdsAwardGems = 3,   // 5 gems
        AdsAwardMoney = 4,  // 600 coins
    };
    // What the popup offers; set each time one is built.
    static AdsAwardKindType AdsAwardKind;

    static MapAdsAwardLayer* create();
    const char* typeName() const override { return "MapAdsAwardLayer"; }
    void CreateAdsLayer(SceneLevelMap* map);
    // Shows the offered reward for collecting.
    virtual void PlayAdsVideoSucceed();
    void ClearThisLayer();

    SceneLevelMap* LevelMap = nullptr;
};
