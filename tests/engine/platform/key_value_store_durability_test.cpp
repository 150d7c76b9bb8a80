// The store's file after failed writes, crashes and corruption.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/platform/FaultyFileSystem.h"

namespace engine {
namespace {

using testing::FaultyFileSystem;
using Step = FaultyFileSystem::Step;
using testing::fileExists;
using testing::readWholeFile;
using testing::writeWholeFile;

// Each test gets its own temporary folder and fault-injecting file system. Both are fixture
// members, so they outlive the stores a test body holds, and a store's destructor can still write
// through them.
class KeyValueStoreDurabilityTest : public ::testing::Test {
protected:
    // The store is not attached to the engine, so no frame hook writes behind the test's back: the
    // file changes when the test opens a store, calls persist() or destroys one. The default limit
    // is 32 << 20 = 33554432 bytes. The file is locked while a store lives, so a test must drop
    // one store before it can usefully open the next.
    std::unique_ptr<KeyValueStore> open(size_t maxFileBytes = size_t{32} << 20) {
        KeyValueStore::Options o;
        o.directory = dir.path();
        o.fileName = "prefs.xml";
        o.fileSystem = &fs;
        o.attachToEngine = false;
        o.maxFileBytes = maxFileBytes;
        return std::make_unique<KeyValueStore>(o);
    }
    // Temporary files left in the folder.
    int temporaries() const {
        int n = 0;
        // The match is on ".tmp" anywhere in the name, so "prefs.xml.tmp-1-2.bak" counts as well.
        // Each comparison adds 0 or 1.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            n += e.path().filename().string().find(".tmp") != std::string::npos;
        return n;
    }
    std::string path() const { return dir.file("prefs.xml"); }
    // The file's int entries as "key=value;" in key order, or "corrupt".
    std::string stateOnDisk() {
        PreferenceMap values;
        if (!parsePreferencesXml(readWholeFile(path()), values).ok) return "corrupt";
        std::string out;
        // std::get throws if an entry is not an int32_t, so this helper suits files that hold ints
        // and nothing else.
        for (const auto& [k, v] : values)
            out += k + "=" + std::to_string(std::get<int32_t>(v)) + ";";
        return out;
    }

    testing::TempDir dir;
    FaultyFileSystem fs;
};

// One row of the fault table. fileHolds is the word "old" or "new", which the test maps to the
// full expected text.
struct FaultCase {
    Step step;
    bool persisted;         // what persist() reports
    const char* fileHolds;  // the complete state on disk afterwards
};

// Writes a known state, changes both keys, then breaks one step of the second write. Two keys are
// used so that a half-applied write would show: "coins=2;gold=1;" equals neither expected state.
TEST_F(KeyValueStoreDurabilityTest, EveryFailedStepLeavesTheOldOrTheNewCompleteFile) {
    const std::string oldState = "coins=1;gold=1;", newState = "coins=2;gold=2;";
    // The rename is the turning point. A failure up to and including it leaves the old file. A
    // failed directory sync comes after it, so the new state is already in place although
    // persist() reports false. Failed Link and Remove steps cost a log line but not the write.
    const FaultCase cases[] = {
        {Step::Open, false, "old"},   {Step::Write, false, "old"},
        {Step::Sync, false, "old"},   {Step::Close, false, "old"},
        {Step::Rename, false, "old"}, {Step::SyncDirectory, false, "new"},
        {Step::Link, true, "new"},    {Step::Remove, true, "new"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // From the second pass on, the folder may still hold files of earlier passes besides this
        // one. Setting both keys to 1 below gives the same starting state whatever the store
        // loads.
        std::filesystem::remove(path());
        auto s = open();
        s->setInt("gold", 1);
        s->setInt("coins", 1);
        ASSERT_TRUE(s->persist());
        s->setInt("gold", 2);
        s->setInt("coins", 2);
        // The capture starts after the good write, so its count covers the injected fault and what
        // follows, not the opening.
        LogCapture logs;
        fs.failNext(c.step);
        EXPECT_EQ(s->persist(), c.persisted);
        // The file system lives through the whole loop, so its count runs on: the Rename row has
        // index 4 and expects 5. This proves that the fault was really met, once per row; a step
        // that persist() never reached would fail here.
        EXPECT_EQ(fs.failures(), static_cast<int>(&c - cases) + 1);
        EXPECT_EQ(stateOnDisk(), std::string(c.fileHolds) == "old" ? oldState : newState);
        EXPECT_EQ(temporaries(), 0);
        EXPECT_EQ(logs.count(), 1u);
        // The next frame's attempt succeeds and says so.
        EXPECT_TRUE(s->persist());
        EXPECT_EQ(stateOnDisk(), newState);
        // A write that failed is followed by a second line when the next one works, 1 + 1 = 2. For
        // Link and Remove the write had succeeded, so there is no recovery to report and the count
        // stays at 1.
        EXPECT_EQ(logs.count(), c.persisted ? 1u : 2u);
    }
}

// The fault stays on until heal(), so every attempt in the loop fails. The change must stay
// pending throughout, or the last persist() would have nothing to write and gold would be lost.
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

// The leftover holds a newer but cut-off value, 8 against 7 in the real file, so reading 7 proves
// that the store did not look there. Its plain ".tmp" name also has to survive the store's own
// write, byte for byte.
TEST_F(KeyValueStoreDurabilityTest, ALeftoverTemporaryFileFromACrashIsIgnored) {
    writeWholeFile(path(), "<map><int name=\"gold\" value=\"7\" /></map>");
    writeWholeFile(path() + ".tmp", "<map><int name=\"gold\" value=\"8\"");
    auto s = open();
    EXPECT_EQ(s->getInt("gold", 0), 7);
    s->setInt("gold", 9);
    EXPECT_TRUE(s->persist());
    EXPECT_EQ(stateOnDisk(), "gold=9;");
    EXPECT_EQ(readWholeFile(path() + ".tmp"), "<map><int name=\"gold\" value=\"8\"");
    EXPECT_EQ(temporaries(), 1);  // ours is gone
}

// The samples cover an empty file, plain text, a cut-off entry, well-formed XML with the wrong
// root element, and binary bytes. No write has ever succeeded here, so there is no backup and the
// store has to start with no values.
TEST_F(KeyValueStoreDurabilityTest, ACorruptFileIsKeptAsideUnderANewNameAndReported) {
    const char* corrupt[] = {"", "not xml at all", "<map><int name=\"gold\" value=", "<root />",
                             "\x89PNG\r\n\x1a\n"};
    writeWholeFile(path() + ".corrupt-1", "an earlier one");
    // The name ending in 1 is already taken, so the first sample must go to 2 and the fifth to 6.
    // Reusing a number would destroy evidence kept earlier, which the last check of the test rules
    // out.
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
        // The inner scope destroys this store and so frees the lock; otherwise the later open()
        // would be refused and read nothing.
        auto s = open();
        s->setInt("gold", 1);
        ASSERT_TRUE(s->persist());
        s->setInt("gold", 2);
        ASSERT_TRUE(s->persist());  // the backup now holds gold=1
    }
    writeWholeFile(path(), "<map><int name=\"gold\" val");
    LogCapture logs;
    auto s = open();
    // The value is 1 and not 2: the newest write was in the damaged file, and the backup is one
    // write behind.
    EXPECT_EQ(s->getInt("gold", 0), 1);
    EXPECT_TRUE(logs.contains("restored 1 values"));
    // Restored values count as unsaved, because the main file was set aside and nothing readable
    // stands at its path until the next write.
    EXPECT_TRUE(s->hasPendingChanges());
    EXPECT_TRUE(s->persist());
    EXPECT_EQ(stateOnDisk(), "gold=1;");
    EXPECT_EQ(readWholeFile(path() + ".corrupt-1"), "<map><int name=\"gold\" val");
}

TEST_F(KeyValueStoreDurabilityTest, AFileThatCanNeitherBeReadNorKeptAsideIsNeverOverwritten) {
    const std::string good = "<map><int name=\"gold\" value=\"7\" /></map>";
    writeWholeFile(path(), good);
    // With Read failing the contents are unknown, and with Rename failing the file cannot be moved
    // out of the way. Writing now would destroy data that nobody has seen, so the store must give
    // up writing.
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
    // Destroying the store before the comparison also covers a write made by its destructor.
    s.reset();
    EXPECT_EQ(readWholeFile(path()), good);
}

// Unreadable entries the store cannot keep a copy of are never written over.
TEST_F(KeyValueStoreDurabilityTest, AFileWithUnreadableEntriesThatCannotBeKeptIsNeverOverwritten) {
    // The first entry is readable and the second lacks its value, so the file parses but loses
    // something if it is rewritten from memory.
    const std::string original = "<map><int name=\"gold\" value=\"7\" /><int name=\"bad\" /></map>";
    writeWholeFile(path(), original);
    // Keeping the file as read depends on this step. With it failing, the store still serves the
    // readable values but refuses to write, since a write would drop the "bad" entry for good.
    fs.failAlways(Step::Link);
    LogCapture logs;
    auto s = open();
    EXPECT_EQ(s->getInt("gold", 0), 7);
    EXPECT_TRUE(logs.contains("int \"bad\""));
    EXPECT_TRUE(logs.contains("will not write it"));
    s->setInt("gold", 1);
    EXPECT_FALSE(s->persist());
    s.reset();
    EXPECT_EQ(readWholeFile(path()), original);
    EXPECT_FALSE(fileExists(path() + ".corrupt-1"));
}

// A lost file (or a link to nothing) is no reason to lose the progress the
// backup holds: the store starts from it and says so, and the first write
// keeps the backup as it was.
TEST_F(KeyValueStoreDurabilityTest, AMissingFileOrALinkToNothingGivesWayToTheBackup) {
    const std::string backup = "<map><int name=\"gold\" value=\"5\" /></map>";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling);
        // This removes a link itself rather than its target, and does nothing harmful when the
        // path is absent, so both passes begin without a main file.
        std::filesystem::remove(path());
        writeWholeFile(path() + ".bak", backup);
        if (dangling) {
            // The target is never created, so the path exists as a link but leads to no file.
            ASSERT_EQ(::symlink(dir.file("gone.xml").c_str(), path().c_str()), 0);
        }
        LogCapture logs;
        auto s = open();
        EXPECT_EQ(s->getInt("gold", 0), 5);
        EXPECT_TRUE(logs.contains("restored 1 values from " + path() + ".bak"));
        EXPECT_EQ(logs.contains("link to nothing"), dangling);
        EXPECT_TRUE(s->hasPendingChanges());
        ASSERT_TRUE(s->persist());
        EXPECT_EQ(stateOnDisk(), "gold=5;");
        // The write has to replace the link with a regular file. Writing through it would create
        // the target elsewhere and leave the link in place.
        EXPECT_FALSE(std::filesystem::is_symlink(path()));
        EXPECT_EQ(readWholeFile(path() + ".bak"), backup);
        s->setInt("gold", 6);
        ASSERT_TRUE(s->persist());
        EXPECT_EQ(stateOnDisk(), "gold=6;");
        // The second write does move the backup on, to the state before it, which is 5. That copy
        // has the layout the store writes rather than the text above, so the check looks for the
        // value alone.
        EXPECT_NE(readWholeFile(path() + ".bak").find("value=\"5\""), std::string::npos);
    }
}

// Only a regular file of a sane size is read; anything else is kept aside as
// unusable, and the store starts from the backup.
TEST_F(KeyValueStoreDurabilityTest, ASpecialOrOversizedFileIsKeptAsideWithoutBlocking) {
    // The text is well formed and holds 5000 characters of content, so its size over the 4096
    // limit is the one reason to reject it.
    const std::string big = "<map><string name=\"s\">" + std::string(5000, 'x') + "</string></map>";
    struct Case {
        const char* what;
        const char* logged;
        std::filesystem::file_type asideType;
    };
    const Case cases[] = {
        {"link to /dev/zero", "is not a regular file", std::filesystem::file_type::symlink},
        {"fifo", "is not a regular file", std::filesystem::file_type::fifo},
        {"oversized", "is larger than 4096 bytes", std::filesystem::file_type::regular},
    };
    int n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile(path() + ".bak", "<map><int name=\"gold\" value=\"3\" /></map>");
        const std::string what = c.what;
        if (what == "fifo") {
            // Opening a fifo for reading normally waits for a writer, and /dev/zero never ends. A
            // store that simply opened and read the path would hang this test rather than fail it.
            ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
        } else if (what == "oversized") {
            writeWholeFile(path(), big);
        } else {
            ASSERT_EQ(::symlink("/dev/zero", path().c_str()), 0);
        }
        LogCapture logs;
        auto s = open(/*maxFileBytes=*/4096);
        EXPECT_EQ(s->getInt("gold", 0), 3);
        EXPECT_TRUE(logs.contains(c.logged));
        const std::string aside = path() + ".corrupt-" + std::to_string(n++);
        EXPECT_TRUE(logs.contains(aside));
        // symlink_status does not follow links, so it shows that the link itself was moved aside;
        // following it would report a character device.
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), c.asideType);
        EXPECT_TRUE(logs.contains("restored 1 values"));
        ASSERT_TRUE(s->persist());
        EXPECT_EQ(stateOnDisk(), "gold=3;");
        s.reset();
        // The path must be free for the next pass, since mkfifo and symlink fail on an existing
        // name. The store goes first, so that its destructor cannot put the file back.
        std::filesystem::remove(path());
    }
    EXPECT_EQ(readWholeFile(path() + ".corrupt-3"), big);
}

// One store per file: a second one, in this process or another, is refused
// and touches nothing; the file is free again when the first one goes.
TEST_F(KeyValueStoreDurabilityTest, ASecondStoreOnTheSameFileIsRefused) {
    // Three values tell the stores apart: the first writes 1, the refused one tries 2, and the
    // first then writes 3, which the third store must read.
    auto first = open();
    first->setInt("gold", 1);
    ASSERT_TRUE(first->persist());
    EXPECT_EQ(first->refusal(), "");
    {
        LogCapture logs;
        auto second = open();
        EXPECT_NE(second->refusal().find(path() + " is in use by another copy"), std::string::npos);
        EXPECT_TRUE(logs.contains(second->refusal()));
        EXPECT_EQ(second->getInt("gold", 0), 0);  // it read nothing
        second->setInt("gold", 2);
        EXPECT_FALSE(second->persist());
    }
    // The refused store has been destroyed by now, so this also shows that its destructor did not
    // write the 2.
    EXPECT_EQ(stateOnDisk(), "gold=1;");
    first->setInt("gold", 3);
    EXPECT_TRUE(first->persist());
    first.reset();
    auto third = open();
    EXPECT_EQ(third->refusal(), "");
    EXPECT_EQ(third->getInt("gold", 0), 3);
}

// A store that cannot take its lock could not keep a second copy of the game
// out, so it is refused as a second copy is, and says why.
TEST_F(KeyValueStoreDurabilityTest, ALockThatCannotBeMadeRefusesTheStore) {
    const std::string saved = "<map><int name=\"gold\" value=\"4\" /></map>";
    writeWholeFile(path(), saved);
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "the lock's name is a folder" : "the lock call fails");
        if (folder) {
            // A folder cannot be opened for writing as a file, so the lock fails with the system's
            // own error text, which the refusal must pass on. The other pass lets the lock call
            // itself fail.
            std::filesystem::create_directory(path() + ".lock");
        } else {
            fs.failAlways(Step::Lock);
        }
        LogCapture logs;
        auto s = open();
        EXPECT_NE(
            s->refusal().find(path() + " cannot be locked: " + path() + ".lock cannot be made"),
            std::string::npos);
        if (folder) {
            EXPECT_NE(s->refusal().find("(Is a directory)"), std::string::npos);
        }
        EXPECT_TRUE(logs.contains(s->refusal()));
        EXPECT_EQ(s->getInt("gold", 0), 0);  // it read nothing
        s->setInt("gold", 5);
        EXPECT_FALSE(s->persist());
        s.reset();
        EXPECT_EQ(readWholeFile(path()), saved);
        // The file system has recorded no file opened for writing, so the refused stores did not
        // even start on a temporary one.
        EXPECT_TRUE(fs.openedForWrite().empty());
        fs.heal();
        std::filesystem::remove(path() + ".lock");
    }
    // With both obstacles gone the same file opens normally, so the refusals left nothing behind
    // that blocks a later store.
    EXPECT_EQ(open()->getInt("gold", 0), 4);
}

// Temporary files of writes killed midway go at the next open, once the
// lock shows no other store of the file runs; other names stay.
TEST_F(KeyValueStoreDurabilityTest, TemporaryFilesOfKilledWritesAreRemovedAtOpen) {
    // A removable name is the file's name, ".tmp-", digits, a dash and digits, with nothing after.
    // The second one carries this process's own id, which must not protect it: the lock decides,
    // not the id.
    const std::string stale[] = {"prefs.xml.tmp-123-1",
                                 "prefs.xml.tmp-" + std::to_string(::getpid()) + "-9",
                                 "prefs.xml.tmp-4000000-12"};
    // Each of these misses the pattern in one way: a missing or empty number, a letter, another
    // file's name, or extra characters at the end.
    const std::string kept[] = {"prefs.xml.tmp",         "prefs.xml.tmp-12",  "prefs.xml.tmp-12-x",
                                "prefs.xml.tmp--1",      "prefs.xml.tmp-1-",  "other.xml.tmp-1-2",
                                "prefs.xml.tmp-1-2.bak", "prefs.xml.tmp-1-2x"};
    for (const std::string& name : stale) writeWholeFile(dir.file(name), "<map><int name=\"g");
    for (const std::string& name : kept) writeWholeFile(dir.file(name), "x");
    auto first = open();
    {
        // A refused store leaves the files of the one that holds the lock.
        writeWholeFile(dir.file("prefs.xml.tmp-7-7"), "being written");
        auto second = open();
        ASSERT_NE(second->refusal(), "");
        EXPECT_TRUE(fileExists(dir.file("prefs.xml.tmp-7-7")));
    }
    for (const std::string& name : stale) EXPECT_FALSE(fileExists(dir.file(name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fileExists(dir.file(name))) << name;
    first.reset();
    LogCapture logs;
    auto third = open();
    EXPECT_FALSE(fileExists(dir.file("prefs.xml.tmp-7-7")));
    EXPECT_TRUE(logs.contains("removed 1 temporary files of unfinished writes of " + path()));
    EXPECT_EQ(temporaries(), 8);  // the kept names
}

// What the player would want to know of their save (set aside, reset, taken
// from the backup, not written) is a warning, not an info line.
TEST_F(KeyValueStoreDurabilityTest, ADamagedSaveGivesWarnings) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    // The sink refers to the local list of lines, so the previous sink must be put back before the
    // test returns, or later log lines would go to a dead object.
    const LogSink previous = setLogSink(
        [&](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    const auto warned = [&](const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.first == LogLevel::Warn && l.second.find(fragment) != std::string::npos;
        });
    };
    writeWholeFile(path(), "<map><int name=\"gold\"");
    open().reset();
    EXPECT_TRUE(warned("cannot be parsed"));
    EXPECT_TRUE(warned("kept the unusable file " + path() + " as " + path() + ".corrupt-1"));
    EXPECT_TRUE(warned("starting empty"));

    lines.clear();
    writeWholeFile(path() + ".bak", "<map><int name=\"gold\" value=\"3\" /></map>");
    // The file still parses, so the backup written above is not used; the entry without a value is
    // skipped and reported.
    writeWholeFile(path(), "<map><int name=\"gold\" value=\"4\" /><int name=\"bad\" /></map>");
    {
        auto s = open();
        EXPECT_TRUE(warned("skipped 1 unreadable entries"));
        fs.failAlways(Step::Rename);
        s->setInt("gold", 5);
        EXPECT_FALSE(s->persist());
        EXPECT_TRUE(warned("writing " + path() + " failed at rename"));
        // Healing comes before the store is destroyed, so that its closing write does not meet the
        // fault.
        fs.heal();
    }
    // Clearing the lines makes sure that the next check is met by this opening and not by an
    // earlier message.
    lines.clear();
    std::filesystem::remove(path());
    open().reset();
    EXPECT_TRUE(warned("restored 1 values from " + path() + ".bak"));
    setLogSink(previous);
}

}  // namespace
}  // namespace engine
