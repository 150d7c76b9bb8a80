// Set-up shared by the tests that play a whole level by taps: every
// customer waits 90 s and pays 5 coins, the level needs one coin to be won.
#pragma once

#include "data/GameScaneData.h"
#include "data/PeopleData.h"
#include "level/scene/GameScene.h"

namespace sbtest {

// Makes the level's customers patient and its target one; gives the number
// of dishes its customers order.
inline int PrepareWholeLevel(GameScene* level) {
    for (int look = 0; look < PeopleData::kLookCount; ++look) {
        PeopleSaveLook.GameWaitTime[look] = 90;
        PeopleSaveLook.GameAddMoney[look] = 5;
    }
    int dishes = 0;
    for (int i = 0; i < level->PeopleSumNum; ++i) dishes += level->PeopleNeedNum[i];
    GameScaneData.TargetSumNum = 1;
    return dishes;
}

}  // namespace sbtest
