/*
 * Pins down how houses are numbered across maps: scene ids run on from map to map, so map 0 holds
 * 0 to 4, map 1 holds 5 to 8 and map 2 holds 9 to 12. Each test walks a table of cases, writes the
 * map id, unlock cap or stored count of cleared houses that a case needs, and only then calls the
 * static functions under test. Negative and extreme integers are included to fix the results at
 * the edges, and log captures count the messages that unusable input produces.
 */
#include <climits>

#include "app/GameApplication.h"
#include "data/DataHouseLevelId.h"
#include "data/DataTimeControl.h"
#include "data/GlobalRecords.h"
#include "data/NewGameDataInfoClass.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

class WorldNumberingTest : public GameStateFixture {
protected:
    // One count serves all maps together; it is not kept per map.
    void setCleared(int houses) { store().setInt("Game_Clear_Scene_House_Num", houses); }
};

TEST_F(WorldNumberingTest, SceneIdsAndMapIndices) {
    const struct {
        int map, index, sceneId;
    } cases[] = {{0, 0, 0}, {0, 4, 4}, {1, 0, 5}, {1, 3, 8}, {2, 0, 9}, {2, 3, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "map " << c.map << " index " << c.index);
        // GetHouseNameId is given only the index, so the map must be set first: index 3 on map 1
        // is 5 + 3 = 8. GetMapInitHouseInitId goes the other way, from 8 back to 3.
        DataStaticMap.MapId = c.map;
        EXPECT_EQ(DataHouseLevelId::GetHouseNameId(c.index), c.sceneId);
        EXPECT_EQ(NewGameDataInfoClass::GetMapInitHouseInitId(c.sceneId), c.index);
        DataHouseLevelId house;
        house.ReadDataHouseInfo(c.index);
        EXPECT_EQ(house.HouseSceneId, c.sceneId);
        EXPECT_EQ(house.HouseMapId, c.map);
        EXPECT_EQ(house.HouseMapIndex, c.index);
    }
}

TEST_F(WorldNumberingTest, HousesPerMap) {
    // The range includes first and excludes upTo, so map 1 has 9 - 5 = 4 houses. A negative map
    // gives an empty range at 0, and INT_MAX stays at INT_MAX instead of overflowing.
    const struct {
        int map, houses, first, upTo;
    } cases[] = {{0, 5, 0, 5},  {1, 4, 5, 9},       {2, 4, 9, 13},
                 {-1, 4, 0, 0}, {INT_MIN, 4, 0, 0}, {INT_MAX, 4, INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(NewGameDataInfoClass::GetMapHouseSum(c.map), c.houses);
        EXPECT_EQ(DataHouseLevelId::GetNowMapInitHouseId(c.map), c.first);
        EXPECT_EQ(DataHouseLevelId::GetNowMapMaxHouseNum(c.map), c.upTo);
    }
}

TEST_F(WorldNumberingTest, OpenHousesAndTheFurthestMap) {
    // The house after the last cleared one is open too. With 7 cleared, ids 0 to 7 are open: five
    // on map 0 and three on map 1. A map's count stops at its number of houses, and a negative
    // count opens none.
    const struct {
        int cleared, open0, open1, open2, furthestMap;
    } cases[] = {
        {0, 1, 0, 0, 0},  {2, 3, 0, 0, 0},  {4, 5, 0, 0, 0},       {5, 5, 1, 0, 1},
        {7, 5, 3, 0, 1},  {8, 5, 4, 0, 1},  {9, 5, 4, 1, 2},       {12, 5, 4, 4, 2},
        {13, 5, 4, 4, 2}, {-7, 0, 0, 0, 0}, {INT_MAX, 5, 4, 4, 2}, {INT_MIN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        setCleared(c.cleared);
        EXPECT_EQ(DataHouseLevelId::GetNowMapClearHouseSum(0), c.open0);
        EXPECT_EQ(DataHouseLevelId::GetNowMapClearHouseSum(1), c.open1);
        EXPECT_EQ(DataHouseLevelId::GetNowMapClearHouseSum(2), c.open2);
        EXPECT_EQ(DataTimeControl::GetClearMapId(), c.furthestMap);
    }
    setCleared(13);  // house 13 would lie on a map that does not exist
    // Created after the store is written, so the one message counted belongs to the call below,
    // which falls back to the last map.
    engine::LogCapture log;
    EXPECT_EQ(DataTimeControl::GetClearMapId(), 2);
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(WorldNumberingTest, NoFurtherHouseAtTheCapOrTheMapsEnd) {
    // The end is reached when the cleared count is at the cap, or when the newest open house is
    // the map's last. With 4 cleared, house 4 ends map 0, but the same count is not the end for
    // map 1.
    const struct {
        int cap, cleared, map;
        bool atEnd;
    } cases[] = {
        {9, 9, 0, true},  {9, 9, 1, true}, {9, 9, 2, true},       {9, 7, 2, false},
        {9, 3, 0, false}, {9, 4, 0, true}, {9, 4, 1, false},      {9, 7, 1, false},
        {9, 8, 1, true},  {0, 0, 0, true}, {9, INT_MAX, 0, true}, {9, INT_MIN, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "cap " << c.cap << " cleared " << c.cleared << " map " << c.map);
        GameApplication::DataStaticStting.UnlockHouseMaxNum = c.cap;
        setCleared(c.cleared);
        DataStaticMap.MapId = c.map;
        EXPECT_EQ(DataHouseLevelId::GetBoolUnLockMaxLevel(), c.atEnd);
    }
}

TEST_F(WorldNumberingTest, KeysOfTheFirstHouses) {
    // Sums the first n houses of the current map: three on map 0 give 15 + 30 + 40 = 85. Zero or
    // negative n gives 0.
    const struct {
        int map, n, keys;
    } cases[] = {{0, 1, 15}, {0, 3, 85}, {0, 5, 165}, {1, 3, 120},    {1, 4, 160},
                 {2, 2, 80}, {0, 0, 0},  {1, -3, 0},  {0, INT_MIN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "map " << c.map << " n " << c.n);
        DataStaticMap.MapId = c.map;
        EXPECT_EQ(DataHouseLevelId::GetMapHouseKeySumNum(c.n), c.keys);
    }
    // Asking for more houses than the map has gives 0, not the map's full sum, and logs exactly
    // one message. Each case has its own capture, so counts do not add up.
    const struct { int map, n; } refused[] = {{0, 6}, {1, 5}, {2, INT_MAX}};
    for (const auto& c : refused) {
        DataStaticMap.MapId = c.map;
        engine::LogCapture log;
        EXPECT_EQ(DataHouseLevelId::GetMapHouseKeySumNum(c.n), 0);
        EXPECT_EQ(log.count(), 1u);
    }
}

}  // namespace
