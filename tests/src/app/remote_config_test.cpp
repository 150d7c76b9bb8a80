// The remote ad configuration and the cloud-save upload: the reply read by
// character positions, the logo scene's wait, time-outs, replies for a
// screen that is gone, and the upload's body and counter.
#include <gtest/gtest.h>

#include <string>

#include "app/AdsConfigReply.h"
#include "app/HttpRequestFunc.h"
#include "app/SceneLoading.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/TempDir.h"
#include "tests/src/app/NetFixture.h"
#include "tests/src/app/SceneNames.h"

namespace {

using Route = engine::testing::LoopbackHttpServer::Route;

// A reply of `length` characters of '-' with the given characters placed
// at positions counted from 1.
std::string reply(size_t length, std::initializer_list<std::pair<size_t, char>> at) {
    // Positions not listed keep '-', which is no digit. A position must lie between 1 and
    // `length`, since it is used as an index after taking off 1.
    std::string text(length, '-');
    for (auto [position, c] : at) text[position - 1] = c;
    return text;
}

TEST(AdsConfigReplyTest, ReadsSingleCharactersAtTheirPositions) {
    const struct {
        bool succeeded;
        std::string body;
        // The expected InsertFirstNum, InsertLaterNum and VideoKind8DayMax, in this order.
        int first, later, cap;
    } cases[] = {
        {false, reply(110, {{15, '1'}, {31, '1'}, {108, '9'}}), 3, 2, 100},
        {true, reply(110, {{15, '9'}, {31, '9'}}), 3, 2, 0},  // above 5: the defaults
        {true, reply(110, {{15, '6'}, {31, '6'}}), 3, 2, 0},
        {true, reply(110, {{15, '5'}, {31, '0'}}), 5, 0, 0},  // 5 is the highest taken
        {true, reply(110, {{15, '4'}, {31, '1'}}), 4, 1, 0},
        {true, reply(110, {{15, 'x'}, {31, '5'}}), 0, 5, 0},  // a letter reads 0
        {true, reply(110, {{108, '2'}, {109, '5'}, {110, '0'}}), 0, 0, 250},
        {true, reply(109, {{108, '2'}, {109, '5'}}), 0, 0, 250},
        {true, reply(60, {{15, '2'}, {31, '3'}}), 2, 3, 0},  // too short for the cap
        {true, reply(20, {{15, '2'}}), 2, 2, 0},             // too short for position 31
        {true, "", 3, 2, 0},
        {true, reply(4000, {{15, '0'}, {31, '0'}, {108, '9'}, {109, '9'}, {110, '9'}}), 0, 0, 999},
    };
    for (const auto& c : cases) {
        const AdsConfig got = AdsConfigReply::Parse(c.succeeded, c.body);
        EXPECT_EQ(got.InsertFirstNum, c.first) << c.body;
        EXPECT_EQ(got.InsertLaterNum, c.later) << c.body;
        EXPECT_EQ(got.VideoKind8DayMax, c.cap) << c.body;
    }
}

class RemoteConfigTest : public sbtest::NetFixture {
protected:
    void startLogoScene() {
        h.director().replaceScene(SceneLoading::scene());
        // A step of no length lets the director take up the new scene without using any of the
        // time the tests measure afterwards.
        h.step(0);
    }
    std::string running() { return sbtest::SceneName(h.scene()); }
    // 7 is neither a default nor, being above 5, a value the parser takes for the first two. So a
    // field that leaves 7 shows that a result was stored, and one that stays 7 shows that none
    // was.
    void oddValues() {
        GameComData.InsertFirstNum = 7;
        GameComData.InsertLaterNum = 7;
        GameComData.VideoKind8DayMax = 7;
    }
};

TEST_F(RemoteConfigTest, TheLogoSceneGoesOnTwoSecondsAfterTheReplyThroughAOneSecondFade) {
    const std::string body = reply(110, {{15, '4'}, {31, '1'}, {108, '1'}});
    server.route("/play_ads.txt", {200, body});
    engine::LogCapture log;
    startLogoScene();
    // The two seconds are counted from the reply, so the test first waits for its value to arrive
    // and only then moves the clock.
    ASSERT_TRUE(pumpUntil([] { return GameComData.InsertFirstNum == 4; }));
    EXPECT_EQ(GameComData.InsertLaterNum, 1);
    // 100 is also the default after a failure; the 4 and the 1 above are what show that the reply
    // was read.
    EXPECT_EQ(GameComData.VideoKind8DayMax, 100);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
    // These are characters 41 to 70 of the reply, all dashes: the reply's text must not be copied
    // into the log.
    EXPECT_FALSE(log.contains(body.substr(40, 30)));
    // The steps stand close on both sides of each limit: 1.95 s and 2.05 s around the end of the
    // wait, then 2.95 s and 3.05 s around the end of the fade.
    h.advance(1.95);
    EXPECT_EQ(running(), "SceneLoading");
    h.advance(0.1);
    EXPECT_EQ(running(), "TransitionFade");
    h.advance(0.9);
    EXPECT_EQ(running(), "TransitionFade");
    h.advance(0.1);
    EXPECT_EQ(running(), "SceneLoadingData");
}

// Each failure leaves the defaults and still lets the logo scene go on.
TEST_F(RemoteConfigTest, FailuresGiveTheDefaultsAndTheSceneGoesOn) {
    // The body carries a readable 4 and 1, so getting 3 and 2 shows that the status alone rules it
    // out.
    server.route("/play_ads.txt", {404, reply(110, {{15, '4'}, {31, '1'}})});
    server.route("/silent", {200, "", true, true});
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"not 2xx", [] {}},
        {"no answer",
         [this] {
             server.route("/play_ads.txt", {200, "", true, true});
         }},
        {"no server", [] { engine::NetSettings::instance().clearEndpoint("web_host"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Must come before the scene starts, because the wait below takes any value other than 7
        // as the sign that the request has ended.
        oddValues();
        startLogoScene();
        ASSERT_TRUE(pumpUntil([] { return GameComData.InsertFirstNum != 7; }));
        EXPECT_EQ(GameComData.InsertFirstNum, 3);
        EXPECT_EQ(GameComData.InsertLaterNum, 2);
        EXPECT_EQ(GameComData.VideoKind8DayMax, 100);
        h.advance(2.05);
        EXPECT_EQ(running(), "TransitionFade");
    }
}

TEST_F(RemoteConfigTest, AReplyForALogoSceneThatIsGoneIsDropped) {
    server.route("/play_ads.txt", {200, "", true, true});  // held until the time-out
    startLogoScene();
    // Set after the start here, so that a late reply that still wrote its result would be seen to
    // overwrite the 7.
    oddValues();
    h.director().replaceScene(engine::Scene::create());
    h.step(0);
    // Waits until the client has finished with the request; checking earlier would pass merely
    // because nothing had come back yet.
    ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::instance().pending() == 0; }));
    EXPECT_EQ(GameComData.InsertFirstNum, 7);
    // Longer than the logo scene's wait of two seconds, so a change of scene still pending from it
    // would show.
    h.advance(3);
    EXPECT_EQ(running(), "Scene");
}

class UploadTest : public sbtest::NetFixture {
protected:
    HttpRequestFunc* requestLayer() {
        HttpRequestFunc* layer = HttpRequestFunc::create();
        h.scene()->addChild(layer);
        return layer;
    }
    int uploads() { return store().getInt(HttpRequestFunc::kUploadCounter, 0); }
};

TEST_F(UploadTest, TheWholeFileGoesWithItsTagsAndOnlySuccessCounts) {
    engine::testing::TempDir dir;
    // The fixture's own store has no file that can be read, so the shared store is moved to a real
    // directory for this test.
    engine::KeyValueStore::configureShared({dir.path()});
    store().setInt("Game_Scene_Gems_Value", 12);
    server.route("/", {200, "saved"});
    engine::LogCapture log;
    requestLayer()->SaveServerData(2);
    // Read before the answer is pumped in, because success raises a counter in the same store and
    // the file could then differ from what was sent.
    const std::string file = engine::testing::readWholeFile(store().filePath());
    ASSERT_TRUE(pumpUntil([&] { return uploads() == 1; }));
    ASSERT_EQ(server.received().size(), 1u);
    const auto sent = server.received()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_NE(sent.head.find("Content-Type: application/json; charset=utf-8"), std::string::npos);
    EXPECT_NE(file.find("<int name=\"Game_Scene_Gems_Value\" value=\"12\" />"), std::string::npos);
    // The tags follow the file's last byte directly, with nothing between them.
    EXPECT_EQ(sent.body, file + "<ChannelName>official</ChannelName><SaveNameId></SaveNameId>");
    ASSERT_TRUE(store().persist());
    EXPECT_NE(engine::testing::readWholeFile(store().filePath())
                  .find("<int name=\"Int_Game_Data_Save_Inter\" value=\"1\" />"),
              std::string::npos);

    server.route("/", {500, "no"});
    requestLayer()->SaveServerData(2);
    ASSERT_TRUE(pumpUntil([&] { return server.received().size() == 2; }));
    // Arrival at the server is not enough: only once the client has finished with the 500 answer
    // does an unchanged counter prove anything.
    ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::instance().pending() == 0; }));
    EXPECT_EQ(uploads(), 1);
    // The capture spans both uploads, so neither the successful nor the failed one may put saved
    // data or tags into the log.
    EXPECT_FALSE(log.contains("Game_Scene_Gems_Value"));
    EXPECT_FALSE(log.contains("ChannelName"));
    // The shared store outlives the test, so it is taken off this test's directory and put back on
    // the file system that keeps nothing.
    engine::KeyValueStore::configureShared(
        {".", "game_test_preferences.xml", &sbtest::NullFileSystem::instance(), false});
}

// The body is the file up to its first NUL (a file the host damaged), then
// the tags.
TEST_F(UploadTest, TheBodyEndsAtTheFilesFirstNul) {
    engine::testing::TempDir dir;
    engine::KeyValueStore::configureShared({dir.path()});
    store().setInt("Game_Scene_Gems_Value", 12);
    const std::string file = engine::testing::readWholeFile(store().getLocationPath());
    const char damage[] = "\0<int name=\"X\" value=\"1\" />";
    // The length is given because the text starts with a NUL and would otherwise be taken as
    // empty; the 1 taken off is the literal's own closing NUL.
    engine::testing::writeWholeFile(store().filePath(),
                                    file + std::string(damage, sizeof damage - 1));
    const auto body = HttpRequestFunc::ReadAndroidGameData("official", "u1");
    ASSERT_TRUE(body.has_value());
    // The entry for X behind the NUL is gone, while the tags are still added after the cut.
    EXPECT_EQ(*body, file + "<ChannelName>official</ChannelName><SaveNameId>u1</SaveNameId>");
    engine::KeyValueStore::configureShared(
        {".", "game_test_preferences.xml", &sbtest::NullFileSystem::instance(), false});
}

// The fixture's store never reaches the disk: its file cannot be read.
TEST_F(UploadTest, AnUnreadableFileSendsAndCountsNothing) {
    // The server would accept an upload, so a counter left at 0 cannot come from a refusal.
    server.route("/", {200, "saved"});
    engine::LogCapture log;
    requestLayer()->SaveServerData(2);
    // Checked right after the call: the request is not even queued. The frames that follow give a
    // stray one the chance to show up at the server.
    EXPECT_EQ(engine::HttpClient::instance().pending(), 0u);
    h.frames(3);
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(uploads(), 0);
    EXPECT_TRUE(log.contains("nothing uploaded"));
}

}  // namespace
