// Composite actions: sequence, spawn, repeats, delay, speed and targeted.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Tagged.h"
#include "engine/core/Node.h"

namespace engine {

namespace detail {
// A composite made from actions listed one by one, through its create() that
// takes them as a span (kept on the stack: building one allocates no list).
template <typename Composite, typename... A>
Composite* createFromList(A*... actions) {
    if constexpr (sizeof...(A) == 0) {
        return Composite::create(std::span<FiniteTimeAction* const>{});
    } else {
        FiniteTimeAction* const list[] = {static_cast<FiniteTimeAction*>(actions)...};
        return Composite::create(std::span<FiniteTimeAction* const>(list));
    }
}
}  // namespace detail

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration);
    DelayTime* clone() const override { return detail::tagged(create(duration_), tag_); }
    DelayTime* reverse() const override { return create(duration_); }
};

// Runs its actions one after another; the time left over by one flows into
// the next, so several may finish within one step. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::span<FiniteTimeAction* const> actions);
    template <typename... A>
    static Sequence* create(A*... actions) {
        return detail::createFromList<Sequence>(actions...);
    }
    bool init(std::span<FiniteTimeAction* const> actions);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    size_t size() const { return steps_.size(); }

private:
    struct Step {
        Ptr<FiniteTimeAction> action;
        double end;  // the action's end time
    };
    std::vector<Step> steps_;
    size_t current_ = 0;  // first action not finished
    bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::span<FiniteTimeAction* const> actions);
    template <typename... A>
    static Spawn* create(A*... actions) {
        return detail::createFromList<Spawn>(actions...);
    }
    bool init(std::span<FiniteTimeAction* const> actions);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    std::vector<Ptr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    Ptr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an interval action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    double step(double dt) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    Ptr<ActionInterval> inner_;
};

// Runs an action (finite or repeating forever) at `speed` times its pace.
class Speed : public Action {
public:
    static Speed* create(Action* action, double speed);
    bool init(Action* action, double speed);
    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    double step(double dt) override;
    double getSpeed() const { return speed_; }
    void setSpeed(double s) { speed_ = s; }
    Action* getInnerAction() const { return inner_.get(); }

private:
    Ptr<Action> inner_;
    double speed_ = 1;
};

// Runs an action on another node than the one it was started on.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Node* getForcedTarget() const { return forced_.get(); }

private:
    Ptr<Node> forced_;
    Ptr<FiniteTimeAction> inner_;
};

}  // namespace engine
