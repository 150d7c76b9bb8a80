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
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"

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
    ReadResult readFile(const std::string&, std::string&, size_t) override {
        return ReadResult::Missing;
    }
    bool exists(const std::string&) override { return false; }
    LockResult lock(const std::string&, Handle& handle) override {
        handle = 1;
        return LockResult::Locked;
    }
    void unlock(Handle) override {}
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
        engine::FileUtils::instance().setAssetRoot(assetRoot_.path());
    }

    void TearDown() override {
        engine::FileUtils::instance().reset();
        ResetGameRecords();
    }

    engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

    // Writes an asset below the temporary root, byte for byte, and empties
    // the asset caches so that the next use reads the new bytes.
    void writeAsset(const std::string& name, std::string_view bytes) {
        assetRoot_.write(name, std::string(bytes));
        engine::clearAssetCaches();
    }

    // Uses the game's own sample tables as the asset root.
    void useShippedAssets() { engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR); }

private:
    engine::testing::TempDir assetRoot_;
};

}  // namespace sbtest
