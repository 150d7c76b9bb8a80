#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/platform/TempDir.h"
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

}  // namespace
