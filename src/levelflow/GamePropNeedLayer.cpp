#include "levelflow/GamePropNeedLayer.h"

#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

constexpr int kSceneIdLevelPopup = 3;
constexpr int kLastFailureKind = 3;
constexpr int kCustomersUsedUp = 4;
constexpr int kTimeUp = 5;

}  // namespace

GamePropNeedLayer* GamePropNeedLayer::create(GameScene* scene) {
    return engine::createObject<GamePropNeedLayer>(scene);
}

bool GamePropNeedLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    GameSceneThis = scene;
    return true;
}

void GamePropNeedLayer::GameOverPropNeedShow(int kind, bool pause) {
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, kSceneIdLevelPopup, -1, -1, -1);
    if (pause) GameControl::PauseNodeFunc();
    McAudio::stopAllEffect();
    if (kind < 0 || kind > kTimeUp) {
        engine::log("GamePropNeedLayer: no rescue for event kind %d", kind);
        return;
    }
    OverPropKind = kind;
    OfferPropId = kind <= kLastFailureKind   ? kSecondChanceProp
                  : kind == kCustomersUsedUp ? kMoreCustomersProp
                                             : kMoreSecondsProp;
}

void GamePropNeedLayer::PlayAdsVideoSucceed() {
    // That award belongs to the buy-prop offer, not to this popup.
    engine::log("GamePropNeedLayer: a buy-prop award reached the rescue offer; ignored");
}

void GamePropNeedLayer::PlayAdsVideoLostSucceed() {
    UseOfferedProp(false);
}
