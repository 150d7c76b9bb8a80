/*
 * Shows the rate prompt and handles its two answers. init builds the whole board, so the layer is
 * complete before the opener attaches it. Each answer first saves its own value under one shared
 * key, then both meet in answer(), which locks the buttons, moves the map's queue on, starts the
 * board's exit and hands over to the map's new-restaurant tutorial. The store page is reached
 * through a static function that may be unset.
 */
#include "map/MapGoodLayer.h"

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/PopupPress.h"
#include "map/MapPopupHooks.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Both values go into kGoodGameSign: -1 records a yes, 0 a no that lets the prompt return.
constexpr int kAgreed = -1;
constexpr int kAskAgain = 0;

// The prompt's text layout by language.
void layOutText(engine::Label* label) {
    // Call this after the label has its default place: it changes y but keeps x, and languages not
    // listed keep the default layout whole.
    switch (GameComData.LanguageId) {
        case 2:
            label->setPositionY(204);
            label->setLineHeight(20);
            break;
        case 3:
            label->setPositionY(199);
            label->setLineHeight(20);
            label->setAlignment(engine::TextHAlignment::Center);
            break;
        case 4:
            label->setPositionY(200);
            label->setLineHeight(20);
            label->setAlignment(engine::TextHAlignment::Center);
            // Thai is written without spaces between words, so the label must be allowed to break
            // a line anywhere once it reaches the width set below.
            label->setLineBreakWithoutSpace(true);
            label->setMaxLineWidth(360);
            break;
        default: break;
    }
}

// A picture loaded from its own image file.
void addPicture(const char* file, engine::Node* parent, int z, Vec2 at) {
    engine::Sprite* picture = engine::Sprite::create(file);
    // A picture that fails to load is left out and the rest of the board still builds.
    if (!picture || !parent) return;
    picture->setPosition(at);
    parent->addChild(picture, z);
}

// The caption node of a colour button and its press looks; `released`
// runs when the touch ends on the button.
template <class F>
void bindAnswer(engine::Button* button, engine::Node* caption, F released) {
    // The listener keeps plain pointers to the caption and, through `released`, to the layer, so
    // both must live as long as the button can be touched.
    button->addTouchEventListener(
        [caption, released](engine::Widget* b, engine::TouchEventType type) {
            switch (type) {
                case engine::TouchEventType::Began:
                    GC::ButtonChangeColourTextPost(true, b, caption);
                    return;
                case engine::TouchEventType::Moved: return;
                // A touch that leaves the button restores its look without giving an answer.
                case engine::TouchEventType::Canceled:
                    GC::ButtonChangeColourTextPost(false, b, caption);
                    return;
                case engine::TouchEventType::Ended:
                    // The look is restored before the answer runs, because the answer starts
                    // closing the board.
                    GC::ButtonChangeColourTextPost(false, b, caption);
                    released();
                    return;
            }
        });
}

}  // namespace

// Starts empty. Calling an empty std::function throws, so BtnTrueFunc tests it first.
std::function<void()> MapGoodLayer::OpenRatingPage;

MapGoodLayer* MapGoodLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapGoodLayer>(map);
}

bool MapGoodLayer::init(SceneLevelMap* map) {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    MapScene = map;
    // VisibleSize must already be set here, as the board is centred with it.
    CreateInitGoodLayer();
    TouchDispatcher(true);
    return true;
}

void MapGoodLayer::CreateInitGoodLayer() {
    CreateShadowLayer(this, true);
    BoardBg = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_1.png", this, 2,
                                   {VisibleSize.width / 2, VisibleSize.height / 2}, 1, kCentre);
    addPicture("GameUI/People_Logo_Good.png", BoardBg, 3, {93, 303});
    addPicture("GameUI/Good_Node.png", BoardBg, 2, {346, 301});
    addPicture("GameUI/Good_Star.png", BoardBg, 3, {349, 389});
    if (engine::Label* text = GC::GetLabelUtilsName(
            "SelectLevelInfo", 20, "Hint_Game_Good_Info_Language_%d", -1, -1, -1)) {
        text->setColor({165, 67, 0});
        text->setPosition({353, 193});
        BoardBg->addChild(text, 2);
        // Runs after setPosition so that the language's own height replaces 193.
        layOutText(text);
    }
    NoButton = GC::CreateButtonColour(BrakGame, {254, 138}, 0.75f);
    BoardBg->addChild(NoButton, 2);
    engine::Node* noCaption =
        GC::CreateButtonTextNode(NoButton, BrakGame, "Hint_Game_Good_Info_No_Language_%d", 125, 48);
    // The captions are made with the same colour style as their buttons, and the press look moves
    // both together.
    bindAnswer(NoButton, noCaption, [this] { BtnClearFunc(); });
    YesButton = GC::CreateButtonColour(Green, {448, 138}, 0.75f);
    BoardBg->addChild(YesButton, 2);
    engine::Node* yesCaption =
        GC::CreateButtonTextNode(YesButton, Green, "Hint_Game_Good_Info_Yes_Language_%d", 125, 48);
    bindAnswer(YesButton, yesCaption, [this] { BtnTrueFunc(); });
    McAnimation::CreateOpenShowLayerMain(BoardBg, true);
}

void MapGoodLayer::BtnTrueFunc() {
    // A disabled button on either side means an answer was already given. The No button is built
    // before the Yes button, so it is not tested for null here.
    if (!YesButton || !YesButton->isEnabled() || !NoButton->isEnabled()) return;
    // The answer is saved before control passes to the host's page. With no page set, the prompt
    // still closes and counts as agreed.
    GC::SetIntDataInfoValue(saved_keys::kGoodGameSign, kAgreed, -1, -1, -1);
    if (OpenRatingPage) {
        OpenRatingPage();
    } else {
        engine::log("MapGoodLayer: no store page to open");
    }
    answer(0);
}

void MapGoodLayer::BtnClearFunc() {
    if (!NoButton || !NoButton->isEnabled() || !YesButton->isEnabled()) return;
    GC::SetIntDataInfoValue(saved_keys::kGoodGameSign, kAskAgain, -1, -1, -1);
    // A no passes index 1 to the map's queue where a yes passes 0.
    answer(1);
}

void MapGoodLayer::answer(int delayIndex) {
    McAudio::playEffect(sound_effects::kClick);
    // Both answers close the prompt: neither may run after the other.
    YesButton->setEnabled(false);
    NoButton->setEnabled(false);
    if (MapScene) MapScene->NextShowLayer(delayIndex);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardBg, this, false);
    // This still reads MapScene after the exit has begun, so the layer must not be destroyed
    // inside the call above.
    ClearNewRestaurant();
}

void MapGoodLayer::ClearNewRestaurant() {
    // No condition is tested here: the map itself decides whether the tutorial starts.
    if (MapScene) MapScene->CreateTeachNewScene();
}

void RegisterMapGoodPopup() {
    MapPopups::Register(MapPopup::GoodGame,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapGoodLayer* popup = MapGoodLayer::create(&map);
                            if (popup) at.parent->addChild(popup, at.z, at.tag);
                            return popup;
                        });
}
