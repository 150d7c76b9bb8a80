#include "app/runner/RunScript.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

namespace runner {
namespace {

bool toDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool toInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

struct KindName {
    const char* word;
    ScriptEvent::Kind kind;
};

constexpr KindName kTouchKinds[] = {{"down", ScriptEvent::Kind::Down},
                                    {"move", ScriptEvent::Kind::Move},
                                    {"up", ScriptEvent::Kind::Up},
                                    {"cancel", ScriptEvent::Kind::Cancel}};

// The words after the time; false with a reason.
bool parseAction(const std::vector<std::string>& w, ScriptEvent& e, std::string& why) {
    const std::string& verb = w[1];
    auto point = [&](size_t at) {
        double x = 0, y = 0;
        if (w.size() != at + 2 || !toDouble(w[at], x) || !toDouble(w[at + 1], y)) return false;
        e.point = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    };
    if (verb == "tap") {
        e.kind = ScriptEvent::Kind::Tap;
        if (!point(2)) why = "tap wants X Y";
        return why.empty();
    }
    for (const KindName& k : kTouchKinds) {
        if (verb != k.word) continue;
        e.kind = k.kind;
        if (w.size() < 3 || !toInt(w[2], e.touchId) || !point(3)) why = verb + " wants ID X Y";
        return why.empty();
    }
    if (verb == "back" || verb == "background" || verb == "foreground") {
        e.kind = verb == "back" ? ScriptEvent::Kind::Back
                 : verb == "background" ? ScriptEvent::Kind::Background
                                        : ScriptEvent::Kind::Foreground;
        if (w.size() != 2) why = verb + " takes nothing after it";
        return why.empty();
    }
    if (verb == "host") {
        e.kind = ScriptEvent::Kind::Host;
        if (w.size() < 3) {
            why = "host wants a native method name";
            return false;
        }
        e.native = w[2];
        if (w.size() == 3) return true;
        if (w[3] == "int" && w.size() == 5) {
            int v = 0;
            if (!toInt(w[4], v)) why = "host ... int wants a 32-bit integer";
            e.intArg = v;
            return why.empty();
        }
        if (w[3] == "text" && w.size() >= 5) {
            std::string text;
            for (size_t i = 4; i < w.size(); ++i) text += (i > 4 ? " " : "") + w[i];
            e.textArg = text;
            return true;
        }
        why = "host NAME takes 'int N' or 'text WORDS...'";
        return false;
    }
    why = "unknown action '" + verb + "'";
    return false;
}

}  // namespace

bool parseRunScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error) {
    out.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        ScriptEvent e;
        std::string why;
        if (w.size() < 2 || !toDouble(w[0], e.at) || e.at < 0) {
            why = "a line starts with a time in seconds and an action";
        } else {
            parseAction(w, e, why);
        }
        if (!why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return true;
}

}  // namespace runner
