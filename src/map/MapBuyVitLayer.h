// The map's stamina popup (the running scene's child tagged 5). So far only
// what a watched rewarded video calls on it.
#pragma once

#include "toolkit/ShadowLayer.h"

class MapBuyVitLayer : public ShadowLayer {
public:
    // Grants one stamina point and closes.
    virtual void PlayAdsVitVideoSucceed() = 0;
};
