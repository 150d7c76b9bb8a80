/*
 * Builds small node trees and checks child order, ownership, coordinate conversion, colour cascade
 * and the enter, exit, pause and cleanup rules. Most tests attach nodes to the Harness's running
 * scene, because entering it is what starts their schedules and actions. New nodes belong to the
 * autorelease pool until a frame drains it. A node that must outlive a frame therefore needs a
 * parent or a Ptr, while raw pointers to detached nodes are good only until the next step.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

::testing::AssertionResult near(Vec2 a, Vec2 b, float eps = 1e-3f) {
    // Each axis is compared on its own. A NaN fails both comparisons and so counts as a mismatch,
    // and the failure text shows both points.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << "," << a.y << ") vs (" << b.x << "," << b.y << ")";
}

Node* sized(float w, float h, Vec2 anchor = {0, 0}) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    return n;
}

std::vector<int> tags(const Node* parent) {
    std::vector<int> out;
    for (const Node* c : parent->getChildren()) out.push_back(c->getTag());
    return out;
}

}  // namespace

TEST(NodeHierarchy, ChildrenOrderByZThenArrival) {
    Harness h;
    Node* root = h.scene();
    root->addChild(Node::create(), 0, 1);
    root->addChild(Node::create(), -1, 2);
    root->addChild(Node::create(), 0, 3);
    root->addChild(Node::create(), 5, 4);
    root->addChild(Node::create(), -1, 5);
    EXPECT_EQ(tags(root), (std::vector<int>{2, 5, 1, 3, 4}));
    // Reordering moves the child behind its new z peers.
    root->reorderChild(root->getChildByTag(1), 0);
    EXPECT_EQ(tags(root), (std::vector<int>{2, 5, 3, 1, 4}));
    root->getChildByTag(4)->setLocalZOrder(-2);
    EXPECT_EQ(tags(root), (std::vector<int>{4, 2, 5, 3, 1}));
}

TEST(NodeHierarchy, LookupAndRemoval) {
    Harness h;
    Node* root = h.scene();
    Node* a = Node::create();
    root->addChild(a, 0, "alpha");
    a->setTag(7);
    EXPECT_EQ(root->getChildByName("alpha"), a);
    EXPECT_EQ(root->getChildByTag(7), a);
    EXPECT_EQ(root->getChildByTag(8), nullptr);

    Node* stray = Node::create();
    root->removeChild(stray);   // not a child: no-op
    stray->removeFromParent();  // no parent: no-op
    EXPECT_EQ(root->getChildrenCount(), 1u);

    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    // The parent has dropped its reference, but no frame has run since `a` was created, so the
    // pool still holds it and the raw pointer can be read.
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST(NodeHierarchy, ParentRetainsAndFreesChildren) {
    Harness h;
    Ptr<Node> child(Node::create());
    {
        // Only the pool holds this parent, so the step below frees it. It then gives back its
        // reference to the child and clears the child's parent pointer, which leaves the Ptr's
        // reference alone out of the three.
        Node* parent = Node::create();
        parent->addChild(child.get());
        EXPECT_EQ(child->getReferenceCount(), 3u);  // pool, Ptr, parent
        h.step();                                   // pool drained: parent freed
    }
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

TEST(NodeHierarchy, RefusesCyclesAndSecondParents) {
    Harness h;
    Node* a = Node::create();
    Node* b = Node::create();
    h.scene()->addChild(a);
    a->addChild(b);
    // Capturing starts after the valid additions, so the count of two is one message for each
    // refused call.
    LogCapture logs;
    b->addChild(a);          // a is b's ancestor
    h.scene()->addChild(b);  // b already has a parent
    EXPECT_EQ(logs.count(), 2u);
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

// `local` and `world` are the same point seen from the node and from the scene, and they are
// checked in both directions. `box` is the bounding box in the parent's space, which equals world
// space here because the node sits directly in the scene.
struct TransformCase {
    const char* name;
    Vec2 pos, anchor;
    float scaleX, scaleY, rotation, skewY;
    Vec2 local, world;
    Rect box;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

class NodeTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(NodeTransform, PointsAndBoxes) {
    const TransformCase& c = GetParam();
    Harness h;
    Node* n = sized(100, 50, c.anchor);
    n->setPosition(c.pos);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    n->setSkewY(c.skewY);
    h.scene()->addChild(n);
    EXPECT_TRUE(near(n->convertToWorldSpace(c.local), c.world)) << c.name;
    EXPECT_TRUE(near(n->convertToNodeSpace(c.world), c.local)) << c.name;
    const Rect b = n->getBoundingBox();
    EXPECT_TRUE(near(b.origin, c.box.origin)) << c.name;
    EXPECT_TRUE(near({b.size.width, b.size.height}, {c.box.size.width, c.box.size.height}))
        << c.name;
}

// In the scaled case the anchor is at local (50, 25), so the corner (100, 50) lands at 200 + 50 *
// 2 = 300 and 100 + 25 * 0.5 = 112.5. Mirroring sends local x 100 to 200 - 50 = 150, yet the box
// keeps a positive width. With the 45 degree skew, y gains x, so the box grows from 50 to 150
// high.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    ::testing::Values(
        TransformCase{"plain", {10, 20}, {0, 0}, 1, 1, 0, 0, {0, 0}, {10, 20}, {10, 20, 100, 50}},
        TransformCase{"centred anchor",
                      {200, 100},
                      {0.5f, 0.5f},
                      1,
                      1,
                      0,
                      0,
                      {50, 25},
                      {200, 100},
                      {150, 75, 100, 50}},
        TransformCase{"scaled",
                      {200, 100},
                      {0.5f, 0.5f},
                      2,
                      0.5f,
                      0,
                      0,
                      {100, 50},
                      {300, 112.5f},
                      {100, 87.5f, 200, 25}},
        TransformCase{"mirrored",
                      {200, 100},
                      {0.5f, 0.5f},
                      -1,
                      1,
                      0,
                      0,
                      {100, 25},
                      {150, 100},
                      {150, 75, 100, 50}},
        // Clockwise: the local +x axis points down the screen after 90 degrees.
        TransformCase{
            "rotated 90", {0, 0}, {0, 0}, 1, 1, 90, 0, {100, 0}, {0, -100}, {0, -100, 50, 100}},
        // Y skew shears x into y: tan(45) = 1.
        TransformCase{
            "skew y 45", {0, 0}, {0, 0}, 1, 1, 0, 45, {100, 0}, {100, 100}, {0, 0, 100, 150}}),
    [](const ::testing::TestParamInfo<TransformCase>& p) {
        // GoogleTest takes only letters, digits and underscores in a case name, so "rotated 90"
        // becomes "rotated_90". Names must still differ after the replacement.
        std::string n = p.param.name;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(NodeTransformTree, WorldConversionThroughParents) {
    Harness h;
    Node* parent = sized(400, 400);
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = sized(10, 10, {0.5f, 0.5f});
    child->setPosition(50, 50);
    parent->addChild(child);
    h.scene()->addChild(parent);
    // AR points are measured from the anchor, which sits at the child's position: 100 + 50 * 2 =
    // 200 on each axis. Measured from the child's corner, the same local point would land at 190.
    EXPECT_TRUE(near(child->convertToWorldSpaceAR({0, 0}), {200, 200}));
    // The way back undoes the parent first: (202 - 100) / 2 = 51, less the child's 50, leaves 1.
    EXPECT_TRUE(near(child->convertToNodeSpaceAR({202, 200}), {1, 0}));
}

TEST(NodeColour, CascadeOnlyWhereSwitchedOn) {
    Harness h;
    Node* board = Node::create();
    Node* item = Node::create();
    Node* leaf = Node::create();
    board->addChild(item);
    item->addChild(leaf);
    board->setOpacity(128);
    board->setColor({255, 0, 0});
    item->setOpacity(128);
    EXPECT_EQ(item->getDisplayedOpacity(), 128);
    board->setCascadeOpacityEnabled(true);
    // Switching the cascade on updates the children at once, with no new setOpacity call: 128 *
    // 128 / 255 is about 64. The flag belongs to the parent and reaches one level, so each node on
    // the path needs its own.
    EXPECT_EQ(item->getDisplayedOpacity(), 64);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);  // item does not cascade
    item->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);  // 255 * 128/255 * 128/255
    EXPECT_EQ(item->getDisplayedColor(), Color3B::white());
    board->setCascadeColorEnabled(true);
    EXPECT_EQ(item->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST(NodeLifecycle, EnterAndExitFollowTheRunningTree) {
    Harness h;
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    EXPECT_FALSE(b->isRunning());
    h.scene()->addChild(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    a->removeFromParentAndCleanup(false);
    EXPECT_FALSE(b->isRunning());
}

// A node that, entering or leaving the tree, takes another node out of it.
class Taker : public Node {
public:
    static Taker* create() { return createObject<Taker>(); }
    void onEnter() override {
        // The base call comes first, so the taker's own entering is complete before a sibling is
        // pulled out of the family.
        Node::onEnter();
        take();
    }
    void onExit() override {
        Node::onExit();
        take();
    }
    Node* victim = nullptr;

private:
    // Works once for each victim set. Clearing the pointer matters because the removed node may be
    // freed before onExit calls this again.
    void take() {
        if (victim) victim->removeFromParent();
        victim = nullptr;
    }
};

TEST(NodeLifecycle, AChildTakingOutASiblingWhileEnteringOrLeavingSkipsIt) {
    // Small and large families: the walks keep their own list of the
    // children they started with, either way.
    for (const size_t count : {size_t{3}, size_t{8}, size_t{9}, size_t{20}}) {
        Harness h;
        Ptr<Node> family(Node::create());
        Taker* taker = Taker::create();
        // Added first at the same z order, so the taker enters and leaves ahead of its siblings
        // and can act on one the walk has not reached.
        family->addChild(taker);
        // Weak pointers add no reference, so a null read later proves that the node was freed and
        // not just detached.
        std::vector<WeakPtr<Node>> rest;
        for (size_t i = 1; i < count; ++i) {
            Node* n = Node::create();
            family->addChild(n);
            rest.emplace_back(n);
        }
        taker->victim = rest.back().get();  // entered after the taker
        h.scene()->addChild(family.get());
        EXPECT_TRUE(taker->isRunning()) << count;
        for (size_t i = 0; i + 1 < rest.size(); ++i) EXPECT_TRUE(rest[i]->isRunning()) << count;
        EXPECT_FALSE(rest.back()->isRunning()) << count;
        EXPECT_EQ(family->getChildrenCount(), count - 1);
        h.step();  // the pool lets the taken one go
        EXPECT_EQ(rest.back().get(), nullptr) << count;

        taker->victim = rest.front().get();  // left after the taker
        // The earlier step drained the pool, so the family held the last reference to this victim,
        // and it must be gone as soon as the call returns.
        family->removeFromParent();
        EXPECT_EQ(rest.front().get(), nullptr) << count;  // nothing else held it
        for (size_t i = 1; i + 1 < rest.size(); ++i) EXPECT_FALSE(rest[i]->isRunning()) << count;
        EXPECT_FALSE(taker->isRunning()) << count;
        EXPECT_EQ(family->getChildrenCount(), count - 2);
    }
}

TEST(NodePause, PausesOnlyTheNodeItself) {
    Harness h;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    h.scene()->addChild(parent);
    int parentTicks = 0, childTicks = 0, lateTicks = 0;
    parent->schedule([&](float) { ++parentTicks; }, "tick");
    child->schedule([&](float) { ++childTicks; }, "tick");
    parent->runAction(Sequence::create(DelayTime::create(0.1), Hide::create()));

    parent->pause();
    Node* late = Node::create();
    parent->addChild(late);  // added under a paused parent: runs
    late->schedule([&](float) { ++lateTicks; }, "tick");
    h.frames(10);
    EXPECT_EQ(parentTicks, 0);
    EXPECT_EQ(childTicks, 10);
    EXPECT_EQ(lateTicks, 10);
    EXPECT_TRUE(parent->isVisible());  // its action is frozen

    parent->resume();
    h.advance(0.1);
    // The pause came before the first frame, so the whole 0.1 s delay was still to run. Six frames
    // of 1/60 s reach its end, and Hide fires in that same sixth frame.
    EXPECT_EQ(parentTicks, 6);
    EXPECT_FALSE(parent->isVisible());
}

TEST(NodePause, LeavingTheTreePausesAndEnteringResumes) {
    Harness h;
    // The Ptr is needed because the frames below drain the pool while the node has no parent.
    Ptr<Node> n(Node::create());
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    h.frames(3);
    EXPECT_EQ(ticks, 0);  // never entered: paused
    h.scene()->addChild(n.get());
    n->pause();
    // Without cleanup the schedule survives the removal; with it there would be nothing left to
    // resume and no ticks to count.
    n->removeFromParentAndCleanup(false);
    h.scene()->addChild(n.get());  // entering resumes even an explicitly paused node
    h.frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST(NodeCleanup, RemovingWithCleanupStopsTheSubtree) {
    Harness h;
    Ptr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    h.scene()->addChild(parent.get());
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(DelayTime::create(10));
    parent->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    // Entering again resumes whatever is only paused, so zero ticks afterwards show that the
    // cleanup removed the child's schedule altogether.
    h.scene()->addChild(parent.get());
    h.frames(2);
    EXPECT_EQ(ticks, 0);
}

TEST(NodeWalks, SnapshotVisitsChildrenRemovedDuringTheWalk) {
    Harness h;
    Node* root = h.scene();
    for (int i = 0; i < 4; ++i) root->addChild(Node::create(), 0, i);
    std::vector<int> seen;
    for (const Ptr<Node>& c : root->getChildrenSnapshot()) {
        seen.push_back(c->getTag());
        // Empties the live child list in the middle of the loop. The snapshot is a separate list
        // of Ptrs, so tags 2 and 3 are still visited although their nodes have left the root.
        if (c->getTag() == 1) root->removeAllChildren();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(root->getChildrenCount(), 0u);
}
