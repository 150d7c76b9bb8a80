/*
 * Exercises the building blocks of the tutorials on a bare GameSceneTeachCom, without a level
 * scene around it. GameTeachInitFunc has to come first, because it builds the layer on which the
 * rings, circle, finger and text bubble are placed. The helpers then replace or change those
 * parts, and DeleteTeachInit takes the layer away, after which the same calls must do nothing.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "tests/src/level/LevelFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"

namespace {

class TeachToolkitTest : public sbtest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The component joins the running scene so that h.advance reaches its animations. The
        // scene holds the node, and teach is a plain pointer to it.
        teach = engine::createObject<GameSceneTeachCom>();
        h.scene()->addChild(teach);
    }
    GameSceneTeachCom* teach = nullptr;
};

TEST_F(TeachToolkitTest, ARingIndexHoldsOneRingAndIndexesCoexist) {
    teach->GameTeachInitFunc(true);
    teach->CreateShowyNode(1, {100, 100}, 1.f, 0, false);
    teach->CreateShowyNode(1, {200, 100}, 1.f, 0, false);
    teach->CreateShowyNode(3, {300, 100}, engine::Size{0.5f, 0.8f}, 0, false);
    // Three calls leave two rings: the second call for index 1 replaced the first, which is why
    // its x is 200 and not 100.
    EXPECT_EQ(teach->ShowyRoot->getChildrenCount(), 2u);
    EXPECT_EQ(teach->ShowyNode[1]->getPositionX(), 200);
    EXPECT_EQ(teach->ShowyNode[3]->getScaleY(), 0.8f);
    EXPECT_EQ(teach->ShowyNode[3]->getTag(), 530) << "rings keep running in a paused level";
    // 5 and -1 are the nearest indexes on either side of the range.
    teach->CreateShowyNode(5, {0, 0}, 1.f, 0, false);
    teach->CreateShowyNode(-1, {0, 0}, 1.f, 0, false);
    EXPECT_EQ(teach->ShowyRoot->getChildrenCount(), 2u) << "indexes outside 0-4 are ignored";
    teach->DeleteShowyNode();
    EXPECT_EQ(teach->ShowyRoot->getChildrenCount(), 0u);
}

TEST_F(TeachToolkitTest, AnAnimatedRingFadesInAfterItsDelay) {
    teach->GameTeachInitFunc(true);
    teach->CreateShowyNode(0, {100, 100}, 1.f, 2, true);
    engine::Node* ring = teach->ShowyNode[0];
    EXPECT_FLOAT_EQ(ring->getScale(), 1.3f);
    // The ring is read just before the fade and just after it: still transparent at 1.38 s, fully
    // shown at 1.38 + 0.45 + 0.05 = 1.88 s. Meanwhile it shrinks from 1.3 to the requested scale
    // 1.
    h.advance(1.38);
    EXPECT_EQ(ring->getOpacity(), 0);
    h.advance(0.45 + 0.05);
    EXPECT_EQ(ring->getOpacity(), 255);
    EXPECT_FLOAT_EQ(ring->getScale(), 1.f);
}

TEST_F(TeachToolkitTest, TheCircleShowsAfterItsDelayWithItsSound) {
    teach->GameTeachInitFunc(true);
    teach->CrateCircleNode({400, 300}, 1.2f, 1);
    engine::Node* circle = teach->CircleNode;
    // With delay 1 the circle is hidden at 0.65 s and shown at 0.75 s, so the switch falls between
    // the two.
    h.advance(0.65);
    EXPECT_FALSE(circle->isVisible());
    h.advance(0.1);
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(effectPlays("TeachCircle"), 1);
    teach->CrateCircleNode({500, 300}, 1.f, 0);
    int circles = 0;
    // CircleNode can only point at the newest circle, so a leftover one is looked for among the
    // layer's children by its z-order 2.
    for (engine::Node* child : teach->TeachLayer->getChildren())
        circles += child->getLocalZOrder() == 2;
    EXPECT_EQ(circles, 1) << "one circle at a time";
}

TEST_F(TeachToolkitTest, TheFingerStandsOffItsPoint) {
    teach->GameTeachInitFunc(false);
    teach->CrateFingerNode({300, 200}, true);
    // The finger stands 120 to the right of the point and 40 below it: 300 + 120 = 420 and 200 -
    // 40 = 160.
    EXPECT_EQ(teach->FingerNode->getPosition(), (engine::Vec2{420, 160}));
    EXPECT_FLOAT_EQ(teach->FingerNode->getScale(), 0.8f);
    teach->DeleteFingerNode();
    EXPECT_EQ(teach->FingerNode, nullptr);
}

TEST_F(TeachToolkitTest, TheBubbleTextFollowsTheLanguage) {
    struct Case {
        int language;
        float size;
        float width;
        // Used as the text's y on both sides; only x changes with the side, 183 or 271.
        float rightY;
    };
    // Language 2 alone has the smaller font, 0 alone the lower text, and 2 and 4 share the wider
    // line.
    for (const Case& c :
         {Case{2, 22, 315, 98}, Case{0, 28, 280, 95}, Case{1, 28, 280, 98}, Case{4, 28, 315, 98}}) {
        // Set before the init call, because the label's font and width are read straight after it.
        GameComData.LanguageId = c.language;
        teach->GameTeachInitFunc(true);
        engine::Label* text = teach->TeachTextLabel;
        EXPECT_FLOAT_EQ(text->getFontSize(), c.size) << c.language;
        EXPECT_FLOAT_EQ(text->getMaxLineWidth(), c.width) << c.language;
        EXPECT_EQ(text->isLineBreakWithoutSpace(), c.language == 4);
        teach->SetTeachNodePost(true, {700, 300});
        EXPECT_EQ(text->getPosition(), (engine::Vec2{183, c.rightY}));
        EXPECT_FLOAT_EQ(teach->TeachLogo->getScaleX(), 1.f);
        teach->SetTeachNodePost(false, {700, 300});
        EXPECT_EQ(text->getPosition(), (engine::Vec2{271, c.rightY}));
        EXPECT_FLOAT_EQ(teach->TeachLogo->getScaleX(), -1.f);
        EXPECT_EQ(teach->TeachLogo->getPosition(), (engine::Vec2{28, 140}));
        EXPECT_EQ(teach->TeachTextBg->getPosition(), (engine::Vec2{700, 300}));
        // The layer is dropped so that the next language builds its label anew.
        teach->DeleteTeachInit();
    }
}

TEST_F(TeachToolkitTest, TextsComeFromTheTutorialDictionary) {
    teach->GameTeachInitFunc(true);
    // Called first so that the visible bubble below is owed to SetTeachText.
    teach->SetShowTeachNode(false);
    teach->SetTeachText(10, 0);
    EXPECT_TRUE(teach->TeachTextBg->isVisible());
    // The key carries the two arguments, 10 and 0, and then the language id 2.
    const std::string expected =
        toolkit::DictionaryText("GameTeach", "Scene_Teach_10_0_Language_2");
    // A missing key gives an empty text, so without this check two empty strings would count as a
    // match.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(teach->TeachTextLabel->getString(), expected);
    teach->SetTeachText(999, 0);
    EXPECT_EQ(teach->TeachTextLabel->getString(), "") << "a missing key is empty";
}

TEST_F(TeachToolkitTest, AfterTheLayerIsGoneNothingChanges) {
    teach->GameTeachInitFunc(true);
    teach->DeleteTeachInit();
    EXPECT_EQ(teach->getChildrenCount(), 0u);
    // Each helper is called once with valid arguments, so only the missing layer can stop it. The
    // child count would reveal a node attached straight to the component.
    teach->SetShowTeachNode(true);
    teach->SetTeachText(10, 0);
    teach->SetTeachNodePost(true, {1, 1});
    teach->CreateShowyNode(0, {1, 1}, 1.f, 0, false);
    teach->CrateCircleNode({1, 1}, 1.f, 0);
    teach->CrateFingerNode({1, 1}, false);
    EXPECT_EQ(teach->getChildrenCount(), 0u);
    EXPECT_EQ(teach->TeachLayer, nullptr);
}

}  // namespace
