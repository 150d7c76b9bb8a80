/*
 * Maps touches to a whole-number percent and places the child sprites to match it. Loading an
 * image or setting the percent or its maximum ends in layout(), which positions the sprites from
 * the content size and the percent, then lets updateBall() leave one ball visible. The touch
 * handlers run the Widget press logic first, then move the ball through slideTo() and report
 * through fire().
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"

namespace engine {
namespace {

constexpr int kBarZ = -3;
constexpr int kProgressZ = -2;
constexpr int kBallZ = -1;

bool worldBoxHit(const Node* n, Vec2 world) {
    const Size s = n->getContentSize();
    return n->getNodeToWorldTransform()
        .applyToRect(Rect{0, 0, s.width, s.height})
        .containsPoint(world);
}

}  // namespace

Slider* Slider::create() {
    return createObject<Slider>();
}

Slider* Slider::create(const std::string& bar, const std::string& ball, ImageSource source) {
    Slider* slider = create();
    if (slider) {
        slider->loadBarTexture(bar, source);
        slider->loadSlidBallTextures(ball, "", "", source);
    }
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

std::string Slider::describe() const {
    return std::to_string(percent_) + "/" + std::to_string(maxPercent_);
}

// ---- images -----------------------------------------------------------------

Sprite* Slider::replace(Sprite* old, const std::string& name, ImageSource source, int z) {
    // The sprite pointers don't own their sprites, so callers must overwrite the old one with the
    // result. A failed load or an empty name leaves the slot null, not the old image.
    if (old) old->removeFromParent();
    Sprite* image = name.empty() ? nullptr : loadUiSprite(name, source);
    if (image) Node::addChild(image, z);
    return image;
}

void Slider::loadBarTexture(const std::string& name, ImageSource source) {
    bar_ = replace(bar_, name, source, kBarZ);
    // Without a bar the size is zero, and slideTo() then ignores touches.
    setContentSize(bar_ ? bar_->getContentSize() : Size{});
    layout();
}

void Slider::loadProgressBarTexture(const std::string& name, ImageSource source) {
    progress_ = replace(progress_, name, source, kProgressZ);
    if (progress_) progress_->setAnchorPoint({0.f, 0.5f});
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, ImageSource source) {
    const std::string* names[] = {&normal, &pressed, &disabled};
    for (int i = 0; i < 3; ++i) balls_[i] = replace(balls_[i], *names[i], source, kBallZ);
    layout();
}

void Slider::layout() {
    const Size s = getContentSize();
    if (bar_) bar_->setPosition(s.width / 2, s.height / 2);
    if (progress_) progress_->setPosition(0, s.height / 2);
    // A width of 200 at 25 of 100 puts the ball's x at 50.
    const float x = s.width * getProgressFraction();
    for (Sprite* ball : balls_) {
        if (ball) ball->setPosition(x, s.height / 2);
    }
    updateBall();
}

Sprite* Slider::getShownBall() const {
    // Disabled wins over highlighted.
    const int look = !isEnabled() ? 2 : isHighlighted() ? 1 : 0;
    return balls_[look] ? balls_[look] : balls_[0];
}

void Slider::updateBall() {
    Sprite* shown = getShownBall();
    for (Sprite* ball : balls_) {
        if (ball) ball->setVisible(ball == shown);
    }
}

void Slider::setEnabled(bool on) {
    Widget::setEnabled(on);
    updateBall();
}

// ---- percent ----------------------------------------------------------------

void Slider::setMaxPercent(int maxPercent) {
    // A floor of 1 keeps getProgressFraction() from dividing by zero. Setting the percent again
    // clamps it: 80 under a new maximum of 50 becomes 50.
    maxPercent_ = std::max(1, maxPercent);
    setPercent(percent_);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    layout();
}

void Slider::fire(EventType type) {
    if (!callback_) return;
    // The copy keeps the running function alive if it installs another listener.
    EventCallback callback = callback_;
    callback(this, type);
}

void Slider::slideTo(Vec2 world) {
    const float width = getContentSize().width;
    if (width <= 0.f) return;
    const float x = convertToNodeSpace(world).x;
    const int before = percent_;
    // Rounds down: with width 200 and maximum 100, x = 51 gives 25.5 and so 25. A point left of
    // the bar gives a negative value, which setPercent() clamps to 0.
    setPercent(static_cast<int>(std::floor(x / width * static_cast<float>(maxPercent_))));
    // Compared after clamping, so dragging on beyond an end fires nothing more.
    if (percent_ != before) fire(EventType::PercentChanged);
}

// ---- touches ----------------------------------------------------------------

bool Slider::canTakeTouch(Vec2 world) const {
    const Sprite* ball = getShownBall();
    // At percent 0 the ball is positioned on the bar's left edge, so part of it can lie outside
    // the bar's own box.
    const bool hit = hitTest(world) || (ball && worldBoxHit(ball, world));
    return isEnabled() && isVisibleInTree() && hit && !isClippedOut(world);
}

bool Slider::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    fire(EventType::SlideBallDown);
    slideTo(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch) {
    if (touch->getId() != pressedTouchId()) return;
    Widget::onTouchMoved(touch);
    // An enclosing widget may have cancelled the press during the call above; the ball must then
    // stay where it is.
    if (!isPressed()) return;
    setHighlighted(true);  // the ball stays held wherever the finger goes
    slideTo(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch) {
    // Must be tested before the base call, which resets the id to -1.
    if (touch->getId() != pressedTouchId()) return;
    Widget::onTouchEnded(touch);
    fire(EventType::SlideBallUp);
}

void Slider::onTouchCancelled(Touch* touch) {
    if (touch->getId() != pressedTouchId()) return;
    Widget::onTouchCancelled(touch);
    fire(EventType::SlideBallCancel);
}

}  // namespace engine
