/*
 * Turns script text into events in time order: each line is split into words, its time is read,
 * and the action's words fill one event. A reason string, `why`, is passed down these steps; empty
 * means the line is good so far, and a non-empty one ends the parse with the line's number in
 * front. Parsing knows nothing of the host, so native names and argument forms are checked
 * afterwards against its registered methods. A separate pass tells which events a run of a given
 * length would not play.
 */
#include "app/runner/RunScript.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"

namespace runner {
namespace {

// The whole word has to be the number: "1.5s" stops before its end and fails. from_chars also
// accepts "inf" and "nan", which the isfinite test turns away, so later range comparisons and the
// sort see ordinary numbers.
bool toDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool toInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; a quoted word keeps its spaces and '#'. False
// with a reason for a quote left open or a stray character after one.
bool splitWords(const std::string& line, std::vector<Word>& out, std::string& why) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // getline cuts at the line feed alone, so a file with CRLF endings leaves a carriage
        // return on its lines; it counts as a blank here.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Word w{{}, true};
            for (++i;; ++i) {
                if (i >= line.size()) {
                    why = "a quoted text has no closing quote";
                    return false;
                }
                if (line[i] == '"') break;
                // Stepping over the backslash lets the next character be appended without being
                // taken for the closing quote: "a\"b" gives a"b. Before any other character the
                // backslash stays as written.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                w.text += line[i];
            }
            ++i;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                why = "a quoted text ends with its closing quote";
                return false;
            }
            out.push_back(std::move(w));
        } else {
            Word w;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#') {
                w.text += line[i++];
            }
            out.push_back(std::move(w));
        }
    }
    return true;
}

struct KindName {
    const char* word;
    ScriptEvent::Kind kind;
};

constexpr KindName kTouchKinds[] = {{"down", ScriptEvent::Kind::Down},
                                    {"move", ScriptEvent::Kind::Move},
                                    {"up", ScriptEvent::Kind::Up},
                                    {"cancel", ScriptEvent::Kind::Cancel}};

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool parseHost(const std::vector<Word>& w, ScriptEvent& e, std::string& why) {
    e.kind = ScriptEvent::Kind::Host;
    if (w.size() < 3 || w[2].quoted) {
        why = "host wants a native method name";
        return false;
    }
    e.native = w[2].text;
    if (w.size() == 3) return true;
    if (w[3].text == "int" && w.size() == 5) {
        int v = 0;
        if (!toInt(w[4].text, v)) why = "host ... int wants a 32-bit integer";
        e.intArg = v;
        return why.empty();
    }
    if (w[3].text == "text" && w.size() == 5 && w[4].quoted) {
        e.textArg = w[4].text;
        return true;
    }
    // Splitting has already dropped the original spacing, so the words are joined again with
    // single spaces: text a   b gives "a b". A 'text' with nothing after it makes four words and
    // falls through to the usage error.
    if (w[3].text == "text" && w.size() >= 5) {
        std::string text;
        for (size_t i = 4; i < w.size(); ++i) {
            if (w[i].quoted) {
                why = "a quoted host text stands alone after 'text'";
                return false;
            }
            text += (i > 4 ? " " : "") + w[i].text;
        }
        e.textArg = text;
        return true;
    }
    why = "host NAME takes 'int N', 'text WORDS...' or 'text \"QUOTED TEXT\"'";
    return false;
}

// The words after the time; false with a reason.
bool parseAction(const std::vector<Word>& w, ScriptEvent& e, engine::Rect visible,
                 std::string& why) {
    const std::string& verb = w[1].text;
    // Reads the two words from `at` on, which must be the last on the line. A malformed pair
    // returns false with `why` still empty, and the caller adds its usage text; a point outside
    // the area sets `why` itself, which the caller keeps.
    auto point = [&](size_t at) {
        double x = 0, y = 0;
        if (w.size() != at + 2 || !toDouble(w[at].text, x) || !toDouble(w[at + 1].text, y))
            return false;
        const double left = visible.origin.x, bottom = visible.origin.y;
        const double right = left + visible.size.width, top = bottom + visible.size.height;
        if (x < left || y < bottom || x > right || y > top) {
            why = "the point " + number(x) + " " + number(y) +
                  " lies outside the visible area (x " + number(left) + " to " + number(right) +
                  ", y " + number(bottom) + " to " + number(top) + ", in design units)";
            return false;
        }
        e.point = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    if (verb == "tap") {
        e.kind = ScriptEvent::Kind::Tap;
        if (!point(2) && why.empty()) why = "tap wants X Y";
        return why.empty();
    }
    for (const KindName& k : kTouchKinds) {
        if (verb != k.word) continue;
        e.kind = k.kind;
        if ((w.size() < 3 || !toInt(w[2].text, e.touchId) || !point(3)) && why.empty()) {
            why = verb + " wants ID X Y";
        }
        return why.empty();
    }
    if (verb == "back" || verb == "background" || verb == "foreground") {
        e.kind = verb == "back"         ? ScriptEvent::Kind::Back
                 : verb == "background" ? ScriptEvent::Kind::Background
                                        : ScriptEvent::Kind::Foreground;
        if (w.size() != 2) why = verb + " takes nothing after it";
        return why.empty();
    }
    if (verb == "host") return parseHost(w, e, why);
    why = "unknown action '" + escapedText(verb) + "'";
    return false;
}

const char* signatureOf(const ScriptEvent& e) {
    // The optionals are tested for presence, not value, so 'int 0' is still an int call.
    // Runner::apply picks its overload in the same order.
    return e.intArg    ? engine::jni::kIntArg
           : e.textArg ? engine::jni::kTextArg
                       : engine::jni::kNoArg;
}

const char* argumentOf(const std::string& signature) {
    if (signature == engine::jni::kIntArg) return "'int N'";
    if (signature == engine::jni::kTextArg) return "'text ...'";
    if (signature == engine::jni::kNoArg) return "nothing";
    return "no call from a script";
}

}  // namespace

bool parseRunScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error,
                    engine::Rect visible) {
    out.clear();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<Word> w;
        std::string why;
        // Blank and comment-only lines are skipped but still counted. A failed split can also
        // leave w empty, as a lone opening quote does; that line is not skipped, since splitWords
        // has returned false.
        if (splitWords(line, w, why) && w.empty()) continue;
        ScriptEvent e;
        e.line = number;
        if (!why.empty()) {
        } else if (w.size() < 2 || w[0].quoted || !toDouble(w[0].text, e.at) || e.at < 0) {
            why = "a line starts with a time in seconds and an action";
        } else if (w[1].quoted) {
            why = "unknown action '" + escapedText(w[1].text) + "'";
        } else {
            // The result is not needed: each failing path in parseAction and parseHost sets `why`,
            // and a new one must too, or its line would be accepted.
            parseAction(w, e, visible, why);
        }
        if (!why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        out.push_back(std::move(e));
    }
    // Runner::applyDue stops at the first event not yet due, so it needs this order. Stability
    // keeps lines with equal times as written: a down and then an up, both at 2, stay down first.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return true;
}

bool checkHostEvents(const std::vector<ScriptEvent>& events, const engine::DesktopHost& host,
                     std::string& error) {
    const auto& natives = host.natives();
    for (const ScriptEvent& e : events) {
        if (e.kind != ScriptEvent::Kind::Host) continue;
        const auto it = natives.find(e.native);
        if (it == natives.end()) {
            std::string known;
            for (const auto& [name, method] : natives) {
                if (method.signature != engine::jni::kTextQuery)
                    known += (known.empty() ? "" : ", ") + name;
            }
            error = "line " + std::to_string(e.line) + ": no host method '" +
                    escapedText(e.native) + "' (there are " + known + ")";
            return false;
        }
        if (it->second.signature != signatureOf(e)) {
            error = "line " + std::to_string(e.line) + ": host method '" + e.native + "' takes " +
                    argumentOf(it->second.signature) + ", not " + argumentOf(signatureOf(e));
            return false;
        }
    }
    return true;
}

std::string eventsPastTheEnd(const std::vector<ScriptEvent>& events, double seconds) {
    // The run's frames start at n / 60 s while that is before `seconds`; an
    // event is played at the start of the first frame at or after its time.
    const double frames = std::ceil(seconds * 60 - 1e-6);
    // With no frame at all, -1 lies before every parsed time, so every event counts as missed.
    const double lastStart = frames >= 1 ? (frames - 1) / 60 : -1;
    const ScriptEvent* first = nullptr;
    size_t count = 0;
    for (const ScriptEvent& e : events) {
        if (e.at <= lastStart + 1e-9) continue;
        // The earliest event is searched for, with the lower line winning a tie, so the events
        // need not come sorted.
        if (!first || e.at < first->at || (e.at == first->at && e.line < first->line)) first = &e;
        ++count;
    }
    if (!first) return "";
    const std::string end = " the end of the run (--seconds " + number(seconds) + ")";
    if (count == 1) {
        return "line " + std::to_string(first->line) + " at " + number(first->at) + " s lies past" +
               end + " and does not happen";
    }
    return std::to_string(count) + " lines from " + number(first->at) + " s on (the first line " +
           std::to_string(first->line) + ") lie past" + end + " and do not happen";
}

std::string escapedText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // byte; the cast keeps it as it is, while a tab becomes \x09.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02x", byte);
        out += code;
    }
    return out;
}

}  // namespace runner
