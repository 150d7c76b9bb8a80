/*
 * Runs scheduler callbacks against a clock that the tests step by hand and checks when, how often
 * and in what order they fire. A test puts nodes into the harness scene, registers callbacks under
 * string keys, moves time on, then compares counters or a log of names. One fixture holds a single
 * node for timing questions; the other builds several lettered nodes, for timers that are dropped
 * or added while a frame is running. Callbacks capture test locals by reference, so no frame may
 * run after those locals are gone.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct Fixture : ::testing::Test {
    Harness h;
    Node* node = nullptr;
    void SetUp() override {
        node = Node::create();
        h.scene()->addChild(node);
    }
};

}  // namespace

using SchedulerTest = Fixture;

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    // While a callback runs, the total time does not yet include the current frame, so the frame's
    // delta is added to get the moment of firing.
    std::vector<double> at;
    // First after 0.5 s, then every 0.25 s, 2 repeats: three firings in all.
    node->schedule(
        [&](float) { at.push_back(h.director().getTotalTime() + h.director().getDeltaTime()); },
        0.25f, 2, 0.5f, "k");
    // Two seconds run well past the last firing at 0.5 + 2 * 0.25 = 1.0, so a surplus one at 1.25
    // would show up.
    h.advance(2.0);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.5, 1e-6);
    EXPECT_NEAR(at[1], 0.75, 1e-6);
    EXPECT_NEAR(at[2], 1.0, 1e-6);
    // A timer that has used up its repeats gives its key free by itself.
    EXPECT_FALSE(node->isScheduled("k"));
}

TEST_F(SchedulerTest, OneLargeStepFiresEveryOvershotInterval) {
    int small = 0, large = 0;
    Node* other = Node::create();
    h.scene()->addChild(other);
    node->schedule(
        [&](float dt) {
            ++small;
            // The callback gets its interval, not the frame's delta, in small frames and in the
            // one-second step alike.
            EXPECT_FLOAT_EQ(dt, 0.1f);
        },
        0.1f, "k");
    other->schedule(
        [&](float dt) {
            ++large;
            EXPECT_FLOAT_EQ(dt, 0.1f);
        },
        0.1f, "k");
    // While paused, this node gathers no time, so it meets the one-second step with nothing owed.
    other->pause();
    h.advance(1.0);
    other->resume();
    h.step(1.0);
    // Ten firings come from the small frames and ten from the single step. The paused second is
    // not made up for, so the other count stays at ten.
    EXPECT_EQ(small, 10 + 10);
    EXPECT_EQ(large, 10);
}

TEST_F(SchedulerTest, OnceWithKeyReplacesThePendingOne) {
    int first = 0, second = 0;
    node->scheduleOnce([&](float) { ++first; }, 1.0f, "once");
    h.advance(0.5);
    node->scheduleOnce([&](float) { ++second; }, 1.0f, "once");
    // This ends at 1.7 s. The first callback would have fired at 1.0; the second is due at 0.5 +
    // 1.0 = 1.5.
    h.advance(1.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, ReschedulingChangesTheTiming) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 1.0f, "k");
    h.advance(0.9);
    node->schedule([&](float) { ++fired; }, 0.1f, "k");  // timing restarts
    h.advance(0.35);
    // 0.35 s holds three intervals of 0.1 s. Carrying over the 0.9 s gathered before would give
    // about twelve.
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, UnscheduleFromInsideStopsAtOnce) {
    int fired = 0;
    node->schedule(
        [&](float) {
            if (++fired == 2) node->unschedule("k");
        },
        0.1f, "k");
    h.step(1.0);  // ten intervals overshot, but the callback stops itself at the second
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(node->isScheduled("k"));
}

TEST_F(SchedulerTest, ScheduledDuringAFrameStartsInTheNext) {
    std::vector<std::string> order;
    node->schedule(
        [&](float) {
            order.push_back("a");
            // In the second frame the key "b" already exists. Scheduling it again neither adds a
            // second timer nor holds it back for another frame.
            node->schedule([&](float) { order.push_back("b"); }, "b");
        },
        "a");
    h.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    h.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a", "b"}));
}

// Logs its name on each update. The log pointer must be set before the first update, as it is used
// without a check.
struct Ticker : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { log->push_back(name); }
};

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    std::vector<std::string> order;
    auto make = [&](const char* name, int priority) {
        auto* t = new Ticker();
        t->autorelease();
        t->log = &order;
        t->name = name;
        h.scene()->addChild(t);
        t->scheduleUpdateWithPriority(priority);
    };
    // The timer is registered first and the priorities come unsorted, so registration order alone
    // cannot give the expected result.
    node->schedule([&](float) { order.push_back("timer"); }, "t");
    make("p5", 5);
    make("m1", -1);
    make("p0", 0);
    h.step();
    EXPECT_EQ(order, (std::vector<std::string>{"m1", "p0", "p5", "timer"}));
}

TEST_F(SchedulerTest, RemovedNodeTakesItsCallbacksAlong) {
    int fired = 0;
    node->schedule(
        [&](float) {
            ++fired;
            node->removeFromParent();  // frees the node at the frame's end
        },
        "k");
    h.frames(3);
    EXPECT_EQ(fired, 1);
    // Removal has to take the timer entry away, not merely silence it, because the callback uses a
    // node that is gone by then.
    EXPECT_EQ(h.director().getScheduler().timerCount(), 0u);
}

namespace {

// Nodes in the scene, each with a once-a-frame timer "k" that appends its letter.
struct SchedulerTargetTest : ::testing::Test {
    Harness h;
    std::string order;
    std::vector<Node*> nodes;

    // Letters follow the index from 0, so this is meant to be called once per test. Passing false
    // leaves the test to start timers in its own order.
    void make(int count, bool started = true) {
        for (int i = 0; i < count; ++i) {
            nodes.push_back(Node::create());
            h.scene()->addChild(nodes.back());
            if (started) start(i);
        }
    }
    void start(int i, const std::string& key = "k") {
        const char letter = static_cast<char>('a' + i);
        nodes[static_cast<size_t>(i)]->schedule([this, letter](float) { order += letter; }, key);
    }
    std::string frame() {
        order.clear();
        h.step();
        return order;
    }
    Scheduler& scheduler() { return h.director().getScheduler(); }
};

}  // namespace

TEST_F(SchedulerTargetTest, UnschedulingOtherTargetsMidStepSkipsThemAndKeepsTheOrder) {
    // Starting by hand puts "stop" behind b's own timer and ahead of c's.
    make(4, false);
    start(0);
    start(1);
    nodes[1]->schedule(
        [this](float) {
            nodes[0]->unscheduleAllCallbacks();  // already fired in this frame
            nodes[2]->unscheduleAllCallbacks();  // not yet
        },
        "stop");
    start(2);
    start(3);
    EXPECT_EQ(frame(), "abd");
    EXPECT_EQ(frame(), "bd");
    // Two timers of b and one of d are left.
    EXPECT_EQ(scheduler().timerCount(), 3u);
    // Re-added targets fire after those that kept their timers.
    nodes[1]->unschedule("stop");
    start(2);
    start(0);
    EXPECT_EQ(frame(), "bdca");
}

TEST_F(SchedulerTargetTest, ATargetDroppingAndReschedulingItselfMidStep) {
    make(3);
    EXPECT_EQ(frame(), "abc");
    nodes[1]->schedule(
        [this](float) {
            order += 'B';
            // This drops the running "reset" timer too. The lambda still uses its captured pointer
            // afterwards, so the callback must outlive its own removal.
            nodes[1]->unscheduleAllCallbacks();
            start(1, "k");
            start(1, "again");  // a key it did not have before
        },
        "reset");
    EXPECT_EQ(frame(), "abcB");  // what it scheduled waits for the next frame
    EXPECT_FALSE(nodes[1]->isScheduled("reset"));
    EXPECT_EQ(frame(), "acbb");
    EXPECT_EQ(scheduler().timerCount(), 4u);
}

TEST_F(SchedulerTargetTest, UpdatesDroppedAndRescheduledMidStepKeepTheirPriority) {
    make(2);
    std::string updates;
    scheduler().scheduleUpdate([&](float) { updates += "low"; }, nodes[1], 5, false);
    scheduler().scheduleUpdate(
        [&](float) {
            updates += "drop";
            scheduler().unscheduleAllForTarget(nodes[0]);
            // Priority 9 puts the new update behind "low" at 5, although the dropped one ran ahead
            // of it at 1.
            scheduler().scheduleUpdate([&](float) { updates += "new"; }, nodes[0], 9, false);
        },
        nodes[0], 1, false);
    EXPECT_EQ(frame(), "b");  // a's timer went with its target
    EXPECT_EQ(updates, "droplow");
    updates.clear();
    EXPECT_EQ(frame(), "b");
    EXPECT_EQ(updates, "lownew");
}
