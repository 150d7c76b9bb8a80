// Command-line options of the headless runner.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace runner {

struct RunnerOptions {
    engine::Size frame{1280, 720};
    std::string assetRoot;  // empty: the installed sample pack
    std::string saveDir;    // empty: the user's data directory
    double seconds = 30;    // game time to run
    bool realTime = false;  // pace frames to the wall clock
    std::string scriptFile;
    bool dumpTree = false;
    bool printScenes = false;
    bool listHostMethods = false;  // print the scriptable host methods, run nothing
    // The game's servers, "HOST[:PORT]" or "http://HOST[:PORT]"; empty: not
    // set, so their requests fail at once.
    std::string webHost;
    std::string saveServer;
};

enum class ParseOutcome { Run, Help, Error };

// Reads argv; on Error, `error` says what was wrong.
ParseOutcome parseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out,
                                std::string& error);

const char* runnerUsage();

}  // namespace runner
