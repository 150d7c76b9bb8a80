// The prop-purchase confirmation that the map's level popup opens over an
// empty prop slot. So far it holds the slot it was opened for and does what
// a watched rewarded video asks of it; its board and prices come with the
// purchase work.
#pragma once

#include <functional>

#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class LayerLevelInfo;

class LayerLeveBuyProp : public ShadowLayer {
public:
    static LayerLeveBuyProp* create();
    const char* typeName() const override { return "LayerLeveBuyProp"; }

    // Opened over the level popup for its slot and prop.
    void CreateLevelInfoBuyProp(LayerLevelInfo* popup, int slot, int prop);
    // Opened over the shop for a card: the prop's name, picture and
    // description, "x3" and the pack price. With the gems for it, the green
    // button calls `confirm` (slot, prop) and closes; without, the price is
    // red and the button only closes.
    void CreateShopLogoBuyProp(engine::Node* shop, int slot, int prop, int price,
                               std::function<void(int, int)> confirm);
    // The green button's release.
    void ShopBuyButton();
    // Adds one of the prop to the level popup's slot, then closes.
    virtual void PlayAdsVideoSucceed();

    LayerLevelInfo* LevelInfo = nullptr;
    int Slot = -1;
    int Prop = -1;
    int Price = 0;
    bool PriceCovered = false;
    engine::Sprite* Board = nullptr;
    engine::Button* BuyButton = nullptr;
    std::function<void(int, int)> Confirm;
};
