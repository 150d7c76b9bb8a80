/*
 * Builds two popups on one shared board and carries out their answers. CreateInitUI and
 * CreateBuyPropUI each set PropId, call CreateCommonBoard, settle PayModeNow and only then add the
 * buttons. The main button pays and hands over the prop at once, while the video button only
 * starts the video and leaves the popup open until a PlayAdsVideo method brings the reward.
 * GameSceneThis and OverPropKind belong to the rescue offer and PropSlots to the purchase offer,
 * and the answers test them to refuse the wrong popup. An answer that goes through ends in
 * ClosePopup.
 */
#include "levelflow/CommunalPropLayer.h"

#include <cstdio>

#include "data/DataGame.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "levelflow/CommunalUseProp.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
constexpr int kSceneIdPlaying = 2;
// Pieces added for one pack price. The "x3" texts in CreateBuyPropUI and CreateVideoBubbles are
// written out separately and have to change with it.
constexpr int kPiecesBought = 3;
const engine::Color3B kCountColour{156, 88, 25};
const engine::Color3B kGemsColour{255, 238, 229};
const engine::Color4B kGemsOutline{129, 67, 9, 255};
const engine::Color3B kTitleColour{252, 192, 66};
const engine::Color4B kTitleOutline{69, 32, 0, 255};
const engine::Color3B kInfoColour{255, 234, 219};
const engine::Color4B kInfoOutline{140, 71, 0, 255};
const engine::Color3B kBubbleColour{255, 238, 211};
const engine::Color4B kBubbleOutline{165, 88, 0, 255};
constexpr int kEnglish = 2;
// Text sizes by language: Chinese (and any other), English, Korean, Thai.
constexpr int kRescueTitleSizes[4] = {34, 22, 22, 26};
constexpr int kRescueBuyInfoSizes[4] = {26, 20, 26, 16};
constexpr int kRescueUseInfoSizes[4] = {26, 18, 18, 22};
constexpr int kPurchaseTitleSizes[4] = {34, 30, 30, 30};
constexpr int kPurchaseInfoSizes[4] = {26, 18, 18, 18};

int sizeFor(const int (&sizes)[4]) {
    return LanguageAdaptiveClass::GetLangTextFontsScale(sizes[0], sizes[1], sizes[2], sizes[3]);
}

// A bubble over a video offer's button with the pieces it gives.
engine::Sprite* videoBubble(engine::Node* button, const char* frame, engine::Vec2 at,
                            const char* pieces) {
    if (button == nullptr) return nullptr;
    engine::Sprite* bubble =
        GameControl::CreateSpriteWith(frame, button, 10, at, 1.f, {0.5f, 0.5f});
    GameControl::GetNumLabel(std::string(pieces), bubble, {56, 58}, "Fonts_Sea", 40, kBubbleColour,
                             kBubbleOutline, 3);
    return bubble;
}

// Props by failure kind: a second chance for the four forbidden events,
// three more customers, thirty more seconds.
constexpr int kRescueProps[] = {4, 4, 4, 4, 2, 3};

// An id outside the table, such as the -1 of an unknown failure kind, counts as none owned, which
// leads the builders into their buying branch.
int ownedCount(int prop) {
    return prop >= 0 && prop < kPropCount ? GameInfoStateData.PropNum[prop] : 0;
}

// Hands the award id to the hook. With the hook empty it logs and returns, because calling an
// empty std::function would throw; the popup stays open.
void playVideo(int awardId) {
    const auto& play = levelFlowHooks().playAdsVideo;
    if (!play) {
        engine::log("CommunalPropLayer: no rewarded videos to ask");
        return;
    }
    play(awardId);
}

}  // namespace

// Kind 2 gives prop 4, kind 4 gives prop 2 and kind 5 gives prop 3; the bounds check keeps 6 and
// above from reading past the table.
int CommunalPropLayer::RescuePropFor(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kRescueProps)) ? kRescueProps[kind] : -1;
}

// PropId has to be set before this call, since the logo is chosen from it. Prices may be looked up
// only after it, since the price table is read here.
void CommunalPropLayer::CreateCommonBoard() {
    ReadPropPriceDataInfo();
    VisibleSize = engine::Director::instance().getVisibleSize();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims each touch that reaches the listener, and with swallowing on it goes
    // no further, so the level under the popup does not react to it.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    TouchListener = listener;
    CreateShadowLayer(this, false);
    Board = GameControl::CreateSpriteWith("GameUI/GameBoardUI/PropNeedBg.png", this, 0,
                                          {VisibleSize.width / 2, VisibleSize.height / 2}, 1.f,
                                          {0.5f, 0.5f});
    CloseButton = GameControl::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 2, {483, 452},
                                                0.85f, false);
    if (PropId != -1) {
        // The fixed text takes 26 characters and an int at most 11, so with the closing zero 38 of
        // the 48 bytes are enough for any id.
        char logo[48];
        std::snprintf(logo, sizeof logo, "GameProp/Prop_Logo_Id_%d.png", PropId);
        GameControl::CreateSpriteWith(logo, Board, 2, {285, 315}, 1.f, {0.5f, 0.5f});
    }
}

void CommunalPropLayer::PlaceTitle(engine::Label* label) {
    TitleLabel = label;
    if (TitleLabel == nullptr) return;
    Board->addChild(TitleLabel, 2);
    TitleLabel->setPosition({283, 486});
    TitleLabel->setColor(kTitleColour);
    TitleLabel->enableOutline(kTitleOutline, 2);
}

void CommunalPropLayer::PlaceInfo(engine::Label* label) {
    InfoLabel = label;
    if (InfoLabel == nullptr) return;
    Board->addChild(InfoLabel, 2);
    InfoLabel->setPosition({288, 215});
    InfoLabel->setColor(kInfoColour);
    InfoLabel->enableOutline(kInfoOutline, 2);
}

void CommunalPropLayer::CreateGemsCounter() {
    GemsCounter = GameControl::CreateSpriteWith("GameProp/Gems_Bg.png", Board, 2, {204, 408}, 1.f,
                                                {0.5f, 0.5f});
    GameControl::CreateSpriteWith("GameUI/Logo_Dia.png", GemsCounter, 3, {12, 31}, 0.8f,
                                  {0.5f, 0.5f});
    GameControl::GetNumLabel(GameControl::GetThousandParseNum(GlobalDataSave::GetNowDiamondSum()),
                             GemsCounter, {73, 33}, "Fonts_num", 30, kGemsColour, kGemsOutline, 2);
}

void CommunalPropLayer::CreateVideoBubbles() {
    MainVideoBubble = videoBubble(MainButton, "GameUI/Movie_Pop_Right.png", {246, 122}, "x3");
    MovieVideoBubble = videoBubble(MovieButton, "GameUI/Movie_Pop_Left.png", {10, 122}, "x1");
}

// PayModeNow must be settled first, because the price label is picked from it: 7 when the gems
// suffice, 8 otherwise. The caller attaches the touch handler and has to allow for a null
// MainButton.
void CommunalPropLayer::CreateMainButton(bool withPrice, int price) {
    MainButton = GameControl::CreateButtonColour(DataGame::Green, {286, 146}, 0.7f);
    if (MainButton == nullptr) return;
    Board->addChild(MainButton, 2);
    if (withPrice) {
        engine::Node* caption = engine::Node::create();
        MainButton->addChild(caption, 2);
        GameControl::CreateSpriteWith("GameUI/Logo_Dia.png", caption, 2, {78, 52}, 1.f,
                                      {0.5f, 0.5f});
        GameControl::GetButtonNumLabel(price, caption, PayModeNow == PayGems ? 7 : 8, 160);
    } else {
        GameControl::AddButtonInfoLabel("Button_True_Text_OK_Text_%d", MainButton, 0);
    }
}

// Has to run after CreateMainButton, because it moves that button aside: from x 286 to 371, with
// the video button at 201, so the two sit 85 to either side of the old centre. `rescue` selects
// the handler and with it the award asked for.
void CommunalPropLayer::CreateMovieButton(int dayKind, bool rescue) {
    if (MainButton) {
        MainButton->setPosition({371, 146});
        MainButton->setScale(0.65f);
    }
    MovieButton = GameControl::CreateButtonColour(DataGame::Consume, {201, 146}, 0.65f);
    if (MovieButton == nullptr) return;
    Board->addChild(MovieButton, 2);
    const bool english = GameComData.LanguageId == 2;
    engine::Node* caption = GameControl::CreateButtonTextNode(
        MovieButton, DataGame::Consume, "Button_True_Text_Get_Text_%d", english ? 160 : 150, 48);
    GameControl::CreateSpriteWith("GameUI/Movie_Logo.png", caption ? caption : MovieButton, 2,
                                  {english ? 58.f : 63.f, 53}, 0.8f, {0.5f, 0.5f});
    GameControl::AddMovieNumShow(MovieButton, dayKind);
    MovieButton->addTouchEventListener([this, rescue](engine::Widget* b, engine::TouchEventType t) {
        if (!ColourButtonPressed(b, t)) return;
        if (rescue) {
            MovieGetPropButton();
        } else {
            MovieGetButton();
        }
    });
}

// The title is looked up by the failure kind and the info text by the prop, so kinds 0 to 3 share
// the info text of prop 4 while each has its own title key.
void CommunalPropLayer::CreateInitUI(GameScene* scene, int kind) {
    GameSceneThis = scene;
    OverPropKind = kind;
    PropId = RescuePropFor(kind);
    CreateCommonBoard();
    const int titleSize = sizeFor(kRescueTitleSizes);
    PlaceTitle(GameControl::GetLabelUtilsName("SelectLevelInfo", titleSize,
                                              "Over_Prop_Need_Name_%d_Text_%d", kind, -1, -1));
    if (CloseButton)
        CloseButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            if (ImageButtonPressed(b, t)) ClearUsePropButton();
        });
    const int owned = ownedCount(PropId);
    const int price = PropId > 0 && PropId < kPropSlots ? PropPrice[PropId] : 0;
    // With nothing owned the offer is to buy: a gems counter, a price on the button, and a pay
    // mode set by whether the gems cover it. With two owned it shows "x2" and an unpriced button,
    // and the mode is PayUseOwned whatever the gem total.
    if (owned < 1) {
        const int infoSize = sizeFor(kRescueBuyInfoSizes);
        PlaceInfo(GameControl::GetLabelUtilsName(
            "SelectLevelInfo", infoSize, "Over_Buy_Prop_Need_Id_%d_Info_%d", PropId, -1, -1));
        CreateGemsCounter();
        PayModeNow = GameControl::BoolGameGemsNumTagNum(price) ? PayGems : PayGemsShort;
    } else {
        const int infoSize = sizeFor(kRescueUseInfoSizes);
        PlaceInfo(GameControl::GetLabelUtilsName("SelectLevelInfo", infoSize,
                                                 "Over_Prop_Need_Id_%d_Info_%d", PropId, -1, -1));
        CountCounter = GameControl::CreateSpriteWith("GameProp/prop_num_bg.png", Board, 3,
                                                     {356, 372}, 1.f, {0.5f, 0.5f});
        CountLabel =
            GameControl::GetNumLabel("x" + std::to_string(owned), "Fonts_Sea", 30, kCountColour);
        CountCounter->addChild(CountLabel, 2);
        CountLabel->setPosition({41, 29});
        PayModeNow = PayUseOwned;
    }
    CreateMainButton(owned < 1, price);
    if (MainButton)
        MainButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            if (ColourButtonPressed(b, t)) TrueUsePropButton();
        });
    // A video is offered only when no piece is owned and the day's check allows one. The scales
    // passed below repeat those the buttons already have: 0.65 for the pair, 0.7 for a lone main
    // button.
    if (owned < 1 && GameControl::GetDayAdsBoolPlay(kRescueDayKind, true)) {
        CreateMovieButton(kRescueDayKind, true);
        if (MainButton) McAnimation::CreateBtnShowSeq(MainButton, 0.5f, 0.65f);
        if (MovieButton) McAnimation::CreateBtnShowSeq(MovieButton, 0.5f, 0.65f);
    } else if (MainButton) {
        McAnimation::CreateBtnShowSeq(MainButton, 0.5f, 0.7f);
    }
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 0.85f);
}

// Leaves GameSceneThis null and OverPropKind at -1, which makes the rescue answers do nothing on
// this popup. The slots are held weakly, so they may go away before it does.
void CommunalPropLayer::CreateBuyPropUI(CommunalUseProp* slots, int prop) {
    PropSlots = slots;
    PropId = prop;
    CreateCommonBoard();
    const int titleSize = sizeFor(kPurchaseTitleSizes);
    PlaceTitle(GameControl::GetLabelUtilsName("SelectLevelInfo", titleSize,
                                              "Level_Prop_Buy_Name_%d_Text_%d", prop, -1, -1));
    if (CloseButton)
        CloseButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            if (ImageButtonPressed(b, t)) ClearPropButton();
        });
    const int owned = ownedCount(prop);
    const int price = PropPackPrice(prop);
    if (owned < 1) {
        const int infoSize = sizeFor(kPurchaseInfoSizes);
        PlaceInfo(GameControl::GetLabelUtilsName("SelectLevelInfo", infoSize,
                                                 "Level_Prop_Buy_Info_%d_Text_%d", prop, -1, -1));
        if (InfoLabel && GameComData.LanguageId == kEnglish) {
            InfoLabel->setMaxLineWidth(245);
            InfoLabel->setLineHeight(22);
            InfoLabel->setPositionY(220);
        }
        CreateGemsCounter();
    }
    engine::Sprite* bg = GameControl::CreateSpriteWith("GameProp/prop_num_bg.png", Board, 3,
                                                       {356, 372}, 1.f, {0.5f, 0.5f});
    CountCounter = bg;
    CountLabel = GameControl::GetNumLabel(std::string("x3"), "Fonts_Sea", 30, kCountColour);
    bg->addChild(CountLabel, 2);
    CountLabel->setPosition({41, 29});
    // The gems are checked against the pack price whether or not a piece is owned, since this
    // offer never uses up an owned one.
    PayModeNow = GameControl::BoolGameGemsNumTagNum(price) ? PayGems : PayGemsShort;
    CreateMainButton(true, price);
    if (MainButton)
        MainButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            if (ColourButtonPressed(b, t)) TruePropButton();
        });
    if (owned < 1 && GameControl::GetDayAdsBoolPlay(kPurchaseDayKind, true)) {
        CreateMovieButton(kPurchaseDayKind, false);
        CreateVideoBubbles();
        // With two buttons giving different amounts a single "x3" would not fit both, so it is
        // hidden and the bubbles carry the amounts.
        bg->setVisible(false);
    } else if (MainButton) {
        McAnimation::CreateBtnShowSeq(MainButton, 0.5f, 0.7f);
    }
    McAnimation::CreateOpenWin(Board, CloseButton, false, 0.75f, 0.85f);
}

// Disables the buttons so that no further press is answered, then drops the links to the level and
// the slots. Removal comes last because the parent may hold the last reference; a caller that
// still needs the popup afterwards must keep one of its own.
void CommunalPropLayer::ClosePopup() {
    if (CloseButton) CloseButton->setEnabled(false);
    if (MainButton) MainButton->setEnabled(false);
    if (MovieButton) MovieButton->setEnabled(false);
    GameSceneThis = nullptr;
    PropSlots.reset();
    removeFromParent();
}

// Charges by the pay mode fixed when the popup was built, then applies the rescue. Payment comes
// first because UseOfferedProp closes the popup. That call also sets OverPropKind to -1, so a
// second tap stops at the guard and is not charged.
void CommunalPropLayer::TrueUsePropButton() {
    GameScene* scene = GameSceneThis;
    if (scene == nullptr || OverPropKind < 0 || PayModeNow == PayGemsShort) return;
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, kSceneIdPlaying, -1, -1, -1);
    McAudio::playEffect(sound_effects::kClick);
    if (PayModeNow == PayGems) {
        GameControl::SetAddIntDataInfoValue(saved_keys::kGems, -PropPrice[PropId], -1, -1);
    } else {
        GlobalDataSave::AddPropNum(PropId, -1, false);
    }
    UseOfferedProp();
}

void CommunalPropLayer::UseOfferedProp() {
    GameScene* scene = GameSceneThis;
    const int kind = OverPropKind;
    if (scene == nullptr || kind < 0) return;
    // Cleared before the scene is called, so a repeated tap or a late reward cannot apply the same
    // rescue twice.
    OverPropKind = -1;
    scene->UseOverPropIdFunc(kind);
    // Keeps the popup alive through ClosePopup until this method returns.
    engine::Ptr<CommunalPropLayer> keep(this);
    ClosePopup();
    GameControl::ResumeNodeFunc();
}

// The kind is copied before it is cleared, since the level scene is told which offer was declined.
// Unlike the accepted route, this one does not call ResumeNodeFunc itself.
void CommunalPropLayer::ClearUsePropButton() {
    GameScene* scene = GameSceneThis;
    const int kind = OverPropKind;
    if (scene == nullptr || kind < 0) return;
    OverPropKind = -1;
    McAudio::playEffect(sound_effects::kClick);
    scene->ClearUseOverPropIdFunc(kind);
    ClosePopup();
}

// OverPropKind stays set, because the reward goes through UseOfferedProp, which refuses a cleared
// kind. If the rescue is paid for in the meantime, the kind is cleared and the reward then does
// nothing.
void CommunalPropLayer::MovieGetPropButton() {
    if (GameSceneThis == nullptr || OverPropKind < 0) return;
    McAudio::playEffect(sound_effects::kClick);
    playVideo(kRescueAward);
}

void CommunalPropLayer::PlayAdsVideoLostSucceed() {
    UseOfferedProp();
}

// Does nothing when the gems were short at build time. The pieces are added before UpPropNumShow,
// which prints the stored count, and they are added even when the slots no longer exist.
void CommunalPropLayer::TruePropButton() {
    if (PropId < 1 || PropId >= kPropSlots || PayModeNow != PayGems) return;
    GameControl::SetAddIntDataInfoValue(saved_keys::kGems, -PropPackPrice(PropId), -1, -1);
    GlobalDataSave::AddPropNum(PropId, kPiecesBought, false);
    if (CommunalUseProp* slots = PropSlots.get()) slots->UpPropNumShow(PropId);
    ClosePopup();
}

void CommunalPropLayer::ClearPropButton() {
    ClosePopup();
}

void CommunalPropLayer::MovieGetButton() {
    if (PropId < 1) return;
    playVideo(kPurchaseAward);
}

// A non-null GameSceneThis marks a rescue popup, which must not take the purchase reward. No gems
// are charged, and the slot is refreshed as after a purchase.
void CommunalPropLayer::PlayAdsVideoSucceed() {
    if (PropId < 1 || PropId >= kPropSlots || GameSceneThis != nullptr) return;
    GlobalDataSave::AddPropNum(PropId, 1, false);
    if (CommunalUseProp* slots = PropSlots.get()) slots->UpPropNumShow(PropId);
    ClosePopup();
}
