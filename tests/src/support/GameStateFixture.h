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
#include "engine/platform/KeyValueStore.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "tests/src/support/NullFileSystem.h"

namespace sbtest {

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
