/*
 * Runs callbacks once a frame or at set intervals for targets known only by address. timers_ and
 * updates_ own the entries and fix the firing order, while targets_ holds raw pointers to the live
 * ones for lookup. Unscheduling takes an entry out of targets_ at once and marks it cancelled, but
 * compact frees it after the walk, so update never loses the object it is running. Callbacks may
 * therefore schedule and unschedule from inside a frame.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    const void* target = nullptr;
    std::string key;
    double interval = 0;
    unsigned repeat = 0;  // firings left after the next one (kRepeatForever: no end)
    double delay = 0;
    bool useDelay = false;
    double elapsed = 0;
    bool cancelled = false;
    uint64_t seq = 0;         // frame number at scheduling; new timers wait a frame
    uint64_t generation = 0;  // bumped by every re-schedule
};

struct Scheduler::UpdateEntry {
    Callback callback;
    const void* target = nullptr;
    int priority = 0;
    uint64_t seq = 0;
    bool cancelled = false;
};

// Both are defined here because the unique_ptr members need the complete Timer and UpdateEntry,
// which the header only declares.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::targetState(const void* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    return it->second;
}

// The paused flag goes with the state, so the next schedule call for this target has to supply it
// again.
void Scheduler::forgetIfEmpty(Targets::iterator it) {
    if (it->second.timers.empty() && !it->second.update) targets_.erase(it);
}

// Call this once per live timer, as each call lowers liveTimers_. The entry stays in timers_ until
// compact.
Scheduler::Callback Scheduler::cancel(Timer& t) {
    t.cancelled = true;
    dirty_ = true;
    --liveTimers_;
    return std::exchange(t.callback, nullptr);
}

Scheduler::Callback Scheduler::cancel(UpdateEntry& u) {
    u.cancelled = true;
    dirty_ = true;
    return std::exchange(u.callback, nullptr);
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (Timer* t : it->second.timers) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(Callback cb, const void* target, double interval, unsigned repeat,
                         double delay, bool paused, const std::string& key) {
    Timer* t = findTimer(key, target);
    Callback replaced;
    if (!t) {
        timers_.push_back(std::make_unique<Timer>());
        t = timers_.back().get();
        t->target = target;
        t->key = key;
        t->seq = nextSeq_;
        targetState(target, paused).timers.push_back(t);
        ++liveTimers_;
    }
    t->generation++;
    // The old closure is held until return, when the new timing is complete, because destroying it
    // may run code that calls the scheduler again.
    replaced = std::exchange(t->callback, std::move(cb));
    t->interval = std::max(0.0, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0, delay);
    t->useDelay = delay > 0;
    t->elapsed = 0;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    std::vector<Timer*>& timers = it->second.timers;
    auto pos = std::find_if(timers.begin(), timers.end(),
                            [&key](const Timer* t) { return t->key == key; });
    if (pos == timers.end()) return;
    Timer* t = *pos;
    *pos = timers.back();
    timers.pop_back();
    forgetIfEmpty(it);
    const Callback dropped = cancel(*t);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    const std::vector<Timer*> timers = std::move(it->second.timers);
    UpdateEntry* update = it->second.update;
    // The index entry goes first and the closures last, so a destructor that calls back in no
    // longer finds this target's old entries.
    targets_.erase(it);
    std::vector<Callback> dropped;
    dropped.reserve(timers.size() + 1);
    for (Timer* t : timers) dropped.push_back(cancel(*t));
    if (update) dropped.push_back(cancel(*update));
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback cb, const void* target, int priority, bool paused) {
    auto found = targets_.find(target);
    if (found != targets_.end() && found->second.update) {
        // Already scheduled: only the callback changes, the priority stays.
        const Callback replaced = std::exchange(found->second.update->callback, std::move(cb));
        return;
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(cb);
    entry->target = target;
    entry->priority = priority;
    entry->seq = nextSeq_;
    targetState(target, paused).update = entry.get();
    if (updating_) {
        // Inserting would shift the entries being walked: append and sort later.
        updates_.push_back(std::move(entry));
        resort_ = true;
    } else {
        // Keep sorted by priority, stable for equal ones.
        auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                    [](int p, const auto& e) { return p < e->priority; });
        updates_.insert(pos, std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.update) return;
    UpdateEntry* u = std::exchange(it->second.update, nullptr);
    forgetIfEmpty(it);
    const Callback dropped = cancel(*u);
}

void Scheduler::pauseTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

// Returns true only if the timer may fire again in this frame. A callback that re-schedules its
// own key changes this same Timer in place, which the generation comparison detects.
bool Scheduler::fire(Timer& t, double span) {
    const uint64_t generation = t.generation;
    Callback cb = t.callback;  // keeps the closure alive while it runs
    cb(static_cast<float>(span));
    // The callback may have unscheduled itself, or re-scheduled itself, which
    // starts its new timing from now.
    if (t.cancelled || t.generation != generation) return false;
    if (t.repeat == kRepeatForever) return true;
    // The count is tested before it is lowered, so repeat 2 gives three firings: 2 becomes 1, 1
    // becomes 0, and the third unschedules the timer.
    if (t.repeat == 0) {
        unschedule(t.key, t.target);
        return false;
    }
    t.repeat--;
    return true;
}

void Scheduler::runTimer(Timer& t, double dt) {
    t.elapsed += dt;
    if (t.interval <= 0 && !t.useDelay) {
        t.elapsed = 0;
        fire(t, dt);
        return;
    }
    // Catches up after a long frame: with interval 0.5 and elapsed 1.2 it fires twice, passing 0.5
    // each time, and carries 0.2 over.
    for (;;) {
        // Without this exit an interval of 0 would count as due on every pass, and an endless
        // timer would never leave the loop.
        if (t.interval <= 0 && !t.useDelay) {
            // The delay ended in this frame: once-a-frame firing starts next frame.
            t.elapsed = 0;
            return;
        }
        const double need = t.useDelay ? t.delay : t.interval;
        if (t.elapsed < need - kTimeEpsilon) return;
        // Settled before the callback runs, because a re-schedule inside it writes elapsed and
        // useDelay itself. The clamp covers a firing that the tolerance let through slightly
        // early.
        t.elapsed = std::max(0.0, t.elapsed - need);
        t.useDelay = false;
        if (!fire(t, need)) return;
    }
}

void Scheduler::update(double dt) {
    updating_ = true;
    // Entries made during frame 5 are stamped 6, since nextSeq_ has already moved on, and the seq
    // tests below skip them. In frame 6 the limit is 7, so they run. Entries made between frames
    // carry the coming frame's number and run in it.
    const uint64_t frameSeq = nextSeq_++;
    if (preUpdate_) preUpdate_(static_cast<float>(dt));

    // Index loops: callbacks may append entries (which wait for the next frame).
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& u = *updates_[i];
        if (u.cancelled || u.seq >= frameSeq + 1 || isTargetPaused(u.target)) continue;
        Callback cb = u.callback;
        cb(static_cast<float>(dt));
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = *timers_[i];
        if (t.cancelled || t.seq >= frameSeq + 1 || isTargetPaused(t.target)) continue;
        runTimer(t, dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    if (dirty_) {
        dirty_ = false;
        // cancel has already moved the callbacks out, so freeing these entries runs no closure
        // destructor in the middle of the erase.
        std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
        std::erase_if(updates_, [](const auto& u) { return u->cancelled; });
    }
    if (resort_) {
        resort_ = false;
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
}

void Scheduler::unscheduleAll() {
    // The closures go last: their destructors may come back here.
    std::vector<Callback> dropped;
    if (updating_) {
        // Entries may be running: cancel now, free them after the walk.
        for (auto& t : timers_) {
            if (!t->cancelled) dropped.push_back(cancel(*t));
        }
        for (auto& u : updates_) {
            if (!u->cancelled) dropped.push_back(cancel(*u));
        }
        targets_.clear();
        return;
    }
    // Moving the lists into locals empties the scheduler before the closures are destroyed at
    // return, so their destructors find a consistent state if they call back in.
    std::vector<std::unique_ptr<Timer>> timers = std::move(timers_);
    std::vector<std::unique_ptr<UpdateEntry>> updates = std::move(updates_);
    timers_.clear();
    updates_.clear();
    targets_.clear();
    liveTimers_ = 0;
    dirty_ = false;
    resort_ = false;
}

size_t Scheduler::timerCount() const {
    // Counts keyed timers only, without per-frame updates or cancelled timers that still wait for
    // compact.
    return liveTimers_;
}

}  // namespace engine
