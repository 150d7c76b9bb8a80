// The real file system, except for the steps told to fail.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace engine::testing {

// Forwards file operations to the process-wide PosixFileSystem, but lets a test make a chosen step
// report failure. failNext() and failAlways() arm a step; each operation that can fail asks
// fails() once, which uses up a one-shot failure and counts it. Operations without a step, such as
// exists() and unlock(), go straight through. The files are real ones on disk, so a test can
// inspect what a failure left behind.
class FaultyFileSystem : public FileSystem {
public:
    enum class Step {
        None,
        Open,
        Write,
        Sync,
        Close,
        Rename,
        SyncDirectory,
        Link,
        Remove,
        Read,
        Lock
    };

    // The next call of `step` fails.
    void failNext(Step step) { next_ = step; }
    // Every call of `step` fails until heal().
    void failAlways(Step step) { always_.insert(step); }
    // Disarms both kinds of failure but keeps failures_ and opened_, which run on for the life of
    // the object.
    void heal() {
        next_ = Step::None;
        always_.clear();
    }
    int failures() const { return failures_; }

    // Every path opened for writing, in order.
    const std::vector<std::string>& openedForWrite() const { return opened_; }

    Handle openForWrite(const std::string& path) override {
        // Recorded before the check, so an open that is made to fail is listed too.
        opened_.push_back(path);
        return fails(Step::Open) ? -1 : real().openForWrite(path);
    }
    bool write(Handle f, const char* data, size_t size) override {
        // A failed write leaves part of the data behind, as a full disk does.
        if (!fails(Step::Write)) return real().write(f, data, size);
        // Half is rounded down: 7 bytes leave 3 in the file, 1 byte leaves none.
        real().write(f, data, size / 2);
        return false;
    }
    bool sync(Handle f) override { return !fails(Step::Sync) && real().sync(f); }
    bool close(Handle f) override {
        // The real handle is closed even when a failure is due; otherwise each simulated failure
        // would leak a descriptor.
        const bool ok = real().close(f);
        return !fails(Step::Close) && ok;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return !fails(Step::Rename) && real().rename(from, to);
    }
    bool syncDirectory(const std::string& dir) override {
        return !fails(Step::SyncDirectory) && real().syncDirectory(dir);
    }
    bool link(const std::string& a, const std::string& b) override {
        return !fails(Step::Link) && real().link(a, b);
    }
    bool remove(const std::string& path) override {
        return !fails(Step::Remove) && real().remove(path);
    }
    ReadResult readFile(const std::string& path, std::string& contents, size_t maxBytes) override {
        return fails(Step::Read) ? ReadResult::Failed : real().readFile(path, contents, maxBytes);
    }
    bool exists(const std::string& path) override { return real().exists(path); }
    std::vector<std::string> list(const std::string& dir) override { return real().list(dir); }
    LockResult lock(const std::string& path, Handle& handle) override {
        handle = -1;
        return fails(Step::Lock) ? LockResult::Failed : real().lock(path, handle);
    }
    void unlock(Handle handle) override { real().unlock(handle); }

private:
    static PosixFileSystem& real() { return PosixFileSystem::instance(); }
    bool fails(Step s) {
        // The one-shot is tested first and cleared on use. If a step is armed both ways, the first
        // call spends the one-shot and later calls still fail through always_.
        if (s == next_) {
            next_ = Step::None;
        } else if (!always_.count(s)) {
            return false;
        }
        ++failures_;
        return true;
    }

    std::vector<std::string> opened_;
    Step next_ = Step::None;
    std::set<Step> always_;
    int failures_ = 0;
};

}  // namespace engine::testing
