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

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    int released_ = 0;
    std::vector<std::string> written_;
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

}  // namespace
}  // namespace engine
