// Loading and durable writing of the key-value store's file.
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void KeyValueStore::load() {
    values_.clear();
    bool corrupt = false;
    if (loadFile(path_, &corrupt) || !corrupt) return;
    // The file is kept aside; continue from the last good copy, if any.
    bool backupCorrupt = false;
    if (loadFile(backupPath_, &backupCorrupt)) {
        log("KeyValueStore: restored %zu values from %s", values_.size(), backupPath_.c_str());
        dirty_ = true;
        return;
    }
    log("KeyValueStore: starting empty");
}

// True when `path` was read into values_. *corrupt is set when the file
// exists but could not be used; it is then renamed aside.
bool KeyValueStore::loadFile(const std::string& path, bool* corrupt) {
    std::string text;
    const FileSystem::ReadResult read = fs_.readFile(path, text);
    if (read == FileSystem::ReadResult::Missing) return false;
    *corrupt = true;
    if (read == FileSystem::ReadResult::Failed) {
        log("KeyValueStore: cannot read %s", path.c_str());
    } else {
        PreferenceMap parsed;
        const PreferencesParseResult result = parsePreferencesXml(text, parsed);
        if (result.ok) {
            if (result.skippedEntries > 0) {
                log("KeyValueStore: skipped %zu unreadable entries in %s", result.skippedEntries,
                    path.c_str());
            }
            values_ = std::move(parsed);
            *corrupt = false;
            return true;
        }
        log("KeyValueStore: %s cannot be parsed: %s", path.c_str(), result.error.c_str());
    }
    if (!setAside(path)) writable_ = false;
    return false;
}

// Renames `path` to the first free "<path>.corrupt-N".
bool KeyValueStore::setAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (fs_.exists(aside)) continue;
        if (!fs_.rename(path, aside)) break;
        fs_.syncDirectory(directoryOf(path));
        log("KeyValueStore: kept the unusable file %s as %s", path.c_str(), aside.c_str());
        return true;
    }
    log("KeyValueStore: cannot keep %s aside; the store will not write it", path.c_str());
    return false;
}

bool KeyValueStore::persist() {
    if (!dirty_) return true;
    if (!writable_) return false;
    if (!writeAtomically(writePreferencesXml(values_))) return false;
    dirty_ = false;
    ++persistCount_;
    if (failing_) log("KeyValueStore: %s written again", path_.c_str());
    failing_ = false;
    return true;
}

// The current file becomes the backup: a second name for the same data, so
// the backup is always a complete earlier state.
void KeyValueStore::keepBackup() {
    if (!fs_.exists(path_)) return;
    if (!fs_.remove(backupPath_) || !fs_.link(path_, backupPath_)) {
        if (!failing_) log("KeyValueStore: cannot keep the backup %s", backupPath_.c_str());
    }
}

bool KeyValueStore::writeAtomically(const std::string& contents) {
    keepBackup();
    const FileSystem::Handle file = fs_.openForWrite(tempPath_);
    if (file < 0) return reportWriteFailure("open");
    const char* failed = nullptr;
    if (!fs_.write(file, contents.data(), contents.size())) failed = "write";
    if (!failed && !fs_.sync(file)) failed = "sync";
    if (!fs_.close(file) && !failed) failed = "close";
    if (!failed && !fs_.rename(tempPath_, path_)) failed = "rename";
    if (failed) {
        fs_.remove(tempPath_);
        return reportWriteFailure(failed);
    }
    if (!fs_.syncDirectory(directoryOf(path_))) return reportWriteFailure("directory sync");
    return true;
}

// Logged once per run of failures; the next frame tries again.
bool KeyValueStore::reportWriteFailure(const char* step) {
    if (!failing_) log("KeyValueStore: writing %s failed at %s", path_.c_str(), step);
    failing_ = true;
    return false;
}

}  // namespace engine
