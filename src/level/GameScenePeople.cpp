// The customer flow of the level scene: looks, spawning, seating, arrival,
// leaving. So far the least the level's set-up and its callers need.
#include "level/GameScene.h"

void GameScene::InitPeopleLookInfo() {}

void GameScene::CreateGamePeopleFunc() {}

void GameScene::AutoCreatePeople(float) {}

void GameScene::TeachEndPeopleCreate(float) {}

void GameScene::SetBoolTeachPeopleWait(bool) {}

void GameScene::CreatePeopleFunc() {}

void GameScene::PeopleShowNeedFood(int, int) {}

void GameScene::GamePeopleLeave(int) {}

void GameScene::DeletePeople(int, int) {}

void GameScene::DeletePeopleNeedNode(int slot) {
    if (slot >= 0 && slot < kPeopleSlots) PeopleNeedFoodNode[slot] = nullptr;
}

void GameScene::SetPeopleNodeZoder(int, int) {}

bool GameScene::GetPlayPeopleSound() {
    return BoolPeopleSound;
}

void GameScene::PropAllPeopleLeave() {}

int GameScene::ShortPeopleTimeId() {
    return -1;
}

bool GameScene::CandiesAllUseShow() {
    return false;
}
