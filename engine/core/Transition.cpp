/*
 * Runs a fade as a scene of its own. Entering it turns input off, enters the incoming scene hidden
 * and schedules tick, which drives the cover's opacity, swaps the scenes' visibility at the half
 * and finally hands the incoming scene to the director. Leaving it turns input back on and retires
 * the outgoing scene.
 */
#include "engine/core/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

TransitionFade* TransitionFade::create(double duration, Scene* incoming, Scene* outgoing,
                                       Color3B color) {
    return createObject<TransitionFade>(duration, incoming, outgoing, color);
}

bool TransitionFade::init(double duration, Scene* incoming, Scene* outgoing, Color3B color) {
    if (!incoming || !Scene::init()) return false;
    in_ = incoming;
    out_ = outgoing;
    duration_ = std::max(0.0, duration);
    // The cover starts fully transparent and sits at z 1; tick changes only its opacity.
    cover_ = LayerColor::create(Color4B(color, 0));
    addChild(cover_, 1);
    return true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::instance().getEventDispatcher().setEnabled(false);
    if (out_) out_->onExitTransitionDidStart();
    in_->setVisible(false);
    in_->onEnter();
    schedule([this](float dt) { tick(dt); }, "transition");
    if (duration_ <= 0) tick(0);
}

void TransitionFade::tick(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    const double half = duration_ / 2;
    // A zero duration counts as finished at once, which also avoids dividing by zero.
    const double t = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
    // Up to full cover at the half, then back down.
    const double cover = t < 0.5 ? t * 2 : (1.0 - t) * 2;
    // With a duration of 2, elapsed 0.5 gives t 0.25, cover 0.5 and opacity 128.
    cover_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0, 1.0) * 255)));
    if (elapsed_ >= half) {
        if (out_) out_->setVisible(false);
        in_->setVisible(true);
    }
    if (t >= 1.0) {
        finished_ = true;
        unschedule("transition");
        Director::instance().replaceScene(in_.get());
    }
}

void TransitionFade::onExit() {
    Scene::onExit();
    Director::instance().getEventDispatcher().setEnabled(true);
    if (out_) {
        // Undoes the hiding done by tick.
        out_->setVisible(true);
        if (out_->isRunning()) out_->onExit();
        out_->cleanup();
    }
    if (!abandoned_) in_->onEnterTransitionDidFinish();
}

void TransitionFade::abandon() {
    abandoned_ = true;
    if (in_->isRunning()) in_->onExit();
    in_->cleanup();
}

}  // namespace engine
