// Command-line options of the headless runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace runner {

struct RunnerOptions {
    engine::Size frame{1280, 720};
    std::string assetRoot;   // empty: the pack installed with the program
    std::string saveDir;     // empty: the user's data directory
    double seconds = 30;     // game time to run
    bool realTime = false;   // pace frames to the wall clock
    std::string scriptFile;  // "-": standard input
    bool dumpTree = false;
    bool printScenes = false;
    bool listHostMethods = false;  // print the scriptable host methods, run nothing
    bool verbose = false;          // every log line, not only warnings and errors
    // The device clock's local time at launch, as seconds since the epoch
    // of that wall-clock reading; empty: the system's time.
    std::optional<int64_t> startLocal;
    // The device's offset from UTC in seconds; empty: the machine's own.
    std::optional<int32_t> utcOffset;
    // The game's servers, "HOST[:PORT]" or "http://HOST[:PORT]"; empty: not
    // set, so their requests fail at once.
    std::string webHost;
    std::string saveServer;
};

enum class ParseOutcome { Run, Help, Error };

// Reads argv; on Error, `error` says what was wrong.
ParseOutcome parseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out,
                                std::string& error);

// "YYYY-MM-DDTHH:MM" as seconds since the epoch of that reading; empty when
// the text is not a real date and time of that form.
std::optional<int64_t> parseLocalTime(const std::string& text);
// "+HH:MM", "-HH:MM", "+HH", "-HH" or "0", at most 14 hours, as seconds.
std::optional<int32_t> parseUtcOffset(const std::string& text);

const char* runnerUsage();

}  // namespace runner
