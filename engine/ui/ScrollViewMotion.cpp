// Scroll view: touches, drags, inertia, bounce and timed scrolls.
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// The release speed is measured over the moves of this last stretch of time.
constexpr double kVelocityWindow = 0.1;
// Inertia ends below this speed (points per second).
constexpr float kStopSpeed = 5.f;
// Past the natural range a drag moves the content this much of the finger's way.
constexpr float kOverDragFactor = 0.5f;
// Past the natural range inertia dies this many times faster.
constexpr float kOverInertiaDamping = 6.f;

double now() {
    return Director::instance().getTotalTime();
}

}  // namespace

// ---- touches ----------------------------------------------------------------

bool ScrollView::press(Touch* touch) {
    // One finger at a time: further touches are refused until release() sets the id back to -1.
    if (touchId_ >= 0) return false;
    touchId_ = touch->getId();
    touchStart_ = touch->getLocation();
    dragging_ = false;
    samples_.clear();
    // Touching moving content catches it where it is.
    stopScrolling();
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // press() changes state, so the touch must pass canTakeTouch() first.
    if (!canTakeTouch(touch->getLocation()) || !press(touch)) return false;
    dragging_ = true;  // a touch on the view itself drags at once
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->getId() == touchId_) dragBy(touch->getDelta());
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->getId() == touchId_) release();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch->getId() == touchId_) release();
}

void ScrollView::interceptTouch(TouchEventType phase, Widget* sender, Touch* touch) {
    if (phase == TouchEventType::Began) {
        // Only notes the touch, leaving dragging_ false: the widget keeps its press until the
        // finger has moved past the threshold.
        if (isEnabled() && isTouchEnabled() && isVisibleInTree()) press(touch);
        return;
    }
    if (touch->getId() != touchId_) return;
    if (phase == TouchEventType::Moved) {
        if (!dragging_ && touch->getLocation().distance(touchStart_) > dragThreshold_) {
            dragging_ = true;
            sender->cancelPress();
        }
        // The move that crosses the threshold scrolls by its own delta only; the distance covered
        // before it is not made up, so the content does not jump.
        if (dragging_) dragBy(touch->getDelta());
        return;
    }
    release();
}

// ---- drags ------------------------------------------------------------------

void ScrollView::dragBy(Vec2 delta) {
    const Vec2 d{axisX() ? delta.x : 0.f, axisY() ? delta.y : 0.f};
    const Vec2 from = getInnerContainerPosition();
    Vec2 to = from + d;
    const Vec2 inside = naturalClamp(to);
    if (!bounce_) {
        to = inside;
    } else {
        // The whole move is scaled, even if it began inside: from x = -4 a move of 10 would reach
        // 6, past 0, so the content goes 5 to x = 1.
        if (to.x != inside.x) to.x = from.x + d.x * kOverDragFactor;
        if (to.y != inside.y) to.y = from.y + d.y * kOverDragFactor;
    }
    moveTo(to);
    // Records how far the content went, not the finger, so slowed or clamped drags give a lower
    // release speed.
    samples_.push_back({now(), getInnerContainerPosition() - from});
}

void ScrollView::release() {
    touchId_ = -1;
    velocity_ = {};
    if (inertia_ && dragging_) {
        const double t = now();
        // A finger that rests longer than the window before lifting leaves no samples, and so no
        // inertia.
        std::erase_if(samples_, [t](const Sample& s) { return s.time < t - kVelocityWindow; });
        if (!samples_.empty()) {
            Vec2 sum;
            for (const Sample& s : samples_) sum += s.delta;
            // Moves adding up to 20 points, the first 0.05 s ago, give 400 points per second. The
            // frame interval is the floor, so a single sample taken just now does not divide by
            // zero.
            const double span =
                std::max(t - samples_.front().time, Director::instance().getAnimationInterval());
            velocity_ = sum * static_cast<float>(1.0 / span);
        }
    }
    dragging_ = false;
    samples_.clear();
    // Also reached with speed 0 after a tap or with inertia off; content left outside then eases
    // back at once. A faster release bounces only when stepInertia() has slowed it.
    if (velocity_.length() < kStopSpeed) {
        velocity_ = {};
        startBounceIfNeeded();
    }
}

// ---- motion in frames -------------------------------------------------------

void ScrollView::update(float dt) {
    if (touchId_ >= 0) return;  // a finger holds the content
    if (glide_)
        stepGlide(dt);
    else if (velocity_ != Vec2{})
        stepInertia(dt);
}

void ScrollView::startGlide(Vec2 to, float seconds, bool attenuated) {
    velocity_ = {};
    glide_.reset();
    // Moves at once, which also keeps stepGlide() from dividing by a zero duration.
    if (seconds <= 0.f) {
        moveTo(to);
        return;
    }
    glide_ = Glide{getInnerContainerPosition(), to, seconds, 0.f, attenuated};
}

void ScrollView::stepGlide(float dt) {
    Glide& g = *glide_;
    g.elapsed += dt;
    // The small slack ends the glide on the expected frame when the summed frame times fall just
    // short through rounding.
    const float t = g.elapsed + 1e-6f >= g.seconds ? 1.f : g.elapsed / g.seconds;
    // Cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
    const float f = g.attenuated ? 1.f - std::pow(1.f - t, 3.f) : t;
    moveTo(g.from + (g.to - g.from) * f);
    // Must come last, since g refers into glide_.
    if (t >= 1.f) glide_.reset();
}

void ScrollView::stepInertia(float dt) {
    Vec2 to = getInnerContainerPosition() + velocity_ * dt;
    if (!bounce_) {
        const Vec2 inside = naturalClamp(to);
        if (inside.x != to.x) velocity_.x = 0;
        if (inside.y != to.y) velocity_.y = 0;
        to = inside;
    }
    moveTo(to);
    const Vec2 at = getInnerContainerPosition();
    if (at.x != to.x) velocity_.x = 0;  // held by the clamp
    const bool outside = naturalClamp(at) != at;
    // Outside the range the time constant is 0.3 / 6 = 0.05 s.
    const float tau = outside ? kInertiaTimeConstant / kOverInertiaDamping : kInertiaTimeConstant;
    // Exponential decay makes the slowdown independent of the frame rate: two steps of dt reduce
    // the speed as much as one of 2 * dt.
    velocity_ = velocity_ * std::exp(-dt / tau);
    if (velocity_.length() < kStopSpeed) {
        velocity_ = {};
        startBounceIfNeeded();
    }
}

void ScrollView::startBounceIfNeeded() {
    if (!bounce_) return;
    const Vec2 at = getInnerContainerPosition();
    // The target goes through the clamp too: with limits 50 to 80 and x at 50, the natural 0
    // becomes 50 again, so no glide starts towards a place moveTo() would refuse.
    const Vec2 back = clampX(naturalClamp(at));
    if (back != at) startGlide(back, kBounceSeconds, true);
}

}  // namespace engine
