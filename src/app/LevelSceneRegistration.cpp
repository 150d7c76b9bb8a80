/*
 * Lets the level scene open its popups without knowing their classes. The pause and end hooks
 * return an unattached popup, while the rescue offer is attached here and reports whether it could
 * be made.
 */
#include "app/LevelSceneRegistration.h"

#include "level/scene/GameScene.h"
#include "level/scene/LevelSceneHooks.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/GamePauseLayer.h"
#include "levelflow/GamePropNeedLayer.h"

void RegisterLevelSceneHooks() {
    LevelSceneHooks& hooks = levelSceneHooks();
    hooks.createPausePopup = [](GameScene* scene) -> engine::Node* {
        return GamePauseLayer::create(scene);
    };
    hooks.createEndPopup = [](GameScene* scene) -> engine::Node* {
        return GameOverLayer::create(scene);
    };
    hooks.openRescueOffer = [](GameScene* scene, engine::Node* parent, int kind, bool pause) {
        GamePropNeedLayer* offer = GamePropNeedLayer::create(scene);
        // Leaving before the parent is touched means false guarantees that nothing was added or
        // shown.
        if (offer == nullptr) return false;
        parent->addChild(offer, GameScene::kZPropNeed, GameScene::kTagPropNeed);
        offer->GameOverPropNeedShow(kind, pause);
        return true;
    };
}
