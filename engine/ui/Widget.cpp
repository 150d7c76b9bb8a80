/*
 * Follows one touch at a time and turns it into press state, highlight and callbacks. The
 * installed listener forwards each phase to a virtual handler, which shows it to the enclosing
 * widgets through propagate() before acting itself. Those may call cancelPress(), so handlers test
 * pressed_ again afterwards. Cancelling clears pressed_ but keeps touchId_, so later phases still
 * travel upwards until the touch ends.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

namespace engine {
namespace {

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

}  // namespace

bool Widget::init() {
    setTouchEnabled(true);
    return true;
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
}

void Widget::setTouchEnabled(bool on) {
    // The listener's presence is the on/off state, so this return also prevents a second
    // registration.
    if (on == isTouchEnabled()) return;
    if (!on) {
        dispatcher().removeEventListener(listener_.get());
        listener_.reset();
        return;
    }
    installListener();
}

void Widget::installListener() {
    Ptr<EventListenerTouchOneByOne> l(EventListenerTouchOneByOne::create());
    l->setSwallowTouches(swallow_);
    // The node may go away inside a callback: keep it until the handler returns.
    l->onTouchBegan = [this](Touch* t, Event*) {
        Ptr<Widget> keep(this);
        return onTouchBegan(t);
    };
    l->onTouchMoved = [this](Touch* t, Event*) {
        Ptr<Widget> keep(this);
        onTouchMoved(t);
    };
    l->onTouchEnded = [this](Touch* t, Event*) {
        Ptr<Widget> keep(this);
        onTouchEnded(t);
    };
    l->onTouchCancelled = [this](Touch* t, Event*) {
        Ptr<Widget> keep(this);
        onTouchCancelled(t);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l.get(), this);
    listener_ = l;
}

void Widget::setSwallowTouches(bool on) {
    // Kept even without a listener, so that the next installListener() applies it.
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

bool Widget::hitTest(Vec2 world) const {
    const Size s = getContentSize();
    return getNodeToWorldTransform()
        .applyToRect(Rect{0, 0, s.width, s.height})
        .containsPoint(world);
}

bool Widget::isClippedOut(Vec2 world) const {
    // Starts at the parent, so a widget's own clipping doesn't count. With nested clipping widgets
    // the point must lie inside every one of them.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w && w->clipsChildren() && !w->hitTest(world)) return true;
    }
    return false;
}

bool Widget::canTakeTouch(Vec2 world) const {
    return enabled_ && isVisibleInTree() && hitTest(world) && !isClippedOut(world);
}

Widget* Widget::getParentWidget() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    }
    return nullptr;
}

void Widget::interceptTouch(TouchEventType phase, Widget* sender, Touch* touch) {
    if (Widget* w = getParentWidget()) w->interceptTouch(phase, sender, touch);
}

void Widget::propagate(TouchEventType phase, Touch* touch) {
    // Starts above this widget, so it never intercepts its own touch; the default interceptTouch()
    // passes the original sender on unchanged.
    if (Widget* w = getParentWidget()) w->interceptTouch(phase, this, touch);
}

void Widget::setHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    onHighlightChanged();
}

void Widget::emit(TouchEventType type) {
    if (!touchCallback_) return;
    TouchCallback callback = touchCallback_;  // the callback may replace itself
    callback(this, type);
}

void Widget::cancelPress() {
    if (!pressed_) return;
    // Cleared before the callback runs, so a nested cancelPress() returns at once and Canceled is
    // emitted once.
    pressed_ = false;
    setHighlighted(false);
    emit(TouchEventType::Canceled);
}

// ---- the press --------------------------------------------------------------

bool Widget::onTouchBegan(Touch* touch) {
    const Vec2 p = touch->getLocation();
    // A second finger is refused while the first touch is still held, even if its press was
    // cancelled.
    if (touchId_ >= 0 || !canTakeTouch(p)) return false;
    touchId_ = touch->getId();
    beganPosition_ = movePosition_ = p;
    pressed_ = true;
    setHighlighted(true);
    propagate(TouchEventType::Began, touch);
    // The press may have been cancelled in propagate(). The touch is claimed all the same, so
    // enclosing widgets go on seeing its phases.
    if (pressed_) emit(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (touch->getId() != touchId_) return;
    movePosition_ = touch->getLocation();
    propagate(TouchEventType::Moved, touch);
    if (!pressed_) return;
    setHighlighted(hitTest(movePosition_) && !isClippedOut(movePosition_));
    emit(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    endPosition_ = touch->getLocation();
    propagate(TouchEventType::Ended, touch);
    if (!pressed_) return;
    pressed_ = false;
    setHighlighted(false);
    // The full test is repeated at release, so a widget disabled or hidden while held ends with
    // Canceled, as does a release outside. The call is virtual: a slider also accepts a release on
    // its ball.
    if (!canTakeTouch(endPosition_)) {
        emit(TouchEventType::Canceled);
        return;
    }
    emit(TouchEventType::Ended);
    if (clickCallback_) {
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::onTouchCancelled(Touch* touch) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    endPosition_ = touch->getLocation();
    propagate(TouchEventType::Canceled, touch);
    // Does nothing if an enclosing widget already cancelled the press in propagate().
    cancelPress();
}

}  // namespace engine
