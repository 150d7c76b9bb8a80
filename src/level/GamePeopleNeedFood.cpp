/*
 * Gives fixed answers: no food is wanted, the position is (0, 0), and PetSetSpeedTimeFunc changes
 * nothing.
 */
#include "level/GamePeopleNeedFood.h"

bool GamePeopleNeedFood::BoolPeopleFoodTrue(int /*foodId*/) {
    return false;
}

engine::Vec2 GamePeopleNeedFood::Vec2NeedFoodShort(int /*foodId*/) {
    return {0, 0};
}

void GamePeopleNeedFood::PetSetSpeedTimeFunc() {}
