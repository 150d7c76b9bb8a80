// The device clock as the game's timers use it: whole seconds since the
// epoch, saved as 32-bit stamps. Differences are taken in 64 bits, so a
// hostile or stale stamp cannot overflow them; results meant for an int are
// held at the int range.
#pragma once

#include <cstdint>

#include "data/IntMath.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"

// Now, in seconds; 0 (logged) when the clock cannot be read.
inline int64_t DeviceClockSeconds() {
    if (const auto now = engine::deviceClock().now()) return now->seconds;
    engine::log("DeviceClock: the device clock cannot be read; taken as 0");
    return 0;
}

// The stamp saved for `seconds` (the saved format holds 32 bits).
inline int DeviceClockStamp(int64_t seconds) {
    return static_cast<int>(static_cast<int32_t>(seconds));
}

// Seconds from `stamp` to `now`; negative when the clock went back.
inline int64_t SecondsSinceStamp(int stamp, int64_t now) {
    return now - int64_t{stamp};
}

// The device's local time now.
inline engine::LocalTime DeviceLocalNow() {
    return engine::deviceClock().localTime(DeviceClockSeconds());
}

// Day time is 6:00 to 17:59 on the device's local clock; night the rest.
inline bool DeviceIsDayTime() {
    constexpr int kDayStartHour = 6;
    constexpr unsigned kDayHours = 12;
    return static_cast<unsigned>(DeviceLocalNow().hour - kDayStartHour) < kDayHours;
}
