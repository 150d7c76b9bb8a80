/*
 * Passes jobs through one slot, waiting_, guarded by mutex_: submit() fills it, and run() on the
 * thread or step() on the caller's empties it through take(). changed_ serves both directions,
 * waking the thread for work or stopping, and flush() when a job ends. These jobs run with the
 * mutex released, so a slow write does not hold up submit().
 */
#include "engine/platform/KeyValueStoreWriter.h"

#include <utility>

namespace engine {

KeyValueStoreWriter::~KeyValueStoreWriter() {
    flush();
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the thread cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void KeyValueStoreWriter::submit(Job job) {
    if (mode_ == Mode::Inline) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        if (mode_ == Mode::Thread && !thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void KeyValueStoreWriter::submitAndWait(Job job) {
    if (mode_ == Mode::Thread && !thread_.joinable()) {
        // No thread, so no other write runs: this one may as well run here.
        job();
        return;
    }
    submit(std::move(job));
    flush();
}

KeyValueStoreWriter::Job KeyValueStoreWriter::take() {
    Job job = std::move(waiting_);
    // A moved-from std::function may still test as full, so the slot is emptied explicitly.
    waiting_ = nullptr;
    return job;
}

void KeyValueStoreWriter::flush() {
    if (mode_ != Mode::Thread) {
        while (step()) {
        }
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !running_; });
}

bool KeyValueStoreWriter::step() {
    if (mode_ == Mode::Thread) return false;
    Job job;
    {
        std::lock_guard lock(mutex_);
        job = take();
    }
    if (!job) return false;
    job();
    return true;
}

void KeyValueStoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, with nothing left to write
        Job job = take();
        // Set before the lock is released, so flush() cannot see an empty slot and take the job as
        // finished.
        running_ = true;
        lock.unlock();
        job();
        job = nullptr;  // the snapshot it holds goes here, not under the lock
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
