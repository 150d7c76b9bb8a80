// When the map's tutorials start, and the day tasks' activity points.

#include "data/CSVFile.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/MapBoolClearTpye.h"
#include "data/RecordIndex.h"
#include "data/SavedKeys.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;

constexpr int kNo = -1;

constexpr const char* kDayTaskTable = "DataCsv/SceneInfo/Map_DayTask.csv";
constexpr int kDayTaskCount = 5;
constexpr int kTargetColumn = 1;
constexpr int kPointsColumn = 2;

// How a rule reads its a and b; the brackets give their meaning in that order, with - for a value
// the check ignores.
enum class Need {
    LevelOpen,        // (house, level) is open but not yet won
    PartyLevel,       // (party, level): the party's current level
    MapKeysAtLeast,   // (map, keys)
    NowMapKeysEqual,  // (-, keys) on the current map
    PropLocked,       // (prop, -)
};

struct TeachRule {
    int teachId;
    bool needsPending;  // the tutorial must still be pending
    Need need;
    int a, b;
    int prop;  // unlocked when still locked (-1: none); the buttons show with it
    int buttons[2];
};

// The first row with the asked id decides. Row 8, for example, needs its tutorial pending and
// level 9 of house 0 open; it then unlocks prop 0 and shows BtnCandies.
constexpr TeachRule kTeachRules[] = {
    {8, true, Need::LevelOpen, 0, 9, 0, {BtnCandies, kNo}},
    {13, true, Need::LevelOpen, 0, 11, 5, {kNo, kNo}},
    {17, true, Need::LevelOpen, 1, 19, 6, {kNo, kNo}},
    {20, true, Need::LevelOpen, 2, 29, 7, {kNo, kNo}},
    {21, false, Need::PropLocked, 1, kNo, 1, {kNo, kNo}},
    {26, true, Need::LevelOpen, 4, 9, 8, {kNo, kNo}},
    {30, true, Need::PartyLevel, 0, 4, 9, {kNo, kNo}},
    {33, true, Need::MapKeysAtLeast, 0, 35, kNo, {BtnClothing, kNo}},
    {37, true, Need::NowMapKeysEqual, kNo, 5, kNo, {kNo, kNo}},
    {38, true, Need::NowMapKeysEqual, kNo, 10, kNo, {kNo, kNo}},
};

constexpr int kPartyTeach = 34;
constexpr int kPartyTeachKeysAbove = 44;

// A tutorial with nothing saved counts as pending.
bool pending(int teachId) {
    return GC::GetBoolDataInfoValue(saved_keys::kTeachPending, true, teachId, kNo, kNo);
}

bool propUnlocked(int prop) {
    return GC::GetBoolDataInfoValue(saved_keys::kPropClear, false, prop, kNo, kNo);
}

int mapKeys(int map) {
    return GC::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, map, kNo, kNo);
}

bool needMet(const TeachRule& r) {
    switch (r.need) {
        case Need::LevelOpen:
            // The default of -1 keeps a level without a saved state from passing as open, which is
            // state 0.
            return GC::GetIntDataInfoValue(saved_keys::kLevelStarState, -1, r.a, r.b, kNo) == 0;
        case Need::PartyLevel:
            return GC::GetIntDataInfoValue(saved_keys::kPartyLevel, 0, r.a, kNo, kNo) == r.b;
        case Need::MapKeysAtLeast: return mapKeys(r.a) >= r.b;
        case Need::NowMapKeysEqual: {
            // A negative index means there is no current map, so the need is not met. The count
            // must match exactly: with b = 5, a map holding 6 keys does not pass.
            const int map = CurrentMapIndex("GameControl::GetTeachBoolRun");
            return map >= 0 && mapKeys(map) == r.b;
        }
        case Need::PropLocked: return !propUnlocked(r.a);
    }
    return false;
}

void showButtons(const TeachRule& r) {
    for (int button : r.buttons) {
        if (button != kNo)
            GlobalDataSave::SetMapBtnClear(static_cast<MapBoolClearTpye>(button), true);
    }
}

// A rule without a prop shows its buttons each time it is applied. With a prop, the buttons show
// only in the call that unlocks it; if it was unlocked before, nothing changes, yet
// GetTeachBoolRun still answers true.
void applyRule(const TeachRule& r) {
    if (r.prop == kNo) {
        showButtons(r);
        return;
    }
    if (propUnlocked(r.prop)) return;
    GC::SetBoolDataInfoValue(saved_keys::kPropClear, true, r.prop, kNo, kNo);
    showButtons(r);
}

// The party tutorial runs on map 0 once the party can be opened; elsewhere
// the party button is simply shown.
bool partyTeachRun() {
    const int map = DataStaticMap.MapId;
    if (map != 0) {
        GlobalDataSave::SetMapBtnClear(BtnParty, true);
        return false;
    }
    // This test comes before the key count: once the flag is saved, the tutorial is marked as no
    // longer pending and cannot start, however many keys there are.
    if (GC::GetBoolDataInfoValue(saved_keys::kPartyClear, false, 0, kNo, kNo)) {
        GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kPartyTeach, kNo, kNo);
        return false;
    }
    // The limit itself is not enough: 44 keys give false, 45 start the tutorial.
    if (!pending(kPartyTeach) || mapKeys(0) <= kPartyTeachKeysAbove) return false;
    GlobalDataSave::SetMapBtnClear(BtnParty, true);
    GlobalDataSave::SetMapBtnClear(BtnClothing, true);
    return true;
}

}  // namespace

// More than a query: a true answer may also unlock a prop and show buttons, so call it when the
// tutorial is about to start. Nothing is changed for a table rule until both the pending flag and
// the need have passed. The pending flag stays set on true, and an unknown id gives false.
bool GameControl::GetTeachBoolRun(int teachId) {
    if (teachId == kPartyTeach) return partyTeachRun();
    for (const TeachRule& r : kTeachRules) {
        if (r.teachId != teachId) continue;
        if (r.needsPending && !pending(teachId)) return false;
        if (!needMet(r)) return false;
        applyRule(r);
        return true;
    }
    return false;
}

void GameControl::SetTaskSaveAddData(int task) {
    SetAddIntDataInfoValue(saved_keys::kDayTaskNum, 1, task, kNo);
}

// A table that cannot be read gives nothing (rather than marking every task
// as paid with 0 points).
void GameControl::SetTaskBoolAddVitality() {
    CSVFile table(",");
    const char* result = "the tasks it lacks give no activity points";
    // A table that opened with faults but has some rows is still used; the loop stops where its
    // rows end.
    if (!table.openFor(kDayTaskTable, {1, kDayTaskCount, kPointsColumn}, result) &&
        table.rowCount() == 0) {
        return;
    }
    for (int task = 0; task < kDayTaskCount; ++task) {
        // Row 0 is skipped, so task 0 is in row 1 and task 4 in row 5.
        const int row = task + 1;
        // The row count is tested before the cell is read. A missing row or an empty points cell
        // ends the whole loop, so the tasks after it are not paid in this call either.
        if (row >= table.rowCount() || *table.getData(row, kPointsColumn) == '\0') break;
        // The given flag makes repeated calls harmless: a task with target 3, count 3 and 10
        // points adds 10 to the day and week sums once, and later calls pass over it while the
        // flag stays set.
        if (GetBoolDataInfoValue(saved_keys::kDayTaskGiven, false, task, kNo, kNo)) continue;
        const int target = CsvCellToInt(table.getData(row, kTargetColumn));
        if (GetIntDataInfoValue(saved_keys::kDayTaskNum, 0, task, kNo, kNo) < target) continue;
        const int points = CsvCellToInt(table.getData(row, kPointsColumn));
        SetBoolDataInfoValue(saved_keys::kDayTaskGiven, true, task, kNo, kNo);
        SetAddIntDataInfoValue(saved_keys::kDayVitSum, points, kNo, kNo);
        SetAddIntDataInfoValue(saved_keys::kWeekVitSum, points, kNo, kNo);
    }
}
