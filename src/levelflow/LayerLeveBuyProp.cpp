#include "levelflow/LayerLeveBuyProp.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kEffectClose = 24;

engine::Label* put(engine::Node* parent, engine::Label* label, engine::Vec2 at) {
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, 3);
    return label;
}

}  // namespace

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

void LayerLeveBuyProp::CreateShopLogoBuyProp(engine::Node*, int slot, int prop, int price,
                                             std::function<void(int, int)> confirm) {
    Slot = slot;
    Prop = prop;
    Price = price;
    Confirm = std::move(confirm);
    PriceCovered = GC::BoolGameGemsNumTagNum(price);
    CreateShadowLayer(this, false);
    Board =
        GC::CreateSpriteWith("GameUI/GameBoardUI/PropNeedBg.png", this, 2, {640, 360}, 1, kCentre);
    put(Board,
        GC::GetLabelUtilsName("SelectLevelInfo", 34, "Level_Prop_Buy_Name_%d_Text_%d", prop, -1,
                              -1),
        {270, 400});
    put(Board,
        GC::GetLabelUtilsName("SelectLevelInfo", 24, "Level_Prop_Buy_Info_%d_Text_%d", prop, -1,
                              -1),
        {270, 200});
    GC::CreateSpriteWith("GameProp/Prop_Logo_Id_" + std::to_string(prop) + ".png", Board, 3,
                         {270, 300}, 1, kCentre);
    put(Board, GC::GetNumLabel("x3", "Fonts_Sea", 34, {185, 244, 25}), {340, 270});
    engine::Button* close =
        GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 4, {520, 440}, false);
    close->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (!ImageButtonPressed(b, type)) return;
        McAudio::playEffect(kEffectClose);
        DeleteShadowLayer();
        McAnimation::CreateExitWin(Board, this, false);
    });
    BuyButton = GC::CreateButtonColour(DataGame::Green, {270, 70}, 0.75f);
    Board->addChild(BuyButton, 4);
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", BuyButton, 2, {60, 50}, 1, kCentre);
    if (engine::Label* tag =
            put(BuyButton, GC::GetNumLabel(price, "Fonts_Sea", 48, {255, 254, 195}), {140, 50})) {
        GC::SetAddLabelColour(tag, PriceCovered);
    }
    BuyButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (ColourButtonPressed(b, type)) ShopBuyButton();
    });
    McAnimation::CreateOpenWin(Board, close, true, 0.75f, 1);
}

void LayerLeveBuyProp::ShopBuyButton() {
    if (!BuyButton || !BuyButton->isEnabled()) return;
    BuyButton->setEnabled(false);
    if (PriceCovered && Confirm) Confirm(Slot, Prop);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}
