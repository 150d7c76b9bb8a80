#include "app/runner/Runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NetSettings.h"
#include "engine/testing/Harness.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/src/app/RunnerOutput.h"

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
    engine::LocalTime localAtForeground;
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
        localAtForeground = engine::deviceClock().localNow();
        engine::Director::instance().startAnimation();
    }
};

// Asks a server for its configuration at launch, as the logo screen does,
// and goes to the next scene 2 s after the reply.
struct NetApp : engine::Application {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::string body;

    bool applicationDidFinishLaunching() override {
        auto* scene = engine::createObject<TitleScene>();
        engine::Director::instance().runWithScene(scene);
        engine::HttpRequest request;
        request.endpoint = "config";
        request.path = "/play_ads.txt";
        engine::HttpClient::instance().send(
            std::move(request), alive, [this, scene](const engine::HttpResponse& reply) {
                body = reply.body;
                scene->runAction(engine::Sequence::create(
                    engine::DelayTime::create(2), engine::CallFunc::create([] {
                        engine::Director::instance().replaceScene(
                            engine::createObject<NextScene>());
                    })));
            });
        return true;
    }
};

// NetApp that stops its director in the background, as the game does.
struct AwayNetApp : NetApp {
    void applicationDidEnterBackground() override { engine::Director::instance().stopAnimation(); }
    void applicationWillEnterForeground() override {
        engine::Director::instance().startAnimation();
    }
};

struct RunnerFixture : ::testing::Test {
    engine::testing::Harness harness{{1280, 720}, false};
    engine::DesktopHost host;
    sbtest::RunnerOutput out;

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
        {{"--frame", "1024x768", "--seconds", "2.5", "--dump", "--scenes", "--realtime"},
         ParseOutcome::Run},
        {{"--help"}, ParseOutcome::Help},
        {{"--frame", "1024"}, ParseOutcome::Error},
        {{"--frame", "0x768"}, ParseOutcome::Error},
        {{"--seconds", "-1"}, ParseOutcome::Error},
        {{"--seconds", "nan"}, ParseOutcome::Error},
        {{"--seconds"}, ParseOutcome::Error},
        {{"--colour"}, ParseOutcome::Error},
        {{"--log", "-v", "--start-time", "2026-02-28T23:59", "--utc-offset", "-03:30"},
         ParseOutcome::Run},
    };
    for (const Case& c : cases) {
        RunnerOptions o;
        std::string error;
        EXPECT_EQ(parseRunnerOptions(c.args, o, error), c.outcome)
            << ::testing::PrintToString(c.args);
        EXPECT_EQ(error.empty(), c.outcome != ParseOutcome::Error) << error;
    }
    RunnerOptions o;
    std::string error;
    parseRunnerOptions({"--frame", "1024x768", "--seconds", "2.5"}, o, error);
    EXPECT_EQ(o.frame, engine::Size(1024, 768));
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
}

// Each bad value stops the run with an error that names the option and the
// value; an empty folder or file is never taken for "the default".
TEST(RunnerOptionsTest, BadValuesAreNamed) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--save", ""}, "--save wants a folder, not an empty text"},
        {{"--assets", ""}, "--assets wants a folder"},
        {{"--script", ""}, "--script wants a file"},
        {{"--start-time", "2026-02-30T10:00"}, "'2026-02-30T10:00'"},
        {{"--start-time", "2026-1-5T10:00"}, "'2026-1-5T10:00'"},
        {{"--start-time", "2026-01-05 10:00"}, "--start-time wants a local time YYYY-MM-DDTHH:MM"},
        {{"--start-time", "2026-01-05T24:00"}, "'2026-01-05T24:00'"},
        {{"--utc-offset", "+15:00"}, "--utc-offset wants +HH:MM"},
        {{"--utc-offset", "0100"}, "'0100'"},
        {{"--utc-offset", "+01:60"}, "'+01:60'"},
    };
    for (const auto& c : cases) {
        RunnerOptions o;
        std::string error;
        EXPECT_EQ(parseRunnerOptions(c.args, o, error), ParseOutcome::Error) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(RunnerOptionsTest, LocalTimesAndOffsets) {
    EXPECT_EQ(parseLocalTime("1970-01-01T00:00"), 0);
    EXPECT_EQ(parseLocalTime("2024-02-29T12:30"), 1709209800);
    EXPECT_EQ(parseLocalTime("2039-01-01T00:00"), 2177452800);
    for (const char* bad : {"2023-02-29T12:30", "1969-12-31T23:59", "2026-13-01T00:00",
                            "2026-01-01T00:60", "2026-01-01T00:00:00", "", "+2026-01-01T0:00"}) {
        EXPECT_EQ(parseLocalTime(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(parseUtcOffset("0"), 0);
    EXPECT_EQ(parseUtcOffset("+05:30"), 19800);
    EXPECT_EQ(parseUtcOffset("-08"), -28800);
    EXPECT_EQ(parseUtcOffset("+14:00"), 50400);
    for (const char* bad : {"+14:01", "5", "+5", "+05:3", "+05-30", "--05", ""}) {
        EXPECT_EQ(parseUtcOffset(bad), std::nullopt) << bad;
    }
}

TEST_F(RunnerFixture, PlaysTheScriptAtItsTimesAndReportsScenes) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 3;
    options.printScenes = true;
    Runner run(options, script("0.5 tap 100 100\n1 tap 100 100\n2 back\n"), host, out.file());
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
    Runner run(options, script("10 background\n400 foreground\n"), host, out.file());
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
    host.registerNatives(
        "test/Host",
        {engine::NativeMethod{"onVideoEnd", engine::jni::kIntArg,
                              engine::NativeMethod::IntArg([&](int32_t v) { got.push_back(v); })}});
    RunnerOptions options;
    options.seconds = 1;
    Runner run(options, script("0.2 host onVideoEnd int 5\n0.3 host missingNative\n"), host,
               out.file());
    run.run(app);
    EXPECT_EQ(got, (std::vector<int>{5}));
    EXPECT_NE(out.str().find("no native method 'missingNative'"), std::string::npos);
}

// Every event the past-the-end check lets through is played.
TEST_F(RunnerFixture, EventsBeforeTheEndArePlayed) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 1;
    auto events = script("0.98 tap 10 10\n0.99 tap 10 10\n");
    ASSERT_EQ(eventsPastTheEnd(events, 1).rfind("line 2 at 0.99 s", 0), 0u);
    Runner run(options, std::move(events), host, out.file());
    run.run(app);
    EXPECT_EQ(app.taps, 1);
}

TEST_F(RunnerFixture, SummaryNamesTimeFramesSceneAndSaveFolder) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 2.5;
    Runner run(options, script("1 back\n"), host, out.file());
    run.run(app);
    EXPECT_EQ(run.frames(), 150);
    const std::string text = run.summary("/data/saves");
    EXPECT_NE(text.find("ran 2.5 s of game time in 150 frames; last scene "), std::string::npos)
        << text;
    EXPECT_NE(text.find("NextScene"), std::string::npos) << text;
    EXPECT_NE(text.find("saved in /data/saves\n"), std::string::npos) << text;
    EXPECT_NE(text.find("--help"), std::string::npos) << text;
}

// The device's local time at launch is the one asked for, in the zone asked
// for, and then follows the game time, absences included.
TEST_F(RunnerFixture, StartTimeSetsTheDevicesLocalClock) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 100;
    options.startLocal = parseLocalTime("2026-03-01T20:30");
    options.utcOffset = parseUtcOffset("+02:00");
    Runner run(options, script("10 background\n70 foreground\n"), host, out.file());
    run.run(app);
    EXPECT_EQ(app.clockAtBackground, *parseLocalTime("2026-03-01T18:30") + 10);
    EXPECT_EQ(app.clockAtForeground - app.clockAtBackground, 60);
    EXPECT_EQ(app.localAtForeground.hour, 20);
    EXPECT_EQ(app.localAtForeground.minute, 31);
    EXPECT_EQ(app.localAtForeground.second, 10);
}

// The stop flag (set by Ctrl-C) ends the run after the frame it is set in;
// the summary says the run was cut short.
TEST_F(RunnerFixture, TheStopFlagEndsTheRunAfterItsFrame) {
    TestApp app;
    volatile std::sig_atomic_t stop = 0;
    host.registerNatives("test/Host",
                         {engine::NativeMethod{"stop", engine::jni::kNoArg,
                                               engine::NativeMethod::NoArg([&] { stop = 1; })}});
    RunnerOptions options;
    options.seconds = 1e9;
    Runner run(options, script("1 host stop\n2 tap 10 10\n"), host, out.file());
    run.stopOn(&stop);
    run.run(app);
    EXPECT_TRUE(run.stoppedEarly());
    EXPECT_EQ(run.frames(), 61);
    EXPECT_EQ(app.taps, 0);
    EXPECT_EQ(run.summary("/s").rfind("saucebridge: interrupted; ran 1.0 s of game time", 0), 0u)
        << run.summary("/s");
}

// The launch check runs once the application has launched: a refusal ends
// the run before its first frame (no frame, no scene line) and says why; a
// check that passes changes nothing.
TEST_F(RunnerFixture, ALaunchCheckThatFailsEndsTheRunBeforeItsFirstFrame) {
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes);
        TestApp app;
        RunnerOptions options;
        options.seconds = 1;
        options.printScenes = true;
        out.clear();
        Runner run(options, script("0.5 tap 10 10\n"), host, out.file());
        bool launchedFirst = false;
        run.checkLaunch([&](std::string& why) {
            launchedFirst = engine::Director::instance().getRunningScene() != nullptr;
            if (!passes) why = "the save folder takes no file";
            return passes;
        });
        run.run(app);
        EXPECT_TRUE(launchedFirst);
        EXPECT_EQ(run.frames(), passes ? 60 : 0);
        EXPECT_EQ(app.taps, passes ? 1 : 0);
        EXPECT_EQ(run.launchRefusal(), passes ? "" : "the save folder takes no file");
        EXPECT_EQ(out.str().empty(), !passes) << out.str();
    }
}

TEST_F(RunnerFixture, DumpsTheTreeAtTheEnd) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 0.1;
    options.dumpTree = true;
    Runner run(options, {}, host, out.file());
    run.run(app);
    EXPECT_EQ(out.str().rfind("Scene tag=-1", 0), 0u) << out.str();
}

// On a C stream, as the program runs it, each line is flushed as it is
// written (so it keeps its order with the log's lines): the file holds them
// all before the stream is flushed or closed.
TEST_F(RunnerFixture, OnACStreamEachLineIsOnTheFileAsWritten) {
    TestApp app;
    RunnerOptions options;
    options.seconds = 3;
    options.printScenes = true;
    options.dumpTree = true;
    ASSERT_NE(out.file(), nullptr);
    Runner run(options, script("0.3 host missingNative\n2 back\n"), host, out.file());
    run.run(app);
    const std::string text = out.str();  // read past the stream, not flushed
    EXPECT_EQ(text.rfind("0.000 scene ", 0), 0u) << text;
    for (const char* line : {"TitleScene\nscript: no native method 'missingNative' takes these "
                             "arguments\n2.017 scene ",
                             "NextScene\nScene tag=-1"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    }
}

// A reply that takes 50 ms of wall time arrives, without --realtime too, at
// the game time it does with it; game time does not race the wire.
TEST(RunnerNetworkTest, FastModeWaitsForARequestInFlightAsRealTimeDoes) {
    engine::testing::LoopbackHttpServer server;
    server.route("/play_ads.txt",
                 {200, "InsertFirstNum=3", true, false, std::chrono::milliseconds(50)});
    engine::NetSettings::instance().setEndpoint("config", {"http", "127.0.0.1", server.port()});
    double handOver[2] = {0, 0};
    for (const bool realTime : {false, true}) {
        SCOPED_TRACE(realTime);
        engine::testing::Harness harness{{1280, 720}, false};
        engine::DesktopHost host;
        sbtest::RunnerOutput out;
        NetApp app;
        RunnerOptions options;
        options.seconds = 2.6;
        options.printScenes = true;
        options.realTime = realTime;
        Runner run(options, {}, host, out.file());
        run.run(app);
        EXPECT_EQ(app.body, "InsertFirstNum=3");
        const std::string text = out.str();
        const size_t line = text.find("NextScene");
        ASSERT_NE(line, std::string::npos) << text;
        handOver[realTime] = std::stod(text.substr(text.rfind('\n', line) + 1));
        EXPECT_EQ(engine::HttpClient::instance().pending(), 0u);
    }
    engine::NetSettings::instance().clear();
    EXPECT_GE(handOver[0], 2.05);
    EXPECT_NEAR(handOver[0], handOver[1], 0.25);
}

// A request in flight when the game goes to the background: the stopped
// director takes no reply in, so the run does not wait on the wire there,
// and a 30 s absence takes far less than 30 s of wall time. The reply is
// taken in once the game is back.
TEST(RunnerNetworkTest, ABackgroundWithARequestInFlightTakesNoWallTime) {
    engine::testing::LoopbackHttpServer server;
    server.route("/play_ads.txt",
                 {200, "InsertFirstNum=3", true, false, std::chrono::milliseconds(50)});
    engine::NetSettings::instance().setEndpoint("config", {"http", "127.0.0.1", server.port()});
    engine::testing::Harness harness{{1280, 720}, false};
    engine::DesktopHost host;
    sbtest::RunnerOutput out;
    AwayNetApp app;
    RunnerOptions options;
    options.seconds = 34;
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parseRunScript("0 background\n30 foreground\n", events, error)) << error;
    Runner run(options, std::move(events), host, out.file());
    const auto start = std::chrono::steady_clock::now();
    run.run(app);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::NetSettings::instance().clear();
    EXPECT_LT(wall, 10.0);
    EXPECT_EQ(app.body, "InsertFirstNum=3");
    EXPECT_EQ(engine::HttpClient::instance().pending(), 0u);
}
