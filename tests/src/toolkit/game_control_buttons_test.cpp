/*
 * Checks the buttons, captions and count labels that GameControl builds, by reading back images,
 * colours, positions and sizes from the returned nodes. Captions find their text in small
 * dictionaries written by SetUp, under a key completed with GameComData.LanguageId, so the
 * language must be set before a caption is made. Some helpers return the label itself and others a
 * container around it, which labelIn opens. Tables of cases run different helpers through the same
 * checks, and the last test covers the gem price, which needs no fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Label;
using engine::Node;

// Text and shadow colours that many caption helpers fall back to when the button type has no
// colours of its own.
constexpr Color3B kCream{255, 254, 195};
constexpr Color4B kGreenShadow{26, 121, 8, 255};

class ButtonsTest : public sbtest::ToolkitTest {
protected:
    // The base SetUp runs first because the dictionaries are written with its help.
    // SelectLevelInfo has no entry for language 1, and Bad_Lang_2 holds directives that a number
    // cannot fill.
    void SetUp() override {
        ToolkitTest::SetUp();
        writeDictionary("SelectLevelInfo", entry("Ok_Lang_0", "OK-cn") + entry("Ok_Lang_2", "OK") +
                                               entry("Ok_Lang_3", "OK-ko") +
                                               entry("Ok_Lang_4", "OK-th"));
        writeDictionary("Shop", entry("Buy_Lang_2", "Buy %d") + entry("Bad_Lang_2", "%s%n") +
                                    entry("Title_Lang_2", "Shop"));
        button = Node::create();
    }

    // Returns the first child as a label, or nullptr when the container is empty or its first
    // child is something else. The container itself must not be null.
    static Label* labelIn(Node* container) {
        return container->getChildren().empty()
                   ? nullptr
                   : dynamic_cast<Label*>(container->getChildren().front());
    }

    // A plain node that stands in as the parent of captions; the helpers under test accept any
    // Node. The owning pointer keeps it, and the children added to it, alive for the whole test.
    engine::Ptr<Node> button;
};

TEST_F(ButtonsTest, ColourButtonsUseTheirTypesFramesOrFiles) {
    useShippedAssets();
    addFrame("GameUI/Btn_Green_0.png", 250, 112);
    addFrame("GameUI/Btn_Green_1.png", 250, 112);
    engine::Button* green = GameControl::CreateButtonColour(DataGame::Green, {10, 20}, 0.8f);
    EXPECT_EQ(green->getNormalImage()->getSourceName(), "GameUI/Btn_Green_0.png");
    EXPECT_EQ(green->getPressedImage()->getSourceName(), "GameUI/Btn_Green_1.png");
    // There is no separate disabled picture: the normal one is used again.
    EXPECT_EQ(green->getDisabledImage()->getSourceName(), "GameUI/Btn_Green_0.png");
    // The button comes back without a parent, so the caller has to add it to the scene.
    EXPECT_EQ(green->getParent(), nullptr);
    EXPECT_EQ(green->getPosition(), engine::Vec2(10, 20));
    EXPECT_FLOAT_EQ(green->getScale(), 0.8f);

    // Type 12 is two image files; a frame of that name would not be used.
    engine::Button* greenGray = GameControl::CreateButtonColour(DataGame::GreenGray, {0, 0}, 1);
    // Stops the test here if the image did not load, since the next lines read through the
    // pointer.
    ASSERT_NE(greenGray->getNormalImage(), nullptr);
    EXPECT_EQ(greenGray->getNormalImage()->getSourceName(), "GameUI/Btn_Green_Gray_0.png");
    EXPECT_EQ(greenGray->getPressedImage()->getSourceName(), "GameUI/Btn_Green_Gray_1.png");
    EXPECT_EQ(greenGray->getContentSize(), engine::Size(250, 112));

    // Types without pictures still give a button at the requested place, just with no images, so
    // callers need no null check for them. Each one logs a single line, which is why the capture
    // is made anew inside the loop.
    for (int type : {5, 7, 13, -1}) {
        engine::LogCapture log;
        engine::Button* empty =
            GameControl::CreateButtonColour(static_cast<DataGame::BtnColorType>(type), {1, 2}, 1);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getNormalImage(), nullptr);
        EXPECT_EQ(empty->getPosition(), engine::Vec2(1, 2));
        EXPECT_EQ(log.count(), 1u) << type;
    }
}

TEST_F(ButtonsTest, GeneralButtonsShowOneImageUnlessGivenTwo) {
    addFrame("a.png", 40, 40);
    addFrame("b.png", 40, 40);
    // With one image given, the pressed and disabled states show that same image.
    engine::Button* one =
        GameControl::AddGeneralButton("a.png", button.get(), 3, {5, 6}, 1.5f, false);
    EXPECT_EQ(one->getParent(), button.get());
    EXPECT_EQ(one->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(one->getScale(), 1.5f);
    EXPECT_EQ(one->getPressedImage()->getSourceName(), "a.png");
    EXPECT_EQ(one->getDisabledImage()->getSourceName(), "a.png");

    // The second image is used for the pressed state alone; disabled goes back to the first. The
    // Size argument is a scale for each axis, not a size in points.
    engine::Button* two = GameControl::AddGeneralButtonCom("a.png", "b.png", button.get(), 1,
                                                           {0, 0}, engine::Size{0.5f, 2}, false);
    EXPECT_EQ(two->getPressedImage()->getSourceName(), "b.png");
    EXPECT_EQ(two->getDisabledImage()->getSourceName(), "a.png");
    EXPECT_FLOAT_EQ(two->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(two->getScaleY(), 2.f);

    engine::Button* loose = GameControl::CreateButtonCommonTexture("b.png", {7, 7}, 0.9f);
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_EQ(loose->getNormalImage()->getSourceName(), "b.png");
}

struct CaptionCase {
    const char* name;
    // A plain function pointer, so that helpers with different arguments fit one table. Lambdas
    // around helpers that return Label* must state Node* as their return type, or they would not
    // convert to this type.
    Node* (*make)(Node* button, int type);
    int type;
    Color3B text;
    Color4B shadow;
};

TEST_F(ButtonsTest, CaptionsTakeTheirTypesColoursOrTheGreenPair) {
    const Color3B consume{241, 246, 255};
    const Color4B navy{2, 35, 98, 255};
    // Each helper has its own set of coloured types, so one type can look different by helper:
    // type 6 has its own colours when the caption is a key but takes the cream and green pair when
    // it is a number.
    const CaptionCase cases[] = {
        {"key, type 3",
         [](Node* b, int t) {
             return GameControl::CreateButtonTextNode(b, t, "Ok_Lang_%d", 125, 40);
         },
         3, kCream, kGreenShadow},
        {"key, type 10",
         [](Node* b, int t) {
             return GameControl::CreateButtonTextNode(b, t, "Ok_Lang_%d", 125, 40);
         },
         10, consume, navy},
        {"key, type 6",
         [](Node* b, int t) {
             return GameControl::CreateButtonTextNode(b, t, "Ok_Lang_%d", 125, 40);
         },
         6,
         {253, 255, 254},
         navy},
        {"number, type 6",
         [](Node* b, int t) { return GameControl::CreateButtonTextNode(b, t, 7, 125, 40); }, 6,
         kCream, kGreenShadow},
        {"number, type 1",
         [](Node* b, int t) { return GameControl::CreateButtonTextNode(b, t, 7, 125, 40); },
         1,
         kCream,
         {143, 97, 0, 255}},
        {"true text, type 12",
         [](Node* b, int t) -> Node* {
             // This helper returns the label itself, not a container.
             return GameControl::AddTrueButtonText(b, t, "Ok_Lang_%d", 125, 40);
         },
         12,
         {228, 233, 186},
         {54, 104, 0, 255}},
        {"true text new, type 12",
         [](Node* b, int t) {
             return GameControl::AddTrueButtonTextNew(b, t, "Ok_Lang_%d", 125, 40);
         },
         12, kCream, kGreenShadow},
        {"true text new, type 4",
         [](Node* b, int t) {
             // This overload takes a dictionary name and a key, and no position or size.
             return GameControl::AddTrueButtonTextNew(b, t, "Shop", "Title_Lang_%d");
         },
         4,
         {236, 236, 236},
         {67, 67, 67, 255}},
        {"num text, type 2",
         [](Node* b, int t) -> Node* {
             return GameControl::AddTrueNumButtonText(b, t, "99", 60, 30);
         },
         2, kCream, kGreenShadow},
        {"info label",
         [](Node* b, int t) -> Node* {
             // The argument order differs here: the text comes first, then the parent and the
             // type.
             return GameControl::AddButtonInfoLabel("Ok_Lang_%d", b, t);
         },
         5, kCream, kGreenShadow},
    };
    for (const CaptionCase& c : cases) {
        // A new parent for each row, so captions of earlier rows are not among its children.
        const engine::Ptr<Node> holder(Node::create());
        Node* made = c.make(holder.get(), c.type);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->getParent(), holder.get()) << c.name;
        EXPECT_EQ(made->getLocalZOrder(), 2) << c.name;
        Label* label = dynamic_cast<Label*>(made);
        // When the returned node is not a label, it is a container with the label as its first
        // child.
        if (!label) label = labelIn(made);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->getColor(), c.text) << c.name;
        EXPECT_EQ(label->getShadowColor(), c.shadow) << c.name;
        EXPECT_EQ(label->getShadowOffset(), engine::Size(0, 2)) << c.name;
    }
}

TEST_F(ButtonsTest, ColourButtonCountsAreWhiteOutsideTheirFewTypes) {
    Node* two = GameControl::CreateLabelAddColourButton(5, 2, button.get(), 80, 30);
    Label* consume = labelIn(two);
    EXPECT_EQ(consume->getString(), "5");
    EXPECT_EQ(consume->getFontFile(), "GameFonts/Fonts_Sea.ttf");
    EXPECT_EQ(consume->getColor(), Color3B(241, 246, 255));
    EXPECT_EQ(consume->getShadowOffset(), engine::Size(2, -2));
    EXPECT_EQ(consume->getPosition(), engine::Vec2(80, 56));

    // Type 4 is white without a shadow when the count is a number, while the string overload below
    // paints the same type grey.
    Label* white = labelIn(GameControl::CreateLabelAddColourButton(5, 4, button.get(), 80, 30));
    EXPECT_EQ(white->getColor(), Color3B::white());
    EXPECT_FALSE(white->isShadowEnabled());

    // The final 1 puts the anchor on the right edge, so the text ends at the given x and grows to
    // the left.
    Label* gray =
        labelIn(GameControl::CreateLabelAddColourButton("x5", 4, button.get(), 80, 30, 1));
    EXPECT_EQ(gray->getColor(), Color3B(236, 236, 236));
    EXPECT_EQ(gray->getAnchorPoint(), engine::Vec2(1, 0.5f));
}

struct LanguageCase {
    int language;
    float trueTextY;
    float trueTextSize;  // given 40
    float titleY;
    float titleSize;
};

TEST_F(ButtonsTest, CaptionOffsetsAndSizesFollowTheLanguage) {
    const LanguageCase cases[] = {
        {0, 56, 40, 56, 48}, {1, 56, 40, 56, 48}, {2, 58, 40, 60, 48},
        {3, 56, 36, 56, 44}, {4, 56, 40, 58, 48},
    };
    // Every language gets a title here, because SetUp wrote one for language 2 alone.
    writeDictionary("Shop", entry("Title_Lang_0", "a") + entry("Title_Lang_1", "a") +
                                entry("Title_Lang_2", "a") + entry("Title_Lang_3", "a") +
                                entry("Title_Lang_4", "a"));
    for (const LanguageCase& c : cases) {
        GameComData.LanguageId = c.language;
        // Language 1 has no text under this key, yet the label is still made and placed like the
        // others.
        Label* trueText = GameControl::AddTrueButtonText(button.get(), 0, "Ok_Lang_%d", 110, 40);
        EXPECT_EQ(trueText->getPosition(), engine::Vec2(110, c.trueTextY)) << c.language;
        EXPECT_EQ(trueText->getFontSize(), c.trueTextSize) << c.language;
        Label* newText =
            labelIn(GameControl::AddTrueButtonTextNew(button.get(), 0, "Ok_Lang_%d", 110, 40));
        EXPECT_EQ(newText->getPosition(), engine::Vec2(110, c.trueTextY)) << c.language;
        // Unlike AddTrueButtonText, which cuts 40 to 36 for language 3, this helper keeps the size
        // it was given.
        EXPECT_EQ(newText->getFontSize(), 40.f);
        Label* title =
            labelIn(GameControl::AddTrueButtonTextNew(button.get(), 0, "Shop", "Title_Lang_%d"));
        // The x of 125 and the size are the helper's own; the call passes neither.
        EXPECT_EQ(title->getPosition(), engine::Vec2(125, c.titleY)) << c.language;
        EXPECT_EQ(title->getFontSize(), c.titleSize) << c.language;
    }
}

TEST_F(ButtonsTest, NumberCaptionsFillTheirDictionaryTextSafely) {
    Label* buy =
        labelIn(GameControl::AddTrueButtonTextNew(button.get(), 0, "Shop", "Buy_Lang_%d", 30));
    EXPECT_EQ(buy->getString(), "Buy 30");
    // The form with a number stays at 56 for language 2, where the title form without one moves up
    // to 60.
    EXPECT_EQ(buy->getPosition(), engine::Vec2(125, 56));
    EXPECT_EQ(buy->getFontSize(), 48.f);
    engine::LogCapture log;
    Label* bad =
        labelIn(GameControl::AddTrueButtonTextNew(button.get(), 0, "Shop", "Bad_Lang_%d", 30));
    // An int cannot fill %s or %n: printf would take it for a pointer. The text is therefore shown
    // unfilled and the log names the completed key.
    EXPECT_EQ(bad->getString(), "%s%n");
    EXPECT_TRUE(log.contains("TextFormat: Bad_Lang_2"));
}

TEST_F(ButtonsTest, PressLookGreysAndLowersTheCaptionUntilReleased) {
    Node* caption = GameControl::CreateButtonTextNode(button.get(), 0, "Ok_Lang_%d", 125, 40);
    // Pressing tints the button and its caption and moves the caption from 0 down to -4. The
    // caller passes both nodes, since the caption is tinted separately.
    GameControl::ButtonChangeColourTextPost(true, button.get(), caption);
    EXPECT_EQ(button->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(caption->getColor(), Color3B(166, 166, 166));
    EXPECT_EQ(caption->getPositionY(), -4.f);
    EXPECT_TRUE(caption->isCascadeColorEnabled());
    // The label keeps its own colour and the container's grey is multiplied in when it is drawn: a
    // red of 255 shows as 166, and 254 as 254 * 166 / 255 = 165.
    EXPECT_EQ(labelIn(caption)->getDisplayedColor().r, labelIn(caption)->getColor().r * 166 / 255);
    GameControl::ButtonChangeColourTextPost(false, button.get(), caption);
    EXPECT_EQ(button->getColor(), Color3B::white());
    // White multiplies by 255 / 255, so the label's own colours show again unchanged.
    EXPECT_EQ(caption->getColor(), Color3B::white());
    EXPECT_EQ(caption->getPositionY(), 0.f);
}

TEST_F(ButtonsTest, CountsArePaintedByColourId) {
    // Id 9 is blue when the label is made. The last argument is its x; the y of 55 and the size of
    // 48 are fixed by the helper.
    Label* blue = GameControl::GetButtonNumLabel(120, button.get(), 9, 90);
    EXPECT_EQ(blue->getString(), "120");
    EXPECT_EQ(blue->getFontSize(), 48.f);
    EXPECT_EQ(blue->getPosition(), engine::Vec2(90, 55));
    EXPECT_EQ(blue->getLocalZOrder(), 2);
    EXPECT_EQ(blue->getColor(), GameControl::ConstClorBlueText);
    EXPECT_EQ(blue->getShadowColor(), GameControl::ConstClorBlueShadow);
    EXPECT_EQ(blue->getShadowOffset(), engine::Size(2, -2));
    EXPECT_EQ(blue->getOutlineWidth(), 1);

    // Recolouring knows only red and green.
    GameControl::LabelSetButtonNumColorId(blue, 9);
    EXPECT_EQ(blue->getColor(), GameControl::ConstClorGreenText);
    // The green shadow constant serves as the outline colour too.
    EXPECT_EQ(blue->getOutlineColor(), GameControl::ConstClorGreenShadow);
    GameControl::LabelSetButtonNumColorId(blue, 8);
    EXPECT_EQ(blue->getColor(), GameControl::ConstClorRedText);
    EXPECT_EQ(GameControl::GetButtonNumLabel("x", button.get(), 3, 0)->getColor(),
              GameControl::ConstClorGreenText);

    Label* price = GameControl::GetNumLabel(50, "Fonts_Sea", 30, Color3B::white());
    // The flag picks the shadow: reddish for false, green for true. The label starts white, so the
    // cream text shows that the text colour is set as well.
    GameControl::SetAddLabelColour(price, false);
    EXPECT_EQ(price->getColor(), kCream);
    EXPECT_EQ(price->getShadowColor(), Color4B(165, 64, 60, 255));
    EXPECT_EQ(price->getShadowOffset(), engine::Size(0, 2));
    GameControl::SetAddLabelColour(price, true);
    EXPECT_EQ(price->getShadowColor(), kGreenShadow);
}

// The shortfall is cost minus coins, divided by 20 and rounded up: 101 / 20 gives 6. From 6000 on
// the price stays at 6000 / 20 = 300, and with enough coins it is 0.
TEST(GemPrice, OneGemPerTwentyCoinsShortUpTo6000ThenFlat300) {
    struct Case {
        int cost, coins, gems;
    };
    // The last two rows need a difference wider than int: INT_MAX - INT_MIN is 4294967295, which
    // would overflow and could turn a huge shortfall into a negative one.
    const Case cases[] = {
        {100, 0, 5},
        {101, 0, 6},
        {1, 0, 1},
        {20, 0, 1},
        {21, 0, 2},
        {6000, 0, 300},
        {6001, 0, 300},
        {1000000, 10, 300},
        {500, 400, 5},
        {500, 500, 0},
        {500, 900, 0},
        {INT_MAX, INT_MIN, 300},
        {INT_MIN, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameControl::MoneyGoodsReturnGemNum(c.cost, c.coins), c.gems)
            << c.cost << " - " << c.coins;
    }
}

}  // namespace
