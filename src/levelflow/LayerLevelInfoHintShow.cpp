/*
 * Keeps a single bubble sprite, made hidden at init, and dresses it anew for each hint.
 * PopShowHint picks the row of kLooks for the kind, replaces picture and text, and plays the
 * pop-up animation. The wording follows the goal kinds held in GameScaneData, so these must belong
 * to the chosen level before a hint is asked for. BoolHintShow links the two halves: showing sets
 * it, and the next touch to begin clears it and hides the sprite.
 */
#include "levelflow/LayerLevelInfoHintShow.h"

#include <cstdio>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using GC = GameControl;

constexpr const char* kDictionary = "SelectLevelInfo";
constexpr const char* kTargetBubble = "SceneMap/LevelLayer/hint_Tag_0.png";
constexpr const char* kOtherBubble = "SceneMap/LevelLayer/hint_Tag_1.png";
constexpr engine::Color3B kTextColour{130, 44, 0};
constexpr int kEnglish = 2;

// `dx` is measured from the screen's middle, `text` inside the bubble.
struct BubbleLook {
    float dx;
    const char* image;
    engine::Vec2 text;
    int sizes[4];  // languages 0-1, 2, 3, 4
};
// Indexed by HintKind, so the rows must keep the order target, mode, failure. On a screen 960
// wide, kind 1 stands at x 480 + 247 = 727.
constexpr BubbleLook kLooks[3] = {
    {262, kTargetBubble, {97, 83}, {22, 18, 22, 24}},
    {247, kOtherBubble, {97, 81}, {22, 18, 20, 18}},
    {300, kOtherBubble, {97, 81}, {22, 18, 22, 18}},
};

}  // namespace

LayerLevelInfoHintShow* LayerLevelInfoHintShow::create() {
    return engine::createObject<LayerLevelInfoHintShow>();
}

LayerLevelInfoHintShow::~LayerLevelInfoHintShow() = default;

bool LayerLevelInfoHintShow::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    CreateHintSpriteUI();
    touchDispatcher();
    return true;
}

void LayerLevelInfoHintShow::CreateHintSpriteUI() {
    // Picture and position are provisional; PopShowHint sets both.
    HintSprite = GC::CreateSprite(kTargetBubble, this, 2, {}, 1, {0.5f, 0.5f});
    HintSprite->setVisible(false);
}

void LayerLevelInfoHintShow::PopShowHint(int kind, int value) {
    // Keeps the index into kLooks within 0 to 2.
    if (kind < HintTarget || kind > HintFailure || !HintSprite) return;
    const BubbleLook& look = kLooks[kind];
    BoolHintShow = true;
    HintSprite->setVisible(true);
    HintSprite->setPosition({VisibleSize.width / 2 + look.dx, 445});
    HintSprite->setTexture(std::string(look.image));
    // Drops the text of the previous hint, which would otherwise stay under the new one.
    HintSprite->removeAllChildren();
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(look.sizes[0], look.sizes[1],
                                                                  look.sizes[2], look.sizes[3]);
    engine::Label* text = nullptr;
    if (kind == HintTarget) {
        char key[64];
        // The doubled percent sign leaves a %d in the key for the lookup: kind 3 gives
        // "Map_Level_Info_Win_Con_Kind_3_Lang_%d".
        std::snprintf(key, sizeof key, "Map_Level_Info_Win_Con_Kind_%d_Lang_%%d",
                      GameScaneData.WinConKind);
        text = GC::GetLabelUtilsNameNum(kDictionary, size, key, value, -1);
    } else {
        const bool mode = kind == HintMode;
        text = GC::GetLabelUtilsName(kDictionary, size,
                                     mode ? "Map_Level_Info_TimeNum_Kind_%d_Lang_%d"
                                          : "Map_Level_Info_Failure_Kind_%d_Lang_%d",
                                     mode ? GameScaneData.TimeNumKind : GameScaneData.FailureKind,
                                     -1, -1);
    }
    // Without a text the bubble still appears, just empty.
    if (text) {
        text->setColor(kTextColour);
        text->setMaxLineWidth(150);
        if (kind != HintTarget) text->setLineHeight(GameComData.LanguageId == kEnglish ? 22 : 25);
        text->setPosition(look.text);
        HintSprite->addChild(text, 2);
    }
    McAnimation::ActNodePopupAct(HintSprite, false, 1);
}

void LayerLevelInfoHintShow::touchDispatcher() {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    // Not swallowing lets the touch that closes the bubble also press a button. Hints open when a
    // touch ends, so the opening touch does not close its own bubble; pressing the same icon again
    // closes it at the start and reopens it on release.
    touches->setSwallowTouches(false);
    touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (BoolHintShow) {
            BoolHintShow = false;
            if (HintSprite) HintSprite->setVisible(false);
        }
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, this);
    TouchListener = touches;
}
