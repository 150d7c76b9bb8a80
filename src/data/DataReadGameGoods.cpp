// DataReadGame: construction and the goods tables. Item i at upgrade level L
// is row 3i + L + 1 of its table; columns 1-8 are found by their header name.
#include <algorithm>
#include <string>
#include <utility>

#include "data/DataHouseGoodsInfo.h"
#include "data/DataReadGame.h"
#include "data/DataTable.h"
#include "data/EnumMapComeInKind.h"
#include "data/GlobalRecords.h"
#include "data/RecordIndex.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kColumnNames[DataReadGame::kGoodsSlots] = {
    "Level", "UpMoney", "ClearLevel", "UpExperice", "Num", "MakeTime", "BadTime", "GamePrice"};
constexpr int kFirstNamedColumn = 1;
constexpr int kLastNamedColumn = 8;
constexpr int kDisplayOrderColumn = 10;
constexpr int kTopLevel = DataReadGame::kGoodsLevels - 1;
static_assert(saved_bounds::kGoodsLevel.min == 0 && saved_bounds::kGoodsLevel.max == kTopLevel);
constexpr const char* kMissingItemsResult = "the items it lacks read as 0";

// Where one kind of goods lives: its tables and its saved upgrade levels.
struct GoodsKind {
    bool kitchens;
    const char* houseTable;
    const char* partyTable;
    const char* houseLevelKey;
    const char* partyLevelKey;
};

constexpr GoodsKind kKitchens{true, "DataCsv/KitchenData/Kitchen_Scene_",
                              "DataCsv/KitchenData/Party/Kitchen_Party_", saved_keys::kKitchenLevel,
                              saved_keys::kPartyKitchenLevel};
constexpr GoodsKind kFoods{false, "DataCsv/FoodData/Food_Scene_",
                           "DataCsv/FoodData/Party/Food_Party_", saved_keys::kFoodLevel,
                           saved_keys::kPartyFoodLevel};

using LevelBlocks =
    int[DataReadGame::kGoodsMax][DataReadGame::kGoodsLevels][DataReadGame::kGoodsSlots];
using ItemBlocks = int[DataReadGame::kGoodsMax][DataReadGame::kGoodsSlots];

std::string tablePath(const GoodsKind& kind, int id, bool party) {
    return NumberedTable(party ? kind.partyTable : kind.houseTable, id, ".csv");
}

// The header and the three level rows of each of `count` items, through the
// last named column.
TableNeeds levelRowsOf(int count) {
    return {0, 3 * count, kLastNamedColumn};
}

// Items of the house, or of the party while LoadingStaticData.BoolParty is set.
int itemCount(const GoodsKind& kind, int id) {
    return kind.kitchens ? DataHouseGoodsInfo::GetSceneKitchenMaxNum(id, false)
                         : DataHouseGoodsInfo::GetSceneFoodsMaxNum(id, false);
}

int slotOf(const std::string& header) {
    for (int s = 0; s < DataReadGame::kGoodsSlots; ++s) {
        if (header == kColumnNames[s]) return s;
    }
    return -1;
}

// The unlock flags of one house's (party's) items; null (logged) for an id
// outside the records.
const bool* unlockFlags(const GoodsKind& kind, int id, bool party) {
    if (!RecordIndexOk("DataReadGame", party ? "party" : "house", id,
                       party ? kPartyCount : kHouseCount)) {
        return nullptr;
    }
    GameInfoStateDataStruct& d = GameInfoStateData;
    if (party) return kind.kitchens ? d.PartyKitchenBoolClear[id] : d.PartyFoodBoolClear[id];
    return kind.kitchens ? d.KitchenBoolClear[id] : d.FoodBoolClear[id];
}

// The item's saved upgrade level; a stored value outside 0-2 counts as 0.
int savedLevel(const GoodsKind& kind, int id, int item, bool party) {
    const char* key = party ? kind.partyLevelKey : kind.houseLevelKey;
    const int level = SavedValues::GetIntDataInfoValue(key, 0, id, item, -1);
    if (saved_bounds::kGoodsLevel.Holds(level)) return level;
    engine::log("DataReadGame: saved level %d of item %d of %d lies outside 0-%d; 0 taken", level,
                item, id, kTopLevel);
    return 0;
}

void readLevelBlocks(const GoodsKind& kind, int id, LevelBlocks& out) {
    std::fill_n(&out[0][0][0], sizeof(LevelBlocks) / sizeof(int), 0);
    const int count = itemCount(kind, id);
    const DataTable table(tablePath(kind, id, LoadingStaticData.BoolParty), levelRowsOf(count),
                          kMissingItemsResult);
    for (int j = kFirstNamedColumn; j <= kLastNamedColumn; ++j) {
        const int slot = slotOf(table.header(j));
        if (slot < 0) continue;
        for (int i = 0; i < count; ++i) {
            out[i][0][slot] = table.integer(3 * i + 1, j);
            if (slot == DataReadGame::SlotClearLevel) continue;  // first row only
            out[i][1][slot] = table.integer(3 * i + 2, j);
            out[i][2][slot] = table.integer(3 * i + 3, j);
        }
    }
}

// Num, MakeTime, BadTime and GamePrice of each unlocked item at its saved level.
void readCurrentLevels(const GoodsKind& kind, int id, bool party, int count, ItemBlocks& info,
                       bool (&clear)[DataReadGame::kGoodsMax]) {
    const bool* flags = unlockFlags(kind, id, party);
    if (!flags) return;
    const DataTable table(tablePath(kind, id, party), levelRowsOf(count), kMissingItemsResult);
    int slots[kLastNamedColumn + 1];
    for (int j = kFirstNamedColumn; j <= kLastNamedColumn; ++j) {
        const int slot = slotOf(table.header(j));
        slots[j] = slot >= DataReadGame::SlotNum ? slot : -1;
    }
    for (int i = 0; i < count; ++i) {
        clear[i] = flags[i];
        const int row = 3 * i + savedLevel(kind, id, i, party) + 1;
        for (int j = kFirstNamedColumn; j <= kLastNamedColumn; ++j) {
            if (slots[j] >= 0) info[i][slots[j]] = flags[i] ? table.integer(row, j) : 0;
        }
    }
}

// Each unlocked item's block at its saved level; zeros for the others.
void copySavedLevels(const GoodsKind& kind, int id, const LevelBlocks& levels, ItemBlocks& now) {
    std::fill_n(&now[0][0], sizeof(ItemBlocks) / sizeof(int), 0);
    const bool party = LoadingStaticData.BoolParty;
    const bool* flags = unlockFlags(kind, id, party);
    if (!flags) return;
    const int count = itemCount(kind, id);
    for (int i = 0; i < count; ++i) {
        if (!flags[i]) continue;
        const int level = savedLevel(kind, id, i, party);
        std::copy_n(levels[i][level], DataReadGame::kGoodsSlots, now[i]);
    }
}

bool someItemBelowTop(const GoodsKind& kind, int id) {
    const bool party = LoadingStaticData.BoolParty;
    const bool* flags = unlockFlags(kind, id, party);
    if (!flags) return false;
    const int count = itemCount(kind, id);
    for (int i = 0; i < count; ++i) {
        if (flags[i] && savedLevel(kind, id, i, party) < kTopLevel) return true;
    }
    return false;
}

}  // namespace

DataReadGame::DataReadGame()
    : ColumnName{},
      KitchenInfo{},
      FoodInfo{},
      KitchenBoolClear{},
      FoodBoolClear{},
      KitchenLevelInfo{},
      FoodLevelInfo{},
      KitchenNowLevelInfo{},
      FoodNowLevelInfo{},
      LevelTargetNum(0),
      LevelPeopleTime(0),
      LevelNeedSum(0),
      LevelPeopleRate(0),
      GoodsUnlockOrder{},
      KeyLevelPost{},
      PlayerLevelExp{},
      PropPrice{},
      PropBuyNum{},
      HousePropKind{-1, -1, -1} {
    std::copy_n(kColumnNames, kGoodsSlots, ColumnName);
}

void DataReadGame::ReadKitchenData(int house) {
    readLevelBlocks(kKitchens, house, KitchenLevelInfo);
}

void DataReadGame::ReadFoodData(int house) {
    readLevelBlocks(kFoods, house, FoodLevelInfo);
}

void DataReadGame::ReadGameInfoData(int house) {
    clearCurrentLevels();
    readCurrentLevels(kKitchens, house, false,
                      DataHouseGoodsInfo::GetSceneKitchenMaxNum(house, false), KitchenInfo,
                      KitchenBoolClear);
    readCurrentLevels(kFoods, house, false, DataHouseGoodsInfo::GetSceneFoodsMaxNum(house, false),
                      FoodInfo, FoodBoolClear);
}

void DataReadGame::ReadGameInfoDataParty(int party) {
    clearCurrentLevels();
    readCurrentLevels(kKitchens, party, true, DataHouseGoodsInfo::GetSceneKitchenMaxNumParty(party),
                      KitchenInfo, KitchenBoolClear);
    readCurrentLevels(kFoods, party, true, DataHouseGoodsInfo::GetSceneFoodsMaxNumParty(party),
                      FoodInfo, FoodBoolClear);
}

void DataReadGame::clearCurrentLevels() {
    std::fill_n(&KitchenInfo[0][0], kGoodsMax * kGoodsSlots, 0);
    std::fill_n(&FoodInfo[0][0], kGoodsMax * kGoodsSlots, 0);
    std::fill_n(KitchenBoolClear, kGoodsMax, false);
    std::fill_n(FoodBoolClear, kGoodsMax, false);
}

void DataReadGame::ReadGoodsLevelKitchenData(int house) {
    ReadKitchenData(house);
    copySavedLevels(kKitchens, house, KitchenLevelInfo, KitchenNowLevelInfo);
    ReadGoodsLevelFoodData(house);
}

void DataReadGame::ReadGoodsLevelFoodData(int house) {
    ReadFoodData(house);
    copySavedLevels(kFoods, house, FoodLevelInfo, FoodNowLevelInfo);
}

void DataReadGame::GoodsClearUnlockOrder(int house, bool foods) {
    const GoodsKind& kind = foods ? kFoods : kKitchens;
    const int count = itemCount(kind, house);
    const DataTable table(tablePath(kind, house, LoadingStaticData.BoolParty),
                          {1, 3 * count - 2, kDisplayOrderColumn},
                          "the items it lacks come first in the order");
    int key[kGoodsMax];
    int order[kGoodsMax];
    for (int i = 0; i < count; ++i) {
        key[i] = table.integer(3 * i + 1, kDisplayOrderColumn);
        order[i] = i;
    }
    // An exchange sort: which of two equal keys comes first is part of the order.
    for (int k = 0; k + 1 < count; ++k) {
        for (int m = k + 1; m < count; ++m) {
            if (key[m] < key[k]) {
                std::swap(key[m], key[k]);
                std::swap(order[m], order[k]);
            }
        }
    }
    std::copy_n(order, count, GoodsUnlockOrder[foods ? 0 : 1]);
    if (foods) {
        ReadFoodData(house);
    } else {
        ReadKitchenData(house);
    }
}

bool DataReadGame::ReadGoodsKitchenBoolUpMaxLevel(int house) {
    ReadKitchenData(house);
    return someItemBelowTop(kKitchens, house);
}

bool DataReadGame::ReadGoodsFoodsBoolUpMaxLevel(int house) {
    ReadKitchenData(house);
    return someItemBelowTop(kFoods, house);
}

int DataReadGame::ReturnMapLostLevelInfoSceneId(int house) {
    if (ReadGoodsKitchenBoolUpMaxLevel(house)) return ComeInLoseKitchen;
    if (ReadGoodsFoodsBoolUpMaxLevel(house)) return ComeInLoseFood;
    return ComeInLose;
}
