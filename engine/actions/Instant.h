// Instant actions: they act once, in the step in which they start.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/actions/Tagged.h"
#include "engine/base/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override { return detail::tagged(create(), tag_); }
    ActionInstant* reverse() const override;
    void update(double t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override { return detail::tagged(create(), tag_); }
    ActionInstant* reverse() const override;
    void update(double t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override { return detail::tagged(create(), tag_); }
    ToggleVisibility* reverse() const override { return create(); }
    void update(double t) override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    Place* clone() const override { return detail::tagged(create(position_), tag_); }
    void update(double t) override;

private:
    Vec2 position_;
};

// Calls a closure. The target is alive while it runs; the closure may remove
// the target, stop its actions or replace the scene.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    // The same closure, given the target.
    static CallFunc* create(std::function<void(Node*)> fn);
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }
    void update(double t) override;

private:
    std::function<void()> fn_;
    std::function<void(Node*)> nodeFn_;
};

// Removes the target from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return detail::tagged(create(cleanup_), tag_); }
    void update(double t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
