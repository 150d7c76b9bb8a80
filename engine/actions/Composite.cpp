/*
 * Builds larger actions out of smaller ones by passing start, progress and stop on to the parts.
 * Sequence, Spawn and Repeat turn t into absolute time and work out which parts to start, advance
 * or finish; they drive parts through update alone, so a part's own elapsed time plays no role.
 * RepeatForever and Speed forward step instead and deal with the leftover time themselves. A
 * part's update may run a callback that stops or retargets the composite, so the loops compare
 * target_ with a copy taken on entry before they go on.
 */
#include "engine/actions/Composite.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The object comes back autoreleased but not yet initialised; each create() runs the init itself.
template <typename T>
T* make() {
    T* a = new T();
    a->autorelease();
    return a;
}

std::vector<FiniteTimeAction*> clones(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (const auto& a : actions) out.push_back(a->clone());
    return out;
}

// Reverses in reverse order; null when any part has no reverse.
bool reversedList(const std::vector<Ptr<FiniteTimeAction>>& actions,
                  std::vector<FiniteTimeAction*>& out) {
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // On failure out keeps the reverses made so far, so the caller has to discard it.
        if (!r) return false;
        out.push_back(r);
    }
    return true;
}

}  // namespace

// ---- DelayTime --------------------------------------------------------------

DelayTime* DelayTime::create(double duration) {
    // A delay has no update of its own; its duration alone pushes back the steps after it in a
    // sequence.
    DelayTime* a = make<DelayTime>();
    a->initWithDuration(duration);
    return a;
}

// ---- Sequence ---------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::span<FiniteTimeAction* const>(actions.begin(), actions.size()));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return create(std::span<FiniteTimeAction* const>(actions));
}

// The other overloads end up here. init copies the pointers, so the span need only last for this
// call.
Sequence* Sequence::create(std::span<FiniteTimeAction* const> actions) {
    Sequence* a = make<Sequence>();
    a->init(actions);
    return a;
}

bool Sequence::init(std::span<FiniteTimeAction* const> actions) {
    steps_.clear();
    steps_.reserve(actions.size());
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        total += a->getDuration();
        // Each step stores the running total, so its start is the end of the step before:
        // durations 1, 0 and 2 give ends 1, 1 and 3.
        steps_.push_back({a, total});
    }
    return initWithDuration(total);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> out;
    out.reserve(steps_.size());
    for (const Step& s : steps_) out.push_back(s.action->clone());
    Sequence* a = create(out);
    a->setTag(tag_);
    return a;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> out;
    out.reserve(steps_.size());
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        FiniteTimeAction* r = it->action->reverse();
        // One step without a reverse makes the whole sequence irreversible. Unlike clone, the
        // reverse does not take over the tag.
        if (!r) return nullptr;
        out.push_back(r);
    }
    return create(out);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current step can be running: earlier ones were stopped as they finished and later
    // ones have not been started.
    if (current_ < steps_.size() && currentStarted_) steps_[current_].action->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Finishes each step whose end has been reached, then advances the one that contains now. With
// ends 1 and 3 and now = 2, the first step gets update(1) and stop, and the second is started and
// gets (2 - 1) / (3 - 1) = 0.5. current_ only moves forward here, so progress that falls back does
// not reopen a finished step.
void Sequence::update(double t) {
    const double now = t * duration_;
    Node* target = target_;
    while (current_ < steps_.size() && target_ == target && target) {
        FiniteTimeAction* a = steps_[current_].action.get();
        const double start = current_ == 0 ? 0.0 : steps_[current_ - 1].end;
        const double end = steps_[current_].end;
        const bool reachesEnd = now >= end - kTimeEpsilon;
        // An ease may push now below the start of the current step; that step then waits,
        // unstarted if it has not begun.
        if (!reachesEnd && now < start) break;
        if (!currentStarted_) {
            a->startWithTarget(target);
            currentStarted_ = true;
        }
        if (!reachesEnd) {
            // Here now is at or after start and more than kTimeEpsilon before end, so the divisor
            // is above zero even with zero-length steps in the list.
            a->update((now - start) / (end - start));
            break;
        }
        // A restart on the same node leaves target_ unchanged but clears currentStarted_, which is
        // why the test below looks at both.
        a->update(1.0);
        // A callback inside may have stopped (or restarted) this sequence.
        if (target_ != target || !currentStarted_ || steps_[current_].action.get() != a) break;
        a->stop();
        ++current_;
        currentStarted_ = false;
    }
}

// ---- Spawn ------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::span<FiniteTimeAction* const>(actions.begin(), actions.size()));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return create(std::span<FiniteTimeAction* const>(actions));
}

Spawn* Spawn::create(std::span<FiniteTimeAction* const> actions) {
    Spawn* a = make<Spawn>();
    a->init(actions);
    return a;
}

bool Spawn::init(std::span<FiniteTimeAction* const> actions) {
    actions_.clear();
    actions_.reserve(actions.size());
    double longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    Spawn* a = create(clones(actions_));
    a->setTag(tag_);
    return a;
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> out;
    if (!reversedList(actions_, out)) return nullptr;
    // reversedList gives the parts back to front, which suits a sequence; here they run together,
    // so the list is turned round to keep the original update order.
    std::reverse(out.begin(), out.end());
    return create(out);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Finished parts were already stopped by update. Setting the flag also tells an update
        // still on the call stack not to stop the part a second time.
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(double t) {
    const double now = t * duration_;
    Node* target = target_;
    for (size_t i = 0; i < actions_.size() && target_ == target && target; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        const double d = a->getDuration();
        const bool done = now >= d - kTimeEpsilon;
        // With parts of 1 and 4 seconds at t = 0.5, now is 2: the first gets 1 and is stopped, the
        // second gets 0.5. A zero-length part counts as done at now = 0, which avoids dividing by
        // its duration.
        a->update(done ? 1.0 : now / d);
        if (done && target_ == target && !finished_[i]) {
            finished_[i] = true;
            a->stop();
        }
    }
}

// ---- Repeat -----------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    Repeat* a = make<Repeat>();
    a->init(action, times);
    return a;
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    inner_ = action;
    times_ = times;
    // Zero times gives a duration of 0, and update then never starts the inner action.
    return initWithDuration(action->getDuration() * times);
}

Repeat* Repeat::clone() const {
    Repeat* a = create(inner_->clone(), times_);
    a->setTag(tag_);
    return a;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(double t) {
    const double now = t * duration_;
    const double d = inner_->getDuration();
    Node* target = target_;
    while (completed_ < times_ && target_ == target && target) {
        // Computed from the count of finished rounds rather than summed up. With an inner action
        // of 2 seconds run 3 times and now = 5, two rounds finish and the third gets (5 - 4) / 2 =
        // 0.5. A zero-length inner action runs all its rounds in one update.
        const double start = completed_ * d;
        const bool reachesEnd = now >= start + d - kTimeEpsilon;
        if (!innerRunning_) {
            inner_->startWithTarget(target);
            innerRunning_ = true;
        }
        if (!reachesEnd) {
            inner_->update((now - start) / d);
            break;
        }
        inner_->update(1.0);
        // Both stop and a restart clear innerRunning_, so a callback that did either ends the loop
        // before the round is counted.
        if (target_ != target || !innerRunning_) break;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
}

// ---- RepeatForever ------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    RepeatForever* a = make<RepeatForever>();
    a->init(action);
    return a;
}

bool RepeatForever::init(ActionInterval* action) {
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    RepeatForever* a = create(inner_->clone());
    a->setTag(tag_);
    return a;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

double RepeatForever::step(double dt) {
    Node* target = target_;
    // Time left by one round feeds the next: a 1-second action given 2.5 seconds leaves 1.5, then
    // 0.5, and the third round uses up the rest.
    double left = inner_->step(dt);
    while (target_ == target && target && inner_->isDone()) {
        // The stop must come before the restart: an inner Blink gives the node its visibility back
        // on stop, and its next start records it.
        inner_->stop();
        inner_->startWithTarget(target);
        // A zero-length action runs once a frame rather than without end.
        if (inner_->getDuration() <= kTimeEpsilon) break;
        left = inner_->step(left);
    }
    return 0;
}

// ---- Speed --------------------------------------------------------------------

Speed* Speed::create(Action* action, double speed) {
    if (!action) return nullptr;
    Speed* a = make<Speed>();
    a->init(action, speed);
    return a;
}

bool Speed::init(Action* action, double speed) {
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed* Speed::clone() const {
    Speed* a = create(inner_->clone(), speed_);
    a->setTag(tag_);
    return a;
}

Speed* Speed::reverse() const {
    Action* r = inner_->reverse();
    return r ? create(r, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

bool Speed::isDone() const {
    return inner_->isDone();
}

double Speed::step(double dt) {
    // A negative speed counts as 0 and holds the inner action where it is. The leftover is in the
    // inner action's time, so it is divided back: at speed 2 with dt = 1 and 0.5 seconds to go,
    // 1.5 is left, which is 0.75 of the caller's time.
    const double left = inner_->step(dt * std::max(0.0, speed_));
    return speed_ > 0 ? left / speed_ : 0.0;
}

// ---- TargetedAction -------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return nullptr;
    TargetedAction* a = make<TargetedAction>();
    a->init(target, action);
    return a;
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    forced_ = target;
    inner_ = action;
    // The duration equals the inner action's, so update can hand t on without rescaling.
    return initWithDuration(action->getDuration());
}

TargetedAction* TargetedAction::clone() const {
    TargetedAction* a = create(forced_.get(), inner_->clone());
    a->setTag(tag_);
    return a;
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(forced_.get(), r) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
    // The base keeps the node this action was started on as its target, while the inner action
    // gets forced_.
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forced_.get());
}

void TargetedAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(double t) {
    inner_->update(t);
}

}  // namespace engine
