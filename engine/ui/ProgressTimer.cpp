/*
 * Holds a percentage, a midpoint and a change rate and turns them on request into numbers to draw:
 * a rectangle for a bar, an angle for a sector. The setters clamp these inputs, so the
 * calculations need no range checks of their own. The sprite is a child whose size the timer
 * copies when it is set, and later colour and opacity changes are passed on to it.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cstdio>

namespace engine {

ProgressTimer* ProgressTimer::create(Node* sprite) {
    return createObject<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Node* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

std::string ProgressTimer::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.1f%%", type_ == Type::Bar ? "bar" : "radial",
                  static_cast<double>(percentage_));
    return buf;
}

void ProgressTimer::setSprite(Node* sprite) {
    // Setting the same sprite again changes nothing; its size is not read again either.
    if (sprite == sprite_) return;
    Ptr<Node> keep(sprite);  // leaving its old parent must not free it
    if (sprite_) removeChild(sprite_);
    sprite_ = sprite;
    if (!sprite_) {
        setContentSize({});
        return;
    }
    sprite_->removeFromParent();
    sprite_->setAnchorPoint({0, 0});
    sprite_->setPosition(0, 0);
    addChild(sprite_);
    setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = {std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f)};
}

Rect ProgressTimer::getVisibleFraction() const {
    if (type_ != Type::Bar) return {0, 0, 1, 1};
    const float alpha = percentage_ / 100.f;
    // Along each axis the shown length is (1 - rate) + rate * alpha, spread
    // around the midpoint in proportion to the room on either side.
    auto span = [alpha](float mid, float rate) {
        // With midpoint 0.5, rate 1 and 25 percent the length is 0.25 and the start 0.5 - 0.125 =
        // 0.375; with rate 0 the length is 1 and the start 0.
        const float length = (1.f - rate) + rate * alpha;
        return std::pair{mid - length * mid, length};
    };
    const auto [x, w] = span(midpoint_.x, barChangeRate_.x);
    const auto [y, h] = span(midpoint_.y, barChangeRate_.y);
    return {x, y, w, h};
}

float ProgressTimer::getSweepDegrees() const {
    // A full turn of 360 degrees is 3.6 for each percent: 25 gives 90.
    const float degrees = percentage_ * 3.6f;
    return reverse_ ? -degrees : degrees;
}

void ProgressTimer::setColor(Color3B c) {
    Node::setColor(c);
    if (sprite_) sprite_->setColor(c);
}

void ProgressTimer::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    if (sprite_) sprite_->setOpacity(o);
}

}  // namespace engine
