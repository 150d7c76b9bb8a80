/*
 * Checks a flat dictionary of texts read from property-list XML. The first tests load fixture
 * files, the next parse text held in memory, and the last go through the shared cache with a
 * temporary asset root. Texts are handed out as views, so copying, moving, clearing and evicting
 * are all tested for whether the text behind a view survives. Missing or malformed files must give
 * an empty dictionary and one log line.
 */
#include "engine/resources/TextDictionary.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"
#include "engine/testing/TempDir.h"

namespace {

class TextDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({SB_TEST_DATA_DIR "/resources"});
    }
    void TearDown() override { engine::FileUtils::instance().reset(); }
};

TEST_F(TextDictionaryTest, EveryValueReadsAsText) {
    engine::LogCapture log;
    const engine::TextDictionary d = engine::TextDictionary::load("texts.xml");
    EXPECT_EQ(log.count(), 0u);
    EXPECT_EQ(d.size(), 7u);
    EXPECT_EQ(d.get("Level_Info_Lang_2"), "Level %d");
    EXPECT_EQ(d.get("Game_Food_Combo_3_Language_4"), "คอมโบ 3");
    EXPECT_EQ(d.get("Number"), "12");
    EXPECT_EQ(d.get("Flag"), "true");
    // A container has no text of its own and reads as empty; contains tells it from a missing key.
    EXPECT_EQ(d.get("Nested"), "");
    EXPECT_TRUE(d.contains("Nested"));
    EXPECT_EQ(d.get("null"), "(gap)");
}

TEST_F(TextDictionaryTest, MissingKeyGivesEmptyTextSilently) {
    const engine::TextDictionary d = engine::TextDictionary::load("texts.xml");
    // Started after the load, so that it counts what the lookups log.
    engine::LogCapture log;
    EXPECT_EQ(d.get("Level_Info_Lang_9"), "");
    EXPECT_FALSE(d.contains("Level_Info_Lang_9"));
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(TextDictionaryTest, MissingOrBrokenFilesGiveEmptyAndOneLogLine) {
    for (const char* name : {"gone.xml", "texts_broken.xml", "wrong_root.plist",
                             "orphan_value.plist", "empty.plist"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        const engine::TextDictionary d = engine::TextDictionary::load(name);
        EXPECT_TRUE(d.empty());
        ASSERT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.contains(name));
    }
}

TEST_F(TextDictionaryTest, AgreesWithThePropertyListReader) {
    // Both readers get the same bytes, and the property-list tree serves as the reference for the
    // dictionary.
    const std::string bytes = engine::FileUtils::instance().getStringFromFile("texts.xml");
    const engine::TextDictionary d = engine::TextDictionary::parse(bytes);
    const engine::PlistValue tree = engine::parsePropertyList(bytes);
    // The loop walks the tree's keys only; equal sizes rule out extra keys in the dictionary.
    ASSERT_EQ(d.size(), tree.size());
    for (const auto& [key, value] : tree.asDict()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(d.get(key), value.asString());
    }
}

}  // namespace

namespace {

TEST(TextDictionaryParseTest, LastValueWinsAndCopiesAndMovesKeepTheirTexts) {
    engine::TextDictionary d = engine::TextDictionary::parse(
        "<plist><dict><key>k</key><string>a</string><key>s</key><true/><key>k</key><string>b</"
        "string></dict></plist>");
    // Three pairs give two entries, since the second "k" replaces the first.
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.get("k"), "b");
    // A short dictionary: its texts must not live inside a moved-from object.
    engine::TextDictionary moved = std::move(d);
    // A short std::string commonly keeps its characters inside itself, so views into one would
    // still point into d after the move.
    EXPECT_EQ(moved.get("k"), "b");
    engine::TextDictionary copy = moved;
    // The source of the copy is overwritten here, so copy can still answer "b" only from texts of
    // its own.
    moved = engine::TextDictionary::parse("<dict><key>k</key><string>c</string></dict>");
    EXPECT_EQ(copy.get("k"), "b");
    EXPECT_EQ(copy.get("s"), "true");
    EXPECT_EQ(moved.get("k"), "c");
    copy = moved;
    EXPECT_EQ(copy.get("k"), "c");
    // Assignment replaces the whole content and merges nothing, so the old key "s" is gone.
    EXPECT_FALSE(copy.contains("s"));
}

// A document in UTF-16 or Latin-1 can decode to more UTF-8 bytes than the
// file holds (three for each two-byte CJK character, two for each Latin-1
// letter with an accent).
TEST(TextDictionaryParseTest, TextsLongerDecodedThanTheFileComeWhole) {
    // 400 characters of three bytes make 1200 bytes of UTF-8. The UTF-16 document below takes 2
    // bytes for the mark, 84 for the tags and key and 800 for the text, 886 in all.
    const std::string cjk = [] {
        std::string s;
        for (int i = 0; i < 400; ++i) s += "\xe9\x97\x9c";  // U+95DC
        return s;
    }();
    // Builds a UTF-16 document from an ASCII template, with count copies of fill in place of the
    // '@'. The template must contain an '@', because the loops take its position as their bound.
    const auto utf16le = [](const std::string& ascii, char16_t fill, int count) {
        std::string out = "\xff\xfe";  // byte order mark
        const auto put = [&out](char16_t c) {
            // The low byte goes first, as the mark above announces: U+95DC becomes dc 95.
            out += static_cast<char>(c & 0xff);
            out += static_cast<char>(c >> 8);
        };
        const size_t at = ascii.find('@');
        for (size_t i = 0; i < at; ++i) put(static_cast<char16_t>(ascii[i]));
        for (int i = 0; i < count; ++i) put(fill);
        for (size_t i = at + 1; i < ascii.size(); ++i) put(static_cast<char16_t>(ascii[i]));
        return out;
    };
    // Each of the 600 letters takes one byte here and two in UTF-8, so the decoded text has 1200
    // bytes.
    const std::string latin1Accents(600, '\xe9');
    std::string latin1Decoded;
    for (int i = 0; i < 600; ++i) latin1Decoded += "\xc3\xa9";
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"utf-16", utf16le("<dict><key>k</key><string>@</string></dict>", u'\u95dc', 400), cjk},
        {"latin-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><dict><key>k</key><string>" +
             latin1Accents + "</string></dict>",
         latin1Decoded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::TextDictionary d = engine::TextDictionary::parse(c.bytes);
        ASSERT_EQ(d.size(), 1u);
        // Guards the test data: the case says something only while the decoded text is longer than
        // its document.
        EXPECT_GT(c.text.size(), c.bytes.size());
        EXPECT_EQ(d.get("k"), c.text);
        const engine::TextDictionary copy = d;
        EXPECT_EQ(copy.get("k"), c.text);
    }
}

// A key or text of nothing but a space, a newline or a tab is kept as it
// stands, as the property-list reader keeps it.
TEST(TextDictionaryParseTest, WhitespaceOnlyKeysAndTextsAreKept) {
    for (const std::string ws : {" ", "\n", "\t"}) {
        SCOPED_TRACE(testing::PrintToString(ws));
        const std::string bytes = "<plist><dict><key></key><string>empty key</string><key>" + ws +
                                  "</key><string>" + ws + "</string></dict></plist>";
        const engine::TextDictionary d = engine::TextDictionary::parse(bytes);
        // Trimmed whitespace would turn the second key into "" and leave a single entry.
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d.get(""), "empty key");
        EXPECT_EQ(d.get(ws), ws);
        EXPECT_EQ(engine::parsePropertyList(bytes).getString(ws), ws);
    }
}

TEST(TextDictionaryParseTest, ManyKeysAllResolve) {
    std::string xml = "<plist><dict>";
    // The number in each text is seven times that in its key, so for every key but Key_0 a mix-up
    // of key and text numbers would show.
    for (int i = 0; i < 3000; ++i) {
        xml += "<key>Key_" + std::to_string(i) + "</key><string>Text " + std::to_string(i * 7) +
               "</string>";
    }
    xml += "</dict></plist>";
    const engine::TextDictionary d = engine::TextDictionary::parse(xml);
    ASSERT_EQ(d.size(), 3000u);
    // Steps of 97 look at 31 keys spread from Key_0 to Key_2910.
    for (int i = 0; i < 3000; i += 97)
        EXPECT_EQ(d.get("Key_" + std::to_string(i)), "Text " + std::to_string(i * 7));
    EXPECT_EQ(d.get("Key_3000"), "");
}

}  // namespace

namespace {

// Dictionaries of a temporary asset root, through the cache.
class SharedDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setAssetRoot(dir.path());
        // The cache belongs to the class and outlives each test, so it is emptied on both sides to
        // keep entries and counts apart.
        engine::TextDictionary::cache().clear();
    }
    void TearDown() override {
        engine::TextDictionary::cache().clear();
        engine::FileUtils::instance().reset();
    }
    void write(const std::string& text) {
        dir.write("d.xml", "<plist><dict><key>k</key><string>" + text + "</string></dict></plist>");
    }
    // The tests compare this count before and after a step and do not rely on where it starts.
    size_t reads() const { return engine::FileUtils::instance().readCount(); }

    engine::testing::TempDir dir;
};

TEST_F(SharedDictionaryTest, IsReadOnceAndItsViewsOutliveTheCache) {
    write("first");
    const auto d = engine::TextDictionary::shared("d.xml");
    // The view points into text owned by the dictionary, which d keeps alive.
    const std::string_view view = d->get("k");
    EXPECT_EQ(view, "first");
    const size_t before = reads();
    // The file now differs from the cached dictionary, so "first" below shows that the cache
    // answered.
    write("second");
    EXPECT_EQ(engine::TextDictionary::shared("d.xml"), d);
    EXPECT_EQ(engine::TextDictionary::shared("d.xml")->get("k"), "first");
    EXPECT_EQ(reads(), before) << "a second use does not touch the file";
    // From here on d holds the old dictionary, and the next use must read the file again.
    engine::TextDictionary::cache().clear();
    EXPECT_EQ(view, "first") << "the holder keeps its views";
    EXPECT_EQ(engine::TextDictionary::shared("d.xml")->get("k"), "second");
    EXPECT_EQ(reads(), before + 1);
}

TEST_F(SharedDictionaryTest, MissingOrBrokenFilesAreReadAgain) {
    // The file is empty, cut off, or well formed with no entries. The cache must keep none of
    // these results, as the repaired file has to be seen without a clear in between.
    for (const char* broken : {"", "<plist><dict><key>k</key>", "<plist><dict/></plist>"}) {
        SCOPED_TRACE(broken);
        engine::TextDictionary::cache().clear();
        std::filesystem::remove(dir.file("d.xml"));
        engine::LogCapture log;
        EXPECT_TRUE(engine::TextDictionary::shared("d.xml")->empty());
        EXPECT_EQ(log.count(), 1u);
        dir.write("d.xml", broken);
        EXPECT_TRUE(engine::TextDictionary::shared("d.xml")->empty());
        write("fixed");
        EXPECT_EQ(engine::TextDictionary::shared("d.xml")->get("k"), "fixed");
        // Only the successful read left an entry.
        EXPECT_EQ(engine::TextDictionary::cache().size(), 1u);
    }
}

TEST_F(SharedDictionaryTest, TheBoundEvictsOldDictionariesButNotTheirHoldersViews) {
    write("kept");
    const auto d = engine::TextDictionary::shared("d.xml");
    // The 80 characters of big.xml have to push the older dictionary out under this bound.
    engine::TextDictionary::cache().setByteLimit(150);
    dir.write("big.xml", "<plist><dict><key>b</key><string>" + std::string(80, 'x') +
                             "</string></dict></plist>");
    EXPECT_EQ(engine::TextDictionary::shared("big.xml")->get("b").size(), 80u);
    EXPECT_FALSE(engine::TextDictionary::cache().contains(dir.file("d.xml")));
    // Eviction drops the cache's reference, not the one held by d.
    EXPECT_EQ(d->get("k"), "kept");
    // TearDown does not restore the limit, so it is put back here. The checks above are EXPECTs,
    // which let the test run on to this line even when one fails.
    engine::TextDictionary::cache().setByteLimit(engine::TextDictionary::kCacheBytes);
}

}  // namespace
