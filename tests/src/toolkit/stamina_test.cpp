/*
 * These tests drive the stamina functions of GameControl by planting saved integers, calling an
 * update and reading back what it stored. Ordinary stamina lives in three keys, a count, the
 * seconds to the next point and the time of the last update, while infinite stamina has a pair of
 * its own. The fixture's clock moves only when a test advances it, so the seconds compare exactly.
 * The tables cover single updates from a planted state, and the tests around them cover runs of
 * several calls.
 */
#include <climits>

#include "engine/base/Log.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::TimedGameFixture;

class StaminaTest : public TimedGameFixture {
protected:
    // The saved stamina as an update left it `ago` seconds before now.
    void saveVit(int count, int secondsToNext, int ago) {
        setInt("Game_Vit_Now_Num", count);
        setInt("Game_Vit_Surplus_Time_Value", secondsToNext);
        setInt("Game_Vit_Time_Value", stampNow() - ago);
    }
};

// A negative `ago` puts the saved stamp in the future, as if the clock had been set back.
// `expectToNext` is 0 when the count is full, since no point is then being waited for.
struct VitCase {
    const char* name;
    int count, secondsToNext, ago;  // saved state; count -1 leaves the store empty
    bool consume;
    int expectCount, expectToNext;
};

// The carry-over row shows the rule: of 4000 s gone, the first 1000 finish the wait (3 points),
// the next 1800 earn another (4), and the last 1200 leave 600 of a new half hour.
const VitCase kVitCases[] = {
    {"first start", -1, 0, 0, false, 5, 0},
    {"first start, spending", -1, 0, 0, true, 4, 1800},
    {"the half hour under way carries over", 2, 1000, 4000, false, 4, 600},
    {"no point yet", 2, 1000, 999, false, 2, 1},
    {"a point exactly when due", 2, 1000, 1000, false, 3, 1800},
    {"spending with no point earned keeps the wait", 3, 700, 100, true, 2, 600},
    {"full after a long time", 4, 1800, 10000, false, 5, 0},
    {"spending at full starts a fresh half hour", 5, 0, 50, true, 4, 1800},
    {"a stored 7 is cut to 5", 7, 0, 0, false, 5, 0},
    {"a stored 7, spending", 7, 0, 0, true, 4, 1800},
    {"clock 100 s back restarts the half hour", 3, 400, -100, false, 3, 1800},
    {"spending the last point", 1, 1800, 0, true, 0, 1800},
    {"spending at 0 stays 0", 0, 1800, 0, true, 0, 1800},
    {"a stamp from 40 years ago fills up", 0, 1800, 40 * 365 * 86400, false, 5, 0},
};

TEST_F(StaminaTest, UpdatesFollowTheHalfHourRule) {
    for (const VitCase& c : kVitCases) {
        SCOPED_TRACE(c.name);
        // Each row must start from an empty store, or a "first start" row would see what the row
        // before it saved.
        store().remove("Game_Vit_Now_Num");
        store().remove("Game_Vit_Surplus_Time_Value");
        store().remove("Game_Vit_Time_Value");
        if (c.count >= 0) {
            setInt("Game_Vit_Now_Num", c.count);
            setInt("Game_Vit_Surplus_Time_Value", c.secondsToNext);
            setInt("Game_Vit_Time_Value", stampNow() - c.ago);
        }
        EXPECT_EQ(GameControl::GetGameVitNum(c.consume), c.expectCount);
        EXPECT_EQ(getInt("Game_Vit_Now_Num", -99), c.expectCount);
        EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value", -99), c.expectToNext);
        // The stamp moves to now even when no point was earned, because the shortened wait already
        // accounts for the time gone.
        EXPECT_EQ(getInt("Game_Vit_Time_Value"), stampNow());
    }
}

TEST_F(StaminaTest, StaminaComesBackOverTimeAcrossUpdates) {
    GameControl::GetGameVitNum(true);  // 4, next in 1800 s
    GameControl::GetGameVitNum(true);  // 3, the same half hour goes on
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), 1800);
    clock.advance(1000);
    EXPECT_EQ(GameControl::GetGameVitNum(false), 3);
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), 800);
    clock.advance(800);
    EXPECT_EQ(GameControl::GetGameVitNum(false), 4);
    clock.advance(1800);
    EXPECT_EQ(GameControl::GetGameVitNum(false), 5);
    EXPECT_TRUE(GameControl::BoolGameVitNumHave());
}

// The stamp is the current time, so no point can be earned and the 0 comes from the correction
// alone.
TEST_F(StaminaTest, ANegativeSavedCountIsTakenAsZero) {
    saveVit(-3, 1800, 0);
    engine::LogCapture log;
    EXPECT_EQ(GameControl::GetGameVitNum(false), 0);
    EXPECT_FALSE(GameControl::BoolGameVitNumHave());
    EXPECT_TRUE(log.contains("stamina count of -3"));
}

TEST_F(StaminaTest, RecoverMaxVitClearsTheWaitOnlyForFive) {
    saveVit(1, 900, 500);
    GameControl::RecoverMaxVit(3);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 3);
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), 900);
    // A refill to 3 leaves the old stamp as well as the wait, so the 500 s already gone still
    // count at the next update.
    EXPECT_EQ(getInt("Game_Vit_Time_Value"), stampNow() - 500);
    GameControl::RecoverMaxVit(5);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 5);
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value", -1), 0);
    EXPECT_EQ(getInt("Game_Vit_Time_Value"), stampNow());
}

struct InfinityCase {
    const char* name;
    int left, ago;
    bool running;
    int expectLeft;
};

// The clock-back row must not turn 600 s into 601. INT_MIN less 5 does not fit an int, so that row
// covers a saved value on which plain subtraction would overflow.
const InfinityCase kInfinityCases[] = {
    {"599 s of 600 gone", 600, 599, true, 1},
    {"600 s of 600 gone", 600, 600, false, 0},
    {"601 s of 600 gone", 600, 601, false, 0},
    {"none left", 0, 0, false, 0},
    {"clock moved back ends it", 600, -1, false, 0},
    {"a hostile negative amount", INT_MIN, 5, false, 0},
};

TEST_F(StaminaTest, InfiniteStaminaCountsDownAndEnds) {
    for (const InfinityCase& c : kInfinityCases) {
        SCOPED_TRACE(c.name);
        setInt("Game_Vit_Surplus_Infinity_Time_Value", c.left);
        setInt("Game_Vit_Infinity_Time_Value", stampNow() - c.ago);
        EXPECT_EQ(GameControl::GetGameVitFinityBoolTime(), c.running);
        EXPECT_EQ(getInt("Game_Vit_Surplus_Infinity_Time_Value", -99), c.expectLeft);
        EXPECT_EQ(getInt("Game_Vit_Infinity_Time_Value"), stampNow());
    }
}

// Each check takes off only the time since the previous one: 100 - 60 = 40, then 40 - 39 = 1, then
// 0. Subtracting from the first stamp each time would take 99 from 40 and end it too early.
TEST_F(StaminaTest, InfiniteStaminaIsCheckedAgainstTheLastCheck) {
    setInt("Game_Vit_Surplus_Infinity_Time_Value", 100);
    setInt("Game_Vit_Infinity_Time_Value", stampNow());
    clock.advance(60);
    EXPECT_TRUE(GameControl::GetGameVitFinityBoolTime());
    clock.advance(39);
    EXPECT_TRUE(GameControl::GetGameVitFinityBoolTime());
    EXPECT_EQ(getInt("Game_Vit_Surplus_Infinity_Time_Value"), 1);
    clock.advance(1);
    EXPECT_FALSE(GameControl::GetGameVitFinityBoolTime());
}

}  // namespace
