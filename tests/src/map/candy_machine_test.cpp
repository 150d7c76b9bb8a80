/*
 * Checks how the saved candy machine level is read and turned into a capacity. Each case writes or
 * removes the saved value, reads the level with log lines captured, and passes that level on to
 * the capacity lookup. Out-of-range values are pulled to 1 or 5 and logged once.
 */
#include "map/CandyMachine.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

class CandyMachineTest : public sbtest::GameStateFixture {};

// Any saved level reads as one of 1-5, and only a value outside them logs.
TEST_F(CandyMachineTest, ASavedLevelOutsideOneToFiveReadsAsTheNearestWithALogLine) {
    struct Case {
        bool saved;
        int value;
        int level, capacity;
        bool logged;
    };
    for (const Case& c :
         {Case{false, 0, 1, 5, false}, Case{true, 1, 1, 5, false}, Case{true, 2, 2, 7, false},
          Case{true, 3, 3, 10, false}, Case{true, 4, 4, 15, false}, Case{true, 5, 5, 25, false},
          Case{true, 0, 1, 5, true}, Case{true, -2, 1, 5, true}, Case{true, INT_MIN, 1, 5, true},
          Case{true, 6, 5, 25, true}, Case{true, 9, 5, 25, true},
          Case{true, INT_MAX, 5, 25, true}}) {
        SCOPED_TRACE(::testing::Message() << "saved " << c.saved << " " << c.value);
        // Without this, the unsaved case could read a value left in the store.
        store().remove("Game_Candies_Now_Level");
        if (c.saved) store().setInt("Game_Candies_Now_Level", c.value);
        engine::LogCapture log;
        EXPECT_EQ(candy_machine::Level("Reader"), c.level);
        EXPECT_EQ(candy_machine::Capacity(c.level), c.capacity);
        ASSERT_EQ(log.lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(log.lines()[0], "Reader: candy machine level " + std::to_string(c.value) +
                                          " outside 1-5; read as " + std::to_string(c.level));
        }
        // Reading must not repair the store: a saved 9 stays 9, and a missing key still gives the
        // default -99.
        EXPECT_EQ(store().getInt("Game_Candies_Now_Level", -99), c.saved ? c.value : -99);
    }
    // Capacity limits its argument itself, without relying on Level.
    EXPECT_EQ(candy_machine::Capacity(0), 5);
    EXPECT_EQ(candy_machine::Capacity(12), 25);
}

}  // namespace
