// The notice over the candy machine when its store is not empty: the
// top-up offer with its get button, or the full store with OK.
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/PopupPress.h"
#include "map/CandyMachine.h"
#include "map/MapCandiesLayer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;

// Names this popup in the log line that candy_machine::Level writes when the saved level is out of
// range.
constexpr const char* kReader = "CandiesMaxLayer";
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kCloseScale = 0.9f;
constexpr engine::Color3B kMarkText{255, 227, 202};
constexpr engine::Color4B kMarkOutline{148, 98, 35, 255};

// Hands the label back even when nothing was added, so a caller can place it and test it for null
// in one step. A null label comes back as null; a label with no parent comes back unplaced and
// unattached.
engine::Label* place(engine::Label* label, engine::Node* parent, Vec2 at, int z) {
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// The message's line layout by language.
void layOutMessage(engine::Label* label) {
    // Runs after place() has set the message at y 40, so the y of 42 for language 2 replaces that
    // value. Languages 2 and 3 change the line height but set no wrap width. Language 4 wraps at
    // 280 and may break inside a run without spaces, and the default wraps at 280 with a line
    // height of 25.
    switch (GameComData.LanguageId) {
        case 2:
            label->setLineHeight(20);
            label->setPositionY(42);
            break;
        case 3:
            label->setLineHeight(20);
            label->setPositionY(40);
            break;
        case 4:
            label->setMaxLineWidth(280);
            label->setLineBreakWithoutSpace(true);
            break;
        default:
            label->setLineHeight(25);
            label->setMaxLineWidth(280);
            break;
    }
}

}  // namespace

CandiesMaxLayer* CandiesMaxLayer::create() {
    auto* layer = engine::createObject<CandiesMaxLayer>();
    if (layer) {
        // CreateMaxCandiesLayer centres the board on half this width, so the size has to be stored
        // before that call.
        layer->VisibleSize = engine::Director::instance().getVisibleSize();
        BindTouchListener(layer, layer->TouchListener, true);
    }
    return layer;
}

CandiesMaxLayer::~CandiesMaxLayer() = default;

// Builds the whole notice in one pass and expects a layer that came from create(). The full flag
// picks the message, the button caption and, through BoolFull, what the button does, so the three
// stay in step.
void CandiesMaxLayer::CreateMaxCandiesLayer(MapCandiesLayer* parent, bool full) {
    ParentCandiesLayer = parent;
    BoolFull = full;
    // The counter and the message are both worked out from these two values. With 30 held of a
    // capacity of 50, the counter reads 30/50 and the top-up message gets 50 and 20.
    const int capacity = candy_machine::Capacity(candy_machine::Level(kReader));
    const int held = candy_machine::Held();
    CreateShadowLayer(this, false);
    BoardBg = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_2.png", this, 1,
                                   {VisibleSize.width / 2, 360}, 1, kCentre);
    CloseBtn = GC::AddGeneralButton("GameUI/btn_clear_lose.png", BoardBg, 2, {460, 371}, false);
    // Of the four touch phases, Ended alone leaves the switch and closes the notice. Began stops
    // running actions first, so a quick second press does not stack its scaling on an earlier one.
    // Canceled restores the button and closes nothing.
    CloseBtn->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                b->stopAllActions();
                b->runAction(McAnimation::getBtnDownSeq(kCloseScale, 0.15f));
                return;
            case engine::TouchEventType::Canceled:
                b->runAction(McAnimation::getBtnCancelSeq(kCloseScale));
                return;
            case engine::TouchEventType::Moved: return;
            case engine::TouchEventType::Ended: break;
        }
        b->runAction(McAnimation::getBtnUpSeq(kCloseScale));
        ClearButtonFunc();
    });

    engine::Sprite* fullBg = GC::CreateSpriteWith(
        "GameUI/GameOthersUI/CandiesLayer/Candies_Full_Bg.png", BoardBg, 2, {266, 292}, 1, kCentre);
    GC::CreateSpriteWith("GameProp/Prop_Logo_Id_0.png", fullBg, 2, {71, 60}, 0.9f, kCentre);
    engine::Sprite* plank = GC::CreateSpriteWith("GameUI/GameBoardUI/Name_Plank.png", BoardBg, 2,
                                                 {267, 381}, 0.9f, kCentre);
    if (engine::Label* title = place(
            GC::GetLabelUtilsName(kDictionary, 34, "Candies_Info_NowText_Name_Lang_%d", -1, -1, -1),
            plank, {174, 59}, 2)) {
        title->setColor({252, 192, 66});
        title->enableOutline({69, 32, 0, 255}, 2);
    }
    engine::Sprite* box =
        GC::CreateSpriteWith("GameUI/Info_Box.png", BoardBg, 5, {312, 338}, 1, kCentre);
    CountLabel = GC::GetNumLabel(candy_machine::CountText(held, capacity), box, {40, 40},
                                 "Fonts_Sea", 20, kMarkText, kMarkOutline, 2);
    if (CountLabel) CountLabel->setAdditionalKerning(1);

    engine::Sprite* textBg =
        GC::CreateSpriteWith("GameUI/GameOthersUI/CandiesLayer/Candies_Full_Text_Bg.png", BoardBg,
                             2, {268, 199}, 1, kCentre);
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(20, 14, 14, 14);
    // The full-store message takes the capacity alone, with -1 in the second number's place. The
    // top-up message takes the capacity and the room left, capacity - held.
    MessageLabel =
        full ? GC::GetLabelUtilsNameNum(kDictionary, size, "Candies_Info_Max_Lang_%d", capacity, -1)
             : GC::GetLabelUtilsNameNum(kDictionary, size, "Candies_Info_Max_Surplus_Lang_%d",
                                        capacity, capacity - held);
    // Styling and layout are skipped when the label could not be made. layOutMessage must follow
    // place(), which would otherwise overwrite its y.
    if (place(MessageLabel, textBg, {160, 40}, 2)) {
        MessageLabel->setColor({255, 234, 219});
        MessageLabel->enableOutline({140, 71, 0, 255}, 2);
        MessageLabel->setAdditionalKerning(1);
        layOutMessage(MessageLabel);
    }

    ActButton = GC::CreateButtonColour(Green, {267, 131}, 0.6f);
    BoardBg->addChild(ActButton, 2);
    if (full) {
        GC::AddTrueButtonText(ActButton, Green, "Button_True_Text_OK_Text_%d", 125, 48);
    } else {
        GC::AddTrueButtonText(ActButton, Green, "Map_Info_GetAward_%d", 125, 48);
    }
    // The lambda captures the layer and not the full argument, so the choice follows BoolFull at
    // the moment of the press.
    ActButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (!ColourButtonPressed(b, type)) return;
        if (BoolFull) {
            OkButtonFunc();
        } else {
            GetButtonFunc();
        }
    });
    // Comes last, once the board carries its contents and CloseBtn exists, since both are handed
    // to the opening animation.
    McAnimation::CreateOpenWin(BoardBg, CloseBtn, true, 0.75f, 0.9f);
}

// The button is disabled before anything else so that a second tap during the exit animation
// cannot ask for the candies again. ParentCandiesLayer is a member read after closeNotice, so this
// layer must still be alive when that call returns.
void CandiesMaxLayer::GetButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (ActButton) ActButton->setEnabled(false);
    closeNotice();
    // The machine popup closes with the store filled; this notice goes with it.
    if (ParentCandiesLayer) ParentCandiesLayer->GetCandiesFunc();
}

void CandiesMaxLayer::OkButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (ActButton) ActButton->setEnabled(false);
    closeNotice();
}

void CandiesMaxLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (CloseBtn) CloseBtn->setEnabled(false);
    closeNotice();
}

// The shared ending of the get, OK and close paths. Each caller disables its own button first,
// because the board stays on screen while it animates out.
void CandiesMaxLayer::closeNotice() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardBg, this, false);
}
