// Eases: an interval action that runs another one on a reshaped time line.
// An ease lasts as long as its inner action and passes it ease(t) for each
// progress t; ease(0) is exactly 0 and ease(1) exactly 1, in between an ease
// may leave [0, 1] (elastic and back overshoot).
//
//   EaseIn / EaseOut / EaseInOut (rate r): t^r, t^(1/r), and t^r mirrored
//       about the middle; rate 1 is linear.
//   EaseElasticIn / Out / InOut (period, default 0.3): a decaying spring.
//   EaseBackIn / Out / InOut: overshoots by about 10 % before settling.
//   EaseBounceIn / Out / InOut: bounces like a dropped ball.
//   EaseSineIn / Out / InOut, EaseExponentialIn / Out / InOut.
//
// The reverse of an ease is the mirrored ease (In <-> Out, InOut stays) on
// the reverse of the inner action, with the same rate or period.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/actions/Tagged.h"
#include "engine/base/Ref.h"

namespace engine {

// In triples of in, out and in-out; mirrorEase relies on that order.
// clang-format off
enum class EaseKind : uint8_t {
    In, Out, InOut,                               // with a rate
    ElasticIn, ElasticOut, ElasticInOut,          // with a period
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    SineIn, SineOut, SineInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
};
// clang-format on

inline constexpr double kDefaultElasticPeriod = 0.3;

// The eased progress. `param` is the rate or the period; the other kinds ignore it.
double easeValue(EaseKind kind, double t, double param);

constexpr bool easeHasRate(EaseKind k) {
    return k <= EaseKind::InOut;
}
constexpr bool easeIsElastic(EaseKind k) {
    return k >= EaseKind::ElasticIn && k <= EaseKind::ElasticInOut;
}
// The ease that plays the same curve backwards in time.
constexpr EaseKind mirrorEase(EaseKind k) {
    const int i = static_cast<int>(k);
    switch (i % 3) {
        case 0: return static_cast<EaseKind>(i + 1);
        case 1: return static_cast<EaseKind>(i - 1);
        default: return k;
    }
}

class ActionEase : public ActionInterval {
public:
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    EaseKind getKind() const { return kind_; }
    // The rate, or the period of an elastic ease.
    double getParam() const { return param_; }

protected:
    bool initEase(ActionInterval* inner, EaseKind kind, double param);

    Ptr<ActionInterval> inner_;
    EaseKind kind_ = EaseKind::In;
    double param_ = 1;
};

template <EaseKind K>
class Ease final : public ActionEase {
public:
    // Null for a null action. The rate eases take a rate; the elastic ones
    // may take a period.
    static Ease* create(ActionInterval* action) requires(!easeHasRate(K)) {
        return make(action, easeIsElastic(K) ? kDefaultElasticPeriod : 0.0);
    }
    static Ease* create(ActionInterval* action,
                        double param) requires(easeHasRate(K) || easeIsElastic(K)) {
        return make(action, param);
    }
    bool init(ActionInterval* action, double param) { return initEase(action, K, param); }

    Ease* clone() const override { return detail::tagged(make(inner_->clone(), param_), tag_); }
    ActionEase* reverse() const override {
        ActionInterval* r = inner_->reverse();
        return r ? Ease<mirrorEase(K)>::make(r, param_) : nullptr;
    }

private:
    template <EaseKind>
    friend class Ease;
    static Ease* make(ActionInterval* action, double param) {
        return createObject<Ease>(action, param);
    }
};

using EaseIn = Ease<EaseKind::In>;
using EaseOut = Ease<EaseKind::Out>;
using EaseInOut = Ease<EaseKind::InOut>;
using EaseElasticIn = Ease<EaseKind::ElasticIn>;
using EaseElasticOut = Ease<EaseKind::ElasticOut>;
using EaseElasticInOut = Ease<EaseKind::ElasticInOut>;
using EaseBackIn = Ease<EaseKind::BackIn>;
using EaseBackOut = Ease<EaseKind::BackOut>;
using EaseBackInOut = Ease<EaseKind::BackInOut>;
using EaseBounceIn = Ease<EaseKind::BounceIn>;
using EaseBounceOut = Ease<EaseKind::BounceOut>;
using EaseBounceInOut = Ease<EaseKind::BounceInOut>;
using EaseSineIn = Ease<EaseKind::SineIn>;
using EaseSineOut = Ease<EaseKind::SineOut>;
using EaseSineInOut = Ease<EaseKind::SineInOut>;
using EaseExponentialIn = Ease<EaseKind::ExponentialIn>;
using EaseExponentialOut = Ease<EaseKind::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseKind::ExponentialInOut>;

}  // namespace engine
