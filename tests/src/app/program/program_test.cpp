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

TEST_F(ProgramTest, BadOptionsAndUnreadableFilesExitWithStatusTwo) {
    const std::string badScript = write("bad.txt", "1 tap 10\n");
    const std::string notAFolder = write("file.txt", "x");
    const std::vector<std::vector<std::string>> cases = {
        {"--colour"},
        {"--frame", "12"},
        {"--seconds"},
        {"--script", dir.file("missing.txt")},
        {"--script", badScript},
        {"--assets", dir.file("missing")},
        {"--save", notAFolder + "/below"},
        {"--web-host", "host:port"},
        {"--save-server", "http://host/path"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 2) << args[0];
        EXPECT_EQ(output().rfind("saucebridge: ", 0), 0u) << output();
    }
    EXPECT_NE(output().find("--save-server"), std::string::npos);
}

// The save folder is made when missing; the game saves into it.
TEST_F(ProgramTest, AShortRunPrintsItsScenesAndSaves) {
    const std::string save = dir.file("save/deeper");
    ASSERT_EQ(run({"--seconds", "3.5", "--scenes", "--save", save}), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("0.000 scene SceneLoading\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" scene SceneLoadingData\n"), std::string::npos) << text;
    const std::string saved = readWholeFile(save + "/saucebridge_preferences.xml");
    EXPECT_NE(saved.find("Save_Int_Up_Versions_Number_Zero\" value=\"3\""), std::string::npos);
}

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A save past the welcome story and the first lesson: the start-up road
// ends on the world map.
TEST_F(ProgramTest, TheMapShowsItsButtonsHousesAndPlankAndKeepsItsClamp) {
    const std::string save = dir.file("save");
    std::filesystem::create_directories(save);
    write("save/saucebridge_preferences.xml",
          "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
          "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
          "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n</map>\n");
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
    // Five houses, the first open, four plates and the plank of house 1.
    EXPECT_EQ(occurrences(map, "normal SceneMap/MapSceneID/Touch_House_Logo.png"), 5u);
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

}  // namespace
