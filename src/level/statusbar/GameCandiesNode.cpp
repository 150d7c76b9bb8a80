/*
 * Builds the two candy buttons on the scene's game layer, keeps their counts up to date and
 * carries out the use of a single candy. CreateGameCandies comes first, as it stores the scene and
 * the two labels that the other methods work on. A touch passes from the button's listener to its
 * handler and through pressed, which lets just the release go on. Single candies are counted in
 * saved data and all-candies props in GameInfoStateData.PropNum; a spend changes the count first
 * and the label is then written from it. For the all-candies prop the scene does the work and its
 * answer decides whether one is spent.
 */
#include "level/statusbar/GameCandiesNode.h"

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/customers/GamePeople.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

constexpr int kButtonZ = 7;
constexpr float kButtonScale = 0.85f;
constexpr float kPressShrink = 0.15f;
constexpr engine::Vec2 kOneButton{278, 676};
constexpr engine::Vec2 kAllButton{380, 676};
constexpr engine::Vec2 kOneLogo{44, 56};
constexpr engine::Vec2 kAllLogo{50, 59};
constexpr float kLogoScale = 0.9f;
constexpr engine::Vec2 kCountPosition{68, 35};
constexpr engine::Color3B kCountColour{255, 237, 211};
constexpr engine::Color4B kCountOutline{40, 96, 0, 255};
constexpr int kCountSize = 26;
constexpr int kCountOutlineWidth = 2;
constexpr int kParticleZ = 3;
constexpr engine::Vec2 kParticleOffset{5, 20};
constexpr float kParticleSeconds = 4.f;

std::string logoFrame(int prop) {
    return "GameProp/Prop_Logo_Id_" + std::to_string(prop) + ".png";
}

// Read afresh on each call, so the label and the check in UseOneCandiesFunc both see the count
// left by the latest spend.
int candiesInStore() {
    return GameControl::GetIntDataInfoValue(saved_keys::kCandiesNum, 0, -1, -1, -1);
}

}  // namespace

GameCandiesNode* GameCandiesNode::create() {
    return engine::createObject<GameCandiesNode>();
}

bool GameCandiesNode::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    return true;
}

// Without a scene or a game layer no button is made and both labels stay null, which the two
// UpData methods allow for.
void GameCandiesNode::CreateGameCandies(GameScene* scene) {
    GameSceneThis = scene;
    if (scene == nullptr || scene->GameLayer == nullptr) return;
    CandiesOneLabel = createButton(kOneCandiesProp, kOneButton, kOneLogo, candiesInStore(),
                                   &GameCandiesNode::CandiesOneButton);
    CandiesAllLabel = createButton(kAllCandiesProp, kAllButton, kAllLogo,
                                   GameInfoStateData.PropNum[kAllCandiesProp],
                                   &GameCandiesNode::CandiesAllButton);
}

// The logo and the count badge are children of the button, so they shrink with it when it is
// pressed and hide with it. The label is returned so that the caller can keep it for later
// updates.
engine::Label* GameCandiesNode::createButton(
    int prop, engine::Vec2 position, engine::Vec2 logoPosition, int count,
    void (GameCandiesNode::*handler)(engine::Widget*, engine::TouchEventType)) {
    engine::Button* button = GameControl::AddGeneralButton(
        "GameProp/prop_bg.png", GameSceneThis->GameLayer, kButtonZ, position, kButtonScale, false);
    // A prop whose flag is not set still gets its button and label, just hidden, so count updates
    // need no special case.
    button->setVisible(
        GameControl::GetBoolDataInfoValue(saved_keys::kPropClear, false, prop, -1, -1));
    // The listener holds a plain `this`, while the button belongs to the game layer. This node
    // therefore has to live as long as the button can be touched.
    button->addTouchEventListener(
        [this, handler](engine::Widget* sender, engine::TouchEventType type) {
            (this->*handler)(sender, type);
        });
    GameControl::CreateSpriteWith(logoFrame(prop), button, 2, logoPosition, kLogoScale,
                                  {0.5f, 0.5f});
    engine::Sprite* badge =
        GameControl::CreateSpriteWith("GameProp/prop_bg_z.png", button, 3, {0, 0}, 1.f, {0, 0});
    engine::Label* label = GameControl::GetNumLabel(count, "Fonts_Sea", kCountSize, kCountColour,
                                                    kCountOutline, kCountOutlineWidth);
    badge->addChild(label, 2);
    label->setPosition(kCountPosition);
    return label;
}

// Both handlers start here and stop on false. Began, Moved and Canceled end in false, so a press
// that slides off the button plays its cancel look and uses nothing.
bool GameCandiesNode::pressed(engine::Widget* sender, engine::TouchEventType type) {
    if (sender == nullptr) return false;
    switch (type) {
        case engine::TouchEventType::Began:
            // Ends a release animation still running from the last tap, which would otherwise
            // change the scale together with the new one.
            sender->stopAllActions();
            sender->runAction(McAnimation::getBtnDownSeq(kButtonScale, kPressShrink));
            return false;
        case engine::TouchEventType::Canceled:
            sender->runAction(McAnimation::getBtnCancelSeq(kButtonScale));
            return false;
        case engine::TouchEventType::Moved: return false;
        case engine::TouchEventType::Ended: break;
    }
    sender->runAction(McAnimation::getBtnUpSeq(kButtonScale));
    return true;
}

void GameCandiesNode::CandiesOneButton(engine::Widget* sender, engine::TouchEventType type) {
    if (!pressed(sender, type)) return;
    // The first restaurant's tutorial calls UseOneCandiesFunc itself.
    if (GameSceneThis != nullptr && !GameSceneThis->BoolTeach) UseOneCandiesFunc();
}

void GameCandiesNode::CandiesAllButton(engine::Widget* sender, engine::TouchEventType type) {
    if (!pressed(sender, type)) return;
    // CandiesAllUseShow is asked first, and a refusal costs no prop.
    if (GameSceneThis != nullptr && GameSceneThis->CandiesAllUseShow()) UpDataAllCandiesNum(true);
}

// With `spend` false this just redraws the label, for use after the store has changed elsewhere.
void GameCandiesNode::UpDataCandiesNum(bool spend) {
    if (spend) GameControl::SetAddIntDataInfoValue(saved_keys::kCandiesNum, -1, -1, -1);
    if (CandiesOneLabel != nullptr) CandiesOneLabel->setString(std::to_string(candiesInStore()));
}

void GameCandiesNode::UpDataAllCandiesNum(bool spend) {
    if (spend) GlobalDataSave::AddPropNum(kAllCandiesProp, -1, false);
    if (CandiesAllLabel != nullptr) {
        CandiesAllLabel->setString(std::to_string(GameInfoStateData.PropNum[kAllCandiesProp]));
    }
}

// Every check comes before the first effect and the candy is spent as the last step, so an early
// return changes nothing. The slot found by ShortPeopleTimeId indexes both the customers and their
// bubbles; a negative one means there is nobody to serve.
void GameCandiesNode::UseOneCandiesFunc() {
    if (GameSceneThis == nullptr || candiesInStore() < 1) return;
    const int slot = GameSceneThis->ShortPeopleTimeId();
    if (slot < 0 || GameSceneThis->BoolCandiesAll) return;
    GamePeopleNeedFood* bubble = GameSceneThis->PeopleNeedFoodNode[slot];
    if (bubble == nullptr) return;
    bubble->AddPeopleWaitTimeMax();
    // The offset alone is the fallback when the slot has no customer body. With a body at {300,
    // 200} the particles start at {305, 220}.
    engine::Vec2 at = kParticleOffset;
    if (GamePeople* people = GameSceneThis->PeopleNode[slot]; people && people->PeopleBody) {
        at = people->PeopleBody->getPosition() + kParticleOffset;
    }
    // The Ptr is copied into the callback and keeps the particle system valid for the 4 s, even if
    // the layer lets go of it sooner.
    const engine::Ptr<engine::ParticleSystem> particle(
        GameControl::CreateParticle("game_candies_one", GameSceneThis->GameLayer, kParticleZ, at));
    particle->setPositionType(engine::ParticlePositionType::Relative);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kParticleSeconds),
        engine::CallFunc::create([particle] { particle->removeFromParent(); })));
    McAudio::playEffect(sound_effects::kCandiesOne);
    UpDataCandiesNum(true);
}
