// Per-target timed callbacks.
//
// Within one frame: per-frame updates run first, by ascending priority and
// then in the order scheduled; then interval and once callbacks in the order
// scheduled. A callback scheduled during a frame first runs in the next one.
// Targets are not retained: their owners unschedule them before they go.
//
// Timers and updates are indexed by target, so finding, unscheduling and
// dropping a target cost what that target has scheduled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler();
    ~Scheduler();

    // `repeat` counts the firings after the first. A (target, key) pair that
    // is already scheduled keeps its place and takes the new timing.
    // The callback receives the time its firing covers: the delay for the
    // first firing when one is given, then the interval; with interval 0 it
    // fires once a frame with the frame's time.
    void schedule(Callback cb, const void* target, double interval, unsigned repeat, double delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void scheduleUpdate(Callback cb, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // The action manager's hook: runs before every other callback of a frame.
    void setPreUpdate(Callback cb) { preUpdate_ = std::move(cb); }

    void update(double dt);
    void unscheduleAll();

    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    // What one target has scheduled; gone once it has nothing.
    struct TargetState {
        bool paused = false;
        std::vector<Timer*> timers;  // live ones, in no order
        UpdateEntry* update = nullptr;
    };
    using Targets = std::unordered_map<const void*, TargetState>;

    Timer* findTimer(const std::string& key, const void* target) const;
    void runTimer(Timer& t, double dt);
    bool fire(Timer& t, double span);
    void compact();
    TargetState& targetState(const void* target, bool paused);
    void forgetIfEmpty(Targets::iterator it);
    // Marks an entry cancelled, handing back its callback so that the caller
    // destroys it once the index is consistent (a closure may own objects
    // whose destructors come back here).
    Callback cancel(Timer& t);
    Callback cancel(UpdateEntry& u);

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    Targets targets_;
    Callback preUpdate_;
    uint64_t nextSeq_ = 0;
    size_t liveTimers_ = 0;
    bool updating_ = false;
    bool dirty_ = false;   // cancelled entries wait to be freed
    bool resort_ = false;  // updates appended during a frame wait to be sorted
};

}  // namespace engine
