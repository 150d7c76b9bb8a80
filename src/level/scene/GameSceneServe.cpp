// Serving dishes to the customers and the pet nuisance.
#include "data/DataTable.h"
#include "data/SoundEffects.h"
#include "level/customers/GamePeople.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/scene/GameScene.h"
#include "toolkit/McAudio.h"

namespace {

// Patience at or above this is never served first.
constexpr int kServeBest = 500;

// Also false for an empty slot, so loops need no null test of their own.
bool StillWaiting(const GamePeopleNeedFood* bubble) {
    return bubble && bubble->BoolNeedOpen && bubble->BoolPeopleWait;
}

}  // namespace

// -1 stands for no dish and is wanted by nobody.
bool GameScene::BoolPeopleNeedFood(int foodId) {
    if (foodId == -1) return false;
    for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode)
        if (bubble && bubble->BoolPeopleFoodTrue(foodId)) return true;
    return false;
}

// Picks the bubble with the least patience that wants the dish. The best value is kept in whole
// seconds: after 12.7 it is 12, so a later 12.3 does not take over but 11.9 does. Gives {0, 0}
// when no bubble qualifies.
engine::Vec2 GameScene::PostPeopleShortTimeFood(int foodId) {
    int best = kServeBest;
    GamePeopleNeedFood* chosen = nullptr;
    for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode) {
        if (!bubble || !bubble->BoolPeopleFoodTrue(foodId)) continue;
        if (bubble->WaitTimeNow < static_cast<float>(best)) {
            chosen = bubble;
            best = TruncToInt(bubble->WaitTimeNow);
        }
    }
    return chosen ? chosen->Vec2NeedFoodShort(foodId) : engine::Vec2{0, 0};
}

void GameScene::SetPetSpeedPeople(bool on) {
    BoolPetSpeed = on;
    // Set before the bubbles are told below, so the new speed is already in place for them, both
    // when the nuisance starts and when it ends.
    PeopleWaitSpeed = on ? 0.5f : 1.f;
    if (on) McAudio::playEffect(sound_effects::kPetAngry);
    for (GamePeople* people : PeopleNode)
        if (people) people->PeoplePlayPetAct(on);
    for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode)
        if (StillWaiting(bubble)) bubble->PetSetSpeedTimeFunc();
}
