/*
 * Calls GameControl's factories for sprites, bars, planks and badges and reads back the properties
 * of what they return. The nodes mostly hang under a parent that the fixture owns and that is in
 * no scene, so they do not animate while they are checked; the bounce test uses the harness scene
 * because it needs time to pass. Icon paths and captions depend on the global map and language
 * ids, which have to be set before the call. Missing images are covered down to the point where
 * the fallback is missing too.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"

namespace {

using engine::Label;
using engine::Node;
using engine::Sprite;

class SpritesTest : public sbtest::ToolkitTest {
protected:
    // The base set-up has to come first, since the shipped assets are selected on top of what it
    // prepares. Tests that need another asset root change it afterwards.
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        parent = Node::create();
    }

    // Gives the first label among the direct children and does not look deeper, or null when there
    // is none. Tests assert on null before they use details of the caption.
    static Label* captionOf(Node* node) {
        for (Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child)) return label;
        }
        return nullptr;
    }

    // Holds the parent for the length of a test, and with it the sprites added to it, so the raw
    // pointers returned by the factories stay usable.
    engine::Ptr<Node> parent;
};

TEST_F(SpritesTest, ImageSpritesFallBackToBaiAndSetOnlyAGivenAnchor) {
    Sprite* badge = GameControl::CreateSprite("GameUI/Recommend_Movie.png", parent.get(), 4,
                                              {30, 40}, 0.5f, {0.5f, 0.7f});
    EXPECT_EQ(badge->getSourceName(), "GameUI/Recommend_Movie.png");
    EXPECT_EQ(badge->getParent(), parent.get());
    EXPECT_EQ(badge->getLocalZOrder(), 4);
    EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(0.5f, 0.7f));
    EXPECT_EQ(badge->getPosition(), engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.5f);

    // This form takes a Size as two scale factors, not as a target size. The fallback picture
    // stays 32 by 32 in content size and is drawn at 64 by 96.
    Sprite* missing = GameControl::CreateSprite("GameUI/Nope.png", parent.get(), 1, {0, 0},
                                                engine::Size{2, 3}, {0, 0});
    EXPECT_EQ(missing->getSourceName(), "bai.png");
    EXPECT_EQ(missing->getContentSize(), engine::Size(32, 32));
    EXPECT_FLOAT_EQ(missing->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(missing->getScaleY(), 3.f);
    EXPECT_EQ(missing->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(SpritesTest, FrameSpritesFallBackToTheBaiFileAndNeedNoParent) {
    addFrame("Goods/Pie.png", 80, 60);
    // With a null parent the sprite is set up fully but added nowhere, so the z order 5 has
    // nothing to apply to and is not checked.
    Sprite* loose =
        GameControl::CreateSpriteWith("Goods/Pie.png", nullptr, 5, {7, 8}, 1.5f, {0.5f, 0.5f});
    EXPECT_EQ(loose->getParent(), nullptr);
    EXPECT_EQ(loose->getSourceName(), "Goods/Pie.png");
    EXPECT_EQ(loose->getPosition(), engine::Vec2(7, 8));
    EXPECT_FLOAT_EQ(loose->getScale(), 1.5f);

    // The name is not among the registered frames, so the sprite comes from the bai.png file
    // instead and is still added to the parent with the requested anchor.
    Sprite* missing =
        GameControl::CreateSpriteWith("Goods/Gone.png", parent.get(), 0, {0, 0}, 1, {1, 1});
    EXPECT_EQ(missing->getSourceName(), "bai.png");
    EXPECT_EQ(missing->getParent(), parent.get());
    EXPECT_EQ(missing->getLocalZOrder(), 0);
    EXPECT_EQ(missing->getAnchorPoint(), engine::Vec2(1, 1));
}

TEST_F(SpritesTest, WithoutEvenTheFallbackASpriteIsStillMade) {
    // Pointing the asset root at a folder without assets makes the requested picture and the
    // fallback fail together. Callers can still rely on a non-null sprite with its parent set, and
    // the log names bai.png.
    engine::FileUtils::instance().setAssetRoot(SB_TEST_DATA_DIR "/nothing-here");
    engine::LogCapture log;
    Sprite* sprite = GameControl::CreateSprite("a.png", parent.get(), 1, {0, 0}, 1, {0.5f, 0.5f});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), parent.get());
    EXPECT_TRUE(log.contains("bai.png"));
}

TEST_F(SpritesTest, ProgressBarsFillFromTheLeftAndAreNotAdded) {
    // The last argument chooses the source: true loads a picture file, false uses a registered
    // sprite frame, as the ring below does. Midpoint (0, 0) with change rate (1, 0) makes the bar
    // grow in width from its left edge at full height.
    engine::ProgressTimer* bar = GameControl::CreateProgressTimer(
        "GameUI/Recommend_Purple.png", engine::ProgressTimer::Type::Bar, {100, 20}, true);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(bar->getPosition(), engine::Vec2(100, 20));
    EXPECT_EQ(bar->getContentSize(), engine::Size(84, 88));

    addFrame("Bar/Ring.png", 50, 50);
    engine::ProgressTimer* ring = GameControl::CreateProgressTimer(
        "Bar/Ring.png", engine::ProgressTimer::Type::Radial, {0, 0}, false);
    // A radial timer keeps its centre at the middle, since a midpoint in the corner would make it
    // sweep around that corner.
    EXPECT_EQ(ring->getMidpoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(ring->getContentSize(), engine::Size(50, 50));
}

TEST_F(SpritesTest, BarBounceDipsByFourTenthsAndSettlesIn525Milliseconds) {
    Node* bar = Node::create();
    h.scene()->addChild(bar);
    GameControl::GameRunProBarChangeState(1.0f, bar);
    // Each pair holds the length of a step, not a point in time. The steps add up to 0.075, 0.175,
    // 0.375 and 0.525 s, and the scale goes from 1 up to 1.03, down to 0.6, up to 1.03 and back to
    // 1.
    const std::pair<double, float> marks[] = {
        {0.075, 1.03f}, {0.1, 0.6f}, {0.2, 1.03f}, {0.15, 1.0f}};
    for (const auto& [step, scale] : marks) {
        h.advance(step);
        EXPECT_NEAR(bar->getScaleX(), scale, 0.01f) << step;
    }
    // Once the last step is over no action may be left, so the bar can be bounced again from a
    // clean scale of 1.
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(SpritesTest, IconPathsFollowTheCurrentMap) {
    // The path functions take no argument and build the number into the name from this global, so
    // 1 gives Money_Map_1.png.
    DataStaticMap.MapId = 1;
    EXPECT_EQ(GameControl::GetMapMoneyStrPath(), "GameUI/Money_Map_1.png");
    EXPECT_EQ(GameControl::GetMapMoneyStrPathLit(),
              "GameAction/GameSceneAct/TableMoneyRes/MoneyCoin_1.png");
    EXPECT_EQ(GameControl::GetMapClothStrPath(), "SceneMap/Clothing/Cloth_Map_1.png");
}

TEST_F(SpritesTest, PlanksCarryAGoldCaptionPlacedByLanguage) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
        "GameUI/GameBoardUI/GameBoardUIPlist.plist");
    // The caption sits at half the plank's width, 348 / 2 = 174, in each language. Its height
    // varies: language 2 uses 60, exactly half of 120, while 0 and 4 sit one lower on the small
    // plank and two lower on the big one.
    struct Case {
        int language;
        float smallY, bigY;
    };
    for (const Case& c : {Case{2, 60, 78}, Case{0, 59, 76}, Case{4, 59, 76}}) {
        GameComData.LanguageId = c.language;
        // The %d in the text name takes the current language id, so with language 2 the lookup is
        // for Setting_Sound_On_Lang_2. The caption is a child of the plank and shrinks with its
        // 0.9 scale, which is why its position is checked in unscaled plank units.
        Sprite* plank = GameControl::CreatePlankNameNode("Setting_Sound_On_Lang_%d", parent.get(),
                                                         3, {200, 300}, 0.9f, 30);
        EXPECT_EQ(plank->getSourceName(), "GameUI/GameBoardUI/Name_Plank.png");
        EXPECT_EQ(plank->getContentSize(), engine::Size(348, 120));
        EXPECT_FLOAT_EQ(plank->getScale(), 0.9f);
        Label* caption = captionOf(plank);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), engine::Vec2(174, c.smallY)) << c.language;
        EXPECT_EQ(caption->getColor(), engine::Color3B(252, 192, 66));
        EXPECT_EQ(caption->getOutlineColor(), engine::Color4B(69, 32, 0, 255));
        EXPECT_EQ(caption->getLocalZOrder(), 2);

        Sprite* big = GameControl::CreateBigPlankNameNode(
            "GameScene", "Game_Food_Combo_3_Language_%d", parent.get(), 3, {0, 0}, 1, 30);
        EXPECT_EQ(big->getSourceName(), "GameUI/GameBoardUI/Shop_Name_Bg.png");
        EXPECT_EQ(captionOf(big)->getPosition(), engine::Vec2(263, c.bigY)) << c.language;
    }
    // The loop ended with language 4, so the id has to go back to 2 before the English texts are
    // compared.
    GameComData.LanguageId = 2;
    EXPECT_EQ(captionOf(GameControl::CreatePlankNameNode("Setting_Sound_On_Lang_%d", parent.get(),
                                                         1, {0, 0}, 1, 30))
                  ->getString(),
              "Sound On");
    EXPECT_EQ(
        captionOf(GameControl::CreateBigPlankNameNode("GameScene", "Game_Food_Combo_3_Language_%d",
                                                      parent.get(), 1, {0, 0}, 1, 30))
            ->getString(),
        "Combo x3");
}

TEST_F(SpritesTest, RecommendBadgesBreatheWithTheirText) {
    // The size is the font size expected for the text, which depends on both the kind of badge and
    // the language.
    struct Case {
        bool video;
        int language;
        const char* file;
        const char* text;
        float size;
    };
    // The video flag picks the picture and the text. On the purple badge the font size follows the
    // language: 15 for language 2, 20 for language 4 and 24 for language 0.
    const Case cases[] = {
        {true, 2, "GameUI/Recommend_Movie.png", "Free", 24},
        {false, 2, "GameUI/Recommend_Purple.png", "Best buy", 15},
        {false, 4, "GameUI/Recommend_Purple.png", "", 20},
        {false, 0, "GameUI/Recommend_Purple.png", "", 24},
    };
    for (const Case& c : cases) {
        GameComData.LanguageId = c.language;
        Sprite* badge = GameControl::CreateRecommendLogo(parent.get(), {50, 60}, c.video);
        EXPECT_EQ(badge->getSourceName(), c.file);
        EXPECT_EQ(badge->getLocalZOrder(), 10);
        EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(0.72f, 0.2f));
        // The scale is read before any time passes, so this is the starting value of the repeated
        // animation and not a moment within it.
        EXPECT_FLOAT_EQ(badge->getScale(), 0.9f);
        EXPECT_EQ(badge->getNumberOfRunningActions(), 1u);
        Label* text = captionOf(badge);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_EQ(text->getFontSize(), c.size);
        EXPECT_EQ(text->getPosition(), engine::Vec2(40, 42));
        EXPECT_EQ(text->getColor(), engine::Color3B(255, 246, 231));
    }
}

}  // namespace
