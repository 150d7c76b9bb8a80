/*
 * Checks reversing and cloning across the action types. One table of factories feeds both the
 * round-trip test and the clone test, and each use makes a new action, so no run sees what an
 * earlier one left behind. Results are compared as a text of the node's whole state, which also
 * catches an action that touches a property it should leave alone. The round trips run on a scene
 * through frames, while the clones are started, updated and stopped by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Everything these actions can change, as text for readable failures.
std::string state(const Node* n) {
    std::ostringstream out;
    // Four decimals hide the rounding left by a round trip: 40.00001 and 40 both print as 40.0000.
    out.precision(4);
    out << std::fixed << "pos (" << n->getPositionX() << ", " << n->getPositionY() << ") scale ("
        << n->getScaleX() << ", " << n->getScaleY() << ") rot " << n->getRotation() << " op "
        << int{n->getOpacity()} << " rgb " << int{n->getColor().r} << "," << int{n->getColor().g}
        << "," << int{n->getColor().b} << (n->isVisible() ? "" : " hidden");
    return out.str();
}

// The values differ from a new node's, so a reverse that goes back to defaults instead of to the
// start shows up. Grey 100 leaves room for the tints: 50, -60 and 120 give 150, 40 and 220, all
// within 0 to 255, where clamping would lose part of the change.
Node* startNode() {
    Node* n = Node::create();
    n->setPosition(40, 60);
    n->setScale(1.5f, 0.5f);
    n->setRotation(10);
    n->setColor({100, 100, 100});
    return n;
}

using Make = std::function<FiniteTimeAction*()>;

struct Named {
    const char* name;
    Make make;
};

// Actions that have a reverse, composites and eases among them.
const Named kReversible[] = {
    {"move by",
     [] {
         return MoveBy::create(0.5, {30, -20});
     }},
    {"scale by", [] { return ScaleBy::create(0.5, 2, 0.25f); }},
    {"rotate by", [] { return RotateBy::create(0.5, -135); }},
    {"jump by",
     [] {
         return JumpBy::create(0.5, {25, 5}, 40, 3);
     }},
    {"bezier by",
     [] {
         return BezierBy::create(0.5, {{10, 50}, {40, -30}, {60, 10}});
     }},
    {"fade out", [] { return FadeOut::create(0.5); }},
    {"tint by", [] { return TintBy::create(0.5, 50, -60, 120); }},
    {"blink", [] { return Blink::create(0.5, 3); }},
    {"delay", [] { return DelayTime::create(0.5); }},
    {"ease in",
     [] {
         return EaseIn::create(MoveBy::create(0.5, {30, 0}), 3);
     }},
    {"elastic out", [] { return EaseElasticOut::create(ScaleBy::create(0.5, 3), 0.4); }},
    {"bounce in-out", [] { return EaseBounceInOut::create(RotateBy::create(0.5, 90)); }},
    {"sequence",
     [] {
         return Sequence::create(MoveBy::create(0.25, {10, 0}), RotateBy::create(0.25, 30));
     }},
    {"spawn",
     [] {
         return Spawn::create(MoveBy::create(0.5, {0, 10}), ScaleBy::create(0.3, 2));
     }},
    {"repeat", [] { return Repeat::create(TintBy::create(0.1, 10, 10, 10), 4); }},
};

}  // namespace

// An action followed by its reverse leaves the node as it found it.
TEST(Reverse, RoundTripsRestoreTheNode) {
    for (const Named& r : kReversible) {
        Harness h;
        Node* n = startNode();
        h.scene()->addChild(n);
        const std::string before = state(n);
        FiniteTimeAction* a = r.make();
        // Taken before the action has started, so the reverse can depend only on the action's
        // parameters, not on a target.
        FiniteTimeAction* back = a->reverse();
        // Ends the test on null, as the next line reads through the pointer.
        ASSERT_NE(back, nullptr) << r.name;
        EXPECT_DOUBLE_EQ(back->getDuration(), a->getDuration()) << r.name;
        n->runAction(Sequence::create(a, back));
        // Still inside the forward half of each row, as the shortest, the repeat, lasts 4 * 0.1 =
        // 0.4 s.
        h.advance(0.2);
        if (std::string(r.name) != "delay") {
            EXPECT_NE(state(n), before) << r.name << " did nothing";
        }
        // Brings the total to 1 s, enough for the longest rows, 0.5 s each way.
        h.advance(0.8);
        EXPECT_EQ(state(n), before) << r.name;
    }
}

// Actions with an absolute target have no reverse: null and one log line.
TEST(Reverse, AbsoluteActionsHaveNone) {
    Harness h;
    const Make absolute[] = {
        [] { return MoveTo::create(1, {1, 1}); },  [] { return ScaleTo::create(1, 2); },
        [] { return RotateTo::create(1, 90); },    [] { return FadeTo::create(1, 9); },
        [] { return TintTo::create(1, 1, 2, 3); }, [] { return JumpTo::create(1, {1, 1}, 5, 1); },
        [] { return BezierTo::create(1, {}); },    [] { return ProgressTo::create(1, 50); },
    };
    for (const Make& make : absolute) {
        // Made anew for each action, so the count of one below belongs to that action alone.
        LogCapture log;
        EXPECT_EQ(make()->reverse(), nullptr);
        EXPECT_EQ(log.count(), 1u);
    }
}

// A clone runs like its original, from the state of its own target, and
// keeps the original's tag.
TEST(Reverse, ClonesRunLikeTheOriginal) {
    Harness h;
    const Make absolute[] = {
        [] {
            return MoveTo::create(1, {1, 1});
        },
        [] { return ScaleTo::create(1, 2, 3); },
        [] { return RotateTo::create(1, 200); },
        [] { return FadeTo::create(1, 9); },
        [] { return FadeIn::create(1); },
        [] { return TintTo::create(1, 1, 2, 3); },
        [] {
            return JumpTo::create(1, {1, 1}, 5, 1);
        },
        [] {
            return BezierTo::create(1, {{1, 2}, {3, 4}, {5, 6}});
        },
        [] {
            return Place::create({7, 8});
        },
        [] { return Hide::create(); },
        [] { return ToggleVisibility::create(); },
        [] { return RemoveSelf::create(false); },
    };
    // The 12 actions above come first, then the reversible table. A failure prints the index, so
    // 14 means entry 14 - 12 = 2 of that table, "rotate by".
    std::vector<Make> all(std::begin(absolute), std::end(absolute));
    for (const Named& r : kReversible) all.push_back(r.make);
    for (size_t i = 0; i < all.size(); ++i) {
        FiniteTimeAction* a = all[i]();
        // A different tag for each action, so a fixed or default tag in the clone cannot pass.
        a->setTag(40 + static_cast<int>(i));
        FiniteTimeAction* c = a->clone();
        EXPECT_EQ(c->getTag(), a->getTag());
        EXPECT_DOUBLE_EQ(c->getDuration(), a->getDuration());
        Node* x = startNode();
        Node* y = startNode();
        // Both nodes stay off the scene, so only the calls here move the actions on.
        a->startWithTarget(x);
        c->startWithTarget(y);
        // Progress, not seconds. It falls inside the composites: the sequence is at 0.8 of its
        // first move, and the repeat at 0.4 * 4 = 1.6, in its second round.
        a->update(0.4);
        c->update(0.4);
        EXPECT_EQ(state(x), state(y)) << i;
        a->stop();
        c->stop();
    }
}
