/*
 * Drives one frame at a time and holds the view mapping and the scene on show. step runs posted
 * work, hooks, input and the scheduler, then lets setNextScene carry out a change that
 * replaceScene or replaceSceneWithFade only recorded. A fade is itself a scene and takes the
 * running slot while it lasts, so setNextScene, purge and isInTransition test for it. The view
 * functions share the scales and viewport_, which updateViewScale recomputes when the frame or
 * design size is set.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transition.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: services with static lifetime (the shared key-value
    // store, caches) remove their hooks from it while the process exits, in
    // whatever order their destructors run.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    // The float handed to the hook is ignored: actions get deltaTime_, the double that step() sets
    // before it runs the scheduler.
    scheduler_->setPreUpdate([this](float) { actionManager_->update(deltaTime_); });
}

Director::~Director() {
    purge();
}

// ---- view -----------------------------------------------------------------

void Director::setFrameSize(Size frame) {
    frameSize_ = frame;
    updateViewScale();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        log("Director: design resolution %.0f x %.0f ignored", static_cast<double>(width),
            static_cast<double>(height));
        return;
    }
    designSize_ = {width, height};
    policy_ = policy;
    hasDesign_ = true;
    updateViewScale();
}

void Director::updateViewScale() {
    if (!hasDesign_ || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scaleX_ = scaleY_ = 1.f;
        viewport_ = Rect{0, 0, frameSize_.width, frameSize_.height};
        return;
    }
    // With a 1200 x 600 frame and a 400 x 300 design the axes give 3 and 2. ShowAll takes 2, an
    // 800 x 600 viewport at (200, 0); NoBorder takes 3, 1200 x 900 at (0, -150); FixedHeight takes
    // 2 and widens the design to 600.
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::ExactFit: break;
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_;
            // Overwrites the requested width, on which this policy does not depend: a new frame
            // size derives it afresh from the height.
            designSize_.width = std::ceil(frameSize_.width / scaleX_);
            break;
        case ResolutionPolicy::FixedWidth:
            scaleY_ = scaleX_;
            designSize_.height = std::ceil(frameSize_.height / scaleY_);
            break;
    }
    const float w = designSize_.width * scaleX_;
    const float h = designSize_.height * scaleY_;
    viewport_ = Rect{(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

Size Director::getVisibleSize() const {
    if (!hasDesign_) return frameSize_;
    if (policy_ == ResolutionPolicy::NoBorder)
        return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    return designSize_;
}

Vec2 Director::getVisibleOrigin() const {
    if (!hasDesign_ || policy_ != ResolutionPolicy::NoBorder) return {};
    // With NoBorder and the sizes used in updateViewScale, 400 x 200 units are visible and the
    // origin is (0, 50): 50 units are cropped at the bottom and 50 at the top.
    return {(designSize_.width - frameSize_.width / scaleX_) / 2,
            (designSize_.height - frameSize_.height / scaleY_) / 2};
}

Vec2 Director::convertFrameToDesign(Vec2 p) const {
    const float x = (p.x - viewport_.origin.x) / scaleX_;
    // Measures up from the frame's bottom edge, then takes off the viewport's margin. With ShowAll
    // and the same sizes, (600, 300) gives (200, 150), the design's centre.
    const float y = (frameSize_.height - p.y - viewport_.origin.y) / scaleY_;
    return {x, y};
}

// ---- scenes ---------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_) {
        log("Director: runWithScene with a scene running; replacing it");
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    nextScene_ = scene;
    // Drops a fade requested earlier, which would otherwise be applied to this scene; the last
    // request wins.
    pendingFade_.reset();
}

void Director::replaceSceneWithFade(Scene* scene, double duration, Color3B color) {
    if (!scene) return;
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    nextScene_ = scene;
    pendingFade_ = PendingFade{duration, color};
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionFade*>(runningScene_.get()) != nullptr;
}

void Director::setNextScene() {
    // Both requests are taken out first, so a replaceScene called from an onEnter or onExit below
    // is kept for the next frame.
    Ptr<Scene> next = std::move(nextScene_);
    std::optional<PendingFade> fade = std::move(pendingFade_);
    nextScene_.reset();
    pendingFade_.reset();
    Ptr<Scene> old = runningScene_;
    // Asking for the scene already running changes nothing, and a fade asked for with it is
    // dropped.
    if (!next || next == old) return;

    auto* oldFade = dynamic_cast<TransitionFade*>(old.get());
    if (oldFade && next.get() == oldFade->getInScene() && !fade) {
        // A fade ended: its incoming scene is already running.
        runningScene_ = next;
        oldFade->onExit();
        oldFade->cleanup();
        return;
    }
    if (oldFade) {
        // Replaced before it ended: both of its scenes leave.
        oldFade->abandon();
        oldFade->onExit();
        oldFade->cleanup();
        // The fade has left already: a null old gives a new fade no outgoing scene and keeps the
        // plain path below from exiting it again.
        old.reset();
    }
    if (fade) {
        // The old scene keeps running under the fade, which exits it at the end.
        runningScene_ = TransitionFade::create(fade->duration, next.get(), old.get(), fade->color);
        runningScene_->onEnter();
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::purge() {
    if (runningScene_) {
        if (auto* fade = dynamic_cast<TransitionFade*>(runningScene_.get())) fade->abandon();
        if (runningScene_->isRunning()) runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_.reset();
    }
    nextScene_.reset();
    pendingFade_.reset();
    eventDispatcher_->setEnabled(true);
    AutoreleasePool::instance().clear();
}

void Director::reset() {
    purge();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->reset();
    mainQueue_.clear();
    AutoreleasePool::instance().clear();
    frameSize_ = {1180, 720};
    designSize_ = {1180, 720};
    policy_ = ResolutionPolicy::ShowAll;
    hasDesign_ = false;
    updateViewScale();
    windowTitle_.clear();
    animationInterval_ = 1.0 / 60.0;
    animating_ = true;
    endRequested_ = ended_ = false;
    totalTime_ = deltaTime_ = 0;
    frames_ = 0;
}

// ---- main loop ------------------------------------------------------------

void Director::step(double dt) {
    // end() takes effect only in a step that gets past this check, so it waits while the animation
    // is stopped.
    if (!animating_ || ended_) return;
    if (endRequested_) {
        purge();
        ended_ = true;
        return;
    }
    deltaTime_ = std::max(0.0, dt);
    mainQueue_.drain();
    runHooks(beginHooks_);
    eventDispatcher_->dispatchQueued();
    scheduler_->update(deltaTime_);
    // Done after the scheduler returns, so none of the callbacks it ran is still on the stack when
    // the old scene is torn down.
    if (nextScene_) setNextScene();
    runHooks(endHooks_);
    AutoreleasePool::instance().clear();
    // Advanced at the end: during a frame getTotalTime() gives the time at which it began.
    totalTime_ += deltaTime_;
    ++frames_;
    deltaTime_ = 0;
}

Director::HookId Director::addFrameBeginHook(Hook hook) {
    beginHooks_.emplace_back(nextHookId_, std::move(hook));
    return nextHookId_++;
}

Director::HookId Director::addFrameEndHook(Hook hook) {
    endHooks_.emplace_back(nextHookId_, std::move(hook));
    return nextHookId_++;
}

void Director::removeHook(HookId id) {
    auto drop = [id](auto& hooks) {
        for (auto& h : hooks) {
            if (h.first == id) h.second = nullptr;  // removed in place: a hook may remove itself
        }
    };
    drop(beginHooks_);
    drop(endHooks_);
}

void Director::runHooks(std::vector<std::pair<HookId, Hook>>& hooks) {
    // The size is read each time round, so a hook added to this list by another hook runs in the
    // same pass.
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].second) {
            // Called through a copy, as the hook may clear its own entry or add one that
            // reallocates the vector.
            Hook h = hooks[i].second;
            h();
        }
    }
    std::erase_if(hooks, [](const auto& h) { return !h.second; });
}

}  // namespace engine
