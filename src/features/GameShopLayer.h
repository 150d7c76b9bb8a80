// The prop shop. So far its least behaviour: it knows where it was opened
// from and, when it closes, continues the map's popup queue (opened from
// the map) or has the map bring back the popup that opened it.
#pragma once

#include "data/DataGame.h"
#include "toolkit/ShadowLayer.h"

class SceneLevelMap;

// Where the shop was opened from.
enum EnumShopBreakId : int {
    BreakMap = 0,
    BreakLevelInfo = 1,
    BreakCandies = 2,
    BreakClothing = 3,
};

class GameShopLayer : public ShadowLayer {
public:
    static GameShopLayer* create();
    const char* typeName() const override { return "GameShopLayer"; }

    // Opens the shop for the map; the tab the caller names changes nothing
    // (the prop panel shows).
    void CreateShopShowLayer(SceneLevelMap* map, int breakId, int option);
    // The close button: the shop leaves and ClearButtonBreakId runs.
    void ClearButtonFunc();
    void ClearButtonBreakId();
    // The confirmation of a three-piece purchase of the prop was accepted:
    // the map's top bar takes the three-piece price and three pieces are added.
    void BuyPropSucceed(int slot, int prop);

    SceneLevelMap* LevelMap = nullptr;
    int BreakId = BreakMap;
    int SelectOption = DataGame::ShopProp;
};
