// The base of the touchable widgets (buttons, sliders, scroll views).
//
// A widget takes a touch that begins on it (its bounding box in world space)
// while it is enabled, visible along its whole ancestor chain and not
// clipped away by an enclosing scroll view. It swallows the touches it takes.
// The touch callback hears every phase: Began, Moved while the touch lasts
// (the point is in getTouchMovePosition), then Ended for a release inside
// or Canceled for a release outside, a cancelled touch, or a press that an
// enclosing widget took over. A release inside also fires the click callback.
//
// Every phase of a touch a widget takes is shown first to the enclosing
// widgets (interceptTouch), so that a scroll view can turn a drag that began
// on a button into a scroll and cancel the button's press.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/input/EventListener.h"

namespace engine {

class Touch;

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    bool init() override;
    const char* typeName() const override { return "Widget"; }

    // A disabled widget takes no new touches; one disabled while held ends Canceled.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const { return swallow_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // The bounding box in world space contains the point.
    bool hitTest(Vec2 world) const;
    // An enclosing clipping widget does not show the point.
    bool isClippedOut(Vec2 world) const;
    // Whether a touch beginning at the point would be taken.
    virtual bool canTakeTouch(Vec2 world) const;

    // Pressed and the touch inside.
    bool isHighlighted() const { return highlighted_; }
    // Between Began and the end of the press.
    bool isPressed() const { return pressed_; }
    Vec2 getTouchBeganPosition() const { return beganPosition_; }
    Vec2 getTouchMovePosition() const { return movePosition_; }
    Vec2 getTouchEndPosition() const { return endPosition_; }

    // Ends the current press with Canceled; the rest of the touch is only
    // shown to the enclosing widgets.
    void cancelPress();

    // The nearest ancestor that is a widget.
    Widget* getParentWidget() const;

    // Seen by a widget for every touch phase that one of its descendant
    // widgets receives, before the descendant acts. Passes it up by default.
    virtual void interceptTouch(TouchEventType phase, Widget* sender, Touch* touch);
    // Scroll views clip their content's touches to their view.
    virtual bool clipsChildren() const { return false; }

protected:
    Widget() = default;

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // The highlight changed; buttons change their look.
    virtual void onHighlightChanged() {}

    void setHighlighted(bool on);
    // The id of the touch taken, or -1.
    int pressedTouchId() const { return touchId_; }
    void emit(TouchEventType type);
    void propagate(TouchEventType phase, Touch* touch);

private:
    void installListener();

    bool enabled_ = true;
    bool swallow_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    int touchId_ = -1;  // the touch this widget took, until it ends
    Vec2 beganPosition_, movePosition_, endPosition_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Ptr<EventListenerTouchOneByOne> listener_;
};

}  // namespace engine
