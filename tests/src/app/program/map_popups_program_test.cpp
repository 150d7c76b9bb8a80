// The map's daily popups played by the program: the sign-in with and
// without the double video, its done state later that day, the tap-mode
// setting and the quit through the back key.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

using engine::testing::readWholeFile;

// On a 1280 x 720 frame: option buttons 11 and 7, the sign-in's sign,
// double and close buttons, the 2-taps toggle and the quit button.
constexpr const char* kSignOption = "1220 480";
constexpr const char* kSettingOption = "1220 60";
constexpr const char* kSignButton = "560 142";
constexpr const char* kDoubleButton = "740 142";
constexpr const char* kTwoTapsToggle = "870 510";
constexpr const char* kQuitButton = "800 190";
// The tap on this one is expected to leave Game_Language_String at 3 in the save.
constexpr const char* kKoreanButton = "430 160";

// Each test plays the program on a save written into a temporary folder, then judges the run by
// its exit status, its text output and the save it leaves behind. The save carries over from one
// run to the next within a test until freshSave replaces it, which the same-day reopening relies
// on.
class MapPopupsProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable belongs to the whole test process, so TearDown has to take it away again.
        setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1);
        freshSave();
    }
    // Replaces the whole preferences file, so gems, settings and raised levels from an earlier run
    // are gone. Pass false when the script taps elsewhere on the map and the sign-in popup must
    // not open by itself.
    void freshSave(bool signDue = true) {
        std::filesystem::create_directories(dir.file("save"));
        // Past the first lessons, every sign-in slot 3 gems; with the day's
        // sign-in due the map opens it by itself as well.
        std::string save =
            "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
            "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
            "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
            "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"" +
            std::string(signDue ? "true" : "false") + "\" />\n";
        // All nine slots start at level 1, which is what lets raisedSlots recognise a slot that
        // was paid out by its level 2.
        for (int slot = 0; slot < 9; ++slot) {
            const std::string id = std::to_string(slot);
            save += "    <int name=\"Game_Sign_Day_Goods_ID_" + id + "_Kind\" value=\"0\" />\n";
            save += "    <int name=\"Game_Sign_Day_Goods_ID_" + id + "_Level\" value=\"1\" />\n";
        }
        write("save/saucebridge_preferences.xml", save + "</map>\n");
    }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    // Returns the program's exit status; the seconds are the upper limit of the run, which the
    // script may end sooner. The script file is written while the argument list is being built, so
    // it is complete before the program starts.
    int run(const std::string& seconds, const std::string& startTime, const std::string& script,
            bool dump = false, bool scenes = false) {
        std::vector<std::string> args{SB_PROGRAM,
                                      "--seconds",
                                      seconds,
                                      "--start-time",
                                      startTime,
                                      "--utc-offset",
                                      "+00:00",
                                      "--save",
                                      dir.file("save"),
                                      "--script",
                                      write("script.txt", script)};
        if (dump) args.push_back("--dump");
        if (scenes) args.push_back("--scenes");
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return sbtest::runTool(args, dir.file("output.txt"));
    }
    std::string output() { return readWholeFile(dir.file("output.txt")); }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. The folder must already exist, since a stream creates none.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name)) << text;
        return dir.file(name);
    }
    // Reads a value as text, whatever its element type: name="Game_Scene_Gems_Value" value="3"
    // gives "3". A key that is absent gives an empty string, so comparing with "false" also proves
    // that the key was written.
    std::string saved(const std::string& key) {
        const std::string file = readWholeFile(dir.file("save/saucebridge_preferences.xml"));
        const std::string at = "name=\"" + key + "\" value=\"";
        const size_t found = file.find(at);
        if (found == std::string::npos) return "";
        const size_t start = found + at.size();
        return file.substr(start, file.find('"', start) - start);
    }
    int raisedSlots() {
        int n = 0;
        for (int slot = 0; slot < 9; ++slot) {
            // The comparison adds 1 or 0; only a level of exactly 2 counts.
            n += saved("Game_Sign_Day_Goods_ID_" + std::to_string(slot) + "_Level") == "2";
        }
        return n;
    }

    engine::testing::TempDir dir;
    std::vector<std::string> extraArgs;
};

TEST_F(MapPopupsProgramTest, TheSignInPaysOnceADayAndDoublesAfterAVideo) {
    struct Case {
        const char* name;
        std::string script;
        const char* gems;
    };
    // A slot pays 3 gems, and the finished video, reported by the host line one second after the
    // tap, makes it 3 x 2 = 6.
    const Case cases[] = {
        {"signed", std::string("12 tap ") + kSignOption + "\n14 tap " + kSignButton + "\n", "3"},
        {"doubled",
         std::string("12 tap ") + kSignOption + "\n14 tap " + kDoubleButton +
             "\n15 host SucceedAdsVideoAwardJava\n",
         "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases play the same day, so without a new save the second would find the sign-in
        // done and the first case's gems still there.
        freshSave();
        ASSERT_EQ(run("20", "2027-01-04T10:00", c.script), 0) << output();
        EXPECT_EQ(saved("Game_Bool_Sign_Day_True"), "false");
        EXPECT_EQ(saved("Game_Scene_Gems_Value"), c.gems);
        // Doubling changes the gems only: one slot goes up in either case.
        EXPECT_EQ(raisedSlots(), 1);
    }
    // Reopened the same day: the close button alone.
    ASSERT_EQ(run("15", "2027-01-04T15:00", std::string("12 tap ") + kSignOption + "\n", true), 0);
    const std::string text = output();
    const size_t sign = text.find("  MapSignLayer tag=9");
    ASSERT_NE(sign, std::string::npos) << text;
    // Cutting the dump at the popup keeps icons listed before it from upsetting the absence checks
    // below.
    const std::string popup = text.substr(sign);
    EXPECT_EQ(popup.find("SceneMap/DaySign/btn_k.png"), std::string::npos);
    EXPECT_EQ(popup.find("GameUI/Movie_Logo.png"), std::string::npos);
    EXPECT_NE(popup.find("Button tag=-1 z=4 pos=(370.0,92.0)"), std::string::npos) << popup;
    // Still the 6 gems of the doubled case, the last one played, so reopening paid nothing.
    EXPECT_EQ(saved("Game_Scene_Gems_Value"), "6");
}

TEST_F(MapPopupsProgramTest, TheTapModeIsSavedAndTheQuitButtonEndsTheProgram) {
    freshSave(false);
    const std::string script = std::string("12 tap ") + kSettingOption + "\n14 tap " +
                               kTwoTapsToggle + "\n16 back\n18 tap " + kQuitButton + "\n";
    ASSERT_EQ(run("60", "2027-01-04T15:00", script), 0) << output();
    EXPECT_EQ(saved("Game_Setting_Set_Trash2"), "false");
    // The limit was 60 s, so stopping at 18.0 s, the moment of the last tap, shows that the quit
    // button ended the run.
    EXPECT_NE(output().find("ran 18.0 s of game time"), std::string::npos) << output();
}

TEST_F(MapPopupsProgramTest, ALanguageButtonReloadsTheMapInItsLanguage) {
    freshSave(false);
    const std::string script =
        std::string("12 tap ") + kSettingOption + "\n14 tap " + kKoreanButton + "\n";
    ASSERT_EQ(run("30", "2027-01-04T15:00", script, false, true), 0) << output();
    EXPECT_EQ(saved("Game_Language_String"), "3");
    const std::string text = output();
    const size_t reload = text.find("scene LoadingMap\n");
    ASSERT_NE(reload, std::string::npos) << text;
    // The search starts at the loading scene, because the map was already shown once before the
    // language changed.
    EXPECT_NE(text.find("scene SceneLevelMap\n", reload), std::string::npos) << text;
}

// A sign-in table cut in half in the player's copy of the asset pack: the
// popup's rewards it lacks are 0, and the runner shows the warning without
// being asked for every log line.
TEST_F(MapPopupsProgramTest, AHalvedSignInTableIsWarnedAboutWithoutTheLogOption) {
    // The table is cut in a copy, so the source tree's assets stay whole for other tests.
    const std::string pack = dir.file("pack");
    std::filesystem::copy(std::string(SB_SOURCE_DIR) + "/assets", pack,
                          std::filesystem::copy_options::recursive);
    extraArgs = {"--assets", pack};
    const std::string table = pack + "/DataCsv/SceneInfo/Map_DaySign.csv";
    const std::string script = std::string("12 tap ") + kSignOption + "\n";
    const std::string warning = "[W] CSVFile: DataCsv/SceneInfo/Map_DaySign.csv";
    // The first run, on the intact table, shows that the warning comes from the cut and not from
    // the copied pack.
    ASSERT_EQ(run("15", "2027-01-04T10:00", script), 0) << output();
    EXPECT_EQ(output().find(warning), std::string::npos) << output();

    const std::string intact = readWholeFile(table);
    std::ofstream(table, std::ios::binary | std::ios::trunc) << intact.substr(0, intact.size() / 2);
    freshSave();
    ASSERT_EQ(run("15", "2027-01-04T10:00", script), 0) << output();
    const std::string text = output();
    const size_t at = text.find(warning);
    ASSERT_NE(at, std::string::npos) << text;
    // Searching from one character past the first match makes a repeated warning fail the test.
    EXPECT_EQ(text.find(warning, at + 1), std::string::npos) << "warned once: " << text;
    EXPECT_NE(text.find("the rewards it lacks are 0"), std::string::npos) << text;
}

}  // namespace
