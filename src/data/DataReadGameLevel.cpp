// DataReadGame: the level tables. A level row gives the level's mode (a
// number of customers or a time limit), the rates its counts come from, the
// deductions that make its target, its forbidden event and its target kind.
#include <cmath>
#include <cstdint>
#include <string>

#include "data/DataHouseGoodsInfo.h"
#include "data/DataReadGame.h"
#include "data/DataTable.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/NewGameDataInfoClass.h"
#include "data/RecordIndex.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "engine/base/Log.h"

namespace {

using SV = SavedValues;

constexpr const char* kHouseLevelTable = "DataCsv/LevelInfo/Scene_";
constexpr const char* kPartyLevelTable = "DataCsv/LevelInfo/Party/Party_";
constexpr const char* kLevelTableSuffix = "_Level.csv";

enum Column : int {
    kType = 1,           // 1 a number of customers, 2 a time limit
    kRate = 2,           // seconds per customer (timed)
    kFactor = 3,         // target coins per dish ordered
    kPerCustomer = 4,    // dishes per customer
    kHeartCut = 5,       // customers taken off a hearts target
    kDishCut = 6,        // dishes taken off a dishes target
    kTimedHeartCut = 7,  // more customers off, timed levels
    kSpecialBase = 7,    // customers or seconds of a special row
    kTimedDishCut = 8,   // more dishes off, timed levels
    kFailure = 11,       // forbidden event
    kFirstTargetKind = 12,
    kBase = 16,  // customers or seconds
};

enum TargetKind : int { kHearts = 1, kDishes = 2, kCoins = 3 };
constexpr int kCounted = 1;
constexpr int kTimed = 2;
constexpr double kTimedLeadSeconds = 11;  // before the first customer comes
constexpr const char* kMissingRowResult = "its cells read as 0";

// Target kinds of a special level by order id and index id.
constexpr int kOrderIds = 6;
constexpr int kIndexIds = 3;
constexpr int kTargetOrder[kOrderIds][kIndexIds] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                                    {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
// The house's special rows are 46 and 47, picked by its people time.
constexpr int kSpecialRowBase = 45;
constexpr int kSpecialRowOffset[] = {1, 1, 2, 1, 2};
// Party rows: the second cycle, the pay row of later stages, special slots.
constexpr int kSecondCycleRowOffset = 45;
constexpr int kLatePayRow = 41;
constexpr int kPartySlotRows[] = {90, 95, 100, 105};  // slots 5, 6, 7, 8
constexpr int kSlotTimes = 2;                         // alternating people time 0 or 1

// What a variant of an ordinary house level changes.
struct VariantRule {
    int targetColumn;
    int moreCustomers;
    int moreSeconds;
};
constexpr VariantRule kVariants[] = {{12, 0, 0}, {13, 2, 5}, {14, 3, 10}, {14, 0, 0}};

struct LevelRow {
    int type = 0;
    int base = 0;
    double rate = 0;
    double factor = 0;
    double perCustomer = 0;
    int heartCut = 0;
    int dishCut = 0;
    int timedHeartCut = 0;  // used by ordinary rows of timed (type 2) levels only
    int timedDishCut = 0;
    int moreCustomers = 0;
    int moreSeconds = 0;
};

struct SpecialSetup {
    int peopleTime;
    int order;
    int index;
    int failure;
};

int validIndex(const char* what, int value, int count) {
    if (value >= 0 && value < count) return value;
    engine::log("DataReadGame: %s %d outside 0-%d; 0 taken", what, value, count - 1);
    return 0;
}

int targetKindOf(int order, int index) {
    return kTargetOrder[validIndex("order id", order, kOrderIds)]
                       [validIndex("index id", index, kIndexIds)];
}

void readRates(const DataTable& table, int row, LevelRow& out) {
    out.rate = table.real(row, kRate);
    out.factor = table.real(row, kFactor);
    out.perCustomer = table.real(row, kPerCustomer);
}

// Customers of a timed level: one per `rate` seconds after the lead-in, at
// least 1 and at most as many as a level holds.
int timedCustomers(int seconds, double rate) {
    const double n = std::trunc((seconds - kTimedLeadSeconds) / rate);
    if (n < 2) return 1;
    if (n <= DataReadGame::kMaxCustomers) return static_cast<int>(n);
    engine::log("DataReadGame: %d s at %g s per customer gives %g customers; %d taken", seconds,
                rate, n, DataReadGame::kMaxCustomers);
    return DataReadGame::kMaxCustomers;
}

// The level's customers or seconds, dishes and target from one row.
void countLevel(const LevelRow& row, bool timedCuts, DataReadGame& out) {
    out.LevelTargetNum = 0;
    out.LevelPeopleRate = row.rate;
    int customers = 0;
    if (row.type == kCounted) {
        customers = SaturatingAdd(row.base, row.moreCustomers);
        if (customers > DataReadGame::kMaxCustomers) {
            engine::log("DataReadGame: %d customers; %d taken", customers,
                        DataReadGame::kMaxCustomers);
            customers = DataReadGame::kMaxCustomers;
        }
        out.LevelPeopleTime = customers;
    } else {
        const int seconds = SaturatingAdd(row.base, row.moreSeconds);
        out.LevelPeopleTime = seconds;
        if (!(row.rate > 0)) out.LevelPeopleRate = 1;
        customers = timedCustomers(seconds, out.LevelPeopleRate);
    }
    const int need = TruncToInt(row.perCustomer * customers);
    out.LevelNeedSum = need;
    const bool cutMore = timedCuts && row.type == kTimed;
    switch (GameScaneData.WinConKind) {
        case kCoins: out.LevelTargetNum = TruncToInt(row.factor * need); break;
        case kDishes:
            out.LevelTargetNum =
                SaturateToInt(int64_t{need} - row.dishCut - (cutMore ? row.timedDishCut : 0));
            break;
        case kHearts:
            out.LevelTargetNum = SaturateToInt(int64_t{customers} - row.heartCut -
                                               (cutMore ? row.timedHeartCut : 0));
            break;
        default: break;
    }
}

// An ordinary row: mode, event, customers or seconds and deductions.
LevelRow ordinaryRow(const DataTable& table, int row) {
    LevelRow out;
    out.type = table.integer(row, kType);
    out.base = table.integer(row, kBase);
    out.heartCut = table.integer(row, kHeartCut);
    out.dishCut = table.integer(row, kDishCut);
    out.timedHeartCut = table.integer(row, kTimedHeartCut);
    out.timedDishCut = table.integer(row, kTimedDishCut);
    GameScaneData.TimeNumKind = out.type;
    GameScaneData.FailureKind = table.integer(row, kFailure);
    return out;
}

// A special row: the rotation gives its target kind and forbidden event.
void countSpecialRow(const DataTable& table, int row, const SpecialSetup& setup,
                     DataReadGame& out) {
    GameScaneData.WinConKind = targetKindOf(setup.order, setup.index);
    LevelRow level;
    level.type = table.integer(row, kType);
    level.base = table.integer(row, kSpecialBase);
    level.heartCut = table.integer(row, kHeartCut);
    level.dishCut = table.integer(row, kDishCut);
    readRates(table, row, level);
    GameScaneData.TimeNumKind = level.type;
    GameScaneData.FailureKind = setup.failure;
    countLevel(level, false, out);
}

// Levels of the house played so far: from level 0 up to the first one
// without a star state.
int playedLevels(int house) {
    const int row = NewGameDataInfoClass::GetMapInitHouseInitId(house);
    if (!RecordIndexOk("DataReadGame", "house row", row, kMapHouseRows)) return 0;
    int played = 0;
    while (played < DataReadGame::kLevelRows && GameInfoStateData.LevelStarState[row][played] >= 0)
        ++played;
    return played;
}

// A level replayed more than five behind the furthest played one takes its
// rates from the nearest row at or below row played - 5 of the same mode.
int rateRow(const DataTable& table, int played, int level, int type) {
    const int own = SaturatingAdd(level, 1);
    if (int64_t{played} - level <= 5 || played <= 5) return own;
    for (int r = played - 5; r >= 1; --r) {
        if (table.integer(r, kType) == type) return r;
    }
    return own;
}

SpecialSetup partySlotSetup(int party, int slot) {
    if (slot == 5 || slot == 6) {
        return {SV::GetIntDataInfoValue(saved_keys::kPartyPinkTime, 0, party, slot, -1),
                SV::GetIntDataInfoValue(saved_keys::kPartyPinkOrder, 0, party, slot, -1),
                SV::GetIntDataInfoValue(saved_keys::kPartyPinkIndex, 0, party, slot, -1),
                SV::GetIntDataInfoValue(saved_keys::kPartyPinkFailure, 1, party, slot, -1)};
    }
    const int time =
        slot == 7 ? SV::GetIntDataInfoValue(saved_keys::kBattleTime, 0, party, -1, -1) : 0;
    return {time, SV::GetIntDataInfoValue(saved_keys::kBattleOrder, 0, party, slot, -1),
            SV::GetIntDataInfoValue(saved_keys::kBattleIndex, 0, party, slot, -1),
            SV::GetIntDataInfoValue(saved_keys::kBattleFailure, 1, party, slot, -1)};
}

}  // namespace

void DataReadGame::ReadLevelTargetInfoData(int house, int level, int variant) {
    LevelTargetNum = 0;
    LevelPeopleTime = 0;
    LevelNeedSum = 0;
    if (LoadingStaticData.BoolParty) {
        ReadLevelTargetInfoDataParty(house, level, variant);
        return;
    }
    if (variant == 4) {
        GameScaneData.LevelCsvRow = SaturatingAdd(level, 1);
        ReadLevelTargetInfoDataPink(house);
        return;
    }
    const VariantRule& rule = kVariants[validIndex("level variant", variant, 4)];
    const int own = SaturatingAdd(level, 1);
    const DataTable table(NumberedTable(kHouseLevelTable, house, kLevelTableSuffix),
                          {own, own, kBase}, kMissingRowResult);
    GameScaneData.WinConKind = table.integer(own, rule.targetColumn);
    LevelRow row = ordinaryRow(table, own);
    const int rates = rateRow(table, playedLevels(house), level, row.type);
    GameScaneData.LevelCsvRow = rates;
    readRates(table, rates, row);
    row.moreCustomers = rule.moreCustomers;
    row.moreSeconds = rule.moreSeconds;
    countLevel(row, true, *this);
}

void DataReadGame::ReadLevelTargetInfoDataPink(int house) {
    const SpecialSetup setup{
        SV::GetIntDataInfoValue(saved_keys::kHousePinkTime, 0, house, -1, -1),
        SV::GetIntDataInfoValue(saved_keys::kHousePinkOrder, 0, house, -1, -1),
        SV::GetIntDataInfoValue(saved_keys::kHousePinkIndex, 0, house, -1, -1),
        SV::GetIntDataInfoValue(saved_keys::kHousePinkFailure, 1, house, -1, -1)};
    const int time = validIndex("special people time", setup.peopleTime, 5);
    const int row = kSpecialRowBase + kSpecialRowOffset[time];
    const DataTable table(NumberedTable(kHouseLevelTable, house, kLevelTableSuffix),
                          {row, row, kSpecialBase}, kMissingRowResult);
    countSpecialRow(table, row, setup, *this);
}

void DataReadGame::ReadLevelTargetInfoDataParty(int party, int level, int variant) {
    LevelTargetNum = 0;
    LevelPeopleTime = 0;
    LevelNeedSum = 0;
    const std::string path = NumberedTable(kPartyLevelTable, party, kLevelTableSuffix);
    if (variant >= 5 && variant <= 8) {
        const SpecialSetup setup = partySlotSetup(party, variant);
        const int time =
            variant == 8 ? 0 : validIndex("slot people time", setup.peopleTime, kSlotTimes);
        const int row = kPartySlotRows[variant - 5] + time;
        const DataTable table(path, {row, row, kSpecialBase}, kMissingRowResult);
        GameScaneData.LevelCsvRow = kLatePayRow;
        countSpecialRow(table, row, setup, *this);
        return;
    }
    if (variant != 0 && variant != 3) {
        engine::log("DataReadGame: party level variant %d; read as an ordinary level", variant);
    }
    const int award = RecordIndexOk(__func__, "party", party, kPartyCount)
                          ? GameInfoStateData.PartyAwardLevel[party]
                          : 0;
    const int row = SaturatingAdd(level, award > 3 ? kSecondCycleRowOffset : 1);
    const DataTable table(path, {row, row, kBase}, kMissingRowResult);
    const int stage = DataHouseGoodsInfo::PartyLevelStage();
    GameScaneData.LevelCsvRow = stage == 0 || stage == 1 ? SaturatingAdd(level, 1) : kLatePayRow;
    GameScaneData.WinConKind = table.integer(row, kFirstTargetKind);
    LevelRow counts = ordinaryRow(table, row);
    readRates(table, row, counts);
    countLevel(counts, true, *this);
}
