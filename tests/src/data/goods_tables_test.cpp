/*
 * Checks how DataReadGame loads kitchen and food tables, combines them with unlock flags and saved
 * levels, and derives upgrade hints, display order and scroll positions. A test writes a generated
 * CSV asset, raises flags in GameInfoStateData, stores levels under their save keys, then calls a
 * reader and inspects its arrays. Generated cells encode their own item, level and column, so a
 * value taken from the wrong place shows up as a wrong number. The party flag in LoadingStaticData
 * decides whether the shared readers use house or party data.
 */
#include <string>
#include <vector>

#include "data/DataReadGame.h"
#include "data/EnumMapComeInKind.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

// Cell (3i + L + 1, j) of the fixture tables: 1000 + 100 i + 10 L + j.
int cell(int item, int level, int column) {
    return 1000 + 100 * item + 10 * level + column;
}

// A goods table with the given header cells for columns 1-8 (and 9 and 10),
// display-order keys in column 10 and lines ending in `eol`.
std::string goodsTable(const std::vector<std::string>& headers, int items,
                       const std::vector<int>& order = {}, const char* eol = "\n") {
    // This is column 0, which holds the item names; the given headers start at column 1.
    std::string text = "Name";
    for (const std::string& h : headers) text.append(",").append(h);
    text += eol;
    for (int i = 0; i < items; ++i) {
        // An item takes three consecutive rows, one per level, so item 2 at level 1 is the eighth
        // data row.
        for (int level = 0; level < 3; ++level) {
            text.append("Item").append(std::to_string(i));
            for (int j = 1; j <= 9; ++j) text.append(",").append(std::to_string(cell(i, level, j)));
            // Items beyond the end of `order` get key 0, so a table built without keys has equal
            // keys throughout.
            const int key = i < static_cast<int>(order.size()) ? order[i] : 0;
            // The key belongs to the level 0 row. The other two rows carry 99, which would upset
            // the expected order if a key were read from them.
            text.append(",").append(std::to_string(level == 0 ? key : 99)).append(eol);
        }
    }
    return text;
}

// The position gives the column: "Level" is column 1 and "GamePrice" column 8, hence cell(i, L, 8)
// for a price. Matching is by name, so the spelling must equal that in ColumnName, "UpExperice"
// included.
const std::vector<std::string> kPlainHeaders = {"Level", "UpMoney",  "ClearLevel", "UpExperice",
                                                "Num",   "MakeTime", "BadTime",    "GamePrice"};

// Supplies writers for the tables and save keys of houses. A test that omits a table or a level
// exercises the reader's fallback.
class GoodsTablesTest : public GameStateFixture {
protected:
    void kitchenTable(int house, const std::string& text) {
        writeAsset("DataCsv/KitchenData/Kitchen_Scene_" + std::to_string(house) + ".csv", text);
    }
    void foodTable(int house, const std::string& text) {
        writeAsset("DataCsv/FoodData/Food_Scene_" + std::to_string(house) + ".csv", text);
    }
    // The level is zero-based and selects one of the item's three rows; 2 is the top.
    void kitchenLevel(int house, int item, int level) {
        store().setInt("Game_Int_Scene_ID_" + std::to_string(house) + "_Kitchen_" +
                           std::to_string(item) + "_Level",
                       level);
    }
    // Food keys lack the "Int" part that kitchen keys have, so the two helpers cannot share a
    // prefix.
    void foodLevel(int house, int item, int level) {
        store().setInt(
            "Game_Scene_ID_" + std::to_string(house) + "_Food_" + std::to_string(item) + "_Level",
            level);
    }

    // Built before the test body writes its tables, so the values checked must come from the later
    // read calls. gtest makes a new fixture, and with it a new reader, for each test.
    DataReadGame data_;
};

// HousePropKind starts at -1 while the other cleared fields checked here start at 0, so a plain
// zero fill alone would not be enough.
TEST_F(GoodsTablesTest, ConstructionNamesTheColumnsAndClearsTheRecord) {
    EXPECT_EQ(std::vector<int>(data_.CandiesMaxNum, data_.CandiesMaxNum + 5),
              (std::vector<int>{5, 7, 10, 15, 25}));
    EXPECT_STREQ(data_.ColumnName[0], "Level");
    EXPECT_STREQ(data_.ColumnName[3], "UpExperice");
    EXPECT_STREQ(data_.ColumnName[7], "GamePrice");
    EXPECT_EQ(data_.HousePropKind[0], -1);
    EXPECT_EQ(data_.HousePropKind[2], -1);
    EXPECT_EQ(data_.KitchenLevelInfo[19][2][7], 0);
    EXPECT_EQ(data_.LevelPeopleTime, 0);
    EXPECT_EQ(data_.PropBuyNum[9], 0);
}

TEST_F(GoodsTablesTest, HeadersMatchByNameInAnyOrderAndWithACarriageReturn) {
    // Columns shuffled, one unknown header, the last name ending in "\r", and
    // a known name in column 9, which is never matched.
    const std::vector<std::string> headers = {"Num",        "Bogus",       "Level",
                                              "UpMoney",    "ClearLevel",  "BadTime",
                                              "UpExperice", "GamePrice\r", "MakeTime"};
    // The "\r\n" ending also puts a carriage return on the last cell of the data rows, in addition
    // to the one inside the header name.
    kitchenTable(0, goodsTable(headers, 3, {}, "\r\n"));
    data_.ReadKitchenData(0);
    for (int i = 0; i < 3; ++i) {
        // Binding to an array of 8 makes the test fail to compile if the slot count changes. For
        // item 2 the Level slot must be cell(2, 1, 3) = 1213, because "Level" is now the third
        // column.
        const int(&block)[8] = data_.KitchenLevelInfo[i][1];
        EXPECT_EQ(block[DataReadGame::SlotNum], cell(i, 1, 1)) << i;
        EXPECT_EQ(block[DataReadGame::SlotLevel], cell(i, 1, 3)) << i;
        EXPECT_EQ(block[DataReadGame::SlotUpMoney], cell(i, 1, 4)) << i;
        EXPECT_EQ(block[DataReadGame::SlotBadTime], cell(i, 1, 6)) << i;
        EXPECT_EQ(block[DataReadGame::SlotUpExperice], cell(i, 1, 7)) << i;
        EXPECT_EQ(block[DataReadGame::SlotGamePrice], cell(i, 1, 8)) << i;
        EXPECT_EQ(block[DataReadGame::SlotMakeTime], 0) << i;  // column 9
    }
    EXPECT_EQ(data_.KitchenLevelInfo[3][0][DataReadGame::SlotNum], 0);  // house 0 has 3
}

// The table holds 1813 and 1823 in that column for the later rows of item 8, yet their slots must
// stay 0. The UpMoney check of 1822 shows that the third row itself was read.
TEST_F(GoodsTablesTest, ClearLevelIsReadFromTheFirstRowOnly) {
    foodTable(2, goodsTable(kPlainHeaders, 9));
    data_.ReadFoodData(2);
    EXPECT_EQ(data_.FoodLevelInfo[8][0][DataReadGame::SlotClearLevel], cell(8, 0, 3));
    EXPECT_EQ(data_.FoodLevelInfo[8][1][DataReadGame::SlotClearLevel], 0);
    EXPECT_EQ(data_.FoodLevelInfo[8][2][DataReadGame::SlotClearLevel], 0);
    EXPECT_EQ(data_.FoodLevelInfo[8][2][DataReadGame::SlotUpMoney], cell(8, 2, 2));
}

// Follows two readers over the same data. ReadGameInfoData fills the later slots of unlocked
// items, and ReadGoodsLevelKitchenData fills the current-level arrays, of foods as well as
// kitchens in spite of its name.
TEST_F(GoodsTablesTest, LockedItemsReadAllZero) {
    kitchenTable(1, goodsTable(kPlainHeaders, 5));
    foodTable(1, goodsTable(kPlainHeaders, 7));
    GameInfoStateData.KitchenBoolClear[1][0] = true;
    GameInfoStateData.FoodBoolClear[1][3] = true;
    kitchenLevel(1, 0, 2);
    kitchenLevel(1, 1, 1);  // locked: its level does not matter
    foodLevel(1, 3, 1);
    data_.ReadGameInfoData(1);
    EXPECT_TRUE(data_.KitchenBoolClear[0]);
    EXPECT_FALSE(data_.KitchenBoolClear[1]);
    EXPECT_TRUE(data_.FoodBoolClear[3]);
    const int(&open)[8] = data_.KitchenInfo[0];
    // Saved level 2 selects the third row, giving 1025.
    EXPECT_EQ(open[DataReadGame::SlotNum], cell(0, 2, 5));
    EXPECT_EQ(open[DataReadGame::SlotGamePrice], cell(0, 2, 8));
    EXPECT_EQ(open[DataReadGame::SlotLevel], 0);  // slots 0-3 are not read here
    EXPECT_EQ(open[DataReadGame::SlotUpExperice], 0);
    EXPECT_EQ(data_.FoodInfo[3][DataReadGame::SlotMakeTime], cell(3, 1, 6));
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(data_.KitchenInfo[1][slot], 0) << slot;
        EXPECT_EQ(data_.FoodInfo[0][slot], 0) << slot;
    }

    data_.ReadGoodsLevelKitchenData(1);
    // The early slots are filled by this second reader: UpMoney of kitchen 0 at level 2 is 1022.
    EXPECT_EQ(data_.KitchenNowLevelInfo[0][DataReadGame::SlotUpMoney], cell(0, 2, 2));
    EXPECT_EQ(data_.FoodNowLevelInfo[3][DataReadGame::SlotLevel], cell(3, 1, 1));
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(data_.KitchenNowLevelInfo[1][slot], 0) << slot;
        EXPECT_EQ(data_.FoodNowLevelInfo[6][slot], 0) << slot;
    }
    // Being locked blanks the current-level copy but not the full table, where this cell is still
    // 1115.
    EXPECT_NE(data_.KitchenLevelInfo[1][1][DataReadGame::SlotNum], 0);  // the rows hold values
}

// Level 7 would point past the item's three rows. Both readers must use row 0 instead, giving
// 1205, and the log must mention the saved value.
TEST_F(GoodsTablesTest, ASavedLevelOutsideZeroToTwoCountsAsZero) {
    kitchenTable(0, goodsTable(kPlainHeaders, 3));
    GameInfoStateData.KitchenBoolClear[0][2] = true;
    kitchenLevel(0, 2, 7);
    engine::LogCapture log;
    data_.ReadGameInfoData(0);
    EXPECT_EQ(data_.KitchenInfo[2][DataReadGame::SlotNum], cell(2, 0, 5));
    data_.ReadGoodsLevelKitchenData(0);
    EXPECT_EQ(data_.KitchenNowLevelInfo[2][DataReadGame::SlotNum], cell(2, 0, 5));
    EXPECT_TRUE(log.contains("saved level 7"));
}

// Uses indices beyond both ends of the house range. The readers leave zeros, the upgrade question
// answers false and the screen falls back to ComeInLose.
TEST_F(GoodsTablesTest, AHouseOutsideTheRecordsReadsZeros) {
    engine::LogCapture log;
    data_.ReadGameInfoData(12);
    data_.ReadGoodsLevelKitchenData(-3);
    EXPECT_FALSE(data_.ReadGoodsKitchenBoolUpMaxLevel(12));
    EXPECT_EQ(data_.ReturnMapLostLevelInfoSceneId(12), ComeInLose);
    EXPECT_EQ(data_.KitchenInfo[0][DataReadGame::SlotNum], 0);
    EXPECT_TRUE(log.contains("house 12"));
}

// No CSV is written here. The unlock flag must still be copied, since it comes from the records
// and not from the table.
TEST_F(GoodsTablesTest, MissingTablesReadZeros) {
    GameInfoStateData.FoodBoolClear[4][0] = true;
    data_.ReadGoodsLevelKitchenData(4);
    data_.GoodsClearUnlockOrder(4, true);
    data_.ReadGameInfoData(4);
    EXPECT_EQ(data_.FoodNowLevelInfo[0][DataReadGame::SlotGamePrice], 0);
    EXPECT_EQ(data_.FoodInfo[0][DataReadGame::SlotGamePrice], 0);
    EXPECT_TRUE(data_.FoodBoolClear[0]);
    EXPECT_EQ(data_.GoodsUnlockOrder[0][9], 9);  // equal keys keep their order
}

// Equal keys do not keep table order once swaps occur. Comparing a position with those after it
// and swapping on a smaller key turns 5, 5, 1 into items 2, 1, 0, where a stable sort would give
// 2, 0, 1. Replacing the method with std::stable_sort would therefore change the display order.
TEST_F(GoodsTablesTest, DisplayOrderSortKeepsTheExchangeOrderOfEqualKeys) {
    kitchenTable(0, goodsTable(kPlainHeaders, 3, {5, 5, 1}));
    data_.GoodsClearUnlockOrder(0, false);
    EXPECT_EQ(std::vector<int>(data_.GoodsUnlockOrder[1], data_.GoodsUnlockOrder[1] + 3),
              (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(data_.KitchenLevelInfo[2][2][DataReadGame::SlotNum], cell(2, 2, 5));  // then read

    foodTable(0, goodsTable(kPlainHeaders, 6, {3, 1, 2, 1, 0, 9}));
    // Foods use row 0 of GoodsUnlockOrder and kitchens row 1. Items 1 and 3 share key 1, and the
    // earlier swaps leave 3 in front.
    data_.GoodsClearUnlockOrder(0, true);
    EXPECT_EQ(std::vector<int>(data_.GoodsUnlockOrder[0], data_.GoodsUnlockOrder[0] + 6),
              (std::vector<int>{4, 3, 1, 2, 0, 5}));
}

// Parties have their own table folder, save keys and unlock flags. Kitchen 4 is unlocked just for
// house 1, so its zero shows that the party reader ignores house flags.
TEST_F(GoodsTablesTest, PartyLevelsUsePartyTablesKeysAndFlags) {
    writeAsset("DataCsv/KitchenData/Party/Kitchen_Party_1.csv", goodsTable(kPlainHeaders, 6));
    writeAsset("DataCsv/FoodData/Party/Food_Party_1.csv", goodsTable(kPlainHeaders, 15));
    GameInfoStateData.PartyKitchenBoolClear[1][5] = true;
    GameInfoStateData.PartyFoodBoolClear[1][14] = true;
    GameInfoStateData.KitchenBoolClear[1][4] = true;  // a house flag: not a party's
    store().setInt("Game_Int_Party_ID_1_Kitchen_5_Level", 1);
    store().setInt("Game_Party_ID_1_Food_14_Level", 2);
    data_.ReadGameInfoDataParty(1);
    EXPECT_EQ(data_.KitchenInfo[5][DataReadGame::SlotBadTime], cell(5, 1, 7));
    EXPECT_EQ(data_.FoodInfo[14][DataReadGame::SlotGamePrice], cell(14, 2, 8));
    EXPECT_EQ(data_.KitchenInfo[4][DataReadGame::SlotNum], 0);

    // ReadGameInfoDataParty worked without this flag, but the calls below take a bare index and
    // need it to mean party 1.
    LoadingStaticData.BoolParty = true;
    data_.ReadGoodsLevelKitchenData(1);
    EXPECT_EQ(data_.KitchenNowLevelInfo[5][DataReadGame::SlotLevel], cell(5, 1, 1));
    EXPECT_EQ(data_.FoodNowLevelInfo[14][DataReadGame::SlotUpMoney], cell(14, 2, 2));
    EXPECT_EQ(data_.FoodLevelInfo[14][0][DataReadGame::SlotClearLevel], cell(14, 0, 3));
    // The answer is true while an unlocked item is below level 2, the top.
    EXPECT_TRUE(data_.ReadGoodsKitchenBoolUpMaxLevel(1));  // kitchen 5 at level 1
    EXPECT_FALSE(data_.ReadGoodsFoodsBoolUpMaxLevel(1));   // food 14 at level 2
}

// One losing scenario for house 3: what is unlocked, at which levels, and the screen the player
// should be sent to.
struct LostCase {
    const char* name;
    std::vector<std::pair<int, int>> kitchens;  // unlocked item, saved level
    std::vector<std::pair<int, int>> foods;
    int screen;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const LostCase& c, std::ostream* os) {
    *os << c.name;
}

class LostLevelScreens : public GoodsTablesTest, public ::testing::WithParamInterface<LostCase> {};

// No table is written, so the screen must follow from the flags and saved levels alone.
TEST_P(LostLevelScreens, SendToTheFirstUpgradeLeft) {
    for (const auto& [item, level] : GetParam().kitchens) {
        GameInfoStateData.KitchenBoolClear[3][item] = true;
        kitchenLevel(3, item, level);
    }
    for (const auto& [item, level] : GetParam().foods) {
        GameInfoStateData.FoodBoolClear[3][item] = true;
        foodLevel(3, item, level);
    }
    // Kitchen 4 stays locked in all the cases. If locked items counted, its level 0 would turn
    // EverythingAtTop into ComeInLoseKitchen.
    kitchenLevel(3, 4, 0);  // locked items never count
    EXPECT_EQ(data_.ReturnMapLostLevelInfoSceneId(3), GetParam().screen);
}

// Kitchens come before foods: in KitchenBelowTop both have an upgrade left and the kitchen screen
// wins. Having nothing unlocked gives the same screen as having everything at the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, LostLevelScreens,
    ::testing::Values(LostCase{"KitchenBelowTop", {{0, 2}, {5, 1}}, {{0, 0}}, ComeInLoseKitchen},
                      LostCase{
                          "OnlyAFoodBelowTop", {{0, 2}, {5, 2}}, {{7, 2}, {2, 1}}, ComeInLoseFood},
                      LostCase{"EverythingAtTop", {{0, 2}, {1, 2}}, {{0, 2}}, ComeInLose},
                      LostCase{"NothingUnlocked", {}, {}, ComeInLose}),
    [](const auto& p) { return std::string(p.param.name); });

// With 5 rows the position changes at items 6 and 9, so 5 gives 0, 6 to 8 give 50 and 9 gives 100.
// Values such as 90.19 for 14 rows are exact expectations, not rounded fractions. The tested row
// counts 2, 15, 19, 20 and -1 give 0, as do items -3, 59 and 60 with 14 rows.
TEST_F(GoodsTablesTest, ListScrollPositions) {
    const struct {
        int rows;
        int item;
        float percent;
    } cases[] = {{5, 0, 0},    {5, 5, 0},   {5, 6, 50},       {5, 8, 50},      {5, 9, 100},
                 {5, 14, 100}, {3, 8, 100}, {14, 35, 90.19f}, {13, 6, 11.19f}, {6, 9, 65.3f},
                 {2, 9, 0},    {15, 9, 0},  {19, 3, 0},       {20, 6, 0},      {-1, 6, 0},
                 {14, -3, 0},  {14, 60, 0}, {14, 59, 0}};
    for (const auto& c : cases) {
        // Compares with a tolerance of a few float steps, so the decimal constants need not match
        // bit for bit.
        EXPECT_FLOAT_EQ(DataReadGame::ReturnListViewGoodsPostY(c.rows, c.item), c.percent)
            << c.rows << " rows, item " << c.item;
    }
}

}  // namespace
