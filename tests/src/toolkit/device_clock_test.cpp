/*
 * Runs GameControl's clock helpers against a clock the tests set by hand, then checks both the
 * answers and the values left in the saved store. Clock, store and GameComData are shared state,
 * so a test moves the clock, calls a helper and reads the result. Call order matters:
 * TimeGetNowTimeDiffTimeSec answers and then writes a new stamp, while GetSaveNameTimeDiffTime
 * reads the stamp and leaves it alone. Later tests cover day and night, the daily reset and the
 * candy refill.
 */
#include <climits>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::kNoon;
using sbtest::TimedGameFixture;

class DeviceClockTest : public TimedGameFixture {};

TEST_F(DeviceClockTest, StampsGiveTheSecondsSinceTheLastStamp) {
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_A"), 0);  // first use
    EXPECT_EQ(getInt("Time_A"), stampNow());
    clock.advance(75);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_A"), 75);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_A"), 75);  // not restamped
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_A"), 75);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_A"), 0);
    clock.advance(-30);  // the clock moved back: a negative difference
    // The last stamp was written 75 seconds after the start and the clock now stands at 45, so the
    // answer is 45 - 75 = -30.
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_A"), -30);

    // The number goes into the key, giving Time_Map_2. That key has no stamp yet, so its first
    // answer is 0 whatever Time_A holds.
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_Map_%d", 2), 0);
    clock.advance(9);
    EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_Map_%d", 2), 9);
    EXPECT_EQ(getInt("Time_Map_2"), stampNow());
}

// Stamps keep 32 bits, so every difference is taken in 32 bits as well: a
// stamp stands for the nearest moment with its bits, at most 68 years either
// way, and differences stay right when the clock passes 2038-01-19 03:14:08.
TEST_F(DeviceClockTest, DifferencesStayRightAcrossThe2038Wrap) {
    // 2147483648, the first second that no longer fits a signed 32-bit stamp; its low 32 bits read
    // as INT_MIN.
    constexpr int64_t kWrap = int64_t{1} << 31;
    constexpr int64_t kYear = 365 * 86400;
    const struct {
        const char* what;
        int64_t stampedAt;
        int64_t readAt;
        int elapsed;
    } cases[] = {
        {"across the wrap", kWrap - 100, kWrap + 100, 200},
        {"back across the wrap", kWrap + 30, kWrap - 30, -60},
        {"both after the wrap", kWrap + 3 * kYear, kWrap + 3 * kYear + 75, 75},
        {"a year either side", kWrap - kYear, kWrap + kYear, static_cast<int>(2 * kYear)},
        {"a 2038 stamp read in 2026", kWrap, kNoon, static_cast<int>(kNoon - kWrap)},
    };
    // Traced for the first row: the stamp is 2147483548 and the reading, cut to 32 bits, is
    // -2147483548. Their difference is -4294967096, which wraps by 2^32 to 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clock.setSeconds(c.stampedAt);
        GameControl::TimeGetNowTimeDiffTimeSec("Time_A");
        clock.setSeconds(c.readAt);
        // The reading call has to come before the stamping one, which would bring the difference
        // down to 0.
        EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_A"), c.elapsed);
        EXPECT_EQ(GameControl::TimeGetNowTimeDiffTimeSec("Time_A"), c.elapsed);
        EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_A"), 0);  // restamped
    }
    // Any saved bits give a defined difference.
    clock.setSeconds(kNoon);
    setInt("Time_Old", INT_MIN);  // 2038-01-19 03:14:08, 11 years ahead
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_Old"), static_cast<int>(kNoon - kWrap));
    // INT_MAX stands for the second just before the wrap, so this difference is one greater than
    // the one for INT_MIN.
    setInt("Time_Old", INT_MAX);
    EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime("Time_Old"),
              static_cast<int>(kNoon - (kWrap - 1)));
}

struct RefusedKey {
    const char* name;
    const char* key;
    int k;  // INT_MIN: the plain-key form
    // The key as it was passed in, followed by the number of placeholders found in it.
    const char* logLine;
};

const RefusedKey kRefusedKeys[] = {
    {"plain form with a placeholder", "Time_%d_Stamp", INT_MIN, "Time_%d_Stamp ==== 1"},
    {"plain form with two", "Time_%d_%d", INT_MIN, "Time_%d_%d ==== 2"},
    {"format without its argument", "Time_%d_Stamp", -1, "Time_%d_Stamp ==== 1"},
    {"format with two placeholders", "Time_%d_%d", 3, "Time_%d_%d ==== 2"},
    {"format without a placeholder", "Time_Plain", 3, "Time_Plain ==== 0"},
};

TEST_F(DeviceClockTest, KeysThatDoNotFitAreRefusedWithZero) {
    for (const RefusedKey& c : kRefusedKeys) {
        SCOPED_TRACE(c.name);
        // A new capture for each row: two rows expect the same text, so a line kept from the first
        // could make the third pass.
        engine::LogCapture log;
        // INT_MIN selects the one-argument overload. It cannot be -1, because a row passes -1 to
        // the format overload as a missing argument.
        const int diff = c.k == INT_MIN ? GameControl::TimeGetNowTimeDiffTimeSec(c.key)
                                        : GameControl::TimeGetNowTimeDiffTimeSec(c.key, c.k);
        EXPECT_EQ(diff, 0);  // never the clock itself
        if (c.k == INT_MIN) {
            EXPECT_EQ(GameControl::GetSaveNameTimeDiffTime(c.key), 0);
        }
        EXPECT_TRUE(log.contains(c.logLine));
        // A refused key must not leave a stamp behind under any name.
        EXPECT_EQ(store().size(), 0u);
    }
}

TEST_F(DeviceClockTest, DayIsFromSixToBeforeEighteen) {
    struct Case {
        int hour, minute;
        bool day;
    };
    const Case cases[] = {{6, 0, true},  {17, 59, true}, {18, 0, false}, {5, 59, false},
                          {0, 0, false}, {12, 0, true},  {23, 59, false}};
    // Start of the day that kNoon falls in; the rows add their hour and minute to it.
    const int64_t midnight = kNoon - 12 * 3600;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        clock.setSeconds(midnight + c.hour * 3600 + c.minute * 60);
        EXPECT_EQ(GameControl::TimeBoolDayNight(), c.day);
    }
    // Local time: 16:30 UTC is 18:30 two hours east.
    clock.setSeconds(midnight + 16 * 3600 + 1800);
    clock.setUtcOffset(2 * 3600);
    // Without the offset 16:30 would count as day, so false here shows that the offset is applied.
    EXPECT_FALSE(GameControl::TimeBoolDayNight());
}

class NewDayTest : public TimedGameFixture {
protected:
    // Gives every daily value something other than its reset value, in the saved store and in
    // GameComData, so that a reset can be seen. Hint 5 is the control: it is set to false like 3
    // and 8 but must stay that way.
    void dirtyTheDay() {
        for (int kind = 0; kind < 9; ++kind) {
            setInt("Game_Day_Ads_Movie_Num_Kind_Id_" + std::to_string(kind), 3);
        }
        setInt("Game_Party_Challenge_Num", 1);
        setInt("Game_Party_Buy_Challenge_Num", 2);
        setBool("Save_Bool_Hint_Red_Id_3", false);
        setBool("Save_Bool_Hint_Red_Id_8", false);
        setBool("Save_Bool_Hint_Red_Id_5", false);
        GameComData.InsertWindowNum = 1;
        GameComData.InsertDayNum = 4;
        GameComData.VideoWindowNum = 2;
        GameComData.VideoDayNum = 7;
        setInt("Ads_Insert_Day_Num", 4);
        setInt("Ads_Video_Minute_Num", 2);
        setInt("Ads_Video_Day_Num", 7);
    }

    // Tells a reset by the challenge count, which dirtyTheDay sets to 1 and a reset sets to 5. The
    // last of the nine movie counters must agree, so a partial reset fails. Call dirtyTheDay
    // first, or the answer means nothing.
    bool wasReset() {
        bool reset = getInt("Game_Party_Challenge_Num") == 5;
        EXPECT_EQ(reset, getInt("Game_Day_Ads_Movie_Num_Kind_Id_8") == 0);
        return reset;
    }

    // The -1 defaults tell a stored 0 from a key that was never written.
    void expectAllReset() {
        for (int kind = 0; kind < 9; ++kind) {
            EXPECT_EQ(getInt("Game_Day_Ads_Movie_Num_Kind_Id_" + std::to_string(kind), -1), 0);
        }
        EXPECT_EQ(getInt("Game_Party_Challenge_Num"), 5);
        EXPECT_EQ(getInt("Game_Party_Buy_Challenge_Num", -1), 0);
        EXPECT_TRUE(getBool("Save_Bool_Hint_Red_Id_3"));
        EXPECT_TRUE(getBool("Save_Bool_Hint_Red_Id_8"));
        EXPECT_FALSE(getBool("Save_Bool_Hint_Red_Id_5", true));  // other dots untouched
        EXPECT_EQ(GameComData.InsertWindowNum, 0);
        EXPECT_EQ(GameComData.InsertDayNum, 0);
        EXPECT_EQ(GameComData.VideoWindowNum, 0);
        EXPECT_EQ(GameComData.VideoDayNum, 0);
        EXPECT_EQ(getInt("Ads_Insert_Day_Num", -1), 0);
        EXPECT_EQ(getInt("Ads_Video_Minute_Num", -1), 0);
        EXPECT_EQ(getInt("Ads_Video_Day_Num", -1), 0);
    }
};

// With no day saved there is nothing to compare with, so the call just saves today. Days count
// from 0: 334 before December plus 26 gives 360.
TEST_F(NewDayTest, TheFirstRunIsNoNewDay) {
    dirtyTheDay();
    GameControl::TimeBoolNewDay();
    EXPECT_FALSE(wasReset());
    EXPECT_EQ(getInt("Game_Time_Bool_New_Day", -1), 360);  // 27 December
}

TEST_F(NewDayTest, EachNewDayOfTheYearResetsTheDailyCounters) {
    clock.setSeconds(1798632000);  // 30 December, noon
    // Saves day 363 as the starting point; the counters are dirtied afterwards so that the next
    // calls have something to reset.
    GameControl::TimeBoolNewDay();
    dirtyTheDay();
    clock.advance(11 * 3600);  // 23:00, the same day
    GameControl::TimeBoolNewDay();
    EXPECT_FALSE(wasReset());

    clock.setSeconds(1798718400);  // 31 December
    GameControl::TimeBoolNewDay();
    expectAllReset();
    EXPECT_EQ(getInt("Game_Time_Bool_New_Day", -1), 364);

    // The reset before this left the counters clean, so they must be dirtied again for the next
    // one to show.
    dirtyTheDay();
    clock.setSeconds(1798804800);  // 1 January: day 0
    // The day number falls from 364 to 0 here, so a new day has to mean a different number and not
    // a larger one.
    GameControl::TimeBoolNewDay();
    expectAllReset();
    EXPECT_EQ(getInt("Game_Time_Bool_New_Day", -1), 0);
}

TEST_F(NewDayTest, TheSameDayAYearLaterIsNoNewDay) {
    GameControl::TimeBoolNewDay();
    dirtyTheDay();
    // The saved number carries no year: 365 days on it is 360 again, which equals the saved one.
    clock.advance(365 * 86400);  // 27 December 2027
    GameControl::TimeBoolNewDay();
    EXPECT_FALSE(wasReset());
}

TEST_F(DeviceClockTest, TheCandyRefillIsDueAfterItsTime) {
    EXPECT_FALSE(GameControl::CandiesInitTimeCount());  // counted from now
    // One second short of the 14400 (four hours) that the refill takes; the advance below reaches
    // the limit exactly, and that already counts as due.
    setInt("Game_Candies_Time_Value", stampNow() - 14399);
    EXPECT_FALSE(GameControl::CandiesInitTimeCount());
    clock.advance(1);
    EXPECT_TRUE(GameControl::CandiesInitTimeCount());
    // With this value saved, the 14400 seconds that were enough a moment ago no longer are.
    setInt("Game_Candies_Surplus_Time_Value", 20000);
    EXPECT_FALSE(GameControl::CandiesInitTimeCount());
    EXPECT_EQ(getInt("Game_Candies_Time_Value"), stampNow() - 14400);  // stores nothing
}

}  // namespace
