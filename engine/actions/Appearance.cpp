/*
 * Fades, tints and blinks a node by working out its look from a recorded start value and the
 * progress t. Starting an action records the node's current opacity, colour or visibility. Each
 * update then begins from that record rather than from the last frame's result, so rounding does
 * not build up and one large step lands where many small ones would.
 */
#include "engine/actions/Appearance.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Tagged.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// A colour or opacity channel at t between `from` and `from + delta`,
// rounded and kept within 0 to 255 (eases may overshoot).
uint8_t channel(int from, int delta, double t) {
    // The clamp has to come before the narrowing cast: 200 with a delta of 100 at t = 1 gives 300,
    // which is held at 255 but would wrap to 44 in a uint8_t.
    const double v = std::clamp(from + delta * t, 0.0, 255.0);
    return static_cast<uint8_t>(std::lround(v));
}

Color3B blend(Color3B from, int dr, int dg, int db, double t) {
    return {channel(from.r, dr, t), channel(from.g, dg, t), channel(from.b, db, t)};
}

}  // namespace

// ---- FadeTo / FadeIn / FadeOut ------------------------------------------------

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
    return createObject<FadeTo>(duration, opacity);
}

bool FadeTo::init(double duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return detail::tagged(create(duration_, to_), tag_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation, so a fade inside a sequence goes on from whatever
    // opacity the earlier steps left.
    from_ = target->getOpacity();
}

void FadeTo::update(double t) {
    // The subtraction is done in int, so fading down gives a negative delta: from 255 to 0 at t =
    // 0.25 is 191.25, set as 191.
    if (target_) target_->setOpacity(channel(from_, to_ - from_, t));
}

FadeIn* FadeIn::create(double duration) {
    return createObject<FadeIn>(duration, uint8_t{255});
}
FadeIn* FadeIn::clone() const {
    return detail::tagged(create(duration_), tag_);
}
// The reverse ends at opacity 0, not at the opacity the node had before it faded in.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(double duration) {
    return createObject<FadeOut>(duration, uint8_t{0});
}
FadeOut* FadeOut::clone() const {
    return detail::tagged(create(duration_), tag_);
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

// ---- TintTo / TintBy ----------------------------------------------------------

TintTo* TintTo::create(double duration, Color3B color) {
    return createObject<TintTo>(duration, color);
}

TintTo* TintTo::create(double duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

bool TintTo::init(double duration, Color3B color) {
    to_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return detail::tagged(create(duration_, to_), tag_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(double t) {
    if (!target_) return;
    target_->setColor(blend(from_, to_.r - from_.r, to_.g - from_.g, to_.b - from_.b, t));
}

TintBy* TintBy::create(double duration, int16_t dr, int16_t dg, int16_t db) {
    return createObject<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(double duration, int16_t dr, int16_t dg, int16_t db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return detail::tagged(create(duration_, dr_, dg_, db_), tag_);
}

// The reverse takes the same amounts off the colour found at its own start, so a channel that was
// clamped does not return to its old value: 200 + 100 is held at 255, and 255 - 100 gives 155.
TintBy* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-dr_), static_cast<int16_t>(-dg_),
                  static_cast<int16_t>(-db_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(double t) {
    if (target_) target_->setColor(blend(from_, dr_, dg_, db_, t));
}

// ---- Blink --------------------------------------------------------------------

Blink* Blink::create(double duration, unsigned times) {
    return createObject<Blink>(duration, times);
}

bool Blink::init(double duration, unsigned times) {
    times_ = times;
    return initWithDuration(duration);
}

Blink* Blink::clone() const {
    return detail::tagged(create(duration_, times_), tag_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originallyVisible_ = target->isVisible();
}

void Blink::stop() {
    // Must run before the base stop clears target_; a blink stopped in a hidden half would
    // otherwise leave the node hidden.
    if (target_) target_->setVisible(originallyVisible_);
    ActionInterval::stop();
}

void Blink::update(double t) {
    if (!target_) return;
    // The end is a case of its own because fmod gives 0 at a whole number of blinks, which would
    // hide the node; zero blinks would likewise keep the phase at 0.
    if (t >= 1.0 || times_ == 0) {
        target_->setVisible(originallyVisible_);
        return;
    }
    // The phase is the position within the current blink: with 2 blinks, t = 0.3 gives 0.6, shown,
    // and t = 0.6 gives 0.2, hidden.
    const double phase = std::fmod(t * times_, 1.0);
    target_->setVisible(phase >= 0.5);
}

}  // namespace engine
