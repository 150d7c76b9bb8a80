// A clean game state for each test: an empty key-value store that never
// touches the disk, the global records at their start values, and an empty
// asset root in a fresh temporary folder that tests fill with tables.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/GameApplication.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/resources/FileUtils.h"

namespace sbtest {

// Every file is missing and every write succeeds without a trace.
class NullFileSystem : public engine::FileSystem {
public:
    static NullFileSystem& instance() {
        static NullFileSystem fs;
        return fs;
    }
    Handle openForWrite(const std::string&) override { return 1; }
    bool write(Handle, const char*, size_t) override { return true; }
    bool sync(Handle) override { return true; }
    bool close(Handle) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
    bool syncDirectory(const std::string&) override { return true; }
    bool link(const std::string&, const std::string&) override { return true; }
    bool remove(const std::string&) override { return true; }
    ReadResult readFile(const std::string&, std::string&) override { return ReadResult::Missing; }
    bool exists(const std::string&) override { return false; }
};

inline void ResetGameRecords() {
    GameInfoStateData = {};
    LoadingStaticData = {};
    DataStaticMap = {};
    GameComData = {};
    MapBtnBoolClear = {};
    AchievementData = {};
    PeopleSaveLook = {};
    ServerData = {};
    GameScaneData = {};
    GameApplication::DataStaticStting = {};
}

class GameStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &NullFileSystem::instance(), false});
        ResetGameRecords();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sb_assets_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        assetRoot_ = pattern;
        engine::FileUtils::instance().setAssetRoot(assetRoot_.string());
    }

    void TearDown() override {
        engine::FileUtils::instance().reset();
        std::error_code ignored;
        std::filesystem::remove_all(assetRoot_, ignored);
        ResetGameRecords();
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

    // Writes an asset below the temporary root, byte for byte.
    void writeAsset(const std::string& name, std::string_view bytes) {
        const std::filesystem::path path = assetRoot_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
    }

    // Uses the game's own sample tables as the asset root.
    void useShippedAssets() { engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR); }

private:
    std::filesystem::path assetRoot_;
};

}  // namespace sbtest
