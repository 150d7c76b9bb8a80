// The level-end popup (the running scene's child tagged 4). So far only what
// a watched rewarded video calls on it.
#pragma once

#include "toolkit/ShadowLayer.h"

class GameOverLayer : public ShadowLayer {
public:
    // Doubles the coins of the won level.
    virtual void AdsDoubleMoney() = 0;
};
