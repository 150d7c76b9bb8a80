#include "levelflow/GameOverLayer.h"

#include <algorithm>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

constexpr int kVitMax = 5;

}  // namespace

GameOverLayer* GameOverLayer::create(GameScene* scene) {
    return engine::createObject<GameOverLayer>(scene);
}

bool GameOverLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    GameSceneThis = scene;
    const bool lost = scene != nullptr && scene->BoolGameLost;
    BoolWin = GameScaneData.TargetNowNum >= GameScaneData.TargetSumNum && !lost;
    McAudio::stopBGM();
    if (BoolWin && !GameControl::GetGameVitFinityBoolTime()) {
        GameControl::RecoverMaxVit(std::min(kVitMax, GameControl::GetGameVitNum(false) + 1));
    }
    return true;
}

void GameOverLayer::AdsDoubleMoney() {
    GameComData.BoolSkipInsert = true;
}
