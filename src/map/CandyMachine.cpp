/*
 * Reads and writes the candy machine's saved numbers through GameControl and turns a level into a
 * capacity. Callers pass Level's result to Capacity, and both hold the level in range.
 */
#include "map/CandyMachine.h"

#include <algorithm>

#include "data/DataGame.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"

namespace candy_machine {

// Ties the level range to the table size and the saved bounds, so changing one alone stops the
// build.
static_assert(kHighestLevel == DataGame::kCandyLevels);
static_assert(saved_bounds::kCandyLevel.min == kLowestLevel &&
              saved_bounds::kCandyLevel.max == kHighestLevel);

int Level(const char* reader) {
    const int saved =
        GameControl::GetIntDataInfoValue(saved_keys::kCandiesLevel, kLowestLevel, -1, -1, -1);
    const int level = saved_bounds::kCandyLevel.Hold(saved);
    if (level != saved) {
        engine::log("%s: candy machine level %d outside %d-%d; read as %d", reader, saved,
                    kLowestLevel, kHighestLevel, level);
    }
    return level;
}

int Capacity(int level) {
    const DataGame data;
    // Levels count from 1 and the table from 0: level 7 is held to 5 and reads index 4.
    return data.CandiesMaxNum[std::clamp(level, kLowestLevel, kHighestLevel) - 1];
}

int Held() {
    return GameControl::GetIntDataInfoValue(saved_keys::kCandiesNum, 0, -1, -1, -1);
}

void SetHeld(int count) {
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesNum, count, -1, -1, -1);
}

std::string CountText(int held, int capacity) {
    return std::to_string(held) + "/" + std::to_string(capacity);
}

}  // namespace candy_machine
