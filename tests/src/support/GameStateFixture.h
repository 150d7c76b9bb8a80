// A clean game state for each test: an empty key-value store that never
// touches the disk, the global records at their start values, and an empty
// asset root in a fresh temporary folder that tests fill with tables. The
// level scene's and the reward flights' hooks are filled as the application
// fills them at launch; a test of an empty hook empties it. Everything else
// the application fills at launch starts and ends each test empty, so that
// a test that launched the application leaves none of it to the next.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/GameApplication.h"
#include "app/LevelSceneRegistration.h"
#include "app/LoadingCurtainRegistration.h"
#include "app/MapFlightRegistration.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "features/MapFeatureHooks.h"
#include "level/scene/LevelSceneHooks.h"
#include "levelflow/CommunalBuyVitLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/MapGoodLayer.h"
#include "map/MapPopupHooks.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/MapFlightHooks.h"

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
    GameApplication::enableBGM = true;  // the sound switches as a program starts
    GameApplication::enableSoundEffectt = true;
}

// Empties the hooks, popup openers and callbacks the application fills at
// launch (the restaurant rows stay: they are the same in every program).
inline void ClearLaunchHooks() {
    levelSceneHooks() = {};
    loadingCurtainHooks() = {};
    mapFlightHooks() = {};
    levelFlowHooks() = {};
    mapFeatureHooks() = {};
    MapPopups::Clear();
    MapGoodLayer::OpenRatingPage = nullptr;
    CommunalBuyVitLayer::VideoPlayer = nullptr;
}

class GameStateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &NullFileSystem::instance(), false});
        ResetGameRecords();
        engine::FileUtils::instance().setAssetRoot(assetRoot_.path());
        ClearLaunchHooks();
        RegisterLevelSceneHooks();
        RegisterLoadingCurtainHooks();
        RegisterMapFlightHooks();
    }

    void TearDown() override {
        ClearLaunchHooks();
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
