// The map's sign-in popup (the running scene's child tagged 9). So far what
// a watched rewarded video calls on it; it closes without touching the
// map's queue.
#pragma once

#include "toolkit/ShadowLayer.h"

class SceneLevelMap;

class MapSignLayer : public ShadowLayer {
public:
    static MapSignLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapSignLayer"; }

    void CreateSignUI();
    // Doubles the day's reward and starts the sign-in animation.
    virtual void PlayAdsVideoSucceed();
    void ClearThisLayer();

    SceneLevelMap* LevelMap = nullptr;
};
