#include "engine/actions/Progress.h"

#include <gtest/gtest.h>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Stands in for the progress widget.
class FakeBar : public Node, public ProgressTarget {
public:
    static FakeBar* create() { return createObject<FakeBar>(); }
    float getPercentage() const override { return percent; }
    void setPercentage(float p) override {
        percent = p;
        ++sets;
    }
    float percent = 0;
    int sets = 0;
};

FakeBar* addBar(Harness& h, float percent) {
    FakeBar* bar = FakeBar::create();
    bar->percent = percent;
    h.scene()->addChild(bar);
    return bar;
}

}  // namespace

// ProgressTo starts from wherever the bar is when it starts; a bar that is
// topped up and then runs down again reads its new value in between.
TEST(Progress, ToStartsFromTheCurrentPercentage) {
    Harness h;
    FakeBar* bar = addBar(h, 50);
    bar->runAction(Sequence::create(ProgressTo::create(0.3, 80), ProgressTo::create(4, 0)));
    h.advance(0.15);
    EXPECT_NEAR(bar->percent, 65, 1e-3);
    h.advance(0.15);
    EXPECT_EQ(bar->percent, 80);
    h.advance(2);
    EXPECT_NEAR(bar->percent, 40, 1e-3);
    h.advance(2);
    EXPECT_EQ(bar->percent, 0);
}

TEST(Progress, FromToIgnoresTheCurrentPercentageAndReverses) {
    Harness h;
    FakeBar* bar = addBar(h, 10);
    ProgressFromTo* fill = ProgressFromTo::create(2, 50, 100);
    bar->runAction(Sequence::create(fill, fill->reverse()));
    h.step(0);
    EXPECT_EQ(bar->percent, 50);
    h.advance(1);
    EXPECT_NEAR(bar->percent, 75, 1e-3);
    h.advance(1.5);
    EXPECT_NEAR(bar->percent, 87.5, 1e-3);
    h.advance(1.5);
    EXPECT_EQ(bar->percent, 50);
}

// On a node that is no progress widget the actions log once, change
// nothing and still take their time.
TEST(Progress, OnAnotherNodeLogsOnceAndOnlyTakesTime) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    bool done = false;
    LogCapture log;
    n->runAction(Sequence::create(ProgressFromTo::create(0.5, 0, 100),
                                  CallFunc::create([&] { done = true; })));
    EXPECT_EQ(log.count(), 0u);
    h.step();
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.contains("progress"));
    h.frames(28);
    EXPECT_FALSE(done);
    h.step();  // the 30th frame reaches 0.5 s
    EXPECT_TRUE(done);
    EXPECT_EQ(log.count(), 1u);
}
