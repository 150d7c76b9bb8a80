// The store's writer thread: one write runs, one waits, the main thread never
// waits for the disk except where the store promises the file is current.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/platform/FaultyFileSystem.h"

namespace engine {
namespace {

// The real file system, where every write waits at its open until the test
// lets it go, and what was written is recorded.
class GatedFileSystem : public testing::FaultyFileSystem {
public:
    Handle openForWrite(const std::string& path) override {
        std::unique_lock lock(mutex_);
        ++entered_;
        writers_.push_back(std::this_thread::get_id());
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_ >= entered_; });
        return FaultyFileSystem::openForWrite(path);
    }
    bool write(Handle f, const char* data, size_t size) override {
        {
            std::lock_guard lock(mutex_);
            written_.emplace_back(data, size);
        }
        return FaultyFileSystem::write(f, data, size);
    }
    // Waits until `count` writes have reached their open.
    void waitEntered(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_ >= count; });
    }
    void release(int count) {
        std::lock_guard lock(mutex_);
        released_ += count;
        changed_.notify_all();
    }
    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }
    int entered() {
        std::lock_guard lock(mutex_);
        return entered_;
    }
    // The thread of each write, in order.
    std::vector<std::thread::id> writers() {
        std::lock_guard lock(mutex_);
        return writers_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    int released_ = 0;
    std::vector<std::string> written_;
    std::vector<std::thread::id> writers_;
};

class KeyValueStoreWriterTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> open() {
        KeyValueStore::Options o;
        o.directory = dir.path();
        o.fileName = "prefs.xml";
        o.fileSystem = &fs;
        o.attachToEngine = false;
        return std::make_unique<KeyValueStore>(o);
    }
    static bool holds(const std::string& xml, int gold) {
        return xml.find("name=\"gold\" value=\"" + std::to_string(gold) + "\"") !=
               std::string::npos;
    }

    testing::TempDir dir;
    GatedFileSystem fs;
};

TEST_F(KeyValueStoreWriterTest, WhileOneWriteRunsTheNewestSnapshotWaitsAndReplacesOlderOnes) {
    auto s = open();
    s->setInt("gold", 1);
    s->persistSoon();
    fs.waitEntered(1);  // the first write is now in flight
    for (int gold = 2; gold <= 4; ++gold) {
        s->setInt("gold", gold);
        s->persistSoon();  // returns at once, the writer busy
        EXPECT_EQ(s->getInt("gold", 0), gold);
    }
    EXPECT_TRUE(s->hasPendingChanges());
    fs.release(2);
    EXPECT_TRUE(s->persist());
    const auto written = fs.written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(holds(written[0], 1));
    EXPECT_TRUE(holds(written[1], 4));
    EXPECT_EQ(fs.entered(), 2);
    EXPECT_EQ(s->persistCount(), 2u);
    EXPECT_TRUE(holds(testing::readWholeFile(dir.file("prefs.xml")), 4));
}

TEST_F(KeyValueStoreWriterTest, DestructionWaitsForTheNewestStateWhileAWriteRuns) {
    auto s = open();
    s->setInt("gold", 1);
    s->persistSoon();
    fs.waitEntered(1);
    s->setInt("gold", 2);
    std::thread releaser([this] {
        fs.waitEntered(1);
        fs.release(2);
    });
    s.reset();  // persists: waits for the running write, then writes gold=2
    releaser.join();
    EXPECT_TRUE(holds(testing::readWholeFile(dir.file("prefs.xml")), 2));
    EXPECT_EQ(fs.written().size(), 2u);
}

// A failure on the writer is reported by the main thread, once, and the
// next snapshot tries again.
TEST_F(KeyValueStoreWriterTest, AFailedBackgroundWriteIsLoggedFromTheMainThread) {
    std::vector<std::thread::id> loggedBy;
    const LogSink previous = setLogSink(
        [&](LogLevel, const std::string&) { loggedBy.push_back(std::this_thread::get_id()); });
    auto s = open();
    fs.release(100);
    fs.failAlways(testing::FaultyFileSystem::Step::Rename);
    s->setInt("gold", 1);
    s->persistSoon();
    EXPECT_FALSE(s->persist());
    EXPECT_TRUE(s->hasPendingChanges());
    fs.heal();
    s->persistSoon();  // the failed state goes again
    EXPECT_TRUE(s->persist());
    EXPECT_TRUE(holds(testing::readWholeFile(dir.file("prefs.xml")), 1));
    setLogSink(previous);
    ASSERT_EQ(loggedBy.size(), 2u);  // failed at rename, written again
    for (const auto& id : loggedBy) EXPECT_EQ(id, std::this_thread::get_id());
}

// A write the caller waits for runs on the caller until a write has been
// handed over without waiting; from then on every write is the thread's, the
// caller waiting for it as before.
TEST_F(KeyValueStoreWriterTest, AWaitedWriteRunsOnTheCallerUntilTheThreadStarts) {
    auto s = open();
    fs.release(100);
    s->setInt("gold", 1);
    EXPECT_TRUE(s->persist());
    s->setInt("gold", 2);
    EXPECT_TRUE(s->persist());
    s->setInt("gold", 3);
    s->persistSoon();
    s->setInt("gold", 4);
    EXPECT_TRUE(s->persist());
    const auto writers = fs.writers();
    ASSERT_GE(writers.size(), 3u);  // gold=4 may replace gold=3 while it waits
    const auto caller = std::this_thread::get_id();
    EXPECT_EQ(writers[0], caller);
    EXPECT_EQ(writers[1], caller);
    for (size_t i = 2; i < writers.size(); ++i) EXPECT_NE(writers[i], caller) << i;
    EXPECT_TRUE(holds(testing::readWholeFile(dir.file("prefs.xml")), 4));
    EXPECT_EQ(s->persistCount(), writers.size());
}

}  // namespace
}  // namespace engine
