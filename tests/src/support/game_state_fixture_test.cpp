// The shared game-state fixture between tests: what a launch of the
// application fills is empty again for the next test, except what the
// fixture fills itself as the application does.
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "features/MapFeatureHooks.h"
#include "level/scene/LevelSceneHooks.h"
#include "levelflow/CommunalBuyVitLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/MapGoodLayer.h"
#include "map/MapPopupHooks.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LoadingCurtainHooks.h"

namespace {

class GameStateFixtureTest : public sbtest::TimedGameFixture {};

TEST_F(GameStateFixtureTest, WhatALaunchFillsIsEmptyForTheNextTest) {
    useShippedAssets();
    {
        GameApplication app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    h.director().reset();
    ASSERT_TRUE(MapPopups::Has(MapPopup::Sign));
    ASSERT_TRUE(levelFlowHooks().showMapStamina);

    // The end of this test and the start of the next.
    TearDown();
    SetUp();
    for (int k = 0; k < static_cast<int>(MapPopup::Count); ++k)
        EXPECT_FALSE(MapPopups::Has(static_cast<MapPopup>(k))) << MapPopups::Name(MapPopup(k));
    EXPECT_FALSE(levelFlowHooks().showMapStamina);
    EXPECT_FALSE(mapFeatureHooks().uploadSave);
    EXPECT_FALSE(MapGoodLayer::OpenRatingPage);
    EXPECT_FALSE(CommunalBuyVitLayer::VideoPlayer);
    EXPECT_TRUE(levelSceneHooks().createPausePopup) << "filled by the fixture as at launch";
    EXPECT_TRUE(loadingCurtainHooks().createLoadingBlank) << "filled by the fixture as at launch";
}

// The settings' switches are process-wide: a test that turned the sound off
// left later tests' effects silent (they then heard no button sound).
TEST_F(GameStateFixtureTest, TheSoundSwitchesAreOnAgainForTheNextTest) {
    GameApplication::enableBGM = false;
    GameApplication::enableSoundEffectt = false;
    TearDown();
    SetUp();
    EXPECT_TRUE(GameApplication::enableBGM);
    EXPECT_TRUE(GameApplication::enableSoundEffectt);
}

}  // namespace
