/*
 * Supplies the behaviour that actions inherit: reverses that log and give null, target bookkeeping
 * and two ways to step. An instant action calls update(1) on its first step after a start and
 * hands back its whole dt. An interval adds up time, turns it into clamped progress and hands back
 * the overshoot.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Action* Action::reverse() const {
    log("Action: reverse is not defined for this action");
    return nullptr;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("Action: reverse is not defined for this action");
    return nullptr;
}

ActionInstant* ActionInstant::reverse() const {
    log("Action: reverse is not defined for this action");
    return nullptr;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

double ActionInstant::step(double dt) {
    if (!done_) {
        done_ = true;
        update(1.0);
    }
    return dt;
}

bool ActionInterval::initWithDuration(double d) {
    setDuration(d);
    elapsed_ = 0;
    return true;
}

ActionInterval* ActionInterval::reverse() const {
    log("Action: reverse is not defined for this action");
    return nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

double ActionInterval::step(double dt) {
    elapsed_ += dt;
    const bool done = isDone();
    // Testing done first gives exactly 1 when the sum is a hair short of the duration. With
    // duration 2 and elapsed 2.5, t is 1 and 0.5 is left over.
    const double t = done || duration_ <= 0 ? 1.0 : elapsed_ / duration_;
    update(std::clamp(t, 0.0, 1.0));
    return done ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

}  // namespace engine
