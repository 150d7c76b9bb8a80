/*
 * Checks how a label turns its text, font size and wrap width into lines, sizes and positions.
 * Most tests name a font that does not exist, so the fixed estimate applies and the expected
 * values can be worked out by hand; a few use font files or a digit image. The fixture clears the
 * shared font and texture caches around each test, because several tests count log messages and a
 * font remembered from an earlier one could change the count. Tests set a property and read the
 * new layout straight back, with no frame run in between.
 */
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/text/FontMetrics.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

// A font that is not there measures by the estimate: at size 20 a narrow
// character is 10 wide, a wide one 20, a combining mark 0, a line 25 high.
constexpr const char* kNoFont = "GameFonts/NotThere.ttf";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::text::FontMetrics::clearCache();
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().setSearchPaths({SB_ASSET_DIR, SB_TEST_DATA_DIR});
    }
    void TearDown() override {
        engine::text::FontMetrics::clearCache();
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
    }

    // A wrap of 0 leaves the label's line width unset, so its text breaks only at '\n'.
    static Label* estimated(const std::string& text, float wrap = 0) {
        Label* l = Label::createWithTTF(text, kNoFont, 20);
        if (wrap > 0) l->setMaxLineWidth(wrap);
        return l;
    }
    static std::vector<std::string> lines(const Label* l) {
        std::vector<std::string> out;
        for (const Label::Line& line : l->getLines()) out.push_back(line.text);
        return out;
    }

    // Built before SetUp and destroyed after TearDown, so the caches are reset while it still
    // exists.
    engine::testing::Harness harness;
};

TEST_F(LabelTest, BasicsTextAnchorAndDump) {
    Label* l = estimated("Hello");
    EXPECT_EQ(l->getString(), "Hello");
    EXPECT_EQ(l->describe(), "Hello");
    EXPECT_STREQ(l->typeName(), "Label");
    EXPECT_EQ(l->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(l->getHorizontalAlignment(), TextHAlignment::Left);
    EXPECT_EQ(l->getVerticalAlignment(), TextVAlignment::Top);
    l->setString("Hi");
    EXPECT_EQ(l->getContentSize(), Size(20, 25));
    l->setString("");
    // Empty text has no lines at all, so the height is 0 and not one line of 25.
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    EXPECT_EQ(l->getStringNumLines(), 0);
}

TEST_F(LabelTest, EstimateFromSizeAndCharacters) {
    struct Case {
        const char* text;
        Size size;
    };
    // Width is that of the widest line and height is 25 per line: "a\nbb\n" gives 2 x 10 and 3 x
    // 25. The last text is written as two literals because a hex escape takes in every hex digit
    // after it, and 'a' is one.
    const Case cases[] = {
        {"abcd", {40, 25}},
        {"中文", {40, 25}},     // wide
        {"한국", {40, 25}},     // wide
        {"กิ", {10, 25}},        // Thai consonant and its vowel mark
        {"a\nbb\n", {20, 75}},  // lines end at '\n', an empty last line too
        {"\xff"
         "a",
         {20, 25}},  // an invalid byte reads as one character
    };
    // Must exist before the first label is made, since that label is the one that reports the
    // missing font.
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = estimated(c.text);
        EXPECT_FALSE(l->hasFontMetrics());
        EXPECT_EQ(l->getContentSize(), c.size);
    }
    EXPECT_EQ(log.count(), 1u);  // the missing font, once
    EXPECT_TRUE(log.contains(kNoFont));
}

TEST_F(LabelTest, FreeTypeMetricsWhenTheFontExists) {
    Label* narrow = Label::createWithTTF("iiii", "GameFonts/Fonts_Sea.ttf", 20);
    Label* wide = Label::createWithTTF("WWWW", "GameFonts/Fonts_Sea.ttf", 20);
    ASSERT_TRUE(narrow->hasFontMetrics()) << "scripts/setup installs fonts-dejavu-core";
    // The estimate would make both labels 40 wide and fail this, so passing shows that real
    // advances are used.
    EXPECT_LT(narrow->getContentSize().width * 2, wide->getContentSize().width);
    const float lineHeight = narrow->getLineHeight();
    EXPECT_GT(lineHeight, 20.f);
    EXPECT_NE(lineHeight, engine::text::FontMetrics::estimatedLineHeight(20));
    EXPECT_FLOAT_EQ(narrow->getContentSize().height, lineHeight);
    // Twice the size, twice the measure.
    Label* big = Label::createWithTTF("WWWW", "GameFonts/Fonts_Sea.ttf", 40);
    // The tolerance of 1 leaves room for advances that do not scale exactly with the size.
    EXPECT_NEAR(big->getContentSize().width, 2 * wide->getContentSize().width, 1.0);
    // Characters the font lacks (Thai here) fall back to the estimate.
    Label* thai = Label::createWithTTF("กขค", "GameFonts/Fonts_tha.ttf", 20);
    EXPECT_FLOAT_EQ(thai->getContentSize().width, 30.f);
}

TEST_F(LabelTest, BrokenFontFileMeasuresByEstimateAndLogsOnce) {
    engine::LogCapture log;
    Label* a = Label::createWithTTF("abc", "text/broken.ttf", 20);
    Label* b = Label::createWithTTF("abcd", "text/broken.ttf", 20);
    EXPECT_FALSE(a->hasFontMetrics());
    EXPECT_EQ(a->getContentSize(), Size(30, 25));
    EXPECT_EQ(b->getContentSize(), Size(40, 25));
    // The second label uses the same broken file and must not report it again.
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.contains("broken.ttf"));
}

TEST_F(LabelTest, WrapsAtSpacesAndBreaksLongWords) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    // At 75, "aaa bbb" takes 70 and " ccc" would bring it to 110, so the break falls at the space.
    // In "ab cdefgh" at 45 the long word starts on a line of its own, although "ab c" would fit,
    // and is then cut after four characters (40).
    const std::vector<Case> cases = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},  // exactly the width fits
        {"aaa   bbb", 50, {"aaa", "bbb"}},        // spaces at a break go
        {"aaaaaaaaaa", 45, {"aaaa", "aaaa", "aa"}},
        {"ab cdefgh", 45, {"ab", "cdef", "gh"}},
        {"a\n\nb", 100, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = estimated(c.text, c.wrap);
        EXPECT_EQ(lines(l), c.lines);
        EXPECT_LE(l->getContentSize().width, c.wrap);
        // Empty lines count too: "a\n\nb" is three lines, 75 high.
        EXPECT_EQ(l->getContentSize().height, 25.f * static_cast<float>(c.lines.size()));
    }
    Label* l = estimated("aaa bbb ccc", 75);
    EXPECT_EQ(l->getLines()[0].width, 70.f);  // trailing space not counted
}

TEST_F(LabelTest, ScriptsWithoutSpacesBreakBetweenCharacters) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    // Two wide characters take 40 and a third would need 60, over the 50 allowed. A mark adds no
    // width, so two marked consonants take 20 and a third would pass 25. In the leading vowel case
    // three characters would fit in 35, but that would leave a vowel at the line's end, so each
    // line stops at 20.
    const std::vector<Case> cases = {
        {"中文字体测试", 50, {"中文", "字体", "测试"}},
        {"กขคงจฉชซ", 35, {"กขค", "งจฉ", "ชซ"}},
        {"กิกิกิกิ", 25, {"กิกิ", "กิกิ"}},          // a mark stays with its consonant
        {"เกเกเก", 35, {"เก", "เก", "เก"}},  // a leading vowel stays with what follows
        {"ok中文", 35, {"ok", "中", "文"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines(estimated(c.text, c.wrap)), c.lines);
    }
}

TEST_F(LabelTest, LineBreakWithoutSpaceBreaksAnyScript) {
    Label* l = estimated("ab cdefgh", 45);
    l->setLineBreakWithoutSpace(true);
    // The space is now an ordinary character: four of them, 40 wide, fill each line whether or not
    // a word ends there.
    EXPECT_EQ(lines(l), (std::vector<std::string>{"ab c", "defg", "h"}));
    l->setLineBreakWithoutSpace(false);
    // Switching back lays the same label out again; the earlier breaks are not kept.
    EXPECT_EQ(lines(l), (std::vector<std::string>{"ab", "cdef", "gh"}));
}

TEST_F(LabelTest, OutlineShadowKerningAndLineHeight) {
    Label* l = estimated("abc");
    l->enableShadow({32, 32, 32, 255}, {2, -2}, 0);
    EXPECT_EQ(l->getContentSize(), Size(30, 25));  // shadows add nothing
    EXPECT_TRUE(l->isShadowEnabled());
    EXPECT_EQ(l->getShadowOffset(), Size(2, -2));
    l->enableOutline({189, 91, 0, 255}, 2);
    // The outline adds its width on both sides: 30 + 2 x 2 and 25 + 2 x 2.
    EXPECT_EQ(l->getContentSize(), Size(34, 29));
    EXPECT_EQ(l->getOutlineColor(), engine::Color4B(189, 91, 0, 255));
    l->setAdditionalKerning(3);
    EXPECT_EQ(l->getContentSize(), Size(40, 29));  // two gaps of 3
    l->setString("abc\nd");
    l->setLineHeight(30);
    // Two lines of 30 plus 4 of outline give 64; the width still comes from "abc".
    EXPECT_EQ(l->getContentSize(), Size(40, 64));
    l->disableEffects();
    EXPECT_FALSE(l->isOutlineEnabled());
    EXPECT_FALSE(l->isShadowEnabled());
    // Only the outline and shadow go. Kerning and line height stay: 30 + 2 x 3 wide, 2 x 30 high.
    EXPECT_EQ(l->getContentSize(), Size(36, 60));
    l->setLineHeight(0);  // back to the font's
    EXPECT_EQ(l->getLineHeight(), 25.f);
}

TEST_F(LabelTest, DimensionsAndAlignmentPlaceTheLines) {
    Label* l = Label::createWithTTF("aaaa bb", kNoFont, 20, {60, 100}, TextHAlignment::Center,
                                    TextVAlignment::Center);
    EXPECT_EQ(l->getContentSize(), Size(60, 100));
    ASSERT_EQ(lines(l), (std::vector<std::string>{"aaaa", "bb"}));
    // Two lines of 25 centred in 100: the first line's box starts 25 below the top.
    EXPECT_EQ(l->getLines()[0].x, 10.f);
    EXPECT_EQ(l->getLines()[0].y, 50.f);
    EXPECT_EQ(l->getLines()[1].x, 20.f);
    EXPECT_EQ(l->getLines()[1].y, 25.f);
    l->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    // Right alignment leaves 60 - 20 = 40 before "bb", and at the bottom the last line rests on y
    // 0.
    EXPECT_EQ(l->getLines()[1].x, 40.f);
    EXPECT_EQ(l->getLines()[1].y, 0.f);
    l->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_EQ(l->getLines()[0].y, 75.f);
    // A width alone: the height follows the text; the narrower wrap wins.
    l->setDimensions(100, 0);
    l->setMaxLineWidth(45);
    // At 100 the text, 70 wide, would be one line; the limit of 45 makes it two, 50 high, while
    // the box keeps its width of 100.
    EXPECT_EQ(l->getContentSize(), Size(100, 50));
}

TEST_F(LabelTest, CharacterMapLabelsMeasureByCells) {
    Label* digits = Label::createWithCharMap("Sample/Digits.png", 20, 30, '0');
    ASSERT_NE(digits->getTexture(), nullptr);
    EXPECT_EQ(digits->getKind(), Label::Kind::CharMap);
    digits->setString("1234");
    EXPECT_EQ(digits->getContentSize(), Size(80, 30));
    // The index is the distance from the first character given, '0'. A space comes before it and
    // so has no cell.
    EXPECT_EQ(digits->cellIndexOf(U'7'), 7);
    EXPECT_EQ(digits->cellIndexOf(U' '), -1);
    EXPECT_EQ(digits->describe(), "1234");
    engine::LogCapture log;
    Label* missing = Label::createWithCharMap("Sample/NoDigits.png", 10, 12, '0');
    missing->setString("99");
    // The cell size passed in is enough to measure by, so a missing image still gives 2 x 10 by
    // 12.
    EXPECT_EQ(missing->getContentSize(), Size(20, 12));
    EXPECT_EQ(missing->getTexture(), nullptr);
    EXPECT_EQ(log.count(), 1u);
}

}  // namespace
