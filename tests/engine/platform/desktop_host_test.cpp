#include <gtest/gtest.h>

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
    void SetUp() override {
        ASSERT_TRUE(host.registerNatives(
            kHost,
            {{"SucceedAdsVideoAwardJava", "()V",
              NativeMethod::NoArg([this] { log.push_back("watched"); })},
             {"FailAdsVideoAwardJava", "(I)V", NativeMethod::IntArg([this](int32_t f) {
                  log.push_back("failed " + std::to_string(f));
              })},
             {"DownSaveDataJava", "(Ljava/lang/String;)V",
              NativeMethod::TextArg([this](const std::string& t) { log.push_back("save " + t); })},
             {"getLocationPath", "()Ljava/lang/String;",
              NativeMethod::TextQuery([] { return std::string("/tmp/prefs.xml"); })}}));
    }

    engine::testing::Harness h;
    DesktopHost host;
    std::vector<std::string> log;
};

TEST_F(DesktopHostTest, RecordsOutgoingCallsThatFitTheirSignature) {
    EXPECT_TRUE(host.callStaticVoid(kHost, "PlayPelkVideoMsg", "()V"));
    EXPECT_TRUE(host.callStaticVoid(kHost, "AnalyticsRegisterExitMsg", "(I)V", 2));
    EXPECT_TRUE(
        host.callStaticVoid(kHost, "FirebasePlaySendMeg", "(Ljava/lang/String;)V", "level_win"));
    EXPECT_FALSE(host.callStaticVoid(kHost, "PlayPelkVideoMsg", "(I)V"));  // no int given
    host.setMissing("CommentGoodGameMsg");
    EXPECT_FALSE(host.callStaticVoid(kHost, "CommentGoodGameMsg", "()V"));
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[1].intArg, 2);
    EXPECT_EQ(host.calls()[2].textArg, "level_win");
    EXPECT_FALSE(host.calls()[0].intArg.has_value());
    EXPECT_EQ(host.callCount("PlayPelkVideoMsg"), 1u);
}

TEST_F(DesktopHostTest, AScriptedReplyComesThatManyFramesAfterTheCall) {
    host.script("PlayPelkVideoMsg", {"SucceedAdsVideoAwardJava", 0, "", 3});
    host.script("PlayPelkInsertMsg", {"FailAdsVideoAwardJava", 1, "", 0});  // 0 counts as 1
    Director::instance().getMainThreadQueue().post([this] {
        host.callStaticVoid(kHost, "PlayPelkVideoMsg", "()V");
        host.callStaticVoid(kHost, "PlayPelkInsertMsg", "()V");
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
    EXPECT_TRUE(host.fire("DownSaveDataJava", std::string("<map />")));
    EXPECT_TRUE(host.fire("FailAdsVideoAwardJava", 0));
    EXPECT_TRUE(log.empty());
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"save <map />", "failed 0"}));
    EXPECT_EQ(host.query("getLocationPath"), "/tmp/prefs.xml");
}

TEST_F(DesktopHostTest, GarbageInIsRefusedWithoutEffect) {
    LogCapture logs;
    EXPECT_FALSE(host.fire("NoSuchNative"));
    EXPECT_FALSE(host.fire("FailAdsVideoAwardJava"));  // takes an int
    EXPECT_FALSE(host.fire("SucceedAdsVideoAwardJava", std::string("x")));
    EXPECT_FALSE(host.query("SucceedAdsVideoAwardJava").has_value());
    EXPECT_FALSE(host.registerNatives(kHost, {{"Quoll", "(I)V", NativeMethod::NoArg([] {})},
                                              {"Other", "()V", NativeMethod::NoArg([] {})}}));
    EXPECT_FALSE(host.hasNative("Other"));  // all or nothing
    host.script("PlayPelkVideoMsg", {"NoSuchNative", 0, "", 1});
    host.callStaticVoid(kHost, "PlayPelkVideoMsg", "()V");
    h.frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(logs.contains("NoSuchNative"));
}

TEST(HostBridge, TheDefaultBridgeFindsNothing) {
    EXPECT_FALSE(hostBridge().callStaticVoid(kHost, "PlayPelkVideoMsg", "()V"));
    engine::testing::Harness h;
    DesktopHost desktop;
    setHostBridge(&desktop);
    EXPECT_TRUE(hostBridge().callStaticVoid(kHost, "PlayPelkVideoMsg", "()V"));
    setHostBridge(nullptr);
    EXPECT_STREQ(hostClassPath(), "org/saucebridge/app/HostActivity");
}

}  // namespace
}  // namespace engine
