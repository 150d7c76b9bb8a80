// The clock's edges between a venue's day (6:00 to before 18:00) and its
// night, for the tests that build a venue at each of them.
#pragma once

#include <cstdint>

#include "tests/src/support/TimedGameFixture.h"

namespace sbtest {

struct DayBoundary {
    int hour;
    int minute;
    bool day;
};

inline constexpr DayBoundary kDayBoundaries[] = {
    {5, 59, false}, {6, 0, true}, {17, 59, true}, {18, 0, false}};

// The fixture clock's seconds at `edge` on the fixture's day.
inline int64_t SecondsAt(const DayBoundary& edge) {
    return kNoon + (edge.hour - 12) * 3600 + edge.minute * 60;
}

}  // namespace sbtest
