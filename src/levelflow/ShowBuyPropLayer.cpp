/*
 * Sets up the purchase offer on top of ShadowLayer; a rescue award that reaches it is only logged,
 * so it changes no state here.
 */
#include "levelflow/ShowBuyPropLayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

ShowBuyPropLayer* ShowBuyPropLayer::create() {
    return engine::createObject<ShowBuyPropLayer>();
}

bool ShowBuyPropLayer::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    return true;
}

void ShowBuyPropLayer::PlayAdsVideoLostSucceed() {
    engine::log("ShowBuyPropLayer: a rescue award reached the purchase offer; ignored");
}
