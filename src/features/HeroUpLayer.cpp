/*
 * Builds the level-up popup and runs it until the reward is collected. The screen size and map are
 * stored before the UI is built, because the layout depends on the size and collecting needs the
 * map. The board must exist before the particles start, as they measure it and one effect hangs on
 * it. Two repeating timers on the layer then keep adding particles around the board until the
 * layer goes.
 */
#include "features/HeroUpLayer.h"

#include <utility>

#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/PopupPress.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kGemsStart{785, 310};
constexpr float kFrontEvery = 0.7f;
constexpr float kBackEvery = 1.0f;
// Long enough for pairs to overlap: at one every 0.7 s, about seven from the faster timer are
// alive together.
constexpr float kParticleLife = 5.0f;

}  // namespace

HeroUpLayer* HeroUpLayer::create(SceneLevelMap* map) {
    return engine::createObject<HeroUpLayer>(map);
}

bool HeroUpLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    CreateUpLevelUI();
    BindTouchListener(this, TouchListener, true);
    return true;
}

void HeroUpLayer::CreateUpLevelUI() {
    McAudio::playEffect(sound_effects::kUpLevel);
    CreateShadowLayer(this, false);
    Board = GC::CreateSpriteWith("SceneMap/HeroUpLayer/up_bg.png", this, 2,
                                 {VisibleSize.width / 2, 415}, 1, kCentre);
    const engine::Size size = Board->getContentSize();
    if (engine::Label* title =
            GC::GetLabelUtilsNameNoXml(48, "Game_Level_Up_Lang_%d", -1, -1, -1)) {
        title->setColor({255, 210, 0});
        title->enableOutline({157, 26, 1, 255}, 3);
        title->setPosition({size.width / 2, size.height - 40});
        Board->addChild(title, 3);
    }
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", Board, 3, {size.width / 2 - 30, size.height / 2}, 1,
                         kCentre);
    if (engine::Label* gems =
            GC::GetNumLabel(kAwardGems, "Fonts_Sea", 32, {255, 234, 209}, {99, 55, 0, 255}, 2)) {
        gems->setPosition({size.width / 2 + 30, size.height / 2});
        Board->addChild(gems, 3);
    }
    // The level is only read for display here; this popup does not raise it.
    ShownHeroLevel = SavedValues::GetIntDataInfoValue(saved_keys::kHeroLevel, 1, -1, -1, -1);
    if (engine::Label* text = GC::GetLabelUtilsNameNum(
            "GameFoodKitchen", 22, "Lang_%d_Up_Level_Text", ShownHeroLevel, -1)) {
        text->setColor({255, 242, 231});
        text->enableOutline({88, 49, 0, 255}, 2);
        text->setPosition({size.width / 2, size.height / 2 - 60});
        Board->addChild(text, 3);
    }
    AwardButton = GC::CreateButtonColour(Green, {size.width / 2, 0}, 0.7f);
    Board->addChild(AwardButton, 4);
    if (engine::Label* caption =
            GC::GetLabelUtilsName("GameFoodKitchen", 30, "Lang_%d_GetAward_Text", -1, -1, -1)) {
        const engine::Size b = AwardButton->getContentSize();
        caption->setPosition({b.width / 2, b.height / 2});
        AwardButton->addChild(caption, 2);
    }
    AwardButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (ColourButtonPressed(b, type)) GetAwardButtonFunc();
    });
    McAnimation::CreateOpenWin(Board, AwardButton, true, 0.75f, 1);
    GameUpLevelParticleAct();
}

// Places two effects at the same random point, one for each given depth. For a non-negative random
// value, x runs from 720 left of the screen centre to 839 right of it, and y from 360 below to 359
// above.
void HeroUpLayer::particlePair(int zFront, int zBack) {
    const float x = VisibleSize.width / 2 + engine::random() % 1560 - 720;
    const float y = VisibleSize.height / 2 + engine::random() % 720 - 360;
    for (auto [name, z] : {std::pair{"game_levelup", zFront}, std::pair{"game_win_guang", zBack}}) {
        engine::ParticleSystem* p = GC::CreateParticle(name, this, z, {x, y});
        if (p) {
            // Each effect removes itself after its 5 s; without this the endless timers would pile
            // up nodes for as long as the popup stays open.
            p->runAction(engine::Sequence::create(engine::DelayTime::create(kParticleLife),
                                                  engine::RemoveSelf::create()));
        }
    }
}

void HeroUpLayer::GameUpLevelParticleAct() {
    const engine::Size size = Board->getContentSize();
    GC::CreateParticle("map_level_pop", Board, -1, {size.width / 2, size.height / 2});
    // The delay comes first in the sequence, so the first pair appears after one full period and
    // not at once.
    auto every = [this](float seconds, int front, int back) {
        runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(seconds),
            engine::CallFunc::create([this, front, back] { particlePair(front, back); }))));
    };
    // The board is at depth 2, so the faster pairs use depths 3 and 2 while the slower ones, at -1
    // and -2, stay behind it.
    every(kFrontEvery, 3, 2);
    every(kBackEvery, -1, -2);
}

void HeroUpLayer::GetAwardGemsNum() {
    GC::RunMoveGemsLogoAct(LevelMap, kGemsStart, kAwardGems);
}

void HeroUpLayer::GetAwardButtonFunc() {
    // A repeated release ends here, so the gems are handed out once.
    if (!AwardButton || !AwardButton->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    // Disabled before anything is awarded, which is what makes the test above hold for a second
    // press.
    AwardButton->setEnabled(false);
    GetAwardGemsNum();
    // Without a map there is no queue to advance, but the popup still closes.
    if (LevelMap) LevelMap->NextShowLayer(0);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}
