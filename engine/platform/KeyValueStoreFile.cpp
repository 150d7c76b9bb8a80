// Locking and loading the key-value store's file.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

// "<file>.tmp-<pid>-<n>": a temporary file of a store of this file.
bool isTemporaryOf(std::string_view name, std::string_view file) {
    const std::string prefix = std::string(file) + ".tmp-";
    if (!name.starts_with(prefix)) return false;
    const std::string_view rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    const auto digits = [](std::string_view s) {
        return !s.empty() &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(rest.substr(0, dash)) &&
           digits(rest.substr(dash + 1));
}

}  // namespace

void KeyValueStore::lockFile() {
    const std::string lockPath = path_ + ".lock";
    switch (fs_.lock(lockPath, lock_)) {
        case FileSystem::LockResult::Locked: removeStaleTemporaries(); return;
        case FileSystem::LockResult::Busy:
            refusal_ = "the save file " + path_ + " is in use by another copy of the game";
            break;
        case FileSystem::LockResult::Failed:
            // Unlocked, a second copy of the game would write the same file.
            refusal_ = "the save file " + path_ + " cannot be locked: " + lockPath +
                       " cannot be made (" + std::strerror(errno) +
                       "), so another copy of the game could not be kept out";
            break;
    }
    log("KeyValueStore: %s; this one will neither read nor write it", refusal_.c_str());
    writable_ = false;
}

// With the lock held no other store of this file runs, so every temporary
// file of this file's stores was left by a write that never ended.
void KeyValueStore::removeStaleTemporaries() {
    const std::string dir = parentDirectory(path_);
    const std::string file = path_.substr(path_.rfind('/') + 1);
    size_t removed = 0;
    for (const std::string& name : fs_.list(dir)) {
        if (!isTemporaryOf(name, file)) continue;
        const std::string stale = dir + "/" + name;
        if (fs_.remove(stale)) {
            ++removed;
        } else {
            logAt(LogLevel::Warn, "KeyValueStore: cannot remove the stale temporary file %s",
                  stale.c_str());
        }
    }
    if (removed == 0) return;
    fs_.syncDirectory(dir);
    log("KeyValueStore: removed %zu temporary files of unfinished writes of %s", removed,
        path_.c_str());
}

void KeyValueStore::load() {
    table_.clear();
    bool corrupt = false;
    if (loadFile(path_, &corrupt)) {
        fileIsOurs_ = true;
        return;
    }
    if (!corrupt && fs_.exists(path_)) {
        // A link to nothing: the backup is all there is, as for a lost file.
        logAt(LogLevel::Warn, "KeyValueStore: %s is a link to nothing", path_.c_str());
        corrupt = true;
    }
    if (restoreBackup() || !corrupt) return;
    logAt(LogLevel::Warn, "KeyValueStore: starting empty: %s cannot be used and no backup can",
          path_.c_str());
}

// The file is gone or kept aside; continue from the last good copy, if any.
bool KeyValueStore::restoreBackup() {
    bool backupCorrupt = false;
    if (!loadFile(backupPath_, &backupCorrupt)) return false;
    logAt(LogLevel::Warn, "KeyValueStore: restored %zu values from %s", table_.size(),
          backupPath_.c_str());
    dirty_ = true;
    return true;
}

// True when `path` was read into the table. *corrupt is set when the file
// exists but could not be used; it is then renamed aside.
bool KeyValueStore::loadFile(const std::string& path, bool* corrupt) {
    std::string text;
    const FileSystem::ReadResult read = fs_.readFile(path, text, options_.maxFileBytes);
    *corrupt = read != FileSystem::ReadResult::Missing;
    switch (read) {
        case FileSystem::ReadResult::Missing: return false;
        case FileSystem::ReadResult::Failed:
            logAt(LogLevel::Warn, "KeyValueStore: cannot read %s", path.c_str());
            break;
        case FileSystem::ReadResult::NotRegular:
            logAt(LogLevel::Warn, "KeyValueStore: %s is not a regular file", path.c_str());
            break;
        case FileSystem::ReadResult::TooLarge:
            logAt(LogLevel::Warn, "KeyValueStore: %s is larger than %zu bytes", path.c_str(),
                  options_.maxFileBytes);
            break;
        case FileSystem::ReadResult::Ok:
            if (!useText(path, text)) break;
            *corrupt = false;
            return true;
    }
    if (!setAside(path)) writable_ = false;
    return false;
}

// True when `text`, read from `path`, parsed into the table.
bool KeyValueStore::useText(const std::string& path, std::string_view text) {
    PreferenceMap parsed;
    const PreferencesParseResult result = parsePreferencesXml(text, parsed);
    if (!result.ok) {
        logAt(LogLevel::Warn, "KeyValueStore: %s cannot be parsed: %s", path.c_str(),
              result.error.c_str());
        return false;
    }
    table_.assign(std::move(parsed));
    if (result.skippedEntries == 0) return true;
    // Once the file is kept, its readable state goes to the file at the next
    // frame's end, so the next start makes no second copy.
    if (keepCopyAside(path, result)) {
        dirty_ = true;
    } else {
        writable_ = false;
    }
    return true;
}

// The first free "<path>.corrupt-N", or empty when there is none.
std::string KeyValueStore::freeAsideName(const std::string& path) {
    for (int n = 1; n < kMaxAsideCopies; ++n) {
        std::string aside = path + ".corrupt-" + std::to_string(n);
        if (!fs_.exists(aside)) return aside;
    }
    return {};
}

// Renames `path` to the first free "<path>.corrupt-N".
bool KeyValueStore::setAside(const std::string& path) {
    const std::string aside = freeAsideName(path);
    if (!aside.empty() && fs_.rename(path, aside)) {
        fs_.syncDirectory(parentDirectory(path));
        logAt(LogLevel::Warn, "KeyValueStore: kept the unusable file %s as %s", path.c_str(),
              aside.c_str());
        return true;
    }
    logAt(LogLevel::Warn, "KeyValueStore: cannot keep %s aside; the store will not write it",
          path.c_str());
    return false;
}

// A file with entries the store cannot read stays in use, but its first
// write would lose them: a second name for the file as read keeps them.
bool KeyValueStore::keepCopyAside(const std::string& path, const PreferencesParseResult& parsed) {
    std::string names;
    for (const std::string& name : parsed.skippedNames) names += (names.empty() ? "" : ", ") + name;
    if (parsed.skippedEntries > parsed.skippedNames.size())
        names +=
            " and " + std::to_string(parsed.skippedEntries - parsed.skippedNames.size()) + " more";
    const std::string aside = freeAsideName(path);
    if (!aside.empty() && fs_.link(path, aside)) {
        fs_.syncDirectory(parentDirectory(path));
        logAt(
            LogLevel::Warn,
            "KeyValueStore: skipped %zu unreadable entries in %s (%s); kept the file as read as %s",
            parsed.skippedEntries, path.c_str(), names.c_str(), aside.c_str());
        return true;
    }
    logAt(LogLevel::Warn,
          "KeyValueStore: skipped %zu unreadable entries in %s (%s); cannot keep a copy, so the "
          "store will not write it",
          parsed.skippedEntries, path.c_str(), names.c_str());
    return false;
}

}  // namespace engine
