#include "app/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace runner {
namespace {

bool parseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool parseFrame(const std::string& text, engine::Size& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!parseDouble(text.substr(0, x), w) || !parseDouble(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

const char* runnerUsage() {
    return R"(usage: saucebridge [options]

Runs the game headless: the application is launched on a frame of the given
size and the engine is stepped at 60 frames per second.

  --frame WxH       frame size in pixels (default 1280x720)
  --assets DIR      asset root (default: the sample pack installed with the program)
  --save DIR        directory of the saved state (default: the user's data directory,
                    $SAUCEBRIDGE_DATA_DIR or ~/.local/share/saucebridge)
  --seconds N       run N seconds of game time (default 30)
  --realtime        pace frames to the wall clock (default: as fast as possible)
  --script FILE     feed touches, keys and host answers from FILE (see below)
  --dump            print the scene tree at the end
  --scenes          print a line whenever the running scene changes
  --host-methods    list the host methods a script can call ("NAME", "NAME int",
                    "NAME text") and exit
  --web-host H[:P]  the web host of the remote ad configuration (default: none,
                    so the request fails and the defaults apply; port 80)
  --save-server H[:P]
                    the cloud-save server (default: none; port 3080)
  --help            this text

Script lines (times are seconds of game time from launch; '#' starts a comment):
  T tap X Y                 touch down and up at design point (X, Y)
  T down ID X Y             touch ID down; also: move, up, cancel
  T back                    the back key
  T host NAME [int N | text WORDS...]
                            the host calls its native method NAME, for example
                            SucceedAdsVideoAwardJava (a video was watched) or
                            FailAdsVideoAwardJava int 1
  T background | foreground the application leaves or comes back

Exit status: 0 after the run, 2 for bad options or unreadable files.
)";
}

ParseOutcome parseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out,
                                std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") return ParseOutcome::Help;
        if (a == "--realtime") {
            out.realTime = true;
        } else if (a == "--dump") {
            out.dumpTree = true;
        } else if (a == "--scenes") {
            out.printScenes = true;
        } else if (a == "--host-methods") {
            out.listHostMethods = true;
        } else if (a == "--frame") {
            if (!value(v)) return ParseOutcome::Error;
            if (!parseFrame(v, out.frame)) {
                error = "--frame wants WIDTHxHEIGHT, for example 1280x720, not '" + v + "'";
                return ParseOutcome::Error;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return ParseOutcome::Error;
            if (!parseDouble(v, out.seconds) || out.seconds < 0) {
                error = "--seconds wants a number of seconds, not '" + v + "'";
                return ParseOutcome::Error;
            }
        } else if (a == "--assets") {
            if (!value(out.assetRoot)) return ParseOutcome::Error;
        } else if (a == "--save") {
            if (!value(out.saveDir)) return ParseOutcome::Error;
        } else if (a == "--script") {
            if (!value(out.scriptFile)) return ParseOutcome::Error;
        } else if (a == "--web-host") {
            if (!value(out.webHost)) return ParseOutcome::Error;
        } else if (a == "--save-server") {
            if (!value(out.saveServer)) return ParseOutcome::Error;
        } else {
            error = "unknown option '" + a + "'";
            return ParseOutcome::Error;
        }
    }
    return ParseOutcome::Run;
}

}  // namespace runner
