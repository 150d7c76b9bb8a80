// The hero level-up popup, opened by the map's popup queue when the hero's
// experience reaches a new level: it hands out 5 gems, which fly to the gem
// counter (saved when they take off), and lets the queue go on.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class HeroUpLayer : public ShadowLayer, public DataGame {
public:
    static constexpr int kAwardGems = 5;

    static HeroUpLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map);
    const char* typeName() const override { return "HeroUpLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void CreateUpLevelUI();
    void GameUpLevelParticleAct();
    // The collect button's release: the gems fly, the queue goes on (2 s)
    // and the popup closes. Once only: the button is disabled.
    void GetAwardButtonFunc();
    void GetAwardGemsNum();

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Button* AwardButton = nullptr;
    int ShownHeroLevel = 1;

private:
    void particlePair(int zFront, int zBack);
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
