#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Probe : Ref {
    bool* freed;
    explicit Probe(bool* f) : freed(f) {}
    ~Probe() override { *freed = true; }
};

// Reads its observer from inside its own destructor.
struct SelfWatcher : Ref {
    WeakPtr<SelfWatcher>* watcher = nullptr;
    bool* sawNull = nullptr;
    ~SelfWatcher() override { *sawNull = !watcher->get(); }
};

struct Failing : Node {
    bool init() override { return false; }
};

}  // namespace

TEST(RefTest, AutoreleasedObjectIsFreedWhenThePoolDrains) {
    bool freed = false;
    (new Probe(&freed))->autorelease();
    EXPECT_FALSE(freed);
    AutoreleasePool::instance().clear();
    EXPECT_TRUE(freed);
}

// A chain of objects each of whose destructors autoreleases the next.
struct Chain : Ref {
    Chain(int left, int* freed) : left_(left), freed_(freed) {}
    ~Chain() override {
        ++*freed_;
        if (left_ > 0) (new Chain(left_ - 1, freed_))->autorelease();
    }
    int left_;
    int* freed_;
};

TEST(RefTest, ObjectsAutoreleasedWhileDrainingGoInTheSameDrainFrameAfterFrame) {
    // Each drain reuses the last one's buffer; the objects a destructor
    // hands to the pool meanwhile are drained too, whatever their number.
    for (const int chain : {1, 3, 40, 2}) {
        int freed = 0;
        for (int i = 0; i < 5; ++i) (new Chain(chain, &freed))->autorelease();
        AutoreleasePool::instance().clear();
        EXPECT_EQ(freed, 5 * (chain + 1)) << "chains of " << chain;
        EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    }
}

TEST(RefTest, PtrKeepsAliveAcrossTheDrain) {
    bool freed = false;
    Ptr<Probe> p(new Probe(&freed));
    p->release();  // the Ptr now holds the only reference
    Ptr<Probe> copy = p;
    p.reset();
    EXPECT_FALSE(freed);
    copy.reset();
    EXPECT_TRUE(freed);
}

TEST(RefTest, CreateReturnsNullWhenInitFails) {
    engine::testing::Harness h;
    EXPECT_EQ(createObject<Failing>(), nullptr);
    EXPECT_NE(createObject<Node>(), nullptr);
}

TEST(WeakPtrTest, EveryCopyAndObserverReadsNullOnceTheObjectIsFreed) {
    bool freed = false;
    auto* probe = new Probe(&freed);
    WeakPtr<Probe> first(probe);
    WeakPtr<Probe> second = first;  // copy
    WeakPtr<Probe> third(probe);    // an observer of its own
    WeakPtr<Probe> moved(std::move(WeakPtr<Probe>(probe)));
    EXPECT_EQ(first.get(), probe);
    EXPECT_EQ(third.get(), probe);
    EXPECT_EQ(moved.get(), probe);
    EXPECT_FALSE(first.expired());
    EXPECT_EQ(probe->getReferenceCount(), 1u);  // observers do not retain

    probe->release();
    EXPECT_TRUE(freed);
    for (const WeakPtr<Probe>* w : {&first, &second, &third, &moved}) {
        EXPECT_EQ(w->get(), nullptr);
        EXPECT_FALSE(static_cast<bool>(*w));
        EXPECT_TRUE(w->expired());
    }
    WeakPtr<Probe> late = second;  // copied after the object went
    EXPECT_EQ(late.get(), nullptr);
}

TEST(WeakPtrTest, ObjectFreedByTheAutoreleaseDrainOrLeavingTheTree) {
    engine::testing::Harness h;
    bool freed = false;
    auto* probe = new Probe(&freed);
    probe->autorelease();
    WeakPtr<Probe> pooled;
    pooled = probe;
    EXPECT_EQ(pooled.get(), probe);
    AutoreleasePool::instance().clear();
    EXPECT_TRUE(freed);
    EXPECT_EQ(pooled.get(), nullptr);

    Node* child = Node::create();
    h.scene()->addChild(child);
    WeakPtr<Node> inTree(child);
    h.step();  // the drain: the parent's reference keeps it
    EXPECT_EQ(inTree.get(), child);
    child->removeFromParent();
    EXPECT_EQ(inTree.get(), nullptr);
}

TEST(WeakPtrTest, ReadsNullInsideTheDestructorAndSurvivesReassignment) {
    bool sawNull = false;
    auto* watched = new SelfWatcher;
    WeakPtr<SelfWatcher> watcher(watched);
    watched->watcher = &watcher;
    watched->sawNull = &sawNull;
    watched->release();
    EXPECT_TRUE(sawNull);
    EXPECT_EQ(watcher.get(), nullptr);

    // Observers that go before the object, and one reassigned between objects.
    bool aFreed = false, bFreed = false;
    auto* a = new Probe(&aFreed);
    auto* b = new Probe(&bFreed);
    { WeakPtr<Probe> gone(a); }
    WeakPtr<Probe> w(a);
    w = b;
    a->release();
    EXPECT_EQ(w.get(), b);
    w.reset();
    EXPECT_EQ(w.get(), nullptr);
    EXPECT_FALSE(w.expired());
    b->release();
    EXPECT_TRUE(aFreed);
    EXPECT_TRUE(bFreed);
}

TEST(LogTest, CaptureSeesFormattedLinesAndRestoresTheSink) {
    {
        LogCapture outer;
        {
            LogCapture inner;
            log("%s ==== %d", "Key_%d", 2);
            EXPECT_EQ(inner.lines(), (std::vector<std::string>{"Key_%d ==== 2"}));
        }
        log("after");
        EXPECT_EQ(outer.lines(), (std::vector<std::string>{"after"}));
    }
    std::string longText(2000, 'x');
    LogCapture c;
    log("%s", longText.c_str());
    EXPECT_EQ(c.lines().at(0).size(), 2000u);
}
