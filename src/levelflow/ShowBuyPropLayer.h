// The in-level purchase offer (on the running scene at z 14, tag 2) that a
// prop slot holding none of its prop opens: CommunalPropLayer's purchase
// board.
#pragma once

#include "levelflow/CommunalPropLayer.h"

class ShowBuyPropLayer : public CommunalPropLayer {
public:
    static constexpr int kZ = 14;
    static constexpr int kTag = 2;

    static ShowBuyPropLayer* create();
    bool init() override;
    const char* typeName() const override { return "ShowBuyPropLayer"; }

    void CreateInitBuyPropUI(CommunalUseProp* slots, int prop) { CreateBuyPropUI(slots, prop); }
    // That award belongs to the rescue offer: ignored here.
    void PlayAdsVideoLostSucceed() override;
};
