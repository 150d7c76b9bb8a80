#include "party/PartyAwardLevel.h"

#include <algorithm>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"

int PartyAwardLevelOf(int map) {
    if (map < 0 || map >= kPartyCount) return kPartyAwardFinal;
    return std::clamp(GameInfoStateData.PartyAwardLevel[map], kPartyAwardFinal, kPartyAwardLast);
}

int PartyAwardLevelChecked(int map) {
    if (map < 0 || map >= kPartyCount) {
        engine::log("Party: map %d has no party; its award level reads as the final state", map);
        return kPartyAwardFinal;
    }
    const int stored = GameInfoStateData.PartyAwardLevel[map];
    const int level = PartyAwardLevelOf(map);
    if (level != stored) {
        engine::log("Party: award level %d of party %d outside %d..%d; %d taken", stored, map,
                    kPartyAwardFinal, kPartyAwardLast, level);
    }
    return level;
}
