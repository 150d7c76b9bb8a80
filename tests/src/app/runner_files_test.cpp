#include "app/runner/RunnerFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/testing/TempDir.h"

using namespace runner;
namespace fs = std::filesystem;

// An installed program looks only beside itself; one inside its build tree
// also at the source tree's pack.
TEST(RunnerFilesTest, AssetCandidatesDependOnWhereTheProgramIs) {
    EXPECT_EQ(assetCandidates("/opt/sb/bin/saucebridge", "/src/build/release", "/src/assets"),
              (std::vector<std::string>{"/opt/sb/share/saucebridge/assets"}));
    EXPECT_EQ(assetCandidates("/src/build/release/src/app/runner/saucebridge", "/src/build/release",
                              "/src/assets"),
              (std::vector<std::string>{"/src/build/release/src/app/share/saucebridge/assets",
                                        "/src/assets"}));
    // A folder whose name only begins like the build tree's is not inside it.
    EXPECT_EQ(
        assetCandidates("/src/build/release2/bin/saucebridge", "/src/build/release", "/src/assets")
            .size(),
        1u);
}

TEST(RunnerFilesTest, TheAssetErrorListsEveryPlaceLookedAt) {
    engine::testing::TempDir dir;
    std::string root, error;
    EXPECT_FALSE(findAssetRoot({dir.file("a"), dir.file("b")}, root, error));
    EXPECT_NE(error.find("looked in '" + dir.file("a") + "', '" + dir.file("b") + "'"),
              std::string::npos)
        << error;
    fs::create_directories(dir.file("b"));
    EXPECT_TRUE(findAssetRoot({dir.file("a"), dir.file("b")}, root, error));
    EXPECT_EQ(root, dir.file("b"));
}

TEST(RunnerFilesTest, APackNeedsItsSettingTableAndFirstAtlases) {
    std::string error;
    EXPECT_TRUE(checkAssetPack(SB_ASSET_DIR, error)) << error;
    engine::testing::TempDir dir;
    EXPECT_FALSE(checkAssetPack(dir.path(), error));
    EXPECT_NE(error.find("is not an asset pack: it lacks DataCsv/GameSetting.csv, "),
              std::string::npos)
        << error;
    EXPECT_NE(error.find(" more"), std::string::npos) << error;
    // A pack with its table but one atlas short names that atlas.
    fs::copy(SB_ASSET_DIR, dir.path(), fs::copy_options::recursive);
    fs::remove(dir.file("SceneMap/MapAct/MapActPlist.kvt"));
    EXPECT_FALSE(checkAssetPack(dir.path(), error));
    EXPECT_NE(error.find("it lacks SceneMap/MapAct/MapActPlist.kvt"), std::string::npos) << error;
    EXPECT_FALSE(checkAssetPack(dir.file("missing"), error));
}

TEST(RunnerFilesTest, TheDefaultSaveFolderFollowsTheEnvironmentInOrder) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        const char* dir;  // empty: an error
    } cases[] = {
        {{{"SAUCEBRIDGE_DATA_DIR", "/d"}, {"HOME", "/h"}, {"XDG_DATA_HOME", "/x"}}, "/d"},
        {{{"SAUCEBRIDGE_DATA_DIR", ""}, {"HOME", "/h"}, {"XDG_DATA_HOME", "/x"}},
         "/h/.local/share/saucebridge"},
        {{{"XDG_DATA_HOME", "/x"}}, "/x/saucebridge"},
        {{{"HOME", ""}, {"XDG_DATA_HOME", "/x"}}, "/x/saucebridge"},
        {{{"HOME", ""}, {"XDG_DATA_HOME", ""}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        std::string dir, error;
        const auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(defaultSaveDir(env, dir, error), *c.dir != 0) << c.dir;
        if (*c.dir) {
            EXPECT_EQ(dir, c.dir);
        }
        if (!*c.dir) {
            EXPECT_NE(error.find("SAUCEBRIDGE_DATA_DIR, HOME and XDG_DATA_HOME"),
                      std::string::npos);
        }
    }
}

// A folder is made when missing and must take a file; the probe leaves
// nothing behind, and a refusal says what the system said. /proc/self is a
// folder no one can write in, root included; a probe that is a link to
// /dev/full meets what a full disk answers.
TEST(RunnerFilesTest, TheSaveFolderMustTakeAFile) {
    engine::testing::TempDir dir;
    std::string error;
    EXPECT_TRUE(prepareSaveDir(dir.file("new/deeper"), error)) << error;
    EXPECT_TRUE(fs::is_empty(dir.file("new/deeper")));
    EXPECT_FALSE(prepareSaveDir("/proc/self", error));
    EXPECT_EQ(error.rfind("the save folder '/proc/self' cannot take a file (", 0), 0u) << error;
    fs::create_directories(dir.file("full"));
    fs::create_symlink("/dev/full", saveDirProbe(dir.file("full")));
    EXPECT_FALSE(prepareSaveDir(dir.file("full"), error));
    EXPECT_EQ(error, "the save folder '" + dir.file("full") +
                         "' cannot take a file (No space left on device)");
    EXPECT_TRUE(fs::is_empty(dir.file("full")));
    std::ofstream(dir.file("file")) << "x";
    EXPECT_FALSE(prepareSaveDir(dir.file("file/below"), error));
    EXPECT_NE(error.find("cannot be made"), std::string::npos);
}
