/*
 * Checks the order in which listeners hear touches and keys, what a claim or a swallow does to the
 * others, and what a paused, detached or removed node still hears. addProbe hangs a recording
 * listener on a node, the harness feeds input, and the tests compare the log of "name:phase"
 * entries with the expected order. The callbacks write through a plain pointer, so the log must
 * outlive the last input sent.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A node with a one-by-one listener that records what it hears.
struct Probe {
    Node* node = nullptr;
    EventListenerTouchOneByOne* listener = nullptr;
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claim = true;
};

// The callbacks hold their own copies of the name and the claim, so a caller may drop the returned
// Probe. Swallow only matters together with claim: a listener that refuses a touch does not hold
// it back from those below.
Probe addProbe(Node* parent, const std::string& name, int z, std::vector<std::string>& log,
               bool swallow, bool claim = true) {
    Probe p;
    p.node = Node::create();
    p.node->setContentSize({100, 100});
    parent->addChild(p.node, z);
    p.listener = EventListenerTouchOneByOne::create();
    p.listener->setSwallowTouches(swallow);
    p.log = &log;
    p.name = name;
    auto* logp = &log;
    p.listener->onTouchBegan = [logp, name, claim](Touch*, Event*) {
        logp->push_back(name + ":began");
        return claim;
    };
    p.listener->onTouchMoved = [logp, name](Touch*, Event*) { logp->push_back(name + ":moved"); };
    p.listener->onTouchEnded = [logp, name](Touch*, Event*) { logp->push_back(name + ":ended"); };
    p.listener->onTouchCancelled = [logp, name](Touch*, Event*) {
        logp->push_back(name + ":cancelled");
    };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(p.listener,
                                                                                     p.node);
    return p;
}

using Log = std::vector<std::string>;

}  // namespace

TEST(TouchDispatch, TopmostFirstAndSwallowingStops) {
    Harness h;
    Log log;
    // The touch goes from the highest z down and stops at mid, which claims and swallows it. Low
    // hears no began, so it gets no ended either.
    addProbe(h.scene(), "low", 0, log, false);
    Probe mid = addProbe(h.scene(), "mid", 1, log, true);
    addProbe(h.scene(), "top", 2, log, false);
    h.tap({10, 10});
    EXPECT_EQ(log, (Log{"top:began", "mid:began", "top:ended", "mid:ended"}));

    log.clear();
    mid.listener->setSwallowTouches(false);
    h.tap({10, 10});
    EXPECT_EQ(log,
              (Log{"top:began", "mid:began", "low:began", "top:ended", "mid:ended", "low:ended"}));
}

TEST(TouchDispatch, ChildrenAndLaterSiblingsAreAbove) {
    Harness h;
    Log log;
    // Dispatch runs front to back. A child with z 0 lies above its parent, one with z -1 below it,
    // and of two siblings with equal z the later one is on top, so sibling comes before parent's
    // whole subtree.
    Probe parent = addProbe(h.scene(), "parent", 0, log, false);
    addProbe(parent.node, "child", 0, log, false);
    addProbe(parent.node, "under", -1, log, false);
    addProbe(h.scene(), "sibling", 0, log, false);
    h.touchBegin({1, 1});
    EXPECT_EQ(log, (Log{"sibling:began", "child:began", "parent:began", "under:began"}));
}

TEST(TouchDispatch, SwallowSwitchedOnDuringAMoveIsHonoured) {
    Harness h;
    Log log;
    addProbe(h.scene(), "low", 0, log, false);
    Probe top = addProbe(h.scene(), "top", 1, log, false);
    h.touchBegin({1, 1});
    h.touchMove({2, 2});
    // Both listeners have claimed the touch by now. From the next move on it stops at top, and low
    // hears neither a moved nor an ended or cancelled again.
    top.listener->setSwallowTouches(true);
    h.touchMove({3, 3});
    h.touchEnd({3, 3});
    EXPECT_EQ(log,
              (Log{"top:began", "low:began", "top:moved", "low:moved", "top:moved", "top:ended"}));
}

TEST(TouchDispatch, UnclaimedTouchGetsNoLaterPhases) {
    Harness h;
    Log log;
    addProbe(h.scene(), "refuses", 0, log, true, false);
    h.tap({1, 1});
    EXPECT_EQ(log, (Log{"refuses:began"}));  // not claimed: no swallow, no end
}

TEST(TouchDispatch, PausedHiddenOrDetachedNodesHearNothing) {
    Harness h;
    Log log;
    Probe p = addProbe(h.scene(), "p", 0, log, false);
    p.node->pause();
    h.tap({1, 1});
    p.node->resume();
    // The node is resumed first, so only its absence from the tree can silence the second tap.
    // Passing false keeps its listener, which hears again once the node is added back.
    p.node->removeFromParentAndCleanup(false);
    h.tap({1, 1});
    EXPECT_TRUE(log.empty());
    // A node that leaves the tree mid-touch gets no end.
    h.scene()->addChild(p.node);
    h.touchBegin({1, 1});
    p.node->removeFromParentAndCleanup(false);
    h.touchEnd({1, 1});
    EXPECT_EQ(log, (Log{"p:began"}));
}

TEST(TouchDispatch, AllAtOnceGetsTouchesInOrderMinusSwallowed) {
    Harness h;
    Log log;
    std::vector<std::vector<int>> batches;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& ts, Event*) {
        std::vector<int> ids;
        for (Touch* t : ts) ids.push_back(t->getId());
        batches.push_back(ids);
    };
    Node* kitchen = Node::create();
    h.scene()->addChild(kitchen);
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(all, kitchen);
    // A swallowing listener that claims only touch 2.
    Node* popup = Node::create();
    h.scene()->addChild(popup, 5);
    auto* one = EventListenerTouchOneByOne::create();
    one->setSwallowTouches(true);
    one->onTouchBegan = [](Touch* t, Event*) { return t->getId() == 2; };
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(one, popup);

    // The one-by-one listener takes touch 2; the others go on in one call, in order of arrival and
    // not sorted by id. The swallowed touch still counts as down, hence three active.
    h.touches(TouchPhase::Began, {{3, {1, 1}}, {1, {2, 2}}, {2, {3, 3}}});
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (std::vector<int>{3, 1}));
    EXPECT_EQ(h.director().getEventDispatcher().activeTouchCount(), 3u);
}

TEST(TouchDispatch, TouchTracksPreviousAndStartLocations) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    auto* l = EventListenerTouchOneByOne::create();
    Vec2 start, prev, loc;
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        prev = t->getPreviousLocation();
        loc = t->getLocation();
    };
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
    h.touchBegin({1, 1});
    h.touchMove({5, 5});
    // It takes a second move to tell the previous location from the start: after the first, both
    // would be (1, 1).
    h.touchMove({9, 7});
    EXPECT_EQ(start, Vec2(1, 1));
    EXPECT_EQ(prev, Vec2(5, 5));
    EXPECT_EQ(loc, Vec2(9, 7));
}

TEST(TouchDispatch, ListenerRemovingItselfAndItsNodeDuringDispatch) {
    Harness h;
    Log log;
    Probe low = addProbe(h.scene(), "low", 0, log, false);
    Node* top = Node::create();
    h.scene()->addChild(top, 1);
    auto* l = EventListenerTouchOneByOne::create();
    // Top hears the touch first because of its z of 1. Low's node is gone before its turn comes,
    // so it must stay silent, and the claim returned here is for a listener that no longer exists
    // when the tap ends.
    l->onTouchBegan = [&, top](Touch*, Event*) {
        top->removeFromParent();  // frees the node and its listener mid-dispatch
        low.node->removeFromParent();
        return true;
    };
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, top);
    h.tap({1, 1});
    h.step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(h.director().getEventDispatcher().listenerCount(), 0u);
}

TEST(TouchDispatch, FixedPrioritiesBracketTheSceneGraph) {
    Harness h;
    Log log;
    addProbe(h.scene(), "graph", 0, log, false);
    auto& d = h.director().getEventDispatcher();
    // Added out of order to show that the number decides: negative priorities run before the scene
    // graph, lowest first, and 5 runs after it. Returning false lets the touch pass on.
    for (int prio : {5, -5, -1}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&log, prio](Touch*, Event*) {
            log.push_back(std::to_string(prio));
            return false;
        };
        d.addEventListenerWithFixedPriority(l, prio);
    }
    h.touchBegin({1, 1});
    EXPECT_EQ(log, (Log{"-5", "-1", "graph:began", "5"}));
}

TEST(KeyDispatch, BackKeyReachesKeyboardListeners) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    int backs = 0;
    auto* k = EventListenerKeyboard::create();
    k->onKeyReleased = [&](KeyCode key, Event*) { backs += key == KeyCode::Back; };
    h.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(k, n);
    h.pressKey(KeyCode::Back);
    // A queued key waits for the next frame, so the count is still 1 until the step.
    h.director().getEventDispatcher().queueKey(KeyCode::Back, false);  // platform feed
    EXPECT_EQ(backs, 1);
    h.step();
    EXPECT_EQ(backs, 2);
}

// A reset director forgets the touches left down and the input still queued,
// so a touch of one harness never reaches the listeners of the next.
TEST(TouchDispatch, AResetForgetsTouchesDownAndQueuedInput) {
    {
        Harness h;
        Log unused;
        addProbe(h.scene(), "old", 0, unused, false);
        h.touchBegin({1, 1});
        h.director().getEventDispatcher().queueTouches(TouchPhase::Began, {{1, {2, 2}}});
        // Disabling comes last, after the touch is down and another is queued. All three must be
        // undone by the time the next harness is ready.
        h.director().getEventDispatcher().setEnabled(false);
        ASSERT_EQ(h.director().getEventDispatcher().activeTouchCount(), 1u);
    }
    Harness h;
    EXPECT_EQ(h.director().getEventDispatcher().activeTouchCount(), 0u);
    EXPECT_TRUE(h.director().getEventDispatcher().isEnabled());
    Log log;
    addProbe(h.scene(), "new", 0, log, false);
    h.step();  // the old queue would dispatch here
    EXPECT_TRUE(log.empty());
    h.touchBegin({1, 1});
    h.touchEnd({1, 1});
    EXPECT_EQ(log, (Log{"new:began", "new:ended"}));
}
