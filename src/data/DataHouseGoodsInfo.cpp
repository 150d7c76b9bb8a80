// Goods counts, the party stage and the choice of menu builder (the builders
// are in DataHouseGoodsInfoMenus*.cpp).
#include "data/DataHouseGoodsInfo.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/RecordIndex.h"

namespace {

// An id without a profile counts as 0 foods.
int foodsOf(bool party, int id) {
    const HouseProfile* profile = HouseProfiles::Profile(party, id);
    return profile ? profile->foods : 0;
}

int kitchensOf(bool party, int id) {
    const HouseProfile* profile = HouseProfiles::Profile(party, id);
    return profile ? profile->kitchens : 0;
}

// Award level -1 (every award passed): the pink and battle slots only.
constexpr int kFinalStages[] = {4, 6, 5, 7};
constexpr int kSecondCycleFrom = 4;  // award level of the second cycle
constexpr int kLateLevelFrom = 20;   // first level index of the late stages

}  // namespace

int DataHouseGoodsInfo::GetSceneFoodsMaxNum(int id, bool party) {
    if (party || LoadingStaticData.BoolParty) return GetSceneFoodsMaxNumParty(id);
    return foodsOf(false, id);
}

int DataHouseGoodsInfo::GetSceneKitchenMaxNum(int id, bool party) {
    if (party || LoadingStaticData.BoolParty) return GetSceneKitchenMaxNumParty(id);
    return kitchensOf(false, id);
}

int DataHouseGoodsInfo::GetSceneFoodsMaxNumParty(int party) {
    return foodsOf(true, party);
}

int DataHouseGoodsInfo::GetSceneKitchenMaxNumParty(int party) {
    return kitchensOf(true, party);
}

// Awards 0 to 3 give stage 0 or 1 by level index. From award 4 on, index 0 gives 4, index 1 gives
// 6, index 19 gives 2 and index 20 gives 3.
int DataHouseGoodsInfo::PartyLevelStage() {
    // A negative index means no usable map, and must be caught before it indexes the award levels.
    const int map = CurrentMapIndex(__func__);
    if (map < 0) return -1;
    const int award = GameInfoStateData.PartyAwardLevel[map];
    const int v = LoadingStaticData.LevelId;
    // Must precede the comparisons below, since -1 is also less than 4 and would pass for an
    // ordinary stage. Here LevelId is a slot from 0 to 3: slot 2 gives stage 5.
    if (award == -1) return v >= 0 && v < 4 ? kFinalStages[v] : -1;
    if (award < -1) return -1;
    if (award < kSecondCycleFrom) return v < kLateLevelFrom ? 0 : 1;
    // The two slots are tested before the late-level split, because 0 and 1 are also below 20 and
    // would end up as stage 2.
    if (v == 0) return 4;
    if (v == 1) return 6;
    return v < kLateLevelFrom ? 2 : 3;
}

void DataHouseGoodsInfo::ReadPeopleKindMenuNeedFood(int id) {
    // The builders only add dishes, so the lists must be cleared first or the previous menu would
    // remain in them.
    GlobalDataSave::InitNeedMenuData();
    if (LoadingStaticData.BoolParty) {
        if (id == 0) PartyMenuNeedClearSandbeach();
        if (id == 1) PartyMenuNeedClearSnowfield();
        // Ids 0 and 1 name houses as well as parties; returning here keeps a party from also
        // getting a house's menu.
        return;
    }
    switch (id) {
        case 0: MenuNeedClearBiscuits(); break;
        case 1: MenuNeedClearWaffle(); break;
        case 2: MenuNeedClearFruitpie(); break;
        case 3: MenuNeedClearCake(); break;
        case 4: MenuNeedClearCoffee(); break;
        case 5: MenuNeedClearSandWich(); break;
        case 6: MenuNeedClearKebab(); break;
        case 7: MenuNeedClearBarbecue(); break;
        case 8: MenuNeedClearPizza(); break;
        default: break;
    }
}
