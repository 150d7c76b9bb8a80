// Persisting the key-value store: snapshots handed to the writer on the main
// thread, and the durable write itself on the writer.
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {
// ---- main thread ----

KeyValueStoreWriter::Job KeyValueStore::snapshotJob() {
    dirty_ = false;
    const uint64_t seq = ++submittedSeq_;
    return [this, seq, snapshot = table_.snapshot()] { write(*snapshot, seq); };
}

void KeyValueStore::submitSnapshot() {
    writer_->submit(snapshotJob());
}

bool KeyValueStore::persist() {
    if (!writable_) return false;
    collectReports();
    if (dirty_) {
        writer_->submitAndWait(snapshotJob());
    } else {
        writer_->flush();
    }
    return collectReports() && !dirty_;
}

void KeyValueStore::persistSoon() {
    if (!writable_) return;
    collectReports();
    if (dirty_) submitSnapshot();
}

bool KeyValueStore::hasPendingChanges() const {
    if (dirty_) return true;
    std::lock_guard lock(reportMutex_);
    return report_.lastSeq != submittedSeq_ || !report_.lastOk;
}

// Logs what the writer met; a failed newest snapshot makes the store dirty,
// so the next frame's snapshot tries again.
bool KeyValueStore::collectReports() {
    WriteReport report;
    {
        std::lock_guard lock(reportMutex_);
        report = report_;
        report_.failedStep = nullptr;
        report_.backupFailed = false;
    }
    if (report.backupFailed && !failing_)
        logAt(LogLevel::Warn, "KeyValueStore: cannot keep the backup %s", backupPath_.c_str());
    if (report.failedStep && !failing_) {
        logAt(LogLevel::Warn, "KeyValueStore: writing %s failed at %s", path_.c_str(),
              report.failedStep);
        failing_ = true;
    }
    if (report.lastSeq != submittedSeq_) return false;  // a newer one is on its way
    if (!report.lastOk) {
        dirty_ = true;
        return false;
    }
    if (failing_) logAt(LogLevel::Warn, "KeyValueStore: %s written again", path_.c_str());
    failing_ = false;
    return true;
}

const std::string& KeyValueStore::getLocationPath() {
    persist();
    return path_;
}

// ---- the writer ----

void KeyValueStore::write(const PreferenceTable::Snapshot& snapshot, uint64_t seq) {
    const bool backupKept = keepBackup();
    const char* failed = writeAtomically(snapshot.toXml());
    if (!failed) persistCount_.fetch_add(1);
    std::lock_guard lock(reportMutex_);
    report_.lastSeq = seq;
    report_.lastOk = failed == nullptr;
    if (failed && !report_.failedStep) report_.failedStep = failed;
    if (!backupKept) report_.backupFailed = true;
}

// The current file becomes the backup: a second name for the same data, so
// the backup is always a complete earlier state. A file this store neither
// read nor wrote (none, or a link to nothing) never replaces the backup.
bool KeyValueStore::keepBackup() {
    if (!fileIsOurs_ || !fs_.exists(path_)) return true;
    return fs_.remove(backupPath_) && fs_.link(path_, backupPath_);
}

const char* KeyValueStore::writeAtomically(const std::string& contents) {
    const FileSystem::Handle file = fs_.openForWrite(tempPath_);
    if (file < 0) return "open";
    const char* failed = nullptr;
    if (!fs_.write(file, contents.data(), contents.size())) failed = "write";
    if (!failed && !fs_.sync(file)) failed = "sync";
    if (!fs_.close(file) && !failed) failed = "close";
    if (!failed && !fs_.rename(tempPath_, path_)) failed = "rename";
    if (failed) {
        fs_.remove(tempPath_);
        return failed;
    }
    fileIsOurs_ = true;
    if (!fs_.syncDirectory(parentDirectory(path_))) return "directory sync";
    return nullptr;
}

}  // namespace engine
