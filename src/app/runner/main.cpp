// The headless game: options, the asset pack, the save folder, the game's
// servers and the desktop host, then a run of GameApplication and its
// summary.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameApplication.h"
#include "app/HostCallbacks.h"
#include "app/HttpRequestFunc.h"
#include "app/runner/HostMethods.h"
#include "app/runner/RunScript.h"
#include "app/runner/Runner.h"
#include "app/runner/RunnerFiles.h"
#include "app/runner/RunnerOptions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/NetSettings.h"
#include "engine/resources/FileUtils.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;
// The shell's status for a program ended by an interrupt.
constexpr int kInterrupted = 128 + SIGINT;
// Longer runs are named when they start, with how to end them sooner.
constexpr double kLongRunSeconds = 24 * 60 * 60;

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

std::string programPath(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    return exe.string();
}

bool setUpAssets(const runner::RunnerOptions& options, const char* argv0, std::string& error) {
    std::string root = options.assetRoot;
    if (root.empty() &&
        !runner::findAssetRoot(
            runner::assetCandidates(programPath(argv0), SB_BUILD_DIR, SB_SOURCE_ASSET_DIR), root,
            error)) {
        return false;
    }
    if (!runner::checkAssetPack(root, error)) return false;
    engine::FileUtils::instance().setAssetRoot(root);
    return true;
}

// `named` is the folder as the options or the environment name it (the
// name its errors use); `save` the same folder made absolute.
bool setUpSave(const runner::RunnerOptions& options, std::string& named, std::string& save,
               std::string& error) {
    named = options.saveDir;
    if (named.empty() &&
        !runner::defaultSaveDir([](const char* name) { return std::getenv(name); }, named, error)) {
        return false;
    }
    save = named;
    if (!runner::prepareSaveDir(named, error)) return false;
    std::error_code ec;
    const fs::path absolute = fs::absolute(save, ec);
    if (!ec) save = absolute.lexically_normal().string();
    engine::FileUtils::instance().setWritablePath(save);
    engine::KeyValueStore::configureShared({save});
    // Opened now, so a save another copy of the game holds stops the run. A
    // folder that takes no file refuses the lock too: the probe tells which.
    if (const std::string& refusal = engine::KeyValueStore::shared().refusal(); !refusal.empty()) {
        if (runner::probeSaveDir(named, error)) error = refusal;
        return false;
    }
    return true;
}

// Larger scripts are refused before they are read: a script is a list of
// touches, and a bigger one is a mistake (a wrong file) rather than a run.
constexpr std::uintmax_t kMaxScriptBytes = 8u << 20;

std::string tooLarge(const std::string& file, const std::string& size) {
    return "the script '" + file + "' holds " + size + " bytes; a script may hold at most " +
           std::to_string(kMaxScriptBytes) + " (8 MiB)";
}

bool readScriptText(const std::string& file, std::string& text, std::string& error) {
    if (file == "-") {
        char chunk[1 << 16];
        size_t got = sizeof chunk;
        while (text.size() <= kMaxScriptBytes && got == sizeof chunk) {
            got = std::fread(chunk, 1, sizeof chunk, stdin);
            text.append(chunk, got);
        }
        if (text.size() <= kMaxScriptBytes) return true;
        error = tooLarge("-", "more than " + std::to_string(kMaxScriptBytes));
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kMaxScriptBytes) {
        error = tooLarge(file, std::to_string(size));
        return false;
    }
    if (engine::FileUtils::instance().readAbsolute(file, text)) return true;
    error = "the script '" + file + "' cannot be read";
    return false;
}

// The part of the game's design that `frame` shows, in design units: where a
// touch can land.
engine::Rect visibleArea(engine::Size frame) {
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(frame);
    const DesignResolution design = GameApplication::DesignResolutionFor(frame);
    director.setDesignResolutionSize(design.size.width, design.size.height, design.policy);
    return {director.getVisibleOrigin(), director.getVisibleSize()};
}

bool readScript(const runner::RunnerOptions& options, std::vector<runner::ScriptEvent>& events,
                std::string& error) {
    const std::string& file = options.scriptFile;
    if (file.empty()) return true;
    std::string text;
    if (!readScriptText(file, text, error)) return false;
    if (runner::parseRunScript(text, events, error, visibleArea(options.frame))) return true;
    error = "the script '" + file + "': " + error;
    return false;
}

// "HOST[:PORT]" or "http://HOST[:PORT]"; without a port, `defaultPort`.
bool setServer(const char* name, const std::string& text, uint16_t defaultPort, const char* option,
               std::string& error) {
    if (text.empty()) return true;
    engine::NetSettings& net = engine::NetSettings::instance();
    const std::string url = text.find("://") == std::string::npos ? "http://" + text : text;
    if (!net.setEndpointFromUrl(name, url)) {
        error = std::string(option) + " wants HOST[:PORT], not '" + text + "'";
        return false;
    }
    engine::Endpoint endpoint = *net.endpoint(name);
    if (endpoint.port == 0 && defaultPort != 0) {
        endpoint.port = defaultPort;
        net.setEndpoint(name, endpoint);
    }
    return true;
}

// Registers the callbacks on a host of its own and lists what a script can
// call; no file or folder is touched.
int listHostMethods() {
    engine::DesktopHost host;
    engine::setHostBridge(&host);
    RegisterHostCallbacks();
    for (const std::string& line : runner::scriptableHostMethods(host))
        std::printf("%s\n", line.c_str());
    engine::setHostBridge(nullptr);
    return 0;
}

// Warnings and errors always; the rest with --log.
void routeLog(bool verbose) {
    engine::setLogSink([verbose](engine::LogLevel level, const std::string& line) {
        static constexpr const char* kLetters = "DIWE";
        if (!verbose && level < engine::LogLevel::Warn) return;
        std::fprintf(stderr, "[%c] %s\n", kLetters[static_cast<int>(level)], line.c_str());
    });
}

int badUsage(const std::string& error) {
    std::fprintf(stderr, "saucebridge: %s\n(saucebridge --help explains the options)\n",
                 error.c_str());
    return kBadUsage;
}

// Closes the shared store (it saves first) while the engine it hooks into
// still lives, on every way out of main once the save is set up; left to
// the exit, it would outlive the director.
// It points the shared store back at the save folder, so nothing at the
// exit opens one elsewhere.
struct SharedStoreCloser {
    const std::string& save;
    ~SharedStoreCloser() {
        if (!save.empty()) engine::KeyValueStore::configureShared({save});
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Line by line, so that scene lines and the summary keep their order
    // with the log's lines when both go to one pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<std::string> args(argv + 1, argv + argc);
    runner::RunnerOptions options;
    std::string error;
    switch (runner::parseRunnerOptions(args, options, error)) {
        case runner::ParseOutcome::Help: std::fputs(runner::runnerUsage(), stdout); return 0;
        case runner::ParseOutcome::Error: return badUsage(error);
        case runner::ParseOutcome::Run: break;
    }
    routeLog(options.verbose);
    if (options.listHostMethods) return listHostMethods();
    std::string namedSave;
    std::string save;
    SharedStoreCloser closeStore{save};
    std::vector<runner::ScriptEvent> script;
    if (!readScript(options, script, error) ||
        !setServer(HttpRequestFunc::kWebHostEndpoint, options.webHost, 0, "--web-host", error) ||
        !setServer(HttpRequestFunc::kSaveServerEndpoint, options.saveServer,
                   HttpRequestFunc::kSaveServerPort, "--save-server", error) ||
        !setUpAssets(options, argv[0], error) || !setUpSave(options, namedSave, save, error)) {
        return badUsage(error);
    }
    engine::DesktopHost host;
    engine::setHostBridge(&host);
    RegisterHostCallbacks();
    if (!runner::checkHostEvents(script, host, error)) {
        engine::setHostBridge(nullptr);
        return badUsage("the script '" + options.scriptFile + "': " + error);
    }
    if (const std::string late = runner::eventsPastTheEnd(script, options.seconds); !late.empty())
        std::fprintf(stderr, "saucebridge: warning: the script's %s\n", late.c_str());
    if (options.seconds > kLongRunSeconds) {
        std::fprintf(stderr,
                     "saucebridge: --seconds %g is %.0f days of game time; Ctrl-C ends the run "
                     "sooner, with its save and summary\n",
                     options.seconds, options.seconds / kLongRunSeconds);
    }
    bool stoppedEarly = false;
    std::string refusal;
    {
        GameApplication app;
        runner::Runner run(options, std::move(script), host, stdout);
        // Ctrl-C ends the frame in play; the game then saves and the summary
        // is printed as at the end of a whole run.
        run.stopOn(&interrupted);
        // The launch's save is the save folder's test: one that takes no
        // file stops the run before its first frame.
        run.checkLaunch([&](std::string& why) {
            return runner::takeLaunchSave(engine::KeyValueStore::shared(), namedSave, why);
        });
        std::signal(SIGINT, onInterrupt);
        run.run(app);
        std::signal(SIGINT, SIG_DFL);
        app.terminate();
        refusal = run.launchRefusal();
        if (refusal.empty()) {
            std::fputs(run.summary(save).c_str(), stdout);
            std::fflush(stdout);
        }
        stoppedEarly = run.stoppedEarly();
    }
    engine::setHostBridge(nullptr);
    if (!refusal.empty()) return badUsage(refusal);
    return stoppedEarly ? kInterrupted : 0;
}
