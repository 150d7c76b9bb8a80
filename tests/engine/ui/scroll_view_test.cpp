#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

using namespace engine;
using engine::testing::Harness;
using uitest::Recorder;
using Phases = std::vector<int>;

namespace {

class ScrollViewTest : public uitest::UiTest {
protected:
    // A horizontal view of 400 x 300 at (100, 100) over content 1000 wide.
    ScrollView* addView(ScrollView::Direction d = ScrollView::Direction::Horizontal) {
        ScrollView* v = ScrollView::create();
        v->setDirection(d);
        v->setContentSize({400, 300});
        v->setInnerContainerSize({1000, 300});
        v->setPosition(100, 100);
        v->setBounceEnabled(false);
        v->setInertiaScrollEnabled(false);
        h.scene()->addChild(v);
        return v;
    }

    // A 100 x 40 button in the content at (x, 150).
    Button* addButton(ScrollView* v, float x) {
        Button* b = Button::create("btn_0.png", "", "", ImageSource::Frame);
        b->setPosition(x, 150);
        v->addChild(b, 3);
        rec.attach(b);
        return b;
    }

    Recorder rec;
};

float innerX(const ScrollView* v) {
    return v->getInnerContainerPosition().x;
}

}  // namespace

TEST_F(ScrollViewTest, DragsMoveTheContentAlongItsDirectionOnly) {
    ScrollView* v = addView();
    h.drag({400, 150}, {300, 180});
    EXPECT_FLOAT_EQ(innerX(v), -100);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 0);
    EXPECT_NEAR(v->getScrolledPercentHorizontal(), 100.f / 6.f, 1e-3);

    // Without bounce the content stops at its natural range.
    h.drag({450, 150}, {110, 150});
    EXPECT_FLOAT_EQ(innerX(v), -440);
    h.drag({450, 150}, {110, 150});
    EXPECT_FLOAT_EQ(innerX(v), -600);
    h.drag({110, 150}, {490, 150});
    h.drag({110, 150}, {490, 150});
    EXPECT_FLOAT_EQ(innerX(v), 0);

    // Outside the view the scroll view takes nothing.
    h.drag({550, 150}, {450, 150});
    EXPECT_FLOAT_EQ(innerX(v), 0);
}

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndCancelsItsPress) {
    ScrollView* v = addView();
    Button* b = addButton(v, 150);  // world x 200-300
    h.touchBegin({250, 250});
    EXPECT_TRUE(b->isHighlighted());
    h.touchMove({245, 250});  // within the threshold: still the button's
    EXPECT_FLOAT_EQ(innerX(v), 0);
    h.touchMove({230, 250});  // past it: the view takes over
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_TRUE(v->isDragging());
    h.touchMove({150, 250});
    h.touchEnd({150, 250});
    EXPECT_EQ(rec.phases, (Phases{0, 1, 3}));
    EXPECT_EQ(rec.clicks, 0);
    EXPECT_FLOAT_EQ(innerX(v), -95);  // the moves after the threshold: 15 + 80

    // A tap, and a small wobble, stay with the button.
    rec = {};
    h.tap({250 - 95, 250});
    h.drag({250 - 95, 250}, {255 - 95, 253});
    EXPECT_EQ(rec.phases, (Phases{0, 2, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(rec.clicks, 2);
    EXPECT_FLOAT_EQ(innerX(v), -95);
}

TEST_F(ScrollViewTest, ContentTakesTouchesOnlyInsideTheView) {
    ScrollView* v = addView();
    addButton(v, 700);  // world x 750-850: outside the view (100-500)
    h.tap({800, 250});
    EXPECT_TRUE(rec.phases.empty());
    v->jumpToPercentHorizontal(50);  // content x -300: button at world 450-550
    h.tap({520, 250});
    EXPECT_TRUE(rec.phases.empty());
    h.tap({480, 250});
    EXPECT_EQ(rec.clicks, 1);
    v->setVisible(false);
    h.tap({480, 250});
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(ScrollViewTest, PercentagesMapToPositions) {
    struct Case {
        ScrollView::Direction dir;
        Vec2 percent;
        Vec2 position;
    };
    // View 400 x 300 over 1000 x 700: x in [-600, 0], y in [-400, 0].
    const Case cases[] = {
        {ScrollView::Direction::Vertical, {0, 0}, {0, -400}},  // top shown
        {ScrollView::Direction::Vertical, {0, 100}, {0, 0}},   // bottom shown
        {ScrollView::Direction::Vertical, {0, 25}, {0, -300}},
        {ScrollView::Direction::Horizontal, {0, 0}, {0, -400}},
        {ScrollView::Direction::Horizontal, {100, 0}, {-600, -400}},
        {ScrollView::Direction::Both, {50, 50}, {-300, -200}},
    };
    for (const Case& c : cases) {
        ScrollView* v = addView(c.dir);
        v->setInnerContainerSize({1000, 700});
        EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, -400}));  // top-left at rest
        v->jumpToPercentBothDirection(c.percent);
        EXPECT_EQ(v->getInnerContainerPosition(), c.position);
        EXPECT_FLOAT_EQ(v->getScrolledPercentHorizontal(), c.percent.x);
        EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), c.percent.y);
    }

    // An inner size below the view grows to it; there is nothing to scroll.
    ScrollView* v = addView(ScrollView::Direction::Vertical);
    v->setInnerContainerSize({100, 100});
    EXPECT_EQ(v->getInnerContainerSize(), (Size{400, 300}));
    v->jumpToBottom();
    EXPECT_EQ(v->getInnerContainerPosition(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(v->getScrolledPercentVertical(), 0);
}

TEST_F(ScrollViewTest, TimedScrollsAdvanceInFrames) {
    ScrollView* v = addView(ScrollView::Direction::Vertical);
    v->setInnerContainerSize({400, 700});  // y from -400 (top) to 0 (bottom)
    v->scrollToBottom(0.5f, false);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, -400);  // nothing before a frame
    h.advance(0.25);
    EXPECT_NEAR(v->getInnerContainerPosition().y, -200, 1e-2);
    h.advance(0.25);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(v->isAutoScrolling());

    v->scrollToPercentVertical(0, 0.5f, true);  // eased out: 7/8 of the way at half time
    h.advance(0.25);
    EXPECT_NEAR(v->getInnerContainerPosition().y, -350, 1e-2);
    h.touchBegin({300, 200});  // a touch stops it where it is
    h.touchEnd({300, 200});
    h.advance(0.5);
    EXPECT_NEAR(v->getInnerContainerPosition().y, -350, 1e-2);

    v->scrollToPercentVertical(100, 0, true);
    EXPECT_FLOAT_EQ(v->getInnerContainerPosition().y, 0);
}

TEST_F(ScrollViewTest, InertiaCarriesOnInFramesOnlyAndTheSameWay) {
    float ends[2];
    for (float& end : ends) {
        h.scene()->removeAllChildren();
        ScrollView* v = addView();
        v->setInertiaScrollEnabled(true);
        v->jumpToPercentHorizontal(100);
        h.touchBegin({150, 150});
        for (int i = 1; i <= 4; ++i) {
            h.touchMove({150.f + 10.f * i, 150});
            h.step();
        }
        h.touchEnd({190, 150});
        EXPECT_FLOAT_EQ(innerX(v), -560);  // no frame yet, no glide
        h.step();
        EXPECT_GT(innerX(v), -560);
        h.advance(5);
        EXPECT_FALSE(v->isAutoScrolling());
        end = innerX(v);
    }
    EXPECT_NEAR(ends[0], ends[1], 1e-3);
    EXPECT_GT(ends[0], -560);
    EXPECT_LT(ends[0], 0);

    // A finger that stood still before letting go leaves no speed.
    ScrollView* v = addView();
    v->setInertiaScrollEnabled(true);
    h.touchBegin({300, 150});
    h.touchMove({250, 150});
    h.advance(0.5);
    h.touchEnd({250, 150});
    h.advance(1);
    EXPECT_FLOAT_EQ(innerX(v), -50);
}

TEST_F(ScrollViewTest, BounceEasesOverscrollBack) {
    ScrollView* v = addView();
    v->setBounceEnabled(true);
    h.drag({150, 150}, {350, 150});  // past the left edge: half the finger's way
    EXPECT_FLOAT_EQ(innerX(v), 100);
    h.advance(ScrollView::kBounceSeconds / 2);
    EXPECT_GT(innerX(v), 0);
    EXPECT_LT(innerX(v), 100);
    h.advance(ScrollView::kBounceSeconds);
    EXPECT_FLOAT_EQ(innerX(v), 0);
}

// The map's view: 1180 x 720 over 1891, x held within [1180 - 2088, 200].
TEST_F(ScrollViewTest, TheClampHoldsUnderDragsInertiaBounceAndCode) {
    const float w = 1180, lo = w - 2088, hi = 200;
    ScrollView* v = ScrollView::create();
    v->setDirection(ScrollView::Direction::Horizontal);
    v->setContentSize({w, 720});
    v->setInnerContainerSize({1891, 720});
    v->setBounceEnabled(true);
    v->setInertiaScrollEnabled(true);
    v->setKvtScrollViewMaxX(hi, lo);
    h.scene()->addChild(v);

    // A long drag right: half speed past the edge would reach 400.
    h.touchBegin({100, 300});
    for (int i = 1; i <= 20; ++i) {
        h.touchMove({100.f + 40.f * i, 300});
        EXPECT_LE(innerX(v), hi);
    }
    EXPECT_FLOAT_EQ(innerX(v), hi);
    h.touchEnd({900, 300});
    h.advance(2);
    EXPECT_FLOAT_EQ(innerX(v), 0);  // bounced back into the natural range

    // A hard fling left: inertia runs into the lower limit, then bounces back.
    h.drag({1100, 300}, {300, 300}, 4);
    float least = innerX(v);
    for (int i = 0; i < 180; ++i) {
        h.step();
        least = std::min(least, innerX(v));
        ASSERT_GE(innerX(v), lo);
    }
    EXPECT_FLOAT_EQ(least, lo);
    EXPECT_FLOAT_EQ(innerX(v), w - 1891);
    EXPECT_FALSE(v->isAutoScrolling());

    // Code moves.
    v->setInnerContainerPosition({-5000, 0});
    EXPECT_FLOAT_EQ(innerX(v), lo);
    v->jumpToPercentHorizontal(-100);  // natural x 711
    EXPECT_FLOAT_EQ(innerX(v), hi);
    v->scrollToPercentHorizontal(200, 0.5f, false);
    for (int i = 0; i < 40; ++i) {
        h.step();
        ASSERT_GE(innerX(v), lo);
        ASSERT_LE(innerX(v), hi);
    }
    EXPECT_FLOAT_EQ(innerX(v), lo);
    v->setInnerContainerSize({5000, 720});  // whatever the inner size
    v->jumpToRight();
    EXPECT_FLOAT_EQ(innerX(v), lo);

    // Without limits the content goes where it is sent.
    v->clearContentXClamp();
    v->jumpToRight();
    EXPECT_FLOAT_EQ(innerX(v), w - 5000);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
    ScrollView* v = addView();
    Node* child = Node::create();
    v->addChild(child, 2, 77);
    EXPECT_EQ(child->getParent(), v->getInnerContainer());
    EXPECT_EQ(v->getChildByTag(77), child);
    EXPECT_EQ(v->getChildrenCount(), 1u);
    v->jumpToPercentHorizontal(50);
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{100 - 300, 100}));
    v->removeChildByTag(77);
    EXPECT_EQ(v->getChildrenCount(), 0u);

    LogCapture logs;
    v->setContentXClamp(10, -10);  // swapped: logged and used in order
    EXPECT_EQ(logs.count(), 1u);
    v->jumpToLeft();
    EXPECT_FLOAT_EQ(innerX(v), 0);
    v->jumpToRight();
    EXPECT_FLOAT_EQ(innerX(v), -10);
}
