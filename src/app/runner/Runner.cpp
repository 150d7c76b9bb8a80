/*
 * Drives an engine application through game time: each pass of the loop plays the script events
 * now due, steps the director by one frame, derives the elapsed time from the frame count and sets
 * the manual clock from it. The constructor settles that clock's start and UTC offset, and run()
 * installs it as the device clock before the launch. Events go to the engine's input queue, the
 * host or the application, and scene changes are noticed by comparing the running scene after each
 * step.
 */
#include "app/runner/Runner.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/core/TreeDump.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HttpClient.h"

namespace runner {
namespace {

int32_t localUtcOffset(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

// This machine's offset from UTC when its clocks read `localSeconds`.
int32_t machineOffsetAtLocal(int64_t localSeconds) {
    // The local seconds are split as if they were UTC, which gives the clock's own reading; mktime
    // then takes those fields in the machine's zone. For a reading of 12:00 in a zone one hour
    // ahead it returns 11:00 UTC, and the difference is 3600.
    const engine::LocalTime civil = engine::civilTimeUtc(localSeconds);
    std::tm fields{};
    fields.tm_year = civil.year - 1900;
    fields.tm_mon = civil.month - 1;
    fields.tm_mday = civil.day;
    fields.tm_hour = civil.hour;
    fields.tm_min = civil.minute;
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    return utc == static_cast<std::time_t>(-1) ? 0 : static_cast<int32_t>(localSeconds - utc);
}

constexpr auto kFrameWall = std::chrono::duration_cast<std::chrono::microseconds>(
    std::chrono::duration<double>(Runner::kFrame));

}  // namespace

Runner::Runner(RunnerOptions options, std::vector<ScriptEvent> script, engine::DesktopHost& host,
               std::FILE* out)
    : options_(std::move(options)), script_(std::move(script)), host_(host), out_(out) {
    int32_t offset = 0;
    engine::WallTime start;
    // A given start is local time, so the offset is needed first to turn it into UTC; the system's
    // clock gives UTC already, and the offset is looked up for that instant.
    if (options_.startLocal) {
        offset =
            options_.utcOffset ? *options_.utcOffset : machineOffsetAtLocal(*options_.startLocal);
        start = {*options_.startLocal - offset, 0};
    } else {
        const auto now = engine::SystemClock::instance().now();
        start = now ? *now : engine::WallTime{};
        offset = options_.utcOffset ? *options_.utcOffset : localUtcOffset(start.seconds);
    }
    clock_.set(start);
    clock_.setUtcOffset(offset);
}

// A plain scene is named by the layer it holds, as the game builds its
// screens; a fade by the scene it leads to.
std::string Runner::sceneName(const engine::Scene* scene) {
    if (!scene) return "(none)";
    // The exact type is compared because a dynamic_cast would match subclasses too, and those have
    // class names of their own to show.
    if (typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty()) {
        return scene->getChildren().front()->typeName();
    }
    if (const auto* fade = dynamic_cast<const engine::TransitionFade*>(scene)) {
        return "TransitionFade to " + sceneName(fade->getInScene());
    }
    const char* raw = typeid(*scene).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so the text is released with free; if it fails, the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> nice(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && nice ? std::string(nice.get()) : std::string(raw);
}

void Runner::run(engine::Application& app) {
    engine::ScopedDeviceClock deviceClock(clock_);
    elapsed_ = 0;
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(options_.frame);
    app.launch();
    // The check comes before the first scene line and script event, so a refused run prints no
    // scene and plays nothing.
    if (launchCheck_ && !launchCheck_(launchRefusal_)) return;
    reportScene();
    const auto wallStart = std::chrono::steady_clock::now();
    const engine::WallTime start = *clock_.now();
    frames_ = 0;
    auto lastFrame = wallStart;
    stoppedEarly_ = false;
    while (elapsed_ < options_.seconds - 1e-9 && !director.isEnded()) {
        if (stop_ && *stop_) {
            stoppedEarly_ = true;
            break;
        }
        applyDue(app);
        director.step(kFrame);
        ++frames_;
        // Multiplying the frame count keeps rounding errors from adding up as repeated addition
        // would.
        elapsed_ = static_cast<double>(frames_) * kFrame;
        // The start's own microseconds are added before the split so that they carry: 990000 plus
        // 16667 after the first frame is 1006667, one second and 6667 microseconds.
        const auto micros = static_cast<int64_t>(std::llround(elapsed_ * 1e6)) + start.microseconds;
        clock_.set({start.seconds + micros / 1000000, static_cast<int32_t>(micros % 1000000)});
        reportScene();
        if (options_.realTime) {
            // The target is counted from the start of the run, so a slow frame is made up for by
            // shorter sleeps after it.
            std::this_thread::sleep_until(wallStart +
                                          std::chrono::microseconds(std::llround(elapsed_ * 1e6)));
        } else if (director.isAnimating() && engine::HttpClient::instance().pending() > 0) {
            // A reply on the wire takes wall time: game time may not race it.
            // A stopped director takes no reply in, so there is none to wait
            // for until it steps again.
            std::this_thread::sleep_until(lastFrame + kFrameWall);
        }
        lastFrame = std::chrono::steady_clock::now();
    }
    if (options_.dumpTree) print(engine::dumpTree(director.getRunningScene()));
}

std::string Runner::summary(const std::string& saveDir) const {
    char time[96];
    std::snprintf(time, sizeof time, "%.1f s of game time in %ld frames", elapsed_, frames_);
    return std::string("saucebridge: ") + (stoppedEarly_ ? "interrupted; " : "") + "ran " + time +
           "; last scene " + sceneName(lastScene_.get()) + "\nsaucebridge: saved in " + saveDir +
           "\nsaucebridge: --help shows how to run longer, play a script of touches, "
           "list scenes and show every log line\n";
}

void Runner::applyDue(engine::Application& app) {
    // An event at 0.51 s is not yet due after 30 steps (0.5 s) and plays after 31 (0.5167 s). The
    // allowance lets one whose time equals a frame's start play there despite rounding. next_
    // moves past each event as it is played, so none is played twice.
    while (next_ < script_.size() && script_[next_].at <= elapsed_ + 1e-9)
        apply(script_[next_++], app);
}

void Runner::apply(const ScriptEvent& e, engine::Application& app) {
    auto& input = engine::Director::instance().getEventDispatcher();
    using K = ScriptEvent::Kind;
    switch (e.kind) {
        // Both phases are queued before the same step, so a tap takes no game time; a hold needs
        // separate down and up lines.
        case K::Tap:
            input.queueTouches(engine::TouchPhase::Began, {{e.touchId, e.point}});
            input.queueTouches(engine::TouchPhase::Ended, {{e.touchId, e.point}});
            break;
        case K::Down: input.queueTouches(engine::TouchPhase::Began, {{e.touchId, e.point}}); break;
        case K::Move: input.queueTouches(engine::TouchPhase::Moved, {{e.touchId, e.point}}); break;
        case K::Up: input.queueTouches(engine::TouchPhase::Ended, {{e.touchId, e.point}}); break;
        case K::Cancel:
            input.queueTouches(engine::TouchPhase::Cancelled, {{e.touchId, e.point}});
            break;
        case K::Back:
            input.queueKey(engine::KeyCode::Back, true);
            input.queueKey(engine::KeyCode::Back, false);
            break;
        case K::Host: {
            const bool known = e.intArg    ? host_.fire(e.native, *e.intArg)
                               : e.textArg ? host_.fire(e.native, *e.textArg)
                                           : host_.fire(e.native);
            if (!known)
                print("script: no native method '" + escapedText(e.native) +
                      "' takes these arguments\n");
            break;
        }
        case K::Background: app.enterBackground(); break;
        case K::Foreground: app.enterForeground(); break;
    }
}

void Runner::reportScene() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (lastScene_ == scene) return;
    // Kept even when scene lines are off, because summary() names the last scene.
    lastScene_ = scene;
    if (!options_.printScenes) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", elapsed_);
    // Flushed at once, so that the lines keep their order with the log's
    // when both go to one pipe.
    print(std::string(stamp) + " scene " + sceneName(scene) + "\n");
}

void Runner::print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
}

}  // namespace runner
