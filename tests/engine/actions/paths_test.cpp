/*
 * Checks where the jump and bezier actions put a node, first at a progress set by hand and then
 * over running frames. The table test and the reversal test go through a helper that starts an
 * action on a new node and updates it once, so no clock is involved there. The last test runs its
 * actions on the harness scene, because stacking and the hand-over from one action to the next
 * show only when frames pass.
 */
#include "engine/actions/Paths.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Composite.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

::testing::AssertionResult near(Vec2 want, Vec2 got, float eps = 1e-4f) {
    if (std::fabs(want.x - got.x) <= eps && std::fabs(want.y - got.y) <= eps) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ")";
}

// Position after starting at `from` and updating to progress t.
Vec2 at(ActionInterval* a, Vec2 from, double t) {
    Node* n = Node::create();
    n->setPosition(from);
    // The start position is read here, so setPosition has to come first. An action can be passed
    // in again: each call starts it anew on another node.
    a->startWithTarget(n);
    a->update(t);
    return n->getPosition();
}

// Two control points, then the end point. At progress 0.5 the four points weigh 1/8, 3/8, 3/8 and
// 1/8, so from the origin x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
const BezierConfig kArch{{0, 100}, {100, 100}, {100, 0}};

}  // namespace

TEST(Paths, PositionsAtProgress) {
    Harness h;
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        Vec2 from;
        double t;
        Vec2 want;
    };
    const Case cases[] = {
        // Two arcs of height 50: the top of the first at t = 0.25.
        {"jump by, top of an arc",
         [] {
             return JumpBy::create(1, {100, 0}, 50, 2);
         },
         {0, 0},
         0.25,
         {25, 50}},
        {"jump by, between arcs",
         [] {
             return JumpBy::create(1, {100, 0}, 50, 2);
         },
         {0, 0},
         0.5,
         {50, 0}},
        {"jump by, on the way up",
         [] {
             return JumpBy::create(1, {100, 0}, 50, 2);
         },
         {0, 0},
         0.125,
         {12.5f, 37.5f}},
        {"jump by, arc over a slope",
         [] {
             // Half of the drop and the whole arc add up: y = 5 - 20 + 10 = -5.
             return JumpBy::create(1, {0, -40}, 10, 1);
         },
         {5, 5},
         0.5,
         {5, -5}},
        {"jump to",
         [] {
             // The arc rides on the straight line to the target: y = 10 + 20 + 30 = 60.
             return JumpTo::create(1, {100, 50}, 30, 1);
         },
         {20, 10},
         0.5,
         {60, 60}},
        {"jump to, end",
         [] {
             return JumpTo::create(1, {100, 50}, 30, 3);
         },
         {20, 10},
         1,
         {100, 50}},
        {"bezier by", [] { return BezierBy::create(1, kArch); }, {10, 10}, 0.5, {60, 85}},
        {"bezier by, end", [] { return BezierBy::create(1, kArch); }, {10, 10}, 1, {110, 10}},
        {"bezier to from the origin",
         [] { return BezierTo::create(1, kArch); },
         {0, 0},
         0.5,
         {50, 75}},
        {"bezier to, start weighs in",
         [] { return BezierTo::create(1, kArch); },
         {20, 0},
         0.5,
         {52.5f, 75}},
        {"bezier to, end", [] { return BezierTo::create(1, kArch); }, {20, 0}, 1, {100, 0}},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(c.want, at(c.make(), c.from, c.t))) << c.name;
}

// The reversed curve retraces the original from its end.
TEST(Paths, ReversedBezierRetracesTheCurve) {
    Harness h;
    const BezierConfig skew{{30, 80}, {-40, 120}, {60, 20}};
    BezierBy* forward = BezierBy::create(1, skew);
    BezierBy* backward = forward->reverse();
    // The points are offsets from the start, so the backward run has to begin at this end, (60,
    // 20), to meet the forward curve.
    const Vec2 end = at(forward, {0, 0}, 1);
    for (double t : {0.2, 0.5, 0.9}) {
        EXPECT_TRUE(near(at(forward, {0, 0}, 1 - t), at(backward, end, t))) << t;
    }
}

// Relative paths stack with other relative moves; the "To" forms land on
// their end point.
TEST(Paths, RelativePathsStackWithMoves) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    // Each action may add only its own change since the last frame; writing start plus offset
    // would wipe out the other two.
    n->runAction(Spawn::create(JumpBy::create(1, {100, 0}, 20, 1), MoveBy::create(1, {0, 30}),
                               BezierBy::create(1, kArch)));
    h.advance(0.5);
    EXPECT_TRUE(near({50 + 50, 20 + 15 + 75}, n->getPosition(), 1e-3f));
    h.advance(0.5);
    EXPECT_TRUE(near({200, 30}, n->getPosition(), 1e-3f));

    Node* m = Node::create();
    m->setPosition(3.3f, 7.7f);
    h.scene()->addChild(m);
    m->runAction(Sequence::create(JumpTo::create(0.5, {0.1f, 0.7f}, 40, 2),
                                  BezierTo::create(0.5, {{1, 1}, {2, 2}, {0.3f, 0.9f}})));
    h.advance(0.5);
    // Compared exactly: a start of 3.3f plus a rounded difference need not give 0.1f again, so
    // this holds only if the last update lands on the target itself.
    EXPECT_EQ(m->getPosition(), (Vec2{0.1f, 0.7f}));
    h.advance(0.5);
    EXPECT_EQ(m->getPosition(), (Vec2{0.3f, 0.9f}));
}
