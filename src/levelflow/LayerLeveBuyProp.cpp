#include "levelflow/LayerLeveBuyProp.h"

#include "engine/base/Log.h"
#include "levelflow/LayerLevelInfo.h"

LayerLeveBuyProp* LayerLeveBuyProp::create() {
    return engine::createObject<LayerLeveBuyProp>();
}

void LayerLeveBuyProp::CreateLevelInfoBuyProp(LayerLevelInfo* popup, int slot, int prop) {
    LevelInfo = popup;
    Slot = slot;
    Prop = prop;
}

void LayerLeveBuyProp::PlayAdsVideoSucceed() {
    // The level popup is this layer's parent: while this is in the tree, so is it.
    if (LevelInfo && getParent() == LevelInfo) {
        LevelInfo->AddBuyPropNum(Slot, Prop, 1);
    } else {
        engine::log("LayerLeveBuyProp: no level popup to add prop %d to", Prop);
    }
    removeFromParent();
}
