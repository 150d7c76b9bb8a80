/*
 * Both readers give the award level within its valid range, and the checked one also logs what it
 * had to correct.
 */
#include "party/PartyAwardLevel.h"

#include "data/GlobalRecords.h"
#include "data/SavedBounds.h"
#include "engine/base/Log.h"

// Ties the clamp to the constants named in the log; changing one without the other stops the
// build.
static_assert(saved_bounds::kPartyAward.min == kPartyAwardFinal &&
              saved_bounds::kPartyAward.max == kPartyAwardLast);

int PartyAwardLevelOf(int map) {
    if (map < 0 || map >= kPartyCount) return kPartyAwardFinal;
    return saved_bounds::kPartyAward.Hold(GameInfoStateData.PartyAwardLevel[map]);
}

int PartyAwardLevelChecked(int map) {
    if (map < 0 || map >= kPartyCount) {
        engine::log("Party: map %d has no party; its award level reads as the final state", map);
        return kPartyAwardFinal;
    }
    const int stored = GameInfoStateData.PartyAwardLevel[map];
    const int level = PartyAwardLevelOf(map);
    // A saved 9 is returned as 7 and logged; a saved 5 passes silently.
    if (level != stored) {
        engine::log("Party: award level %d of party %d outside %d..%d; %d taken", stored, map,
                    kPartyAwardFinal, kPartyAwardLast, level);
    }
    return level;
}
