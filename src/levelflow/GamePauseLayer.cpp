#include "levelflow/GamePauseLayer.h"

#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

GamePauseLayer* GamePauseLayer::create(GameScene* scene) {
    return engine::createObject<GamePauseLayer>(scene);
}

bool GamePauseLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    OwnerScene = scene;
    GameControl::PauseNodeFunc();
    McAudio::pauseBGM();
    McAudio::stopAllEffect();
    return true;
}

void GamePauseLayer::ResumeGame() {
    GameControl::SetIntDataInfoValue("Game_Now_Scene_Id", 2, -1, -1, -1);
    if (OwnerScene != nullptr) OwnerScene->PauseSetPropUpdataInfo();
    GameControl::ResumeNodeFunc();
    McAudio::resumeBGM();
    removeFromParent();
}
