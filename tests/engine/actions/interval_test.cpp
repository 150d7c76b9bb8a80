/*
 * Tests moves, scales and turns over time. The first two tests drive an action by hand on a node
 * outside the scene: startWithTarget fixes the starting state and update jumps to a chosen
 * progress. The rest run actions through harness time and check what a game relies on, namely that
 * targets are hit exactly, that relative moves add up when they overlap, and that a chain of moves
 * returns to its start.
 */
#include "engine/actions/Interval.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct Transform {
    Vec2 position;
    float scaleX, scaleY, rotation;
};

// A node at (10, 20), scale 2, rotated 30 degrees.
Node* startNode() {
    // The scale is not 1 and the rotation not 0, so an action that sets a value and one that
    // changes it relative to the start give different results.
    Node* n = Node::create();
    n->setPosition(10, 20);
    n->setScale(2);
    n->setRotation(30);
    return n;
}

::testing::AssertionResult same(const Transform& want, const Node* n) {
    const float eps = 1e-4f;
    // All five values are compared in every row, so an action that also disturbs a property it
    // should leave alone fails.
    const bool ok = std::fabs(n->getPositionX() - want.position.x) < eps &&
                    std::fabs(n->getPositionY() - want.position.y) < eps &&
                    std::fabs(n->getScaleX() - want.scaleX) < eps &&
                    std::fabs(n->getScaleY() - want.scaleY) < eps &&
                    std::fabs(n->getRotation() - want.rotation) < eps;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got pos (" << n->getPositionX() << ", " << n->getPositionY() << ") scale ("
           << n->getScaleX() << ", " << n->getScaleY() << ") rotation " << n->getRotation();
}

}  // namespace

// Each action started on the same node state and updated to progress t
// (beyond 1 for the overshoot of an ease).
TEST(IntervalTransforms, StateAtProgress) {
    Harness h;
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        double t;
        Transform want;
    };
    // Values follow start + change * t, also beyond 1: moving by 100 from x = 10 reaches 160 at
    // 1.5. ScaleBy first multiplies the start to get its target, so x goes from 2 towards 6 and y
    // from 2 towards 1, giving 4 and 1.5 halfway. RotateBy does not wrap: 30 - 400 ends at -370.
    const Case cases[] = {
        {"move to",
         [] {
             return MoveTo::create(1, {110, -80});
         },
         0.25,
         {{35, -5}, 2, 2, 30}},
        {"move by",
         [] {
             return MoveBy::create(1, {100, -100});
         },
         0.25,
         {{35, -5}, 2, 2, 30}},
        {"move by, overshoot",
         [] {
             return MoveBy::create(1, {100, -100});
         },
         1.5,
         {{160, -130}, 2, 2, 30}},
        {"scale to", [] { return ScaleTo::create(1, 3.f); }, 0.5, {{10, 20}, 2.5f, 2.5f, 30}},
        {"scale to per axis",
         [] { return ScaleTo::create(1, 3.f, -1.f); },
         0.5,
         {{10, 20}, 2.5f, 0.5f, 30}},
        {"scale to, overshoot",
         [] { return ScaleTo::create(1, 3.f); },
         1.5,
         {{10, 20}, 3.5f, 3.5f, 30}},
        {"scale by multiplies the start",
         [] { return ScaleBy::create(1, 3.f, 0.5f); },
         0.5,
         {{10, 20}, 4, 1.5f, 30}},
        {"scale by, end", [] { return ScaleBy::create(1, 3.f); }, 1, {{10, 20}, 6, 6, 30}},
        {"rotate by", [] { return RotateBy::create(1, 90); }, 0.5, {{10, 20}, 2, 2, 75}},
        {"rotate by, counter-clockwise",
         [] { return RotateBy::create(1, -400); },
         1,
         {{10, 20}, 2, 2, -370}},
        {"rotate to", [] { return RotateTo::create(1, 90); }, 0.5, {{10, 20}, 2, 2, 60}},
    };
    for (const Case& c : cases) {
        Node* n = startNode();
        ActionInterval* a = c.make();
        a->startWithTarget(n);
        a->update(c.t);
        EXPECT_TRUE(same(c.want, n)) << c.name;
    }
}

// Turns take the short way round and end on the angle asked for.
TEST(IntervalTransforms, RotateToTakesTheShortWay) {
    Harness h;
    struct Case {
        float from, to, halfway;
    };
    // The turn is the difference brought into -180 to 180. From 10 to 350 that is -20 rather than
    // 340, so halfway is 0; from 750 to 60 it is +30, because 750 is two full turns past 30, so
    // halfway is 765. A half turn keeps the sign of the difference: 0 to 180 passes 90, 0 to -180
    // passes -90.
    const Case cases[] = {
        {0, 90, 45},  {10, 350, 0},   {350, 10, 360}, {-170, 170, -180},    {750, 60, 765},
        {0, 180, 90}, {0, -180, -90}, {90, 90, 90},   {-30, 300, -30 - 15},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setRotation(c.from);
        RotateTo* a = RotateTo::create(1, c.to);
        a->startWithTarget(n);
        a->update(0.5);
        EXPECT_NEAR(n->getRotation(), c.halfway, 1e-4) << c.from << " -> " << c.to;
        // At the end the requested angle itself is set, not an equal one: from 10 the turn of -20
        // leads to -10, yet the node must read 350.
        a->update(1);
        EXPECT_EQ(n->getRotation(), c.to) << c.from << " -> " << c.to;
    }
}

// Values that floats cannot hold exactly still end exactly on the target, so
// a press and a release leave a button at exactly the scale it had.
TEST(IntervalTransforms, EndExactlyOnTargets) {
    Harness h;
    Node* button = Node::create();
    h.scene()->addChild(button);
    const float scale = 1.f, shrink = 0.15f;
    // Rate 1 makes the ease linear, but the scale still passes through the curve's arithmetic,
    // which must not cost the exact end.
    button->runAction(EaseInOut::create(ScaleTo::create(0.2, scale - shrink), 1));
    h.advance(0.2);
    EXPECT_EQ(button->getScale(), scale - shrink);
    button->stopAllActions();
    button->runAction(EaseOut::create(
        Sequence::create(ScaleTo::create(0.15, scale + 0.1f), ScaleTo::create(0.2, scale)), 1));
    // This is the boundary between the two steps, where the first must have landed on its own
    // target before the second begins.
    h.advance(0.15);
    EXPECT_EQ(button->getScale(), scale + 0.1f);
    h.advance(0.2);
    EXPECT_EQ(button->getScaleX(), scale);
    EXPECT_EQ(button->getScaleY(), scale);

    Node* n = Node::create();
    n->setPosition(0.1f, 0.2f);
    h.scene()->addChild(n);
    n->runAction(MoveTo::create(0.3, {0.3f, 0.7f}));
    h.advance(0.3);
    EXPECT_EQ(n->getPosition(), (Vec2{0.3f, 0.7f}));
}

// Relative moves running together on one node all apply, and a move made
// by the game itself in between is kept.
TEST(IntervalTransforms, MovesByStack) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    n->runAction(Spawn::create(MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 50})));
    // At 0.5 s the spawn has added (50, 25) and this move its full (-20, -20), giving (30, 5).
    n->runAction(MoveBy::create(0.5, {-20, -20}));
    h.advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 5, 1e-3);
    // Shifts the node while the spawn is still running. Its moves have to add to the current
    // position; writing start plus progress would wipe out the 1000. The end is then 1000 + 100 -
    // 20 = 1080 and 50 - 20 = 30.
    n->setPosition(n->getPosition() + Vec2{1000, 0});
    h.advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 1080, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 30, 1e-3);
}

// A jiggle of four moves that add up to nothing leaves the node exactly
// where it was placed.
TEST(IntervalTransforms, SequenceOfMovesEndsExactly) {
    Harness h;
    Node* n = Node::create();
    n->setPosition(412.5f, 233.25f);
    h.scene()->addChild(n);
    n->runAction(Sequence::create(MoveBy::create(0.05, {3, 3}), MoveBy::create(0.05, {-6, -2}),
                                  MoveBy::create(0.05, {2, 4}), MoveBy::create(0.05, {1, -5})));
    // Two of the four moves are done: 412.5 + 3 - 6 = 409.5 and 233.25 + 3 - 2 = 234.25. Floats
    // hold these quarters exactly, so equality can be asked for.
    h.advance(0.1);
    EXPECT_EQ(n->getPosition(), (Vec2{409.5f, 234.25f}));
    h.advance(0.1);
    EXPECT_EQ(n->getPosition(), (Vec2{412.5f, 233.25f}));
}
