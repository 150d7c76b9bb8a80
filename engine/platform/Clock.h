// The device's wall clock and local time, for timers that outlive a run
// (the director's frame clock is separate). Everything reads through
// deviceClock(), which a test can point at a ManualClock.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct WallTime {
    int64_t seconds = 0;       // since 1970-01-01 00:00:00 UTC
    int32_t microseconds = 0;  // 0 to 999999
    bool operator==(const WallTime&) const = default;
};

struct LocalTime {
    int year = 1970;    // e.g. 2026
    int month = 1;      // 1 to 12
    int day = 1;        // day of the month, 1 to 31
    int dayOfYear = 0;  // 0 to 365
    int weekday = 4;    // 0 Sunday to 6 Saturday
    int hour = 0;       // 0 to 23
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Empty when the clock cannot be read.
    virtual std::optional<WallTime> now() const = 0;
    // `seconds` since the epoch in the device's time zone.
    virtual LocalTime localTime(int64_t seconds) const = 0;

    // The current local time; the epoch's when the clock cannot be read.
    LocalTime localNow() const;
};

// The system's real-time clock and time zone.
class SystemClock : public Clock {
public:
    static SystemClock& instance();
    std::optional<WallTime> now() const override;
    LocalTime localTime(int64_t seconds) const override;
};

// A clock that moves only when told; its time zone is a fixed UTC offset.
class ManualClock : public Clock {
public:
    explicit ManualClock(WallTime start = {}) : now_(start) {}

    std::optional<WallTime> now() const override;
    LocalTime localTime(int64_t seconds) const override;

    void set(WallTime t) { now_ = t; }
    void setSeconds(int64_t seconds) { now_ = {seconds, 0}; }
    // Negative values move the clock back, like a user changing the date.
    void advance(int64_t seconds, int32_t microseconds = 0);
    void setUtcOffset(int32_t seconds) { utcOffset_ = seconds; }
    void setUnreadable(bool unreadable) { unreadable_ = unreadable; }

private:
    WallTime now_;
    int32_t utcOffset_ = 0;
    bool unreadable_ = false;
};

// UTC calendar fields of `seconds` (no time zone).
LocalTime civilTimeUtc(int64_t seconds);

// The clock in use: the system's unless a test installed another.
Clock& deviceClock();
// Installs `clock` (null: the system clock again); the caller keeps it alive.
void setDeviceClock(Clock* clock);

// Installs a clock for as long as it lives.
class ScopedDeviceClock {
public:
    explicit ScopedDeviceClock(Clock& clock) { setDeviceClock(&clock); }
    ~ScopedDeviceClock() { setDeviceClock(nullptr); }
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;
};

}  // namespace engine
