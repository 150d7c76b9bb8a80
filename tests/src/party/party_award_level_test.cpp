#include "party/PartyAwardLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"

namespace {

// A map without a party reads as the final state, logged by the checked read
// and quiet in the plain one; a saved value of a real party is read as it
// stands or as the nearest valid one, logged once.
TEST(PartyAwardLevelTest, BadMapsAndSavedValuesReadAsAValidLevel) {
    struct Case {
        int map, saved, level;
        const char* says;  // the one line logged, or null: none
    };
    const Case cases[] = {
        {-1, 2, kPartyAwardFinal, "has no party"},
        {kPartyCount, 2, kPartyAwardFinal, "has no party"},
        {0, 2, 2, nullptr},
        {1, kPartyAwardFinal, kPartyAwardFinal, nullptr},
        {2, 9, kPartyAwardLast, "award level 9 of party 2 outside -1..7; 7 taken"},
        {0, -5, kPartyAwardFinal, "award level -5 of party 0 outside -1..7; -1 taken"},
    };
    int kept[kPartyCount];
    std::copy(std::begin(GameInfoStateData.PartyAwardLevel),
              std::end(GameInfoStateData.PartyAwardLevel), kept);
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + " saved " + std::to_string(c.saved));
        for (int& level : GameInfoStateData.PartyAwardLevel) level = c.saved;
        engine::LogCapture logs;
        EXPECT_EQ(PartyAwardLevelOf(c.map), c.level);
        EXPECT_EQ(logs.count(), 0u) << "the plain read is quiet";
        EXPECT_EQ(PartyAwardLevelChecked(c.map), c.level);
        EXPECT_EQ(logs.count(), c.says ? 1u : 0u);
        EXPECT_TRUE(!c.says || logs.contains(c.says)) << c.says;
        for (int level : GameInfoStateData.PartyAwardLevel)
            EXPECT_EQ(level, c.saved) << "a read changes nothing saved";
    }
    std::copy(std::begin(kept), std::end(kept), GameInfoStateData.PartyAwardLevel);
}

}  // namespace
