#include "app/runner/Runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DesktopHost.h"
#include "engine/testing/Harness.h"

using namespace runner;

namespace {

struct TitleScene : engine::Scene {};
struct NextScene : engine::Scene {};

// A small application: its first scene counts taps and goes to the next
// scene on the back key; it records its lifecycle and the device clock.
struct TestApp : engine::Application {
    int taps = 0;
    int backgrounds = 0, foregrounds = 0;
    int64_t clockAtBackground = 0, clockAtForeground = 0;
    std::vector<int> hostValues;

    bool applicationDidFinishLaunching() override {
        auto* scene = engine::createObject<TitleScene>();
        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        touch->onTouchEnded = [this](engine::Touch*, engine::Event*) { ++taps; };
        auto& events = engine::Director::instance().getEventDispatcher();
        events.addEventListenerWithSceneGraphPriority(touch, scene);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [](engine::KeyCode, engine::Event*) {
            engine::Director::instance().replaceScene(engine::createObject<NextScene>());
        };
        events.addEventListenerWithSceneGraphPriority(keys, scene);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        clockAtBackground = engine::deviceClock().now()->seconds;
        engine::Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foregrounds;
        clockAtForeground = engine::deviceClock().now()->seconds;
        engine::Director::instance().startAnimation();
    }
};

struct RunnerFixture : ::testing::Test {
    engine::testing::Harness harness{{1280, 720}, false};
    engine::DesktopHost host;
    std::ostringstream out;

    std::vector<ScriptEvent> script(const char* text) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_TRUE(parseRunScript(text, events, error)) << error;
        return events;
    }
};

}  // namespace

TEST(RunnerOptionsTest, GoodAndBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        ParseOutcome outcome;
    } cases[] = {
        {{}, ParseOutcome::Run},
        {{"--frame", "1024x768", "--seconds", "2.5", "--dump", "--scenes", "--realtime"}, ParseOutcome::Run},
        {{"--help"}, ParseOutcome::Help},
        {{"--frame", "1024"}, ParseOutcome::Error},
        {{"--frame", "0x768"}, ParseOutcome::Error},
        {{"--seconds", "-1"}, ParseOutcome::Error},
        {{"--seconds", "nan"}, ParseOutcome::Error},
        {{"--seconds"}, ParseOutcome::Error},
        {{"--colour"}, ParseOutcome::Error},
    };
    for (const Case& c : cases) {
        RunnerOptions o;
        std::string error;
        EXPECT_EQ(parseRunnerOptions(c.args, o, error), c.outcome) << ::testing::PrintToString(c.args);
        EXPECT_EQ(error.empty(), c.outcome != ParseOutcome::Error) << error;
    }
    RunnerOptions o;
    std::string error;
    parseRunnerOptions({"--frame", "1024x768", "--seconds", "2.5"}, o, error);
    EXPECT_EQ(o.frame, engine::Size(1024, 768));
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
}

TEST(RunScriptTest, ParsesEveryActionAndSortsByTime) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parseRunScript("# a run\n"
                               "2 tap 10 20\n"
                               "1 down 3 1.5 2.5   # finger 3\n"
                               "\n"
                               "4 host onVideoEnd int 7\n"
                               "4 host onSave text hello world\n"
                               "5 back\n"
                               "6 background\n",
                               events, error))
        << error;
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(events[0].touchId, 3);
    EXPECT_EQ(events[0].point, engine::Vec2(1.5f, 2.5f));
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::Tap);
    EXPECT_EQ(events[2].intArg, 7);
    EXPECT_EQ(events[3].textArg, "hello world");
    EXPECT_EQ(events[5].kind, ScriptEvent::Kind::Background);
}

TEST(RunScriptTest, BadLinesNameTheirLine) {
    const char* bad[] = {"tap 1 2",          "1 tap 1",          "1 tap x y",     "-1 back",
                         "1 down 1 2",       "1 host",           "1 host n int",  "1 host n int 99999999999",
                         "1 back now",       "1 jump 1 2"};
    for (const char* line : bad) {
        std::vector<ScriptEvent> events;
        std::string error;
        const std::string text = std::string("0 back\n") + line + "\n";
        EXPECT_FALSE(parseRunScript(text, events, error)) << line;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << line << " -> " << error;
    }
}

TEST_F(RunnerFixture, PlaysTheScriptAtItsTimesAndReportsScenes) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 3;
    options.printScenes = true;
    Runner run(options, script("0.5 tap 100 100\n1 tap 100 100\n2 back\n"), host, out);
    run.run(app);
    EXPECT_EQ(app.taps, 2);
    EXPECT_NEAR(run.elapsed(), 3.0, 1e-9);
    // The back key at 2 s is handled in the first frame at or after it,
    // and the scene changes at the end of that frame.
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("0.000 scene ", 0), 0u) << text;
    EXPECT_NE(text.find("TitleScene\n2.017 scene "), std::string::npos) << text;
    EXPECT_NE(text.find("NextScene"), std::string::npos) << text;
}

TEST_F(RunnerFixture, LongAbsenceTakesNoWallTimeAndMovesTheDeviceClock) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 500;
    Runner run(options, script("10 background\n400 foreground\n"), host, out);
    run.run(app);
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_NEAR(static_cast<double>(app.clockAtForeground - app.clockAtBackground), 390, 1);
    // The director stood still while the application was away.
    EXPECT_NEAR(engine::Director::instance().getTotalTime(), 500 - 390, 0.1);
}

TEST_F(RunnerFixture, HostCallbacksReachRegisteredNatives) {
    TestApp app;
    std::vector<int> got;
    host.registerNatives("test/Host",
                         {engine::NativeMethod{"onVideoEnd", engine::jni::kIntArg,
                                               engine::NativeMethod::IntArg([&](int32_t v) { got.push_back(v); })}});
    RunnerOptions options;
    options.seconds = 1;
    Runner run(options, script("0.2 host onVideoEnd int 5\n0.3 host missingNative\n"), host, out);
    run.run(app);
    EXPECT_EQ(got, (std::vector<int>{5}));
    EXPECT_NE(out.str().find("no native method 'missingNative'"), std::string::npos);
}

TEST_F(RunnerFixture, DumpsTheTreeAtTheEnd) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 0.1;
    options.dumpTree = true;
    Runner run(options, {}, host, out);
    run.run(app);
    EXPECT_EQ(out.str().rfind("Scene tag=-1", 0), 0u) << out.str();
}
