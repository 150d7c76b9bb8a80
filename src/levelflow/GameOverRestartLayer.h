// The retry popup that the loss board of the level-end popup opens (on that
// popup at z 2): the level's target again, the house's prop slots in the
// retry layout, close, upgrade or leave, and play again after the stamina
// and party-challenge checks.
#pragma once

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "levelflow/CommunalUseProp.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class GameScene;

class GameOverRestartLayer : public CommunalUseProp {
public:
    static constexpr int kZChallenge = 3;
    static constexpr int kZLoading = 100;
    static constexpr float kBuyVitDelay = 5.f / 12.f;

    static GameOverRestartLayer* create();
    bool init() override;
    const char* typeName() const override { return "GameOverRestartLayer"; }

    void CreateLayerUI(GameScene* scene);

    // Close: to the map as a loss.
    void ClearButtonFunc(engine::Widget* button, engine::TouchEventType type);
    // Upgrade tab or leave, by what the house can still upgrade.
    void LoseUpGoodsButton(engine::Widget* button, engine::TouchEventType type);
    // Play again: a party battle slot without challenges offers one; with
    // stamina (or infinite stamina) the level starts again with the ticked
    // props; otherwise the buy-stamina popup opens.
    void AgainGameButton(engine::Widget* button, engine::TouchEventType type);
    void CreateBuyGemsVitLayer();

    GameScene* OwnerScene = nullptr;
    engine::Size VisibleSize;
    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* LeftButton = nullptr;
    engine::Button* AgainButton = nullptr;
    int LeftKind = 0;  // the map's come-in kind of the left button (5, 6 or 7)

private:
    void LeaveToMap(int level, int comeIn);
    void CreateTargetInfo();

    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
