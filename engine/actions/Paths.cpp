/*
 * Moves a node along arcs and cubic curves, computing each point directly from t. JumpBy and
 * BezierBy work out an offset from a zero origin and leave placement to StackedMove::placeAt, so
 * they combine with other moves. JumpTo and BezierTo record the node's position in startWithTarget
 * and write absolute positions, so they need that call before update.
 */
#include "engine/actions/Paths.h"

#include <cmath>

#include "engine/actions/Tagged.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Height above the base line at progress t: `jumps` parabolic arcs.
double jumpHeight(double t, float height, unsigned jumps) {
    // frac is the position within the current arc. With 2 jumps, t = 0.25 gives 0.5, the top of
    // the first arc, where 4 * 0.5 * 0.5 yields the full height. At t = 1 the product is a whole
    // number, so frac is 0 and the jump ends on the base line. With 0 jumps the path is that line.
    const double frac = std::fmod(t * jumps, 1.0);
    return 4.0 * height * frac * (1.0 - frac);
}

// One coordinate of the cubic Bezier curve a-b-c-d at t.
double bezier(double a, double b, double c, double d, double t) {
    // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 1 u is 0, which
    // leaves exactly d.
    const double u = 1.0 - t;
    return u * u * u * a + 3.0 * t * u * u * b + 3.0 * t * t * u * c + t * t * t * d;
}

}  // namespace

// ---- JumpBy / JumpTo ----------------------------------------------------------

JumpBy* JumpBy::create(double duration, Vec2 delta, float height, unsigned jumps) {
    return createObject<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(double duration, Vec2 delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return detail::tagged(create(duration_, delta_, height_, jumps_), tag_);
}

JumpBy* JumpBy::reverse() const {
    // The height keeps its sign: the arcs are symmetric in time, so the way back rises just as the
    // way out did.
    return create(duration_, -delta_, height_, jumps_);
}

void JumpBy::update(double t) {
    placeAt(delta_.x * t, delta_.y * t + jumpHeight(t, height_, jumps_));
}

JumpTo* JumpTo::create(double duration, Vec2 position, float height, unsigned jumps) {
    return createObject<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(double duration, Vec2 position, float height, unsigned jumps) {
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

JumpTo* JumpTo::clone() const {
    return detail::tagged(create(duration_, end_, height_, jumps_), tag_);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(double t) {
    if (!target_) return;
    // The height is added in double before the rounding to float. At t = 1 lerp returns the end
    // and the height is 0, so the node lands on end_.
    const double x = std::lerp(static_cast<double>(start_.x), static_cast<double>(end_.x), t);
    const double y = std::lerp(static_cast<double>(start_.y), static_cast<double>(end_.y), t) +
                     jumpHeight(t, height_, jumps_);
    target_->setPosition(static_cast<float>(x), static_cast<float>(y));
}

// ---- BezierBy / BezierTo ------------------------------------------------------

BezierBy* BezierBy::create(double duration, const BezierConfig& config) {
    return createObject<BezierBy>(duration, config);
}

bool BezierBy::init(double duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return detail::tagged(create(duration_, config_), tag_);
}

// The same curve run backwards, seen from its end.
BezierBy* BezierBy::reverse() const {
    // The control points swap places, and all points shift so that the old end becomes the origin.
    // Controls (0, 50) and (100, 50) with end (100, 0) become (0, 50) and (-100, 50) with end
    // (-100, 0).
    const BezierConfig& c = config_;
    return create(duration_, {c.control2 - c.end, c.control1 - c.end, -c.end});
}

void BezierBy::update(double t) {
    const BezierConfig& c = config_;
    // The curve starts at 0 because placeAt adds the start itself.
    placeAt(bezier(0, c.control1.x, c.control2.x, c.end.x, t),
            bezier(0, c.control1.y, c.control2.y, c.end.y, t));
}

BezierTo* BezierTo::create(double duration, const BezierConfig& config) {
    return createObject<BezierTo>(duration, config);
}

bool BezierTo::init(double duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

BezierTo* BezierTo::clone() const {
    return detail::tagged(create(duration_, config_), tag_);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(double t) {
    if (!target_) return;
    const BezierConfig& c = config_;
    // Only the first point comes from the node; the others are used as given, so a different
    // starting place changes the curve's shape, not its end.
    const double x = bezier(start_.x, c.control1.x, c.control2.x, c.end.x, t);
    const double y = bezier(start_.y, c.control1.y, c.control2.y, c.end.y, t);
    target_->setPosition(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace engine
