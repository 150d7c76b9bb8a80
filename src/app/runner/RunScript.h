// A script of what the outside world does during a headless run: touches,
// the back key, host callbacks and application moves, at game times.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace runner {

struct ScriptEvent {
    enum class Kind { Tap, Down, Move, Up, Cancel, Back, Host, Background, Foreground };
    double at = 0;  // seconds of game time
    Kind kind = Kind::Tap;
    int touchId = 0;
    engine::Vec2 point;
    std::string native;  // Host
    std::optional<int> intArg;
    std::optional<std::string> textArg;
};

// Parses the whole text; events come out sorted by time (stable for equal
// times). False with `error` naming the line on the first bad line.
bool parseRunScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error);

}  // namespace runner
