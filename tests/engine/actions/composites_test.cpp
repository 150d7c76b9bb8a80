// The composites with interval actions and eases inside them, across frame
// boundaries that do not line up with the steps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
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

// The call at the end of each round comes in the step that finishes the
// round, after the move has reached its end, and the rest of that step
// already moves the next round.
TEST(Composites, RepeatOfSequenceEndingInACall) {
    Harness h;
    Node* n = addNode(h);
    std::vector<float> xAtCall;
    std::vector<int> stepOfCall;
    int stepIndex = 0;
    n->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.25, {10, 0}), CallFunc::create([&] {
                                            xAtCall.push_back(n->getPositionX());
                                            stepOfCall.push_back(stepIndex);
                                        })),
                       3));
    std::vector<float> xAfterStep;
    for (stepIndex = 1; stepIndex <= 9; ++stepIndex) {
        h.step(0.1);
        xAfterStep.push_back(n->getPositionX());
    }
    EXPECT_EQ(xAtCall, (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(stepOfCall, (std::vector<int>{3, 5, 8}));
    const std::vector<float> want{4, 8, 12, 16, 20, 24, 28, 30, 30};
    ASSERT_EQ(xAfterStep.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(xAfterStep[i], want[i], 1e-4) << i;
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Each round of an endless eased move starts where the last one ended and
// gets the time the last one left over.
TEST(Composites, RepeatForeverOfAnEasedMove) {
    Harness h;
    Node* n = addNode(h);
    n->runAction(RepeatForever::create(EaseInOut::create(MoveBy::create(0.5, {100, 0}), 2)));
    // In-out of rate 2 at t: 2t^2 before the middle, 1 - 2(1 - t)^2 after.
    const float want[] = {68, 108, 192, 232};
    for (float x : want) {
        h.step(0.3);
        EXPECT_NEAR(n->getPositionX(), x, 1e-3);
    }
    h.advance(0.8);  // at 2.0 s: four whole rounds
    EXPECT_NEAR(n->getPositionX(), 400, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST(Composites, SpeedRunsItsActionFasterAndCanChange) {
    Harness h;
    Node* n = addNode(h);
    int calls = 0;
    auto* fast = Speed::create(Sequence::create(MoveBy::create(1, {100, 0}), ScaleTo::create(1, 2),
                                                CallFunc::create([&] { ++calls; })),
                               2);
    n->runAction(fast);
    h.advance(0.25);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3);
    h.advance(0.25);
    EXPECT_EQ(n->getPositionX(), 100);
    h.advance(0.25);
    EXPECT_NEAR(n->getScale(), 1.5, 1e-4);
    fast->setSpeed(0.5);
    h.advance(0.5);  // a quarter of the scale
    EXPECT_NEAR(n->getScale(), 1.75, 1e-4);
    EXPECT_EQ(calls, 0);
    h.advance(0.5);
    EXPECT_EQ(n->getScale(), 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(Composites, SpeedOverRepeatForever) {
    Harness h;
    Node* n = addNode(h);
    int rounds = 0;
    n->runAction(Speed::create(RepeatForever::create(Sequence::create(
                                   DelayTime::create(1), CallFunc::create([&] { ++rounds; }))),
                               4));
    h.advance(1.0);
    EXPECT_EQ(rounds, 4);
    h.step(0.5);  // one large step: two more rounds
    EXPECT_EQ(rounds, 6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

// A targeted action inside a sequence runs its part on the other node.
TEST(Composites, TargetedFadeOnAnotherNode) {
    Harness h;
    Node* n = addNode(h);
    Node* other = addNode(h);
    n->runAction(Sequence::create(TargetedAction::create(other, FadeOut::create(0.5)),
                                  MoveBy::create(0.5, {10, 0})));
    h.advance(0.25);
    EXPECT_EQ(other->getOpacity(), 128);
    EXPECT_EQ(n->getOpacity(), 255);
    h.advance(0.5);
    EXPECT_EQ(other->getOpacity(), 0);
    EXPECT_NEAR(n->getPositionX(), 5, 1e-3);
}
