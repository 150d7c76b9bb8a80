// The headless run: launches an application on a frame, steps the engine at
// 60 frames per second, plays a script of outside events at their times and
// reports scene changes and the final tree.
//
// Time: the run keeps its own clock (frames of 1/60 s since launch), which
// also drives the device clock the game reads, so long absences in a script
// ("background" at 10 s, "foreground" at 400 s) take no wall time. While the
// application is in the background the director does not step, but the
// run's clock goes on. While an HTTP request is in flight and the director
// steps, frames go no faster than the wall clock even without --realtime, so
// a reply arrives at the game time it would on a device; in the background
// nothing takes a reply in, so the run does not wait for one there. The
// device clock starts at the options' local time when one is given, else at
// the system's time.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/runner/RunScript.h"
#include "app/runner/RunnerOptions.h"
#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"

namespace engine {
class Application;
class DesktopHost;
}  // namespace engine

namespace runner {

class Runner {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // The run's lines (scene changes, the tree, what the script could not
    // call) go to `out`, each flushed as written. A C stream, so that the
    // program makes no C++ stream (their set-up, the locale's, is a cost at
    // each start).
    Runner(RunnerOptions options, std::vector<ScriptEvent> script, engine::DesktopHost& host,
           std::FILE* out);

    // Launches `app` and runs until the game time is over, the director
    // ends or the stop flag is set; a launch check that fails ends the run
    // before its first frame.
    void run(engine::Application& app);
    // Asked once the application has launched; false, with why, stops the run.
    using LaunchCheck = std::function<bool(std::string& why)>;
    void checkLaunch(LaunchCheck check) { launchCheck_ = std::move(check); }
    // Why the launch check stopped the run; empty when it did not.
    const std::string& launchRefusal() const { return launchRefusal_; }
    // A flag a signal handler sets: the run ends after the frame in which
    // it turns non-zero.
    void stopOn(const volatile std::sig_atomic_t* flag) { stop_ = flag; }
    bool stoppedEarly() const { return stoppedEarly_; }
    double elapsed() const { return elapsed_; }
    long frames() const { return frames_; }
    // The closing lines: game time, frames, the last scene, the save folder
    // and where to read more.
    std::string summary(const std::string& saveDir) const;

    // The scene's class name, for the scene-change lines; for a plain
    // engine::Scene the type name of its first child, for a fade
    // "TransitionFade to" the incoming scene's name.
    static std::string sceneName(const engine::Scene* scene);

private:
    void applyDue(engine::Application& app);
    void apply(const ScriptEvent& e, engine::Application& app);
    void reportScene();
    void print(const std::string& text);

    RunnerOptions options_;
    std::vector<ScriptEvent> script_;
    size_t next_ = 0;
    engine::DesktopHost& host_;
    std::FILE* out_;
    engine::ManualClock clock_;
    double elapsed_ = 0;
    long frames_ = 0;
    const volatile std::sig_atomic_t* stop_ = nullptr;
    LaunchCheck launchCheck_;
    std::string launchRefusal_;
    bool stoppedEarly_ = false;
    engine::Ptr<engine::Scene> lastScene_;  // held, so a new scene never reuses its address
};

}  // namespace runner
