#include "engine/resources/FileCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"

namespace {

using Cache = engine::FileCache<std::string>;

class FileCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setAssetRoot(dir.path());
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) dir.write(name, name);
    }
    void TearDown() override { engine::FileUtils::instance().reset(); }

    // Fetches `name`, counting the loads; each load makes "<name>#<load number>".
    Cache::Ptr fetch(std::string_view name, size_t bytes = 10, bool keep = true) {
        return cache.fetch(name, [&] {
            ++loads;
            return Cache::Loaded{std::make_shared<const std::string>(std::string(name) + "#" +
                                                                     std::to_string(loads)),
                                 bytes, keep};
        });
    }

    engine::testing::TempDir dir;
    Cache cache{100};
    int loads = 0;
};

TEST_F(FileCacheTest, EachFileLoadsOnceUnderItsResolvedPath) {
    const Cache::Ptr first = fetch("a.txt");
    EXPECT_EQ(fetch("a.txt"), first);
    EXPECT_EQ(*fetch("a.txt"), "a.txt#1");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(cache.contains(dir.path() + "/a.txt"));
    // Another search path holding the same name first is another file.
    engine::FileUtils::instance().addSearchPath(dir.path() + "/sub", true);
    dir.write("sub/a.txt", "other");
    EXPECT_EQ(*fetch("a.txt"), "a.txt#2");
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(FileCacheTest, FailedLoadsAndMissingFilesAreNotKept) {
    const auto failing = [this] {
        ++loads;
        return Cache::Loaded{};
    };
    EXPECT_EQ(cache.fetch("a.txt", failing), nullptr);
    EXPECT_EQ(cache.fetch("a.txt", failing), nullptr);
    EXPECT_EQ(loads, 2) << "a failed read is tried again";
    EXPECT_EQ(*fetch("a.txt", 10, false), "a.txt#3") << "a stand-in is handed out";
    EXPECT_EQ(*fetch("a.txt"), "a.txt#4") << "but not kept";
    EXPECT_EQ(*fetch("absent.txt"), "absent.txt#5");
    EXPECT_EQ(*fetch("absent.txt"), "absent.txt#6") << "no file, no entry";
    EXPECT_EQ(cache.size(), 1u);
}

// A kept entry is handed out without looking for its file again; a file
// removed behind it is seen as gone once the cache is cleared.
TEST_F(FileCacheTest, AKeptEntryCostsNoFileCheckUntilTheCacheIsCleared) {
    EXPECT_EQ(*fetch("a.txt"), "a.txt#1");
    std::filesystem::remove(dir.path() + "/a.txt");
    EXPECT_EQ(*fetch("a.txt"), "a.txt#1");
    EXPECT_EQ(loads, 1);
    cache.clear();
    EXPECT_EQ(*fetch("a.txt"), "a.txt#2");
    EXPECT_EQ(*fetch("a.txt"), "a.txt#3") << "gone: nothing is kept";
    EXPECT_EQ(cache.size(), 0u);
    // An evicted entry whose file is gone loads afresh, and its failure is not kept.
    fetch("b.txt", 60);
    fetch("c.txt", 60);  // evicts b
    std::filesystem::remove(dir.path() + "/b.txt");
    EXPECT_EQ(cache.fetch("b.txt", [] { return Cache::Loaded{}; }), nullptr);
    dir.write("b.txt", "back");
    EXPECT_EQ(*fetch("b.txt", 10), "b.txt#6");
    EXPECT_TRUE(cache.contains(dir.path() + "/b.txt"));
}

TEST_F(FileCacheTest, TheBoundEvictsTheLeastRecentlyUsed) {
    fetch("a.txt", 40);
    fetch("b.txt", 40);
    fetch("a.txt");  // a is now the most recent
    fetch("c.txt", 40);
    EXPECT_EQ(cache.bytes(), 80u);
    EXPECT_TRUE(cache.contains(dir.path() + "/a.txt"));
    EXPECT_FALSE(cache.contains(dir.path() + "/b.txt"));
    EXPECT_TRUE(cache.contains(dir.path() + "/c.txt"));
    // Larger than the whole bound: handed out, not kept, nothing evicted.
    Cache::Ptr huge = fetch("b.txt", 101);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(cache.size(), 2u);
    cache.setByteLimit(50);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.bytes(), 40u);
    EXPECT_FALSE(cache.contains(dir.path() + "/a.txt")) << "the older of the two went";
}

TEST_F(FileCacheTest, WhatWasHandedOutOutlivesEvictionAndClear) {
    const Cache::Ptr a = fetch("a.txt", 60);
    const std::string_view view = *a;
    fetch("b.txt", 60);  // evicts a
    EXPECT_FALSE(cache.contains(dir.path() + "/a.txt"));
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(view, "a.txt#1");
    EXPECT_EQ(*fetch("a.txt"), "a.txt#3") << "read again after the clear";
}

}  // namespace
