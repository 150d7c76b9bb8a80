// Actions on progress widgets (bars and radial gauges). The widget
// implements ProgressTarget; on any other node the actions log once when
// they start and do nothing.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ProgressTarget.h"

namespace engine {

// Base of the two progress actions: runs the percentage from `from_` to `to_`.
class ProgressAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    ProgressTarget* progress_ = nullptr;  // the target, when it is a progress widget
    float from_ = 0.f;
    float to_ = 0.f;
};

// From the widget's percentage when the action starts.
class ProgressTo : public ProgressAction {
public:
    static ProgressTo* create(double duration, float percent);
    bool init(double duration, float percent);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
};

class ProgressFromTo : public ProgressAction {
public:
    static ProgressFromTo* create(double duration, float fromPercent, float toPercent);
    bool init(double duration, float fromPercent, float toPercent);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
};

}  // namespace engine
