// What the level scene opens but does not build: its pause popup, its end
// popup and its rescue offer (the level popups above it; its loading curtain
// is toolkit/LoadingCurtainHooks.h). The application fills them at start-up;
// a scene whose hook is empty logs it and goes on as each one says.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class GameScene;

struct LevelSceneHooks {
    // The pause popup of the scene, not added; null when it cannot be built.
    // Without one the level does not pause.
    std::function<engine::Node*(GameScene* scene)> createPausePopup;
    // The end popup of the scene, not added; null when it cannot be built.
    // Without one the level stays ended under its shield.
    std::function<engine::Node*(GameScene* scene)> createEndPopup;
    // The rescue offer for the event kind, added to `parent` and shown;
    // false when it cannot be built. Without one the offer counts as
    // declined and the level ends.
    std::function<bool(GameScene* scene, engine::Node* parent, int kind, bool pause)>
        openRescueOffer;
};

LevelSceneHooks& levelSceneHooks();
