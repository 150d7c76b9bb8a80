/*
 * Checks how a progress timer turns a percentage into what is shown: a visible part of the sprite
 * for bars, a signed sweep angle for the radial type. The tests build their timers over one 200 x
 * 20 frame that the fixture registers, set the type and geometry, then read the derived values
 * back. The later tests replace the sprite inside a live scene and let an action change the
 * percentage as frames pass.
 */
#include "engine/ui/ProgressTimer.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/actions/Progress.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

class ProgressTimerTest : public uitest::UiTest {
protected:
    ProgressTimerTest() { uitest::addFrame("bar.png", 200, 20); }
    static Sprite* bar() { return Sprite::createWithSpriteFrameName("bar.png"); }
};

::testing::AssertionResult sameRect(const Rect& a, const Rect& b) {
    // The fractions come out of float arithmetic, so exact equality would be too strict.
    const float e = 1e-5f;
    if (std::fabs(a.origin.x - b.origin.x) < e && std::fabs(a.origin.y - b.origin.y) < e &&
        std::fabs(a.size.width - b.size.width) < e && std::fabs(a.size.height - b.size.height) < e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.origin.x << "," << a.origin.y << ","
                                         << a.size.width << "," << a.size.height << ")";
}

}  // namespace

TEST_F(ProgressTimerTest, BarShowsItsFractionFromTheMidpointByTheChangeRate) {
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        float percent;
        Rect shown;
    };
    // Per axis the shown extent is 1 - rate + rate * percent / 100, and the origin is midpoint *
    // (1 - extent). For "right to left" that gives a width of 0.3 and an x of 1 * (1 - 0.3) = 0.7.
    // A rate of 0 leaves the axis at full size.
    const Case cases[] = {
        {"left to right", {0, 0}, {1, 0}, 30, {0, 0, 0.3f, 1}},
        {"right to left", {1, 0}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},
        {"top down", {0, 1}, {0, 1}, 25, {0, 0.75f, 1, 0.25f}},
        {"bottom up", {0, 0}, {0, 1}, 25, {0, 0, 1, 0.25f}},
        {"from the centre", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"half dependent", {0, 0}, {0.5f, 0}, 0, {0, 0, 0.5f, 1}},
        {"empty", {0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
        {"full", {0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* p = ProgressTimer::create(bar());
        // Needed because a new timer is radial, and a radial one reports the whole sprite as
        // visible.
        p->setType(ProgressTimer::Type::Bar);
        p->setMidpoint(c.midpoint);
        p->setBarChangeRate(c.rate);
        p->setPercentage(c.percent);
        EXPECT_TRUE(sameRect(p->getVisibleFraction(), c.shown));
    }
}

TEST_F(ProgressTimerTest, KeepsTheNumbersARendererNeeds) {
    ProgressTimer* p = ProgressTimer::create(bar());
    EXPECT_EQ(p->getType(), ProgressTimer::Type::Radial);
    EXPECT_EQ(p->getContentSize(), (Size{200, 20}));
    EXPECT_EQ(p->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(sameRect(p->getVisibleFraction(), {0, 0, 1, 1}));  // radial: the sector says it

    ProgressTarget* target = p;  // what the progress actions drive
    target->setPercentage(25);
    // A quarter of the full 360 degrees; reversing only flips the sign.
    EXPECT_FLOAT_EQ(p->getSweepDegrees(), 90);
    p->setReverseDirection(true);
    EXPECT_FLOAT_EQ(p->getSweepDegrees(), -90);
    // Percentages are held within 0-100, so 150 reads back as 100 and -3 as 0.
    target->setPercentage(150);
    EXPECT_FLOAT_EQ(target->getPercentage(), 100);
    target->setPercentage(-3);
    EXPECT_FLOAT_EQ(target->getPercentage(), 0);
    // Each midpoint axis is clamped to 0-1 on its own.
    p->setMidpoint({2, -1});
    EXPECT_EQ(p->getMidpoint(), (Vec2{1, 0}));
}

TEST_F(ProgressTimerTest, TheSpriteCanBeReplaced) {
    uitest::addFrame("ring.png", 64, 64);
    Node* holder = Node::create();
    h.scene()->addChild(holder);
    Sprite* first = bar();
    ProgressTimer* p = ProgressTimer::create(first);
    h.scene()->addChild(p);
    EXPECT_EQ(first->getParent(), p);

    // A sprite that already lives elsewhere moves over; the old one goes.
    Sprite* ring = Sprite::createWithSpriteFrameName("ring.png");
    holder->addChild(ring);
    h.step();  // only the tree keeps the sprites now
    // The holder has the last reference to the ring, so it must survive the change of parent. The
    // first sprite may be gone after this call and must not be used.
    p->setSprite(ring);
    EXPECT_EQ(p->getSprite(), ring);
    EXPECT_EQ(ring->getParent(), p);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(p->getChildrenCount(), 1u);
    EXPECT_EQ(p->getContentSize(), (Size{64, 64}));
    EXPECT_EQ(ring->getPosition(), (Vec2{0, 0}));

    p->setColor({10, 20, 30});
    EXPECT_EQ(ring->getColor(), (Color3B{10, 20, 30}));
    // Null is accepted: it removes the child and leaves a size of zero.
    p->setSprite(nullptr);
    EXPECT_EQ(p->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(p->getChildrenCount(), 0u);
}

TEST_F(ProgressTimerTest, ProgressActionsDriveTheBar) {
    ProgressTimer* p = ProgressTimer::create(bar());
    p->setType(ProgressTimer::Type::Bar);
    p->setMidpoint({0, 0});
    p->setBarChangeRate({1, 0});
    h.scene()->addChild(p);
    p->setPercentage(20);
    // The action starts from the current 20, so halfway it stands at 20 + 40 * 0.5 = 40.
    p->runAction(ProgressTo::create(1.0, 60));
    h.advance(0.5);
    EXPECT_NEAR(p->getPercentage(), 40, 1e-3);
    EXPECT_NEAR(p->getVisibleFraction().size.width, 0.4f, 1e-4);
    h.advance(0.5);
    EXPECT_FLOAT_EQ(p->getPercentage(), 60);
}
