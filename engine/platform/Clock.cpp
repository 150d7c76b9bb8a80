/*
 * Reads wall time and turns seconds since the epoch into calendar fields, either through the
 * system's time zone or by pure arithmetic in civilTimeUtc. ManualClock and the fallback of
 * SystemClock share that arithmetic, which also holds for times before 1970 because its divisions
 * of signed values round down. deviceClock picks the installed clock, or the system's when none is
 * set.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {
namespace {

Clock* g_clock = nullptr;

constexpr int64_t kSecondsPerDay = 86400;

// Plain division rounds towards zero, which would put second -1 on day 0; this gives day -1. `b`
// must not be 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool isLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Counts from 0 and needs a month from 1 to 12: 1 March is 59, or 60 in a leap year.
int dayOfYear(int64_t year, int month, int day) {
    static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kBefore[month - 1] + day - 1 + (month > 2 && isLeap(year) ? 1 : 0);
}

}  // namespace

LocalTime Clock::localNow() const {
    const std::optional<WallTime> t = now();
    return localTime(t ? t->seconds : 0);
}

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}

std::optional<WallTime> SystemClock::now() const {
    timespec ts;
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0) return std::nullopt;
    return WallTime{static_cast<int64_t>(ts.tv_sec), static_cast<int32_t>(ts.tv_nsec / 1000)};
}

LocalTime SystemClock::localTime(int64_t seconds) const {
    const time_t t = static_cast<time_t>(seconds);
    tm fields;
    // localtime_r fails when the year does not fit its field; UTC then stands in.
    if (!localtime_r(&t, &fields)) return civilTimeUtc(seconds);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_yday,
            fields.tm_wday,        fields.tm_hour,    fields.tm_min,  fields.tm_sec};
}

std::optional<WallTime> ManualClock::now() const {
    if (unreadable_) return std::nullopt;
    return now_;
}

LocalTime ManualClock::localTime(int64_t seconds) const {
    return civilTimeUtc(seconds + utcOffset_);
}

void ManualClock::advance(int64_t seconds, int32_t microseconds) {
    int64_t micros = now_.microseconds + static_cast<int64_t>(microseconds);
    // Carries whole seconds either way so that microseconds stay within 0 to 999999: 5 s 200000 us
    // moved by -300000 us becomes 4 s 900000 us.
    now_.seconds += seconds + floorDiv(micros, 1000000);
    now_.microseconds = static_cast<int32_t>(micros - floorDiv(micros, 1000000) * 1000000);
}

// Days to civil date after H. Hinnant's public-domain algorithm.
LocalTime civilTimeUtc(int64_t seconds) {
    const int64_t days = floorDiv(seconds, kSecondsPerDay);
    const int64_t secOfDay = seconds - days * kSecondsPerDay;
    // Years are counted from 1 March here, which puts the leap day last, in eras of 400 years or
    // 146097 days. For day 0, z is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which
    // gives 1 January.
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    LocalTime out;
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year:
    // 369 + 1600 + 1 is 1970.
    const int64_t year = yoe + era * 400 + (out.month <= 2 ? 1 : 0);
    out.year = static_cast<int>(year);
    out.dayOfYear = dayOfYear(year, out.month, out.day);
    const int64_t fromSunday = days + 4;  // 1970-01-01 was a Thursday
    out.weekday = static_cast<int>(fromSunday - 7 * floorDiv(fromSunday, 7));
    out.hour = static_cast<int>(secOfDay / 3600);
    out.minute = static_cast<int>(secOfDay / 60 % 60);
    out.second = static_cast<int>(secOfDay % 60);
    return out;
}

Clock& deviceClock() {
    return g_clock ? *g_clock : SystemClock::instance();
}

void setDeviceClock(Clock* clock) {
    g_clock = clock;
}

}  // namespace engine
