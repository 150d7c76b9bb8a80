// Runs the key-value store's file writes, one at a time, off the main thread.
//
// At most one write runs and one waits: a write handed over while another
// waits replaces it (it carries a newer state, so the older one would only be
// overwritten). The thread is private to one store, started with the first
// write handed over and joined when the writer is destroyed, after what waits
// has run. A write the caller waits for anyway (submitAndWait) runs on the
// caller while no thread has started: a program whose only write is its
// launch's never starts one.
//
// For tests the writer can run each write at once on the caller's thread
// (Inline) or hold it until step() or flush() runs it there (Manual).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class KeyValueStoreWriter {
public:
    enum class Mode { Thread, Inline, Manual };
    using Job = std::function<void()>;

    explicit KeyValueStoreWriter(Mode mode) : mode_(mode) {}
    ~KeyValueStoreWriter();
    KeyValueStoreWriter(const KeyValueStoreWriter&) = delete;
    KeyValueStoreWriter& operator=(const KeyValueStoreWriter&) = delete;

    Mode mode() const { return mode_; }
    // Hands over a write; it replaces one still waiting.
    void submit(Job job);
    // Hands over a write and returns when it, and any before it, has run.
    void submitAndWait(Job job);
    // Returns when no write runs or waits (the waiting one has run).
    void flush();
    // Manual: runs the waiting write now; false when none waits.
    bool step();

private:
    void run();
    // Takes the waiting job under the lock; empty when none.
    Job take();

    const Mode mode_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job waiting_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
