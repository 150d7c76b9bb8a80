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
