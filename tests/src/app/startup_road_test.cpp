// The start-up road, headless through the runner as the program runs it:
// from launch on a fresh save to the welcome story and, with taps, through
// the loading screen to the first level, which stays; with the story done
// and the first house's lesson pending straight into that level, where
// scripted taps serve a dish; with both tutorials done straight to the map;
// and the map reloaded after six minutes away.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/HostCallbacks.h"
#include "app/runner/RunScript.h"
#include "app/runner/Runner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/Harness.h"
#include "tests/src/app/RunnerOutput.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

class StartupRoadTest : public sbtest::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        useShippedAssets();
        engine::setHostBridge(&host);
        ASSERT_TRUE(RegisterHostCallbacks());
        clearCaches();
    }
    void TearDown() override {
        clearCaches();
        engine::AudioEngine::instance().reset();
        engine::setHostBridge(nullptr);
        GameStateFixture::TearDown();
    }
    static void clearCaches() {
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
    }

    // The scene lines of a run of `seconds` with the script.
    std::vector<std::string> run(double seconds, const char* script, bool dump = false,
                                 std::optional<int64_t> startLocal = std::nullopt) {
        std::vector<runner::ScriptEvent> events;
        std::string error;
        EXPECT_TRUE(runner::parseRunScript(script, events, error)) << error;
        runner::RunnerOptions options;
        options.seconds = seconds;
        options.printScenes = true;
        options.dumpTree = dump;
        if (startLocal) {
            options.startLocal = startLocal;
            options.utcOffset = 0;
        }
        sbtest::RunnerOutput out;
        {
            GameApplication app;
            runner::Runner runner(options, events, host, out.file());
            runner.run(app);
        }
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The scene names of the lines, without their times.
    static std::vector<std::string> scenes(const std::vector<std::string>& lines) {
        std::vector<std::string> names;
        for (const std::string& line : lines) {
            const size_t at = line.find(" scene ");
            if (at != std::string::npos) names.push_back(line.substr(at + 7));
        }
        return names;
    }

    engine::testing::Harness h{{1280, 720}, false};
    engine::DesktopHost host;
};

TEST_F(StartupRoadTest, AFreshSaveGoesThroughTheStoryToTheFirstLevel) {
    const auto lines = run(45, "16 tap 600 360\n27 tap 600 360\n36 tap 600 360\n");
    const std::vector<std::string> want = {"SceneLoading",
                                           "TransitionFade to SceneLoadingData",
                                           "SceneLoadingData",
                                           "TransitionFade to GameWelcomeCg",
                                           "GameWelcomeCg",
                                           "LoadingMap",
                                           "TransitionFade to GameScene",
                                           "GameScene"};
    // The first house's level is built and stays.
    EXPECT_EQ(scenes(lines), want) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines.at(0), "0.000 scene SceneLoading");
    EXPECT_EQ(store().getInt("Save_Int_Up_Versions_Number_Zero", 0), 3);
    EXPECT_FALSE(store().getBool("Game_Teach_Id_29_Sign", true));
    EXPECT_TRUE(store().getBool("Cooking_Save_Data", false));
    EXPECT_EQ(store().getInt("Game_Now_Scene_Id", -1), 2);
}

// A fresh save: the story's three taps, then the first level's lesson played
// by touches at the points it highlights (the 1280-wide frame shows the
// design area 140 points in): a touch, the flour pile, the ripe biscuit,
// plate 0, a touch, the full cup, a touch. Afterwards the level runs as
// any other and the lesson is saved as done.
TEST_F(StartupRoadTest, AFreshSavePlaysTheFirstLessonToItsEndByItsHighlightedPoints) {
    const auto lines = run(90,
                           "16 tap 640 360\n26 tap 640 360\n35 tap 640 360\n"
                           // Each touch again 1.5 s later: a step that has
                           // moved on ignores it, one not yet reached takes it.
                           "39 tap 640 360\n40.5 tap 640 360\n45 tap 995 102\n46.5 tap 995 102\n"
                           "52 tap 953 239\n53 tap 520 275\n53.5 tap 953 239\n54.5 tap 520 275\n"
                           "65 tap 640 360\n66.5 tap 640 360\n71 tap 240 220\n72.5 tap 240 220\n"
                           "78 tap 640 360\n79.5 tap 640 360\n",
                           true);
    const auto names = scenes(lines);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "GameScene") << ::testing::PrintToString(lines);
    EXPECT_FALSE(store().getBool("Game_Teach_Id_0_Sign", true));
    bool teachObject = false, teachImages = false, customer = false;
    for (const std::string& line : lines) {
        teachObject = teachObject || line.find("GameSceneBiscuitsTeach") != std::string::npos;
        teachImages = teachImages || line.find("TeachGame/") != std::string::npos;
        customer = customer || line.find("GamePeopleNeedFood") != std::string::npos;
    }
    EXPECT_TRUE(teachObject);   // the object stays, without its tutorial layer
    EXPECT_FALSE(teachImages);  // no bubble, ring, circle or finger
    EXPECT_TRUE(customer);      // the level's own customers come and order
}

TEST_F(StartupRoadTest, WithTheStoryDoneTheFirstLevelOpensAndTapsServeADish) {
    store().setBool("Game_Teach_Id_29_Sign", false);  // the first house's lesson stays pending
    // The first level's lesson: a touch brings its customer, then the flour
    // pile, the ripe biscuit in oven slot 0 and plate 0 at their places on
    // the 1280-wide frame serve the plain biscuit it wants.
    const auto lines =
        run(60, "9 tap 640 360\n15 tap 995 102\n22 tap 953 239\n23 tap 520 275\n", true);
    const auto names = scenes(lines);
    const std::vector<std::string> want = {
        "SceneLoading", "TransitionFade to SceneLoadingData", "SceneLoadingData",
        "LoadingMap",   "TransitionFade to GameScene",        "GameScene"};
    EXPECT_EQ(names, want) << ::testing::PrintToString(lines);
    // The status bar of the dump: the level's target of four dishes shows
    // the one served.
    auto dumped = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line.find("Label") != std::string::npos && line.size() >= text.size() &&
                line.compare(line.size() - text.size(), text.size(), text) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(dumped(" 1/4"));
    EXPECT_FALSE(dumped(" 0/4"));
    EXPECT_EQ(store().getInt("Game_Now_Scene_Id", -1), 2);
}

TEST_F(StartupRoadTest, WithBothTutorialsDoneTheMapOpensAndSixMinutesAwayReloadIt) {
    const struct {
        const char* script;
        size_t scenesAfterMap;
    } cases[] = {
        {"10 background\n370 foreground\n", 3},  // loading, fade, a new map
        {"10 background\n369 foreground\n", 0},  // 359 s away
        {"10 background\n370.5 foreground\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        sbtest::ResetGameRecords();
        h.director().reset();
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &sbtest::NullFileSystem::instance(), false});
        store().setBool("Game_Teach_Id_29_Sign", false);
        store().setBool("Game_Teach_Id_0_Sign", false);
        const auto names = scenes(run(380, c.script));
        ASSERT_GE(names.size(), 5u) << ::testing::PrintToString(names);
        EXPECT_EQ(names[3], "TransitionFade to SceneLevelMap");
        EXPECT_EQ(names[4], "SceneLevelMap");
        EXPECT_EQ(names.size() - 5, c.scenesAfterMap) << ::testing::PrintToString(names);
        EXPECT_EQ(names.back(), "SceneLevelMap");
    }
}

TEST_F(StartupRoadTest, OnAMapSaveTheCandyButtonOpensTheMachineWhoseRefillFliesTheCandies) {
    store().setBool("Game_Teach_Id_29_Sign", false);
    store().setBool("Game_Teach_Id_0_Sign", false);
    store().setBool("Game_Bool_Sign_Day_True", false);         // signed in today
    store().setBool("Game_Map_Clear_Lock_Button_Id_0", true);  // the candy button
    // The candy button at (60, 590); 2 s later the machine's free-get button
    // on the 1280-wide frame.
    const auto lines = run(20, "12 tap 60 590\n14 tap 733 247\n", true);
    const auto names = scenes(lines);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "SceneLevelMap") << ::testing::PrintToString(lines);
    EXPECT_EQ(store().getInt("Game_Candies_Now_Save_Num", 0), 5);
    EXPECT_FALSE(store().getBool("Game_Candies_Bool_Get", true));
    bool count = false, countdown = false, machine = false;
    for (const std::string& line : lines) {
        if (line.find("Label") == std::string::npos) {
            machine = machine || line.find("MapCandiesLayer") != std::string::npos;
            continue;
        }
        count = count || line.find(" 5/5") != std::string::npos;
        countdown = countdown || line.find(" 3:59:5") != std::string::npos;
    }
    EXPECT_TRUE(count) << ::testing::PrintToString(lines);
    EXPECT_TRUE(countdown);
    EXPECT_FALSE(machine);  // closed after the refill
}

TEST_F(StartupRoadTest, OnAMapSaveWithTheTenthLevelOpenTheCandyTutorialFillsTheStore) {
    store().setBool("Game_Teach_Id_29_Sign", false);
    store().setBool("Game_Teach_Id_0_Sign", false);
    store().setInt("Game_Scene_ID_0_Level_9_Star_State", 0);
    store().setInt("Game_Candies_Now_Save_Num", 3);
    // Off the candy button first (nothing), then the candy button, then the
    // machine's free-get button on the 1280-wide frame.
    const auto lines = run(24, "11 tap 640 360\n12 tap 60 590\n14 tap 730 240\n", true);
    EXPECT_EQ(scenes(lines).back(), "SceneLevelMap") << ::testing::PrintToString(lines);
    EXPECT_FALSE(store().getBool("Game_Teach_Id_8_Sign", true));
    EXPECT_TRUE(store().getBool("Game_Teach_Id_9_Sign", false));
    EXPECT_TRUE(store().getBool("Game_Game_Prop_Id_0_Clear", false));  // the candy unlocked
    EXPECT_EQ(store().getInt("Game_Candies_Now_Save_Num", 0), 5);
    bool left = false, count = false;
    for (const std::string& line : lines) {
        left = left || line.find("MapCandiesTeach") != std::string::npos ||
               line.find("MapCandiesLayer") != std::string::npos;
        count = count ||
                (line.find("Label") != std::string::npos && line.find(" 5/5") != std::string::npos);
    }
    EXPECT_FALSE(left);  // the tutorial and the machine have gone
    EXPECT_TRUE(count);
}

}  // namespace

// On a map save: house 0's popup, its play button, and in the level the
// pause button; the popup holds the level still, resume lets it run, and a
// second pause leaves through the confirmation, the start's point spent once.
TEST_F(StartupRoadTest, ALevelFromTheMapIsPausedResumedAndLeftThroughTheConfirmation) {
    constexpr int64_t kNoon = 1798372800;  // 2026-12-27 12:00, a fixed launch
    const char* toPause = "8 tap 440 286\n10 tap 934 132\n16 tap 1142 672\n";
    auto fresh = [&] {
        sbtest::ResetGameRecords();
        h.director().reset();
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &sbtest::NullFileSystem::instance(), false});
        store().setBool("Game_Teach_Id_29_Sign", false);
        store().setBool("Game_Teach_Id_0_Sign", false);
        store().setBool("Game_Teach_Id_2_Sign", false);     // the level popup's lesson
        store().setBool("Game_Bool_Sign_Day_True", false);  // signed in today
        store().setInt("Game_Vit_Now_Num", 3);
        engine::seedRandom(7);  // the same customers each run
    };
    // The customers' figures of the dump (each the first sprite of a
    // customer, at its place on the walk) and whether the popup is up.
    auto level = [](const std::vector<std::string>& lines) {
        std::vector<std::string> found;
        bool popup = false, customer = false;
        for (const std::string& line : lines) {
            popup = popup || line.find("GamePauseLayer tag=530") != std::string::npos;
            if (line.rfind("      GamePeople ", 0) == 0) {
                customer = true;
            } else if (customer && line.rfind("        Sprite ", 0) == 0) {
                found.push_back(line.substr(0, line.find(" scale=")));
                customer = false;
            }
        }
        return std::make_pair(popup, found);
    };
    const char* noPause = "8 tap 440 286\n10 tap 934 132\n";
    fresh();
    const auto running = level(run(17, noPause, true, kNoon));
    fresh();
    const auto ran = level(run(19, noPause, true, kNoon));
    ASSERT_FALSE(running.second.empty());
    EXPECT_NE(running.second, ran.second) << "the customers walk while the level runs";
    fresh();
    const auto early = level(run(17, toPause, true, kNoon));
    fresh();
    const auto late = level(run(19, toPause, true, kNoon));
    EXPECT_TRUE(early.first);
    EXPECT_TRUE(late.first);
    EXPECT_EQ(early.second, late.second);

    fresh();
    const std::string script =
        std::string(toPause) + "18 tap 777 273\n20 tap 1142 672\n22 tap 507 273\n24 tap 553 245\n";
    const auto names = scenes(run(32, script.c_str(), false, kNoon));
    ASSERT_GE(names.size(), 11u) << ::testing::PrintToString(names);
    EXPECT_EQ(names[7], "GameScene");
    EXPECT_EQ(names[8], "LoadingMap");
    EXPECT_EQ(names.back(), "SceneLevelMap");
    EXPECT_EQ(store().getInt("Game_Vit_Now_Num", -1), 2);
}
