/*
 * Sells one prop's pieces for gems or gives one for a watched video. Both entry points note the
 * opener, slot and prop, then run the same build, which lays out the board and wires the buttons.
 * Source then decides who completes the deal: the level popup is paid for and credited here, while
 * the shop gets a hook call that does the rest. A purchase or a finished video ends by closing the
 * popup, so one popup completes at most one deal.
 */
#include "levelflow/LayerLeveBuyProp.h"

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
constexpr int kEnglish = 2;
const engine::Color3B kCountColour{156, 88, 25};

}  // namespace

LayerLeveBuyProp* LayerLeveBuyProp::create() {
    return engine::createObject<LayerLeveBuyProp>();
}

bool LayerLeveBuyProp::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    return true;
}

// The popup pointer is kept raw, so the handlers compare it with getParent() before they use it.
// Source, Slot and Prop must be set before the build, which reads them.
void LayerLeveBuyProp::CreateLevelInfoBuyProp(LayerLevelInfo* popup, int slot, int prop) {
    Source = SourceLevelInfo;
    LevelInfo = popup;
    Slot = slot;
    Prop = prop;
    CreateBuyPropFunc();
}

void LayerLeveBuyProp::CreateShopLogoBuyProp(GameShopLayer* shop, int slot, int prop) {
    Source = SourceShop;
    Shop = shop;
    Slot = slot;
    Prop = prop;
    CreateBuyPropFunc();
}

// Needs Source and Prop set by the caller. Without a board it logs and stops, leaving no buttons
// wired.
void LayerLeveBuyProp::CreateBuyPropFunc() {
    PropId = Prop;
    CreateCommonBoard();  // reads the prices
    if (Board == nullptr) {
        engine::log("LayerLeveBuyProp: no board for prop %d", Prop);
        return;
    }
    Board->setPositionY(336);
    // Must follow CreateCommonBoard, which loads the prices. Prop 0 or a prop from kPropSlots up
    // gets price 0 without a lookup.
    Price = Prop > 0 && Prop < kPropSlots ? PropPackPrice(Prop) : 0;
    const int language = GameComData.LanguageId;
    const int titleSize = language <= 1 ? 34 : 30;
    PlaceTitle(GameControl::GetLabelUtilsName("SelectLevelInfo", titleSize,
                                              "Level_Prop_Buy_Name_%d_Text_%d", Prop, -1, -1));
    const int infoSize = language <= 1 ? 26 : 18;
    PlaceInfo(GameControl::GetLabelUtilsName("SelectLevelInfo", infoSize,
                                             "Level_Prop_Buy_Info_%d_Text_%d", Prop, -1, -1));
    if (InfoLabel && language == kEnglish) {
        InfoLabel->setMaxLineWidth(245);
        InfoLabel->setLineHeight(22);
        InfoLabel->setPositionY(220);
    }
    if (CloseButton)
        CloseButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            // ClearButtonFunc disables the button, so touches that arrive while the popup is
            // closing cannot close it a second time.
            if (!b->isEnabled()) return;
            switch (t) {
                case engine::TouchEventType::Began:
                    b->runAction(McAnimation::getBtnDownSeq(0.85f, 0.15f));
                    return;
                case engine::TouchEventType::Canceled:
                    b->runAction(McAnimation::getBtnCancelSeq(0.85f));
                    return;
                case engine::TouchEventType::Moved: return;
                case engine::TouchEventType::Ended: ClearButtonFunc(); return;
            }
        });
    CountCounter = GameControl::CreateSpriteWith("GameProp/prop_num_bg.png", Board, 3, {356, 372},
                                                 1.f, {0.5f, 0.5f});
    // The text is fixed, so it has to be changed together with kPieces.
    CountLabel = GameControl::GetNumLabel(std::string("x3"), "Fonts_Sea", 30, kCountColour);
    if (CountCounter && CountLabel) {
        CountCounter->addChild(CountLabel, 2);
        CountLabel->setPosition({41, 29});
    }
    // Settles the pay mode for the life of the popup; BuyTrueButton checks the gems again at the
    // press, since the balance may have changed by then.
    PayModeNow = GameControl::BoolGameGemsNumTagNum(Price) ? PayGems : PayGemsShort;
    CreateMainButton(true, Price);
    if (MainButton)
        MainButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            if (ColourButtonPressed(b, t)) BuyTrueButton();
        });
    // The video is offered only over the level popup and while the day's allowance lasts. The x3
    // badge is then hidden, as it would fit the purchase but not the single piece of the video.
    if (Source == SourceLevelInfo && GameControl::GetDayAdsBoolPlay(kDayKind, true)) {
        CreateMovieButton(kDayKind, false);
        if (MovieButton)
            MovieButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
                if (ColourButtonPressed(b, t)) MovieGetButton();
            });
        CreateVideoBubbles();
        if (CountCounter) CountCounter->setVisible(false);
    }
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 0.85f);
}

void LayerLeveBuyProp::ClearButtonFunc() {
    if (CloseButton) {
        CloseButton->setEnabled(false);
        CloseButton->runAction(McAnimation::getBtnUpSeq(0.85f));
    }
    McAudio::playEffect(sound_effects::kClick);
    // Holds a reference until the function returns, in case ClosePopup drops the last one.
    engine::Ptr<LayerLeveBuyProp> keep(this);
    ClosePopup();
}

void LayerLeveBuyProp::BuyTrueButton() {
    if (PayModeNow != PayGems || !MainButton || !MainButton->isEnabled()) return;
    if (!GameControl::BoolGameGemsNumTagNum(Price)) return;
    McAudio::playEffect(sound_effects::kClick);
    // Disabled before anything is paid, so a second press during the closing animation cannot buy
    // again.
    MainButton->setEnabled(false);
    if (Source == SourceLevelInfo) {
        const auto& pay = levelFlowHooks().payMapGems;
        // Payment and pieces go together: without the hook, or with the level popup no longer the
        // parent, neither happens. The parent is compared by address, so a stale pointer is not
        // followed.
        if (!pay || LevelInfo == nullptr || getParent() != LevelInfo) {
            engine::log("LayerLeveBuyProp: no top bar to pay prop %d with; nothing bought", Prop);
        } else {
            pay(LevelInfo->MapScene, -Price);
            LevelInfo->AddBuyPropNum(Slot, Prop, kPieces);
        }
    } else {
        // On this path neither gems nor pieces are touched here; the hook receives the shop, slot
        // and prop.
        const auto& done = levelFlowHooks().shopBuyPropSucceed;
        if (done && Shop)
            done(Shop, Slot, Prop);
        else
            engine::log("LayerLeveBuyProp: no shop to complete prop %d", Prop);
    }
    engine::Ptr<LayerLeveBuyProp> keep(this);
    ClosePopup();
}

// Only starts the video. The popup stays open and gives nothing until PlayAdsVideoSucceed is
// called.
void LayerLeveBuyProp::MovieGetButton() {
    McAudio::playEffect(sound_effects::kClick);
    const auto& play = levelFlowHooks().playAdsVideo;
    if (play)
        play(kAwardId);
    else
        engine::log("LayerLeveBuyProp: no video to play");
}

void LayerLeveBuyProp::PlayAdsVideoSucceed() {
    // The level popup is this layer's parent: while this is in the tree, so is it.
    if (LevelInfo && getParent() == LevelInfo) {
        LevelInfo->AddBuyPropNum(Slot, Prop, 1);
    } else {
        engine::log("LayerLeveBuyProp: no level popup to add prop %d to", Prop);
    }
    engine::Ptr<LayerLeveBuyProp> keep(this);
    ClosePopup();
}
