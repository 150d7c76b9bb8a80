// The map's free-reward popup (the running scene's child tagged 7). So far
// only what a watched rewarded video reads and calls on it.
#pragma once

#include "toolkit/TouchParentLayer.h"

class MapAdsAwardLayer : public TouchParentLayer {
public:
    enum AdsAwardKindType : int {
        AdsAwardGems = 3,   // 5 gems
        AdsAwardMoney = 4,  // 600 coins
    };
    // What the popup offers; set each time one is built.
    static AdsAwardKindType AdsAwardKind;

    // Shows the offered reward for collecting.
    virtual void PlayAdsVideoSucceed() = 0;
};
