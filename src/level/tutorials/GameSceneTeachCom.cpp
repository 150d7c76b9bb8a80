/*
 * Builds a tutorial's bubble, logo, text and highlight marks on one layer and lets each step
 * change them. A layer has to exist first: GameTeachInitFunc makes one, or a caller sets
 * TeachLayer itself and then calls CreateGameTeachInit. The members are plain pointers to nodes
 * held by the node tree, so they have to be cleared whenever their nodes are removed, and the
 * setters and delete methods test them before use. The three text setters share setBubbleText, and
 * a new ring, circle or finger first removes the one it replaces.
 */
#include "level/tutorials/GameSceneTeachCom.h"

#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

namespace {

constexpr const char* kTeachDictionary = "GameTeach";
constexpr const char* kSceneTeachKey = "Scene_Teach_%d_%d_Language_%d";
constexpr const char* kHouseTeachKey = "Teach_House_%d_Step_%d_Lang_%d";
constexpr const char* kPartyTeachKey = "Party_Teach_%d_Step_%d_Language_%d";
constexpr const char* kCircleFile = "GameAction/TeachAction/CircleNode.csb";
constexpr const char* kFingerFile = "GameAction/TeachAction/FingerNode.csb";
constexpr float kDesignWidth = 1560.f;
constexpr float kDesignHeight = 720.f;
constexpr engine::Vec2 kBubblePosition{775, 356};
constexpr engine::Vec2 kLogoRight{422, 140};
constexpr engine::Vec2 kLogoLeft{28, 140};
constexpr engine::Color3B kTextColour{147, 59, 0};
constexpr double kRingFadeSeconds = 5.0 / 12.0;
constexpr uint8_t kRingChildOpacity = 150;

// The text's line layout in the bubble by language.
struct TextLayout {
    float maxWidth;
    float kerning;
    float lineHeight;
};

int Language() {
    return GameComData.LanguageId;
}

// Languages 2 to 4 get wider lines set closer together; every other id, 0 included, falls back to
// 280, 3 and 35.
TextLayout LayoutFor(int language) {
    if (language >= 2 && language <= 4) return {315, 2, 30};
    return {280, 3, 35};
}

// The text's height in the bubble: language 0 sits 3 lower.
float TextY() {
    return Language() == 0 ? 95.f : 98.f;
}

// Ring `index` on `parent` at z 2: a sprite and its twin drawn over it, both
// brightening what lies below and running while the level is paused.
engine::Sprite* AddRingSprite(int index, engine::Node* parent, engine::Vec2 pos) {
    const char* image = index == 4 ? "TeachGame/Teach_Circle2.png" : "TeachGame/Teach_Circle.png";
    engine::Sprite* ring = GameControl::CreateSprite(image, parent, 2, pos, 1, {0.5f, 0.5f});
    // Anchored at its lower left corner on the ring's origin, the twin covers the ring exactly,
    // and as a child it follows the ring's position and scale.
    engine::Sprite* glow = GameControl::CreateSprite(image, ring, 2, {0, 0}, 1, {0, 0});
    // The result is below x picture + below: a picture value of 0.5 over 0.4 gives 0.6, and black
    // parts of the picture change nothing.
    const engine::BlendFunc brighten{engine::BlendFactor::DstColor, engine::BlendFactor::One};
    for (engine::Sprite* sprite : {ring, glow}) {
        sprite->setTag(kTagRunsWhilePaused);
        sprite->setBlendFunc(brighten);
    }
    glow->setOpacity(kRingChildOpacity);
    return ring;
}

}  // namespace

GameSceneTeachCom::~GameSceneTeachCom() = default;

// VisibleSize has to be read before CreateGameTeachInit, which centres the layer by it.
void GameSceneTeachCom::GameTeachInitFunc(bool centre) {
    VisibleSize = engine::Director::instance().getVisibleSize();
    TeachLayer = engine::Layer::create();
    addChild(TeachLayer);
    CreateGameTeachInit(centre);
}

void GameSceneTeachCom::CreateGameTeachInit(bool centre) {
    if (!TeachLayer) {
        engine::log("GameSceneTeachCom: no tutorial layer to fill");
        return;
    }
    if (centre) {
        // Moves the design area's middle to the screen's middle: a visible width of 1600 gives x =
        // 20, and 1280 gives -140, cutting both sides equally.
        TeachLayer->setPosition((VisibleSize.width - kDesignWidth) / 2, 0);
        TeachLayer->setContentSize({kDesignWidth, kDesignHeight});
    }
    TeachTextBg = GameControl::CreateSprite("TeachGame/teach_text_bg.png", TeachLayer, 3,
                                            kBubblePosition, 1, {0.5f, 0.5f});
    TeachLogo = GameControl::CreateSprite("TeachGame/teach_logo.png", TeachTextBg, 5, kLogoRight, 1,
                                          {0.5f, 0.5f});
    // The rings get their own root at the default z, so they stay below the circle at 2 and the
    // bubble at 3, whatever order they are created in.
    ShowyRoot = engine::Node::create();
    TeachLayer->addChild(ShowyRoot);
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(28, 22, 28, 28);
    // Starts with the text of key 0, 0. The text setters later replace only the string, so the
    // font, colour and line layout set here last as long as the label.
    TeachTextLabel =
        GameControl::GetLabelUtilsName(kTeachDictionary, size, kSceneTeachKey, 0, 0, -1);
    // Without a label the bubble and logo still work, since the later setters check the label for
    // null.
    if (!TeachTextLabel) return;
    TeachTextLabel->setColor(kTextColour);
    const TextLayout layout = LayoutFor(Language());
    TeachTextLabel->setMaxLineWidth(layout.maxWidth);
    TeachTextLabel->setAdditionalKerning(layout.kerning);
    TeachTextLabel->setLineHeight(layout.lineHeight);
    if (Language() == 4) TeachTextLabel->setLineBreakWithoutSpace(true);
    // 183 goes with the logo at kLogoRight and has to match the value in SetTeachNodePost.
    TeachTextLabel->setPosition(183, TextY());
    TeachTextBg->addChild(TeachTextLabel, 2);
}

// Removing the layer takes the bubble, rings, circle and finger with it, so every pointer to them
// is dropped right after. TeachScriptId, TeachHouseId and TeachStep keep their values.
void GameSceneTeachCom::DeleteTeachInit() {
    if (TeachLayer) TeachLayer->removeFromParent();
    forgetTeachNodes();
}

// Clears pointers only and removes no node; the caller takes the layer off the tree. A new node
// member has to be added here too, or it would point at a removed node.
void GameSceneTeachCom::forgetTeachNodes() {
    TeachLayer = nullptr;
    TeachTextLabel = nullptr;
    TeachTextBg = nullptr;
    TeachLogo = nullptr;
    ShowyRoot = nullptr;
    FingerNode = nullptr;
    CircleNode = nullptr;
    for (engine::Node*& ring : ShowyNode) ring = nullptr;
}

// Makes the bubble visible even when there is no label to fill. k1 and k2 go to the first two
// places of the key and -1 to the language place.
void GameSceneTeachCom::setBubbleText(const char* keyFormat, int k1, int k2) {
    SetShowTeachNode(true);
    if (!TeachTextLabel) return;
    const std::string key = toolkit::BuildTextKey(keyFormat, k1, k2, -1);
    TeachTextLabel->setString(toolkit::DictionaryText(kTeachDictionary, key));
}

void GameSceneTeachCom::SetTeachText(int a, int b) {
    setBubbleText(kSceneTeachKey, a, b);
}

// TeachHouseId has to be set before this call: house 3 with step 2 uses the key that begins
// "Teach_House_3_Step_2".
void GameSceneTeachCom::SetHouseTeachText(int step) {
    setBubbleText(kHouseTeachKey, TeachHouseId, step);
}

void GameSceneTeachCom::SetPartyTeachText(int step) {
    setBubbleText(kPartyTeachKey, TeachHouseId, step);
}

// The same logo picture serves both sides, mirrored by a scale of -1. The text moves the opposite
// way to make room: logo at x 422 with text at 183, or logo at 28 with text at 271.
void GameSceneTeachCom::SetTeachNodePost(bool logoRight, engine::Vec2 pos) {
    if (!TeachTextBg) return;
    if (TeachLogo) {
        TeachLogo->setScaleX(logoRight ? 1.f : -1.f);
        TeachLogo->setPosition(logoRight ? kLogoRight : kLogoLeft);
    }
    if (TeachTextLabel) TeachTextLabel->setPosition(logoRight ? 183.f : 271.f, TextY());
    TeachTextBg->setPosition(pos);
}

void GameSceneTeachCom::SetShowTeachNode(bool show) {
    if (TeachTextBg) TeachTextBg->setVisible(show);
}

void GameSceneTeachCom::CreateShowyNode(int index, engine::Vec2 pos, engine::Size scale, int delay,
                                        bool animate) {
    if (index < 0 || index >= kShowyCount) {
        engine::log("GameSceneTeachCom: no highlight ring %d", index);
        return;
    }
    if (!ShowyRoot) return;
    DeleteShowyNode(index);
    engine::Sprite* ring = AddRingSprite(index, ShowyRoot, pos);
    ShowyNode[index] = ring;
    // A ring without animation shows at once, and `delay` has no effect on it.
    if (!animate) {
        ring->setScale(scale.width, scale.height);
        return;
    }
    // Starts transparent and 0.3 too large, then shrinks onto its target while fading in: a scale
    // of 1.2 starts at 1.5.
    ring->setScale(scale.width + 0.3f, scale.height + 0.3f);
    ring->setOpacity(0);
    // A delay of 1 waits 0.9 s and fades for 5/12 s, so the ring is complete after about 1.32 s.
    // The circle with the same delay appears at 0.7 s, just ahead of it.
    ring->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay * 0.5 + 0.4),
        engine::Spawn::create(
            engine::FadeIn::create(kRingFadeSeconds),
            engine::ScaleTo::create(kRingFadeSeconds, scale.width, scale.height))));
}

void GameSceneTeachCom::CreateShowyNode(int index, engine::Vec2 pos, float scale, int delay,
                                        bool animate) {
    CreateShowyNode(index, pos, engine::Size{scale, scale}, delay, animate);
}

// An index out of range or an empty entry is ignored, so callers need no check. Clearing the entry
// keeps a second call from removing the same node twice.
void GameSceneTeachCom::DeleteShowyNode(int index) {
    if (index < 0 || index >= kShowyCount || !ShowyNode[index]) return;
    ShowyNode[index]->removeFromParent();
    ShowyNode[index] = nullptr;
}

void GameSceneTeachCom::DeleteShowyNode() {
    for (int i = 0; i < kShowyCount; ++i) DeleteShowyNode(i);
}

void GameSceneTeachCom::CrateCircleNode(engine::Vec2 pos, engine::Size scale, int delay) {
    if (!TeachLayer) return;
    DeleteCircleNode();
    engine::Node* circle = GameControl::ReturnStudioNode(kCircleFile, pos);
    TeachLayer->addChild(circle, 2);
    circle->setScale(scale.width, scale.height);
    // Hidden until its delay is over, so that the marker, its sound and its animation all start at
    // the same moment.
    circle->setVisible(false);
    CircleNode = circle;
    // The action runs on the circle itself, which is why the lambda can hold it as a plain
    // pointer.
    circle->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay * 0.5 + 0.2), engine::CallFunc::create([circle] {
            circle->setVisible(true);
            McAudio::playEffect(sound_effects::kTeachCircle);
            GameControl::StudioNodePlay(kCircleFile, circle, false, 1.f);
        })));
}

void GameSceneTeachCom::CrateCircleNode(engine::Vec2 pos, float scale, int delay) {
    CrateCircleNode(pos, engine::Size{scale, scale}, delay);
}

void GameSceneTeachCom::DeleteCircleNode() {
    if (!CircleNode) return;
    CircleNode->removeFromParent();
    CircleNode = nullptr;
}

void GameSceneTeachCom::CrateFingerNode(engine::Vec2 pos, bool doubleTap) {
    if (!TeachLayer) return;
    DeleteFingerNode();
    // The node stands off the tapped point by {120, -40}: pointing at {394, 527} places it at
    // {514, 487}.
    FingerNode = GameControl::ReturnStudioNode(kFingerFile, pos + engine::Vec2{120, -40});
    TeachLayer->addChild(FingerNode, 3);
    FingerNode->setScale(0.8f);
    GameControl::StudioNodePlay(kFingerFile, FingerNode, doubleTap ? "double" : "one", true);
}

void GameSceneTeachCom::DeleteFingerNode() {
    if (!FingerNode) return;
    FingerNode->removeFromParent();
    FingerNode = nullptr;
}
