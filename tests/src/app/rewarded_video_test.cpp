/*
 * Checks how a rewarded video is asked for, refused, counted and paid out. PlayAdsVideo weighs the
 * lock-out, the window of videos and the day's count, then puts up a shield and calls the host;
 * the tests answer in the host's place with host.fire, and h.step runs the frame in which that
 * answer takes effect. Stamps are kept in the saved values, counts both there and in GameComData,
 * so a test has to set the copy that the checked step reads. h.advance plays out the delays of
 * shield, award and hint, while clock.advance moves the time the stamps are compared with.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "data/GlobalDataSave.h"
#include "engine/base/Log.h"
#include "tests/src/app/VideoFixture.h"
#include "toolkit/PayShieldLayer.h"

namespace {

using sbtest::AwardCalls;
using Calls = std::vector<std::string>;

// The setup lives in VideoFixture; the empty subclass gives these tests a suite name of their own.
class RewardedVideoTest : public sbtest::VideoFixture {};

TEST_F(RewardedVideoTest, AWatchedVideoRunsEndToEnd) {
    addPopup<sbtest::GameOverDouble>(4);
    AdAndAnalysis::PlayAdsVideo(AdsVideoDoubleMoney);

    // The cast yields null for a missing shield as well as for one of another type, and ASSERT
    // stops the test before the next line dereferences it.
    ASSERT_NE(dynamic_cast<PayShieldLayer*>(shield()), nullptr);
    EXPECT_EQ(shield()->getLocalZOrder(), 100);
    EXPECT_TRUE(GameComData.BoolAdsRun);
    EXPECT_EQ(getInt("Game_Ads_Video_Award_Id"), 4);
    // ASSERT again, because calls()[0] is read next and must exist.
    ASSERT_EQ(host.callCount("PlayPelkVideoMsg"), 1u);
    EXPECT_EQ(host.calls()[0].classPath, engine::hostClassPath());
    EXPECT_EQ(host.calls()[0].signature, "()V");

    h.advance(1.0);  // the host prepares and shows the video
    ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));
    EXPECT_TRUE(AwardCalls().empty());  // not inside the host's call
    h.step();                           // the callback runs at the frame's start
    h.advance(0.15);
    EXPECT_TRUE(AwardCalls().empty());
    h.advance(0.1);  // 0.2 s after the callback
    EXPECT_EQ(AwardCalls(), Calls{"double money"});
    EXPECT_EQ(dayCount(3), 1);
    EXPECT_EQ(events(), Calls{"Ads_WinDoubleMoney"});
    EXPECT_EQ(getInt("Ads_Clothing_0_Play_Num"), 1);
    EXPECT_NE(shield(), nullptr);  // the award comes while the shield is up
    // The advances since the callback now sum to 0.15 + 0.1 + 0.33 = 0.58 s, and to 0.68 s after
    // the next one, which brackets the shield's removal.
    h.advance(0.33);
    EXPECT_NE(shield(), nullptr);
    h.advance(0.1);  // 0.65 s after the callback
    EXPECT_EQ(shield(), nullptr);
    EXPECT_FALSE(GameComData.BoolAdsRun);
}

TEST_F(RewardedVideoTest, ASilentHostsShieldGoesAfterFiveSeconds) {
    addPopup<sbtest::GameOverDouble>(4);
    AdAndAnalysis::PlayAdsVideo(AdsVideoDoubleMoney);
    // 4.9 s and then 5.1 s in all: the two looks lie on either side of the five seconds. No answer
    // from the host means no award and no count for the day.
    h.advance(4.9);
    EXPECT_NE(shield(), nullptr);
    h.advance(0.2);
    EXPECT_EQ(shield(), nullptr);
    EXPECT_FALSE(GameComData.BoolAdsRun);
    EXPECT_TRUE(AwardCalls().empty());
    EXPECT_EQ(dayCount(3), 0);
}

TEST_F(RewardedVideoTest, AScriptedHostAnswersThroughItsCallback) {
    MapSignLayer* sign = addDueSignPopup();
    host.script("PlayPelkVideoMsg", {"SucceedAdsVideoAwardJava", 0, {}, 30});
    AdAndAnalysis::PlayAdsVideo(AdsVideoSignDouble);
    h.advance(0.6);
    // The sign's award gets into AwardCalls through this call, so it runs before each look at the
    // list; without it the empty list below would prove nothing.
    recordSignDouble(sign);
    EXPECT_TRUE(AwardCalls().empty());
    h.advance(0.4);
    recordSignDouble(sign);
    EXPECT_EQ(AwardCalls(), Calls{"sign double"});
    EXPECT_EQ(dayCount(7), 1);
}

// The state before one request and its expected outcome. Both ages are subtracted from the present
// stamp, so a negative age puts the stamp ahead of the clock.
struct Refusal {
    const char* name;
    int lockOutAgo;  // seconds since "Game_Time_Video_Wait_Time"
    int windowNum;
    int windowAgo;  // seconds since "Time_Value_Play_Video"
    int dayNum;
    const char* hint;  // null: the video is asked for
};

// Rows sit on both sides of each limit. The lock-out lasts 10 s: a stamp 3 s old leaves 10 - 3 = 7
// s to wait, one 10 s old lets the video through. The day takes 20 videos, so 19 passes and 20 is
// refused. A full window still refuses at 1799 s and is over at 1800 s. A stamp ahead of the clock
// counts as over.
const Refusal kRefusals[] = {
    {"right after start-up", 3, 0, 0, 0, "Wait 7 s"},
    {"the lock-out's last second", 9, 0, 0, 0, "Wait 1 s"},
    {"the lock-out over", 10, 0, 0, 0, nullptr},
    {"the day cap comes before the lock-out", 0, 0, 0, 20, "Daily limit"},
    {"the day cap with a full window", 60, 5, 10, 25, "Daily limit"},
    {"19 today", 60, 0, 0, 19, nullptr},
    {"five in the window", 60, 5, 1799, 0, "Wait -50 s"},
    {"the window is over after 1800 s", 60, 5, 1800, 0, nullptr},
    {"four in the window", 60, 4, 100, 0, nullptr},
    {"the lock-out stamp an hour ahead", -3600, 0, 0, 0, nullptr},
    {"a full window stamped an hour ahead", 60, 5, -3600, 0, nullptr},
};

TEST_F(RewardedVideoTest, CapsRefuseWithTheirHint) {
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(c.name);
        // The rows share one scene, so the shield or hint of the row before must go, or hints()
        // and shield() would report it again.
        h.scene()->removeAllChildren();
        host.clearCalls();
        // A row that is let through leaves this flag set, while a refused row expects it to be
        // false.
        GameComData.BoolAdsRun = false;
        setInt("Game_Time_Video_Wait_Time", stampNow() - c.lockOutAgo);
        setInt("Time_Value_Play_Video", stampNow() - c.windowAgo);
        // The limits are checked against these counts in memory; only the stamps above come from
        // the saved values.
        GameComData.VideoWindowNum = c.windowNum;
        GameComData.VideoDayNum = c.dayNum;
        AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
        EXPECT_EQ(getInt("Game_Ads_Video_Award_Id"), 5);  // saved either way
        if (c.hint) {
            EXPECT_EQ(hints(), Calls{c.hint});
            EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 0u);
            EXPECT_EQ(shield(), nullptr);
            EXPECT_FALSE(GameComData.BoolAdsRun);
        } else {
            EXPECT_TRUE(hints().empty());
            EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 1u);
            EXPECT_NE(shield(), nullptr);
        }
    }
}

TEST_F(RewardedVideoTest, TheHintRisesFadesAndGoes) {
    // A stamp of this very second leaves the whole lock-out, hence 10 s in the hint. After 1.3 s
    // no hint may be left.
    setInt("Game_Time_Video_Wait_Time", stampNow());
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    ASSERT_EQ(hints(), Calls{"Wait 10 s"});
    h.advance(1.3);
    EXPECT_TRUE(hints().empty());
}

TEST_F(RewardedVideoTest, FiveVideosFillTheHalfHourWindow) {
    for (int i = 0; i < 5; ++i) {
        AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
        // This callback is what raises the window's and the day's counts; asking for a video does
        // not.
        ASSERT_TRUE(host.fire("AddVideoNumJava"));
        h.step();
        clock.advance(60);
        if (i == 0) {
            // Only the first video stamps the window. The clock has already moved 60 s since, so
            // the stamp is 60 s old here.
            EXPECT_EQ(getInt("Time_Value_Play_Video"), stampNow() - 60);
        }
    }
    EXPECT_EQ(GameComData.VideoWindowNum, 5);
    EXPECT_EQ(getInt("Ads_Video_Minute_Num"), 5);
    EXPECT_EQ(getInt("Ads_Video_Day_Num"), 5);
    host.clearCalls();
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 0u);
    // The loop used up 5 * 60 = 300 s, so 1500 s more make the window exactly 1800 s old, the
    // first age at which it is over.
    clock.advance(1800 - 5 * 60);  // 1800 s after the window's first video
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 1u);
    // The request itself empties the finished window; the new stamp is written only when the next
    // video is counted, below.
    EXPECT_EQ(GameComData.VideoWindowNum, 0);
    ASSERT_TRUE(host.fire("AddVideoNumJava"));
    h.step();
    EXPECT_EQ(getInt("Time_Value_Play_Video"), stampNow());  // a new window
}

// The host may report a video before the loading scene has read the
// records (a fresh start): the count adds to the saved one, and the running
// window keeps its start.
TEST_F(RewardedVideoTest, AVideoCountedBeforeTheRecordsAreReadAddsToTheSavedCounts) {
    // Only the saved values are set, not GameComData, as on a start whose records are still
    // unread.
    setInt("Ads_Video_Minute_Num", 2);
    setInt("Ads_Video_Day_Num", 2);
    setInt("Time_Value_Play_Video", stampNow() - 100);
    ASSERT_TRUE(host.fire("AddVideoNumJava"));
    h.step();
    EXPECT_EQ(getInt("Ads_Video_Minute_Num"), 3);
    EXPECT_EQ(getInt("Ads_Video_Day_Num"), 3);
    EXPECT_EQ(getInt("Time_Value_Play_Video"), stampNow() - 100);
    // Reading the records must give 2 + 1 = 3: the early video is neither lost nor added twice.
    GlobalDataSave::InitGameData();
    EXPECT_EQ(GameComData.VideoWindowNum, 3);
    EXPECT_EQ(GameComData.VideoDayNum, 3);
}

// The clock moved back: the window whose stamp lies ahead is over and the
// next video starts a window stamped now.
TEST_F(RewardedVideoTest, AWindowStampedAheadOfTheClockIsOverAndStampedAfresh) {
    setInt("Time_Value_Play_Video", stampNow() + 7200);
    setInt("Ads_Video_Minute_Num", 5);
    GameComData.VideoWindowNum = 5;
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 1u);
    ASSERT_TRUE(host.fire("AddVideoNumJava"));
    h.step();
    // The old five are dropped before the new video is added: 0 + 1, not 5 + 1.
    EXPECT_EQ(GameComData.VideoWindowNum, 1);
    EXPECT_EQ(getInt("Time_Value_Play_Video"), stampNow());
}

TEST_F(RewardedVideoTest, AFailureRemovesTheShieldAndANonzeroFlagLocksOut) {
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    ASSERT_TRUE(host.fire("FailAdsVideoAwardJava", 0));
    h.step();
    // The removal is bracketed between 0.15 s and 0.25 s after the callback.
    h.advance(0.15);
    EXPECT_NE(shield(), nullptr);
    h.advance(0.1);
    EXPECT_EQ(shield(), nullptr);
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);  // no lock-out
    EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 2u);

    // Any flag but 0 starts the lock-out, negative ones too. After 9 s the request is refused with
    // 1 s left, and after 10 s it reaches the host, whose third call it is because the refused one
    // never got there.
    ASSERT_TRUE(host.fire("FailAdsVideoAwardJava", -7));
    h.step();
    clock.advance(9);
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    EXPECT_EQ(hints(), Calls{"Wait 1 s"});
    clock.advance(1);
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 3u);
    EXPECT_TRUE(AwardCalls().empty());
}

TEST_F(RewardedVideoTest, TheForegroundRemovalTakesAStaleShield) {
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    // The looks at 1.4 s and 1.6 s bracket the delay asked for, and both come well before the five
    // seconds after which the shield would go by itself.
    GameControl::PayRemoveChildLayerIng(1.5f);
    h.advance(1.4);
    EXPECT_NE(shield(), nullptr);
    h.advance(0.2);
    EXPECT_EQ(shield(), nullptr);
    // Nothing to remove: nothing is scheduled.
    const size_t running = h.scene()->getNumberOfRunningActions();
    GameControl::PayRemoveChildLayerIng(1.5f);
    EXPECT_EQ(h.scene()->getNumberOfRunningActions(), running);
}

}  // namespace
