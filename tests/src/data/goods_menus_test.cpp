/*
 * Checks how DataHouseGoodsInfo turns unlocked foods, level and time of day into the dish lists of
 * a house or party. Input and output both pass through global records: a test raises unlock flags,
 * sets LoadingStaticData and DataStaticMap, calls ReadPeopleKindMenuNeedFood, then copies the
 * lists back out of GameInfoStateData and compares them in order. That state must be in place
 * before the call, because the call itself receives only an index. Parameterised tables hold the
 * unlock sets, stages and hours, and the remaining tests cover resets, party stages and goods
 * counts.
 */
#include <string>
#include <vector>

#include "data/DataHouseGoodsInfo.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;
using Kinds = std::vector<std::vector<int>>;

// Both ends are included, so range(2, 5) gives 2, 3, 4, 5. A `from` above `to` gives an empty
// list.
std::vector<int> range(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i <= to; ++i) ids.push_back(i);
    return ids;
}

// The first list is a copy that is extended and returned, so the shared constants passed in stay
// unchanged. Order matters because lists are compared element by element: join({14, 15},
// kBarbecueMain) gives 14, 15, 2, 3 and so on up to 13.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Snapshots the global menu arrays as vectors, so one EXPECT_EQ can compare every kind at once and
// print the difference.
Kinds menuLists() {
    Kinds kinds(kMenuKindCount);
    for (int k = 0; k < kMenuKindCount; ++k) {
        // The count bounds the copy: ids lying beyond it are not compared, and a count of 0 gives
        // an empty list.
        const int n = GameInfoStateData.MenuKindNum[k];
        kinds[k].assign(GameInfoStateData.MenuKindFoodId[k],
                        GameInfoStateData.MenuKindFoodId[k] + n);
    }
    return kinds;
}

// Lets a case leave out its trailing empty kinds. {{1}} becomes a list holding 1 followed by empty
// lists up to kMenuKindCount, so the comparison also proves that the unnamed kinds are empty.
Kinds padded(Kinds kinds) {
    kinds.resize(kMenuKindCount);
    return kinds;
}

// Shared base of the menu tests. Cases raise just the flags they need and expect nothing from the
// others, so they depend on records that start out cleared.
class GoodsMenusTest : public GameStateFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so noon is the time in force when a test body starts.
        // PartyMenus then sets its own hour.
        GameStateFixture::SetUp();
        clock_.setSeconds(12 * 3600);  // noon: day
    }

    // The party stage comes from the current map's party award level and the level.
    void atPartyLevel(int map, int award, int level) {
        // The flag makes the same DataHouseGoodsInfo calls read their index as a party instead of
        // a house.
        LoadingStaticData.BoolParty = true;
        DataStaticMap.MapId = map;
        // The award is stored under the same index as the current map. With two different indices
        // the stage would be worked out from another map's award.
        GameInfoStateData.PartyAwardLevel[map] = award;
        LoadingStaticData.LevelId = level;
    }

    // Must stay declared before useClock_, which is built from it. Members are destroyed in
    // reverse order, so the override ends while the clock still exists.
    engine::ManualClock clock_;
    engine::ScopedDeviceClock useClock_{clock_};
};

// One row of input and expected result for a house. The numbers in `unlocked` are food indices,
// while those in `kinds` are dish ids, and the two do not run in step: in BiscuitsDrinkOnly, food
// 5 gives dish 0.
struct HouseMenuCase {
    const char* name;
    int house;
    std::vector<int> unlocked;
    int level;
    // The position is the menu kind, so an empty list in the middle is significant: {{}, {0}}
    // means nothing in kind 0 and dish 0 in kind 1.
    Kinds kinds;
    // Stated separately because it cannot be derived from `kinds`. CoffeeFirst expects 2 with a
    // single non-empty list, and KebabPumpkin expects 2 although its last filled list is the
    // third.
    int kindSum;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const HouseMenuCase& c, std::ostream* os) {
    *os << c.name;
}

class HouseMenus : public GoodsMenusTest, public ::testing::WithParamInterface<HouseMenuCase> {};

TEST_P(HouseMenus, UnlockSetGivesKindListsAndCount) {
    const HouseMenuCase& c = GetParam();
    // Flags are only raised here, so a food missing from the row counts as locked.
    for (const int food : c.unlocked) GameInfoStateData.FoodBoolClear[c.house][food] = true;
    LoadingStaticData.LevelId = c.level;
    DataHouseGoodsInfo goods;
    goods.ReadPeopleKindMenuNeedFood(c.house);
    // Checks the ids and their order; the count below is a separate global and could be wrong
    // while the lists are right.
    EXPECT_EQ(menuLists(), padded(c.kinds));
    EXPECT_EQ(GameInfoStateData.MenuKindSum, c.kindSum);
}

const std::vector<int> kBarbecueMain = range(2, 13);
// Thirty dishes that foods 0, 1 and 2 alone unlock at level 15. The sequence is the expected
// output order, so it must not be sorted.
const std::vector<int> kPizzaMiddleMain = {2,  5,  8,  14, 48, 50, 17, 20, 55, 57,
                                           62, 64, 26, 49, 51, 52, 53, 54, 29, 56,
                                           58, 59, 60, 61, 32, 63, 65, 66, 67, 68};

// Pairs of rows pin the level limits. With foods 0, 1 and 2, pizza gives six dishes at level 14
// and the thirty of kPizzaMiddleMain at 15. Barbecue with the same unlocks puts 14 and 15 in front
// at level 30 and changes its third list from 18, 22, 19 to 27, 26, 28. The first field becomes
// the test's name, so gtest needs it unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Restaurants, HouseMenus,
    ::testing::Values(
        HouseMenuCase{"BiscuitsAll", 0, range(0, 5), 0, {{2, 3, 4, 5}, {0}}, 2},
        HouseMenuCase{"BiscuitsFirst", 0, {0, 1}, 0, {{1, 2}}, 1},
        HouseMenuCase{"BiscuitsNone", 0, {}, 0, {}, 0},
        HouseMenuCase{"BiscuitsDrinkOnly", 0, {5}, 0, {{}, {0}}, 1},
        HouseMenuCase{"WaffleAll", 1, range(0, 6), 0, {{2, 3, 4}, {6, 7, 8}, {0}}, 3},
        HouseMenuCase{"WaffleEarly", 1, {0, 1, 3}, 0, {{1, 2}, {5}}, 2},
        HouseMenuCase{"FruitpieFirst", 2, {0}, 0, {{0}}, 1},
        HouseMenuCase{"FruitpieAll", 2, range(0, 8), 0, {{0, 1, 2, 3}, {5, 6, 7}, {8}}, 3},
        HouseMenuCase{"CakeAll", 3, range(0, 7), 0, {{3, 4, 5}, {7, 8, 9}, {1}, {0}}, 4},
        HouseMenuCase{"CakePlain", 3, {0, 3}, 0, {{2}, {6}}, 2},
        HouseMenuCase{
            "CoffeeAll", 4, range(0, 9), 0, {{0}, {9, 10, 11, 12}, {1, 2, 6, 5, 7, 4, 8, 3}}, 3},
        HouseMenuCase{"CoffeeFirst", 4, {0, 9}, 0, {{0}}, 2},
        HouseMenuCase{"SandWichAll", 5, range(0, 10), 0, {{5, 6, 7}, {9, 10, 11}, {1, 3, 0, 2}}, 3},
        HouseMenuCase{"SandWichEarly", 5, {0, 1, 4, 5}, 0, {{4}, {8}}, 2},
        HouseMenuCase{"KebabAll",
                      6,
                      range(0, 7),
                      0,
                      {{5, 6, 8, 7, 9, 10, 11, 12, 13, 14}, {0}, {2, 3, 4}},
                      3},
        HouseMenuCase{"KebabPumpkin", 6, {0, 1, 5}, 0, {{5, 11, 12}, {}, {1}}, 2},
        HouseMenuCase{"BarbecueLevel29",
                      7,
                      range(0, 7),
                      29,
                      {kBarbecueMain, {16}, {18, 22, 19, 23, 20, 24}},
                      3},
        HouseMenuCase{"BarbecueLevel30",
                      7,
                      range(0, 7),
                      30,
                      {join({14, 15}, kBarbecueMain), {16}, {27, 26, 28, 22, 23, 20, 24}},
                      3},
        HouseMenuCase{"BarbecueSteak", 7, {0, 5, 6}, 0, {range(8, 13), {}, {21, 18, 25, 22}}, 2},
        HouseMenuCase{"PizzaEarlyAt14", 8, {0, 1, 2}, 14, {{1, 13, 36, 25, 37, 38}}, 1},
        HouseMenuCase{"PizzaMiddleAt15", 8, {0, 1, 2}, 15, {kPizzaMiddleMain}, 1},
        HouseMenuCase{"PizzaEarlyToppings", 8, {0, 3, 5, 8, 9}, 0, {{1, 4}, {76, 77}}, 2},
        HouseMenuCase{"PizzaMiddleDrinks",
                      8,
                      {5, 6, 7, 10},
                      20,
                      {{}, {78, 80, 81, 94, 95, 87, 88, 79, 86, 93, 85, 92}},
                      1}),
    [](const auto& p) { return std::string(p.param.name); });

// Covers the pizza band above the 14 and 15 rows, with foods 0 to 10 unlocked at level 30. The
// result is 48 main dishes and 12 drinks in two kinds.
TEST_F(GoodsMenusTest, PizzaLateBandTakesEveryPlateAndTheFullDrinks) {
    for (int food = 0; food <= 10; ++food) GameInfoStateData.FoodBoolClear[8][food] = true;
    LoadingStaticData.LevelId = 30;
    DataHouseGoodsInfo goods;
    goods.ReadPeopleKindMenuNeedFood(8);
    const std::vector<int> main = {4,  7,  5,  8,  16, 39, 19, 42, 17, 20, 55, 57, 62, 64, 28, 40,
                                   41, 31, 43, 44, 29, 56, 58, 59, 60, 61, 32, 63, 65, 66, 67, 68,
                                   34, 35, 46, 47, 70, 72, 73, 74, 75, 69, 71, 45, 22, 23, 10, 11};
    const std::vector<int> drinks = {82, 80, 81, 94, 95, 87, 88, 79, 86, 93, 89, 96};
    EXPECT_EQ(menuLists(), padded({main, drinks}));
    EXPECT_EQ(GameInfoStateData.MenuKindSum, 2);
}

// One object is read three times, which shows that a read replaces the lists of the previous one
// instead of adding to them.
TEST_F(GoodsMenusTest, ANewLevelStartsFromEmptyLists) {
    for (int food = 0; food <= 5; ++food) GameInfoStateData.FoodBoolClear[0][food] = true;
    DataHouseGoodsInfo goods;
    goods.ReadPeopleKindMenuNeedFood(0);
    // Plants a leftover in a kind the next read will not fill. The later check for 0 then proves
    // that the counter is reset as well as the lists.
    GameInfoStateData.MenuShowNum[1] = 4;
    // Leaves food 0 as the sole unlocked food, so the second read must shrink the menu to dish 1
    // in one kind.
    for (int food = 1; food <= 5; ++food) GameInfoStateData.FoodBoolClear[0][food] = false;
    goods.ReadPeopleKindMenuNeedFood(0);
    EXPECT_EQ(menuLists(), padded({{1}}));
    EXPECT_EQ(GameInfoStateData.MenuKindSum, 1);
    EXPECT_EQ(GameInfoStateData.MenuShowNum[1], 0);
    goods.ReadPeopleKindMenuNeedFood(9);  // no such house: cleared, nothing built
    EXPECT_EQ(GameInfoStateData.MenuKindSum, 0);
    EXPECT_EQ(menuLists(), padded({}));
}

// Like HouseMenuCase, with the inputs that matter to a party added: award and level together
// select the stage, and the time selects day or night dishes.
struct PartyMenuCase {
    const char* name;
    // Serves as the party index and as the current map, since the test passes it to both.
    int party;
    std::vector<int> unlocked;
    int award;  // of the current map's party
    int level;
    int minutes;  // local time of day
    Kinds kinds;
    int kindSum;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const PartyMenuCase& c, std::ostream* os) {
    *os << c.name;
}

// Separate from HouseMenus because gtest ties a suite to one parameter type.
class PartyMenus : public GoodsMenusTest, public ::testing::WithParamInterface<PartyMenuCase> {};

TEST_P(PartyMenus, StageAndTimeOfDayPickTheDishes) {
    const PartyMenuCase& c = GetParam();
    for (const int food : c.unlocked) GameInfoStateData.PartyFoodBoolClear[c.party][food] = true;
    atPartyLevel(c.party, c.award, c.level);
    // Replaces the noon from SetUp. Minutes become seconds, so 17 * 60 + 59 = 1079 minutes sets
    // 64740.
    clock_.setSeconds(c.minutes * 60);
    DataHouseGoodsInfo goods;
    goods.ReadPeopleKindMenuNeedFood(c.party);
    EXPECT_EQ(menuLists(), padded(c.kinds));
    EXPECT_EQ(GameInfoStateData.MenuKindSum, c.kindSum);
}

// Daytime dishes of the snow party. At night in stage 0 the list is 1, 5, 7, 2, 9, 11 instead,
// while the second list stays the same.
const std::vector<int> kSnowDayMain = {0, 4, 6, 3, 8, 10};
const std::vector<int> kSnowLateSides = range(23, 32);

// Day runs from 06:00 up to but not including 18:00: minutes 360 and 1079 give dish 0, while 359
// and 1080 give dish 1. The stage in a name follows from award and level, so award 4 at level 5 is
// stage 2. BeachNoStage shows that a party without a stage still gets dish 0, and that unlocked
// food 9 is counted though its list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Venues, PartyMenus,
    ::testing::Values(
        PartyMenuCase{"BeachStage0",
                      0,
                      range(0, 11),
                      0,
                      0,
                      12 * 60,
                      {{1, 2, 3, 4, 7, 9, 10}, {16}, {17, 18, 19}, {21, 22, 23}},
                      4},
        PartyMenuCase{"BeachStage1", 0, {0, 1}, 2, 25, 12 * 60, {{0, 5, 6, 8, 1}}, 1},
        PartyMenuCase{"BeachStage3",
                      0,
                      range(0, 11),
                      4,
                      20,
                      12 * 60,
                      {{5, 6, 8, 7, 9, 10, 11, 12, 13, 14}, {16}, {18, 19, 20}, {24, 25, 26, 27}},
                      4},
        PartyMenuCase{"BeachStage4",
                      0,
                      {0, 4, 9, 10},
                      5,
                      0,
                      12 * 60,
                      {{0, 5, 6, 8, 4, 7, 9, 10}, {}, {}, {21, 24, 25, 26, 27, 22}},
                      2},
        PartyMenuCase{"BeachNoStage", 0, {0, 9}, -1, 4, 12 * 60, {{0}}, 2},
        PartyMenuCase{"SnowFirstLevelDay", 1, {0}, 0, 0, 12 * 60, {{0}}, 1},
        PartyMenuCase{"SnowFirstLevelNight", 1, {0}, 0, 0, 22 * 60, {{1}}, 1},
        PartyMenuCase{"SnowDayFromSix", 1, {0}, 0, 0, 6 * 60, {{0}}, 1},
        PartyMenuCase{"SnowDayTillSeventeenFiftyNine", 1, {0}, 0, 0, 17 * 60 + 59, {{0}}, 1},
        PartyMenuCase{"SnowNightFromEighteen", 1, {0}, 0, 0, 18 * 60, {{1}}, 1},
        PartyMenuCase{"SnowNightTillFiveFiftyNine", 1, {0}, 0, 0, 5 * 60 + 59, {{1}}, 1},
        PartyMenuCase{"SnowStage0Day",
                      1,
                      range(0, 14),
                      0,
                      6,
                      12 * 60,
                      {kSnowDayMain, {14, 17, 15, 18, 20, 16, 19, 21, 22}},
                      2},
        PartyMenuCase{"SnowStage0Night",
                      1,
                      range(0, 14),
                      0,
                      6,
                      23 * 60,
                      {{1, 5, 7, 2, 9, 11}, {14, 17, 15, 18, 20, 16, 19, 21, 22}},
                      2},
        PartyMenuCase{"SnowStage1Night",
                      1,
                      range(0, 14),
                      1,
                      20,
                      23 * 60,
                      {{1, 5, 7, 2, 11}, {17, 18, 20, 19, 21, 22}},
                      2},
        PartyMenuCase{"SnowStage2",
                      1,
                      range(0, 14),
                      4,
                      5,
                      12 * 60,
                      {kSnowDayMain, join(join({17, 18, 20}, kSnowLateSides), {19, 21, 22})},
                      2},
        PartyMenuCase{
            "SnowStage7", 1, range(0, 14), -1, 3, 12 * 60, {kSnowDayMain, kSnowLateSides}, 2}),
    [](const auto& p) { return std::string(p.param.name); });

// Map 0 with award 0 has a valid stage, so the empty result can come only from party index 2.
// Raising the house flags too proves that a party level does not fall back to the house with the
// same index.
TEST_F(GoodsMenusTest, PartyBuildersRunOnlyForTheTwoVenues) {
    atPartyLevel(0, 0, 0);
    for (int food = 0; food < kGoodsCount; ++food) {
        GameInfoStateData.PartyFoodBoolClear[2][food] = true;
        GameInfoStateData.FoodBoolClear[2][food] = true;
    }
    DataHouseGoodsInfo goods;
    goods.ReadPeopleKindMenuNeedFood(2);  // party 2 has no venue: not Fruitpie either
    EXPECT_EQ(GameInfoStateData.MenuKindSum, 0);
    EXPECT_EQ(menuLists(), padded({}));
}

// One row of the stage table; -1 as the expected stage means that none applies.
struct StageCase {
    int award;
    int level;
    int stage;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const StageCase& c, std::ostream* os) {
    *os << "award " << c.award << ", level " << c.level << " -> stage " << c.stage;
}

class PartyStages : public GoodsMenusTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(PartyStages, AwardLevelAndLevelIndexGiveTheStage) {
    atPartyLevel(1, GetParam().award, GetParam().level);
    EXPECT_EQ(DataHouseGoodsInfo::PartyLevelStage(), GetParam().stage);
}

// Levels 19 and 20 lie on either side of a limit: award 4 gives stage 2 at level 2 and stage 3 at
// level 20. Levels 0 and 1 are special for awards 4 and 5, giving stages 4 and 6 just as award -1
// does. Award -1 has stages for levels 0 to 3 and none at 4.
INSTANTIATE_TEST_SUITE_P(Table, PartyStages,
                         ::testing::Values(StageCase{-1, 0, 4}, StageCase{-1, 1, 6},
                                           StageCase{-1, 2, 5}, StageCase{-1, 3, 7},
                                           StageCase{-1, 4, -1}, StageCase{0, 19, 0},
                                           StageCase{3, 20, 1}, StageCase{4, 0, 4},
                                           StageCase{5, 1, 6}, StageCase{4, 2, 2},
                                           StageCase{7, 19, 2}, StageCase{4, 20, 3},
                                           StageCase{-2, 0, -1}, StageCase{-5, 25, -1}));

// A known map can also answer -1, so the log entry is what tells an unknown map apart. The capture
// has to exist before the call.
TEST_F(GoodsMenusTest, StageOfAnUnknownMapIsNoneAndLogged) {
    engine::LogCapture log;
    DataStaticMap.MapId = 3;
    EXPECT_EQ(DataHouseGoodsInfo::PartyLevelStage(), -1);
    EXPECT_TRUE(log.contains("current map 3"));
}

// The arrays are indexed by house and need kHouseCount entries. The food counts agree with the
// menu cases: 6 for house 0 matches range(0, 5).
TEST_F(GoodsMenusTest, GoodsCountsByHouseAndParty) {
    const int foods[] = {6, 7, 9, 8, 10, 11, 8, 8, 11};
    const int kitchens[] = {3, 5, 5, 6, 6, 5, 9, 12, 11};
    for (int h = 0; h < kHouseCount; ++h) {
        EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNum(h, false), foods[h]) << h;
        EXPECT_EQ(DataHouseGoodsInfo::GetSceneKitchenMaxNum(h, false), kitchens[h]) << h;
    }
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNum(9, false), 0);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneKitchenMaxNum(-1, false), 0);
    // With the second argument true the index means a party, so 0 gives 12 foods instead of the 6
    // of house 0.
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNum(0, true), 12);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneKitchenMaxNum(0, true), 10);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNumParty(1), 15);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneKitchenMaxNumParty(1), 6);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNumParty(2), 0);
    LoadingStaticData.BoolParty = true;  // a party level answers with party counts
    // The global flag outweighs the false argument. Index 4 is now a party without counts and
    // gives 0, not the 10 foods of house 4; index 1 gives 6 kitchens, not 5.
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNum(4, false), 0);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneKitchenMaxNum(1, false), 6);
}

// The tables are filled by construction alone, with no read call. Two cells of each are sampled,
// row index first.
TEST_F(GoodsMenusTest, KebabCombinationTables) {
    const DataHouseGoodsInfo goods;
    EXPECT_EQ(goods.KebabFoodsTwo[0][1], 1);
    EXPECT_EQ(goods.KebabFoodsTwo[5][0], 2);
    EXPECT_EQ(goods.KebabFoodsThree[1][2], 3);
    EXPECT_EQ(goods.KebabFoodsThree[3][0], 1);
}

}  // namespace
