/*
 * Drives the percentage of a target that implements ProgressTarget. Starting looks up that
 * interface on the node, and update interpolates between from_ and to_ and sets the result.
 * ProgressTo takes from_ from the widget at each start, while ProgressFromTo is given both ends.
 */
#include "engine/actions/Progress.h"

#include <cmath>

#include "engine/actions/Tagged.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace engine {

void ProgressAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The cast yields null for other nodes; the mismatch is logged and updates then do nothing.
    progress_ = dynamic_cast<ProgressTarget*>(target);
    if (!progress_) log("ProgressAction: target %s is not a progress widget", target->typeName());
}

void ProgressAction::update(double t) {
    // progress_ points into the same object as target_, so it is used only while target_ is set.
    if (!progress_ || !target_) return;
    const double p = std::lerp(static_cast<double>(from_), static_cast<double>(to_), t);
    progress_->setPercentage(static_cast<float>(p));
}

ProgressTo* ProgressTo::create(double duration, float percent) {
    return createObject<ProgressTo>(duration, percent);
}

bool ProgressTo::init(double duration, float percent) {
    to_ = percent;
    return initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    return detail::tagged(create(duration_, to_), tag_);
}

void ProgressTo::startWithTarget(Node* target) {
    // The base call has to come first, since it sets progress_.
    ProgressAction::startWithTarget(target);
    if (progress_) from_ = progress_->getPercentage();
}

ProgressFromTo* ProgressFromTo::create(double duration, float fromPercent, float toPercent) {
    return createObject<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(double duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return detail::tagged(create(duration_, from_, to_), tag_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(duration_, to_, from_);
}

}  // namespace engine
