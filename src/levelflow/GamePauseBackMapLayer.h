// The confirmation over the pause popup before a level is left: the lost
// stamina point's picture, leave and continue.
#pragma once

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class GameScene;

class GamePauseBackMapLayer : public ShadowLayer, public DataGame {
public:
    static constexpr int kParticleDelayTag = 31;

    static GamePauseBackMapLayer* create(GameScene* scene);
    using ShadowLayer::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GamePauseBackMapLayer"; }

    void CreateBackMapUI();
    // Leave: the start's point stays spent; no stamina is touched.
    void BreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type);
    // Back to the pause popup, which stays open and the level frozen.
    void ContinueButtonFunc(engine::Widget* button, engine::TouchEventType type);

    GameScene* OwnerScene = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Button* LeaveButton = nullptr;
    engine::Button* ContinueButton = nullptr;

private:
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
