// The level popup's hint bubble: its three looks and texts, and a touch
// anywhere closing it without being taken from what lies below.
#include <gtest/gtest.h>

#include <string>

#include "data/GameScaneData.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/LayerLevelInfoHintShow.h"
#include "tests/src/levelflow/LevelInfoFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::LevelInfoFixture;

// Checks the hint bubble first on a layer placed straight in the scene, then on the layer a level
// popup holds. The texts depend on fields of the global GameScaneData, so a case writes these
// before it calls PopShowHint. A closed bubble stays in the tree as a hidden sprite, which is why
// the checks read both BoolHintShow and the sprite's visibility. Taps go in at world positions and
// so pass through touch dispatch instead of straight to a handler.
class HintShowTest : public LevelInfoFixture {
protected:
    static engine::Vec2 centre(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Takes the first label among the sprite's children. Without one it gives an empty string, so
    // a missing text shows up as a failed comparison.
    static std::string text(const LayerLevelInfoHintShow* hint) {
        for (engine::Node* child : hint->HintSprite->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "";
    }
};

TEST_F(HintShowTest, EachKindShowsItsBubbleAndText) {
    const struct {
        int kind, win, mode, failure, value;
        float dx;
        const char* image;
        const char* text;
    } cases[] = {
        {0, 2, 1, 0, 12, 262, "SceneMap/LevelLayer/hint_Tag_0.png", "Serve 12 dishes"},
        {0, 3, 1, 0, 350, 262, "SceneMap/LevelLayer/hint_Tag_0.png", "Earn 350 coins"},
        {1, 2, 2, 0, 0, 247, "SceneMap/LevelLayer/hint_Tag_1.png", "Play against the clock"},
        {2, 2, 1, 2, 0, 300, "SceneMap/LevelLayer/hint_Tag_1.png", "Don't burn any food"},
    };
    LayerLevelInfoHintShow* hint = LayerLevelInfoHintShow::create();
    h.scene()->addChild(hint, 80);
    EXPECT_FALSE(hint->BoolHintShow);
    EXPECT_FALSE(hint->HintSprite->isVisible());
    const float x0 = engine::Director::instance().getVisibleSize().width / 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameScaneData.WinConKind = c.win;
        GameScaneData.TimeNumKind = c.mode;
        GameScaneData.FailureKind = c.failure;
        // The same layer serves all four rows without closing in between, so a call on an open
        // bubble has to swap picture, place and text.
        hint->PopShowHint(c.kind, c.value);
        EXPECT_TRUE(hint->BoolHintShow);
        EXPECT_TRUE(hint->HintSprite->isVisible());
        EXPECT_FLOAT_EQ(hint->HintSprite->getPositionX(), x0 + c.dx);
        EXPECT_FLOAT_EQ(hint->HintSprite->getPositionY(), 445);
        EXPECT_EQ(hint->HintSprite->getSourceName(), c.image);
        EXPECT_EQ(hint->HintSprite->getChildrenCount(), 1u);  // the old text went
        EXPECT_EQ(text(hint), c.text);
    }
}

TEST_F(HintShowTest, ATouchAnywhereClosesTheBubbleAndStillReachesTheButtonBelow) {
    int clicks = 0;
    engine::Button* below =
        GameControl::AddGeneralButton("GameProp/touch_prop.png", h.scene(), 0, {200, 200}, false);
    below->addTouchEventListener([&clicks](engine::Widget*, engine::TouchEventType type) {
        // The comparison adds 1 for the end of a touch and 0 for its other events, so one full tap
        // counts once.
        clicks += type == engine::TouchEventType::Ended;
    });
    LayerLevelInfoHintShow* hint = LayerLevelInfoHintShow::create();
    h.scene()->addChild(hint, 80);
    h.tap({200, 200});  // no bubble: the touch passes all the same
    EXPECT_EQ(clicks, 1);
    hint->PopShowHint(1, 0);
    h.tap({200, 200});
    EXPECT_FALSE(hint->BoolHintShow);
    EXPECT_FALSE(hint->HintSprite->isVisible());
    EXPECT_EQ(clicks, 2);
}

TEST_F(HintShowTest, OnThePopupASecondTapReopensTheBubbleAndATapOnALevelClosesItAndSelects) {
    // Level 0 has a star and level 1 is open without one, so the popup chooses level 1 and level 0
    // remains as another level to tap.
    stars(0, 0, 1);
    stars(0, 1, 0);
    ASSERT_NE(open(0), nullptr);
    h.advance(1.5);  // the board has opened
    ASSERT_EQ(popup->SelectLevel, 1);
    LayerLevelInfoHintShow* hint = popup->HintLayer;
    engine::Button* target = popup->TargetIcons[0];
    ASSERT_NE(target, nullptr);

    h.tap(centre(target));
    EXPECT_TRUE(hint->BoolHintShow);
    // The spring has to finish first: the full scale read here is the baseline for the smaller
    // scale after the second tap.
    h.advance(1);
    EXPECT_FLOAT_EQ(hint->HintSprite->getScale(), 1);
    h.touchBegin(centre(target));
    EXPECT_FALSE(hint->BoolHintShow);  // closed on the touch's start
    h.touchEnd(centre(target));
    EXPECT_TRUE(hint->BoolHintShow);             // and opened again on release
    EXPECT_LT(hint->HintSprite->getScale(), 1);  // springing up anew

    h.tap(centre(popup->LevelButtons[0]));
    EXPECT_FALSE(hint->BoolHintShow);
    EXPECT_FALSE(hint->HintSprite->isVisible());
    EXPECT_EQ(popup->SelectLevel, 0);
}

}  // namespace
