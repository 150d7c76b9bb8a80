#include "engine/core/ActionManager.h"

#include <gtest/gtest.h>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

TEST(ActionManagerTest, DelayChainFiresWithinTheFrameThatReachesIt) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    double firedAt = -1;
    n->runAction(Sequence::create(DelayTime::create(5), DelayTime::create(0.18),
                                  CallFunc::create([&] { firedAt = h.director().getTotalTime(); })));
    h.advance(5.17);
    EXPECT_LT(firedAt, 0);
    h.step();  // reaches 5.1867
    EXPECT_NEAR(firedAt, 5.17, 1e-6);  // total time before this frame's increment
}

TEST(ActionManagerTest, OneLargeStepEqualsManySmall) {
    for (double total : {0.5, 1.0, 2.5, 7.0}) {
        Harness h;
        int a = 0, b = 0;
        auto makeSeq = [](int& counter) {
            return Repeat::create(
                Sequence::create(DelayTime::create(0.3), CallFunc::create([&counter] { ++counter; }),
                                 DelayTime::create(0.2)),
                10);
        };
        Node* x = Node::create();
        Node* y = Node::create();
        h.scene()->addChild(x);
        h.scene()->addChild(y);
        x->runAction(makeSeq(a));
        y->runAction(makeSeq(b));
        y->pause();
        h.advance(total);  // x in frames
        y->resume();
        x->pause();
        h.step(total);  // y in one step
        EXPECT_EQ(a, b) << total;
        EXPECT_EQ(a, std::min(10, static_cast<int>((total + 0.2) / 0.5 + 1e-9))) << total;
    }
}

TEST(ActionManagerTest, StopByTagAndStopAll) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    Action* a = DelayTime::create(1);
    a->setTag(3);
    n->runAction(a);
    n->runAction(DelayTime::create(1));
    EXPECT_EQ(n->getActionByTag(3), a);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->stopActionByTag(3);
    EXPECT_EQ(n->getActionByTag(3), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(ActionManagerTest, CallbackThatRemovesItsOwnNodeIsSafe) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    int after = 0;
    n->runAction(Sequence::create(CallFunc::create([n] { n->removeFromParent(); }),
                                  CallFunc::create([&] { ++after; })));
    h.frames(3);
    EXPECT_EQ(after, 0);  // the clean-up stopped the rest of the sequence
    EXPECT_EQ(h.scene()->getChildrenCount(), 0u);
}

TEST(ActionManagerTest, RunningActionKeepsItsTargetAlive) {
    Harness h;
    Node* n = Node::create();  // never added to a tree
    n->runAction(DelayTime::create(1));
    n->resume();
    h.frames(2);  // the pool drained, the action still holds it
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    h.advance(1.0);
    // The action ended and released the node: nothing to check but ASan's silence.
}

TEST(ActionManagerTest, ActionsOnOneNodeRunInStartOrder) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    std::string order;
    n->runAction(CallFunc::create([&] { order += "a"; }));
    n->runAction(CallFunc::create([&] { order += "b"; }));
    n->runAction(CallFunc::create([&] {
        order += "c";
        n->runAction(CallFunc::create([&] { order += "d"; }));  // next frame
    }));
    h.step();
    EXPECT_EQ(order, "abc");
    h.step();
    EXPECT_EQ(order, "abcd");
}

TEST(ActionManagerTest, ZeroDurationCompletesInItsFirstStep) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    int fired = 0;
    n->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++fired; })));
    n->runAction(Repeat::create(CallFunc::create([&] { ++fired; }), 3));
    h.step();
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}
