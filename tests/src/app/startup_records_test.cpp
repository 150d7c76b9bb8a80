#include <climits>

#include "app/StartupRecords.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

class StartupRecordsTest : public sbtest::GameStateFixture {};

// An imported backup may hold any map id: start-up takes the nearest map
// that exists and says so once, as the map screen's own reader does.
TEST_F(StartupRecordsTest, TheSavedMapIsHeldToTheMapsThatExist) {
    const struct {
        int saved;
        int map;
        bool logged;
    } cases[] = {{0, 0, false}, {2, 2, false}, {2184, 2, true},
                 {3, 2, true},  {-1, 0, true}, {INT_MIN, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        store().setInt("Game_Map_Select_Goto_Id", c.saved);
        engine::LogCapture log;
        StartupRecords::LoadMapId();
        EXPECT_EQ(DataStaticMap.MapId, c.map);
        EXPECT_EQ(log.count(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.contains("outside 0-2"));
        }
    }
}

}  // namespace
