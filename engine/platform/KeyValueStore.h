// The persistent key-value store: typed values under text keys, kept in one
// shared-preferences XML file (layout in PreferencesXml.h).
//
// Every write changes the store at once, and reads see it at once; the file
// follows, coalesced: a store with changes hands an immutable snapshot of its
// entries to its writer at the frame's end, and the writer's own thread puts
// it on disk (at most one write runs and one waits; a newer snapshot replaces
// the waiting one). When the application goes to the background or ends,
// when getLocationPath() is asked (the caller is about to read the file), and
// when the store is destroyed, the newest state is on disk before the call
// returns. A failed write is logged from the main thread; the next frame's
// snapshot tries again.
//
// Durability: the new state goes to a temporary file of this writer's own in
// the same directory, which is synced, renamed over the file, and the
// directory is synced; so after a crash at any step the file holds the whole
// old or the whole new state. Before each replacement the current file, when
// it holds a state this store read or wrote, is kept as "<file>.bak".
//
// On load only a regular file of at most Options::maxFileBytes is read (it
// is opened without blocking, so a FIFO cannot hang the start). A file that
// cannot be used (unparsable, unreadable, too large, not a regular file) is
// renamed aside to a new name "<file>.corrupt-N" (never overwriting anything)
// and the store starts from the backup when that parses, else empty; a
// missing file (or a link to nothing) also starts from the backup when there
// is one. A file that parses but holds entries the store cannot read (not
// well formed) is used, and first kept as read under such a new name (a
// second name for the same data), so no later write loses those entries;
// every readable entry, of the kinds the game never reads too (string sets,
// nulls), is written back as it was.
//
// One store per file: the store holds an advisory lock on "<file>.lock" for
// its life. A second store on the same file (in this process or another) is
// refused: it reads and writes nothing, and refusal() says why; so is a store
// that cannot take the lock at all (say, the lock's name is a folder), as it
// could not keep a second one out. Holding the lock, the store removes the
// temporary files "<file>.tmp-<pid>-<n>" that writes killed midway left.
//
// Main thread only, except filePath().
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStoreWriter.h"
#include "engine/platform/PreferenceTable.h"

namespace engine {

class KeyValueStore {
public:
    using WriteMode = KeyValueStoreWriter::Mode;

    struct Options {
        std::string directory;  // an existing, writable directory
        std::string fileName = "saucebridge_preferences.xml";
        FileSystem* fileSystem = nullptr;  // null: the real file system
        // Persist from the director's frame end and on lifecycle events.
        bool attachToEngine = true;
        // A larger file is not read: it is kept aside as unusable. Far above
        // any real save (a few hundred KB).
        size_t maxFileBytes = size_t{32} << 20;
        // Thread: writes run on the store's own thread. Inline and Manual
        // (for tests): on the calling thread, at once or at stepWriter().
        WriteMode writeMode = WriteMode::Thread;
    };

    explicit KeyValueStore(Options options);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The process-wide store, made on first use with the options given to
    // configureShared() (default: defaultDirectory()).
    static KeyValueStore& shared();
    // Replaces the shared store (the old one persists first).
    static void configureShared(Options options);
    // $SAUCEBRIDGE_DATA_DIR, else $HOME/.local/share/saucebridge, else the
    // current directory; created when missing.
    static std::string defaultDirectory();

    // Empty while this store holds its file; else why it was refused (another
    // store, maybe in another process, has the same file, or no lock can be
    // had).
    const std::string& refusal() const { return refusal_; }

    // Reads give `defaultValue` for a missing key or one of another type.
    int32_t getInt(std::string_view key, int32_t defaultValue) const;
    bool getBool(std::string_view key, bool defaultValue) const;
    int64_t getLong(std::string_view key, int64_t defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    void setInt(std::string_view key, int32_t value) { set(key, value); }
    void setBool(std::string_view key, bool value) { set(key, value); }
    void setLong(std::string_view key, int64_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    bool contains(std::string_view key) const { return table_.find(key) != nullptr; }
    void remove(std::string_view key);
    size_t size() const { return table_.size(); }

    // Writes pending changes now and waits for the writer (while the writer
    // has no thread yet, the write runs here). True when the file holds the
    // current state.
    bool persist();
    // What the frame's end does: reports finished writes, then hands a
    // snapshot to the writer when something changed. Returns at once.
    void persistSoon();
    // Changes not yet confirmed on disk.
    bool hasPendingChanges() const;
    // Persists pending changes, then gives the file's path.
    const std::string& getLocationPath();
    // The file's path without persisting; safe from any thread.
    const std::string& filePath() const { return path_; }
    // Number of times the file was written (for tests and benchmarks).
    uint64_t persistCount() const { return persistCount_.load(); }
    // WriteMode::Manual: runs the waiting write; false when none waits.
    bool stepWriter() { return writer_->step(); }

private:
    // What the writer did since the main thread last looked.
    struct WriteReport {
        uint64_t lastSeq = 0;  // the newest snapshot written or failed
        bool lastOk = true;
        const char* failedStep = nullptr;  // the first failure since
        bool backupFailed = false;
    };

    void set(std::string_view key, PreferenceValue value);
    template <typename T>
    T get(std::string_view key, T defaultValue) const;

    void lockFile();
    void removeStaleTemporaries();
    void load();
    bool restoreBackup();
    bool loadFile(const std::string& path, bool* corrupt);
    bool useText(const std::string& path, std::string_view text);
    bool setAside(const std::string& path);
    bool keepCopyAside(const std::string& path, const PreferencesParseResult& parsed);
    std::string freeAsideName(const std::string& path);
    static constexpr int kMaxAsideCopies = 1000;

    KeyValueStoreWriter::Job snapshotJob();  // the current state, handed over as clean
    void submitSnapshot();
    bool collectReports();  // true when the newest snapshot is on disk

    // The writer's side: runs on the writer, one write at a time.
    void write(const PreferenceTable::Snapshot& snapshot, uint64_t seq);
    bool keepBackup();
    const char* writeAtomically(const std::string& contents);  // the failed step, or null

    Options options_;
    FileSystem& fs_;
    std::string path_;
    std::string tempPath_;
    std::string backupPath_;
    std::string refusal_;
    FileSystem::Handle lock_ = -1;
    PreferenceTable table_;
    bool dirty_ = false;    // changes not yet handed to the writer
    bool writable_ = true;  // false when refused, or an unreadable file could not be kept aside
    bool failing_ = false;  // inside a run of failed writes (logged once)
    uint64_t submittedSeq_ = 0;
    Director::HookId frameHook_ = 0;
    Application::ListenerId appListener_ = 0;

    bool fileIsOurs_ = false;  // writer side: the file holds a state read or written here
    std::atomic<uint64_t> persistCount_{0};
    mutable std::mutex reportMutex_;
    WriteReport report_;
    std::unique_ptr<KeyValueStoreWriter> writer_;  // last: joined before the rest goes
};

}  // namespace engine
