// Small stand-ins for the popups that receive a rewarded video's award:
// each records the call it gets in a shared list.
#pragma once

#include <string>
#include <vector>

#include "features/MapSignLayer.h"
#include "levelflow/CommunalPropLayer.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "levelflow/LayerLevelInfo.h"
#include "map/MapBuyVitLayer.h"
#include "map/SceneLevelMap.h"

namespace sbtest {

inline std::vector<std::string>& AwardCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class PropPopupDouble : public CommunalPropLayer {
public:
    void PlayAdsVideoSucceed() override { AwardCalls().push_back("use prop"); }
    void PlayAdsVideoLostSucceed() override { AwardCalls().push_back("lost prop"); }
};

class GameOverDouble : public GameOverLayer {
public:
    void AdsDoubleMoney() override { AwardCalls().push_back("double money"); }
};

class MapVitDouble : public MapBuyVitLayer {
public:
    bool init() override { return MapBuyVitLayer::init(nullptr, 0); }
    void PlayAdsVitVideoSucceed() override { AwardCalls().push_back("map vit"); }
};

class BuyPropDouble : public LayerLeveBuyProp {
public:
    void PlayAdsVideoSucceed() override { AwardCalls().push_back("level prop"); }
};

}  // namespace sbtest
