// A scroll view: a view rectangle (the node's content size) showing part of
// an inner container that moves under drags, inertia, bounce and code.
//
// Coordinates: the inner container has anchor (0, 0) and its position is in
// the view's space. It is at least as large as the view, so its natural
// positions are x in [view width - inner width, 0] and y in [view height -
// inner height, 0]. Percentages: vertical 0 shows the top and 100 the
// bottom; horizontal 0 shows the left and 100 the right. Outside the natural
// range (bounce, a wide clamp) they fall outside 0-100.
//
// Touches: the content takes touches only inside the view. A touch on the
// view itself drags at once; a touch taken by a widget in the content
// scrolls once it has moved more than the drag threshold from where it
// began, and then that widget's press is cancelled. A tap stays with the
// widget.
//
// Motion: after a release the content keeps its speed and slows down
// (inertia), and content left outside the natural range eases back (bounce).
// Without bounce, drags and inertia stop at the natural range. Inertia,
// bounce and timed scrolls advance only in the director's frames.
//
// The horizontal clamp: with limits set, every move (drag, inertia, bounce,
// code) forces the content's x into [min x, max x], whatever the inner size.
//
// Children added through a ScrollView pointer go into the inner container
// (the node's own child list holds only the container).
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    static constexpr float kDefaultDragThreshold = 10.f;
    // Inertia: the speed decays by e every this many seconds.
    static constexpr float kInertiaTimeConstant = 0.3f;
    static constexpr float kBounceSeconds = 0.3f;

    static ScrollView* create();
    bool init() override;
    const char* typeName() const override { return "ScrollView"; }
    std::string describe() const override;

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    // The view size; the inner container grows to cover it.
    void setContentSize(Size viewSize) override;

    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;
    Node* getInnerContainer() const { return inner_; }

    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    // Headless: no bar is drawn; the flag is kept for a renderer.
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }
    void setDragThreshold(float distance) { dragThreshold_ = distance; }

    // ---- the horizontal clamp ----------------------------------------------
    void setContentXClamp(float minX, float maxX);
    void clearContentXClamp() { clamp_.reset(); }
    // The same with the upper limit first.
    void setKvtScrollViewMaxX(float maxX, float minX) { setContentXClamp(minX, maxX); }

    // ---- code moves ---------------------------------------------------------
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    // Over `seconds`, eased out when attenuated, linear otherwise.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated) {
        scrollToPercentVertical(0, seconds, attenuated);
    }
    void scrollToBottom(float seconds, bool attenuated) {
        scrollToPercentVertical(100, seconds, attenuated);
    }
    void scrollToLeft(float seconds, bool attenuated) {
        scrollToPercentHorizontal(0, seconds, attenuated);
    }
    void scrollToRight(float seconds, bool attenuated) {
        scrollToPercentHorizontal(100, seconds, attenuated);
    }
    // Ends inertia, bounce and timed scrolls where they are.
    void stopScrolling();

    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    bool isDragging() const { return dragging_; }
    // Inertia, bounce or a timed scroll is running.
    bool isAutoScrolling() const { return glide_.has_value() || velocity_ != Vec2{}; }

    // ---- children go into the inner container ------------------------------
    void addChild(Node* child) { inner_->addChild(child); }
    void addChild(Node* child, int z) { inner_->addChild(child, z); }
    void addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
    void addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }
    void removeChild(Node* child, bool cleanup = true) { inner_->removeChild(child, cleanup); }
    void removeChildByTag(int tag, bool cleanup = true) { inner_->removeChildByTag(tag, cleanup); }
    void removeAllChildren() { inner_->removeAllChildren(); }
    Node* getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
    Node* getChildByName(std::string_view name) const { return inner_->getChildByName(name); }
    const std::vector<Node*>& getChildren() const { return inner_->getChildren(); }
    size_t getChildrenCount() const { return inner_->getChildrenCount(); }

    void onEnter() override;
    void update(float dt) override;
    void interceptTouch(TouchEventType phase, Widget* sender, Touch* touch) override;

    ScrollView() = default;

protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    // A timed move of the inner container (code scrolls and bounce-back).
    struct Glide {
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
        bool attenuated = true;
    };
    struct Sample {
        double time;
        Vec2 delta;
    };

    // ---- geometry (ScrollView.cpp) ----
    Vec2 minPosition() const;
    Vec2 naturalClamp(Vec2 p) const;
    Vec2 clampX(Vec2 p) const;
    bool axisX() const {
        return direction_ == Direction::Horizontal || direction_ == Direction::Both;
    }
    bool axisY() const {
        return direction_ == Direction::Vertical || direction_ == Direction::Both;
    }
    Vec2 positionForPercent(Vec2 percent) const;
    // Every move of the content ends here.
    void moveTo(Vec2 p);

    // ---- touches and motion (ScrollViewMotion.cpp) ----
    bool press(Touch* touch);
    void dragBy(Vec2 delta);
    void release();
    void startGlide(Vec2 to, float seconds, bool attenuated);
    void stepGlide(float dt);
    void stepInertia(float dt);
    void startBounceIfNeeded();

    Node* inner_ = nullptr;  // a child, owned by the tree
    Size innerRequested_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    bool clipping_ = true;
    float dragThreshold_ = kDefaultDragThreshold;
    std::optional<std::pair<float, float>> clamp_;

    int touchId_ = -1;
    bool dragging_ = false;
    Vec2 touchStart_;
    std::vector<Sample> samples_;
    Vec2 velocity_;
    std::optional<Glide> glide_;
};

}  // namespace engine
