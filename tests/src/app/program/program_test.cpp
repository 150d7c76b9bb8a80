#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/engine/tools/RunTool.h"
#include "tests/src/app/program/MapSave.h"

namespace {

using engine::testing::readWholeFile;

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class ProgramTest : public ::testing::Test {
protected:
    // No run may reach the user's own data folder.
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), SB_PROGRAM);
        return sbtest::runTool(args, dir.file("output.txt"));
    }
    std::string output() { return readWholeFile(dir.file("output.txt")); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name)) << text;
        return dir.file(name);
    }

    engine::testing::TempDir dir;
};

TEST_F(ProgramTest, HelpExplainsTheOptions) {
    EXPECT_EQ(run({"--help"}), 0);
    for (const char* option : {"--frame", "--assets", "--save", "--seconds", "--realtime",
                               "--script", "--dump", "--scenes", "--web-host", "--save-server"}) {
        EXPECT_NE(output().find(option), std::string::npos) << option;
    }
}

// The table a script writer reads: every host method a script can call, in
// its script form; queries are left out, and no folder is made.
TEST_F(ProgramTest, HostMethodsListsWhatAScriptCanCall) {
    EXPECT_EQ(run({"--host-methods"}), 0);
    const std::string text = output();
    for (const char* line : {"SucceedAdsVideoAwardJava\n", "FailAdsVideoAwardJava int\n",
                             "DownSaveDataJava text\n", "GetScreenTimeId int\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("getLocationPath"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir.file("default-save")));
}

TEST_F(ProgramTest, BadOptionsAndUnreadableFilesExitWithStatusTwo) {
    const std::string badScript = write("bad.txt", "1 tap 10\n");
    const std::string unknownHost = write("host.txt", "1 back\n# comment\n5 host NoSuchMethod\n");
    const std::string farPoint = write("far.txt", "1 tap 1e308 10\n");
    const std::string pastTheMap = write("wide.txt", "1 tap 1400 100\n");
    const std::string pastTheWideMap = write("wider.txt", "1 tap 2000 100\n");
    const std::string pastTheNarrowMap = write("narrow.txt", "1 tap 1190 100\n");
    const std::string pastTheLongMap = write("long.txt", "1 tap 1601 100\n");
    const std::string extraArgument = write("extra.txt", "1 host SucceedAdsVideoAwardJava int 3\n");
    const std::string noArgument = write("none.txt", "1 back\n2 host FailAdsVideoAwardJava\n");
    const std::string huge = write("huge.txt", "1 back\n");
    std::filesystem::resize_file(huge, 100u << 20);
    const std::string notAFolder = write("file.txt", "x");
    std::filesystem::create_directories(dir.file("not-a-pack/DataCsv"));
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--frame", "12"}, "--frame wants WIDTHxHEIGHT"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--script", dir.file("missing.txt")}, "cannot be read"},
        {{"--script", badScript}, "bad.txt': line 1: tap wants X Y"},
        {{"--script", unknownHost}, "host.txt': line 3: no host method 'NoSuchMethod'"},
        {{"--script", farPoint},
         "far.txt': line 1: the point 1e+308 10 lies outside the visible area"},
        {{"--frame", "1280x720", "--script", pastTheMap},
         "wide.txt': line 1: the point 1400 100 lies outside the visible area (x 0 to 1280, y 0 "
         "to 720, in design units)"},
        {{"--frame", "2560x1440", "--script", pastTheWideMap},
         "the point 2000 100 lies outside the visible area (x 0 to 1280, y 0 to 720,"},
        {{"--frame", "1024x768", "--script", pastTheNarrowMap},
         "the point 1190 100 lies outside the visible area (x 0 to 1180, y 0 to 720,"},
        {{"--frame", "2400x1080", "--script", pastTheLongMap},
         "the point 1601 100 lies outside the visible area (x 0 to 1600, y 0 to 720,"},
        {{"--script", extraArgument},
         "extra.txt': line 1: host method 'SucceedAdsVideoAwardJava' takes nothing, not 'int N'"},
        {{"--script", noArgument},
         "none.txt': line 2: host method 'FailAdsVideoAwardJava' takes 'int N', not nothing"},
        {{"--script", huge},
         "huge.txt' holds 104857600 bytes; a script may hold at most 8388608 (8 MiB)"},
        {{"--assets", dir.file("missing")}, "is not a readable folder"},
        {{"--assets", dir.file("not-a-pack")},
         "not-a-pack' is not an asset pack: it lacks DataCsv/GameSetting.csv"},
        {{"--save", notAFolder}, "the save folder '" + notAFolder + "' is a file, not a folder"},
        {{"--save", notAFolder + "/below"},
         "/below' cannot be made: '" + notAFolder + "' is a file, not a folder"},
        {{"--save", ""}, "--save wants a folder, not an empty text"},
        {{"--save", "/proc/self"}, "the save folder '/proc/self' cannot take a file"},
        {{"--start-time", "2026-02-30T08:00"}, "--start-time wants a local time YYYY-MM-DDTHH:MM"},
        {{"--utc-offset", "+25:00"}, "--utc-offset wants +HH:MM or -HH:MM"},
        {{"--web-host", "host:port"}, "--web-host wants HOST[:PORT]"},
        {{"--save-server", "http://host/path"}, "--save-server wants HOST[:PORT]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.message;
        EXPECT_EQ(output().rfind("saucebridge: ", 0), 0u) << output();
        EXPECT_NE(output().find(c.message), std::string::npos) << output();
    }
}

// Without --save, HOME or the program's own variable, XDG_DATA_HOME names
// the folder; with none of them the run stops rather than save in the
// current folder.
TEST_F(ProgramTest, WithoutHomeTheSaveFollowsXdgDataHomeOrStops) {
    const std::string home = getenv("HOME") ? getenv("HOME") : "";
    unsetenv("SAUCEBRIDGE_DATA_DIR");
    unsetenv("HOME");
    setenv("XDG_DATA_HOME", dir.file("xdg").c_str(), 1);
    EXPECT_EQ(run({"--seconds", "0.1"}), 0) << output();
    EXPECT_NE(output().find("saved in " + dir.file("xdg/saucebridge") + "\n"), std::string::npos)
        << output();
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(run({"--seconds", "0.1"}), 2);
    EXPECT_NE(output().find(
                  "no save folder: none of SAUCEBRIDGE_DATA_DIR, HOME and XDG_DATA_HOME is set"),
              std::string::npos)
        << output();
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

// The save folder is made when missing; the game saves into it. Scene lines,
// log lines and the summary keep their order through a pipe; only warnings
// and errors are shown without --log.
TEST_F(ProgramTest, AShortRunPrintsItsScenesInOrderWithTheLogAndASummary) {
    const std::string save = dir.file("save/deeper");
    ASSERT_EQ(sbtest::runTool({"/bin/sh", "-c",
                               std::string(SB_PROGRAM) + " --seconds 3.5 --scenes --log --save " +
                                   save + " 2>&1 | cat > " + dir.file("output.txt")}),
              0)
        << output();
    const std::string text = output();
    const size_t first = text.find("0.000 scene SceneLoading\n");
    const size_t log = text.find("[I] HttpRequestFunc: no ad configuration");
    const size_t second = text.find(" scene TransitionFade to SceneLoadingData\n");
    EXPECT_LT(first, log) << text;
    EXPECT_LT(log, second) << text;
    EXPECT_NE(text.find(" scene SceneLoadingData\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("saucebridge: ran 3.5 s of game time in 210 frames; last scene SceneLoadingData\n"
                  "saucebridge: saved in " +
                  save + "\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("--help"), text.rfind("saved in")) << text;
    const std::string saved = readWholeFile(save + "/saucebridge_preferences.xml");
    EXPECT_NE(saved.find("Save_Int_Up_Versions_Number_Zero\" value=\"3\""), std::string::npos);

    ASSERT_EQ(run({"--seconds", "3.5", "--scenes", "--save", save}), 0) << output();
    EXPECT_EQ(output().find("[I]"), std::string::npos) << output();
    EXPECT_EQ(output().rfind("0.000 scene SceneLoading\n", 0), 0u) << output();
}

// Against a web host whose reply takes 50 ms of wall time, a run without
// --realtime shows the scenes at the times a --realtime run shows them, and
// the reply is read whole (no "no ad configuration" line).
TEST_F(ProgramTest, AFastRunWaitsForTheWebHostAsARealTimeRunDoes) {
    engine::testing::LoopbackHttpServer server;
    server.route("/play_ads.txt", {200, "", true, false, std::chrono::milliseconds(50)});
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    std::vector<std::pair<double, std::string>> scenes[2];
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime);
        std::vector<std::string> args = {"--seconds",  "3.5", "--scenes", "--log",
                                         "--web-host", host,  "--save",   dir.file("save")};
        if (realTime) args.push_back("--realtime");
        ASSERT_EQ(run(args), 0) << output();
        std::istringstream lines(output());
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find(" scene ");
            if (at != std::string::npos && line.find_first_not_of("0123456789.") == at)
                scenes[realTime].emplace_back(std::stod(line), line.substr(at + 7));
        }
        EXPECT_EQ(output().find("no ad configuration"), std::string::npos) << output();
    }
    EXPECT_EQ(server.received().size(), 2u);
    ASSERT_EQ(scenes[0].size(), 3u);
    ASSERT_EQ(scenes[0].size(), scenes[1].size());
    for (size_t i = 0; i < scenes[0].size(); ++i) {
        EXPECT_EQ(scenes[0][i].second, scenes[1][i].second);
        EXPECT_NEAR(scenes[0][i].first, scenes[1][i].first, 0.25) << scenes[0][i].second;
    }
}

// A save the host shares, with its own string sets and one entry the store
// cannot read: the game runs, the file as it was is kept aside once (the
// log names the entry), and the host's sets stay in the save.
TEST_F(ProgramTest, ASaveWithAnUnreadableEntryIsKeptAsideOnceAndTheHostsSetsStay) {
    std::filesystem::create_directories(dir.file("save"));
    const std::string file = dir.file("save/saucebridge_preferences.xml");
    const std::string original =
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n"
        "<map>\n"
        "    <int name=\"Host_Broken\" value=\"twelve\" />\n"
        "    <set name=\"Host_Tags\">\n"
        "        <string>a</string>\n"
        "    </set>\n"
        "</map>\n";
    std::ofstream(file) << original;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_EQ(run({"--seconds", "1", "--log", "--save", dir.file("save")}), 0) << output();
        EXPECT_EQ(output().find("int \"Host_Broken\"") != std::string::npos, start == 0)
            << output();
        EXPECT_EQ(readWholeFile(file + ".corrupt-1"), original);
        EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-2"));
        const std::string saved = readWholeFile(file);
        EXPECT_NE(
            saved.find("    <set name=\"Host_Tags\">\n        <string>a</string>\n    </set>\n"),
            std::string::npos)
            << saved;
        EXPECT_EQ(saved.find("Host_Broken"), std::string::npos);
    }
}

// A script from standard input ("-"); the events after the run's end are
// named in one line. A script from standard input longer than a script may
// be is refused.
TEST_F(ProgramTest, AScriptFromStandardInputAndLateEventsWarned) {
    const std::string script = write("late.txt",
                                     "\xEF\xBB\xBF"
                                     "0.5 back\n9 back\n12 back\n");
    ASSERT_EQ(sbtest::runTool({"/bin/sh", "-c",
                               std::string(SB_PROGRAM) + " --seconds 1 --script - < " + script},
                              dir.file("output.txt")),
              0)
        << output();
    EXPECT_NE(output().find("saucebridge: warning: the script's 2 lines from 9 s on (the first "
                            "line 2) lie past the end of the run (--seconds 1)"),
              std::string::npos)
        << output();
    EXPECT_EQ(occurrences(output(), "warning"), 1u) << output();
    ASSERT_EQ(sbtest::runTool({"/bin/sh", "-c",
                               "head -c 9000000 /dev/zero | " + std::string(SB_PROGRAM) +
                                   " --seconds 1 --script -"},
                              dir.file("output.txt")),
              2);
    EXPECT_NE(
        output().find("the script '-' holds more than 8388608 bytes; a script may hold at most"),
        std::string::npos)
        << output();
}

// A program away from its build tree looks only where it is installed, and
// says where it looked.
TEST_F(ProgramTest, AnInstalledProgramFindsThePackBesideItself) {
    std::filesystem::create_directories(dir.file("prefix/bin"));
    std::filesystem::copy_file(SB_PROGRAM, dir.file("prefix/bin/saucebridge"));
    const std::string installed = dir.file("prefix/bin/saucebridge");
    EXPECT_EQ(sbtest::runTool({installed, "--seconds", "0.1"}, dir.file("output.txt")), 2);
    EXPECT_NE(
        output().find("no asset pack found; looked in '" +
                      dir.file("prefix/share/saucebridge/assets") + "' (--assets names another)"),
        std::string::npos)
        << output();
    EXPECT_EQ(output().find(SB_SOURCE_DIR), std::string::npos) << output();
    std::filesystem::create_directories(dir.file("prefix/share/saucebridge"));
    std::filesystem::create_directory_symlink(std::string(SB_SOURCE_DIR) + "/assets",
                                              dir.file("prefix/share/saucebridge/assets"));
    EXPECT_EQ(sbtest::runTool({installed, "--seconds", "0.1"}, dir.file("output.txt")), 0)
        << output();
}

// The README's road: its script, run as the README says, plays the first
// level's lesson, and the next start on that save reaches the map.
TEST_F(ProgramTest, TheReadmesRoadReachesTheFirstLevelAndTheMap) {
    std::istringstream readme(readWholeFile(std::string(SB_SOURCE_DIR) + "/README.md"));
    std::string script;
    bool inside = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("    # road.txt", 0) == 0) inside = true;
        if (inside && line.rfind("    ", 0) != 0) break;
        if (inside) script += line.substr(4) + "\n";
    }
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(run({"--seconds", "85", "--scenes", "--script", write("road.txt", script), "--save",
                   dir.file("s")}),
              0)
        << output();
    const std::string level = output();
    EXPECT_NE(level.find(" scene TransitionFade to GameScene\n"), std::string::npos) << level;
    EXPECT_NE(level.find("last scene GameScene\n"), std::string::npos) << level;
    // The lesson is saved as done, so the next start on that save is the map.
    ASSERT_EQ(run({"--seconds", "10", "--scenes", "--save", dir.file("s")}), 0) << output();
    EXPECT_NE(output().find("last scene SceneLevelMap\n"), std::string::npos) << output();
}

// A save folder another copy of the game is using stops the run.
TEST_F(ProgramTest, ASaveInUseByAnotherCopyExitsWithStatusTwo) {
    const std::string save = dir.file("save");
    std::filesystem::create_directories(save);
    const int held = ::open((save + "/saucebridge_preferences.xml.lock").c_str(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(run({"--seconds", "1", "--save", save}), 2);
    EXPECT_NE(output().find("saucebridge: the save file " + save +
                            "/saucebridge_preferences.xml is in use by another copy of the game"),
              std::string::npos)
        << output();
    ::close(held);
    EXPECT_EQ(run({"--seconds", "1", "--save", save}), 0) << output();
}

// A save whose lock cannot be made (its name is a folder) stops the run as
// one in use does, and says why.
TEST_F(ProgramTest, ASaveThatCannotBeLockedExitsWithStatusTwo) {
    const std::string save = dir.file("save");
    std::filesystem::create_directories(save + "/saucebridge_preferences.xml.lock");
    EXPECT_EQ(run({"--seconds", "1", "--save", save}), 2);
    EXPECT_NE(output().find("saucebridge: the save file " + save +
                            "/saucebridge_preferences.xml cannot be locked: " + save +
                            "/saucebridge_preferences.xml.lock cannot be made (Is a directory)"),
              std::string::npos)
        << output();
}

// A damaged save is set aside with a warning a user sees without --log.
TEST_F(ProgramTest, ADamagedSaveIsSetAsideWithAWarning) {
    const std::string save = dir.file("save");
    std::filesystem::create_directories(save);
    write("save/saucebridge_preferences.xml", "<map><int name=\"Game_Vit_Now_Num\" val");
    EXPECT_EQ(run({"--seconds", "0.1", "--save", save}), 0) << output();
    EXPECT_NE(output().find("[W] KeyValueStore: kept the unusable file " + save +
                            "/saucebridge_preferences.xml as " + save +
                            "/saucebridge_preferences.xml.corrupt-1"),
              std::string::npos)
        << output();
    EXPECT_NE(output().find("[W] KeyValueStore: starting empty"), std::string::npos) << output();
}

// A save past the welcome story and the first lesson: the start-up road
// ends on the world map.
TEST_F(ProgramTest, TheMapShowsItsButtonsHousesAndPlankAndKeepsItsClamp) {
    const std::string save = dir.file("save");
    std::filesystem::create_directories(save);
    write("save/saucebridge_preferences.xml",
          "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
          "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
          "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
          "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"false\" />\n</map>\n");
    const std::string script = write("road.txt",
                                     "12 down 0 900 360\n12.2 move 0 300 360\n12.4 up 0 300 360\n"
                                     "13 back\n13.5 back\n");
    ASSERT_EQ(run({"--seconds", "16", "--scenes", "--dump", "--save", save, "--script", script}), 0)
        << output();
    const std::string text = output();
    ASSERT_NE(text.find(" scene SceneLevelMap\n"), std::string::npos) << text;
    const size_t tree = text.find("  SceneLevelMap ");
    ASSERT_NE(tree, std::string::npos) << text;
    const std::string map = text.substr(tree);

    // Buttons 3, 7, 8, 9, 10, 11 and 12 on a 1280-wide frame.
    EXPECT_EQ(occurrences(map, "normal SceneMap/MapOptionUI/Map_Ui_Logo_Node.png"), 7u) << map;
    for (const char* at : {"(1220.0,370.0)", "(1220.0,60.0)", "(1120.0,60.0)", "(1020.0,60.0)",
                           "(1220.0,590.0)", "(1220.0,480.0)", "(920.0,60.0)"}) {
        EXPECT_NE(map.find(std::string("z=2 pos=") + at), std::string::npos) << at;
    }
    // Five houses, the first open, four plates and the plank of house 1; the
    // cat and the three trees of the decor take taps on the same picture.
    EXPECT_EQ(occurrences(map, "normal SceneMap/MapSceneID/Touch_House_Logo.png"), 9u);
    EXPECT_EQ(occurrences(map, "Button tag=-1 z=11 pos="), 4u);
    EXPECT_NE(map.find("z=12 pos=(742.0,430.0) scale=(1.00,1.00) op=255 normal "
                       "SceneMap/MapSceneID/Map_House_0/Unlock_Plank.png"),
              std::string::npos);
    // The drag left the content inside [1280 - 2088, 200].
    const size_t view = map.find("ScrollView ");
    ASSERT_NE(view, std::string::npos);
    const size_t inner = map.find("inner=(", view);
    ASSERT_NE(inner, std::string::npos);
    const float x = std::stof(map.substr(inner + 7));
    EXPECT_GE(x, 1280 - 2088);
    EXPECT_LE(x, 200);
    EXPECT_LT(x, -100);  // it did move
    // Two back keys, one quit confirmation.
    EXPECT_EQ(occurrences(map, "ExitGameLayer "), 1u);
}

// A save on the map with no stamina and 60 s to the next point, at the
// run's start time (2026-03-01 20:30 UTC).
class ProgramStaminaTest : public ProgramTest {
protected:
    std::string staminaSave() {
        const std::string save = dir.file("save");
        std::filesystem::create_directories(save);
        write("save/saucebridge_preferences.xml",
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
              "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"false\" />\n"
              "    <int name=\"Game_Vit_Now_Num\" value=\"0\" />\n"
              "    <int name=\"Game_Vit_Surplus_Time_Value\" value=\"60\" />\n"
              "    <int name=\"Game_Vit_Time_Value\" value=\"1772397000\" />\n</map>\n");
        return save;
    }
    // The map's tree of the run, and the stamina count it saved.
    std::string runMap(const std::string& seconds, const std::string& script = "") {
        const std::string save = staminaSave();
        std::vector<std::string> args{
            "--seconds", seconds,  "--dump", "--start-time", "2026-03-01T20:30", "--utc-offset",
            "+00:00",    "--save", save};
        if (!script.empty()) {
            args.push_back("--script");
            args.push_back(write("script.txt", script));
        }
        EXPECT_EQ(run(args), 0) << output();
        const std::string text = output();
        const size_t tree = text.find("  SceneLevelMap ");
        return tree == std::string::npos ? "" : text.substr(tree);
    }
    std::string savedPoints() {
        const std::string saved = readWholeFile(dir.file("save/saucebridge_preferences.xml"));
        const std::string key = "Game_Vit_Now_Num\" value=\"";
        const size_t at = saved.find(key);
        return at == std::string::npos ? "" : saved.substr(at + key.size(), 1);
    }
    static size_t shownIcons(const std::string& map) {
        return occurrences(map, "op=255 GameUI/logo_tili.png") +
               occurrences(map, "op=0 GameUI/logo_tili.png");
    }
    static bool plusShown(const std::string& map) {
        return map.find("op=255 normal GameUI/Logo_Add_Buy.png") != std::string::npos;
    }
};

TEST_F(ProgramStaminaTest, TheEmptyBarGetsItsPointAfterSixtySeconds) {
    std::string map = runMap("30");
    EXPECT_EQ(shownIcons(map), 0u) << map;
    EXPECT_TRUE(plusShown(map)) << map;
    EXPECT_NE(map.find("pos=(749.0,62.0) scale=(0.75,0.75) op=255 SceneMap/StatusBar/tili_bg.png"),
              std::string::npos);
    map = runMap("70");
    EXPECT_EQ(shownIcons(map), 1u) << map;
    EXPECT_FALSE(plusShown(map)) << map;
    EXPECT_EQ(savedPoints(), "1");
}

TEST_F(ProgramStaminaTest, ThePlusButtonAndAWatchedVideoGiveOnePoint) {
    // The + button on the bar, then the popup's video button; the host
    // reports the video watched.
    const std::string map =
        runMap("15", "8 tap 1004 679\n10.5 tap 572 254\n12 host SucceedAdsVideoAwardJava\n");
    EXPECT_EQ(shownIcons(map), 1u) << map;
    EXPECT_FALSE(plusShown(map)) << map;
    EXPECT_EQ(map.find("GameUI/GameBoardUI/Show_Layer_1.png"), std::string::npos) << map;
    EXPECT_EQ(savedPoints(), "1");
}

TEST_F(ProgramStaminaTest, BackInTheForegroundTheBarShowsTheCaughtUpCount) {
    const std::string map = runMap("410", "20 background\n400 foreground\n");
    EXPECT_EQ(shownIcons(map), 1u) << map;
    EXPECT_NE(map.find("op=255 24:10"), std::string::npos) << map;
    EXPECT_EQ(savedPoints(), "1");
}

// A save on the map whose first house has level 1 open and level 2 won
// with one star, past the upgrade lesson: the house's popup, a tap on
// level 2, and play.
class ProgramLevelPopupTest : public ProgramTest {
protected:
    std::string levelSave() {
        const std::string save = dir.file("save");
        std::filesystem::create_directories(save);
        write("save/saucebridge_preferences.xml",
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
              "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_2_Sign\" value=\"false\" />\n"
              "    <int name=\"Game_Scene_ID_0_Level_0_Star_State\" value=\"0\" />\n"
              "    <int name=\"Game_Scene_ID_0_Level_1_Star_State\" value=\"1\" />\n</map>\n");
        return save;
    }
    // House 0 at its world point, level 2 in the list, then play.
    static constexpr const char* kScript = "8 tap 440 286\n10 tap 539 444\n11 tap 934 132\n";
};

TEST_F(ProgramLevelPopupTest, AHouseTapOpensItsLevelsALevelTapItsPanelAndPlayStartsTheLevel) {
    const std::string save = levelSave();
    const std::string script = write("popup.txt", "8 tap 440 286\n10 tap 539 444\n");
    ASSERT_EQ(run({"--seconds", "10.5", "--dump", "--save", save, "--script", script}), 0)
        << output();
    const std::string text = output();
    const size_t at = text.find("LayerLevelInfo ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string popup = text.substr(at);
    // Five levels on two shelves, with the first box after them (the food
    // and kitchen tabs, hidden, hold the other shelves).
    const std::string levels = popup.substr(0, popup.find("LayerFoodInfo "));
    EXPECT_EQ(occurrences(levels, "SceneMap/LevelLayer/Select_Level/level_lie.png"), 2u) << popup;
    EXPECT_EQ(
        occurrences(popup, "normal SceneMap/LevelLayer/Select_Level/LevelLogo/Touch_Level.png"),
        6u);
    EXPECT_NE(popup.find("op=255 0/5"), std::string::npos) << popup;
    // The panel shows level 2 with its play button.
    EXPECT_NE(popup.find("pos=(866.0,556.0) scale=(1.00,1.00) op=255 2\n"), std::string::npos)
        << popup;
    EXPECT_NE(popup.find("op=255 Play\n"), std::string::npos) << popup;

    const std::string road = write("play.txt", kScript);
    std::filesystem::remove_all(save);
    levelSave();
    ASSERT_EQ(run({"--seconds", "20", "--scenes", "--save", save, "--script", road}), 0)
        << output();
    const std::string scenes = output();
    const size_t loading = scenes.find(" scene LoadingMap\n");
    ASSERT_NE(loading, std::string::npos) << scenes;
    EXPECT_NE(scenes.find(" scene GameScene\n", loading), std::string::npos) << scenes;
    EXPECT_NE(scenes.find("last scene GameScene\n"), std::string::npos) << scenes;
    const std::string saved = readWholeFile(dir.file("save/saucebridge_preferences.xml"));
    EXPECT_NE(saved.find("Game_Vit_Now_Num\" value=\"4\""), std::string::npos) << saved;
}

// A save on the map with houses 0 and 1 open and `keys` map-0 keys: a tap on
// house 2's plate (the plank beside it) opens its unlock popup, and the
// popup's button 1.5 s later.
class ProgramHouseUnlockTest : public ProgramTest {
protected:
    std::string unlockSave(int keys) {
        const std::string save = dir.file("save");
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        write("save/saucebridge_preferences.xml",
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
              "    <boolean name=\"Cooking_Save_Data\" value=\"true\" />\n"
              "    <int name=\"Save_Int_Up_Versions_Number_Zero\" value=\"3\" />\n"
              "    <int name=\"Game_Language_String\" value=\"2\" />\n"
              "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
              // The outfit and party lessons, due from 35 and 45 keys on, and
              // today's sign-in done, so none takes the map's touches.
              "    <boolean name=\"Game_Teach_Id_33_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"false\" />\n"
              "    <int name=\"Game_Clear_Scene_House_Num\" value=\"1\" />\n"
              "    <int name=\"Game_Award_Map_0_Now_Key_Num_Data\" value=\"" +
                  std::to_string(keys) + "\" />\n</map>\n");
        return save;
    }
    std::string runTaps(int keys, const std::string& seconds, const std::string& taps) {
        const std::string save = unlockSave(keys);
        EXPECT_EQ(run({"--seconds", seconds, "--dump", "--save", save, "--script",
                       write("unlock.txt", taps)}),
                  0)
            << output();
        return output();
    }
    std::string saved() { return readWholeFile(dir.file("save/saucebridge_preferences.xml")); }
    static constexpr const char* kPlate = "8 tap 1275 447\n";
    static constexpr const char* kPlateAndButton = "8 tap 1275 447\n9.5 tap 641 244\n";
};

TEST_F(ProgramHouseUnlockTest, ShortOfKeysThePopupSendsThePlayerToTheNewestHouse) {
    std::string text = runTaps(44, "9.4", kPlate);
    const size_t at = text.find("MapUnlockHouseLayer ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string popup = text.substr(at);
    EXPECT_NE(popup.find("op=255 44/45\n"), std::string::npos) << popup;
    EXPECT_NE(popup.find("op=255 Collect\n"), std::string::npos) << popup;

    text = runTaps(44, "10.3", kPlateAndButton);
    EXPECT_EQ(text.find("MapUnlockHouseLayer "), std::string::npos) << text;
    EXPECT_NE(text.find("LayerLevelInfo "), std::string::npos) << text;
    EXPECT_NE(saved().find("Game_Clear_Scene_House_Num\" value=\"1\""), std::string::npos);
}

TEST_F(ProgramHouseUnlockTest, WithEnoughKeysTheSameTapsOpenTheHouse) {
    const std::string text = runTaps(45, "12", kPlateAndButton);
    EXPECT_EQ(text.find("MapUnlockHouseLayer "), std::string::npos) << text;
    EXPECT_EQ(text.find("LayerLevelInfo "), std::string::npos) << text;
    const std::string kept = saved();
    EXPECT_NE(kept.find("Game_Clear_Scene_House_Num\" value=\"2\""), std::string::npos) << kept;
    EXPECT_NE(kept.find("Game_Award_Map_0_Now_Key_Num_Data\" value=\"45\""), std::string::npos);
}

// A save on the map whose house 1 has its first 29 levels won, the 30th
// open and only its last award box left, with the 45 map-0 keys that box
// needs. The save's format is the current one: an older save has its
// first map's keys counted again from its levels' stars at the start,
// and single stars hold none. A tap on the house opens its level popup at
// the newest level, above the box; the box's tap opens the house award,
// whose collect button shows after a second.
class ProgramHouseAwardTest : public ProgramTest {
protected:
    std::string runTaps(const std::string& seconds, const std::string& taps) {
        const std::string save = dir.file("save");
        std::filesystem::remove_all(save);
        sbtest::writeMapSave(
            save, 1,
            "    <int name=\"Save_Int_Up_Versions_Number_Zero\" value=\"3\" />\n"
            "    <int name=\"Game_Award_Scene_1_Now_Lvel_Data\" value=\"4\" />\n"
            "    <int name=\"Game_Award_Map_0_Now_Key_Num_Data\" value=\"45\" />\n",
            29);
        EXPECT_EQ(run({"--seconds", seconds, "--dump", "--save", save, "--script",
                       write("award.txt", taps), "--start-time", "2026-03-01T20:30", "--utc-offset",
                       "+00:00"}),
                  0)
            << output();
        return output();
    }
    std::string saved(const std::string& name) {
        return sbtest::savedValue(dir.file("save"), name);
    }
    static constexpr const char* kBox = "8 tap 691 455\n10 tap 391 175\n";
    static constexpr const char* kBoxAndCollect =
        "8 tap 691 455\n10 tap 391 175\n12.5 tap 640 218\n";
};

// The award shows its three amounts and pays nothing until collected; the
// collect pays 30 gems, 500 coins and 15 minutes of endless stamina, marks
// the house's awards taken and opens the rate prompt, as the player has not
// answered it yet.
TEST_F(ProgramHouseAwardTest, TheLastBoxLeadsToTheAwardWhoseCollectPaysAndAsksForARating) {
    std::string text = runTaps("11.5", kBox);
    EXPECT_NE(text.find("op=255 45/45\n"), std::string::npos) << text;
    const size_t at = text.find("MapAwardLayer ");
    ASSERT_NE(at, std::string::npos) << text;
    size_t end = at;  // the award's own lines, to its next sibling
    do {
        end = text.find("\n    ", end + 1);
    } while (end != std::string::npos && text[end + 5] == ' ');
    const std::string award = text.substr(at, end - at);
    for (const char* amount : {"15", "30", "500"})
        EXPECT_NE(award.find(std::string("op=255 ") + amount + "\n"), std::string::npos) << award;
    EXPECT_EQ(saved("Game_Award_Scene_1_Now_Lvel_Data"), "4");
    EXPECT_EQ(saved("Game_Scene_Gems_Value"), "");

    text = runTaps("14.5", kBoxAndCollect);
    EXPECT_EQ(text.find("MapAwardLayer "), std::string::npos) << text;
    EXPECT_NE(text.find("MapGoodLayer "), std::string::npos) << text;
    EXPECT_EQ(saved("Game_Award_Scene_1_Now_Lvel_Data"), "-1");
    EXPECT_EQ(saved("Game_Scene_Gems_Value"), "30");
    EXPECT_EQ(saved("Game_Map_0_Money_Value"), "1000");
    EXPECT_GT(std::atoi(saved("Game_Vit_Surplus_Infinity_Time_Value").c_str()), 14 * 60);
}

// The rate prompt's answer is saved and closes it: "Rate" never asks
// again, "Later" asks after the next award.
TEST_F(ProgramHouseAwardTest, TheRatePromptsAnswerIsSaved) {
    const struct {
        const char* button;
        const char* sign;
    } cases[] = {{"15 tap 763 248\n", "-1"}, {"15 tap 569 248\n", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string text = runTaps("17", std::string(kBoxAndCollect) + c.button);
        EXPECT_EQ(text.find("MapGoodLayer "), std::string::npos) << text;
        EXPECT_EQ(saved("Good_Game_Show_Sign"), c.sign);
    }
}

}  // namespace

// A save on the map whose first house has levels 1 and 2 played and food 0
// at level 1 (the step to 2 costs 250 coins): the food tab's upgrade paid in
// coins, in coins and gems, and a pack bought in the map's shop.
class ProgramUpgradeTest : public ProgramTest {
protected:
    std::string upgradeSave(int coins, int gems) {
        const std::string save = dir.file("save");
        std::filesystem::create_directories(save);
        write("save/saucebridge_preferences.xml",
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
              "    <boolean name=\"Cooking_Save_Data\" value=\"true\" />\n"
              "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Teach_Id_2_Sign\" value=\"false\" />\n"
              "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"false\" />\n"
              "    <int name=\"Game_Scene_ID_0_Level_0_Star_State\" value=\"0\" />\n"
              "    <int name=\"Game_Scene_ID_0_Level_1_Star_State\" value=\"1\" />\n"
              "    <int name=\"Game_Scene_ID_0_Food_0_Level\" value=\"1\" />\n"
              "    <int name=\"Game_Map_0_Money_Value\" value=\"" +
                  std::to_string(coins) +
                  "\" />\n"
                  "    <int name=\"Game_Scene_Gems_Value\" value=\"" +
                  std::to_string(gems) + "\" />\n</map>\n");
        return save;
    }
    std::string saved() { return readWholeFile(dir.file("save/saucebridge_preferences.xml")); }
    static bool holds(const std::string& text, const std::string& key, int value) {
        return text.find("name=\"" + key + "\" value=\"" + std::to_string(value) + "\"") !=
               std::string::npos;
    }
    // The house, the food tab, food 0, the upgrade button.
    static constexpr const char* kUpgrade =
        "8 tap 440 286\n10 tap 203 340\n11 tap 384 461\n12 tap 905 56\n";
};

TEST_F(ProgramUpgradeTest, CoinsPayTheFoodUpgradeAndItsBallsShowTheNewLevel) {
    const std::string save = upgradeSave(350, 0);
    const std::string script = write("up.txt", kUpgrade);
    ASSERT_EQ(run({"--seconds", "14", "--dump", "--save", save, "--script", script}), 0)
        << output();
    const std::string text = output();
    const size_t at = text.find("LayerFoodInfo ");
    ASSERT_NE(at, std::string::npos) << text;
    // Food 0's three balls, all shown.
    const std::string ball = "SceneMap/LevelLayer/Food_Kitchen/goods_level.png";
    const std::string food0 = text.substr(at, text.find(ball, at) + 400 - at);
    EXPECT_EQ(occurrences(food0.substr(food0.find(ball) - 200), "op=255 " + ball), 3u) << food0;
    EXPECT_NE(text.find("op=255 100\n"), std::string::npos);
    const std::string after = saved();
    EXPECT_TRUE(holds(after, "Game_Scene_ID_0_Food_0_Level", 2)) << after;
    EXPECT_TRUE(holds(after, "Game_Map_0_Money_Value", 100)) << after;
}

TEST_F(ProgramUpgradeTest, ShortCoinsAreMadeUpWithGemsThroughTheShortfallPopup) {
    const std::string save = upgradeSave(50, 30);
    const std::string script = write("up.txt", std::string(kUpgrade) + "14 tap 630 190\n");
    ASSERT_EQ(run({"--seconds", "16", "--save", save, "--script", script}), 0) << output();
    const std::string after = saved();
    EXPECT_TRUE(holds(after, "Game_Scene_ID_0_Food_0_Level", 2)) << after;
    EXPECT_TRUE(holds(after, "Game_Map_0_Money_Value", 0)) << after;
    EXPECT_TRUE(holds(after, "Game_Scene_Gems_Value", 20)) << after;  // 200 short: 10 gems
}

TEST_F(ProgramUpgradeTest, TheMapsShopSellsAPackOfThreeForTheThreePiecePrice) {
    const std::string save = upgradeSave(0, 30);
    const std::string script = write("shop.txt", "8 tap 1120 60\n10 tap 492 446\n");
    ASSERT_EQ(run({"--seconds", "12", "--save", save, "--script", script}), 0) << output();
    const std::string after = saved();
    EXPECT_TRUE(holds(after, "Game_Game_Prop_Id_1_Save_Num", 6)) << after;
    EXPECT_TRUE(holds(after, "Game_Scene_Gems_Value", 5)) << after;  // prop 1's pack: 25
}
