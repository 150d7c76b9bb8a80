// The prop-purchase popup of the map: over the level popup's empty prop slot
// it sells three pieces for the prop's three-piece gem price or, while
// today's videos allow, gives one for a rewarded video; over the shop it is
// the confirmation of a three-piece purchase, without the video. It shows
// the in-level purchase offer's board.
#pragma once

#include "levelflow/CommunalPropLayer.h"

class GameShopLayer;
class LayerLevelInfo;

class LayerLeveBuyProp : public CommunalPropLayer {
public:
    enum SourceKind : int { SourceShop = 0, SourceLevelInfo = 1 };
    static constexpr int kAwardId = 1;
    static constexpr int kDayKind = 1;
    static constexpr int kPieces = 3;

    static LayerLeveBuyProp* create();
    bool init() override;
    const char* typeName() const override { return "LayerLeveBuyProp"; }

    // Opened over the level popup for its slot and prop.
    void CreateLevelInfoBuyProp(LayerLevelInfo* popup, int slot, int prop);
    // Opened over the shop for its row and prop.
    void CreateShopLogoBuyProp(GameShopLayer* shop, int slot, int prop);
    void CreateBuyPropFunc();

    void ClearButtonFunc();
    // Three pieces for the price, when the gems cover it.
    void BuyTrueButton();
    void MovieGetButton();
    // The video was watched: one piece to the level popup's slot, then closes.
    void PlayAdsVideoSucceed() override;

    LayerLevelInfo* LevelInfo = nullptr;
    GameShopLayer* Shop = nullptr;
    int Source = SourceShop;
    int Price = 0;
    int Slot = -1;
    int Prop = -1;
};
