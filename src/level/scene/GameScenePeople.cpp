// The customer flow of the level scene: patience and tip per look, the
// customer count and the order counts, the spawn timer, seating, arrival,
// leaving and the time-up departures.
#include <algorithm>

#include "data/DataHouseGoodsInfo.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/customers/GamePeople.h"
#include "level/customers/GamePeopleMove.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/customers/PeopleSpawnKey.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "toolkit/GameControl.h"

namespace {

// Seconds before the first customer tick of a level without a tutorial.
constexpr float kFirstSpawnDelay = 5.f;
// Seconds between a customer's removal and the retry that may fill the freed seat.
constexpr float kRefillSpawnDelay = 0.5f;
// Shortest time between two granted customer voices.
constexpr float kVoiceGapSeconds = 4.f;
constexpr int kPartyChallengeDefault = 5;

// Extra patience ticks by house 0-8 and by party venue 0-1.
constexpr int kHouseExtraPatience[] = {25, 22, 22, 22, 22, 20, 20, 20, 15};
// Used in place of the house table when the level is a party, where HouseId holds the venue.
constexpr int kVenueExtraPatience[] = {20, 22};
// Patience a party level loses by its stage 0-7.
constexpr int kStageCut[] = {0, 4, 6, 9, 4, 9, 6, 12};
// Party stages whose levels take a challenge attempt.
constexpr int kChallengeStages[] = {6, 7};

// The bound comes from the array itself, so a longer table needs no change here. The negative test
// must come before the cast, as -1 would turn into a huge size_t. An index off the table adds no
// patience and is logged under the name in `what`.
template <size_t N>
int fromTable(const int (&table)[N], int index, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < N) return table[index];
    engine::log("GameScene: no %s for %d; 0 taken", what, index);
    return 0;
}

// Row of the look tables to read; a map id off the table falls back to map 0, so the indexing
// below stays in bounds.
int lookMap() {
    const int m = DataStaticMap.MapId;
    return m >= 0 && m < kMapCount ? m : 0;
}

// The tutorials of the first house that force the first order counts: the
// running tutorial id and how many first customers order one dish. The
// first level's lesson makes one biscuit and one drink for its two
// customers, so a level row giving either more would hold it for ever.
struct ForcedOrders {
    // Compared with TeachScriptId of the running tutorial.
    int teachId;
    int customers;
};
// With tutorial 4 the first three order counts become 1, with tutorial 3 only the first, with
// tutorial 0 the first two.
constexpr ForcedOrders kForcedOrders[] = {{4, 3}, {3, 1}, {0, 2}};

}  // namespace

// Works out patience as the look's wait plus the extra, less the stage cut in a party. House 0
// gives wait + 25; venue 1 at stage 3 gives wait + 22 - 9, so wait + 13. On a challenge stage it
// also spends an attempt, so a second call for the same level spends another.
void GameScene::InitPeopleLookInfo() {
    const int m = lookMap();
    const bool party = LoadingStaticData.BoolParty;
    // Stays -1 outside a party, which the range test below turns into a cut of 0.
    const int stage = party ? DataHouseGoodsInfo::PartyLevelStage() : -1;
    const int extra = party ? fromTable(kVenueExtraPatience, LoadingStaticData.HouseId, "venue")
                            : fromTable(kHouseExtraPatience, LoadingStaticData.HouseId, "house");
    const int cut =
        stage >= 0 && stage < static_cast<int>(std::size(kStageCut)) ? kStageCut[stage] : 0;
    for (int look = 0; look < kHeroCount; ++look) {
        // Outside a party every look takes the hero numbers; in a party only the looks marked
        // special for this map do.
        const bool hero = !party || PeopleSaveLook.BoolClothSpecial[m][look];
        const double wait =
            hero ? PeopleSaveLook.HeroWaitTime[m][look] : PeopleSaveLook.PublicWaitTime[m][look];
        const int tip =
            hero ? PeopleSaveLook.HeroAddMoney[m][look] : PeopleSaveLook.PublicAddMoney[m][look];
        const double patience = wait + extra - (party ? cut : 0);
        GlobalDataSave::ConstSetClothGameInfo(PeopleData::ClothWaitTime, look,
                                              SaturateDoubleToInt(patience));
        GlobalDataSave::ConstSetClothGameInfo(PeopleData::ClothAddMoney, look, tip);
    }
    if (!party || std::find(std::begin(kChallengeStages), std::end(kChallengeStages), stage) ==
                      std::end(kChallengeStages)) {
        return;
    }
    const int left = GameControl::GetIntDataInfoValue(saved_keys::kPartyChallengeNum,
                                                      kPartyChallengeDefault, -1, -1, -1);
    // Never stored below 0: with 0 attempts left, 0 - 1 is raised back to 0.
    GameControl::SetIntDataInfoValue(saved_keys::kPartyChallengeNum, std::max(0, left - 1), -1, -1,
                                     -1);
}

// Creates the customer nodes of all slots once; later customers reuse them through BoolPeopleFree.
// Needs the status bar for the counts and the game layer as parent, and BoolTeach must already be
// set, since a tutorial level does not start the spawn timer here.
void GameScene::CreateGamePeopleFunc() {
    if (StatusBar == nullptr || GameLayer == nullptr) {
        engine::log("GameScene: no status bar or game layer; no customers");
        return;
    }
    // The order counts hold 500 customers; a longer level (a long time limit
    // at a short rate) takes its counts round again.
    const int sum = StatusBar->ReturnPeopleSum();
    PeopleSumNum = std::min(sum, GameLevelConfiguration::kMaxCustomers);
    if (sum > GameLevelConfiguration::kMaxCustomers) {
        engine::log("GameScene: %d customers; order counts of %d taken", sum,
                    GameLevelConfiguration::kMaxCustomers);
    }
    DataPeopleNeedNumCount(StatusBar->LevelNeedSum, PeopleSumNum);
    for (int k = 0; k < kPeopleSlots; ++k) {
        PeopleNode[k] = GamePeople::create(this);
        // A slot whose node could not be made stays null, and the methods below pass over it.
        if (PeopleNode[k] != nullptr) GameLayer->addChild(PeopleNode[k], kZPeople);
    }
    PeopleWaitCreateNum = 0;
    if (!BoolTeach) {
        TeachEndPeopleCreate(kFirstSpawnDelay);
        return;
    }
    const GameSceneTeachCom* teach = RestaurantTeachNode();
    if (LoadingStaticData.BoolParty || LoadingStaticData.HouseId != 0 || !teach) return;
    for (const ForcedOrders& forced : kForcedOrders) {
        if (teach->TeachScriptId != forced.teachId) continue;
        // Written after the level's own counts, so that the tutorial's single-dish orders have the
        // last word.
        std::fill_n(PeopleNeedNum, forced.customers, 1);
    }
}

// Starts the repeating spawn timer. The interval is the level's rate from the status bar, or one
// second without one; the delay is the caller's.
void GameScene::TeachEndPeopleCreate(float delay) {
    schedule([this](float dt) { AutoCreatePeople(dt); },
             static_cast<float>(StatusBar != nullptr ? StatusBar->LevelPeopleRate : 1.0),
             engine::Node::kRepeatForever, delay, kPeopleSpawnKey);
}

// Adds one customer to those due, then tries to seat one at once. With every seat taken the count
// stays, and the retry in DeletePeople can use it.
void GameScene::AutoCreatePeople(float) {
    PeopleWaitCreateNum += 1;
    CreatePeopleFunc();
}

// Seats one customer at most per call, in the first free slot whose node accepts the entry. Slot
// and seat are separate numbers: the slot picks the node, the seat the place it goes to.
void GameScene::CreatePeopleFunc() {
    if (PeopleWaitCreateNum < 1 || BoolGameOver) return;
    for (int k = 0; k < kPeopleSlots; ++k) {
        GamePeople* people = PeopleNode[k];
        if (people == nullptr || !people->BoolPeopleFree) continue;
        const int seat = BoolTeach ? TeachPeoplePost : BreakPeoplePost();
        if (seat < 0 || seat >= kSeatCount) {
            // -1 is the ordinary answer for no seat and passes silently; other values off the
            // range are logged.
            if (seat != -1) engine::log("GameScene: seat %d outside 0-3; no customer", seat);
            continue;
        }
        if (!people->CreatePeopleEnter(k, seat)) continue;
        // Marked only once the entry has succeeded, so a refused one leaves the seat open for the
        // next slot. DeletePeople clears the mark.
        PeopleBoolPost[seat] = true;
        SetPeopleNodeZoder(k, kZPeople);
        return;
    }
}

// Gives a seated customer an order bubble and the next order count in turn. If the bubble cannot
// be made, no count is used up.
void GameScene::PeopleShowNeedFood(int slot, int seat) {
    if (slot < 0 || slot >= kPeopleSlots) return;
    SetPeopleNodeZoder(slot, kZPeopleSeated);
    GamePeopleNeedFood* bubble = GamePeopleNeedFood::create(this, slot);
    if (bubble == nullptr) return;
    PeopleNeedFoodNode[slot] = bubble;
    GameLayer->addChild(bubble, kZNeedFood);
    // At least 1, so that a level with no customers still reads entry 0.
    const int count = std::clamp(PeopleSumNum, 1, GameLevelConfiguration::kMaxCustomers);
    if (PeopleNeedIndex < 0 || PeopleNeedIndex >= count) PeopleNeedIndex = 0;
    bubble->CreateNeedFood(seat, PeopleNeedNum[PeopleNeedIndex]);
    // Goes round within the count: with 3 customers the index runs 0, 1, 2, 0.
    PeopleNeedIndex = PeopleNeedIndex + 1 >= count ? 0 : PeopleNeedIndex + 1;
}

// Starts the walk out and asks for the next tutorial step. The seat is not freed here but in
// DeletePeople.
void GameScene::GamePeopleLeave(int slot) {
    if (slot < 0 || slot >= kPeopleSlots || PeopleNode[slot] == nullptr) return;
    SetPeopleNodeZoder(slot, kZPeople);
    if (GamePeopleMove* move = PeopleNode[slot]->PeopleMove) move->PeopleMoveLeave();
    GameTeachSceneNextStep(false);
}

// Frees the seat before the retry is queued, so that the retry can hand it out again. Seat and
// slot are checked apart, so a bad slot number still frees a good seat.
void GameScene::DeletePeople(int slot, int seat) {
    if (seat >= 0 && seat < kSeatCount) PeopleBoolPost[seat] = false;
    if (slot >= 0 && slot < kPeopleSlots && PeopleNode[slot] != nullptr) {
        PeopleNode[slot]->DeletePeople();
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kRefillSpawnDelay),
                                       engine::CallFunc::create([this] { CreatePeopleFunc(); })));
}

void GameScene::DeletePeopleNeedNode(int slot) {
    if (slot < 0 || slot >= kPeopleSlots) return;
    GamePeopleNeedFood* bubble = PeopleNeedFoodNode[slot];
    // Cleared before the removal, so that nothing reached from it can find the outgoing bubble
    // through the array.
    PeopleNeedFoodNode[slot] = nullptr;
    if (bubble != nullptr) bubble->removeFromParent();
}

void GameScene::SetPeopleNodeZoder(int slot, int z) {
    if (slot < 0 || slot >= kPeopleSlots || PeopleNode[slot] == nullptr) return;
    if (PeopleNode[slot]->getParent() != nullptr) {
        PeopleNode[slot]->getParent()->reorderChild(PeopleNode[slot], z);
    }
}

// Asking also claims the turn: true closes the gate for four seconds, so call it only when a voice
// will follow. After a grant at 0 s, a call at 3 s gets false.
bool GameScene::GetPlayPeopleSound() {
    if (!BoolPeopleSound) return false;
    BoolPeopleSound = false;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kVoiceGapSeconds),
                                 engine::CallFunc::create([this] { BoolPeopleSound = true; })));
    return true;
}

void GameScene::SetBoolTeachPeopleWait(bool run) {
    for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode) {
        if (bubble != nullptr) bubble->SetPeopleAutoTimeWait(run);
    }
}

// Does nothing until the time is over. A customer with a bubble leaves through the bubble; one
// without it is turned round only while still on the way in.
void GameScene::PropAllPeopleLeave() {
    if (!BoolTimeOver) return;
    for (int k = 0; k < kPeopleSlots; ++k) {
        if (GamePeopleNeedFood* bubble = PeopleNeedFoodNode[k]) {
            // A dish being shown: the bubble asks again when the show ends.
            if (bubble->BoolNeedOpen && bubble->BoolFoodMove) continue;
            bubble->PeopleLeaveFunc(true);
            continue;
        }
        // Seated customers without a bubble are left alone, as are free slots.
        GamePeople* people = PeopleNode[k];
        if (people != nullptr && !people->BoolPeopleFree && !people->BoolPeopleSit &&
            people->PeopleMove != nullptr) {
            people->PeopleMove->StopAllActLeave();
        }
    }
}
