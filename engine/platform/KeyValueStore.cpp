#include "engine/platform/KeyValueStore.h"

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
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

KeyValueStore::KeyValueStore(Options options)
    : options_(std::move(options)),
      fs_(options_.fileSystem ? *options_.fileSystem : PosixFileSystem::instance()),
      path_(joinPath(options_.directory, options_.fileName)),
      tempPath_(path_ + ".tmp"),
      backupPath_(path_ + ".bak") {
    load();
    if (!options_.attachToEngine) return;
    frameHook_ = Director::instance().addFrameEndHook([this] {
        if (dirty_) persist();
    });
    appListener_ = Application::addListener([this](Application::Event e) {
        if (e != Application::Event::WillEnterForeground) persist();
    });
}

KeyValueStore::~KeyValueStore() {
    persist();
    if (frameHook_) Director::instance().removeHook(frameHook_);
    if (appListener_) Application::removeListener(appListener_);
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
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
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
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void KeyValueStore::remove(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

const std::string& KeyValueStore::getLocationPath() {
    persist();
    return path_;
}

}  // namespace engine
