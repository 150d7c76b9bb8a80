// The prop-purchase confirmation that the map's level popup opens over an
// empty prop slot. So far it holds the slot it was opened for and does what
// a watched rewarded video asks of it; its board and prices come with the
// purchase work.
#pragma once

#include "toolkit/ShadowLayer.h"

class LayerLevelInfo;

class LayerLeveBuyProp : public ShadowLayer {
public:
    static LayerLeveBuyProp* create();
    const char* typeName() const override { return "LayerLeveBuyProp"; }

    // Opened over the level popup for its slot and prop.
    void CreateLevelInfoBuyProp(LayerLevelInfo* popup, int slot, int prop);
    // Adds one of the prop to the level popup's slot, then closes.
    virtual void PlayAdsVideoSucceed();

    LayerLevelInfo* LevelInfo = nullptr;
    int Slot = -1;
    int Prop = -1;
};
