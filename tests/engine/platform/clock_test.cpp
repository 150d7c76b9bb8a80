/*
 * Checks the conversion from seconds to calendar fields against the C library, then a clock that
 * tests set by hand, then the device clock and its temporary replacement. Expected LocalTime
 * values list year, month, day, day of the year from 0, weekday with Sunday as 0, hour, minute and
 * second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

// 2026-12-31 23:59:59 UTC, a Thursday.
constexpr int64_t kNewYearsEve = 1798761599;

TEST(CivilTime, AgreesWithTheCLibraryFromBeforeTheEpochToFarAhead) {
    // The step is 37 days, 1 hour, 1 minute and 11 seconds, so the time of day shifts along with
    // the date from sample to sample.
    for (int64_t t = -2208988800; t < 4102444800; t += 86400 * 37 + 3671) {
        const time_t tt = static_cast<time_t>(t);
        tm ref;
        ASSERT_TRUE(gmtime_r(&tt, &ref));
        const LocalTime got = civilTimeUtc(t);
        // tm counts years from 1900 and months from 0, while LocalTime holds the plain numbers;
        // the day of the year and the weekday match as they are.
        const LocalTime want{ref.tm_year + 1900, ref.tm_mon + 1, ref.tm_mday, ref.tm_yday,
                             ref.tm_wday,        ref.tm_hour,    ref.tm_min,  ref.tm_sec};
        ASSERT_EQ(got, want) << t;
    }
}

struct LocalCase {
    const char* what;
    int64_t seconds;
    int32_t utcOffset;
    LocalTime expected;
};

TEST(ManualClock, GivesLocalTimeAcrossMidnightANewYearAndALeapDay) {
    // In the eastern case 22:59:59 UTC plus 9 hours is 07:59:59 on 1 January. In the western one
    // midnight UTC minus 5 hours is 19:00 on 31 December.
    const LocalCase cases[] = {
        {"new year's eve", kNewYearsEve, 0, {2026, 12, 31, 364, 4, 23, 59, 59}},
        {"one second later", kNewYearsEve + 1, 0, {2027, 1, 1, 0, 5, 0, 0, 0}},
        {"east of UTC it is already next year",
         kNewYearsEve - 3600,
         9 * 3600,
         {2027, 1, 1, 0, 5, 7, 59, 59}},
        {"west of UTC it is still the old day",
         kNewYearsEve + 1,
         -5 * 3600,
         {2026, 12, 31, 364, 4, 19, 0, 0}},
        {"leap day", 1709164800, 0, {2024, 2, 29, 59, 4, 0, 0, 0}},
        {"last day of a leap year", 1735603200, 0, {2024, 12, 31, 365, 2, 0, 0, 0}},
        {"the epoch", 0, 0, {1970, 1, 1, 0, 4, 0, 0, 0}},
    };
    for (const LocalCase& c : cases) {
        ManualClock clock;
        clock.setUtcOffset(c.utcOffset);
        clock.setSeconds(c.seconds);
        EXPECT_EQ(clock.localNow(), c.expected) << c.what;
    }
}

TEST(ManualClock, MovesForwardAndBackLikeAUserSettingTheDate) {
    ManualClock clock({kNewYearsEve, 999999});
    // 999999 plus 1 microsecond must carry into the seconds and leave 0.
    clock.advance(0, 1);
    EXPECT_EQ(*clock.now(), (WallTime{kNewYearsEve + 1, 0}));
    EXPECT_EQ(clock.localNow().year, 2027);
    clock.advance(-2 * 86400, -500000);  // set back two days and a half second
    // Taking 500000 from 0 microseconds borrows a second, hence the extra -1. Midnight on 1
    // January 2027 becomes 23:59:59.5 on 29 December, day 362 counted from 0.
    EXPECT_EQ(*clock.now(), (WallTime{kNewYearsEve + 1 - 2 * 86400 - 1, 500000}));
    EXPECT_EQ(clock.localNow().dayOfYear, 362);
    clock.setUnreadable(true);
    EXPECT_FALSE(clock.now().has_value());
    // An unreadable clock gives no wall time, and its local time falls back to the epoch in UTC.
    EXPECT_EQ(clock.localNow(), civilTimeUtc(0));
}

TEST(DeviceClock, IsTheSystemClockUnlessATestInstallsOne) {
    const auto system = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    const std::optional<WallTime> now = deviceClock().now();
    ASSERT_TRUE(now);
    EXPECT_NEAR(static_cast<double>(now->seconds), static_cast<double>(system), 2.0);
    EXPECT_LT(now->microseconds, 1000000);
    ManualClock manual({kNewYearsEve, 0});
    {
        ScopedDeviceClock use(manual);
        EXPECT_EQ(deviceClock().now()->seconds, kNewYearsEve);
    }
    EXPECT_NE(deviceClock().now()->seconds, kNewYearsEve);
}

}  // namespace
}  // namespace engine
