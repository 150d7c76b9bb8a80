#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

using testing::readWholeFile;

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> open(bool attach = false) {
        KeyValueStore::Options o;
        o.directory = dir.path();
        o.fileName = "prefs.xml";
        o.attachToEngine = attach;
        return std::make_unique<KeyValueStore>(o);
    }
    std::string fileText() const { return readWholeFile(dir.file("prefs.xml")); }

    testing::TempDir dir;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningWithHardNamesAndExtremes) {
    const std::string names[] = {"Game_Vit_Now_Num", "a&b<c>d\"e'f", "tab\there\nnew\rline",
                                 "\xED\x95\x9C\xEA\xB8\x80 key", " spaced "};
    {
        auto s = open();
        s->setInt(names[0], -3);
        s->setInt(names[1], INT32_MIN);
        s->setInt(names[2], INT32_MAX);
        s->setBool(names[3], true);
        s->setBool(names[4], false);
        s->setLong("long", INT64_MIN);
        s->setFloat("float", -0.1f);
        s->setString("text", "x & <y> \"z\" 'w'\r\n\ttail");
        s->setString("blank", "   ");
        s->setString("empty", "");
        ASSERT_TRUE(s->persist());
    }
    auto s = open();
    EXPECT_EQ(s->size(), 10u);
    EXPECT_EQ(s->getInt(names[0], 0), -3);
    EXPECT_EQ(s->getInt(names[1], 0), INT32_MIN);
    EXPECT_EQ(s->getInt(names[2], 0), INT32_MAX);
    EXPECT_TRUE(s->getBool(names[3], false));
    EXPECT_FALSE(s->getBool(names[4], true));
    EXPECT_EQ(s->getLong("long", 0), INT64_MIN);
    EXPECT_EQ(s->getFloat("float", 0), -0.1f);
    EXPECT_EQ(s->getString("text", ""), "x & <y> \"z\" 'w'\r\n\ttail");
    EXPECT_EQ(s->getString("blank", "?"), "   ");
    EXPECT_EQ(s->getString("empty", "?"), "");
}

TEST_F(KeyValueStoreTest, ReadsGiveTheDefaultForMissingKeysAndOtherTypes) {
    auto s = open();
    EXPECT_EQ(s->getInt("Game_Vit_Now_Num", 5), 5);
    s->setInt("Game_Vit_Now_Num", 3);
    EXPECT_EQ(s->getInt("Game_Vit_Now_Num", 5), 3);
    EXPECT_TRUE(s->getBool("Game_Vit_Now_Num", true));  // an int is not a bool
    EXPECT_EQ(s->getString("Game_Vit_Now_Num", "d"), "d");
    s->setBool("Game_Vit_Now_Num", false);  // a write changes the type
    EXPECT_EQ(s->getInt("Game_Vit_Now_Num", 7), 7);
    s->remove("Game_Vit_Now_Num");
    EXPECT_FALSE(s->contains("Game_Vit_Now_Num"));
}

TEST_F(KeyValueStoreTest, WritesTheSharedPreferencesLayoutByteForByte) {
    auto s = open();
    s->setInt("Game_Map_0_Money_Value", -3);
    s->setBool("A&<\"'>", true);
    s->setBool("Flag", false);
    s->setLong("Big", 5000000000);
    s->setFloat("Rate", 1.5f);
    s->setString("Name", "a<b");
    ASSERT_TRUE(s->persist());
    EXPECT_EQ(fileText(),
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n"
              "<map>\n"
              "    <boolean name=\"A&amp;&lt;&quot;&apos;&gt;\" value=\"true\" />\n"
              "    <long name=\"Big\" value=\"5000000000\" />\n"
              "    <boolean name=\"Flag\" value=\"false\" />\n"
              "    <int name=\"Game_Map_0_Money_Value\" value=\"-3\" />\n"
              "    <string name=\"Name\">a&lt;b</string>\n"
              "    <float name=\"Rate\" value=\"1.5\" />\n"
              "</map>\n");
    s->remove("Game_Map_0_Money_Value");
    s->remove("A&<\"'>");
    s->remove("Flag");
    s->remove("Big");
    s->remove("Rate");
    s->remove("Name");
    ASSERT_TRUE(s->persist());
    EXPECT_EQ(fileText(), "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map />\n");
}

TEST_F(KeyValueStoreTest, ReadsFilesTheHostPlatformWrote) {
    testing::writeWholeFile(dir.file("prefs.xml"),
                            "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\r\n"
                            "<map>\n  <string name=\"s\">one\ntwo</string>\n"
                            "<int value=\"12\" name=\"late\"/>\n"
                            "  <boolean name=\"b\" value=\"true\"></boolean>\n"
                            "  <float name=\"f\" value=\"1.0E10\" />\n"
                            "  <int name=\"dup\" value=\"1\" /><int name=\"dup\" value=\"2\" />\n"
                            "</map>");
    auto s = open();
    EXPECT_EQ(s->getString("s", ""), "one\ntwo");
    EXPECT_EQ(s->getInt("late", 0), 12);
    EXPECT_TRUE(s->getBool("b", false));
    EXPECT_EQ(s->getFloat("f", 0), 1e10f);
    EXPECT_EQ(s->getInt("dup", 0), 2);
}

TEST_F(KeyValueStoreTest, SkipsUnreadableEntriesAndKeepsTheRest) {
    testing::writeWholeFile(
        dir.file("prefs.xml"),
        "<map><int name=\"ok\" value=\"4\" />"
        "<int name=\"nan\" value=\"abc\" /><int name=\"huge\" value=\"4294967296\" />"
        "<boolean name=\"caps\" value=\"True\" /><int value=\"1\" />"
        "<set name=\"tags\"><string>x</string></set></map>");
    LogCapture logs;
    auto s = open();
    EXPECT_EQ(s->size(), 1u);
    EXPECT_EQ(s->getInt("ok", 0), 4);
    EXPECT_TRUE(logs.contains("skipped 5 unreadable entries"));
    EXPECT_TRUE(testing::fileExists(dir.file("prefs.xml")));  // not set aside
}

TEST_F(KeyValueStoreTest, PersistsOncePerFrameHoweverManyWrites) {
    engine::testing::Harness h;
    auto s = open(/*attach=*/true);
    for (int i = 0; i < 1000; ++i) s->setInt("Counter_" + std::to_string(i % 10), i);
    EXPECT_FALSE(testing::fileExists(dir.file("prefs.xml")));
    EXPECT_EQ(s->getInt("Counter_9", 0), 999);  // the store has it already
    h.step();
    EXPECT_EQ(s->persistCount(), 1u);
    EXPECT_NE(fileText().find("name=\"Counter_9\" value=\"999\""), std::string::npos);
    h.frames(3);
    s->setInt("Counter_9", 999);  // unchanged value: nothing to write
    h.step();
    EXPECT_EQ(s->persistCount(), 1u);
    s->setInt("Counter_9", 1);
    h.step();
    EXPECT_EQ(s->persistCount(), 2u);
}

TEST_F(KeyValueStoreTest, PersistsAtOnceOnBackgroundTerminateDirectReadAndDestruction) {
    engine::testing::Harness h;
    auto s = open(/*attach=*/true);
    const std::pair<Application::Event, uint64_t> events[] = {
        {Application::Event::WillEnterForeground, 0},
        {Application::Event::DidEnterBackground, 1},
        {Application::Event::WillTerminate, 2},
    };
    for (const auto& [event, expected] : events) {
        s->setInt("k", static_cast<int>(expected) + 10);
        Application::notify(event);
        EXPECT_EQ(s->persistCount(), expected) << static_cast<int>(event);
    }
    s->setInt("k", 99);
    EXPECT_EQ(s->getLocationPath(), dir.file("prefs.xml"));
    EXPECT_NE(fileText().find("value=\"99\""), std::string::npos);
    s->setInt("k", 100);
    s.reset();
    EXPECT_NE(fileText().find("value=\"100\""), std::string::npos);
    h.step();  // the removed hook and listener are not called
}

TEST_F(KeyValueStoreTest, TheSharedStoreUsesItsConfiguredPlaceAndPersistsWhenReplaced) {
    const char* old = std::getenv("SAUCEBRIDGE_DATA_DIR");
    const std::string saved = old ? old : "";
    ::setenv("SAUCEBRIDGE_DATA_DIR", dir.path().c_str(), 1);
    EXPECT_EQ(KeyValueStore::defaultDirectory(), dir.path());
    if (old) {
        ::setenv("SAUCEBRIDGE_DATA_DIR", saved.c_str(), 1);
    } else {
        ::unsetenv("SAUCEBRIDGE_DATA_DIR");
    }

    KeyValueStore::Options o;
    o.directory = dir.path();
    o.fileName = "shared.xml";
    o.attachToEngine = false;
    KeyValueStore::configureShared(o);
    EXPECT_EQ(KeyValueStore::shared().filePath(), dir.file("shared.xml"));
    KeyValueStore::shared().setInt("k", 1);
    o.fileName = "other.xml";
    KeyValueStore::configureShared(o);  // the first one persists as it goes
    EXPECT_NE(readWholeFile(dir.file("shared.xml")).find("value=\"1\""), std::string::npos);
    EXPECT_EQ(KeyValueStore::shared().getInt("k", 0), 0);
    o.directory = "/nonexistent-dir";
    KeyValueStore::configureShared(o);  // leave no store writing into this test's folder
}

}  // namespace
}  // namespace engine
