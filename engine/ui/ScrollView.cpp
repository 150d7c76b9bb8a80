// Scroll view: set-up, geometry, percentages and code moves.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

ScrollView* ScrollView::create() {
    return createObject<ScrollView>();
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    inner_ = Node::create();
    inner_->setAnchorPoint({0, 0});
    // The qualified call is needed: ScrollView's own addChild() hides this one and would add the
    // container to itself.
    Node::addChild(inner_, 0);
    return true;
}

std::string ScrollView::describe() const {
    const Vec2 p = getInnerContainerPosition();
    char buf[96];
    std::snprintf(buf, sizeof buf, "inner=(%.1f,%.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buf;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();  // cleanup drops it; entering again brings it back
}

// ---- geometry ---------------------------------------------------------------

void ScrollView::setContentSize(Size viewSize) {
    Widget::setContentSize(viewSize);
    // The size may be set before init() has made the container. The requested size is applied
    // again, not the current one, so a container that grew to cover a large view shrinks back with
    // it; the content also returns to its top-left corner.
    if (inner_) setInnerContainerSize(innerRequested_);
}

void ScrollView::setInnerContainerSize(Size size) {
    innerRequested_ = size;
    const Size view = getContentSize();
    // A request of 300 x 400 in a view of 200 x 100 is kept and puts y at 100 - 400 = -300; a
    // request smaller than the view grows to the view, and y is 0.
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // The content's top-left corner meets the view's.
    moveTo({0, view.height - inner_->getContentSize().height});
}

Size ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    moveTo(position);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size in = inner_->getContentSize();
    // The cap at 0 keeps the lower limit from passing the upper one, as std::clamp requires in
    // naturalClamp(), even if the container is smaller than the view.
    return {std::min(0.f, view.width - in.width), std::min(0.f, view.height - in.height)};
}

Vec2 ScrollView::naturalClamp(Vec2 p) const {
    const Vec2 lo = minPosition();
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

Vec2 ScrollView::clampX(Vec2 p) const {
    // These limits stand apart from the natural range and may hold the content outside it.
    if (clamp_) p.x = std::clamp(p.x, clamp_->first, clamp_->second);
    return p;
}

void ScrollView::moveTo(Vec2 p) {
    inner_->setPosition(clampX(p));
}

void ScrollView::setContentXClamp(float minX, float maxX) {
    if (minX > maxX) {
        log("ScrollView: clamp limits swapped (%g > %g); using them in order",
            static_cast<double>(minX), static_cast<double>(maxX));
        // std::clamp in clampX() needs its limits in order.
        std::swap(minX, maxX);
    }
    clamp_ = std::make_pair(minX, maxX);
    moveTo(getInnerContainerPosition());
}

// ---- percentages ------------------------------------------------------------

Vec2 ScrollView::positionForPercent(Vec2 percent) const {
    // With a lowest y of -300, 25 percent gives -300 * 0.75 = -225. The percentage is not bounded
    // here, so 110 leads past the natural range.
    const Vec2 lo = minPosition();
    // Horizontal 0 is x 0 (left edge shown); vertical 0 is the lowest y (top shown).
    return {lo.x * percent.x / 100.f, lo.y * (1.f - percent.y / 100.f)};
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float lo = minPosition().x;
    // The content has no room to move on this axis; 0 is returned instead of dividing by zero.
    return lo == 0.f ? 0.f : getInnerContainerPosition().x / lo * 100.f;
}

float ScrollView::getScrolledPercentVertical() const {
    const float lo = minPosition().y;
    return lo == 0.f ? 0.f : (1.f - getInnerContainerPosition().y / lo) * 100.f;
}

void ScrollView::jumpToPercentVertical(float percent) {
    // A glide or inertia left running would carry the content away from the target in the next
    // frames.
    stopScrolling();
    moveTo({getInnerContainerPosition().x, positionForPercent({0, percent}).y});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopScrolling();
    moveTo({positionForPercent({percent, 0}).x, getInnerContainerPosition().y});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopScrolling();
    moveTo(positionForPercent(percent));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    // The x at the time of the call becomes part of the target, so sideways motion ends here;
    // startGlide() drops the earlier motion.
    startGlide({getInnerContainerPosition().x, positionForPercent({0, percent}).y}, seconds,
               attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startGlide({positionForPercent({percent, 0}).x, getInnerContainerPosition().y}, seconds,
               attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    startGlide(positionForPercent(percent), seconds, attenuated);
}

void ScrollView::stopScrolling() {
    // The touch state is left alone, so a finger already dragging goes on doing so.
    glide_.reset();
    velocity_ = {};
}

}  // namespace engine
