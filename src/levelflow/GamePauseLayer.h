// The pause popup of a level (on the running scene at z 12, tag 530, which
// keeps it out of the scene-wide pause): the level number, the house's prop
// slots in the pause layout, resume and back to the map. Leaving asks first
// through GamePauseBackMapLayer unless infinite stamina runs.
#pragma once

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "levelflow/CommunalUseProp.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class GameScene;

class GamePauseLayer : public CommunalUseProp {
public:
    static constexpr int kZBackMap = 2;
    static constexpr int kZLoading = 100;

    static GamePauseLayer* create(GameScene* scene);
    using ShadowLayer::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GamePauseLayer"; }

    void CreatePauseUI();
    void touchDispatcher();

    // Resume: "Game_Now_Scene_Id" 2, the ticked props applied and handed to
    // the level scene, the popup closes and the running scene resumes.
    void NextCookingButton(engine::Widget* button, engine::TouchEventType type);
    // Back while infinite stamina runs: straight to the map.
    void NoVitBreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type);
    // Back otherwise: the confirmation opens on this popup.
    void BreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type);
    // The resume button's release, for callers without a touch.
    void ResumeGame();

    GameScene* OwnerScene = nullptr;
    engine::Size VisibleSize;
    engine::Sprite* Board = nullptr;
    engine::Button* BackButton = nullptr;
    engine::Button* ResumeButton = nullptr;
    bool BoolBackAsks = true;  // false: the back button leaves at once

private:
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};

// Leaves the level for the map (house 0, the map's level, plain come-in) with
// the loading curtain on `owner`; the stamina flag tells the map whether the
// start took a point.
void LeaveLevelToMap(engine::Node* owner, bool vitSpent);
