// The prop popups shown inside a running level. So far only what a watched
// rewarded video calls on them.
#pragma once

#include "toolkit/ShadowLayer.h"

class CommunalPropLayer : public ShadowLayer {
public:
    // The buy-prop offer (the running scene's child tagged 2): one of the
    // offered prop is added and the popup closes.
    virtual void PlayAdsVideoSucceed() = 0;
    // The rescue offer after a lost level (tagged 3): the prop is applied free.
    virtual void PlayAdsVideoLostSucceed() = 0;
};
