// Action bases.
//
// Time model: an action is advanced by `step(dt)`, which returns the part of
// dt left over once the action has finished (0 while it is still running).
// Finite actions are driven by `update(t)` with t the progress in [0, 1]
// (eases may pass values outside it); composites map t to absolute time, so a
// single large step gives the same state as many small ones and the overshoot
// of one step flows into the next.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Times within this many seconds count as equal, so that sums of frame
// times (1/60 s each) reach a duration they should reach exactly.
inline constexpr double kTimeEpsilon = 1e-7;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    // A new action that undoes this one, or null (with a log line) where no
    // reverse is defined.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; the target is cleared.
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual double step(double dt) = 0;
    virtual void update(double /*t*/) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    void setDuration(double d) { duration_ = d < 0 ? 0 : d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    double duration_ = 0;
};

// Runs once, completing in the step in which it starts; consumes no time.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    double step(double dt) override;
    // Instant actions act in `update`; composites call it exactly once.
    void update(double t) override = 0;

protected:
    bool done_ = false;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(double d);
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed_ >= duration_ - kTimeEpsilon; }
    double step(double dt) override;
    double getElapsed() const { return elapsed_; }

protected:
    double elapsed_ = 0;
};

}  // namespace engine
