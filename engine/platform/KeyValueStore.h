// The persistent key-value store: typed values under text keys, kept in one
// shared-preferences XML file (layout in PreferencesXml.h).
//
// Every write changes the store at once; the file follows, coalesced: a store
// with changes is written at most once per frame, at the frame's end, and at
// once when the application goes to the background or ends, when
// getLocationPath() is asked (the caller is about to read the file), and when
// the store is destroyed.
//
// Durability: the new state goes to a temporary file in the same directory,
// which is synced, renamed over the file, and the directory is synced; so
// after a crash at any step the file holds the whole old or the whole new
// state. Before each replacement the current file is kept as "<file>.bak".
// On load, a file that cannot be parsed is renamed aside to a new name
// "<file>.corrupt-N" (never overwriting anything) and the store starts from
// the backup when that parses, else empty.
//
// Main thread only, except filePath().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PreferencesXml.h"

namespace engine {

class KeyValueStore {
public:
    struct Options {
        std::string directory;  // an existing, writable directory
        std::string fileName = "saucebridge_preferences.xml";
        FileSystem* fileSystem = nullptr;  // null: the real file system
        // Persist from the director's frame end and on lifecycle events.
        bool attachToEngine = true;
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

    bool contains(std::string_view key) const { return values_.find(key) != values_.end(); }
    void remove(std::string_view key);
    size_t size() const { return values_.size(); }

    // Writes pending changes now. True when the file holds the current state.
    bool persist();
    bool hasPendingChanges() const { return dirty_; }
    // Persists pending changes, then gives the file's path.
    const std::string& getLocationPath();
    // The file's path without persisting; safe from any thread.
    const std::string& filePath() const { return path_; }
    // Number of times the file was written (for tests and benchmarks).
    uint64_t persistCount() const { return persistCount_; }

private:
    void set(std::string_view key, PreferenceValue value);
    template <typename T>
    T get(std::string_view key, T defaultValue) const;

    void load();
    bool loadFile(const std::string& path, bool* corrupt);
    bool setAside(const std::string& path);
    void keepBackup();
    bool writeAtomically(const std::string& contents);
    bool reportWriteFailure(const char* step);  // always false

    Options options_;
    FileSystem& fs_;
    std::string path_;
    std::string tempPath_;
    std::string backupPath_;
    PreferenceMap values_;
    bool dirty_ = false;
    bool writable_ = true;  // false when an unreadable file could not be kept aside
    bool failing_ = false;  // inside a run of failed writes (logged once)
    uint64_t persistCount_ = 0;
    Director::HookId frameHook_ = 0;
    Application::ListenerId appListener_ = 0;
};

}  // namespace engine
