// The welcome story: page states by time and taps, its sounds, the skip
// button in every state and where each ending leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/GameWelcomeCg.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Transition.h"
#include "engine/ui/Button.h"
#include "tests/src/app/SceneNames.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"

namespace {

class WelcomeStoryTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        engine::AudioEngine::instance().reset();
        engine::AudioEngine::instance().setRecording(true);  // the tests read the record
        LoadingStaticData = {};
        LoadingStaticData.LoadKind = 2;
        story = GameWelcomeCg::create();
        h.scene()->addChild(story);
    }
    void TearDown() override {
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }

    void tapStory() { h.tap({300, 300}); }
    void tapSkip() {
        const engine::Vec2 at = story->SkipButton->getPosition();
        h.tap(at);
    }
    bool storyPending() { return getBool("Game_Teach_Id_29_Sign", true); }
    bool blankAdded() {
        for (engine::Node* child : story->getChildren()) {
            if (std::string(child->typeName()) == "LoadingBeforeBlank") return true;
        }
        return false;
    }
    // Effect files played, in order.
    std::vector<std::string> effects() {
        std::vector<std::string> played;
        for (const std::string& call : engine::AudioEngine::instance().calls()) {
            if (call.rfind("playEffect ", 0) != 0) continue;
            const size_t name = call.rfind('/') + 1;
            played.push_back(call.substr(name, call.find(' ', name) - name));
        }
        return played;
    }

    GameWelcomeCg* story = nullptr;
};

// Page 1 plays 1.5 s after the start for 7.6 s, page 2 for 9.5 s, page 3
// for 7.84 s; taps in between are ignored.
TEST_F(WelcomeStoryTest, TapsTurnThePagesOnlyOnceAPageHasPlayed) {
    EXPECT_EQ(GAME_SCENE_LOADING_THIS, nullptr);
    EXPECT_EQ(engine::AudioEngine::instance().currentMusic(), "sfx/BGM/Bgm_Cg.mp3");
    const struct {
        double wait;
        int before, after;  // the page state before and after a tap
    } steps[] = {
        {9.0, 0, 0},                 // page 1 plays until 1.5 + 7.6 s
        {0.15, 1, 2},                // page 2 plays for 9.5 s from here
        {9.4, 2, 2},  {0.15, 3, 4},  // page 3 plays for 7.84 s
        {7.8, 4, 4},  {0.1, 5, 6},   // the story ends
    };
    for (const auto& s : steps) {
        h.advance(s.wait);
        EXPECT_EQ(story->PageState, s.before);
        EXPECT_TRUE(storyPending());
        tapStory();
        EXPECT_EQ(story->PageState, s.after);
    }
    EXPECT_FALSE(storyPending());
    EXPECT_TRUE(blankAdded());
    EXPECT_EQ(LoadingStaticData.LoadKind, 1);
    EXPECT_EQ(LoadingStaticData.HouseId, 0);
    EXPECT_EQ(LoadingStaticData.LevelId, 0);
}

TEST_F(WelcomeStoryTest, EachPageSoundsItsCuesOnTime) {
    h.advance(1.5 + 0.74);
    EXPECT_TRUE(effects().empty());
    h.advance(0.02);
    EXPECT_EQ(effects(), std::vector<std::string>{"MoveFood.ogg"});
    h.advance(7.6);
    EXPECT_EQ(effects(),
              (std::vector<std::string>{"MoveFood.ogg", "Cg_Wa.ogg", "MoveFood.ogg",
                                        "Cg_Question.ogg", "Cg_Aerolite.ogg", "Cg_Scare.ogg"}));
    engine::AudioEngine::instance().clearCalls();
    tapStory();
    h.advance(9.6);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Cg_Aerolite.ogg", "Cg_Booming.ogg",
                                                   "MoveFood.ogg", "MoveFood.ogg"}));
    engine::AudioEngine::instance().clearCalls();
    tapStory();
    h.advance(7.9);
    EXPECT_EQ(effects(), (std::vector<std::string>{"Cg_BoxShow.ogg", "Cg_BoxJump.ogg",
                                                   "Cg_BoxOpen.ogg", "Cg_Pleasantly.ogg"}));
}

// The skip works while a page plays and after; once skipped, taps and
// further skips do nothing, and a page that finishes later changes nothing.
TEST_F(WelcomeStoryTest, TheSkipWorksInEveryStateAndOnlyOnce) {
    const double waits[] = {0.5, 9.2, 9.2 + 0.2 + 1, 9.2 + 0.2 + 9.6};
    for (double wait : waits) {
        SCOPED_TRACE(wait);
        story->removeFromParent();
        setBool("Game_Teach_Id_29_Sign", true);
        story = GameWelcomeCg::create();
        h.scene()->addChild(story);
        h.advance(9.2);
        if (wait > 9.2) tapStory();
        h.advance(wait > 9.2 ? wait - 9.2 : 0);
        tapSkip();
        EXPECT_EQ(story->PageState, GameWelcomeCg::StorySkipped);
        EXPECT_FALSE(storyPending());
        EXPECT_TRUE(blankAdded());
        tapStory();
        tapSkip();
        EXPECT_EQ(story->PageState, GameWelcomeCg::StorySkipped);
        h.advance(0.3);
        EXPECT_EQ(story->PageState, GameWelcomeCg::StorySkipped);
    }
}

TEST_F(WelcomeStoryTest, WithTheDeveloperSwitchASkipGoesToTheMapButTheEndStillLoadsTheLevel) {
    GameApplication::DataStaticStting.BoolDeveloper = true;
    DataStaticMap.MapId = 1;
    DataStaticMap.ComeInKind = 5;
    tapSkip();
    EXPECT_FALSE(blankAdded());
    EXPECT_EQ(DataStaticMap.ComeInKind, 0);
    EXPECT_EQ(DataStaticMap.MapId, 1);
    const auto& calls = engine::AudioEngine::instance().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stopMusic"), calls.end());
    EXPECT_NE(engine::AudioEngine::instance().currentMusic(), "sfx/BGM/Bgm_Cg.mp3");
    h.step();
    auto* fade = dynamic_cast<engine::TransitionFade*>(h.scene());
    ASSERT_NE(fade, nullptr);
    EXPECT_DOUBLE_EQ(fade->getDuration(), 1.5);
    EXPECT_EQ(sbtest::SceneName(fade->getInScene()), "SceneLevelMap");

    h.director().replaceScene(engine::Scene::create());
    h.step();
    story = GameWelcomeCg::create();
    h.scene()->addChild(story);
    h.advance(9.2);
    tapStory();
    h.advance(9.6);
    tapStory();
    h.advance(7.9);
    tapStory();
    EXPECT_TRUE(blankAdded());
    EXPECT_EQ(LoadingStaticData.LoadKind, 1);
}

}  // namespace

// A page's sounds are scheduled only in that page's state: with the
// developer switch on, a skip at 1.0 s fades to the map while the story's
// scene runs on, and page 1 (due at 1.5 s) starts without a cue.
TEST_F(WelcomeStoryTest, ASkipBeforePageOneLeavesItsCuesUnscheduled) {
    GameApplication::DataStaticStting.BoolDeveloper = true;
    h.advance(1.0);
    tapSkip();
    ASSERT_EQ(story->PageState, GameWelcomeCg::StorySkipped);
    engine::AudioEngine::instance().clearCalls();
    h.advance(1.5 + 0.75 + 0.1);  // past the fade, page 1's start and its first cue
    EXPECT_TRUE(effects().empty()) << ::testing::PrintToString(effects());
}
