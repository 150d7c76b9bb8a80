/*
 * Pins down the property-list reader and the value tree it returns. Some tests load fixture files
 * through the file lookup, others hand XML text to the parser or build values in code. Two rules
 * run through them: lookups and conversions give a default where nothing fits, and a document that
 * cannot be read gives a null value and one log line. The last test covers the geometry strings,
 * which are parsed apart from the tree.
 */
#include "engine/resources/PropertyList.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace {

using engine::PlistValue;

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setSearchPaths({SB_TEST_DATA_DIR "/resources"});
    }
    void TearDown() override { engine::FileUtils::instance().reset(); }
};

TEST_F(PropertyListTest, ReadsEveryTypeNested) {
    engine::LogCapture log;
    const PlistValue v = engine::loadPropertyList("values.plist");
    ASSERT_TRUE(v.isDict());
    EXPECT_EQ(log.count(), 0u);
    EXPECT_EQ(v.size(), 9u);
    EXPECT_EQ(v.getString("name"), "Sauce & Bridge");
    // The type is checked on its own, because getInt would also accept a text such as "42".
    EXPECT_EQ(v["count"].type(), PlistValue::Type::Integer);
    EXPECT_EQ(v.getInt("count"), 42);
    EXPECT_EQ(v.getInt("negative"), -7);
    EXPECT_DOUBLE_EQ(v["ratio"].asDouble(), 0.25);
    EXPECT_TRUE(v.getBool("on"));
    // The default is the opposite of the expected value, so false shows that the key was found.
    EXPECT_FALSE(v.getBool("off", true));
    // An empty string element is a string and not null, so it stays distinct from a missing key.
    EXPECT_TRUE(v["empty"].isString());
    EXPECT_EQ(v["list"].size(), 3u);
    EXPECT_EQ(v["list"].at(1).asString(), "two");
    EXPECT_FLOAT_EQ(v["list"].at(2)["deep"].at(0).asFloat(), 3.5f);
    engine::Rect rect;
    ASSERT_TRUE(engine::parsePlistRect(v["nested"].getString("rect"), rect));
    EXPECT_EQ(rect, engine::Rect(1, 2, 30, 40));
}

TEST_F(PropertyListTest, LookupsGiveDefaultsInsteadOfThrowing) {
    const PlistValue v = engine::loadPropertyList("values.plist");
    EXPECT_TRUE(v["missing"].isNull());
    // Looking into a null value gives null again, so a chain of lookups needs no check at each
    // link.
    EXPECT_TRUE(v["missing"]["deeper"].at(3).isNull());
    EXPECT_TRUE(v["list"].at(99).isNull());
    EXPECT_TRUE(v["count"]["not a dict"].isNull());
    EXPECT_EQ(v.getInt("missing", 5), 5);
    EXPECT_EQ(v.getString("missing", "dflt"), "dflt");
    EXPECT_EQ(v["list"].getInt("x", 3), 3);  // an array is not a dict
    EXPECT_EQ(v["nested"].asInt(9), 9);      // a dict is not a number
    EXPECT_EQ(v["list"].asString("none"), "none");
    EXPECT_TRUE(v["name"].asDict().empty());
    EXPECT_TRUE(v["name"].asArray().empty());
}

TEST(PlistValueTest, ConversionsBetweenScalars) {
    struct Case {
        PlistValue value;
        std::string text;
        int64_t integer;
        double real;
        bool flag;
    };
    // The numbers are read with -1 as the default, so -1 in a row means that no number was found:
    // the text "true" gives -1, while the boolean true gives 1. Fractions are cut, so "1.5" reads
    // as the integer 1. Spaces around a number stay in the text but do not hinder the conversion,
    // as in " 7 ".
    const Case cases[] = {
        {PlistValue("12"), "12", 12, 12.0, true},
        {PlistValue(" 7 "), " 7 ", 7, 7.0, true},
        {PlistValue("1.5"), "1.5", 1, 1.5, true},
        {PlistValue("true"), "true", -1, -1, true},
        {PlistValue("no"), "no", -1, -1, false},
        {PlistValue("abc"), "abc", -1, -1, false},
        {PlistValue(int64_t{-3}), "-3", -3, -3.0, true},
        {PlistValue(0.5), "0.5", 0, 0.5, true},
        {PlistValue(true), "true", 1, 1.0, true},
        {PlistValue(false), "false", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asInt64(-1), c.integer);
        EXPECT_DOUBLE_EQ(c.value.asDouble(-1), c.real);
        // With false as the default, the rows "no" and "abc" show only that neither counts as
        // true.
        EXPECT_EQ(c.value.asBool(false), c.flag);
    }
    // The value fits 64 bits but not an int, and it is neither cut nor clamped.
    EXPECT_EQ(PlistValue("99999999999").asInt(4), 4);  // out of int range: the default
}

TEST(PlistValueTest, BuildsAndCopiesDeeply) {
    PlistValue root;
    // set returns the stored value itself, so the second set writes into the new dictionary and
    // not into root.
    root.set("frames", PlistValue::makeDict()).set("a", PlistValue(int64_t{1}));
    root.set("list", PlistValue::makeArray()).push("x");
    PlistValue copy = root;
    // Replaced after the copy was made: had the two shared their children, copy would lose "a" as
    // well.
    root.set("frames", PlistValue("replaced"));
    EXPECT_EQ(copy["frames"].getInt("a"), 1);
    EXPECT_EQ(copy["list"].at(0).asString(), "x");
    EXPECT_EQ(root.getString("frames"), "replaced");
}

TEST_F(PropertyListTest, MalformedFilesGiveNullAndOneLogLine) {
    for (const char* name :
         {"unclosed.plist", "wrong_root.plist", "orphan_value.plist", "bad_integer.plist",
          "unknown_element.plist", "empty.plist", "binary.plist", "missing.plist"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        const PlistValue v = engine::loadPropertyList(name);
        EXPECT_TRUE(v.isNull());
        ASSERT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.contains(name));
    }
}

TEST(PropertyListParseTest, BareRootsAndDuplicateKeys) {
    // The root container may stand without a plist element around it.
    const PlistValue array =
        engine::parsePropertyList("<array><integer>1</integer><true/></array>");
    ASSERT_TRUE(array.isArray());
    EXPECT_EQ(array.size(), 2u);
    const PlistValue dict = engine::parsePropertyList(
        "<plist><dict><key>k</key><string>a</string><key>k</key><string>b</string></dict></plist>");
    EXPECT_EQ(dict.getString("k"), "b");  // the later value wins
    // The second "k" replaces the first and adds no entry.
    EXPECT_EQ(dict.size(), 1u);
}

// A key or text of nothing but a space, a newline or a tab is kept as it
// stands; it neither reads as "" nor takes the place of the key "".
TEST(PropertyListParseTest, WhitespaceOnlyKeysAndTextsAreKept) {
    for (const std::string ws : {" ", "\n", "\t"}) {
        SCOPED_TRACE(testing::PrintToString(ws));
        const PlistValue dict = engine::parsePropertyList(
            "<dict><key></key><string>empty key</string><key>" + ws + "</key><string>" + ws +
            "</string><key>list</key><array><string>" + ws + "</string></array></dict>");
        // The keys are "", the whitespace and "list". If whitespace were trimmed, the first two
        // would merge and the size would be 2.
        ASSERT_EQ(dict.size(), 3u);
        EXPECT_EQ(dict.getString(""), "empty key");
        // The "?" would appear if the key were missing, which an empty default could hide.
        EXPECT_EQ(dict.getString(ws, "?"), ws);
        EXPECT_EQ(dict["list"].at(0).asString("?"), ws);
    }
}

TEST(PropertyListParseTest, IntegersPastTheRangeSaturate) {
    // A number past the range is clamped to the nearest end of int64_t, and 2.9 loses its fraction
    // to become 2.
    const PlistValue v = engine::parsePropertyList(
        "<array><integer>1e300</integer><integer>-99999999999999999999</integer>"
        "<integer>2.9</integer></array>");
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v.at(0).asInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(v.at(1).asInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(v.at(2).asInt64(), 2);
    EXPECT_EQ(v.at(0).asInt(-1), -1);  // too large for an int: the default
}

TEST(PropertyListParseTest, DeepNestingIsRefused) {
    std::string deep;
    for (int i = 0; i < 400; ++i) deep += "<array>";
    for (int i = 0; i < 400; ++i) deep += "</array>";
    engine::LogCapture log;
    EXPECT_TRUE(engine::parsePropertyList(deep, "deep").isNull());
    EXPECT_EQ(log.count(), 1u);
}

// 256 containers nest, whatever the innermost value; one more is refused.
TEST(PropertyListParseTest, NestingStopsAt256Levels) {
    // Opens levels - 1 containers around inner, which brings the last level itself. Odd levels are
    // arrays and even ones dictionaries, so both kinds count. For levels = 3 the text is
    // <array><dict><key>k</key>, then inner, then </dict></array>; the closing loop runs backwards
    // so that the tags match.
    const auto nested = [](int levels, const std::string& inner) {
        std::string text;
        for (int i = 1; i < levels; ++i) text += i % 2 ? "<array>" : "<dict><key>k</key>";
        text += inner;
        for (int i = levels - 1; i >= 1; --i) text += i % 2 ? "</array>" : "</dict>";
        return text;
    };
    for (const std::string inner :
         {"<array><string>x</string></array>", "<array/>", "<dict><key>a</key><true/></dict>"}) {
        SCOPED_TRACE(inner);
        engine::LogCapture log;
        EXPECT_FALSE(engine::parsePropertyList(nested(256, inner)).isNull());
        EXPECT_TRUE(engine::parsePropertyList(nested(257, inner)).isNull());
        // One capture spans both parses, so a single line means that 256 levels pass silently and
        // 257 are reported once.
        EXPECT_EQ(log.count(), 1u);
    }
}

TEST(PlistGeometryTest, PointsSizesAndRects) {
    engine::Vec2 p;
    engine::Size s;
    engine::Rect r;
    // Spaces inside the braces are accepted, as the first point shows.
    EXPECT_TRUE(engine::parsePlistPoint("{ 1.5, -2 }", p));
    EXPECT_EQ(p, engine::Vec2(1.5f, -2.f));
    EXPECT_TRUE(engine::parsePlistSize("{24,16}", s));
    EXPECT_EQ(s, engine::Size(24, 16));
    EXPECT_TRUE(engine::parsePlistRect("{{0, 4},{20,10}}", r));
    EXPECT_EQ(r, engine::Rect(0, 4, 20, 10));
    // The bad texts have too few or too many numbers, lack a brace, hold letters or nest pairs;
    // each must leave the caller's value as it was.
    for (const char* bad : {"", "{1}", "{1,2,3}", "1,2", "{a,b}", "{{1,2},{3}}", "{1,2"}) {
        SCOPED_TRACE(bad);
        engine::Vec2 untouched{9, 9};
        EXPECT_FALSE(engine::parsePlistPoint(bad, untouched));
        EXPECT_EQ(untouched, engine::Vec2(9, 9));
    }
    // A rectangle needs an inner pair for the origin and one for the size, so a lone pair is
    // refused.
    EXPECT_FALSE(engine::parsePlistRect("{1,2}", r));
}

}  // namespace
