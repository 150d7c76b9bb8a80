/*
 * Turns progress into a node's position, scale or rotation. init stores the arguments,
 * startWithTarget reads the node's current value, and update computes the new value from that
 * start rather than from the last step, so uneven steps add no drift. Starting therefore has to
 * come before updating, and a restart reads the node afresh. Relative moves go through
 * StackedMove, which shifts its start by foreign movement; the other actions simply overwrite the
 * value.
 */
#include "engine/actions/Interval.h"

#include <cmath>

#include "engine/actions/Tagged.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Exact at both ends, extrapolates outside [0, 1] (for overshooting eases).
float lerp(float from, float to, double t) {
    // Works in double and rounds to float once, at the end.
    return static_cast<float>(std::lerp(static_cast<double>(from), static_cast<double>(to), t));
}

}  // namespace

// ---- StackedMove ------------------------------------------------------------

void StackedMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both begin equal, so the first placeAt finds no foreign move unless the node was moved after
    // the start.
    start_ = previous_ = target->getPosition();
}

// Foreign movement is the gap between where the node is and where the last call left it. Example:
// start 0 and offset 10 put the node at 10; something else shifts it to 13; the next call, with
// offset 20, raises the start by 3 and places the node at 23. The gap must be added before the
// position is set, or the shift would be lost.
void StackedMove::placeAt(double offsetX, double offsetY) {
    if (!target_) return;
    start_ += target_->getPosition() - previous_;
    target_->setPosition(start_ + Vec2{static_cast<float>(offsetX), static_cast<float>(offsetY)});
    // Read back: a node may adjust what it is given, and that is not a move.
    previous_ = target_->getPosition();
}

// ---- MoveBy / MoveTo ----------------------------------------------------------

MoveBy* MoveBy::create(double duration, Vec2 delta) {
    return createObject<MoveBy>(duration, delta);
}

bool MoveBy::init(double duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return detail::tagged(create(duration_, delta_), tag_);
}
MoveBy* MoveBy::reverse() const {
    // Relative to wherever the node stands when the reverse starts. As with the other reverses
    // here, the tag is not passed on.
    return create(duration_, -delta_);
}

void MoveBy::update(double t) {
    placeAt(delta_.x * t, delta_.y * t);
}

MoveTo* MoveTo::create(double duration, Vec2 position) {
    return createObject<MoveTo>(duration, position);
}

bool MoveTo::init(double duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return detail::tagged(create(duration_, end_), tag_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(double t) {
    // Writes an absolute position, so whatever else moved the node since the last update is
    // overwritten.
    if (target_) target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
}

// ---- ScaleTo / ScaleBy --------------------------------------------------------

ScaleTo* ScaleTo::create(double duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    return createObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(double duration, float scaleX, float scaleY) {
    // The arguments are kept apart from the end values because ScaleBy recomputes the end at each
    // start, while clone needs what create was given.
    argX_ = endX_ = scaleX;
    argY_ = endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return detail::tagged(create(duration_, argX_, argY_), tag_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(double duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
    return createObject<ScaleBy>(duration, factorX, factorY);
}

ScaleBy* ScaleBy::clone() const {
    return detail::tagged(create(duration_, argX_, argY_), tag_);
}

ScaleBy* ScaleBy::reverse() const {
    // Undoing a factor takes its reciprocal: 2 is reversed by 0.5.
    return create(duration_, 1.f / argX_, 1.f / argY_);
}

// The base call must come first, as it reads the start scale used below. A factor of 1.5 on scale
// 2 ends at 3; started again from there, it ends at 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * argX_;
    endY_ = startY_ * argY_;
}

// ---- RotateTo / RotateBy ------------------------------------------------------

RotateTo* RotateTo::create(double duration, float degrees) {
    return createObject<RotateTo>(duration, degrees);
}

bool RotateTo::init(double duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return detail::tagged(create(duration_, end_), tag_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod keeps the sign of the difference and leaves it within one full turn; the two
    // corrections then fold it into [-180, 180]. From 10 to 350 the difference 340 becomes -20,
    // and from 350 to 10 the -340 becomes 20. A half turn keeps its sign.
    turn_ = std::fmod(static_cast<double>(end_) - start_, 360.0);
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(double t) {
    if (!target_) return;
    // The turn may end on an equal angle (-10 for 350): land on the one asked for.
    target_->setRotation(t == 1.0 ? end_ : static_cast<float>(start_ + turn_ * t));
}

RotateBy* RotateBy::create(double duration, float degrees) {
    return createObject<RotateBy>(duration, degrees);
}

bool RotateBy::init(double duration, float degrees) {
    angle_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return detail::tagged(create(duration_, angle_), tag_);
}
RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// The angle is not reduced, so 720 makes two full turns, unlike RotateTo.
void RotateBy::update(double t) {
    if (target_) target_->setRotation(static_cast<float>(start_ + static_cast<double>(angle_) * t));
}

}  // namespace engine
