// The map's level popup. So far only the pointer the video dispatch reads.
#pragma once

#include "toolkit/ShadowLayer.h"

class LayerLeveBuyProp;

class LayerLevelInfo : public ShadowLayer {
public:
    // Its open prop-purchase confirmation; null when none.
    LayerLeveBuyProp* BuyPropLayer = nullptr;
};
