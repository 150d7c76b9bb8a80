// The in-level no-stamina popup (the running scene's child tagged 6). So far
// only what a watched rewarded video calls on it.
#pragma once

#include "toolkit/ShadowLayer.h"

class GameOverBuyVitLayer : public ShadowLayer {
public:
    // Grants one stamina point and restarts the level.
    virtual void PlayAdsVideoSucceed() = 0;
};
