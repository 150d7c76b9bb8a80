// A script of what the outside world does during a headless run: touches,
// the back key, host callbacks and application moves, at game times.
//
// One event a line: a time in seconds, an action and its words; '#' outside
// a quoted text starts a comment. A host text is either the rest of the line
// (words joined by single spaces) or one quoted text that keeps every space
// and '#' ("\"" and "\\" stand for a quote and a backslash). A UTF-8 byte
// order mark before the first line is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class DesktopHost;
}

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
    int line = 0;  // in the script's text, from 1
};

// Parses the whole text; events come out sorted by time (stable for equal
// times). Touch points are in design units and must lie within `visible`,
// the part of the design the frame shows. False with `error` naming the line
// on the first bad line; control bytes of a quoted word are escaped there.
bool parseRunScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error,
                    engine::Rect visible = {0, 0, 16384, 16384});

// Every host event names a native method registered on `host` and gives it
// the argument it takes; false with `error` naming the first line that does
// not.
bool checkHostEvents(const std::vector<ScriptEvent>& events, const engine::DesktopHost& host,
                     std::string& error);

// One line on the events at or after `seconds`, which the run will not
// reach (how many, from which line and time on); empty when there are none.
std::string eventsPastTheEnd(const std::vector<ScriptEvent>& events, double seconds);

// `text` with every control byte (below 0x20, and 0x7f) as "\xNN", for an
// error message that quotes it.
std::string escapedText(std::string_view text);

}  // namespace runner
