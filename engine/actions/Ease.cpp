/*
 * Bends linear progress into eased progress and feeds it to a wrapped action. easeValue picks the
 * formula for a kind; several in-out curves rescale t and join two halves at 0.5. ActionEase takes
 * the inner action, kind and parameter in initEase, forwards start and stop to the inner action,
 * and on each update hands it the bent progress. initEase has to succeed first, since the other
 * methods call straight through inner_.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

double rateInOut(double t, double rate) {
    const double u = 2 * t;
    return u < 1 ? 0.5 * std::pow(u, rate) : 1 - 0.5 * std::pow(2 - u, rate);
}

// The quarter-period shift makes this 2^(10u) * cos(2 * pi * u / period), a swing that grows until
// it reaches 1 at u = 0.
double elasticIn(double t, double period) {
    const double u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

double elasticOut(double t, double period) {
    return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

double elasticInOut(double t, double period) {
    const double u = 2 * t - 1;
    const double wave = std::sin((u - period / 4) * 2 * kPi / period);
    return u < 0 ? -0.5 * std::exp2(10 * u) * wave : 0.5 * std::exp2(-10 * u) * wave + 1;
}

// Negative while t < s / (s + 1): with s = 1.70158 it dips to about -0.1 near t = 0.42.
double backIn(double t, double s) {
    return t * t * ((s + 1) * t - s);
}
double backOut(double t, double s) {
    const double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

double backInOut(double t) {
    const double u = 2 * t;
    return u < 1 ? 0.5 * backIn(u, kBackInOutOvershoot)
                 : 0.5 * backOut(u - 1, kBackInOutOvershoot) + 0.5;
}

// Four parabolic arcs of falling height, the first reaching 1 at t = 1 / 2.75.
double bounceOut(double t) {
    // k is 2.75 squared, so the first arc meets 1 at 1 / 2.75. Each later arc is centred on its
    // low point: the second bottoms at 0.75 and, 0.5 / 2.75 to either side, is back at 0.25 + 0.75
    // = 1.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    return t < 0.5 ? 0.5 * bounceIn(2 * t) : 0.5 * bounceOut(2 * t - 1) + 0.5;
}

double exponentialInOut(double t) {
    const double u = 2 * t - 1;
    return u < 0 ? 0.5 * std::exp2(10 * u) : 0.5 * (2 - std::exp2(-10 * u));
}

}  // namespace

double easeValue(EaseKind kind, double t, double param) {
    // Several formulas miss the ends: ExponentialIn would give 2^-10 at 0 and ExponentialOut 1 -
    // 2^-10 at 1. Inner actions rely on an exact 1 to land on their end value.
    if (t == 0.0 || t == 1.0) return t;
    switch (kind) {
        case EaseKind::In: return std::pow(t, param);
        case EaseKind::Out: return std::pow(t, 1 / param);
        case EaseKind::InOut: return rateInOut(t, param);
        case EaseKind::ElasticIn: return elasticIn(t, param);
        case EaseKind::ElasticOut: return elasticOut(t, param);
        case EaseKind::ElasticInOut: return elasticInOut(t, param);
        case EaseKind::BackIn: return backIn(t, kBackOvershoot);
        case EaseKind::BackOut: return backOut(t, kBackOvershoot);
        case EaseKind::BackInOut: return backInOut(t);
        case EaseKind::BounceIn: return bounceIn(t);
        case EaseKind::BounceOut: return bounceOut(t);
        case EaseKind::BounceInOut: return bounceInOut(t);
        case EaseKind::SineIn: return 1 - std::cos(t * kPi / 2);
        case EaseKind::SineOut: return std::sin(t * kPi / 2);
        case EaseKind::SineInOut: return 0.5 * (1 - std::cos(t * kPi));
        case EaseKind::ExponentialIn: return std::exp2(10 * (t - 1));
        case EaseKind::ExponentialOut: return 1 - std::exp2(-10 * t);
        case EaseKind::ExponentialInOut: return exponentialInOut(t);
    }
    return t;
}

bool ActionEase::initEase(ActionInterval* inner, EaseKind kind, double param) {
    if (!inner) return false;
    // A period must be positive; anything else gets the default spring.
    if (easeIsElastic(kind) && !(param > 0)) param = kDefaultElasticPeriod;
    inner_ = inner;
    kind_ = kind;
    param_ = param;
    // The duration is read once, here; a later change to the inner action's duration does not
    // reach the ease.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(double t) {
    inner_->update(easeValue(kind_, t, param_));
}

}  // namespace engine
