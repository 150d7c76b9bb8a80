/*
 * Checks how the settings table becomes global switches, how a value is chosen by language, and
 * how a stored counter decides when an interstitial is asked for. The table tests prepare the
 * assets first, then call InitSettingData, then read GameApplication::DataStaticStting. The
 * language and counter tests steer LanguageAdaptiveClass through the global language id and the
 * fixture's key store, and they see a request only as a captured log line.
 */
#include <climits>

#include "app/GameApplication.h"
#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::GameStateFixture;

class SettingTableTest : public GameStateFixture {};

TEST_F(SettingTableTest, SwitchesAreOnOnlyForTheNumberOne) {
    // Spaces around a 1 do not matter, while 2, 0 and a word all leave a switch off.
    // UnlockHouseMax is kept as a number, so its 7 comes through unchanged.
    writeAsset("DataCsv/GameSetting.csv",
               "Setting,Value\r\n"
               "Developer,1\r\n"
               "DeveloperUI,2\r\n"
               "TestLevelPlate, 1 \r\n"
               "AllLevelsClear,0\r\n"
               "StopAtHome,yes\r\n"
               "HideMapOption,1.9\r\n"
               "UnlockHouseMax,7\r\n");
    DataStaticGlobal::InitSettingData();
    const DataStaticSttingStruct& s = GameApplication::DataStaticStting;
    EXPECT_TRUE(s.BoolDeveloper);
    EXPECT_FALSE(s.BoolDeveloperUI);
    EXPECT_TRUE(s.BoolTestLevelPlate);
    EXPECT_FALSE(s.BoolAllLevelsClear);
    EXPECT_FALSE(s.BoolStopAtHome);
    EXPECT_TRUE(s.BoolHideMapOption);  // integer conversion of "1.9" is 1
    EXPECT_EQ(s.UnlockHouseMaxNum, 7);
}

TEST_F(SettingTableTest, AMissingTableLeavesEverythingOff) {
    // Values left over from before show that the load itself resets the fields; without them the
    // zeros below could just be defaults.
    GameApplication::DataStaticStting.BoolDeveloper = true;
    GameApplication::DataStaticStting.UnlockHouseMaxNum = 9;
    DataStaticGlobal::InitSettingData();
    const DataStaticSttingStruct& s = GameApplication::DataStaticStting;
    EXPECT_FALSE(s.BoolDeveloper || s.BoolDeveloperUI || s.BoolTestLevelPlate ||
                 s.BoolAllLevelsClear || s.BoolStopAtHome || s.BoolHideMapOption);
    EXPECT_EQ(s.UnlockHouseMaxNum, 0);
}

TEST_F(SettingTableTest, TheShippedTableIsAReleaseBuildWithNineHouses) {
    useShippedAssets();
    DataStaticGlobal::InitSettingData();
    const DataStaticSttingStruct& s = GameApplication::DataStaticStting;
    EXPECT_FALSE(s.BoolDeveloper || s.BoolDeveloperUI || s.BoolTestLevelPlate ||
                 s.BoolAllLevelsClear || s.BoolStopAtHome || s.BoolHideMapOption);
    EXPECT_EQ(s.UnlockHouseMaxNum, 9);
}

TEST_F(SettingTableTest, LanguagePicksItsValueAndStrayIdsTakeTheFirst) {
    const struct {
        int language;
        int value;
    } cases[] = {{0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 10}, {-1, 10}, {INT_MAX, 10}};
    // Ids 1 to 4 pick the first to fourth argument, so 3 gives 30; 0, 5, -1 and INT_MAX all fall
    // back to 10.
    for (const auto& c : cases) {
        GameComData.LanguageId = c.language;
        EXPECT_EQ(LanguageAdaptiveClass::GetLangTextFontsScale(10, 20, 30, 40), c.value)
            << "language " << c.language;
    }
}

TEST_F(SettingTableTest, InterstitialIsAskedOnceEveryNLevelEnds) {
    EXPECT_TRUE(LanguageAdaptiveClass::BoolPlayInsert());
    const char* counter = "Game_Insert_Ads_Game_Over_Num";
    engine::LogCapture log;
    int asked = 0;
    const int expectedCounts[] = {1, 2, 0, 1, 2, 0};
    for (int expected : expectedCounts) {
        // With an interval of 3 the stored count goes 1, 2 and back to 0, and only the call that
        // returns it to 0 logs a request, so six calls ask twice.
        LanguageAdaptiveClass::PlayInsertLogic(3);
        EXPECT_EQ(store().getInt(counter, -1), expected);
        if (expected == 0) ++asked;
        EXPECT_EQ(static_cast<int>(log.count()), asked);
    }
    EXPECT_TRUE(log.contains("interstitial asked"));
    // An interval of 1 or less asks on each call and leaves the counter at 0.
    for (int every : {1, 0, -5}) {
        log.clear();
        LanguageAdaptiveClass::PlayInsertLogic(every);
        EXPECT_EQ(log.count(), 1u) << "every " << every;
        EXPECT_EQ(store().getInt(counter, -1), 0);
    }
}

TEST_F(SettingTableTest, AHostileCounterStillAsksAndStartsAgain) {
    // Adding one to INT_MAX does not fit an int, so this is the largest count the store can hand
    // back.
    store().setInt("Game_Insert_Ads_Game_Over_Num", INT_MAX);
    engine::LogCapture log;
    LanguageAdaptiveClass::PlayInsertLogic(3);
    EXPECT_TRUE(log.contains("interstitial asked"));
    EXPECT_EQ(store().getInt("Game_Insert_Ads_Game_Over_Num", -1), 0);
}

}  // namespace
