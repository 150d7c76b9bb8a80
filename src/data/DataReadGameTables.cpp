// DataReadGame: level keys and pay, hero experience, props, and the scroll
// positions of the goods lists.
#include <algorithm>

#include "data/DataReadGame.h"
#include "data/DataTable.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/IntMath.h"

namespace {

constexpr const char* kHouseKeyTable = "DataCsv/LevelInfo/Scene_";
constexpr const char* kPartyKeyTable = "DataCsv/LevelInfo/Party/Party_";
constexpr const char* kKeyTableSuffix = "_Level_Key.csv";
constexpr const char* kPlayerTable = "DataCsv/GameData/Player_Data.csv";
constexpr const char* kPropPriceTable = "DataCsv/ShopInfo/ShopPropInfo.csv";
constexpr const char* kHousePropTable = "DataCsv/SceneInfo/House_Porp_Info.csv";

constexpr int kKeyVariantColumn = 1;
constexpr int kHeartPayColumn = 7;
constexpr int kDishPayColumn = 8;
constexpr int kHousePropColumn = 1;
constexpr int kPartyPropColumn = 8;

// Scroll positions in percent by list size (rows) and row index; three items
// to a row. Lists of up to two rows never scroll.
constexpr int kListRows = 20;
constexpr float kListPositions[kListRows][kListRows] = {
    {},
    {},
    {},
    {0, 0, 100},
    {0, 0, 100, 100},
    {0, 0, 50, 100, 100},
    {0, 0, 33.26f, 65.3f, 100, 100},
    {0, 0, 25.29f, 50, 74.28f, 100, 100},
    {0, 0, 20.25f, 39.89f, 59.39f, 79.03f, 100, 100},
    {0, 0, 16.96f, 33.26f, 49.77f, 66.21f, 82.64f, 100, 100},
    {0, 0, 14.5f, 28.5f, 42.7f, 56.8f, 70.8f, 84.9f, 100, 100},
    {0, 0, 12.7f, 24.89f, 37.34f, 49.61f, 62.05f, 74.33f, 86.68f, 100, 100},
    {0, 0, 11.31f, 22.15f, 33.31f, 44.23f, 55.23f, 66.23f, 77.15f, 88.23f, 100, 100},
    {0, 0, 11.19f, 19.96f, 29.94f, 39.78f, 49.69f, 59.62f, 69.44f, 79.4f, 89.24f, 100, 100},
    {0, 0, 9.06f, 18.14f, 27.15f, 36.23f, 45.18f, 54.25f, 63.27f, 72.22f, 81.3f, 90.19f, 100, 100},
};

}  // namespace

float DataReadGame::ReturnListViewGoodsPostY(int rows, int item) {
    if (rows < 0 || rows >= kListRows || item < 0) return 0;
    const int row = item / 3;
    return row < kListRows ? kListPositions[rows][row] : 0;
}

void DataReadGame::ReadKeyLevelPostData(int house) {
    if (LoadingStaticData.BoolParty) return;
    const HouseProfile* profile = HouseProfiles::Profile(false, house);
    const int levels = profile ? std::min(profile->levels, kLevelRows) : 1;
    const DataTable table(NumberedTable(kHouseKeyTable, house, kKeyTableSuffix),
                          {1, levels, kKeyVariantColumn}, "the levels it lacks take key variant 0");
    for (int v = 0; v < kLevelRows; ++v) KeyLevelPost[v] = table.integer(v + 1, kKeyVariantColumn);
}

int DataReadGame::ReadKeySceneLevelPostData(int house, int level) {
    const int row = SaturatingAdd(level, 1);
    const DataTable table(NumberedTable(kHouseKeyTable, house, kKeyTableSuffix),
                          {row, row, kKeyVariantColumn}, "key variant 0");
    return table.integer(row, kKeyVariantColumn);
}

int DataReadGame::ReadHeartNeedAddMoney(int house, int kind) {
    if (kind != 1 && kind != 2) return 0;
    const char* prefix = LoadingStaticData.BoolParty ? kPartyKeyTable : kHouseKeyTable;
    const int row = GameScaneData.LevelCsvRow;
    const int column = kind == 1 ? kHeartPayColumn : kDishPayColumn;
    const DataTable table(NumberedTable(prefix, house, kKeyTableSuffix), {row, row, column},
                          "no pay");
    return table.integer(row, column);
}

void DataReadGame::ReadPlayerLevelInfoData() {
    const DataTable table(kPlayerTable, {1, kHeroLevels - 1, 1},
                          "the hero levels it lacks need 0 experience");
    for (int n = 1; n < kHeroLevels; ++n) PlayerLevelExp[n] = table.integer(n, 1);
}

void DataReadGame::ReadPropPriceDataInfo() {
    std::fill_n(PropPrice, kPropSlots, 0);
    std::fill_n(PropBuyNum, kPropSlots, 0);
    const DataTable table(kPropPriceTable, {2, kPropSlots, 2},
                          "the props it lacks cost 0 and buy 0");
    for (int p = 1; p < kPropSlots; ++p) {
        PropPrice[p] = table.integer(p + 1, 1);
        PropBuyNum[p] = table.integer(p + 1, 2);
    }
}

int DataReadGame::PropPackPrice(int prop) const {
    return prop > 0 && prop < kPropSlots ? PropBuyNum[prop] : 0;
}

void DataReadGame::ReadPropSceneKind(int house) {
    std::fill_n(HousePropKind, 3, -1);
    const int row = SaturatingAdd(house, 1);
    const int first = LoadingStaticData.BoolParty ? kPartyPropColumn : kHousePropColumn;
    const DataTable table(kHousePropTable, {row, row, first + 2}, "prop kinds 0");
    for (int k = 0; k < 3; ++k) HousePropKind[k] = table.integer(row, first + k);
}
