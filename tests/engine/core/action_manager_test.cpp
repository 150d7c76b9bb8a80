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
    n->runAction(
        Sequence::create(DelayTime::create(5), DelayTime::create(0.18),
                         CallFunc::create([&] { firedAt = h.director().getTotalTime(); })));
    h.advance(5.17);
    EXPECT_LT(firedAt, 0);
    h.step();                          // reaches 5.1867
    EXPECT_NEAR(firedAt, 5.17, 1e-6);  // total time before this frame's increment
}

TEST(ActionManagerTest, OneLargeStepEqualsManySmall) {
    for (double total : {0.5, 1.0, 2.5, 7.0}) {
        Harness h;
        int a = 0, b = 0;
        auto makeSeq = [](int& counter) {
            return Repeat::create(Sequence::create(DelayTime::create(0.3),
                                                   CallFunc::create([&counter] { ++counter; }),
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

namespace {

// Nodes in the scene, each running a repeated callback that appends its letter.
struct Lettered {
    Harness h;
    std::string order;
    std::vector<Node*> nodes;

    explicit Lettered(int count) {
        for (int i = 0; i < count; ++i) {
            nodes.push_back(Node::create());
            h.scene()->addChild(nodes.back());
            start(i);
        }
    }
    void start(int i) {
        const char letter = static_cast<char>('a' + i);
        nodes[static_cast<size_t>(i)]->runAction(RepeatForever::create(Sequence::create(
            CallFunc::create([this, letter] { order += letter; }), DelayTime::create(0))));
    }
    std::string frame() {
        order.clear();
        h.step();
        return order;
    }
};

}  // namespace

TEST(ActionManagerTest, StoppingOtherTargetsMidStepSkipsThemAndKeepsTheOrder) {
    Lettered t(4);
    EXPECT_EQ(t.frame(), "abcd");
    // b stops a (already stepped) and c (not yet stepped in this frame).
    t.nodes[1]->runAction(CallFunc::create([&t] {
        t.nodes[0]->stopAllActions();
        t.nodes[2]->stopAllActions();
    }));
    EXPECT_EQ(t.frame(), "abd");
    EXPECT_EQ(t.frame(), "bd");
    EXPECT_EQ(t.nodes[0]->getNumberOfRunningActions(), 0u);
    // Targets that get actions again step after those that kept theirs.
    t.start(2);
    t.start(0);
    EXPECT_EQ(t.frame(), "bdca");
}

TEST(ActionManagerTest, ATargetRestartingItselfMidStepKeepsItsPlace) {
    Lettered t(3);
    t.frame();
    t.nodes[1]->runAction(CallFunc::create([&t] {
        t.order += 'B';
        t.nodes[1]->stopAllActions();
        t.start(1);  // runs from the next frame
    }));
    EXPECT_EQ(t.frame(), "abBc");
    EXPECT_EQ(t.frame(), "abc");
    EXPECT_EQ(t.nodes[1]->getNumberOfRunningActions(), 1u);
}

TEST(ActionManagerTest, SweepingEndedTargetsKeepsTheRestRunningInOrder) {
    Lettered t(10);
    // Half the targets lose their actions, which sweeps the step order.
    for (int i = 0; i < 10; i += 2) t.nodes[static_cast<size_t>(i)]->stopAllActions();
    EXPECT_EQ(t.frame(), "bdfhj");
    t.nodes[9]->removeFromParent();  // the last reference besides the action manager's
    EXPECT_EQ(t.frame(), "bdfh");
    t.start(0);
    t.start(4);
    EXPECT_EQ(t.frame(), "bdfhae");
    for (int i : {0, 1, 3, 4, 5, 7})
        EXPECT_EQ(t.nodes[static_cast<size_t>(i)]->getNumberOfRunningActions(), 1u) << i;
}

TEST(ActionManagerTest, TargetsStartingAfterSweepsRunAsNewOnes) {
    Lettered t(10);
    std::vector<int> model = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // the expected step order
    const auto expected = [&model] {
        std::string s;
        for (int i : model) s += static_cast<char>('a' + i);
        return s;
    };
    // Each round ends half the targets (one of them paused) and restarts them
    // in reverse, so that swept targets' room serves others, paused or not.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        std::vector<int> stopped;
        for (int i = 0; i < 10; ++i) {
            if ((i + round) % 2 == 0) stopped.push_back(i);
        }
        Node* paused = t.nodes[static_cast<size_t>(stopped.front())];
        paused->pause();
        for (int i : stopped) t.nodes[static_cast<size_t>(i)]->stopAllActions();
        std::erase_if(model, [&](int i) { return (i + round) % 2 == 0; });
        EXPECT_EQ(t.frame(), expected());
        paused->resume();
        for (auto it = stopped.rbegin(); it != stopped.rend(); ++it) {
            t.start(*it);
            model.push_back(*it);
        }
        EXPECT_EQ(t.frame(), expected());
        for (Node* n : t.nodes) EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    }
}
