// The headless game: options, the asset root, the save directory, the game's
// servers and the desktop host, then a run of GameApplication.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameApplication.h"
#include "app/HostCallbacks.h"
#include "app/HttpRequestFunc.h"
#include "app/runner/HostMethods.h"
#include "app/runner/RunScript.h"
#include "app/runner/Runner.h"
#include "app/runner/RunnerOptions.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/NetSettings.h"
#include "engine/resources/FileUtils.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBadUsage = 2;

// The sample pack installed beside the program, else the source tree's.
std::string defaultAssetRoot(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    const fs::path installed = exe.parent_path().parent_path() / "share/saucebridge/assets";
    if (fs::is_directory(installed, ec)) return installed.string();
    return SB_SOURCE_ASSET_DIR;
}

bool setUpFiles(const runner::RunnerOptions& options, const char* argv0, std::string& save,
                std::string& error) {
    const std::string assets =
        options.assetRoot.empty() ? defaultAssetRoot(argv0) : options.assetRoot;
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) {
        error = "the asset root '" + assets + "' is not a readable folder";
        return false;
    }
    engine::FileUtils::instance().setAssetRoot(assets);
    save = options.saveDir.empty() ? engine::KeyValueStore::defaultDirectory() : options.saveDir;
    fs::create_directories(save, ec);
    if (!fs::is_directory(save, ec)) {
        error = "the save folder '" + save + "' cannot be made";
        return false;
    }
    engine::FileUtils::instance().setWritablePath(save);
    engine::KeyValueStore::configureShared({save});
    return true;
}

bool readScript(const std::string& file, std::vector<runner::ScriptEvent>& events,
                std::string& error) {
    if (file.empty()) return true;
    std::string text;
    if (!engine::FileUtils::instance().readAbsolute(file, text)) {
        error = "the script '" + file + "' cannot be read";
        return false;
    }
    if (runner::parseRunScript(text, events, error)) return true;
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
    for (const std::string& line : runner::scriptableHostMethods(host)) std::cout << line << "\n";
    engine::setHostBridge(nullptr);
    return 0;
}

int badUsage(const std::string& error) {
    std::cerr << "saucebridge: " << error << "\n(saucebridge --help explains the options)\n";
    return kBadUsage;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    runner::RunnerOptions options;
    std::string error;
    switch (runner::parseRunnerOptions(args, options, error)) {
        case runner::ParseOutcome::Help:
            std::cout << runner::runnerUsage();
            return 0;
        case runner::ParseOutcome::Error:
            return badUsage(error);
        case runner::ParseOutcome::Run:
            break;
    }
    if (options.listHostMethods) return listHostMethods();
    std::vector<runner::ScriptEvent> script;
    std::string save;
    if (!readScript(options.scriptFile, script, error) ||
        !setServer(HttpRequestFunc::kWebHostEndpoint, options.webHost, 0, "--web-host", error) ||
        !setServer(HttpRequestFunc::kSaveServerEndpoint, options.saveServer,
                   HttpRequestFunc::kSaveServerPort, "--save-server", error) ||
        !setUpFiles(options, argv[0], save, error)) {
        return badUsage(error);
    }
    engine::DesktopHost host;
    engine::setHostBridge(&host);
    RegisterHostCallbacks();
    {
        GameApplication app;
        runner::Runner run(options, std::move(script), host, std::cout);
        run.run(app);
        app.terminate();
    }
    // Closes the shared store (it saves first) while the engine it hooks
    // into still lives; left to the exit, it would outlive the director.
    engine::KeyValueStore::configureShared({save});
    engine::setHostBridge(nullptr);
    return 0;
}
