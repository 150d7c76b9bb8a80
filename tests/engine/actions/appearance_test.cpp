/*
 * Tests fades, tints and blinks in two ways. The table test drives each action by hand on a node
 * outside the scene, calling startWithTarget and then update with a chosen progress. The other
 * tests add nodes to the harness scene, run actions on them and move time forward, which also
 * covers what happens inside sequences and spawns and when an action is stopped early.
 */
#include "engine/actions/Appearance.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

Node* addNode(Harness& h) {
    Node* n = Node::create();
    h.scene()->addChild(n);
    return n;
}

}  // namespace

TEST(Appearance, OpacityAndColourAtProgress) {
    Harness h;
    // The first opacity and color are the node's state before the action starts, and t is the
    // progress given to update, which may go beyond 1.
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        uint8_t opacity;
        Color3B color;
        double t;
        uint8_t wantOpacity;
        Color3B wantColor;
    };
    const Color3B white = Color3B::white();
    // Results come from start + change * t, rounded and held within 0 to 255. Fading from 255 to
    // 55 at 0.25 gives 205; fading in from 0 at 0.5 gives 127.5, so 128. The clamped tint would
    // reach 300, 50 and -50, and ends at 255, 50 and 0.
    const Case cases[] = {
        {"fade to", [] { return FadeTo::create(1, 55); }, 255, white, 0.25, 205, white},
        {"fade in from 0, rounded", [] { return FadeIn::create(1); }, 0, white, 0.5, 128, white},
        {"fade in from where it is", [] { return FadeIn::create(1); }, 155, white, 0.5, 205, white},
        {"fade out", [] { return FadeOut::create(1); }, 200, white, 0.75, 50, white},
        {"fade overshoot is clamped", [] { return FadeIn::create(1); }, 0, white, 1.2, 255, white},
        {"tint to",
         [] { return TintTo::create(1, 255, 200, 200); },
         255,
         white,
         0.5,
         255,
         {255, 228, 228}},
        {"tint to, end",
         [] {
             return TintTo::create(1, Color3B{1, 2, 3});
         },
         255,
         white,
         1,
         255,
         {1, 2, 3}},
        {"tint by",
         [] { return TintBy::create(1, 100, -50, -100); },
         255,
         {100, 100, 100},
         0.5,
         255,
         {150, 75, 50}},
        {"tint by is clamped",
         [] { return TintBy::create(1, 100, -50, -100); },
         255,
         {200, 100, 50},
         1,
         255,
         {255, 50, 0}},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setOpacity(c.opacity);
        n->setColor(c.color);
        ActionInterval* a = c.make();
        // The node's state is set before this call, so the action starts from the row's values.
        a->startWithTarget(n);
        a->update(c.t);
        EXPECT_EQ(n->getOpacity(), c.wantOpacity) << c.name;
        EXPECT_EQ(n->getColor(), c.wantColor) << c.name;
    }
}

// A fade of length 0 sets its opacity in the step it starts in: run on its
// own, at the start of a sequence, after a delay, or alongside a move.
TEST(Appearance, ZeroLengthFadeActsInTheStepItStarts) {
    Harness h;
    Node* alone = addNode(h);
    Node* first = addNode(h);
    Node* afterDelay = addNode(h);
    Node* inSpawn = addNode(h);
    alone->runAction(FadeTo::create(0, 100));
    first->runAction(Sequence::create(FadeOut::create(0), DelayTime::create(1)));
    afterDelay->runAction(Sequence::create(DelayTime::create(0.1), FadeOut::create(0)));
    inSpawn->runAction(Spawn::create(FadeTo::create(0, 10), MoveBy::create(1, {10, 0})));
    // runAction by itself changes nothing, even for a fade of length 0; the step below does.
    EXPECT_EQ(alone->getOpacity(), 255);
    h.step();
    EXPECT_EQ(alone->getOpacity(), 100);
    EXPECT_EQ(alone->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(inSpawn->getOpacity(), 10);
    // Five steps of 1/60 s have now run, about 0.083 s, which is still short of the 0.1 s delay.
    h.frames(4);
    EXPECT_EQ(afterDelay->getOpacity(), 255);
    h.step();  // reaches 0.1 s
    EXPECT_EQ(afterDelay->getOpacity(), 0);
}

// Each blink hides the node for the first half of its slice and shows it
// for the second; the node ends as it began, whether it was visible or not.
TEST(Appearance, BlinkTogglesAndRestoresVisibility) {
    Harness h;
    Node* shown = addNode(h);
    Node* hidden = addNode(h);
    hidden->setVisible(false);
    shown->runAction(Blink::create(1, 2));
    hidden->runAction(Blink::create(1, 2));
    // Two blinks in 1 s make slices of 0.5 s, hidden for the first 0.25 s of each. So 0.1 and 0.6
    // fall in hidden halves, 0.3 and 0.8 in shown ones.
    const struct {
        double at;
        bool visible;
    } timeline[] = {{0.1, false}, {0.3, true}, {0.6, false}, {0.8, true}};
    double now = 0;
    for (const auto& point : timeline) {
        // The timeline holds absolute times while advance takes a duration, hence the difference.
        h.advance(point.at - now);
        now = point.at;
        EXPECT_EQ(shown->isVisible(), point.visible) << point.at;
        EXPECT_EQ(hidden->isVisible(), point.visible) << point.at;
    }
    h.advance(1.0 - now);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
}

// Ends a blink early by three routes: stopping it directly, removing its node from the parent, and
// stopping a sequence that contains it.
TEST(Appearance, BlinkStoppedMidwayRestoresVisibility) {
    Harness h;
    Node* byStop = addNode(h);
    Node* byCleanup = addNode(h);
    Node* inSequence = addNode(h);
    byStop->runAction(Blink::create(1, 5));
    byCleanup->runAction(Blink::create(1, 5));
    inSequence->runAction(Sequence::create(Blink::create(1, 5), DelayTime::create(1)));
    // Five blinks in 1 s hide the node for the first 0.1 s of each 0.2 s slice, so at 0.05 s it is
    // hidden and a restored visibility can be told apart.
    h.advance(0.05);
    ASSERT_FALSE(byStop->isVisible());
    ASSERT_FALSE(inSequence->isVisible());
    byStop->stopAllActions();
    EXPECT_TRUE(byStop->isVisible());
    // Removal drops the parent's hold on the node; this reference keeps it alive for the check
    // that follows.
    Ptr<Node> keep(byCleanup);
    byCleanup->removeFromParent();
    EXPECT_TRUE(byCleanup->isVisible());
    inSequence->stopAllActions();
    EXPECT_TRUE(inSequence->isVisible());
}
