// The director: owns the frame loop, the running scene, the scheduler, the
// action manager and the event dispatcher. Headless: there is no window and
// no GPU; the scene tree keeps everything a renderer would need.
//
// Frame order of `step(dt)`:
//   1. the main-thread queue, then frame-begin hooks in registration order
//      (network replies)
//   2. queued input events (touches, keys), in arrival order
//   3. the scheduler: running actions first, then per-frame updates by
//      priority, then interval and once callbacks in the order scheduled
//   4. a pending scene change (at once, or the start of a fade)
//   5. frame-end hooks, in registration order (persistence)
//   6. the autorelease pool is drained
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    ExactFit,     // stretch both axes
    ShowAll,      // whole design visible, letter-boxed
    NoBorder,     // fill the frame, design cropped
    FixedHeight,  // design height kept, width follows the frame's ratio
    FixedWidth,   // design width kept, height follows the frame's ratio
};

class Director {
public:
    using Hook = std::function<void()>;
    using HookId = uint64_t;

    static Director& instance();

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }
    // Work posted here from any thread runs at the start of the next frame.
    MainThreadQueue& getMainThreadQueue() { return mainQueue_; }

    // ---- view ---------------------------------------------------------------
    void setFrameSize(Size frame);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const { return hasDesign_ ? designSize_ : frameSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    bool hasDesignResolution() const { return hasDesign_; }
    // Before any design resolution both equal the frame size and (0, 0).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design unit on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Frame point (origin top-left, y down) to design coordinates (origin bottom-left).
    Vec2 convertFrameToDesign(Vec2 framePoint) const;
    void setWindowTitle(const std::string& title) { windowTitle_ = title; }
    const std::string& getWindowTitle() const { return windowTitle_; }

    // ---- scenes -------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Takes effect in step 4 of the current (or next) frame.
    void replaceScene(Scene* scene);
    // Fades the running scene to `color`, then the new one in, over `duration` seconds.
    void replaceSceneWithFade(Scene* scene, double duration, Color3B color = Color3B::black());
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isInTransition() const;

    // ---- main loop ----------------------------------------------------------
    void step(double dt);
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped, `step` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the program: the scene exits and everything is released at the next step.
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }
    double getTotalTime() const { return totalTime_; }
    uint64_t getFrameCount() const { return frames_; }
    // Time of the frame in progress (0 outside step).
    double getDeltaTime() const { return deltaTime_; }

    HookId addFrameBeginHook(Hook hook);
    HookId addFrameEndHook(Hook hook);
    void removeHook(HookId id);

    // Tears everything down: scenes, callbacks, actions, listeners, posted
    // work, view settings. Hooks stay: their owners remove them. Tests call
    // it between cases.
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    void purge();
    void runHooks(std::vector<std::pair<HookId, Hook>>& hooks);
    void updateViewScale();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    MainThreadQueue mainQueue_;

    Size frameSize_{1180, 720};
    Size designSize_{1180, 720};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    bool hasDesign_ = false;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    Rect viewport_;
    std::string windowTitle_;

    Ptr<Scene> runningScene_;
    Ptr<Scene> nextScene_;
    struct PendingFade {
        double duration;
        Color3B color;
    };
    std::optional<PendingFade> pendingFade_;

    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
    double totalTime_ = 0;
    double deltaTime_ = 0;
    uint64_t frames_ = 0;

    HookId nextHookId_ = 1;
    std::vector<std::pair<HookId, Hook>> beginHooks_;
    std::vector<std::pair<HookId, Hook>> endHooks_;
};

}  // namespace engine
