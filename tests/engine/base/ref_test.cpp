#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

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

// An object of about `Bytes` bytes whose contents can be checked.
template <size_t Bytes>
struct Blob : Ref {
    unsigned char bytes[Bytes];
    explicit Blob(unsigned char fill) { std::memset(bytes, fill, Bytes); }
    bool holds(unsigned char fill) const {
        return std::all_of(bytes, bytes + Bytes, [&](unsigned char b) { return b == fill; });
    }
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

// Freed blocks are kept for the next objects of their size, up to a bound
// for each size, and only blocks up to the pooled size.
template <size_t Bytes>
void checkKeptBlocks(const char* name) {
    SCOPED_TRACE(name);
    using B = Blob<Bytes>;
    const bool pooled = Ref::kPooled && sizeof(B) <= Ref::kPooledBytes;
    std::vector<B*> objects;
    // More than a size keeps, so its list is empty once they are made.
    for (size_t k = 0; k < Ref::kKeptBlocks + 10; ++k) objects.push_back(new B(1));
    const size_t before = Ref::keptBlocks();
    // The last block kept before the bound is reached is the list's top.
    B* top = objects[Ref::kKeptBlocks - 1];
    for (B* b : objects) delete b;
    EXPECT_EQ(Ref::keptBlocks() - before, pooled ? Ref::kKeptBlocks : 0u);
    B* next = new B(2);
    if (pooled) {
        EXPECT_EQ(next, top) << "the block kept last serves the next object";
    }
    EXPECT_EQ(Ref::keptBlocks() - before, pooled ? Ref::kKeptBlocks - 1 : 0u);
    delete next;
}

TEST(RefTest, FreedBlocksServeTheNextObjectsOfTheirSizeUpToABound) {
    checkKeptBlocks<8>("smallest");
    checkKeptBlocks<200>("middle");
    checkKeptBlocks<Ref::kPooledBytes - sizeof(Ref)>("largest pooled");
    checkKeptBlocks<Ref::kPooledBytes>("above the pooled size");
}

namespace {

// An object of `Bytes` filled with `fill`, and a check that it still is.
using Made = std::pair<Ref*, std::function<bool()>>;
template <size_t Bytes>
Made MakeBlob(unsigned char fill) {
    auto* b = new Blob<Bytes>(fill);
    return {b, [b, fill] { return b->holds(fill); }};
}

}  // namespace

// Objects of every size, made and freed in turns, never share memory.
TEST(RefTest, ObjectsOfMixedSizesKeepTheirContentsThroughReuse) {
    // Sizes in several of the pool's classes and one above them.
    constexpr Made (*kMakers[])(unsigned char) = {MakeBlob<1>, MakeBlob<17>, MakeBlob<100>,
                                                  MakeBlob<470>, MakeBlob<700>};
    std::vector<Made> live;
    unsigned char fill = 0;
    const auto make = [&](int kind) { live.push_back(kMakers[kind % 5](++fill)); };
    for (int round = 0; round < 4; ++round) {
        for (int k = 0; k < 60; ++k) make(k * 7 + round);
        // Free every other one, oldest first, then check the rest.
        std::vector<Made> kept;
        for (size_t k = 0; k < live.size(); ++k) {
            if (k % 2 == 0) {
                delete live[k].first;
            } else {
                kept.push_back(std::move(live[k]));
            }
        }
        live = std::move(kept);
        for (auto& [object, intact] : live) EXPECT_TRUE(intact()) << "round " << round;
    }
    for (auto& entry : live) delete entry.first;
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
