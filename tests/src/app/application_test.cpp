// The application delegate: the design resolution by aspect ratio, the
// launch, the random seed, and the moves to the background and back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/GameApplication.h"
#include "app/Utils.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Random.h"
#include "map/SceneLevelMap.h"
#include "tests/src/app/SceneNames.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"

namespace {

using Policy = engine::ResolutionPolicy;

TEST(GameApplicationTest, TheDesignResolutionFollowsTheAspectRatio) {
    // The frame 0 x 0 gives 0/0, which is also NaN. Every ordered comparison with NaN is false, so
    // these two rows pin which side such a ratio falls on: the wide one, like 1.64 itself.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        engine::Size frame;
        float width;
        Policy policy;
    } cases[] = {
        {{1440, 1080}, 1180, Policy::ShowAll},      // 1.333
        {{1180, 720}, 1180, Policy::ShowAll},       // 1.639
        {{1640, 1000}, 1560, Policy::FixedHeight},  // exactly 1.64
        {{1920, 1080}, 1560, Policy::FixedHeight},  // 1.778
        {{0, 0}, 1560, Policy::FixedHeight},        // not a number
        {{nan, 720}, 1560, Policy::FixedHeight},
    };
    for (const auto& c : cases) {
        const DesignResolution got = GameApplication::DesignResolutionFor(c.frame);
        // The design height is 720 on both sides of the limit. Only the width and the policy
        // change.
        EXPECT_EQ(got.size, engine::Size(c.width, 720)) << c.frame.width << "x" << c.frame.height;
        EXPECT_EQ(got.policy, c.policy) << c.frame.width << "x" << c.frame.height;
    }
}

class ApplicationTest : public sbtest::TimedGameFixture {
protected:
    void TearDown() override {
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }
    // The frame size has to be set between the reset and the launch, because the launch picks the
    // design size from it. A failed ASSERT in here ends only this helper, and the calling test
    // goes on.
    void launchOn(engine::Size frame, GameApplication& app) {
        h.director().reset();
        h.director().setFrameSize(frame);
        ASSERT_TRUE(app.launch());
    }
};

// The visible size is in design units, not pixels.
TEST_F(ApplicationTest, ALaunchSetsTheViewAndRunsTheLogoScene) {
    GameApplication app;
    launchOn({2048, 1536}, app);
    // 2048 x 1536 is 1.333, under the 1.64 limit, so the whole 1180 x 720 design is the visible
    // size.
    EXPECT_EQ(GameApplication::M_VisibleSize, engine::Size(1180, 720));
    EXPECT_EQ(h.director().getResolutionPolicy(), Policy::ShowAll);
    EXPECT_EQ(h.director().getWindowTitle(), "Saucebridge");
    // The interval is a float widened to double. The double 1.0 / 60 is a slightly different
    // number and would not compare equal.
    EXPECT_EQ(h.director().getAnimationInterval(), static_cast<double>(1.0f / 60));
    EXPECT_EQ(sbtest::SceneName(h.scene()), "SceneLoading");
    launchOn({1280, 720}, app);
    // With a fixed height the visible width follows the frame: 720 * 1280 / 720 = 1280 here, and
    // 720 * 2400 / 1080 = 1600 below, whatever the design width of 1560.
    EXPECT_EQ(GameApplication::M_VisibleSize, engine::Size(1280, 720));
    launchOn({2400, 1080}, app);
    EXPECT_EQ(GameApplication::M_VisibleSize, engine::Size(1600, 720));
}

// Seeds from the clock's milliseconds plus one draw taken before.
TEST_F(ApplicationTest, LaunchesMillisecondsApartGetDifferentSeeds) {
    engine::ScriptedRandom random{5};
    // The second number is in microseconds: 1500 is 1 whole millisecond, and 3000 more make 4500,
    // or 4. The draw is 5 both times, so the seeds differ by exactly 3.
    clock.set({sbtest::kNoon, 1500});
    Utils::initRandomSeed();
    clock.advance(0, 3000);
    GameApplication app;
    launchOn({1280, 720}, app);
    ASSERT_EQ(random.seeds().size(), 2u);
    // The milliseconds since the epoch do not fit in 32 bits. The cast keeps the low 32, and the
    // sum wraps the same way.
    EXPECT_EQ(random.seeds()[0], static_cast<uint32_t>(sbtest::kNoon * 1000 + 1) + 5u);
    EXPECT_EQ(random.seeds()[1], random.seeds()[0] + 3u);
    // Without a readable clock the generator is left alone: no new seed, and no draw used up
    // either.
    clock.setUnreadable(true);
    const size_t draws = random.draws();
    Utils::initRandomSeed();
    EXPECT_EQ(random.seeds().size(), 2u);
    EXPECT_EQ(random.draws(), draws);
}

class LifecycleTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        writeAsset("sfx/BGM/Bgm_Map.mp3", "music");
        writeAsset("sfx/a.ogg", "effect");
    }
    void TearDown() override {
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }
    // Looks only at direct children of the running scene, by type name. Null means that no reload
    // was started.
    engine::Node* reloadLayer() {
        for (engine::Node* child : h.scene()->getChildren()) {
            if (std::string(child->typeName()) == "LoadingBeforeBlank") return child;
        }
        return nullptr;
    }
};

// A reload needs all of these at once: the map's scene id, a live map, no ad on screen when
// leaving, and at least 360 s away. Each row after the first breaks one of them.
TEST_F(LifecycleTest, AReturnReloadsOnlyTheMapAfterSixMinutesAwayWithoutAnAd) {
    enum Screen { Map, Level, MapNotLive };
    const struct {
        const char* what;
        Screen screen;
        bool adOnScreen;
        int away;
        bool reload;
        bool flagAfter;  // GameComData.BoolBackground
    } cases[] = {
        {"map, 360 s", Map, false, 360, true, false},
        {"map, 359 s", Map, false, 359, false, false},
        {"map, an hour, an ad on screen", Map, true, 3600, false, false},
        {"level, an hour", Level, false, 3600, false, true},
        {"map id without a live map", MapNotLive, false, 3600, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.director().replaceScene(engine::Scene::create());
        // A frame has to run before the new scene is the running one. The map added next would
        // otherwise go to the scene of the row before.
        h.step();
        if (c.screen == Map) h.scene()->addChild(SceneLevelMap::create());
        setInt("Game_Now_Scene_Id", c.screen == Level ? 2 : 0);
        setBool("Game_Candies_Bool_Get", false);
        // The candy countdown starts at 14400 s, stamped now. With a live map the return takes off
        // the time away, so 360 s leave 14040 and an hour leaves 10800, ad or no ad. On the other
        // screens the stored value stays.
        setInt("Game_Candies_Time_Value", stampNow());
        setInt("Game_Candies_Surplus_Time_Value", 14400);
        GameComData.BoolAdsRun = c.adOnScreen;
        GameComData.BoolBackground = true;  // left set by an earlier absence
        GameApplication app;
        app.enterBackground();
        // Leaving with an ad on screen has to clear the flag set above, not just leave it as it
        // was.
        EXPECT_EQ(GameComData.BoolBackground, !c.adOnScreen);
        clock.advance(c.away);
        app.enterForeground();
        EXPECT_EQ(reloadLayer() != nullptr, c.reload);
        if (c.reload) {
            EXPECT_EQ(reloadLayer()->getLocalZOrder(), 2);
        }
        // A return to the live map uses the flag up. Elsewhere it stays set, though no reload was
        // started.
        EXPECT_EQ(GameComData.BoolBackground, c.flagAfter);
        EXPECT_FALSE(GameComData.BoolAdsRun);
        EXPECT_EQ(getInt("Game_Candies_Surplus_Time_Value"),
                  c.screen == Map ? 14400 - c.away : 14400);
        if (c.screen == Map) {
            EXPECT_EQ(GAME_SCENE_MAP_THIS->CandiesSurplusTime, 14400 - c.away);
        }
    }
}

// The background stamp keeps 32 bits: six minutes away still reload the
// map when the clock passes 2038-01-19 or runs in 2039.
TEST_F(LifecycleTest, SixMinutesAwayReloadTheMapAcrossThe2038Wrap) {
    // 2^31 s is the first second that a signed 32-bit stamp cannot hold. The first two rows leave
    // 100 s before it and return after it. The last two lie wholly beyond: 2^31 + 30000000 kept in
    // 32 signed bits reads -2117483648, and only a difference taken modulo 2^32 still gives 360 or
    // 359.
    constexpr int64_t kWrap = int64_t{1} << 31;
    const struct {
        int64_t leftAt;
        int away;
        bool reload;
    } cases[] = {{kWrap - 100, 360, true},
                 {kWrap - 100, 359, false},
                 {kWrap + 30000000, 360, true},
                 {kWrap + 30000000, 359, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.leftAt) + " + " + std::to_string(c.away));
        h.director().replaceScene(engine::Scene::create());
        h.step();
        h.scene()->addChild(SceneLevelMap::create());
        setInt("Game_Now_Scene_Id", 0);
        // Set before the move to the background, which takes its stamp from this clock.
        clock.setSeconds(c.leftAt);
        GameApplication app;
        app.enterBackground();
        clock.advance(c.away);
        app.enterForeground();
        EXPECT_EQ(reloadLayer() != nullptr, c.reload);
    }
}

TEST_F(LifecycleTest, SoundPausesAwayAndResumesOnReturnWhateverTheSwitches) {
    auto& audio = engine::AudioEngine::instance();
    audio.playMusic("sfx/BGM/Bgm_Map.mp3");
    const auto effect = audio.playEffect("sfx/a.ogg", true);
    // Turned off while the music is already playing. The return resumes it all the same, so the
    // switch has no say in pausing and resuming.
    GameApplication::enableBGM = false;
    GameApplication app;
    app.enterBackground();
    EXPECT_FALSE(h.director().isAnimating());
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_TRUE(audio.isEffectPaused(effect));
    app.enterForeground();
    EXPECT_TRUE(h.director().isAnimating());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isEffectPlaying(effect));
}

// A wait shield still up on return goes 1.5 s later, on any screen.
TEST_F(LifecycleTest, AStaleVideoShieldGoesOneAndAHalfSecondsAfterTheReturn) {
    setInt("Game_Now_Scene_Id", 2);
    h.scene()->addChild(engine::Node::create(), 100, 404);
    GameApplication app;
    app.enterBackground();
    app.enterForeground();
    // 1.4 s and then 1.6 s after the return lie on either side of the 1.5 s limit.
    h.advance(1.4);
    EXPECT_NE(h.scene()->getChildByTag(404), nullptr);
    h.advance(0.2);
    EXPECT_EQ(h.scene()->getChildByTag(404), nullptr);
}

}  // namespace
