/*
 * Parses attribute text strictly into numbers, flags, vectors and colours. Single numbers go
 * through parseNumber, and the composite parsers cut the text at commas and hand each piece to the
 * parsers for single values. The public parsers write `out` only on success, so a caller's default
 * survives bad text.
 */
#include "engine/editor/EditorValues.h"

#include <charconv>
#include <cmath>

namespace engine::editor_values {
namespace {

// Strips spaces and tabs only; a line break stays and makes the parse fail.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

template <typename T>
bool parseNumber(std::string_view text, T& out) {
    text = trim(text);
    // std::from_chars does not accept a leading plus sign, so "+5" is passed on as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `ec` reports text with no number and values out of range; the end test refuses leftovers
    // such as the "px" in "12px".
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Splits "a,b" at its only comma.
bool splitPair(std::string_view text, std::string_view& a, std::string_view& b) {
    // For "1,2,3" the pieces become "1" and "2,3" and the result is false, so the pieces count
    // only when this returns true.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    a = text.substr(0, comma);
    b = text.substr(comma + 1);
    return b.find(',') == std::string_view::npos;
}

}  // namespace

bool parseInt(std::string_view text, int& out) {
    return parseNumber(text, out);
}

bool parseFloat(std::string_view text, float& out) {
    float value = 0.f;
    // std::from_chars reads "inf" and "nan" as floats, hence the extra test.
    if (!parseNumber(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool parseBool(std::string_view text, bool& out) {
    text = trim(text);
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

bool parseByte(std::string_view text, uint8_t& out) {
    int value = 0;
    // The range is checked on the int, because narrowing first would turn 256 into 0.
    if (!parseInt(text, value) || value < 0 || value > 255) return false;
    out = static_cast<uint8_t>(value);
    return true;
}

bool parseVec2(std::string_view text, Vec2& out) {
    std::string_view a, b;
    Vec2 v;
    if (!splitPair(text, a, b) || !parseFloat(a, v.x) || !parseFloat(b, v.y)) return false;
    out = v;
    return true;
}

bool parseScale(std::string_view text, Vec2& out) {
    // The comma decides the form: "2" gives {2, 2}, while "2," goes to parseVec2 and fails on its
    // empty second half.
    if (text.find(',') != std::string_view::npos) return parseVec2(text, out);
    float s = 0.f;
    if (!parseFloat(text, s)) return false;
    out = {s, s};
    return true;
}

bool parseColor(std::string_view text, Color3B& out) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return false;
    std::string_view g, b;
    Color3B c;
    // "255,128,0" gives r from "255", then splitPair cuts "128,0" into g and b. Two or four
    // components fail in splitPair.
    if (!parseByte(text.substr(0, first), c.r) || !splitPair(text.substr(first + 1), g, b) ||
        !parseByte(g, c.g) || !parseByte(b, c.b)) {
        return false;
    }
    out = c;
    return true;
}

}  // namespace engine::editor_values
