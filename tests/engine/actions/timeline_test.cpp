// Whole trees of actions run through the director: exact states at given
// times, time carried across steps, and the composites with the interval
// actions and eases inside them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

Node* addNode(Node* parent, Vec2 position = {0, 0}) {
    Node* n = Node::create();
    n->setPosition(position);
    parent->addChild(n);
    return n;
}

struct Check {
    // Must not decrease from one check to the next, since the scene cannot be run backwards.
    double at;  // seconds, on a frame boundary
    const char* what;
    // Called only once the scene has reached the check's time.
    std::function<double()> get;
    double want;
};

// Advances in frames of 1/60 s to each check's time in turn.
void runChecks(Harness& h, const std::vector<Check>& checks) {
    double now = 0;
    for (const Check& c : checks) {
        // Checks that share a time are read from the same frame, with no step between them.
        if (c.at > now) h.advance(c.at - now);
        now = c.at;
        // The tolerance absorbs float rounding. A failure also prints the state of the scene.
        EXPECT_NEAR(c.get(), c.want, 1e-3) << c.what << " at " << c.at << "\n" << h.dump();
    }
}

}  // namespace

// A popup that springs open with a close button that pops in later, a
// figure that hops while its sprite squashes, an endless chopping squash and
// an endless glow, all on one scene.
TEST(Timeline, TreeOfActionsAtGivenTimes) {
    Harness h;
    Node* window = addNode(h.scene(), {590, 360});
    // The scale-to action starts from the node's current scale, so zero has to be set before it
    // runs. The fade in likewise has to climb from zero for the check of 85 at 0.1 s.
    window->setScale(0);
    window->setOpacity(0);
    window->runAction(
        Spawn::create(FadeIn::create(0.3), EaseElasticOut::create(ScaleTo::create(0.9, 1), 0.6)));
    Node* button = addNode(window, {200, 150});
    // The zero-length scale takes effect at 0.5 s, in the frame that shows the button, so the
    // spring after it starts from 0 and not from the default scale of 1. It then ends at 0.5 + 0.6
    // = 1.1 s.
    button->runAction(Sequence::create(Hide::create(), DelayTime::create(0.5), Show::create(),
                                       ScaleTo::create(0, 0),
                                       EaseElasticOut::create(ScaleTo::create(0.6, 1), 0.9)));
    Node* figure = addNode(h.scene(), {300, 0});
    // The legs end at 1/6, 1/4, 1/3 and 5/12 s. At 0.3 s the drop has run 0.05 of its 1/12 s, or
    // 0.6, so y = 145 - 6 = 139.
    figure->runAction(
        Sequence::create(MoveBy::create(1.0 / 6, {0, 145}), DelayTime::create(1.0 / 12),
                         MoveBy::create(1.0 / 12, {0, -10}), MoveBy::create(1.0 / 12, {0, 5})));
    Node* sprite = addNode(figure);
    // The sprite keeps the figure's beat on a node of its own: its four scales end at 1/6, 1/4,
    // 1/3 and 5/12 s too.
    sprite->runAction(
        Sequence::create(ScaleTo::create(1.0 / 6, 1, 0.95f), ScaleTo::create(1.0 / 12, 1, 1),
                         ScaleTo::create(1.0 / 12, 1, 1.1f), ScaleTo::create(1.0 / 12, 1, 1)));
    Node* chopper = addNode(h.scene());
    // One round lasts 1/12 + 3/6 + 1/3 = 11/12 s, or 55 frames, so the second round's first squash
    // ends at exactly 1 s. At 1.05 s the next one has run 0.05 of 1/6 s, which is the 30 % checked
    // below.
    chopper->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(1.0 / 12, 0.97f, 1.2f), ScaleTo::create(1.0 / 6, 1.24f, 0.77f),
        ScaleTo::create(1.0 / 6, 0.88f, 1.09f), ScaleTo::create(1.0 / 6, 1, 1),
        DelayTime::create(1.0 / 3))));
    Node* glow = addNode(h.scene());
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.7, 155), FadeTo::create(0.7, 255))));

    // Each of these takes a node and gives back a reader for later. Plain values would be fixed
    // while the list is built, before any frame has run.
    auto opacity = [](Node* n) { return [n] { return static_cast<double>(n->getOpacity()); }; };
    auto scaleX = [](Node* n) { return [n] { return static_cast<double>(n->getScaleX()); }; };
    auto scaleY = [](Node* n) { return [n] { return static_cast<double>(n->getScaleY()); }; };
    auto y = [](Node* n) { return [n] { return static_cast<double>(n->getPositionY()); }; };
    auto visible = [](Node* n) { return [n] { return n->isVisible() ? 1.0 : 0.0; }; };
    runChecks(h, {
                     {1.0 / 12, "sprite squash", scaleY(sprite), 0.975},
                     {1.0 / 12, "chop, first squash done", scaleY(chopper), 1.2},
                     {0.1, "window fade, a third", opacity(window), 85},
                     {0.1, "button hidden", visible(button), 0},
                     {0.25, "figure waits at the top", y(figure), 145},
                     {0.25, "chop, second squash done", scaleX(chopper), 1.24},
                     {0.3, "figure drops", y(figure), 139},
                     {0.3, "window fully faded in", opacity(window), 255},
                     {1.0 / 3, "sprite stretched", scaleY(sprite), 1.1},
                     {1.0 / 3, "chop, third squash halfway", scaleX(chopper), 1.06},
                     {0.35, "glow halfway down", opacity(glow), 205},
                     {5.0 / 12, "figure lands", y(figure), 140},
                     {5.0 / 12, "sprite back", scaleY(sprite), 1},
                     {0.45, "window springs: 2^-5 sin(7pi/6) + 1", scaleX(window), 0.984375},
                     {0.5, "button shows", visible(button), 1},
                     {0.5, "button starts from nothing", scaleX(button), 0},
                     {0.5, "chop, fourth squash halfway", scaleX(chopper), 0.94},
                     {0.75, "chop, resting", scaleY(chopper), 1},
                     {0.8, "button springs: 2^-5 sin(11pi/18) + 1", scaleX(button), 1.0293654},
                     {0.9, "window open", scaleX(window), 1},
                     {1.0, "chop, second round, first squash done", scaleX(chopper), 0.97},
                     {1.05, "chop, second squash 30 %", scaleY(chopper), 1.2 - 0.43 * 0.3},
                     {1.05, "glow halfway up", opacity(glow), 205},
                     {1.1, "button full size", scaleY(button), 1},
                     {1.4, "glow full again", opacity(glow), 255},
                 });
    // Finished actions must leave the node by themselves. The window's ends at 0.9 s and the
    // button's at 1.1 s, while the endless one has to stay.
    EXPECT_EQ(window->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(chopper->getNumberOfRunningActions(), 1u);
}

namespace {

struct Snapshot {
    Vec2 position;
    float scaleX, scaleY;
    int opacity;
    int calls;
};

// A move, a wait, a scale, a fade and a call, run for `seconds` either in
// one step or in frames of 1/60 s.
Snapshot runChain(double seconds, bool oneStep) {
    // A new scene for each run, so the two ways of stepping share no state.
    Harness h;
    Node* n = addNode(h.scene(), {10, 20});
    int calls = 0;
    // The parts end at 0.5, 0.75, 1.15 and 1.45 s, and the call follows at once.
    n->runAction(Sequence::create(MoveBy::create(0.5, {100, -40}), DelayTime::create(0.25),
                                  ScaleTo::create(0.4, 2, 0.5f), FadeTo::create(0.3, 55),
                                  CallFunc::create([&calls] { ++calls; })));
    if (oneStep) {
        // All the time arrives as one step, so the sequence has to finish each part it passes and
        // hand the rest on. For 0.95 s that means a whole move, a whole wait and 0.2 s of the
        // scale.
        h.step(seconds);
    } else {
        h.advance(seconds);
    }
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getOpacity(), calls};
}

}  // namespace

TEST(Timeline, OneLargeStepEqualsManySmallOnes) {
    // Each row is the state worked out by hand. At 0.2 s the move is at 0.4, giving 10 + 40 = 50
    // and 20 - 16 = 4; at 1.3 s the fade is halfway, at 255 - 100 = 155.
    const struct {
        double seconds;
        Snapshot want;
    } cases[] = {
        {0.2, {{50, 4}, 1, 1, 255, 0}},             // moving
        {0.5, {{110, -20}, 1, 1, 255, 0}},          // moved
        {0.6, {{110, -20}, 1, 1, 255, 0}},          // waiting
        {0.95, {{110, -20}, 1.5f, 0.75f, 255, 0}},  // scaling
        {1.3, {{110, -20}, 2, 0.5f, 155, 0}},       // fading
        {1.45, {{110, -20}, 2, 0.5f, 55, 1}},       // called
        {3.0, {{110, -20}, 2, 0.5f, 55, 1}},        // long done
    };
    for (const auto& c : cases) {
        for (bool oneStep : {true, false}) {
            const Snapshot got = runChain(c.seconds, oneStep);
            const char* how = oneStep ? "one step" : "frames";
            EXPECT_NEAR(got.position.x, c.want.position.x, 1e-4) << c.seconds << " " << how;
            EXPECT_NEAR(got.position.y, c.want.position.y, 1e-4) << c.seconds << " " << how;
            EXPECT_NEAR(got.scaleX, c.want.scaleX, 1e-5) << c.seconds << " " << how;
            EXPECT_NEAR(got.scaleY, c.want.scaleY, 1e-5) << c.seconds << " " << how;
            EXPECT_EQ(got.opacity, c.want.opacity) << c.seconds << " " << how;
            // The row at 3 s also shows that the call does not come again once the chain is over.
            EXPECT_EQ(got.calls, c.want.calls) << c.seconds << " " << how;
        }
    }
}

namespace {

using MakeChain = std::function<Action*(CallFunc*)>;

// The frame (of 1/60 s) in which the chain's call comes.
int frameOfCall(const MakeChain& make) {
    Harness h;
    // Stays 0 if the call never comes; if it came twice, the later frame would be kept.
    int firedIn = 0, frame = 0;
    addNode(h.scene())->runAction(make(CallFunc::create([&] { firedIn = frame; })));
    // 400 frames are about 6.7 s, past the end of the longest chain, 6 s.
    while (frame < 400) {
        // Counted before the step, so the callback sees the number of the frame it runs in,
        // starting from 1.
        ++frame;
        h.step();
    }
    return firedIn;
}

// How often the chain's call has come after each of the given steps.
std::vector<int> callsAfterSteps(const MakeChain& make, const std::vector<double>& steps) {
    Harness h;
    int calls = 0;
    addNode(h.scene())->runAction(make(CallFunc::create([&] { ++calls; })));
    std::vector<int> out;
    for (double dt : steps) {
        h.step(dt);
        // The running total, not the calls of this step alone: a single call in the second of
        // three steps gives 0, 1, 1.
        out.push_back(calls);
    }
    return out;
}

}  // namespace

// A wait of 5 s, then 0.18 s, then a call: the call comes in the frame that
// reaches 5.18 s (frame 311 at 60 frames a second), however the waits are
// nested, and within one step that covers both waits.
TEST(Timeline, ChainedWaitsFireInTheFrameThatReachesTheirSum) {
    const struct {
        const char* name;
        // A factory, because each chain is built three times below, each time for a scene of its
        // own.
        MakeChain make;
    } chains[] = {
        {"flat",
         [](CallFunc* call) {
             return Sequence::create(DelayTime::create(5), DelayTime::create(0.18), call);
         }},
        {"waits nested",
         [](CallFunc* call) {
             return Sequence::create(
                 Sequence::create(DelayTime::create(5), DelayTime::create(0.18)), call);
         }},
        {"call nested",
         [](CallFunc* call) {
             return Sequence::create(DelayTime::create(5),
                                     Sequence::create(DelayTime::create(0.18), call));
         }},
        {"beside a longer move",
         [](CallFunc* call) {
             // The move goes on until 6 s, so the call must neither wait for the whole spawn to
             // end nor come again while it lasts.
             return Spawn::create(
                 Sequence::create(DelayTime::create(5), DelayTime::create(0.18), call),
                 MoveBy::create(6, {60, 0}));
         }},
        {"at double speed",
         [](CallFunc* call) {
             // (10 + 0.36) / 2 = 5.18 s, so the same frame is due.
             return Speed::create(
                 Sequence::create(DelayTime::create(10), DelayTime::create(0.36), call), 2);
         }},
    };
    for (const auto& chain : chains) {
        // 5.18 * 60 = 310.8, so frame 310 is still too early and 311 is the first to reach it.
        EXPECT_EQ(frameOfCall(chain.make), 311) << chain.name;
        // 5.17 s falls just short, 5.181 s is just past, and the last step must not call again.
        EXPECT_EQ(callsAfterSteps(chain.make, {5.17, 0.011, 1}), (std::vector<int>{0, 1, 1}))
            << chain.name;
        EXPECT_EQ(callsAfterSteps(chain.make, {5.2}), (std::vector<int>{1})) << chain.name;
    }
}
