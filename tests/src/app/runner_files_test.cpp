#include "app/runner/RunnerFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/KeyValueStore.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/platform/FaultyFileSystem.h"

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

namespace {

// A pack whose top-level folders are links to the sample pack's, but for
// `real`, made as a folder of its own.
std::string linkedPack(const engine::testing::TempDir& dir, const std::string& name,
                       const std::string& real = "") {
    const fs::path pack = dir.file(name);
    fs::create_directories(pack);
    for (const fs::directory_entry& entry : fs::directory_iterator(SB_ASSET_DIR)) {
        const fs::path top = entry.path().filename();
        if (top == real) {
            fs::create_directories(pack / top);
        } else {
            fs::create_directory_symlink(entry.path(), pack / top);
        }
    }
    return pack.string();
}

}  // namespace

// The root and the files in it are looked up as a stat would: through links
// and with a trailing slash; a root that is a file, or a needed file that is
// a folder, fails with the same messages.
TEST(RunnerFilesTest, APacksRootAndFilesAreFollowedThroughLinks) {
    engine::testing::TempDir dir;
    fs::create_directory_symlink(SB_ASSET_DIR, dir.file("link"));
    const std::string file = dir.write("file", "not a pack");
    const std::string mixed = linkedPack(dir, "mixed", "DataCsv");
    fs::create_directories(mixed + "/DataCsv/GameSetting.csv");
    const std::string linkedFile = linkedPack(dir, "linked-file", "DataCsv");
    fs::create_symlink(std::string(SB_ASSET_DIR) + "/DataCsv/GameSetting.csv",
                       linkedFile + "/DataCsv/GameSetting.csv");
    const struct {
        std::string root;
        const char* error;  // empty: the pack is taken
    } cases[] = {
        {std::string(SB_ASSET_DIR) + "/", ""}, {dir.file("link"), ""},
        {linkedPack(dir, "linked"), ""},       {linkedFile, ""},
        {file, "is not a readable folder"},    {mixed, "it lacks DataCsv/GameSetting.csv"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(checkAssetPack(c.root, error), *c.error == '\0') << c.root << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.root << ": " << error;
    }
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

// A folder is made when missing; a path that is no folder is refused.
TEST(RunnerFilesTest, TheSaveFolderIsMadeWhenMissing) {
    engine::testing::TempDir dir;
    std::string error;
    EXPECT_TRUE(prepareSaveDir(dir.file("new/deeper"), error)) << error;
    EXPECT_TRUE(fs::is_directory(dir.file("new/deeper")));
    EXPECT_TRUE(fs::is_empty(dir.file("new/deeper")));
    std::ofstream(dir.file("file")) << "x";
    EXPECT_FALSE(prepareSaveDir(dir.file("file/below"), error));
    EXPECT_NE(error.find("cannot be made"), std::string::npos);
}

// The probe leaves nothing behind, and a refusal says what the system said.
// /proc/self is a folder no one can write in, root included; a probe that is
// a link to /dev/full meets what a full disk answers.
TEST(RunnerFilesTest, TheProbeShowsWhetherTheFolderTakesAFile) {
    engine::testing::TempDir dir;
    std::string error;
    EXPECT_TRUE(probeSaveDir(dir.path(), error)) << error;
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_FALSE(probeSaveDir("/proc/self", error));
    EXPECT_EQ(error.rfind("the save folder '/proc/self' cannot take a file (", 0), 0u) << error;
    fs::create_directories(dir.file("full"));
    fs::create_symlink("/dev/full", saveDirProbe(dir.file("full")));
    EXPECT_FALSE(probeSaveDir(dir.file("full"), error));
    EXPECT_EQ(error, "the save folder '" + dir.file("full") +
                         "' cannot take a file (No space left on device)");
    EXPECT_TRUE(fs::is_empty(dir.file("full")));
}

// The launch's save stands in for the probe; the probe answers only when that
// save wrote nothing. A store whose every open fails, in a folder whose probe
// meets a full disk, is a full disk: the run is refused. A store whose write
// fails in a folder that takes files keeps its own trouble (it logs it and
// tries again), and the run goes on.
TEST(RunnerFilesTest, TheLaunchSaveProvesTheFolderOrTheProbeDoes) {
    using Step = engine::testing::FaultyFileSystem::Step;
    struct Case {
        const char* name;
        bool change;    // the launch changed a value
        Step failing;   // the store's step that always fails
        bool diskFull;  // the probe meets a full disk
        bool taken;     // takeLaunchSave's answer
        bool written;   // the save file holds the change
    };
    const Case cases[] = {
        {"a launch save written", true, Step::None, true, true, true},
        {"nothing to save, the folder takes files", false, Step::None, false, true, false},
        {"nothing to save, the disk full", false, Step::None, true, false, false},
        {"the save fails, the folder takes files", true, Step::Open, false, true, false},
        {"the save fails, the disk full", true, Step::Open, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TempDir dir;
        engine::testing::FaultyFileSystem files;
        if (c.failing != Step::None) files.failAlways(c.failing);
        if (c.diskFull) fs::create_symlink("/dev/full", saveDirProbe(dir.path()));
        engine::KeyValueStore::Options options{dir.path()};
        options.fileSystem = &files;
        options.attachToEngine = false;
        std::string error;
        {
            engine::KeyValueStore store(options);
            if (c.change) store.setInt("launches", 1);
            EXPECT_EQ(takeLaunchSave(store, dir.path(), error), c.taken);
            EXPECT_EQ(error, c.taken ? ""
                                     : "the save folder '" + dir.path() +
                                           "' cannot take a file (No space left on device)");
            EXPECT_EQ(store.persistCount(), c.written ? 1u : 0u);
            files.heal();
        }
        const std::string file = dir.file("saucebridge_preferences.xml");
        // Closing, the store writes what it could not before.
        EXPECT_EQ(engine::testing::readWholeFile(file).find("\"launches\"") != std::string::npos,
                  c.change);
        fs::remove(saveDirProbe(dir.path()));
        fs::remove(file + ".lock");
        fs::remove(file);
        EXPECT_TRUE(fs::is_empty(dir.path())) << "the probe leaves nothing behind";
    }
}
