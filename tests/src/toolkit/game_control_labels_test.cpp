/*
 * Checks how GameControl turns a key into a label: numbers and then the language id complete the
 * key, the dictionary gives the text, and the language picks the font. GameComData.LanguageId is
 * shared state that the helpers read when called, so tests set it first. Texts with directives of
 * their own are filled in a second step, and shown as they stand when the numbers do not fit.
 * Other tests cover label styles, number labels, digit grouping and the floating hint, which runs
 * on the harness's scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Label.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"

namespace {

using engine::Label;

class LabelsTest : public sbtest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The entry named "null" catches a key with a gap in its numbers: such a lookup lands
        // there and shows "(gap)", which tells it apart from a missing key, which shows nothing.
        writeDictionary("Words", entry("Level_Info_Lang_2", "L2") +
                                     entry("Level_Info_Lang_7", "L7") +
                                     entry("Game_Food_Combo_3_Language_4", "C3T") +
                                     entry("Scene_1_Food_Name_4_Lang_2", "F14") +
                                     entry("A_7_8_9_Lang_2", "ABC") + entry("null", "(gap)") +
                                     entry("Plain_Key", "plain"));
    }

    // The dictionary "Formats" holding one text under "Fmt_Lang_2".
    void writeFormat(const std::string& text) {
        writeDictionary("Formats", entry("Fmt_Lang_2", text));
    }
};

// One lookup: up to three numbers for the key, where -1 means not given, then the language that
// fills the last placeholder.
struct KeyCase {
    const char* format;
    int k1, k2, k3;
    int language;
    const char* text;
};

// For example, Game_Food_Combo_%d_Language_%d with 3 and language 4 becomes
// Game_Food_Combo_3_Language_4, whose text is "C3T". A -1 that comes before a given number, or
// fewer numbers than the format needs, gives the key "null" instead.
TEST_F(LabelsTest, KeysTakeTheirIntsAndTheLanguageLast) {
    const KeyCase cases[] = {
        {"Level_Info_Lang_%d", -1, -1, -1, 2, "L2"},
        {"Game_Food_Combo_%d_Language_%d", 3, -1, -1, 4, "C3T"},
        {"Scene_%d_Food_Name_%d_Lang_%d", 1, 4, -1, 2, "F14"},
        {"A_%d_%d_%d_Lang_%d", 7, 8, 9, 2, "ABC"},
        {"Level_Info_Lang_%d", -1, -1, -1, 7, "L7"},  // any id still goes into the key
        {"Scene_%d_Food_Name_%d_Lang_%d", -1, 4, -1, 2, "(gap)"},
        {"A_%d_%d_%d_Lang_%d", 7, -1, 9, 2, "(gap)"},
        {"Level_Info_Lang_%d", -1, -1, -1, 3, ""},  // missing key
        {"Plain_Key", -1, -1, -1, 2, "plain"},      // no placeholder: the id is not used
        {"Level_%s_Lang_%d", -1, -1, -1, 2, ""},    // not a key format: logged, not found
        {nullptr, -1, -1, -1, 2, ""},
    };
    for (const KeyCase& c : cases) {
        GameComData.LanguageId = c.language;
        Label* label = GameControl::GetLabelUtilsName("Words", 30, c.format, c.k1, c.k2, c.k3);
        // Even a null format or a missing key must give a label, because callers use the result at
        // once.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text) << (c.format ? c.format : "(null)");
        EXPECT_EQ(label->getFontSize(), 30.f);
    }
}

TEST_F(LabelsTest, MissingKeysAndDictionariesGiveEmptyLabels) {
    engine::LogCapture log;
    EXPECT_EQ(GameControl::GetLabelUtilsName("Words", 20, "Nope_%d", -1, -1, -1)->getString(), "");
    // A missing key is silent: no log line may mention it.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Nope"), std::string::npos);
    // The key does exist in Words for language 2, so the empty text shows that this helper does
    // not look there.
    EXPECT_EQ(
        GameControl::GetLabelUtilsNameNoXml(20, "Level_Info_Lang_%d", -1, -1, -1)->getString(), "");
    EXPECT_EQ(
        GameControl::GetLabelUtilsName("Absent", 20, "Level_Info_Lang_%d", -1, -1, -1)->getString(),
        "");
    // The XML breaks off after a key without a value. A file that cannot be parsed has to act like
    // a dictionary without entries.
    writeAsset("GameFonts/Broken.xml", "<plist><dict><key>a</key>");
    EXPECT_EQ(GameControl::GetLabelUtilsName("Broken", 20, "a", -1, -1, -1)->getString(), "");
}

TEST_F(LabelsTest, TheLanguagePicksTheFont) {
    // Languages 1 and 2 share a font, and ids outside 0 to 4 fall back to that same one.
    const std::pair<int, const char*> fonts[] = {
        {0, "fonts_cn"},  {1, "Fonts_Sea"}, {2, "Fonts_Sea"}, {3, "Fonts_ko"},
        {4, "Fonts_tha"}, {5, "Fonts_Sea"}, {-1, "Fonts_Sea"}};
    for (const auto& [language, font] : fonts) {
        GameComData.LanguageId = language;
        const std::string file = std::string("GameFonts/") + font + ".ttf";
        EXPECT_EQ(
            GameControl::GetLabelUtilsName("Words", 20, "Plain_Key", -1, -1, -1)->getFontFile(),
            file)
            << language;
        // Here the language comes from the argument, yet it leads to the same font as the global
        // one does above.
        EXPECT_EQ(GameControl::GetFontsLangName(language, "Plain_Key", 20)->getFontFile(), file);
    }
    // The settings screen's language names: the key itself, in another language's font.
    GameComData.LanguageId = 2;
    writeDictionary("SelectLevelInfo", entry("Plain_Key", "Thai name"));
    // The global language is 2 but the argument is 4, and the font follows the argument. The key
    // has no placeholder and is looked up as it is.
    Label* label = GameControl::GetFontsLangName(4, "Plain_Key", 26);
    EXPECT_EQ(label->getString(), "Thai name");
    EXPECT_EQ(label->getFontFile(), "GameFonts/Fonts_tha.ttf");
}

// A text with the numbers meant for it; -1 as the second means there is just one. The flag tells
// whether a refusal must be logged.
struct FilledCase {
    const char* text;
    int first, second;
    const char* shown;
    bool logged;
};

// A text is filled when its directives match the given numbers in count and type. "%%" is not
// counted, so "Save %d%%" with 20 becomes "Save 20%". Anything else is shown unchanged and logged,
// because printf would read arguments that are not there or misread those that are.
TEST_F(LabelsTest, DictionaryFormatsAreFilledSafelyOrShownUnfilled) {
    const FilledCase cases[] = {
        {"Level %d", 5, -1, "Level 5", false},
        {"%d/%d", 3, 10, "3/10", false},
        {"Save %d%%", 20, -1, "Save 20%", false},
        {"%s", 1, -1, "%s", true},
        {"%n%n%n", 1, -1, "%n%n%n", true},
        {"%s%s%s%s%s%s%s%s", 1, 2, "%s%s%s%s%s%s%s%s", true},
        {"%d and %d and %d", 1, 2, "%d and %d and %d", true},  // too many directives
        {"just %d", 1, 2, "just %d", true},                    // too few
        {"%x", 255, -1, "%x", true},
    };
    for (const FilledCase& c : cases) {
        writeFormat(c.text);
        engine::LogCapture log;
        // Two steps: the language completes the key to Fmt_Lang_2, then the two numbers go into
        // the text found there.
        Label* label =
            GameControl::GetLabelUtilsNameNum("Formats", 24, "Fmt_Lang_%d", c.first, c.second);
        EXPECT_EQ(label->getString(), c.shown) << c.text;
        EXPECT_EQ(log.contains("TextFormat"), c.logged) << c.text;
    }
    writeFormat("x%.1f (%.1f)");
    // 0.25 lies exactly between 0.2 and 0.3 in binary, and the tie goes to the even digit, hence
    // 0.2.
    EXPECT_EQ(
        GameControl::GetLabelUtilsNameNum("Formats", 24, "Fmt_Lang_%d", 1.5f, 0.25f)->getString(),
        "x1.5 (0.2)");
    writeFormat("x%.1f");
    // For floats, too, a second value of -1 means not given, so one directive is enough.
    EXPECT_EQ(
        GameControl::GetLabelUtilsNameNum("Formats", 24, "Fmt_Lang_%d", 2.0f, -1.0f)->getString(),
        "x2.0");
    writeFormat("%d");
    // A float does not fit %d, so the text stays unfilled.
    EXPECT_EQ(
        GameControl::GetLabelUtilsNameNum("Formats", 24, "Fmt_Lang_%d", 2.0f, -1.0f)->getString(),
        "%d");
}

TEST_F(LabelsTest, InfoStylesSetTheirLookAndKeepDefaultsForZeroLayout) {
    writeDictionary("SelectLevelInfo", entry("Title_Lang_2", "Title"));
    engine::Node* parent = engine::Node::create();
    // After the font size come the line width, the line height, the alignment and the kerning.
    // Zero for width, height or kerning leaves the label's default alone.
    Label* plain = GameControl::CreateLabelUtilsInfo("Title_Lang_%d", 0, parent, 4, {10, 20}, 30, 0,
                                                     0, engine::TextHAlignment::Right, 0);
    EXPECT_EQ(plain->getString(), "Title");
    EXPECT_EQ(plain->getParent(), parent);
    EXPECT_EQ(plain->getLocalZOrder(), 4);
    EXPECT_EQ(plain->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(plain->getColor(), engine::Color3B(172, 73, 11));
    EXPECT_FALSE(plain->isOutlineEnabled());
    EXPECT_EQ(plain->getMaxLineWidth(), 0.f);
    EXPECT_EQ(plain->getAdditionalKerning(), 0.f);
    EXPECT_EQ(plain->getHorizontalAlignment(), engine::TextHAlignment::Right);
    EXPECT_EQ(plain->getVerticalAlignment(), engine::TextVAlignment::Top);

    // With values other than zero the same arguments take effect: 200 as width, 40 as line height
    // and 3 as kerning. Style 7 adds an outline of width 2.
    Label* outlined = GameControl::CreateLabelUtilsInfo("Title_Lang_%d", 7, parent, 1, {0, 0}, 30,
                                                        200, 40, engine::TextHAlignment::Center, 3);
    EXPECT_EQ(outlined->getColor(), engine::Color3B(252, 192, 66));
    EXPECT_EQ(outlined->getOutlineColor(), engine::Color4B(69, 32, 0, 255));
    EXPECT_EQ(outlined->getOutlineWidth(), 2);
    EXPECT_EQ(outlined->getMaxLineWidth(), 200.f);
    EXPECT_EQ(outlined->getLineHeight(), 40.f);
    EXPECT_EQ(outlined->getAdditionalKerning(), 3.f);

    // Style 2 uses a shadow where style 7 uses an outline; the blur is 0, so its edge is hard.
    Label* shadowed = GameControl::CreateLabelUtilsInfo("Title_Lang_%d", 2, parent, 1, {0, 0}, 30,
                                                        0, 0, engine::TextHAlignment::Left, 0);
    EXPECT_TRUE(shadowed->isShadowEnabled());
    EXPECT_EQ(shadowed->getShadowColor(), engine::Color4B(32, 32, 32, 255));
    EXPECT_EQ(shadowed->getShadowOffset(), engine::Size(2, -2));
    EXPECT_EQ(shadowed->getShadowBlur(), 0);

    // A style that is not known leaves the label bare: it stays white, and even the position (50,
    // 50) is not applied.
    Label* unknown = GameControl::CreateLabelUtilsInfo("Title_Lang_%d", 10, parent, 1, {50, 50}, 30,
                                                       0, 0, engine::TextHAlignment::Left, 0);
    EXPECT_EQ(unknown->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(unknown->getColor(), engine::Color3B::white());
}

TEST_F(LabelsTest, LabelKindsAndNumberKindsSitTwoPointsAbove) {
    writeDictionary("SelectLevelInfo", entry("Kind_Lang_2", "Kind"));
    engine::Node* parent = engine::Node::create();
    Label* text = GameControl::CreateLableAddText("Kind_Lang_%d", DataGame::LabelKind2, parent,
                                                  {100, 100}, 28, 3, 0, 0);
    EXPECT_EQ(text->getString(), "Kind");
    // The helper adds 2 to the y it is given: 100 becomes 102, and 5 becomes 7 for the number
    // below.
    EXPECT_EQ(text->getPosition(), engine::Vec2(100, 102));
    EXPECT_EQ(text->getLocalZOrder(), 3);
    EXPECT_EQ(text->getColor(), engine::Color3B(255, 239, 227));
    EXPECT_EQ(text->getOutlineColor(), engine::Color4B(161, 66, 13, 255));
    EXPECT_EQ(text->getHorizontalAlignment(), engine::TextHAlignment::Center);

    // The number helper takes no z-order and uses 2. Kind 1 is plain white without an outline.
    Label* white = GameControl::GetNumKindLabel(42, DataGame::LabelKind1, parent, {5, 5}, 20);
    EXPECT_EQ(white->getString(), "42");
    EXPECT_EQ(white->getFontFile(), "GameFonts/Fonts_Sea.ttf");
    EXPECT_EQ(white->getColor(), engine::Color3B::white());
    EXPECT_FALSE(white->isOutlineEnabled());
    EXPECT_EQ(white->getPosition(), engine::Vec2(5, 7));
    EXPECT_EQ(white->getLocalZOrder(), 2);
    Label* blue = GameControl::GetNumKindLabel(7, DataGame::LabelKind3, parent, {0, 0}, 20);
    EXPECT_EQ(blue->getOutlineColor(), engine::Color4B(26, 80, 210, 255));
}

TEST_F(LabelsTest, NumberLabelsTakeTheirFontByBareName) {
    engine::Node* parent = engine::Node::create();
    // The font is given without folder or ending; the helper adds "GameFonts/" in front and ".ttf"
    // behind.
    Label* count = GameControl::GetNumLabel(1234, "Fonts_num", 22, {1, 2, 3});
    EXPECT_EQ(count->getString(), "1234");
    EXPECT_EQ(count->getFontFile(), "GameFonts/Fonts_num.ttf");
    EXPECT_EQ(count->getColor(), engine::Color3B(1, 2, 3));
    // The type of the last argument picks the overload: a Size makes the colour before it a shadow
    // with that offset, while an int, as in the call below, makes it an outline of that width.
    Label* shadowed = GameControl::GetNumLabel(-5, parent, {3, 4}, "fonts_cn", 18, {9, 9, 9},
                                               engine::Color4B{1, 1, 1, 255}, engine::Size{0, 2});
    EXPECT_EQ(shadowed->getString(), "-5");
    EXPECT_EQ(shadowed->getParent(), parent);
    EXPECT_EQ(shadowed->getLocalZOrder(), 2);
    EXPECT_EQ(shadowed->getShadowOffset(), engine::Size(0, 2));
    EXPECT_FALSE(shadowed->isOutlineEnabled());
    Label* outlined = GameControl::GetNumLabel(std::string("x3"), parent, {0, 0}, "Fonts_Sea", 18,
                                               {9, 9, 9}, engine::Color4B{1, 1, 1, 255}, 3);
    EXPECT_EQ(outlined->getOutlineWidth(), 3);
    EXPECT_FALSE(outlined->isShadowEnabled());

    GameControl::SetLablePostColorShadow(count, {8, 9}, {4, 5, 6}, engine::Color4B{7, 7, 7, 255},
                                         engine::Size{2, -2});
    EXPECT_EQ(count->getPosition(), engine::Vec2(8, 9));
    EXPECT_EQ(count->getColor(), engine::Color3B(4, 5, 6));
    EXPECT_TRUE(count->isShadowEnabled());
    // A null label is accepted and ignored; the call just has to return.
    GameControl::SetLablePostColorShadow(nullptr, {0, 0}, {0, 0, 0});
}

// Groups after the first keep their zeros: 1005 splits into 1 and 5, and the 5 is written as 005.
// Zero and negative numbers come out without commas, so INT_MIN, which has no positive counterpart
// in int, never has to be negated.
TEST(ThousandsText, GroupsDigitsByThreeAboveZero) {
    const std::pair<int, const char*> cases[] = {
        {1, "1"},
        {999, "999"},
        {1000, "1,000"},
        {1005, "1,005"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {12345678, "12,345,678"},
        {1000000000, "1,000,000,000"},
        {INT_MAX, "2,147,483,647"},
        {0, "0"},
        {-1500, "-1500"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(GameControl::GetThousandParseNum(n), text) << n;
}

TEST_F(LabelsTest, FloatingHintRisesFadesAndGoes) {
    const engine::Ptr<engine::Node> hint(engine::Node::create());  // kept past its removal
    hint->setPosition(100, 100);
    // The hint joins the running scene first, since its movement advances with the harness's
    // frames.
    h.scene()->addChild(hint.get());
    GameControl::LabelMoveHintTextVanish(hint.get());
    h.advance(0.6);
    // Half way through 1.2 seconds: the hint has risen 25 points and its opacity is about half of
    // 255. The tolerances allow for time passing in whole frames.
    EXPECT_NEAR(hint->getPositionY(), 125.f, 0.5f);
    EXPECT_NEAR(hint->getOpacity(), 127, 3);
    // The extra frame leaves room for the removal, which follows the end of the movement.
    h.advance(0.6 + engine::testing::Harness::kFrame);
    EXPECT_EQ(hint->getParent(), nullptr);
}

}  // namespace
