// The map's sign-in popup (the running scene's child tagged 9). So far only
// what a watched rewarded video calls on it.
#pragma once

#include "toolkit/ShadowLayer.h"

class MapSignLayer : public ShadowLayer {
public:
    // Doubles the day's reward and starts the sign-in animation.
    virtual void PlayAdsVideoSucceed() = 0;
};
