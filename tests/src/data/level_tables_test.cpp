/*
 * Writes small CSV tables, lets DataReadGame read them, and checks the mode, counts and target it
 * derives. Results land in two places: win kind, failure kind and row number in the global
 * GameScaneData, and the counts in the fixture's data_. Input is global too: star states, the
 * current map, the party flag and saved ints steer which row is read, so a test sets these before
 * it calls the reader. The final tests cover the key, pay, experience and prop tables; the pay
 * lookup takes its row from GameScaneData.LevelCsvRow.
 */
#include <climits>
#include <map>
#include <string>

#include "data/CSVFile.h"
#include "data/DataReadGame.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;
using Cells = std::map<int, std::string>;  // column -> text

// A table with rows 1 to `last`; rows not given hold only their name.
std::string table(const std::map<int, Cells>& rows, int last) {
    std::string text =
        "Name,Type,Rate,Coins,Dishes,HeartCut,DishCut,Extra7,Extra8,,,Event,K0,K1,K2,,"
        "Base\n";
    for (int r = 1; r <= last; ++r) {
        text += "Row" + std::to_string(r);
        const auto found = rows.find(r);
        if (found != rows.end()) {
            // A row ends at its highest given column, and gaps before that become empty cells. Row
            // 3 with columns 1 and 4 set to 2 and 1 reads "Row3,2,,,1", so its later columns are
            // missing rather than empty.
            const int width = found->second.empty() ? 0 : found->second.rbegin()->first;
            for (int c = 1; c <= width; ++c) {
                const auto cell = found->second.find(c);
                text += "," + (cell == found->second.end() ? std::string() : cell->second);
            }
        }
        text += "\n";
    }
    return text;
}

class LevelTablesTest : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        played(0);  // a fresh game: no level has a star state
    }

    // Writes 47 rows because a house's special level reads rows 46 and 47.
    void houseLevels(int house, const std::map<int, Cells>& rows) {
        writeAsset("DataCsv/LevelInfo/Scene_" + std::to_string(house) + "_Level.csv",
                   table(rows, 47));
    }
    // 105 rows reach the last slot row used below, that of variant 8.
    void partyLevels(int party, const std::map<int, Cells>& rows) {
        writeAsset("DataCsv/LevelInfo/Party/Party_" + std::to_string(party) + "_Level.csv",
                   table(rows, 105));
    }
    // The first `n` levels of every house of the current map have star states.
    void played(int n) {
        // Every entry is rewritten, so a call with a smaller count also clears the states left by
        // an earlier one.
        for (auto& house : GameInfoStateData.LevelStarState) {
            for (int v = 0; v < kLevelCount; ++v) house[v] = v < n ? 1 : -1;
        }
    }
    // `peopleTime` is customers in a counted level and seconds in a timed one. `need` is the
    // dishes of all customers together, and `target` is in hearts, dishes or coins, as WinConKind
    // 1, 2 or 3 says.
    void expectLevel(int peopleTime, int need, int target) {
        EXPECT_EQ(data_.LevelPeopleTime, peopleTime);
        EXPECT_EQ(data_.LevelNeedSum, need);
        EXPECT_EQ(data_.LevelTargetNum, target);
    }

    DataReadGame data_;
};

struct HouseLevelCase {
    const char* name;
    Cells row;  // level 0 (row 1)
    // Variant 0 takes the win kind from column 12, variant 1 from column 13, and variants 2 and 3
    // from column 14. Variants 1 and 2 also raise the base, by 2 and 3 customers or by 5 and 10
    // seconds.
    int variant;
    int kind;        // GameScaneData.WinConKind
    int peopleTime;  // customers or seconds
    // Seconds per customer in a timed level; 0 in the counted cases, whose rows have no column 2.
    double rate;
    int need;
    int target;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const HouseLevelCase& c, std::ostream* os) {
    *os << c.name;
}

class HouseLevels : public LevelTablesTest, public ::testing::WithParamInterface<HouseLevelCase> {};

TEST_P(HouseLevels, RowAndVariantGiveModeCountsAndTarget) {
    const HouseLevelCase& c = GetParam();
    houseLevels(2, {{1, c.row}});
    data_.ReadLevelTargetInfoData(2, 0, c.variant);
    EXPECT_EQ(GameScaneData.WinConKind, c.kind);
    // The row's own type is reported, so a type-0 row stays type 0 here although its customers are
    // worked out from seconds.
    EXPECT_EQ(GameScaneData.TimeNumKind, CsvCellToInt(c.row.count(1) ? c.row.at(1).c_str() : ""));
    EXPECT_EQ(GameScaneData.LevelCsvRow, 1);
    EXPECT_DOUBLE_EQ(data_.LevelPeopleRate, c.rate);
    expectLevel(c.peopleTime, c.need, c.target);
}

// Some cells are there to have no effect: CountedVariant1 holds 4 in column 7, which would lower
// its hearts target from 10 to 6 if a counted level used it.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, HouseLevels,
    ::testing::Values(
        // 10 customers + 2 for variant 1; 1.5 dishes each; hearts target 12 - 2.
        HouseLevelCase{"CountedVariant1",
                       {{1, "1"}, {4, "1.5"}, {5, "2"}, {7, "4"}, {13, "1"}, {16, "10"}},
                       1,
                       1,
                       12,
                       0,
                       18,
                       10},
        // 100 s + 10 for variant 2; (110 - 11) / 8 = 12 customers; dishes 12 - 2 - 1.
        HouseLevelCase{"TimedVariant2",
                       {{1, "2"}, {2, "8"}, {4, "1"}, {6, "2"}, {8, "1"}, {14, "2"}, {16, "100"}},
                       2,
                       2,
                       110,
                       8,
                       12,
                       9},
        // (20 - 11) / 10 truncates to 0: one customer.
        HouseLevelCase{"TimedTwentySeconds",
                       {{1, "2"}, {2, "10"}, {4, "2"}, {12, "1"}, {16, "20"}},
                       0,
                       1,
                       20,
                       10,
                       2,
                       1},
        // Variant 3 reads column 14 and adds nothing.
        HouseLevelCase{"Variant3",
                       {{1, "1"}, {3, "12.5"}, {4, "2"}, {12, "1"}, {14, "3"}, {16, "10"}},
                       3,
                       3,
                       10,
                       0,
                       20,
                       250},
        // Variant 1 of a timed level: 5 more seconds; a coins target.
        HouseLevelCase{"TimedVariant1Coins",
                       {{1, "2"}, {2, "7.5"}, {3, "10"}, {4, "1.25"}, {13, "3"}, {16, "86"}},
                       1,
                       3,
                       91,
                       7.5,
                       12,
                       120},
        // A type-0 row is played as timed but keeps columns 7 and 8 out.
        HouseLevelCase{"TypeZeroNoExtraCuts",
                       {{2, "5"}, {4, "1"}, {5, "1"}, {7, "3"}, {12, "1"}, {16, "61"}},
                       0,
                       1,
                       61,
                       5,
                       10,
                       9},
        // No rate in a timed level: one customer per second.
        HouseLevelCase{
            "TimedWithoutRate", {{1, "2"}, {4, "1"}, {12, "2"}, {16, "15"}}, 0, 2, 15, 1, 4, 4},
        // A variant that does not exist counts as variant 0.
        HouseLevelCase{
            "UnknownVariant", {{1, "1"}, {4, "1"}, {12, "2"}, {16, "8"}}, 6, 2, 8, 0, 8, 8}),
    [](const auto& p) { return std::string(p.param.name); });

// Without a file the reader still sets its results: level 3 reports row 4, the rate falls back to
// 1, and one customer with no dishes leaves the need at 0.
TEST_F(LevelTablesTest, AMissingTableGivesATimedLevelWithOneCustomer) {
    data_.ReadLevelTargetInfoData(5, 3, 0);
    EXPECT_EQ(GameScaneData.TimeNumKind, 0);
    EXPECT_EQ(GameScaneData.WinConKind, 0);
    EXPECT_EQ(GameScaneData.FailureKind, 0);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 4);
    EXPECT_DOUBLE_EQ(data_.LevelPeopleRate, 1);
    expectLevel(0, 0, 0);
}

TEST_F(LevelTablesTest, TheForbiddenEventComesFromColumn11) {
    houseLevels(0, {{5, {{1, "1"}, {11, "3"}, {16, "6"}}}});
    data_.ReadLevelTargetInfoData(0, 4, 0);
    EXPECT_EQ(GameScaneData.FailureKind, 3);
}

// Twelve levels are played and level 2 lies far behind, so the search begins at row 12 - 5 = 7 and
// goes down. Rows 7 and 6 are counted while the level is timed, so row 5 is the first match and
// row 4, also timed, is not reached. Row 5 lends its rate, coins and dishes; base seconds, win
// kind and forbidden event stay with row 3.
TEST_F(LevelTablesTest, ReplayFarBehindTakesRatesFromANearerRowOfTheSameMode) {
    houseLevels(0,
                {{3, {{1, "2"}, {2, "9"}, {3, "4"}, {4, "1"}, {11, "2"}, {12, "3"}, {16, "101"}}},
                 {7, {{1, "1"}, {2, "5"}, {4, "3"}}},
                 {6, {{1, "1"}, {2, "6"}, {4, "3"}}},
                 {5, {{1, "2"}, {2, "10"}, {3, "6"}, {4, "2"}}},
                 {4, {{1, "2"}, {2, "20"}, {4, "5"}}}});
    played(12);  // d - v = 10: rows 7, 6, 5 are searched; row 5 has type 2
    data_.ReadLevelTargetInfoData(0, 2, 0);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 5);
    EXPECT_DOUBLE_EQ(data_.LevelPeopleRate, 10);
    EXPECT_EQ(GameScaneData.FailureKind, 2);  // still row 3's
    EXPECT_EQ(GameScaneData.WinConKind, 3);
    expectLevel(101, 18, 108);  // 90 / 10 = 9 customers, 2 dishes each, 6 coins a dish
}

// With d levels played, level v is redirected only when d - v is above 5. The search then runs
// from row d - 5 downwards and stops at the first row with the type of row v + 1, which is the
// level's own row at the latest.
TEST_F(LevelTablesTest, ReplayRowRules) {
    // Types by row: 1 timed; 2, 3 and 8 counted; 10 timed; the others 0.
    houseLevels(
        0, {{1, {{1, "2"}}}, {2, {{1, "1"}}}, {3, {{1, "1"}}}, {8, {{1, "1"}}}, {10, {{1, "2"}}}});
    const struct {
        int played;
        int level;
        int row;
    } cases[] = {
        {12, 7, 8},   // d - v = 5: its own row
        {5, 0, 1},    // d = 5 is not above 5
        {13, 1, 8},   // rows 8, 7, ..., 1: row 8 is the first counted one
        {12, 1, 3},   // rows 7, 6, ..., 1: row 3
        {16, 9, 10},  // rows 11, 10, ...: the level's own row comes first
        {12, 0, 1},   // rows 7 to 2 hold no timed level: row 1
        {40, 3, 35},  // rows 35, 34, ...: row 35 is of type 0 like row 4
    };
    // The table is written once and only the star states change between cases, so LevelCsvRow
    // depends on the played count and the level alone.
    for (const auto& c : cases) {
        played(c.played);
        data_.ReadLevelTargetInfoData(0, c.level, 0);
        EXPECT_EQ(GameScaneData.LevelCsvRow, c.row) << c.played << " played, level " << c.level;
    }
}

// House 6 has no played levels to count while map 0 is current. The reader logs this and redirects
// nothing, so level 1 keeps its own row 2.
TEST_F(LevelTablesTest, AHouseOffTheCurrentMapCountsNoPlayedLevels) {
    houseLevels(6, {{2, {{1, "2"}, {2, "5"}, {16, "30"}}}});
    for (int v = 0; v < kLevelCount; ++v) GameInfoStateData.LevelStarState[1][v] = 3;
    engine::LogCapture log;
    DataStaticMap.MapId = 0;  // house 6 lies on map 1
    data_.ReadLevelTargetInfoData(6, 1, 0);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 2);
    EXPECT_TRUE(log.contains("house row 6"));
}

// A tiny rate makes the quotient huge: 99 / 0.001 is 99000, and 99 / 1e-320 is past the range of a
// double. The limit has to apply before the conversion to int, which is undefined for values out
// of range. 500 customers at 1.5 dishes need 750; at 1e30 dishes the need stops at INT_MAX.
TEST_F(LevelTablesTest, TimedCustomersAreHeldToFiveHundred) {
    const struct {
        const char* rate;
        const char* perCustomer;
        int need;
    } cases[] = {{"0.001", "1.5", 750},
                 {"1e-40", "2", 1000},
                 {"1e-320", "1", 500},
                 {"0.000001", "1e30", INT_MAX}};
    for (const auto& c : cases) {
        houseLevels(
            1,
            {{1, {{1, "2"}, {2, c.rate}, {4, c.perCustomer}, {5, "3"}, {12, "1"}, {16, "110"}}}});
        // A new capture for each case keeps a message from an earlier one from satisfying the
        // check.
        engine::LogCapture log;
        data_.ReadLevelTargetInfoData(1, 0, 0);
        // Hearts follow the customers, 500 - 3, whatever the dish count. The seconds stay at 110,
        // since only the customers are limited.
        expectLevel(110, c.need, 497);
        EXPECT_TRUE(log.contains("500 taken")) << c.rate;
    }
}

// In a counted level LevelPeopleTime is the customer count itself, so here the limit shows in all
// three results.
TEST_F(LevelTablesTest, CountedCustomersAreHeldToFiveHundred) {
    houseLevels(1, {{1, {{1, "1"}, {4, "1"}, {12, "2"}, {14, "1"}, {16, "2147483647"}}}});
    engine::LogCapture log;
    data_.ReadLevelTargetInfoData(1, 0, 2);  // 3 more customers do not wrap
    expectLevel(500, 500, 500);
    EXPECT_TRUE(log.contains("500 taken"));
}

// The dish cut is subtracted, so INT_MIN in column 6 asks for 4 + 2147483648, above the int range.
// Variant 2 switches to coins and adds 3 customers, and its 7e12 is held to INT_MAX as well.
TEST_F(LevelTablesTest, HostileCutsAndFactorsHoldAtTheIntRange) {
    houseLevels(
        1,
        {{1,
          {{1, "1"}, {3, "1e12"}, {4, "1"}, {6, "-2147483648"}, {12, "2"}, {14, "3"}, {16, "4"}}}});
    data_.ReadLevelTargetInfoData(1, 0, 0);
    expectLevel(4, 4, INT_MAX);  // 4 - INT_MIN
    data_.ReadLevelTargetInfoData(1, 0, 2);
    expectLevel(7, 7, INT_MAX);  // 1e12 x 7 coins
}

// Variant 4 takes its numbers from row 46 or 47, while LevelCsvRow still reports the level's own
// row 13. The saved people time indexes a list of 1s and 2s that choose between the two rows, and
// the saved order and index pick the win kind. The base comes from column 7, so the 999 in column
// 16 must not show up.
TEST_F(LevelTablesTest, HouseSpecialLevelFollowsItsRotation) {
    houseLevels(3, {{46, {{1, "2"}, {2, "6"}, {4, "1"}, {5, "2"}, {7, "71"}, {16, "999"}}},
                    {47, {{1, "1"}, {3, "9"}, {4, "2"}, {5, "3"}, {6, "4"}, {7, "15"}}}});
    store().setInt("Int_House_3_Pink_People_Time", 2);  // {1, 1, 2, 1, 2}[2]: row 47
    store().setInt("Int_House_3_Pink_OrderId", 4);      // {3, 1, 2}
    store().setInt("Int_House_3_Pink_IndexId", 1);
    store().setInt("Int_House_3_Pink_Failure", 3);
    data_.ReadLevelTargetInfoData(3, 12, 4);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 13);
    EXPECT_EQ(GameScaneData.WinConKind, 1);
    EXPECT_EQ(GameScaneData.TimeNumKind, 1);
    EXPECT_EQ(GameScaneData.FailureKind, 3);
    expectLevel(15, 30, 12);  // no variant bonus; hearts 15 - 3

    // The order id stays 4 from above, so moving the index alone turns the target from hearts into
    // dishes, and row 46's heart cut of 2 no longer applies.
    store().setInt("Int_House_3_Pink_People_Time", 3);  // row 46, timed
    store().setInt("Int_House_3_Pink_IndexId", 2);      // {3, 1, 2}[2]: dishes
    store().setInt("Int_House_3_Pink_Failure", 0);
    data_.ReadLevelTargetInfoData(3, 12, 4);
    EXPECT_EQ(GameScaneData.WinConKind, 2);
    EXPECT_EQ(GameScaneData.FailureKind, 0);
    EXPECT_DOUBLE_EQ(data_.LevelPeopleRate, 6);
    expectLevel(71, 10, 10);  // (71 - 11) / 6 = 10 customers; row 46 has no dish cut
}

// Each value outside its list falls back to entry 0 by itself and is logged: people time 9 gives
// row 46, and order 8 with index -1 gives win kind 1. The test stores no failure kind, so the
// default applies. The target is 9 customers less the heart cut of 1.
TEST_F(LevelTablesTest, SpecialSetupOutsideItsTablesTakesTheFirstEntries) {
    houseLevels(
        3, {{46, {{1, "1"}, {4, "1"}, {5, "1"}, {7, "9"}}}, {47, {{1, "1"}, {4, "1"}, {7, "30"}}}});
    store().setInt("Int_House_3_Pink_People_Time", 9);
    store().setInt("Int_House_3_Pink_OrderId", 8);
    store().setInt("Int_House_3_Pink_IndexId", -1);
    engine::LogCapture log;
    data_.ReadLevelTargetInfoDataPink(3);
    EXPECT_EQ(GameScaneData.WinConKind, 1);   // order 0, index 0
    EXPECT_EQ(GameScaneData.FailureKind, 1);  // the failure default
    expectLevel(9, 9, 8);                     // row 46
    EXPECT_TRUE(log.contains("special people time 9"));
    EXPECT_TRUE(log.contains("order id 8"));
    EXPECT_TRUE(log.contains("index id -1"));
}

// The party flag sends ReadLevelTargetInfoData to the party table, where PartyAwardLevel decides
// the row: level 3 reads row 4 at award level 1 and row 48 at award level 5. Column 13 of row 4
// holds 3, which must not be taken for the win kind.
TEST_F(LevelTablesTest, PartyOrdinaryRowsByCycleAndStage) {
    partyLevels(0, {{4,
                     {{1, "2"},
                      {2, "8"},
                      {4, "1"},
                      {5, "1"},
                      {7, "2"},
                      {11, "1"},
                      {12, "1"},
                      {13, "3"},
                      {16, "99"}}},
                    {48, {{1, "1"}, {4, "2"}, {6, "1"}, {8, "5"}, {12, "2"}, {16, "12"}}}});
    LoadingStaticData.BoolParty = true;
    DataStaticMap.MapId = 0;
    LoadingStaticData.LevelId = 3;
    GameInfoStateData.PartyAwardLevel[0] = 1;  // first cycle: row 4, stage 0
    data_.ReadLevelTargetInfoData(0, 3, 0);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 4);
    EXPECT_EQ(GameScaneData.WinConKind, 1);  // always column 12
    EXPECT_EQ(GameScaneData.FailureKind, 1);
    expectLevel(99, 11, 8);  // 88 / 8 = 11 customers; hearts 11 - 1 - 2

    GameInfoStateData.PartyAwardLevel[0] = 5;  // second cycle: row 48, stage 2
    // LevelCsvRow becomes 41 although the numbers are row 48's: 12 customers with 2 dishes each
    // need 24, and the dish cut of 1 leaves 23.
    data_.ReadLevelTargetInfoDataParty(0, 3, 3);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 41);
    EXPECT_EQ(GameScaneData.WinConKind, 2);
    expectLevel(12, 24, 23);  // counted: column 8 does not count
}

// A saved party slot and the row it must lead to. The saved time is added to the slot's first row,
// 90 for variant 5, 95 for 6 and 100 for 7. Time 4 is out of range for variant 7 and reads row
// 100, not 104.
struct SlotCase {
    int variant;
    // Null leaves the time unsaved, which must act like 0. Variants 7 and 8 share one time key,
    // while their order, index and failure keys are separate.
    const char* timeKey;
    int time;
    int row;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << "variant " << c.variant << ", row " << c.row;
}

class PartySlots : public LevelTablesTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(PartySlots, SavedSetupPicksTheSlotRow) {
    const SlotCase& c = GetParam();
    std::map<int, Cells> rows;
    // Only the expected row is filled, with row - 80 customers at one dish each, so row 91 shows
    // up as 11 in all three results and another row would not. The heart cut of 2 has no effect
    // because the saved order gives a dishes target.
    rows[c.row] = {{1, "1"}, {4, "1"}, {5, "2"}, {7, std::to_string(c.row - 80)}};
    partyLevels(1, rows);
    LoadingStaticData.BoolParty = true;
    const std::string slot = std::to_string(c.variant);
    const std::string keys =
        c.variant <= 6 ? "Game_Party_1_Pink_" + slot : "Game_Party_1_Battle_" + slot;
    if (c.timeKey) store().setInt(c.timeKey, c.time);
    store().setInt(keys + "_OrderId", 5);  // {3, 2, 1}
    store().setInt(keys + "_IndexId", 1);
    store().setInt(keys + "_Failure", 4);
    data_.ReadLevelTargetInfoData(1, 7, c.variant);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 41);
    EXPECT_EQ(GameScaneData.WinConKind, 2);
    EXPECT_EQ(GameScaneData.FailureKind, 4);
    expectLevel(c.row - 80, c.row - 80, c.row - 80);
}

INSTANTIATE_TEST_SUITE_P(Rows, PartySlots,
                         ::testing::Values(SlotCase{5, "Game_Party_1_Pink_5_People_Time", 1, 91},
                                           SlotCase{5, nullptr, 0, 90},
                                           SlotCase{6, "Game_Party_1_Pink_6_People_Time", 0, 95},
                                           SlotCase{6, "Game_Party_1_Pink_6_People_Time", 1, 96},
                                           SlotCase{7, "Game_Party_1_Battle_People_Time", 1, 101},
                                           SlotCase{8, "Game_Party_1_Battle_People_Time", 1, 105},
                                           SlotCase{7, "Game_Party_1_Battle_People_Time", 4, 100}));

// The level keeps its 7 customers, where variant 1 of a counted house level would add 2, and the
// win kind comes from column 12 as for variant 0.
TEST_F(LevelTablesTest, PartyVariantsThatDoNotOccurReadAnOrdinaryLevel) {
    partyLevels(0, {{2, {{1, "1"}, {4, "1"}, {12, "2"}, {16, "7"}}}});
    LoadingStaticData.BoolParty = true;
    engine::LogCapture log;
    data_.ReadLevelTargetInfoData(0, 1, 1);
    expectLevel(7, 7, 7);  // no variant bonus
    EXPECT_TRUE(log.contains("party level variant 1"));
}

// Key values repeat 0, 1, 2 down the rows, so KeyLevelPost[38] is 38 % 3 = 2. Row 6 is v = 5: win
// kind 1 pays column 7, 10 + 5 = 15, kind 2 pays column 8, 20 + 5 = 25, and kinds 3 and 0 pay
// nothing.
TEST_F(LevelTablesTest, KeysAndPayPerHeartOrDish) {
    std::string keys = "Name,Key,,E0,E1,E2,E3,Heart,Dish\n";
    for (int v = 0; v <= 40; ++v) {
        keys.append("L").append(std::to_string(v + 1)).append(",").append(std::to_string(v % 3));
        keys.append(",,1,2,3,4,").append(std::to_string(10 + v)).append(",");
        keys.append(std::to_string(20 + v)).append("\n");
    }
    writeAsset("DataCsv/LevelInfo/Scene_4_Level_Key.csv", keys);
    writeAsset("DataCsv/LevelInfo/Party/Party_4_Level_Key.csv", "H\nL1,,,,,,,7,8\n");
    data_.ReadKeyLevelPostData(4);
    EXPECT_EQ(data_.KeyLevelPost[0], 0);
    EXPECT_EQ(data_.KeyLevelPost[38], 2);
    EXPECT_EQ(data_.KeyLevelPost[39], 0);
    EXPECT_EQ(data_.ReadKeySceneLevelPostData(4, 37), 1);
    GameScaneData.LevelCsvRow = 6;
    EXPECT_EQ(data_.ReadHeartNeedAddMoney(4, 1), 15);
    EXPECT_EQ(data_.ReadHeartNeedAddMoney(4, 2), 25);
    EXPECT_EQ(data_.ReadHeartNeedAddMoney(4, 3), 0);
    EXPECT_EQ(data_.ReadHeartNeedAddMoney(4, 0), 0);
    LoadingStaticData.BoolParty = true;
    GameScaneData.LevelCsvRow = 1;
    EXPECT_EQ(data_.ReadHeartNeedAddMoney(4, 2), 8);
    // The file holds no -7, so finding it again shows that the second read wrote nothing here.
    data_.KeyLevelPost[38] = -7;
    data_.ReadKeyLevelPostData(4);  // nothing in a party level
    EXPECT_EQ(data_.KeyLevelPost[38], -7);
}

// Experience entry n comes from row n, while prop p sits in row p + 1 because Prop0 has a row of
// its own.
TEST_F(LevelTablesTest, HeroExperienceAndProps) {
    std::string player = "Level,Exp\n";
    for (int n = 1; n <= 100; ++n)
        player += std::to_string(n) + "," + std::to_string(n * 50) + "\n";
    writeAsset("DataCsv/GameData/Player_Data.csv", player);
    data_.ReadPlayerLevelInfoData();
    EXPECT_EQ(data_.PlayerLevelExp[0], 0);
    EXPECT_EQ(data_.PlayerLevelExp[1], 50);
    EXPECT_EQ(data_.PlayerLevelExp[99], 4950);

    std::string prices = "Prop,One,Three\nProp0,1,1\n";
    for (int p = 1; p <= 9; ++p)
        prices += "Prop" + std::to_string(p) + "," + std::to_string(p * 10) + "," +
                  std::to_string(p * 25) + "\n";
    writeAsset("DataCsv/ShopInfo/ShopPropInfo.csv", prices);
    // The 9 must become 0 even though Prop0's row says 1: entry 0 is not priced from the table.
    data_.PropPrice[0] = 9;
    data_.ReadPropPriceDataInfo();
    EXPECT_EQ(data_.PropPrice[0], 0);
    EXPECT_EQ(data_.PropPrice[1], 10);
    EXPECT_EQ(data_.PropBuyNum[9], 225);

    // Houses use columns 1 to 3 and parties columns 8 to 10 of the same file. Index 0 is row 1, so
    // it gives 3, 4, 8 once the party flag is set.
    writeAsset("DataCsv/SceneInfo/House_Porp_Info.csv",
               "House,P1,P2,P3,,,,,Party1,Party2,Party3\nH0,1,2,5,,,,,3,4,8\nH1,2,3,6,,,,,1,4,9\n");
    data_.ReadPropSceneKind(1);
    EXPECT_EQ(std::vector<int>(data_.HousePropKind, data_.HousePropKind + 3),
              (std::vector<int>{2, 3, 6}));
    LoadingStaticData.BoolParty = true;
    data_.ReadPropSceneKind(0);
    EXPECT_EQ(std::vector<int>(data_.HousePropKind, data_.HousePropKind + 3),
              (std::vector<int>{3, 4, 8}));
}

}  // namespace
