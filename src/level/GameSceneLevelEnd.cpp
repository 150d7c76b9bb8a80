// Failures, rescue props and the end of the level. So far the least the
// restaurants, the status bar and the popups need.
#include "level/GameScene.h"

bool GameScene::TouchOffOverGamePropBool(int, int) {
    return BoolGameOver;
}

void GameScene::WaitTimeBoolGameOverWinOrProp(int) {}

void GameScene::UseOverPropIdFunc(int) {}

void GameScene::ClearUseOverPropIdFunc(int) {}

void GameScene::CreateGameOverLayer(float) {}

void GameScene::UsePropAddPeople(int) {}
