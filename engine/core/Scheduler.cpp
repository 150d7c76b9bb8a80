#include "engine/core/Scheduler.h"

#include <algorithm>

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

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::targetState(const void* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) it->second.paused = paused;
    return it->second;
}

void Scheduler::dropTargetRef(const void* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && --it->second.refs <= 0) targets_.erase(it);
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& t : timers_) {
        if (!t->cancelled && t->target == target && t->key == key) return t.get();
    }
    return nullptr;
}

void Scheduler::schedule(Callback cb, const void* target, double interval, unsigned repeat,
                         double delay, bool paused, const std::string& key) {
    Timer* t = findTimer(key, target);
    if (!t) {
        timers_.push_back(std::make_unique<Timer>());
        t = timers_.back().get();
        t->target = target;
        t->key = key;
        t->seq = nextSeq_;
        targetState(target, paused).refs++;
    }
    t->generation++;
    t->callback = std::move(cb);
    t->interval = std::max(0.0, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0, delay);
    t->useDelay = delay > 0;
    t->elapsed = 0;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = findTimer(key, target)) {
        t->cancelled = true;
        t->callback = nullptr;
        dirty_ = true;
        dropTargetRef(target);
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_) {
        if (!t->cancelled && t->target == target) {
            t->cancelled = true;
            t->callback = nullptr;
            dirty_ = true;
            dropTargetRef(target);
        }
    }
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback cb, const void* target, int priority, bool paused) {
    for (auto& u : updates_) {
        if (!u->cancelled && u->target == target) {
            // Already scheduled: only the callback changes, the priority stays.
            u->callback = std::move(cb);
            return;
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(cb);
    entry->target = target;
    entry->priority = priority;
    entry->seq = nextSeq_;
    targetState(target, paused).refs++;
    // Keep sorted by priority, stable for equal ones.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                [](int p, const auto& e) { return p < e->priority; });
    if (updating_) {
        // Inserting would shift the entries being walked: append and sort later.
        updates_.push_back(std::move(entry));
        dirty_ = true;
    } else {
        updates_.insert(pos, std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& u : updates_) {
        if (!u->cancelled && u->target == target) {
            u->cancelled = true;
            u->callback = nullptr;
            dirty_ = true;
            dropTargetRef(target);
        }
    }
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

bool Scheduler::fire(Timer& t, double span) {
    const uint64_t generation = t.generation;
    Callback cb = t.callback;  // keeps the closure alive while it runs
    cb(static_cast<float>(span));
    // The callback may have unscheduled itself, or re-scheduled itself, which
    // starts its new timing from now.
    if (t.cancelled || t.generation != generation) return false;
    if (t.repeat == kRepeatForever) return true;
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
    for (;;) {
        if (t.interval <= 0 && !t.useDelay) {
            // The delay ended in this frame: once-a-frame firing starts next frame.
            t.elapsed = 0;
            return;
        }
        const double need = t.useDelay ? t.delay : t.interval;
        if (t.elapsed < need - kTimeEpsilon) return;
        t.elapsed = std::max(0.0, t.elapsed - need);
        t.useDelay = false;
        if (!fire(t, need)) return;
    }
}

void Scheduler::update(double dt) {
    updating_ = true;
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
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
    std::erase_if(updates_, [](const auto& u) { return u->cancelled; });
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

void Scheduler::unscheduleAll() {
    if (updating_) {
        // Entries may be running: cancel now, free them after the walk.
        for (auto& t : timers_) { t->cancelled = true; t->callback = nullptr; }
        for (auto& u : updates_) { u->cancelled = true; u->callback = nullptr; }
        targets_.clear();
        dirty_ = true;
        return;
    }
    timers_.clear();
    updates_.clear();
    targets_.clear();
    dirty_ = false;
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; }));
}

}  // namespace engine
