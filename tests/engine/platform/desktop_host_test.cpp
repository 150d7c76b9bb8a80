/*
 * Drives DesktopHost in both directions: calls going out to the host, which it checks against a
 * JNI signature and records, and native callbacks coming in, fired directly or scripted as
 * replies. The fixture registers handlers that append to log, so log shows what ran and in which
 * order. Callbacks do not run inside the call that causes them; they wait until the Harness steps
 * a frame, whereas queries answer at once. The last test covers the global bridge, which can be
 * pointed at a host and reset.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/DesktopHost.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

constexpr char kHost[] = "org/saucebridge/app/HostActivity";

class DesktopHostTest : public ::testing::Test {
protected:
    // The handlers capture the fixture, so they may run only while it is alive.
    void SetUp() override {
        ASSERT_TRUE(host.registerNatives(
            kHost,
            {{"videoWatched", "()V", NativeMethod::NoArg([this] { log.push_back("watched"); })},
             {"videoFailed", "(I)V", NativeMethod::IntArg([this](int32_t f) {
                  log.push_back("failed " + std::to_string(f));
              })},
             {"backupArrived", "(Ljava/lang/String;)V",
              NativeMethod::TextArg([this](const std::string& t) { log.push_back("save " + t); })},
             {"preferencesPath", "()Ljava/lang/String;",
              NativeMethod::TextQuery([] { return std::string("/tmp/prefs.xml"); })}}));
    }

    engine::testing::Harness h;
    DesktopHost host;
    std::vector<std::string> log;
};

TEST_F(DesktopHostTest, RecordsOutgoingCallsThatFitTheirSignature) {
    EXPECT_TRUE(host.callStaticVoid(kHost, "showRewardedVideo", "()V"));
    EXPECT_TRUE(host.callStaticVoid(kHost, "reportExit", "(I)V", 2));
    EXPECT_TRUE(host.callStaticVoid(kHost, "sendEvent", "(Ljava/lang/String;)V", "level_win"));
    EXPECT_FALSE(host.callStaticVoid(kHost, "showRewardedVideo", "(I)V"));  // no int given
    // A method marked missing is refused like a wrong signature, and refused calls are not
    // recorded: five calls are made here, two are refused and three are kept.
    host.setMissing("openRatingPage");
    EXPECT_FALSE(host.callStaticVoid(kHost, "openRatingPage", "()V"));
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[1].intArg, 2);
    EXPECT_EQ(host.calls()[2].textArg, "level_win");
    EXPECT_FALSE(host.calls()[0].intArg.has_value());
    EXPECT_EQ(host.callCount("showRewardedVideo"), 1u);
}

TEST_F(DesktopHostTest, ALongRunKeepsTheNewestCallsAndCountsThemAll) {
    // Well past the limit, so old calls have to be dropped along the way.
    const size_t total = DesktopHost::kKeptCalls * 3 + 7;
    for (size_t i = 0; i < total; ++i) {
        host.callStaticVoid(kHost, "reportExit", "(I)V", static_cast<int32_t>(i));
    }
    host.callStaticVoid(kHost, "showRewardedVideo", "()V");
    EXPECT_LE(host.calls().size(), DesktopHost::kKeptCalls);
    // The lower bound leaves the host free to drop old calls in blocks, as long as at least half
    // the limit remains.
    EXPECT_GE(host.calls().size(), DesktopHost::kKeptCalls / 2);
    EXPECT_EQ(host.calls().back().method, "showRewardedVideo");
    // The video call came last, so the entry before it must be the final reportExit, whose
    // argument is total - 1.
    EXPECT_EQ(host.calls()[host.calls().size() - 2].intArg, static_cast<int32_t>(total - 1));
    // The count covers dropped calls as well, so it cannot be taken from the kept list.
    EXPECT_EQ(host.callCount("reportExit"), total);
    host.clearCalls();
    EXPECT_EQ(host.callCount("reportExit"), 0u);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(DesktopHostTest, AScriptedReplyComesThatManyFramesAfterTheCall) {
    // A reply names the native to call, its int and text arguments, and the delay in frames.
    host.script("showRewardedVideo", {"videoWatched", 0, "", 3});
    host.script("showInterstitial", {"videoFailed", 1, "", 0});  // 0 counts as 1
    // Posting puts both calls inside a frame, from which the delays count. The first step makes
    // the calls, the second runs videoFailed (delay 0 taken as 1), the third runs nothing and the
    // fourth runs videoWatched.
    Director::instance().getMainThreadQueue().post([this] {
        host.callStaticVoid(kHost, "showRewardedVideo", "()V");
        host.callStaticVoid(kHost, "showInterstitial", "()V");
    });
    h.step();  // the frame of the calls
    EXPECT_TRUE(log.empty());
    h.step();
    EXPECT_EQ(log, std::vector<std::string>{"failed 1"});
    h.step();
    EXPECT_EQ(log.size(), 1u);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"failed 1", "watched"}));
    h.frames(5);
    EXPECT_EQ(log.size(), 2u);  // once per call
}

TEST_F(DesktopHostTest, AFiredCallbackRunsInTheNextFrameLikeOneFromJava) {
    // Both callbacks wait for the same frame and must keep the order in which they were fired.
    EXPECT_TRUE(host.fire("backupArrived", std::string("<map />")));
    EXPECT_TRUE(host.fire("videoFailed", 0));
    EXPECT_TRUE(log.empty());
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"save <map />", "failed 0"}));
    // A query returns its value directly, with no frame in between.
    EXPECT_EQ(host.query("preferencesPath"), "/tmp/prefs.xml");
}

TEST_F(DesktopHostTest, ListsEveryRegisteredNativeWithItsSignature) {
    // Copied into a sorted map, so the comparison does not depend on the order of natives().
    auto signatures = [this] {
        std::map<std::string, std::string> out;
        for (const auto& [name, method] : host.natives()) out.emplace(name, method.signature);
        return out;
    };
    const std::map<std::string, std::string> expected = {
        {"backupArrived", "(Ljava/lang/String;)V"},
        {"preferencesPath", "()Ljava/lang/String;"},
        {"videoFailed", "(I)V"},
        {"videoWatched", "()V"}};
    EXPECT_EQ(signatures(), expected);
    ASSERT_TRUE(host.registerNatives(kHost, {{"videoFailed", "()V", NativeMethod::NoArg([] {})}}));
    EXPECT_EQ(signatures().at("videoFailed"), "()V");  // the later one holds
}

TEST_F(DesktopHostTest, GarbageInIsRefusedWithoutEffect) {
    LogCapture logs;
    // Three mismatches are refused: an unknown name, a missing argument, and an argument to a
    // native that takes none.
    EXPECT_FALSE(host.fire("NoSuchNative"));
    EXPECT_FALSE(host.fire("videoFailed"));  // takes an int
    EXPECT_FALSE(host.fire("videoWatched", std::string("x")));
    // A native that returns nothing has no answer to give, which differs from an empty text.
    EXPECT_FALSE(host.query("videoWatched").has_value());
    // The first entry pairs an int signature with a handler that takes no argument. That alone
    // refuses the list, including the valid second entry.
    EXPECT_FALSE(host.registerNatives(kHost, {{"noOp", "(I)V", NativeMethod::NoArg([] {})},
                                              {"Other", "()V", NativeMethod::NoArg([] {})}}));
    EXPECT_FALSE(host.hasNative("Other"));  // all or nothing
    // An unknown native in a script must do no harm when its reply falls due; two frames cover its
    // delay of one.
    host.script("showRewardedVideo", {"NoSuchNative", 0, "", 1});
    host.callStaticVoid(kHost, "showRewardedVideo", "()V");
    h.frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.contains("NoSuchNative"));
}

TEST(HostBridge, TheDefaultBridgeFindsNothing) {
    EXPECT_FALSE(hostBridge().callStaticVoid(kHost, "showRewardedVideo", "()V"));
    engine::testing::Harness h;
    DesktopHost desktop;
    setHostBridge(&desktop);
    EXPECT_TRUE(hostBridge().callStaticVoid(kHost, "showRewardedVideo", "()V"));
    // Null brings the default bridge back. It also has to happen before desktop goes out of scope,
    // or the global pointer would dangle.
    setHostBridge(nullptr);
    EXPECT_FALSE(hostBridge().callStaticVoid(kHost, "showRewardedVideo", "()V"));
}

}  // namespace
}  // namespace engine
