// The store's file after failed writes, crashes and corruption.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/engine/platform/FaultyFileSystem.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

using testing::FaultyFileSystem;
using Step = FaultyFileSystem::Step;
using testing::fileExists;
using testing::readWholeFile;
using testing::writeWholeFile;

class KeyValueStoreDurabilityTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> open() {
        KeyValueStore::Options o;
        o.directory = dir.path();
        o.fileName = "prefs.xml";
        o.fileSystem = &fs;
        o.attachToEngine = false;
        return std::make_unique<KeyValueStore>(o);
    }
    std::string path() const { return dir.file("prefs.xml"); }
    // The file's int entries as "key=value;" in key order, or "corrupt".
    std::string stateOnDisk() {
        PreferenceMap values;
        if (!parsePreferencesXml(readWholeFile(path()), values).ok) return "corrupt";
        std::string out;
        for (const auto& [k, v] : values)
            out += k + "=" + std::to_string(std::get<int32_t>(v)) + ";";
        return out;
    }

    testing::TempDir dir;
    FaultyFileSystem fs;
};

struct FaultCase {
    Step step;
    bool persisted;         // what persist() reports
    const char* fileHolds;  // the complete state on disk afterwards
};

TEST_F(KeyValueStoreDurabilityTest, EveryFailedStepLeavesTheOldOrTheNewCompleteFile) {
    const std::string oldState = "coins=1;gold=1;", newState = "coins=2;gold=2;";
    const FaultCase cases[] = {
        {Step::Open, false, "old"},   {Step::Write, false, "old"},
        {Step::Sync, false, "old"},   {Step::Close, false, "old"},
        {Step::Rename, false, "old"}, {Step::SyncDirectory, false, "new"},
        {Step::Link, true, "new"},    {Step::Remove, true, "new"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        std::filesystem::remove(path());
        auto s = open();
        s->setInt("gold", 1);
        s->setInt("coins", 1);
        ASSERT_TRUE(s->persist());
        s->setInt("gold", 2);
        s->setInt("coins", 2);
        LogCapture logs;
        fs.failNext(c.step);
        EXPECT_EQ(s->persist(), c.persisted);
        EXPECT_EQ(fs.failures(), static_cast<int>(&c - cases) + 1);
        EXPECT_EQ(stateOnDisk(), std::string(c.fileHolds) == "old" ? oldState : newState);
        EXPECT_FALSE(fileExists(path() + ".tmp"));
        EXPECT_EQ(logs.count(), 1u);
        // The next frame's attempt succeeds and says so.
        EXPECT_TRUE(s->persist());
        EXPECT_EQ(stateOnDisk(), newState);
        EXPECT_EQ(logs.count(), c.persisted ? 1u : 2u);
    }
}

TEST_F(KeyValueStoreDurabilityTest, ARunOfFailuresIsLoggedOnceAndRetriedUntilItWorks) {
    auto s = open();
    s->setInt("gold", 1);
    LogCapture logs;
    fs.failAlways(Step::Open);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s->persist());
    EXPECT_TRUE(s->hasPendingChanges());
    EXPECT_EQ(logs.count(), 1u);
    fs.heal();
    EXPECT_TRUE(s->persist());
    EXPECT_EQ(stateOnDisk(), "gold=1;");
}

TEST_F(KeyValueStoreDurabilityTest, ALeftoverTemporaryFileFromACrashIsIgnored) {
    writeWholeFile(path(), "<map><int name=\"gold\" value=\"7\" /></map>");
    writeWholeFile(path() + ".tmp", "<map><int name=\"gold\" value=\"8\"");
    auto s = open();
    EXPECT_EQ(s->getInt("gold", 0), 7);
    s->setInt("gold", 9);
    EXPECT_TRUE(s->persist());
    EXPECT_EQ(stateOnDisk(), "gold=9;");
    EXPECT_FALSE(fileExists(path() + ".tmp"));
}

TEST_F(KeyValueStoreDurabilityTest, ACorruptFileIsKeptAsideUnderANewNameAndReported) {
    const char* corrupt[] = {"", "not xml at all", "<map><int name=\"gold\" value=", "<root />",
                             "\x89PNG\r\n\x1a\n"};
    writeWholeFile(path() + ".corrupt-1", "an earlier one");
    int n = 2;
    for (const char* bytes : corrupt) {
        SCOPED_TRACE(bytes);
        writeWholeFile(path(), bytes);
        LogCapture logs;
        auto s = open();
        EXPECT_EQ(s->size(), 0u);
        const std::string aside = path() + ".corrupt-" + std::to_string(n++);
        EXPECT_EQ(readWholeFile(aside), bytes);
        EXPECT_FALSE(fileExists(path()));
        EXPECT_TRUE(logs.contains("cannot be parsed"));
        EXPECT_TRUE(logs.contains(aside));
    }
    EXPECT_EQ(readWholeFile(path() + ".corrupt-1"), "an earlier one");
}

TEST_F(KeyValueStoreDurabilityTest, ACorruptFileGivesWayToTheLastGoodCopy) {
    {
        auto s = open();
        s->setInt("gold", 1);
        ASSERT_TRUE(s->persist());
        s->setInt("gold", 2);
        ASSERT_TRUE(s->persist());  // the backup now holds gold=1
    }
    writeWholeFile(path(), "<map><int name=\"gold\" val");
    LogCapture logs;
    auto s = open();
    EXPECT_EQ(s->getInt("gold", 0), 1);
    EXPECT_TRUE(logs.contains("restored 1 values"));
    EXPECT_TRUE(s->hasPendingChanges());
    EXPECT_TRUE(s->persist());
    EXPECT_EQ(stateOnDisk(), "gold=1;");
    EXPECT_EQ(readWholeFile(path() + ".corrupt-1"), "<map><int name=\"gold\" val");
}

TEST_F(KeyValueStoreDurabilityTest, AFileThatCanNeitherBeReadNorKeptAsideIsNeverOverwritten) {
    const std::string good = "<map><int name=\"gold\" value=\"7\" /></map>";
    writeWholeFile(path(), good);
    fs.failAlways(Step::Read);
    fs.failAlways(Step::Rename);
    LogCapture logs;
    auto s = open();
    EXPECT_TRUE(logs.contains("cannot read"));
    EXPECT_TRUE(logs.contains("will not write it"));
    s->setInt("gold", 1);
    EXPECT_FALSE(s->persist());
    fs.heal();
    EXPECT_FALSE(s->persist());  // this run never saw the file's contents
    s.reset();
    EXPECT_EQ(readWholeFile(path()), good);
}

}  // namespace
}  // namespace engine
