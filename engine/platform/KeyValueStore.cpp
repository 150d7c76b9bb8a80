/*
 * Sets up and ends a store, picks the default directory, and answers typed reads and writes from a
 * table in memory. The constructor takes the file's lock, loads the table, then registers the
 * frame and application callbacks that start later writes to disk. Changes only touch the table
 * and raise dirty_, which persist() and persistSoon() act on. The shared store is built on first
 * use from options kept beside it.
 */
#include "engine/platform/KeyValueStore.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct SharedStore {
    std::unique_ptr<KeyValueStore> store;
    KeyValueStore::Options options;
    bool configured = false;
};

SharedStore& sharedStore() {
    static SharedStore s;
    return s;
}

std::string joinPath(const std::string& dir, const std::string& name) {
    // With "a.xml", both "saves" and "saves/" give "saves/a.xml".
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// A temporary name no other writer uses: this process's id and a count of
// the stores it made.
std::string uniqueTempPath(const std::string& path) {
    static std::atomic<uint64_t> made{0};
    // The first store of process 42 gets "<path>.tmp-42-1"; isTemporaryOf() relies on this shape
    // to find leftovers.
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
}

}  // namespace

KeyValueStore::KeyValueStore(Options options)
    : options_(std::move(options)),
      fs_(options_.fileSystem ? *options_.fileSystem : PosixFileSystem::instance()),
      path_(joinPath(options_.directory, options_.fileName)),
      tempPath_(uniqueTempPath(path_)),
      backupPath_(path_ + ".bak"),
      writer_(std::make_unique<KeyValueStoreWriter>(options_.writeMode)) {
    lockFile();
    // A refused store skips loading and starts with an empty table.
    if (refusal_.empty()) load();
    if (!options_.attachToEngine) return;
    frameHook_ = Director::instance().addFrameEndHook([this] { persistSoon(); });
    appListener_ = Application::addListener([this](Application::Event e) {
        if (e != Application::Event::WillEnterForeground) persist();
    });
}

KeyValueStore::~KeyValueStore() {
    persist();
    if (frameHook_) Director::instance().removeHook(frameHook_);
    if (appListener_) Application::removeListener(appListener_);
    // The writer must end before the lock is released, or a write could still run while another
    // store takes the file.
    writer_.reset();
    if (lock_ >= 0) fs_.unlock(lock_);
}

KeyValueStore& KeyValueStore::shared() {
    SharedStore& s = sharedStore();
    if (!s.store) {
        if (!s.configured) s.options.directory = defaultDirectory();
        s.store = std::make_unique<KeyValueStore>(s.options);
    }
    return *s.store;
}

void KeyValueStore::configureShared(Options options) {
    SharedStore& s = sharedStore();
    // The old store goes first so that its lock is free for a successor on the same file.
    // References from shared() end here; the next shared() call builds the new store.
    s.store.reset();
    s.options = std::move(options);
    s.configured = true;
}

std::string KeyValueStore::defaultDirectory() {
    std::string dir;
    if (const char* env = std::getenv("SAUCEBRIDGE_DATA_DIR"); env && *env) {
        dir = env;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::string(home) + "/.local/share/saucebridge";
    } else {
        return ".";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) log("KeyValueStore: cannot create %s: %s", dir.c_str(), ec.message().c_str());
    return dir;
}

template <typename T>
T KeyValueStore::get(std::string_view key, T defaultValue) const {
    const PreferenceValue* found = table_.find(key);
    if (!found) return defaultValue;
    // The stored type must match exactly: a value set with setInt() and read with getLong() gives
    // the default, with no conversion.
    const T* value = std::get_if<T>(found);
    return value ? *value : defaultValue;
}

int32_t KeyValueStore::getInt(std::string_view key, int32_t defaultValue) const {
    return get(key, defaultValue);
}

bool KeyValueStore::getBool(std::string_view key, bool defaultValue) const {
    return get(key, defaultValue);
}

int64_t KeyValueStore::getLong(std::string_view key, int64_t defaultValue) const {
    return get(key, defaultValue);
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    return get(key, defaultValue);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    return get(key, std::string(defaultValue));
}

void KeyValueStore::set(std::string_view key, PreferenceValue value) {
    // Only raised here; snapshotJob() clears it when the state is handed over.
    if (table_.set(key, std::move(value))) dirty_ = true;
}

void KeyValueStore::remove(std::string_view key) {
    if (table_.remove(key)) dirty_ = true;
}

}  // namespace engine
