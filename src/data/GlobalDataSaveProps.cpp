// Props, unlocks, star states and the running level's menu lists.
#include <algorithm>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/RecordIndex.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"

namespace {

using namespace saved_keys;
using SV = SavedValues;

constexpr int kMenuIdsCleared = 20;  // ids of each list zeroed before a level

bool propOk(const char* caller, int prop) {
    return RecordIndexOk(caller, "prop", prop, kPropCount);
}

bool menuKindOk(const char* caller, int kind) {
    return RecordIndexOk(caller, "menu kind", kind, kMenuKindCount);
}

}  // namespace

void GlobalDataSave::SetPropBoolUse(int prop, bool on) {
    // Not saved; InitPropData turns the flag off again.
    if (propOk(__func__, prop)) GameInfoStateData.PropBoolUse[prop] = on;
}

void GlobalDataSave::AddPropNum(int prop, int n, bool reload) {
    if (!propOk(__func__, prop)) return;
    int& count = GameInfoStateData.PropNum[prop];
    // With `reload` the sum starts from the saved count, dropping whatever the record held: if 3
    // is saved and `n` is 2, the result is 5 even if the record said 9. Without it the record is
    // the base.
    if (reload) count = SV::GetIntDataInfoValue(kPropNum, 3, prop, -1, -1);
    count = SaturatingAdd(count, n);
    SV::SetIntDataInfoValue(kPropNum, count, prop, -1, -1);
}

void GlobalDataSave::SetPropNum(int prop, int n) {
    if (!propOk(__func__, prop)) return;
    GameInfoStateData.PropNum[prop] = n;
    SV::SetIntDataInfoValue(kPropNum, n, prop, -1, -1);
}

void GlobalDataSave::SetClearFoodsTrue(int id, int food) {
    // The caller does not say which kind of restaurant `id` means; it is taken from the last
    // loading request, so GotoGameHouseLoading must have set it. SetClearKitchenTrue is told by
    // its caller instead.
    const bool party = LoadingStaticData.BoolParty;
    // The limit follows the kind: id 5 is a valid house but not a valid party. Both indices must
    // pass before anything is written.
    if (!RecordIndexOk(__func__, party ? "party" : "house", id,
                       party ? kPartyCount : kHouseCount) ||
        !RecordIndexOk(__func__, "food", food, kGoodsCount)) {
        return;
    }
    if (party) {
        GameInfoStateData.PartyFoodBoolClear[id][food] = true;
        SV::SetBoolDataInfoValue(kPartyFoodClear, true, id, food, -1);
    } else {
        GameInfoStateData.FoodBoolClear[id][food] = true;
        SV::SetBoolDataInfoValue(kFoodClear, true, id, food, -1);
    }
}

void GlobalDataSave::SetClearKitchenTrue(bool party, int id, int kitchen) {
    if (!RecordIndexOk(__func__, party ? "party" : "house", id,
                       party ? kPartyCount : kHouseCount) ||
        !RecordIndexOk(__func__, "kitchen", kitchen, kGoodsCount)) {
        return;
    }
    if (party) {
        GameInfoStateData.PartyKitchenBoolClear[id][kitchen] = true;
        SV::SetBoolDataInfoValue(kPartyKitchenClear, true, id, kitchen, -1);
    } else {
        GameInfoStateData.KitchenBoolClear[id][kitchen] = true;
        SV::SetBoolDataInfoValue(kKitchenClear, true, id, kitchen, -1);
    }
}

void GlobalDataSave::SetPartyAwardLevel(int party, int level) {
    if (!RecordIndexOk(__func__, "party", party, kPartyCount)) return;
    GameInfoStateData.PartyAwardLevel[party] = level;
    SV::SetIntDataInfoValue(kPartyAwardLevel, level, party, -1, -1);
}

// `row` places the state in the record and `sceneId` in the store, so the two must name the same
// house: the map's first house id plus `row`, as InitNowMapLevelInfo reads it.
void GlobalDataSave::SetNowMapLevelInfo(int sceneId, int row, int level, int state) {
    if (!RecordIndexOk(__func__, "row", row, kMapHouseRows) ||
        !RecordIndexOk(__func__, "level", level, kLevelCount)) {
        return;
    }
    GameInfoStateData.LevelStarState[row][level] = state;
    SV::SetIntDataInfoValue(kLevelStarState, state, sceneId, level, -1);
}

void GlobalDataSave::InitNeedMenuData() {
    GameInfoStateDataStruct& d = GameInfoStateData;
    d.MenuKindSum = 0;
    for (int k = 0; k < kMenuKindCount; ++k) {
        d.MenuKindNum[k] = 0;
        d.MenuShowNum[k] = 0;
        // Ids beyond these may remain from an earlier level. The count reset above is what empties
        // the list, so readers must go by MenuKindNum and not look for a 0.
        std::fill_n(d.MenuKindFoodId[k], kMenuIdsCleared, 0);
    }
}

void GlobalDataSave::NeedMenuAddSumKind() {
    // Kept apart from the lists: adding food ids does not raise this sum, so a menu builder has to
    // count each kind itself.
    GameInfoStateData.MenuKindSum = SaturatingAdd(GameInfoStateData.MenuKindSum, 1);
}

void GlobalDataSave::NeedMenuKindNeedId(int kind, int foodId) {
    if (!menuKindOk(__func__, kind)) return;
    int& count = GameInfoStateData.MenuKindNum[kind];
    // A full list drops further ids without a message. Otherwise the id goes in at the old count,
    // which then rises: the first lands at index 0 and leaves a count of 1.
    if (count < 0 || count >= kMenuFoodMax) return;
    GameInfoStateData.MenuKindFoodId[kind][count++] = foodId;
}

void GlobalDataSave::SetAddMenuShowNum(int kind) {
    if (!menuKindOk(__func__, kind)) return;
    int& shown = GameInfoStateData.MenuShowNum[kind];
    shown = SaturatingAdd(shown, 1);
}

bool GlobalDataSave::BoolMenuShow(int kind, int limit) {
    // The limit itself is excluded: with limit 2, one shown still gives true and two give false. A
    // bad kind counts as not showable.
    return menuKindOk(__func__, kind) && GameInfoStateData.MenuShowNum[kind] < limit;
}

void GlobalDataSave::MenuShowClearNum(int kind, bool step) {
    if (!menuKindOk(__func__, kind)) return;
    int& shown = GameInfoStateData.MenuShowNum[kind];
    // A step takes one off and stops at 0, so 3 becomes 2; without `step` the count goes straight
    // to 0.
    shown = step && shown > 0 ? shown - 1 : 0;
}
