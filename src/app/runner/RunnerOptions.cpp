/*
 * Turns the runner's arguments into a RunnerOptions by walking them once from left to right. Each
 * argument is matched by its whole text against a table of flags, which set a bool, and a table of
 * valued options, whose readers parse the next argument, store it and answer with an error text.
 * The walk ends at the first error or help request, so the options may then be half filled and are
 * meant to be dropped. The parsers for numbers, frame sizes, times and offsets take a text only
 * when all of it fits the form.
 */
#include "app/runner/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <functional>

#include "engine/platform/Clock.h"

namespace runner {
namespace {

// The whole text must be a number: from_chars skips no leading space and takes no plus sign, and
// the end test refuses "12x". "inf" and "nan" do parse, so isfinite turns them away. `out` may
// already be overwritten when the answer is false.
bool parseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// Exactly `digits` decimal digits at `at`.
bool digitsAt(const std::string& text, size_t at, size_t digits, int& out) {
    // Checked before any character is read, so callers may ask for a position past the end of a
    // short text.
    if (at + digits > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        // Builds the number from the left: "30" goes 3, then 3 * 10 + 0 = 30. Signs and spaces
        // fail the digit test above.
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Cuts at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a number. `out` changes only on success.
bool parseFrame(const std::string& text, engine::Size& out) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!parseDouble(text.substr(0, x), w) || !parseDouble(text.substr(x + 1), h)) return false;
    // Both ends are allowed, 1 and 16384, and fractions pass too.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// A flag sets a bool; a valued option reads the next argument and answers
// with an error text (empty when the value is good).
struct Flag {
    const char* name;
    // A pointer to a member, so one loop in parseRunnerOptions can set whichever bool the entry
    // names.
    bool RunnerOptions::*member;
};

// Two spellings may share a member, as --log and -v do. Names are matched in full, so a short form
// needs an entry of its own.
constexpr Flag kFlags[] = {
    {"--realtime", &RunnerOptions::realTime},  {"--dump", &RunnerOptions::dumpTree},
    {"--scenes", &RunnerOptions::printScenes}, {"--log", &RunnerOptions::verbose},
    {"-v", &RunnerOptions::verbose},           {"--host-methods", &RunnerOptions::listHostMethods},
};

using Reader = std::function<std::string(const std::string&, RunnerOptions&)>;

// An empty text is refused because an empty member already means that the option was not given.
// `what` begins the error: "--save wants a folder, not an empty text".
std::string nonEmpty(const std::string& value, std::string& into, const char* what) {
    if (value.empty()) return std::string(what) + ", not an empty text";
    into = value;
    return {};
}

// The table is built on the first call and kept for the rest of the run. Names must stay unique,
// since parseRunnerOptions does not stop at the first match and a second one would consume another
// argument.
const std::vector<std::pair<const char*, Reader>>& valueOptions() {
    static const std::vector<std::pair<const char*, Reader>> table = {
        {"--frame",
         [](const std::string& v, RunnerOptions& o) {
             return parseFrame(v, o.frame)
                        ? std::string()
                        : "--frame wants WIDTHxHEIGHT, for example 1280x720, not '" + v + "'";
         }},
        {"--seconds",
         [](const std::string& v, RunnerOptions& o) {
             // The number is parsed straight into the options, so "-5" is refused but leaves -5
             // behind; the error ends the parse. Zero is accepted.
             return parseDouble(v, o.seconds) && o.seconds >= 0
                        ? std::string()
                        : "--seconds wants a number of seconds, not '" + v + "'";
         }},
        {"--assets",
         [](const std::string& v, RunnerOptions& o) {
             return nonEmpty(v, o.assetRoot, "--assets wants a folder");
         }},
        {"--save",
         [](const std::string& v, RunnerOptions& o) {
             return nonEmpty(v, o.saveDir, "--save wants a folder");
         }},
        {"--script",
         [](const std::string& v, RunnerOptions& o) {
             return nonEmpty(v, o.scriptFile, "--script wants a file (or - for standard input)");
         }},
        {"--start-time",
         [](const std::string& v, RunnerOptions& o) {
             // The optional itself tells good from bad: a refused text leaves it empty.
             o.startLocal = parseLocalTime(v);
             return o.startLocal ? std::string()
                                 : "--start-time wants a local time YYYY-MM-DDTHH:MM, for example "
                                   "2026-03-01T20:30, not '" +
                                       v + "'";
         }},
        {"--utc-offset",
         [](const std::string& v, RunnerOptions& o) {
             o.utcOffset = parseUtcOffset(v);
             return o.utcOffset
                        ? std::string()
                        : "--utc-offset wants +HH:MM or -HH:MM (at most 14 hours), not '" + v + "'";
         }},
        {"--web-host",
         [](const std::string& v, RunnerOptions& o) {
             // Stored unchecked, and an empty text means no server. The form is judged later, when
             // main's setServer turns it into an endpoint.
             o.webHost = v;
             return std::string();
         }},
        {"--save-server",
         [](const std::string& v, RunnerOptions& o) {
             o.saveServer = v;
             return std::string();
         }},
    };
    return table;
}

}  // namespace

// The reading is counted as if it were UTC, so no time zone enters the result: "1970-01-02T00:01"
// gives 86400 + 60 = 86460.
std::optional<int64_t> parseLocalTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The length comes first because the fixed positions after it are read without a further
    // check.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || !digitsAt(text, 0, 4, year) || !digitsAt(text, 5, 2, month) ||
        !digitsAt(text, 8, 2, day) || !digitsAt(text, 11, 2, hour) ||
        !digitsAt(text, 14, 2, minute)) {
        return std::nullopt;
    }
    // The day has no upper limit here, since that depends on the month and year; the comparison
    // with the converted date settles it.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59)
        return std::nullopt;
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    // timegm, unlike mktime, ignores the machine's time zone and daylight saving, either of which
    // would shift the result.
    const int64_t seconds = timegm(&fields);
    // 31 February and the like come back as another day.
    const engine::LocalTime back = engine::civilTimeUtc(seconds);
    // For 2026-02-31 the date comes back as 3 March, so the month differs. Hour and minute were
    // held to their ranges above and cannot carry into the day.
    if (back.year != year || back.month != month || back.day != day) return std::nullopt;
    return seconds;
}

// "+05:30" is 5 * 60 + 30 = 330 minutes, or 19800 seconds; "-08" is -28800. Apart from the bare
// "0", a sign is required.
std::optional<int32_t> parseUtcOffset(const std::string& text) {
    if (text == "0") return 0;
    int hours = 0, minutes = 0;
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-') || !digitsAt(text, 1, 2, hours))
        return std::nullopt;
    // Minutes are optional, but the text must then be exactly three characters long, or six with
    // them.
    if (text.size() != 3 &&
        (text.size() != 6 || text[3] != ':' || !digitsAt(text, 4, 2, minutes))) {
        return std::nullopt;
    }
    // The limit is on the total, so +14:00 passes with 840 minutes and +14:01 does not.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) return std::nullopt;
    const int32_t seconds = (hours * 60 + minutes) * 60;
    // The sign is applied to the total. Put on the hours alone it would be lost for "-00:30",
    // which must give -1800.
    return text[0] == '-' ? -seconds : seconds;
}

// The defaults and option names are written out by hand here, so a change to RunnerOptions or to
// either table needs the same change in this text. A closing parenthesis directly followed by a
// double quote would end the raw string.
const char* runnerUsage() {
    return R"(usage: saucebridge [options]

Runs the game headless: the application is launched on a frame of the given
size and the engine is stepped at 60 frames per second. At the end a summary
goes to standard output; the game's warnings and errors go to standard error.

  --frame WxH       frame size in pixels (default 1280x720)
  --assets DIR      asset root (default: the sample pack installed with the program)
  --save DIR        folder of the saved state (default: $SAUCEBRIDGE_DATA_DIR, else
                    ~/.local/share/saucebridge, else $XDG_DATA_HOME/saucebridge)
  --seconds N       run N seconds of game time (default 30); Ctrl-C ends the run
                    sooner, with its save and summary
  --realtime        pace frames to the wall clock (default: as fast as possible,
                    but never faster than the wall clock while a request is in flight)
  --script FILE     feed touches, keys and host answers from FILE (at most 8 MiB),
                    or from standard input for - (see below)
  --start-time YYYY-MM-DDTHH:MM
                    the device's local time at launch (default: now); the device
                    clock then follows the game time
  --utc-offset +HH:MM
                    the device's offset from UTC (default: this machine's)
  --dump            print the scene tree at the end
  --scenes          print a line whenever the running scene changes
  --host-methods    list the host methods a script can call ("NAME", "NAME int",
                    "NAME text") and exit
  --log, -v         show every log line (default: only warnings and errors)
  --web-host H[:P]  the web host of the remote ad configuration (default: none,
                    so the request fails and the defaults apply; port 80)
  --save-server H[:P]
                    the cloud-save server (default: none; port 3080)
  --help            this text

Script lines (times are seconds of game time from launch; '#' starts a comment):
  T tap X Y                 touch down and up at (X, Y) in design units, inside the
                            visible area: 720 high, as wide as the frame's shape
                            makes it (1280 for 1280x720 and 2560x1440)
  T down ID X Y             touch ID down; also: move, up, cancel
  T back                    the back key
  T host NAME [int N | text WORDS... | text "QUOTED TEXT"]
                            the host calls its native method NAME, for example
                            SucceedAdsVideoAwardJava (a video was watched) or
                            FailAdsVideoAwardJava int 1; a quoted text keeps its
                            spaces and '#', with \" and \\ for a quote and a backslash
  T background | foreground the application leaves or comes back

Exit status: 0 after the run, 130 after Ctrl-C, 2 for bad options,
unreadable or bad files (a host call given an argument its method does not
take too), an asset folder that is not a pack and a save folder that cannot
be written.
)";
}

// `out` is not reset first: options not named keep the values it came with, and of a repeated
// valued option the last one counts.
ParseOutcome parseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& out,
                                std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Seen only where an option is expected: in "--save --help" the second word is the
        // folder's name. An error earlier on the line is reported instead of the help.
        if (a == "--help" || a == "-h") return ParseOutcome::Help;
        bool known = false;
        for (const Flag& f : kFlags) {
            if (a == f.name) out.*f.member = known = true;
        }
        // `a` stays bound to the option's own text while the reader below moves `i` on, so the
        // remaining comparisons still use the right name.
        for (const auto& [name, read] : valueOptions()) {
            if (a != name) continue;
            known = true;
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return ParseOutcome::Error;
            }
            // Stepping `i` keeps the value from being read as the next option. A value may start
            // with a dash, which "--script -" and "--utc-offset -08:00" rely on.
            error = read(args[++i], out);
            if (!error.empty()) return ParseOutcome::Error;
        }
        // "--seconds=5" ends here too, because the value must be an argument of its own.
        if (!known) {
            error = "unknown option '" + a + "'";
            return ParseOutcome::Error;
        }
    }
    return ParseOutcome::Run;
}

}  // namespace runner
