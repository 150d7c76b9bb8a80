/*
 * Checks what a store gives back to its callers, the exact bytes it writes, and when those writes
 * happen. A typical test changes values, lets them reach the file through persist(), a frame's end
 * or the store's destruction, and then compares the file's text or what a new store reads. For an
 * attached store in Manual mode the order is a change, then h.step() to hand a snapshot to the
 * writer, then stepWriter() to write it on the test's own thread. The harness is declared before
 * the attached store, so the store is destroyed while the engine is still there.
 */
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

// Stores share the fixture's temporary folder and one file name, so a test that reopens the file
// must first destroy the store that holds it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // By default the store is unattached, and only the test's own calls and the destructor make it
    // write. Tests of frame timing pass attach together with Manual, so that no background thread
    // can write between two checks.
    std::unique_ptr<KeyValueStore> open(
        bool attach = false, KeyValueStore::WriteMode mode = KeyValueStore::WriteMode::Thread,
        FileSystem* fs = nullptr) {
        KeyValueStore::Options o;
        o.directory = dir.path();
        o.fileName = "prefs.xml";
        o.attachToEngine = attach;
        o.writeMode = mode;
        o.fileSystem = fs;
        return std::make_unique<KeyValueStore>(o);
    }
    // The raw text shows layout, escaping and leftovers that the getters would hide.
    std::string fileText() const { return readWholeFile(dir.file("prefs.xml")); }

    testing::TempDir dir;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningWithHardNamesAndExtremes) {
    // These names hold markup characters, control characters, non-ASCII bytes and outer spaces. An
    // XML reader turns a raw tab or line break in an attribute into a space, so such names survive
    // only if they are written as character references.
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
    // Five hard names and five plain ones make 10. A smaller size would mean that two names had
    // become the same on the way.
    EXPECT_EQ(s->size(), 10u);
    EXPECT_EQ(s->getInt(names[0], 0), -3);
    EXPECT_EQ(s->getInt(names[1], 0), INT32_MIN);
    EXPECT_EQ(s->getInt(names[2], 0), INT32_MAX);
    // The defaults here are the opposite of the stored values, so a lost entry cannot pass for a
    // correct one. The "?" defaults below do the same for blank and empty strings.
    EXPECT_TRUE(s->getBool(names[3], false));
    EXPECT_FALSE(s->getBool(names[4], true));
    EXPECT_EQ(s->getLong("long", 0), INT64_MIN);
    // The comparison is exact although 0.1 has no exact binary form, so the text has to carry
    // enough digits to give back the same float.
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
    // A key has one entry whatever its type, so this replaces the int 3, and the int read that
    // follows falls back to its default, 7.
    s->setBool("Game_Vit_Now_Num", false);  // a write changes the type
    EXPECT_EQ(s->getInt("Game_Vit_Now_Num", 7), 7);
    s->remove("Game_Vit_Now_Num");
    EXPECT_FALSE(s->contains("Game_Vit_Now_Num"));
}

TEST_F(KeyValueStoreTest, WritesTheSharedPreferencesLayoutByteForByte) {
    // The keys are set out of order on purpose: the file must list them sorted, A, Big, Flag,
    // Game, Name, Rate, whatever the order of the calls.
    auto s = open();
    s->setInt("Game_Map_0_Money_Value", -3);
    s->setBool("A&<\"'>", true);
    s->setBool("Flag", false);
    // 5000000000 is above the 32-bit maximum of 2147483647, so a value cut down on the way would
    // show in the text.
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
    // With every key removed the file must still be written, as a self-closing map. Skipping the
    // write for an empty store would bring the old values back at the next start.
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
    // This input differs from the store's own layout in ways a reader must accept: a CRLF line
    // end, value before name, no space before the slash, a separate end tag, an exponent and a raw
    // line break inside a string. For the repeated name the later entry wins, so "dup" reads 2.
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

// Entries that are not well formed are left out of the store, but the file
// as read is kept aside once, under a name no earlier copy has, before the
// first write; the log names them.
TEST_F(KeyValueStoreTest, UnreadableEntriesAreNamedAndTheFileAsReadIsKeptAside) {
    // Seven entries, of which "ok" and "tags" are readable. The five others fail for a non-number,
    // a number out of range (4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits), a
    // boolean in the wrong case, a missing name, and a set holding something other than strings.
    const std::string original =
        "<map><int name=\"ok\" value=\"4\" />"
        "<int name=\"nan\" value=\"abc\" /><int name=\"huge\" value=\"4294967296\" />"
        "<boolean name=\"caps\" value=\"True\" /><int value=\"1\" />"
        "<set name=\"mixed\"><string>x</string><int>2</int></set>"
        "<set name=\"tags\"><string>x</string></set></map>";
    testing::writeWholeFile(dir.file("prefs.xml"), original);
    // With this name taken, the copy has to go to the next number, 2, and leave the earlier one
    // alone.
    testing::writeWholeFile(dir.file("prefs.xml.corrupt-1"), "an earlier copy");
    {
        engine::testing::Harness h;
        LogCapture logs;
        auto s = open(/*attach=*/true, KeyValueStore::WriteMode::Manual);
        EXPECT_EQ(s->size(), 2u);
        EXPECT_EQ(s->getInt("ok", 0), 4);
        EXPECT_TRUE(s->contains("tags"));
        EXPECT_TRUE(logs.contains("skipped 5 unreadable entries"));
        for (const char* named : {"int \"nan\"", "int \"huge\"", "boolean \"caps\"",
                                  "<int> without a name", "set \"mixed\""})
            EXPECT_TRUE(logs.contains(named)) << named;
        EXPECT_EQ(readWholeFile(dir.file("prefs.xml.corrupt-2")), original);
        EXPECT_EQ(readWholeFile(dir.file("prefs.xml.corrupt-1")), "an earlier copy");
        EXPECT_EQ(fileText(), original);  // still in use, not renamed
        // The test has set nothing, so this write comes from loading alone: skipping entries
        // leaves the store with changes to save.
        h.step();                         // the readable state goes to the file at the frame's end
        EXPECT_TRUE(s->stepWriter());
        EXPECT_EQ(fileText().find("nan"), std::string::npos);
    }
    LogCapture logs;
    auto s = open();
    EXPECT_EQ(s->size(), 2u);
    EXPECT_FALSE(logs.contains("unreadable"));
    // The rewritten file holds just the two readable entries, so a second opening finds nothing to
    // report and makes no further copy.
    EXPECT_FALSE(testing::fileExists(dir.file("prefs.xml.corrupt-3")));
    EXPECT_EQ(readWholeFile(dir.file("prefs.xml.corrupt-2")), original);
}

// The host's own entries of the kinds the game never reads (string sets,
// empty sets, nulls) come back byte for byte through game writes, frame-end
// writes and the backup.
TEST_F(KeyValueStoreTest, TheHostsEntriesOfEveryKindSurviveGameWritesAndTheBackup) {
    // The text already has the store's own layout and key order, so any difference after a write
    // is a real change. The strings in Host_Tags are not in alphabetical order, which shows that a
    // set keeps the order it was read in.
    const std::string platformFile =
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n"
        "<map>\n"
        "    <boolean name=\"Game_Sound_Sign\" value=\"true\" />\n"
        "    <int name=\"Game_Vit_Now_Num\" value=\"5\" />\n"
        "    <set name=\"Host_Empty_Tags\" />\n"
        "    <long name=\"Host_Install_Time\" value=\"1767225600000\" />\n"
        "    <null name=\"Host_Last_Token\" />\n"
        "    <string name=\"Host_Note\">say &quot;hi&quot; &amp; &lt;go&gt;&#10;then "
        "stop</string>\n"
        "    <set name=\"Host_Tags\">\n"
        "        <string>zeta &amp; &lt;early&gt;</string>\n"
        "        <string>alpha&#10;two lines</string>\n"
        "        <string></string>\n"
        "    </set>\n"
        "    <float name=\"Host_Volume\" value=\"0.75\" />\n"
        "</map>\n";
    // Builds the expected file by swapping the one value the game changes. If the sought text were
    // missing, find would give npos and replace would throw, so a mistyped pattern cannot go
    // unnoticed.
    const auto withVit = [&](const char* value) {
        std::string text = platformFile;
        const std::string from = "\"Game_Vit_Now_Num\" value=\"5\"";
        return text.replace(text.find(from), from.size(),
                            std::string("\"Game_Vit_Now_Num\" value=\"") + value + "\"");
    };
    testing::writeWholeFile(dir.file("prefs.xml"), platformFile);
    engine::testing::Harness h;
    LogCapture logs;
    auto s = open(/*attach=*/true, KeyValueStore::WriteMode::Manual);
    EXPECT_FALSE(logs.contains("unreadable"));
    EXPECT_EQ(s->size(), 8u);
    EXPECT_EQ(s->getString("Host_Note", ""), "say \"hi\" & <go>\nthen stop");
    // A set counts as a stored entry but has no getter type here, so a string read gives the
    // default.
    EXPECT_EQ(s->getString("Host_Tags", "a set is no string"), "a set is no string");
    for (const char* value : {"6", "7"}) {
        s->setInt("Game_Vit_Now_Num", std::stoi(value));
        h.step();
        ASSERT_TRUE(s->stepWriter());
        EXPECT_EQ(fileText(), withVit(value));
    }
    // The backup is the file as it stood before the latest write: after 6 and then 7 it holds 6,
    // with the host's entries intact.
    EXPECT_EQ(readWholeFile(dir.file("prefs.xml.bak")), withVit("6"));
    EXPECT_FALSE(testing::fileExists(dir.file("prefs.xml.corrupt-1")));

    // A game write replaces an entry whatever its kind was.
    s->setInt("Host_Tags", 1);
    s->setString("Host_Last_Token", "t");
    ASSERT_TRUE(s->persist());
    EXPECT_EQ(fileText().find("<set name=\"Host_Tags\">"), std::string::npos);
    EXPECT_NE(fileText().find("<int name=\"Host_Tags\" value=\"1\" />"), std::string::npos);
    EXPECT_NE(fileText().find("<string name=\"Host_Last_Token\">t</string>"), std::string::npos);
    // Replacing two of the host's entries must not disturb the others.
    EXPECT_NE(fileText().find("<set name=\"Host_Empty_Tags\" />"), std::string::npos);
}

TEST_F(KeyValueStoreTest, PersistsOncePerFrameHoweverManyWrites) {
    engine::testing::Harness h;
    auto s = open(/*attach=*/true, KeyValueStore::WriteMode::Manual);
    // A thousand writes go to ten keys. Counter_9 gets 9, 19 and so on up to 999, the value
    // checked below.
    for (int i = 0; i < 1000; ++i) s->setInt("Counter_" + std::to_string(i % 10), i);
    EXPECT_FALSE(testing::fileExists(dir.file("prefs.xml")));
    EXPECT_EQ(s->getInt("Counter_9", 0), 999);  // the store has it already
    h.step();
    EXPECT_EQ(s->persistCount(), 0u);  // handed to the writer, not yet written
    EXPECT_TRUE(s->hasPendingChanges());
    EXPECT_TRUE(s->stepWriter());
    // The writer had one snapshot waiting; false means that none is left.
    EXPECT_FALSE(s->stepWriter());
    EXPECT_EQ(s->persistCount(), 1u);
    EXPECT_FALSE(s->hasPendingChanges());
    EXPECT_NE(fileText().find("name=\"Counter_9\" value=\"999\""), std::string::npos);
    h.frames(3);
    s->setInt("Counter_9", 999);  // unchanged value: nothing to write
    h.step();
    // This covers the three idle frames as well: neither they nor the write of an equal value may
    // queue a snapshot.
    EXPECT_FALSE(s->stepWriter());
    s->setInt("Counter_9", 1);
    h.step();
    EXPECT_TRUE(s->stepWriter());
    EXPECT_EQ(s->persistCount(), 2u);
}

// Frames go faster than the disk: only the newest waiting snapshot is written,
// and what the store reads never waits for the writer.
TEST_F(KeyValueStoreTest, ASnapshotTakenWhileOneWaitsReplacesIt) {
    engine::testing::Harness h;
    auto s = open(/*attach=*/true, KeyValueStore::WriteMode::Manual);
    // The writer is never stepped in this loop, so each frame's snapshot finds the previous one
    // still waiting and takes its place.
    for (int frame = 1; frame <= 5; ++frame) {
        s->setInt("gold", frame);
        h.step();
        EXPECT_EQ(s->getInt("gold", 0), frame);
    }
    // A snapshot is the whole state, not a list of changes. That is why a removed key disappears
    // even though the earlier snapshots that held it were never written.
    s->remove("gold");
    s->setInt("coins", 6);
    h.step();
    EXPECT_TRUE(s->stepWriter());
    EXPECT_FALSE(s->stepWriter());
    // Six frames handed over six snapshots, and one write was made.
    EXPECT_EQ(s->persistCount(), 1u);
    EXPECT_EQ(fileText().find("gold"), std::string::npos);
    EXPECT_NE(fileText().find("name=\"coins\" value=\"6\""), std::string::npos);
}

// The store runs with its writer thread here, yet the counts and the file are checked straight
// after each call. That holds only if these events finish the write before they return.
TEST_F(KeyValueStoreTest, PersistsAtOnceOnBackgroundTerminateDirectReadAndDestruction) {
    engine::testing::Harness h;
    auto s = open(/*attach=*/true);
    // The numbers are running totals of writes, not writes per event: coming to the foreground
    // writes nothing, going to the background makes the first and terminating the second.
    const std::pair<Application::Event, uint64_t> events[] = {
        {Application::Event::WillEnterForeground, 0},
        {Application::Event::DidEnterBackground, 1},
        {Application::Event::WillTerminate, 2},
    };
    for (const auto& [event, expected] : events) {
        // The values 10, 11 and 12 differ, so there is a change to save before each event.
        s->setInt("k", static_cast<int>(expected) + 10);
        Application::notify(event);
        EXPECT_EQ(s->persistCount(), expected) << static_cast<int>(event);
    }
    s->setInt("k", 99);
    // Asking for the location saves first, so code that opens the returned path itself finds the
    // current 99.
    EXPECT_EQ(s->getLocationPath(), dir.file("prefs.xml"));
    EXPECT_NE(fileText().find("value=\"99\""), std::string::npos);
    s->setInt("k", 100);
    s.reset();
    EXPECT_NE(fileText().find("value=\"100\""), std::string::npos);
    h.step();  // the removed hook and listener are not called
}

TEST_F(KeyValueStoreTest, TheSharedStoreUsesItsConfiguredPlaceAndPersistsWhenReplaced) {
    const char* old = std::getenv("SAUCEBRIDGE_DATA_DIR");
    // The text is copied because a later setenv may invalidate the pointer from getenv. The
    // pointer is still used below to tell an unset variable from an empty one, and the variable is
    // put back before the shared store is used.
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
    // Nothing here calls persist(), so the value can reach shared.xml only through the replacement
    // of the store below.
    KeyValueStore::shared().setInt("k", 1);
    o.fileName = "other.xml";
    KeyValueStore::configureShared(o);  // the first one persists as it goes
    EXPECT_NE(readWholeFile(dir.file("shared.xml")).find("value=\"1\""), std::string::npos);
    // The new shared store works on other.xml and must not inherit values from the one it
    // replaced.
    EXPECT_EQ(KeyValueStore::shared().getInt("k", 0), 0);
    o.directory = "/nonexistent-dir";
    KeyValueStore::configureShared(o);  // leave no store writing into this test's folder
}

}  // namespace
}  // namespace engine
