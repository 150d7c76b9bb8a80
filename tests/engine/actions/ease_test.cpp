/*
 * Tests the easing curves, first as plain numbers and then on real actions. A Probe stands in for
 * the inner action and records the progress an ease passes on, which lets the table compare curve
 * values without a moving node. Further tests check both ends of every curve, how duration and
 * parameter are carried over, and how reversing works on the curve and the inner action together.
 * The last ones run eased moves and scales through harness frames, where the final value must
 * match the target exactly.
 */
#include "engine/actions/Ease.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/Composite.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Records the progress it is given, so an ease's output can be read.
class Probe : public ActionInterval {
public:
    // The new probe is handed to autorelease, so the caller gets a pointer it does not own.
    static Probe* create(double duration = 1) {
        Probe* p = new Probe();
        p->initWithDuration(duration);
        p->autorelease();
        return p;
    }
    Probe* clone() const override { return create(duration_); }
    // A probe has no direction, so its reverse is simply a fresh probe of the same duration; the
    // recorded value is not carried over.
    Probe* reverse() const override { return create(duration_); }
    void update(double t) override { last = t; }
    // Starts at -1, which no row of the table expects, so an ease that fails to update its inner
    // action shows up as a wrong value.
    double last = -1;
};

using MakeEase = std::function<ActionEase*(ActionInterval*)>;

// The value an ease passes on for progress t.
double eased(const MakeEase& make, double t) {
    // The probe is kept by pointer because the ease returns nothing itself: its output is read
    // from the inner action after the update. The node is only there to be a target, as the
    // probe's update ignores it.
    Probe* p = Probe::create();
    ActionEase* e = make(p);
    e->startWithTarget(Node::create());
    e->update(t);
    return p->last;
}

struct EaseCase {
    const char* name;
    MakeEase make;
    double t;
    double expected;
};

}  // namespace

// Values worked out by hand from the curves' definitions.
TEST(Ease, ValuesAtChosenProgress) {
    Harness h;
    // In with rate r is t^r and out is t^(1/r), so out with rate 2 at 0.25 gives 0.5. The in-out
    // kinds run the in curve at 2t and halve it, then do the same with the out curve for the upper
    // half: bounce in-out at 0.6 is 0.5 plus half of bounce out at 0.2, 0.5 + 0.3025 / 2 =
    // 0.65125. An in curve is 1 minus the out curve at 1 - t, so bounce in at 0.5 is 1 - 0.765625.
    const EaseCase cases[] = {
        {"in rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5, 0.25},
        {"in rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5, 0.125},
        {"out rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25, 0.5},
        {"out rate 1 is linear", [](ActionInterval* a) { return EaseOut::create(a, 1); }, 0.3, 0.3},
        {"in-out rate 2, first half", [](ActionInterval* a) { return EaseInOut::create(a, 2); },
         0.25, 0.125},
        {"in-out rate 2, second half", [](ActionInterval* a) { return EaseInOut::create(a, 2); },
         0.75, 0.875},
        {"in-out rate 1 is linear", [](ActionInterval* a) { return EaseInOut::create(a, 1); }, 0.7,
         0.7},
        {"elastic out 0.3", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.1, 1.25},
        {"elastic out 0.6", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6); }, 0.2,
         1.125},
        {"elastic in 0.3", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.3); }, 0.9,
         -0.25},
        {"elastic in-out, first half",
         [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.45, -0.125},
        {"elastic in-out, second half",
         [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.55, 1.125},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5, -0.0876975},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5, 1.0876975},
        {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25,
         -0.09968184375},
        {"bounce out, first arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.2,
         0.3025},
        {"bounce out, second arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5,
         0.765625},
        {"bounce out, third arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.8,
         0.94},
        {"bounce out, last arc", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.95,
         0.98453125},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5, 0.234375},
        {"bounce in-out, first half", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
         0.25, 0.1171875},
        {"bounce in-out, second half", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
         0.6, 0.65125},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5, 0.29289321881},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5, 0.70710678119},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25,
         0.14644660941},
        {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.5,
         0.03125},
        {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5,
         0.96875},
        {"exponential in-out, first half",
         [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.25, 0.015625},
        {"exponential in-out, second half",
         [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.75, 0.984375},
    };
    for (const EaseCase& c : cases) EXPECT_NEAR(eased(c.make, c.t), c.expected, 1e-9) << c.name;
}

// Every curve starts at exactly 0 and ends at exactly 1, so an eased action
// ends exactly where its inner action would.
TEST(Ease, EveryKindIsExactAtBothEnds) {
    Harness h;
    // Relies on the kinds being numbered without gaps from 0 with ExponentialInOut last; a kind
    // added after it is covered only if this bound moves too.
    for (int k = 0; k <= static_cast<int>(EaseKind::ExponentialInOut); ++k) {
        const auto kind = static_cast<EaseKind>(k);
        // The same number acts as a rate for some kinds and as a period for the elastic ones, and
        // both ends must be exact whatever it is.
        for (double param : {0.3, 0.9, 2.0}) {
            EXPECT_EQ(easeValue(kind, 0.0, param), 0.0) << k;
            EXPECT_EQ(easeValue(kind, 1.0, param), 1.0) << k;
        }
    }
}

TEST(Ease, DurationAndParamsComeFromTheInnerActionAndCreate) {
    Harness h;
    auto* e = EaseElasticOut::create(MoveBy::create(0.9, {1, 0}));
    EXPECT_DOUBLE_EQ(e->getDuration(), 0.9);
    EXPECT_DOUBLE_EQ(e->getParam(), kDefaultElasticPeriod);
    // A negative period is not kept; the default takes its place.
    EXPECT_DOUBLE_EQ(EaseElasticOut::create(Probe::create(), -1)->getParam(),
                     kDefaultElasticPeriod);
    EXPECT_DOUBLE_EQ(EaseInOut::create(Probe::create(), 1.8)->getParam(), 1.8);
    // With no inner action there is nothing to ease, and create returns null instead of an ease.
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
}

TEST(Ease, ReverseMirrorsTheCurveOnTheReversedInnerAction) {
    Harness h;
    struct Case {
        ActionEase* ease;
        EaseKind reversed;
    };
    // In and out kinds swap, while an in-out kind is its own mirror and keeps its kind.
    const Case cases[] = {
        {EaseIn::create(MoveBy::create(1, {100, 0}), 2.5), EaseKind::Out},
        {EaseOut::create(MoveBy::create(1, {100, 0}), 2.5), EaseKind::In},
        {EaseInOut::create(MoveBy::create(1, {100, 0}), 2.5), EaseKind::InOut},
        {EaseElasticIn::create(MoveBy::create(1, {100, 0}), 0.45), EaseKind::ElasticOut},
        {EaseBackOut::create(MoveBy::create(1, {100, 0})), EaseKind::BackIn},
        {EaseBounceInOut::create(MoveBy::create(1, {100, 0})), EaseKind::BounceInOut},
        {EaseSineIn::create(MoveBy::create(1, {100, 0})), EaseKind::SineOut},
        {EaseExponentialOut::create(MoveBy::create(1, {100, 0})), EaseKind::ExponentialIn},
    };
    for (const Case& c : cases) {
        ActionEase* r = c.ease->reverse();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getKind(), c.reversed);
        // The parameter is carried over unchanged: an ease-in of rate 2.5 reverses to an ease-out
        // of rate 2.5, not of 1 / 2.5.
        EXPECT_DOUBLE_EQ(r->getParam(), c.ease->getParam());
        // Swapping the curve alone would still move forwards, so the inner action must also be a
        // reversed move, here by (-100, 0).
        auto* inner = dynamic_cast<MoveBy*>(r->getInnerAction());
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->getDelta(), (Vec2{-100, 0}));
    }
    // Elastic in and out are exact mirrors: the reverse at t retraces the
    // original at 1 - t.
    for (double t : {0.1, 0.37, 0.8}) {
        // With t = 0.1 this reads the in curve at 0.9. The table shows such a pair for period 0.3:
        // in at 0.9 is -0.25 and out at 0.1 is 1.25, which is 1 - (-0.25).
        const double forward =
            eased([](ActionInterval* a) { return EaseElasticIn::create(a, 0.45); }, 1 - t);
        const double backward =
            eased([](ActionInterval* a) { return EaseElasticOut::create(a, 0.45); }, t);
        EXPECT_NEAR(backward, 1 - forward, 1e-12) << t;
    }
}

TEST(Ease, NoReverseWithoutOneForTheInnerAction) {
    Harness h;
    // Set up before the reverse call so that it catches the one line logged there. A MoveTo knows
    // only its destination, hence no reverse.
    LogCapture log;
    EXPECT_EQ(EaseIn::create(MoveTo::create(1, {0, 0}), 2)->reverse(), nullptr);
    EXPECT_EQ(log.count(), 1u);
}

// An eased move through the director: an ease-in of rate 2 over 1 s covers a
// quarter of the way in the first half.
TEST(Ease, DrivesItsInnerActionThroughTheFrames) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    n->runAction(EaseIn::create(MoveBy::create(1, {100, 0}), 2));
    h.advance(0.5);
    EXPECT_NEAR(n->getPositionX(), 25, 1e-3);
    h.advance(0.5);
    // Compared exactly, unlike the midpoint: at progress 1 the curve gives exactly 1, so no
    // rounding from the curve may remain.
    EXPECT_EQ(n->getPositionX(), 100);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// An elastic scale overshoots its target on the way and lands on it exactly.
TEST(Ease, ElasticScaleOvershootsAndLandsExactly) {
    Harness h;
    Node* n = Node::create();
    // Starting from 0 with a target of 1, the scale equals the eased progress, so the checks below
    // read the curve directly.
    n->setScale(0);
    h.scene()->addChild(n);
    n->runAction(EaseElasticOut::create(ScaleTo::create(0.9, 1.f), 0.6));
    h.advance(0.18);  // t = 0.2: 2^-2 * sin(pi / 6) + 1
    EXPECT_NEAR(n->getScale(), 1.125, 1e-4);
    h.advance(0.27);  // t = 0.5: 2^-5 * sin(7 pi / 6) + 1
    EXPECT_NEAR(n->getScale(), 0.984375, 1e-4);
    // Brings the total to 0.18 + 0.27 + 0.45 = 0.9 s, the full duration.
    h.advance(0.45);
    EXPECT_EQ(n->getScaleX(), 1.f);
    EXPECT_EQ(n->getScaleY(), 1.f);
}

// Eases nest and wrap sequences: an ease-out of a sequence whose first step
// has its own ease-out, as a gauge pops in.
TEST(Ease, NestedEasesOverASequenceEndExactly) {
    Harness h;
    Node* n = Node::create();
    const float s = 0.8f;
    // The scale goes from 0.35 up to 0.83 in 0.2 s and back to 0.8 in 0.02 s, so the whole
    // sequence lasts 0.22 s.
    n->setScale(s - 0.45f);
    h.scene()->addChild(n);
    n->runAction(
        EaseOut::create(Sequence::create(EaseOut::create(ScaleTo::create(0.2, s + 0.03f), 1.8),
                                         ScaleTo::create(0.02, s)),
                        0.9));
    h.frames(1);
    // Outer t = (1/60) / 0.22 eased by t^(1/0.9); inner t on the first step
    // eased by t^(1/1.8).
    const double outer = std::pow((1.0 / 60) / 0.22, 1 / 0.9);
    // Multiplying by 0.22 turns the outer progress back into sequence time, and dividing by 0.2
    // gives the progress of the first step. Here outer is about 0.057, the first step is at about
    // 0.063, and its own ease lifts that to about 0.214, for a scale near 0.453.
    const double inner = std::pow(outer * 0.22 / 0.2, 1 / 1.8);
    EXPECT_NEAR(n->getScale(), (s - 0.45) + (0.48) * inner, 1e-5);
    // Together with the frame already run this is more than 0.22 s, so both steps are finished and
    // the last one has set its target.
    h.advance(0.22);
    EXPECT_EQ(n->getScale(), s);
}
