/*
 * Starts the rescue offer for a level event: it records the scene id, freezes the nodes if asked,
 * stops the effects, and builds the board only when the event kind has a rescue prop.
 */
#include "levelflow/GamePropNeedLayer.h"

#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

constexpr int kSceneIdLevelPopup = 3;

}  // namespace

GamePropNeedLayer* GamePropNeedLayer::create(GameScene* scene) {
    return engine::createObject<GamePropNeedLayer>(scene);
}

bool GamePropNeedLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    OwnerScene = scene;
    return true;
}

void GamePropNeedLayer::GameOverPropNeedShow(int kind, bool pause) {
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, kSceneIdLevelPopup, -1, -1, -1);
    if (pause) GameControl::PauseNodeFunc();
    McAudio::stopAllEffect();
    // A negative result means no prop rescues this kind, so no board is built.
    if (RescuePropFor(kind) < 0) {
        engine::log("GamePropNeedLayer: no rescue for event kind %d", kind);
        return;
    }
    CreateInitUI(OwnerScene, kind);
}

void GamePropNeedLayer::PlayAdsVideoSucceed() {
    engine::log("GamePropNeedLayer: a buy-prop award reached the rescue offer; ignored");
}
