// The map's stamina popup (the running scene's child tagged 5): five points
// for 50 gems or one for a rewarded video, shown on the top bar at once.
#pragma once

#include "levelflow/CommunalBuyVitLayer.h"

class MapStatusBarLayer;

class MapBuyVitLayer : public CommunalBuyVitLayer {
public:
    static constexpr int kAwardId = 5;

    // fromKind: 0 from the top bar's + button, 1 from the level popup.
    static MapBuyVitLayer* create(MapStatusBarLayer* bar, int fromKind);
    virtual bool init(MapStatusBarLayer* bar, int fromKind);

    void BuyVitButtonFunc();
    void MovieButtonFunc();
    // The video was watched: stamina becomes one point and the popup closes.
    virtual void PlayAdsVitVideoSucceed();

    MapStatusBarLayer* StatusBar = nullptr;
    int FromKind = 0;
};

// Lets the map's queue open the popup (the application calls it at launch).
void RegisterMapBuyVitPopup();
