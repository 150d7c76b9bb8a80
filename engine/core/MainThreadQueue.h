// Functions posted from any thread, run on the engine's thread at the start
// of the next frame, in the order posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe.
    void post(std::function<void()> fn);
    // Runs what was posted before the call; work posted while running waits
    // for the next drain. Engine thread only.
    void drain();
    void clear();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
