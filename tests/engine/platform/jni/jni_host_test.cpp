// The JNI host against a real JVM embedded in this process, with the Java
// test host org.saucebridge.test.TestHost (compiled by the build) on its
// class path. The JVM runs with -Xcheck:jni, so a misuse of JNI (a call with
// an exception pending, a bad reference) stops the test.
//
// Under the sanitizers the test needs ASAN_OPTIONS with handle_segv=0 and
// detect_leaks=0 (the JVM handles SIGSEGV itself and frees at exit only);
// CMake sets them on these tests alone.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Utf16.h"
#include "engine/platform/jni/JniHost.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

constexpr char kHost[] = "org/saucebridge/test/TestHost";

JavaVM* g_vm = nullptr;

class JniHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (g_vm) return;
        std::string classPath = "-Djava.class.path=" SB_TEST_HOST_JAR;
        JavaVMOption options[2] = {{classPath.data(), nullptr},
                                   {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }

    JNIEnv* env() { return host.env(); }

    // What the Java host recorded since the last look, one call per line.
    std::string takeCalls() {
        JNIEnv* e = env();
        jclass cls = e->FindClass(kHost);
        jmethodID m = e->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
        auto s = static_cast<jstring>(e->CallStaticObjectMethod(cls, m));
        EXPECT_FALSE(e->ExceptionCheck());
        std::u16string units(static_cast<size_t>(e->GetStringLength(s)), u'\0');
        e->GetStringRegion(s, 0, e->GetStringLength(s), reinterpret_cast<jchar*>(units.data()));
        e->DeleteLocalRef(s);
        e->DeleteLocalRef(cls);
        return utf16ToUtf8(units);
    }

    engine::testing::Harness h;
    JniHost host{g_vm};
};

TEST_F(JniHostTest, OutgoingCallsReachTheHostWithTheirArguments) {
    EXPECT_TRUE(host.callStaticVoid(kHost, "noArg", "()V"));
    EXPECT_TRUE(host.callStaticVoid(kHost, "withInt", "(I)V", -7));
    EXPECT_TRUE(host.callStaticVoid(kHost, "withInt", "(I)V", INT32_MIN));
    EXPECT_TRUE(host.callStaticVoid(kHost, "withText", "(Ljava/lang/String;)V", "level_win"));
    // é is one UTF-16 unit, the emoji two; a stray byte becomes U+FFFD.
    EXPECT_TRUE(host.callStaticVoid(kHost, "withText", "(Ljava/lang/String;)V",
                                    "h\xC3\xA9 \xF0\x9F\x98\x80 \xFF"));
    EXPECT_EQ(takeCalls(),
              "noArg\n"
              "withInt -7\n"
              "withInt -2147483648\n"
              "withText level_win (9 units)\n"
              "withText h\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD (7 units)");
}

TEST_F(JniHostTest, AFailedLookupIsReportedAndLeavesNoPendingException) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* signature;
        bool withInt;
    };
    const Case cases[] = {
        {"org/saucebridge/test/Missing", "noArg", "()V", false},
        {kHost, "openRatingPage", "()V", false},
        {kHost, "withInt", "()V", false},   // declared with another signature
        {kHost, "noArg", "(I)V", true},     // likewise
        {kHost, "withInt", "(I)V", false},  // signature does not fit the arguments
        {"not a class path", "noArg", "()V", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classPath) + "." + c.method + c.signature);
        LogCapture logs;
        const bool called = c.withInt ? host.callStaticVoid(c.classPath, c.method, c.signature, 1)
                                      : host.callStaticVoid(c.classPath, c.method, c.signature);
        EXPECT_FALSE(called);
        EXPECT_FALSE(env()->ExceptionCheck());
        EXPECT_EQ(logs.count(), 1u);
    }
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(JniHostTest, JavaExceptionsAroundACallAreClearedAndLogged) {
    LogCapture logs;
    EXPECT_TRUE(host.callStaticVoid(kHost, "throwing", "()V"));
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_TRUE(logs.contains("throwing threw"));
    // One left pending by someone else does not stop the next call.
    env()->ThrowNew(env()->FindClass("java/lang/RuntimeException"), "left over");
    EXPECT_TRUE(host.callStaticVoid(kHost, "noArg", "()V"));
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(takeCalls(), "noArg");
}

class JniCallbackTest : public JniHostTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.registerNatives(
            kHost,
            {{"onReady", "()V", NativeMethod::NoArg([this] { record("ready", 0); })},
             {"onFlag", "(I)V", NativeMethod::IntArg([this](int32_t v) { record("flag", v); })},
             {"onText", "(Ljava/lang/String;)V",
              NativeMethod::TextArg([this](const std::string& t) { texts.push_back(t); })},
             {"locationPath", "()Ljava/lang/String;",
              NativeMethod::TextQuery([] { return std::string("/data/prefs \xC3\xA9.xml"); })}}));
    }

    struct Received {
        std::string what;
        int32_t value;
        std::thread::id thread;
        uint64_t frame;
    };

    void record(const char* what, int32_t value) {
        received.push_back(
            {what, value, std::this_thread::get_id(), Director::instance().getFrameCount()});
    }

    std::vector<Received> received;
    std::vector<std::string> texts;
};

TEST_F(JniCallbackTest, ACallbackRunsOnTheEngineThreadAtTheStartOfTheNextFrame) {
    const uint64_t frame = Director::instance().getFrameCount();
    ASSERT_TRUE(host.callStaticVoid(kHost, "callBack", "()V"));
    EXPECT_TRUE(received.empty());  // not inside the host's call
    h.step();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].what, "ready");
    EXPECT_EQ(received[0].thread, std::this_thread::get_id());
    EXPECT_EQ(received[0].frame, frame);  // run at the frame's start, before it counts
    h.step();
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(JniCallbackTest, ACallbackFromASecondJavaThreadIsHandedToTheEngineThread) {
    ASSERT_TRUE(host.callStaticVoid(kHost, "callBackFromThread", "(I)V", 5));
    ASSERT_TRUE(host.callStaticVoid(kHost, "callBackWithInt", "(I)V", -1));
    EXPECT_TRUE(received.empty());
    h.step();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].value, 5);  // in the order they arrived
    EXPECT_EQ(received[1].value, -1);
    EXPECT_EQ(received[0].thread, std::this_thread::get_id());
}

TEST_F(JniCallbackTest, TextsArriveAsUtf8AndANullTextAsEmpty) {
    LogCapture logs;
    ASSERT_TRUE(host.callStaticVoid(kHost, "callBackWithUnicode", "()V"));
    ASSERT_TRUE(host.callStaticVoid(kHost, "callBackWithNull", "()V"));
    h.step();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string("h\xC3\xA9llo \xF0\x9F\x98\x80 nul\0end", 19));
    EXPECT_EQ(texts[1], "");
    EXPECT_TRUE(logs.contains("null text"));
}

TEST_F(JniCallbackTest, AQueryIsAnsweredAtOnce) {
    ASSERT_TRUE(host.callStaticVoid(kHost, "askLocation", "()V"));
    EXPECT_EQ(takeCalls(), "location /data/prefs \xC3\xA9.xml");
}

TEST_F(JniCallbackTest, RegistrationBindsAllOrNothing) {
    LogCapture logs;
    EXPECT_FALSE(host.registerNatives(
        kHost, {{"neverBound", "()V", NativeMethod::NoArg([this] { record("bound", 0); })},
                {"notDeclared", "()V", NativeMethod::NoArg([] {})}}));
    EXPECT_FALSE(host.registerNatives(kHost, {{"neverBound", "(I)V", NativeMethod::NoArg([] {})}}));
    EXPECT_FALSE(host.registerNatives("org/saucebridge/test/Missing",
                                      {{"onReady", "()V", NativeMethod::NoArg([] {})}}));
    EXPECT_FALSE(env()->ExceptionCheck());
    // neverBound stayed unbound: the host's call throws in Java, which the
    // bridge clears.
    EXPECT_TRUE(host.callStaticVoid(kHost, "callNeverBound", "()V"));
    h.step();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(logs.contains("callNeverBound threw"));
}

TEST_F(JniCallbackTest, AHostThatIsGoneLeavesNothingBound) {
    {
        JniHost other{g_vm};
        ASSERT_TRUE(other.registerNatives(
            kHost, {{"onReady", "()V", NativeMethod::NoArg([this] { record("other", 0); })}}));
    }
    LogCapture logs;
    EXPECT_TRUE(host.callStaticVoid(kHost, "callBack", "()V"));
    h.step();
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(logs.contains("callBack threw"));
}

}  // namespace
}  // namespace engine
