// The prop-purchase confirmation that the map's level popup holds. So far
// only what a watched rewarded video calls on it.
#pragma once

#include "toolkit/ShadowLayer.h"

class LayerLeveBuyProp : public ShadowLayer {
public:
    // Adds one of the prop to the level popup's slot, then closes.
    virtual void PlayAdsVideoSucceed() = 0;
};
