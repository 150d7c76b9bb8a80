#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "data/GlobalDataSave.h"
#include "engine/base/Log.h"
#include "tests/src/app/VideoFixture.h"

namespace {

using Calls = std::vector<std::string>;

class InterstitialTest : public sbtest::VideoFixture {
protected:
    // Asks for one; when the host shows it, it reports it.
    bool askAndShow() {
        const size_t before = host.callCount("PlayPelkInsertMsg");
        AdAndAnalysis::PlayAdsInsert();
        if (host.callCount("PlayPelkInsertMsg") == before) return false;
        EXPECT_TRUE(host.fire("AddInsertNumJava"));
        h.step();
        return true;
    }
};

TEST_F(InterstitialTest, OneIn180SecondsAndTenADay) {
    EXPECT_TRUE(askAndShow());
    EXPECT_TRUE(GameComData.BoolAdsRun);
    EXPECT_EQ(shield(), nullptr);  // no shield for an interstitial
    EXPECT_EQ(getInt("Time_Value_Play_Insert"), stampNow());
    clock.advance(179);
    EXPECT_FALSE(askAndShow());
    clock.advance(1);
    EXPECT_TRUE(askAndShow());
    for (int shown = 2; shown < 10; ++shown) {
        clock.advance(180);
        EXPECT_TRUE(askAndShow()) << shown;
    }
    EXPECT_EQ(GameComData.InsertDayNum, 10);
    EXPECT_EQ(getInt("Ads_Insert_Day_Num"), 10);
    clock.advance(3600);
    EXPECT_FALSE(askAndShow());    // the eleventh of the day
    EXPECT_TRUE(hints().empty());  // refused silently
}

// Two shown, a restart, and one reported before the loading scene has read
// the records: the day count is 3, so a restart does not undo the cap.
TEST_F(InterstitialTest, AnInterstitialCountedBeforeTheRecordsAreReadAddsToTheSavedCount) {
    EXPECT_TRUE(askAndShow());
    clock.advance(180);
    EXPECT_TRUE(askAndShow());
    sbtest::ResetGameRecords();  // a restart: the records are not read yet
    ASSERT_TRUE(host.fire("AddInsertNumJava"));
    h.step();
    EXPECT_EQ(getInt("Ads_Insert_Day_Num"), 3);
    GlobalDataSave::InitGameData();
    EXPECT_EQ(GameComData.InsertDayNum, 3);
}

// The clock moved back an hour after an interstitial: the window's stamp
// lies ahead, so the window counts as over and is stamped afresh.
TEST_F(InterstitialTest, AWindowStampedAheadOfTheClockIsOverAndStampedAfresh) {
    EXPECT_TRUE(askAndShow());
    clock.advance(-3600);
    EXPECT_TRUE(askAndShow());
    EXPECT_EQ(getInt("Time_Value_Play_Insert"), stampNow());
    clock.advance(179);
    EXPECT_FALSE(askAndShow());  // the fresh window holds as usual
}

// The background handler skips its time stamp while an ad is on screen; an
// interstitial has no shield whose removal would end that, so the foreground
// return does.
TEST_F(InterstitialTest, AnInterstitialMarksTheAdRunningForOneBackgroundOnly) {
    EXPECT_TRUE(askAndShow());
    EXPECT_TRUE(GameComData.BoolAdsRun);
    h.advance(10);
    EXPECT_TRUE(GameComData.BoolAdsRun);  // nothing else clears it
    AdAndAnalysis::ForegroundAdsDone();
    EXPECT_FALSE(GameComData.BoolAdsRun);
}

class AnalyticsTest : public sbtest::VideoFixture {};

TEST_F(AnalyticsTest, EventsAreNamedFromTheirLists) {
    for (int kind = 0; kind < 9; ++kind) AdAndAnalysis::SetIosFirebaseSend(0, kind);
    for (int screen = 0; screen < 6; ++screen) AdAndAnalysis::SetIosFirebaseSend(1, screen);
    AdAndAnalysis::SetIosFirebaseSend(1, 1);  // the kitchen tab twice
    EXPECT_EQ(events(),
              (Calls{"Ads_FreeGem", "Ads_LevelProp", "Ads_OverProp", "Ads_WinDoubleMoney",
                     "Ads_AddVit", "Ads_FreeGems", "Ads_FreeMoney", "Ads_SignDouble", "Ads_Lucky",
                     "Scene_Shop", "Scene_Kitchen", "Scene_Food", "Scene_Achievement", "Scene_Sign",
                     "Scene_DayTask", "Scene_Kitchen"}));
    for (const auto& call : host.calls()) EXPECT_EQ(call.signature, "(Ljava/lang/String;)V");
}

TEST_F(AnalyticsTest, ListsAndIndicesOutsideTheTablesSendNothing) {
    engine::LogCapture log;
    AdAndAnalysis::SetIosFirebaseSend(2, 0);
    AdAndAnalysis::SetIosFirebaseSend(-1, 0);
    AdAndAnalysis::SetIosFirebaseSend(0, 9);
    AdAndAnalysis::SetIosFirebaseSend(1, -1);
    AdAndAnalysis::SetIosFirebaseSend(nullptr, 1);
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(log.contains("no event 9 in list 0"));
}

TEST_F(AnalyticsTest, NamedEventsCodesAndTheRatingPageGoToTheHost) {
    AdAndAnalysis::SetIosFirebaseSend("Pass_Scene_Level_02_03", 2);
    for (int code : {3, 1, 2}) AdAndAnalysis::AnalyticsRegisterExitSend(code);
    AdAndAnalysis::CommentGoodGame();
    EXPECT_EQ(AdAndAnalysis::showIosComments(), 0);
    ASSERT_EQ(host.calls().size(), 5u);
    EXPECT_EQ(host.calls()[0].textArg, "Pass_Scene_Level_02_03");
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(host.calls()[i].method, "AnalyticsRegisterExitMsg");
        EXPECT_EQ(host.calls()[i].signature, "(I)V");
    }
    EXPECT_EQ(host.calls()[1].intArg, 3);
    EXPECT_EQ(host.calls()[3].intArg, 2);
    EXPECT_EQ(host.calls()[4].method, "CommentGoodGameMsg");
}

TEST_F(AnalyticsTest, AHostWithoutAMethodIsSkippedSilently) {
    host.setMissing("CommentGoodGameMsg");
    host.setMissing("FirebasePlaySendMeg");
    engine::LogCapture log;
    AdAndAnalysis::CommentGoodGame();
    AdAndAnalysis::SetIosFirebaseSend(0, 3);
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(log.count(), 0u);
}

}  // namespace
