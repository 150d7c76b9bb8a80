/*
 * Checks the traffic between the game and its host in both directions. Outgoing calls land in the
 * fixture's recording host, where class path, method, signature and argument are compared.
 * Incoming callbacks are fired on that host by name and act only in the next frame, so a test must
 * step the harness between firing and checking. Their effects are read from the store and the
 * global records. One test puts a host of its own in place of the shared one and must put the
 * shared one back.
 */
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/HostCallbacks.h"
#include "app/HostCalls.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/src/app/VideoFixture.h"

namespace {

class HostBridgeTest : public sbtest::VideoFixture {};

TEST_F(HostBridgeTest, OutgoingCallsUseTheHostsMethodsAndSignatures) {
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* signature;
        // An empty optional is compared too, so an argument recorded where none belongs also fails
        // the case.
        std::optional<int32_t> intArg;
        std::optional<std::string> textArg;
    };
    // The signatures are JNI descriptors: ()V takes nothing and returns void, (I)V takes an int.
    // INT_MIN shows that the number passes through unchanged.
    const Case cases[] = {
        {PlayPelkVideoC, "PlayPelkVideoMsg", "()V", {}, {}},
        {PlayPelkInsertC, "PlayPelkInsertMsg", "()V", {}, {}},
        {[] { FirebasePlaySend("Ads_Lucky"); },
         "FirebasePlaySendMeg",
         "(Ljava/lang/String;)V",
         {},
         "Ads_Lucky"},
        {[] { AnalyticsRegisterExitC(INT_MIN); }, "AnalyticsRegisterExitMsg", "(I)V", INT_MIN, {}},
        {CommentGoodGameC, "CommentGoodGameMsg", "()V", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        host.clearCalls();
        c.call();
        ASSERT_EQ(host.calls().size(), 1u);
        const auto& call = host.calls()[0];
        EXPECT_EQ(call.classPath, engine::hostClassPath());
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature);
        EXPECT_EQ(call.intArg, c.intArg);
        EXPECT_EQ(call.textArg, c.textArg);
    }
}

TEST_F(HostBridgeTest, EveryCallbackIsBound) {
    for (const char* name :
         {"SucceedAdsVideoAwardJava", "FailAdsVideoAwardJava", "AddVideoNumJava",
          "AddInsertNumJava", "DownSaveDataJava", "getLocationPath", "GetScreenTimeId",
          "QuollVideoSucc", "SetQuollIntertShow", "SetQuollLevelCdTime"}) {
        EXPECT_TRUE(host.hasNative(name)) << name;
    }
}

TEST_F(HostBridgeTest, CallbacksRunAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(host.fire("GetScreenTimeId", 3));
    ASSERT_TRUE(host.fire("AddVideoNumJava"));
    // Both callbacks have been fired, but neither may have touched the store or the records before
    // the step.
    EXPECT_FALSE(store().contains("ScreenTime_Int_Set_People_Kind"));
    EXPECT_EQ(GameComData.VideoDayNum, 0);
    h.step();
    EXPECT_EQ(getInt("ScreenTime_Int_Set_People_Kind"), 3);
    EXPECT_EQ(GameComData.VideoDayNum, 1);
    ASSERT_TRUE(host.fire("GetScreenTimeId", INT_MIN));  // stored as it came; nobody reads it
    h.step();
    EXPECT_EQ(getInt("ScreenTime_Int_Set_People_Kind"), INT_MIN);
}

TEST_F(HostBridgeTest, TheEmptyCallbacksAndAnEmptyBackupChangeNothing) {
    // Gives the store an entry that an empty backup could wrongly remove or change.
    setInt("Some_Value", 7);
    engine::LogCapture log;
    for (const char* name : {"QuollVideoSucc", "SetQuollIntertShow", "SetQuollLevelCdTime"}) {
        ASSERT_TRUE(host.fire(name));
    }
    ASSERT_TRUE(host.fire("DownSaveDataJava", std::string()));
    // Callbacks wait for the next frame, so without stepping the checks below would pass before
    // anything had run.
    h.frames(2);
    EXPECT_EQ(store().size(), 2u);  // the lock-out stamp and Some_Value
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(log.count(), 0u);

    ASSERT_TRUE(
        host.fire("DownSaveDataJava", std::string("<map><int name=\"x\" value=\"1\"/></map>")));
    h.step();
    EXPECT_EQ(store().size(), 3u);  // the backup's one entry is imported
    EXPECT_EQ(getInt("x"), 1);
    // The fragment is part of name="x" in the backup, so a log line quoting the text would contain
    // it.
    EXPECT_FALSE(log.contains("x\""));  // the text itself is never logged
}

TEST_F(HostBridgeTest, TheLocationQueryGivesTheStoresFile) {
    // Unlike the callbacks, a query is answered at once and needs no step.
    EXPECT_EQ(host.query("getLocationPath"), engine::KeyValueStore::shared().filePath());
}

TEST_F(HostBridgeTest, AVideoWithAHostWithoutItsMethodShowsTheShieldForFiveSeconds) {
    host.setMissing("PlayPelkVideoMsg");
    engine::LogCapture log;
    AdAndAnalysis::PlayAdsVideo(AdsVideoMapVit);
    EXPECT_FALSE(log.contains("PlayPelkVideoMsg"));
    EXPECT_NE(shield(), nullptr);
    // Just past the five seconds, so the shield's time has run out.
    h.advance(5.1);
    EXPECT_EQ(shield(), nullptr);
    EXPECT_FALSE(GameComData.BoolAdsRun);
}

// Refuses the natives it is told it lacks, like a host built without them.
class PartialHost : public engine::HostBridge {
public:
    explicit PartialHost(std::set<std::string> lacking) : lacking_(std::move(lacking)) {}
    bool callStaticVoid(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    bool callStaticVoid(const std::string&, const std::string&, const std::string&,
                        int32_t) override {
        return false;
    }
    bool callStaticVoid(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {
        return false;
    }
    // All or nothing for each list: one lacking name refuses the whole list, and nothing is added
    // to bound before every name has been checked.
    bool registerNatives(const std::string&, std::vector<engine::NativeMethod> methods) override {
        for (const auto& m : methods) {
            if (lacking_.count(m.name)) return false;
        }
        for (const auto& m : methods) bound.insert(m.name);
        return true;
    }
    std::set<std::string> bound;

private:
    std::set<std::string> lacking_;
};

TEST_F(HostBridgeTest, AHostLackingSomeCallbacksStillGetsTheOthers) {
    PartialHost partial({"QuollVideoSucc", "SetQuollLevelCdTime"});
    engine::setHostBridge(&partial);
    engine::LogCapture log;
    EXPECT_FALSE(RegisterHostCallbacks());
    // Ten callbacks less the two lacking. One list of all ten would have bound none, so the others
    // must have been offered without those two.
    EXPECT_EQ(partial.bound.size(), 8u);
    EXPECT_TRUE(partial.bound.count("SucceedAdsVideoAwardJava"));
    EXPECT_TRUE(log.contains("QuollVideoSucc is not bound"));
    // The bridge was given the address of a local, which dies at the end of this test. The checks
    // above are EXPECTs and not ASSERTs, so a failed one still reaches this line.
    engine::setHostBridge(&host);
}

}  // namespace
