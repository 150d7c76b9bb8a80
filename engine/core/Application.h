// The application delegate and the headless host that drives it.
//
// A platform (or a test) creates the delegate, calls `launch`, then feeds
// frames with `Director::step`, and reports background and foreground
// changes through `enterBackground` / `enterForeground`. Services that must
// act on those changes (the key-value store flushes on background and at
// the end) register lifecycle listeners here.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Application {
public:
    enum class Event { DidEnterBackground, WillEnterForeground, WillTerminate };
    using Listener = std::function<void(Event)>;
    using ListenerId = uint64_t;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application, or null.
    static Application* current();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Host side: start, move to the background and back, terminate.
    bool launch();
    void enterBackground();
    void enterForeground();
    void terminate();
    bool isInBackground() const { return inBackground_; }

    // Process-wide lifecycle listeners, told after the delegate's own handler.
    static ListenerId addListener(Listener listener);
    static void removeListener(ListenerId id);
    static void notify(Event event);

private:
    bool inBackground_ = false;
};

}  // namespace engine
