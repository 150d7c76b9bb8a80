// The game's host bridge against a real JVM embedded in this process, with a
// Java test host generated at the host activity's class path. The JVM runs
// with -Xcheck:jni, so a misuse of JNI stops the test. Under the sanitizers
// CMake gives these tests ASAN_OPTIONS that leave SIGSEGV to the JVM.
#include <gtest/gtest.h>
#include <jni.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/HostCallbacks.h"
#include "app/HostCalls.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Utf16.h"
#include "engine/platform/jni/JniHost.h"
#include "engine/testing/Harness.h"
#include "levelflow/GameOverLayer.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

// JNI allows one VM per process and no second one after it is destroyed, so the pointer is kept
// for the whole run and shared by the tests.
JavaVM* g_vm = nullptr;

// The level-end popup, noting the thread its award arrives on.
class GameOverProbe : public GameOverLayer {
public:
    void AdsDoubleMoney() override { threads.push_back(std::this_thread::get_id()); }
    std::vector<std::thread::id> threads;
};

// Runs the game's calls through a real JniHost. Member order matters: installedClock refers to
// clock, so clock is declared before it and outlives it.
class HostBridgeJniTest : public sbtest::GameStateFixture {
protected:
    static void SetUpTestSuite() {
        // With gtest's repeat option the suite is set up again in the same process, where a second
        // JNI_CreateJavaVM would fail.
        if (g_vm) return;
        std::string classPath = "-Djava.class.path=" SB_GAME_TEST_HOST_JAR;
        JavaVMOption options[2] = {{classPath.data(), nullptr},
                                   {const_cast<char*>("-Xcheck:jni"), nullptr}};
        // Two options are passed, and JNI_FALSE means an option the VM doesn't recognise makes
        // creation fail instead of being ignored.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }

    void SetUp() override {
        GameStateFixture::SetUp();
        clock.setSeconds(1798372800);
        engine::setHostBridge(&host);
        ASSERT_TRUE(RegisterHostCallbacks());
        // The Java host's records live as long as the VM, so whatever an earlier test left is
        // drained here.
        takeCalls();
    }

    void TearDown() override {
        // The host member is destroyed only after TearDown, so the global bridge pointer is
        // cleared while it is still valid.
        engine::setHostBridge(nullptr);
        GameStateFixture::TearDown();
    }

    // Calls one of the test host's own static methods.
    void hostDoes(const char* method) {
        // A failed ASSERT in here only leaves this helper; the calling test goes on.
        ASSERT_TRUE(host.callStaticVoid(engine::hostClassPath(), method, "()V")) << method;
    }
    void hostDoes(const char* method, int32_t value) {
        ASSERT_TRUE(host.callStaticVoid(engine::hostClassPath(), method, "(I)V", value)) << method;
    }

    // What the Java host recorded since the last look, one call per line.
    std::string takeCalls() {
        // The text is copied out as UTF-16 and converted, because JNI's own UTF functions give
        // modified UTF-8. The local references are deleted by hand, since this thread is not
        // inside a Java call whose return would release them.
        JNIEnv* e = host.env();
        jclass cls = e->FindClass(engine::hostClassPath());
        jmethodID m = e->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
        auto s = static_cast<jstring>(e->CallStaticObjectMethod(cls, m));
        EXPECT_FALSE(e->ExceptionCheck());
        std::u16string units(static_cast<size_t>(e->GetStringLength(s)), u'\0');
        e->GetStringRegion(s, 0, e->GetStringLength(s), reinterpret_cast<jchar*>(units.data()));
        e->DeleteLocalRef(s);
        e->DeleteLocalRef(cls);
        return engine::utf16ToUtf8(units);
    }

    int stampNow() const { return static_cast<int>(clock.now()->seconds); }

    engine::testing::Harness h;
    engine::ManualClock clock;
    engine::ScopedDeviceClock installedClock{clock};
    engine::JniHost host{g_vm};
};

TEST_F(HostBridgeJniTest, OutgoingCallsReachTheHostActivity) {
    PlayPelkVideoC();
    PlayPelkInsertC();
    FirebasePlaySend("Enter_Scene_Level_02_03");
    AnalyticsRegisterExitC(3);
    AdAndAnalysis::SetIosFirebaseSend(0, 8);
    EXPECT_EQ(takeCalls(),
              "PlayPelkVideoMsg\n"
              "PlayPelkInsertMsg\n"
              "FirebasePlaySendMeg Enter_Scene_Level_02_03\n"
              "AnalyticsRegisterExitMsg 3\n"
              "FirebasePlaySendMeg Ads_Lucky");
}

TEST_F(HostBridgeJniTest, AMethodTheHostLacksIsSkipped) {
    AdAndAnalysis::CommentGoodGame();
    // A failed method lookup leaves a Java exception pending, which must be cleared before the
    // next JNI call can be made.
    EXPECT_FALSE(host.env()->ExceptionCheck());
    PlayPelkVideoC();  // and the next call goes through
    EXPECT_EQ(takeCalls(), "PlayPelkVideoMsg");
}

TEST_F(HostBridgeJniTest, AVideoWatchedOnTheHostsThreadIsAwardedOnTheEngineThread) {
    auto* popup = engine::createObject<GameOverProbe>();
    h.scene()->addChild(popup, 3, 4);
    // With the stamp 60 s in the past, the video request reaches the host at once.
    store().setInt("Game_Time_Video_Wait_Time", stampNow() - 60);
    AdAndAnalysis::PlayAdsVideo(AdsVideoDoubleMoney);
    EXPECT_EQ(takeCalls(), "PlayPelkVideoMsg");

    hostDoes("videoWatchedOnItsThread");
    // The count stays 0 until h.step() and is 1 after it, so the callback is queued on the host's
    // thread and run by the engine's frame.
    EXPECT_EQ(GameComData.VideoDayNum, 0);  // nothing runs on the host's thread
    h.step();
    EXPECT_EQ(GameComData.VideoDayNum, 1);
    h.advance(0.3);
    ASSERT_EQ(popup->threads.size(), 1u);
    EXPECT_EQ(popup->threads[0], std::this_thread::get_id());
    EXPECT_EQ(takeCalls(), "FirebasePlaySendMeg Ads_WinDoubleMoney");
    h.advance(0.5);
    // By now 0.8 s have passed since the step: 0.3 s for the award, then 0.5 s more.
    EXPECT_EQ(h.scene()->getChildByTag(404), nullptr);
}

TEST_F(HostBridgeJniTest, CallbacksWithArgumentsArriveWhateverTheirValues) {
    hostDoes("videoFailedOnItsThread", INT_MIN);
    hostDoes("screenTime", -4);
    hostDoes("interstitialShown");
    // Three callbacks are waiting at this point and none has touched the store; the single step
    // below runs them all.
    EXPECT_FALSE(store().contains("Game_Time_Video_Wait_Time"));
    h.step();
    EXPECT_EQ(store().getInt("Game_Time_Video_Wait_Time", 0), stampNow());  // locked out
    EXPECT_EQ(store().getInt("ScreenTime_Int_Set_People_Kind", 0), -4);
    EXPECT_EQ(GameComData.InsertDayNum, 1);
    EXPECT_EQ(store().getInt("Ads_Insert_Day_Num", 0), 1);
}

TEST_F(HostBridgeJniTest, TheHostAsksForTheStoresFileAndSendsNothingHarmful) {
    hostDoes("askLocation");
    EXPECT_EQ(takeCalls(), "location " + engine::KeyValueStore::shared().filePath());
    const size_t keys = store().size();
    engine::LogCapture log;
    hostDoes("backupOfNothing");
    hostDoes("callTheEmptyOnes");
    // Two frames give anything those calls queued time to run before the key count is compared.
    h.frames(2);
    EXPECT_EQ(store().size(), keys);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_FALSE(host.env()->ExceptionCheck());
}

}  // namespace
