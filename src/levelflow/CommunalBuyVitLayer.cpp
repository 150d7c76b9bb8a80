// The stamina popups' shared board, its close button and button pattern.
#include "levelflow/CommunalBuyVitLayer.h"

#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kShowDelay = 0.4f;
constexpr int kEnglish = 2;

// The level-end look first, the map look second.
struct Place {
    engine::Vec2 levelEnd;
    engine::Vec2 map;
    engine::Vec2 of(bool mapLook) const { return mapLook ? map : levelEnd; }
};
constexpr Place kClose{{497, 430}, {564, 430}};
constexpr Place kPlank{{275, 444}, {336, 444}};
constexpr Place kInfo{{251, 233}, {343, 233}};
constexpr Place kGem{{401, 231}, {490, 231}};
constexpr Place kRefill{{282, 144}, {360, 144}};
// Only a starting place: when a video is on offer, layOutButtons sets a new x for this button and
// for the refill button.
constexpr Place kVideo{{257, 144}, {257, 144}};
// Row 0 is the level-end look, row 1 the map look. Five icons stand 56 apart, and the map row is
// the same one moved 88 to the right.
constexpr float kIconX[2][5] = {{166, 222, 278, 334, 390}, {254, 310, 366, 422, 478}};
constexpr float kIconY = 323;

// Passes a null label through without touching the parent, so callers can test the result once and
// skip the styling too.
engine::Label* placeText(engine::Label* label, engine::Node* parent, engine::Vec2 at, int z) {
    if (!label) return nullptr;
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

}  // namespace

// One player shared by every popup of this class. It may be empty, and playVideo checks for that.
std::function<void(int)> CommunalBuyVitLayer::VideoPlayer;

CommunalBuyVitLayer::~CommunalBuyVitLayer() = default;

// Builds the whole popup; `mapLook` changes only pictures and places. The refill and video buttons
// get no touch handler here: bindColourButton attaches one, and layOutButtons settles their final
// places, both after this call.
void CommunalBuyVitLayer::CreateInitBuyVitLayer(bool mapLook) {
    VisibleSize = engine::Director::instance().getVisibleSize();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Claiming every touch, together with swallowing, keeps the popup's touches from reaching what
    // lies below. Scene graph priority serves nodes drawn on top first, so the board's buttons
    // still get theirs.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, this);
    TouchListener = touches;
    CreateShadowLayer(this, false);

    const engine::Vec2 boardAt = mapLook
                                     ? engine::Vec2{VisibleSize.width / 2, VisibleSize.height / 2}
                                     : engine::Vec2{VisibleSize.width / 2, 390};
    Board = GC::CreateSpriteWith(
        mapLook ? "GameUI/GameBoardUI/Show_Layer_1.png" : "GameUI/GameBoardUI/Show_Layer_0.png",
        this, 0, boardAt, 1, kCentre);
    CloseButton =
        GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 2, kClose.of(mapLook), false);
    // Pressing and cancelling only animate the button. Only a release leaves the switch and goes
    // on to the click sound and the closing.
    CloseButton->addTouchEventListener([this](engine::Widget* button, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                button->runAction(McAnimation::getBtnDownSeq(1.f, 0.15f));
                return;
            case engine::TouchEventType::Canceled:
                button->runAction(McAnimation::getBtnCancelSeq(1.f));
                return;
            case engine::TouchEventType::Moved: return;
            case engine::TouchEventType::Ended: break;
        }
        McAudio::playEffect(sound_effects::kClick);
        ClearButtonFunc();
    });

    engine::Sprite* plank = GC::CreateSpriteWith("GameUI/GameBoardUI/Name_Plank.png", Board, 2,
                                                 kPlank.of(mapLook), 1, kCentre);
    const int titleSize = LanguageAdaptiveClass::GetLangTextFontsScale(34, 32, 34, 32);
    if (engine::Label* title =
            placeText(GC::GetLabelUtilsName("SelectLevelInfo", titleSize,
                                            "Map_Buy_Vit_Name_Text_%d", -1, -1, -1),
                      plank, {174, 59}, 2)) {
        title->setColor({252, 192, 66});
        title->enableOutline({69, 32, 0, 255}, 3);
    }
    if (mapLook)
        GC::CreateSpriteWith("GameUI/People_Logo_Bad.png", Board, 3, {93, 308}, 1, kCentre);
    for (float x : kIconX[mapLook ? 1 : 0])
        GC::CreateSpriteWith("GameUI/logo_tili.png", Board, 2, {x, kIconY}, 1, kCentre);
    const int infoSize = LanguageAdaptiveClass::GetLangTextFontsScale(34, 28, 34, 28);
    if (engine::Label* info =
            placeText(GC::GetLabelUtilsName("SelectLevelInfo", infoSize, "Map_Buy_Vit_Info_Text_%d",
                                            -1, -1, -1),
                      Board, kInfo.of(mapLook), 2)) {
        info->setColor({162, 77, 7});
    }
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", Board, 2, kGem.of(mapLook), 0.8f, kCentre);

    // The button has to exist and be on the board before buildRefillCaption, which hangs the
    // caption on it; the video button below follows the same order.
    BuyButton = GC::CreateButtonColour(Consume, kRefill.of(mapLook), 0.8f);
    Board->addChild(BuyButton, 2);
    BuyButton->setScale(0.8f);
    buildRefillCaption();
    MovieButton = GC::CreateButtonColour(Consume, kVideo.of(mapLook), 0.75f);
    Board->addChild(MovieButton, 2);
    MovieButton->setScale(0.75f);
    buildMovieCaption();
    // Comes last, so the board already carries all its content when the opening animation takes
    // it.
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1.f);
}

// Text and icon share one node, so that bindColourButton can hand the caption over as a single
// piece to be moved when the button is pressed.
void CommunalBuyVitLayer::buildRefillCaption() {
    BuyCaption = engine::Node::create();
    BuyButton->addChild(BuyCaption, 2);
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(48, 40, 40, 40);
    if (engine::Label* text = placeText(
            GC::GetLabelUtilsName("SelectLevelInfo", size, "Map_Buy_Vit_Max_Text_%d", -1, -1, -1),
            BuyCaption, {104, 56}, 2)) {
        text->setColor({240, 246, 255});
        text->enableShadow({7, 95, 175, 255}, {0, 2});
    }
    const bool english = GameComData.LanguageId == kEnglish;
    // The icon stands 15 further right in English, at 205 instead of 190, to clear the caption's
    // text.
    GC::CreateSpriteWith("GameUI/logo_tili.png", BuyCaption, 2, {english ? 205.f : 190.f, 55}, 0.8f,
                         kCentre);
}

void CommunalBuyVitLayer::buildMovieCaption() {
    MovieCaption = engine::Node::create();
    MovieButton->addChild(MovieCaption, 2);
    GC::CreateSpriteWith("GameUI/Movie_Logo.png", MovieCaption, 2, {60, 53}, 0.8f, kCentre);
    GC::CreateSpriteWith("GameUI/logo_tili.png", MovieCaption, 3, {129, 55}, 0.8f, kCentre);
    GC::GetButtonNumLabel("+1", MovieCaption, 9, 178);
}

// Places the buttons and starts their entrance; returns whether a video is on offer. Needs the
// buttons from CreateInitBuyVitLayer.
bool CommunalBuyVitLayer::layOutButtons(float refillX, float videoX) {
    const bool video = GC::GetDayAdsBoolPlay(kVideoAdsKind, true);
    // With a video both buttons take the given x and show at 0.75. Without one `refillX` is not
    // used: the refill button stays at its kRefill place and shows alone at 0.8.
    if (video) {
        BuyButton->setPositionX(refillX);
        MovieButton->setPositionX(videoX);
        GC::AddMovieNumShow(MovieButton, kVideoAdsKind);
        McAnimation::CreateBtnShowSeq(BuyButton, kShowDelay, 0.75f);
        McAnimation::CreateBtnShowSeq(MovieButton, kShowDelay, 0.75f);
    } else {
        // Both hidden and disabled, so the button takes no touch while it is out of sight.
        MovieButton->setVisible(false);
        MovieButton->setEnabled(false);
        McAnimation::CreateBtnShowSeq(BuyButton, kShowDelay, 0.8f);
    }
    return video;
}

// Gives a colour button its pressed look and calls `released` on a completed tap only. The
// listener keeps `caption` as a plain pointer, so the caption has to live as long as the button;
// the ones built here do, being its children.
void CommunalBuyVitLayer::bindColourButton(engine::Button* button, engine::Node* caption,
                                           std::function<void()> released) {
    button->addTouchEventListener(
        [caption, released = std::move(released)](engine::Widget* b, engine::TouchEventType type) {
            switch (type) {
                case engine::TouchEventType::Began:
                    GC::ButtonChangeColourTextPost(true, b, caption);
                    return;
                case engine::TouchEventType::Canceled:
                    GC::ButtonChangeColourTextPost(false, b, caption);
                    return;
                case engine::TouchEventType::Moved: return;
                case engine::TouchEventType::Ended: break;
            }
            // The normal look comes back before `released` runs, because that call may close the
            // popup and the button with it.
            GC::ButtonChangeColourTextPost(false, b, caption);
            released();
        });
}

// Without a player the request is logged and dropped, so callers need no check of their own.
void CommunalBuyVitLayer::playVideo(int awardId) {
    if (!VideoPlayer) {
        engine::log("CommunalBuyVitLayer: no video player for award %d", awardId);
        return;
    }
    VideoPlayer(awardId);
}

void CommunalBuyVitLayer::ClearButtonFunc() {
    if (CloseButton) {
        // Disabled first, so a second tap during the exit cannot start the closing again.
        CloseButton->setEnabled(false);
        CloseButton->runAction(McAnimation::getBtnUpSeq(1.f));
    }
    DeleteBuyVitLayer();
}

// Both buttons are disabled before the exit animation starts, so no refill or video can be set off
// while the board is leaving. Needs the board, so it may only follow CreateInitBuyVitLayer.
void CommunalBuyVitLayer::DeleteBuyVitLayer() {
    if (BuyButton) BuyButton->setEnabled(false);
    if (MovieButton) MovieButton->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}
