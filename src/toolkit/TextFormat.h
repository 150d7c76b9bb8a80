// Fills the directives of a text that came from data (a dictionary entry, a
// key format) with typed values. The text is scanned here and never handed
// to printf as a format, so a hostile text cannot read or write memory.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct TextValue {
    enum class Kind { Int, Float };
    Kind kind = Kind::Int;
    int i = 0;
    double f = 0;

    static TextValue Int(int v) { return {Kind::Int, v, 0}; }
    static TextValue Float(double v) { return {Kind::Float, 0, v}; }
};

enum class TextFill {
    Exact,        // one directive per value
    AllowUnused,  // values beyond the directives are ignored (key formats)
};

// The text with every directive replaced, in order, by the next value:
// "%d" takes an int, "%f" and "%.Nf" (N one digit) a float, and "%%" gives
// "%". Any other directive, a value of the other kind, more directives than
// values or (with Exact) fewer give nothing, with one log line naming
// `context` and the text.
std::optional<std::string> FillText(std::string_view text, std::span<const TextValue> values,
                                    TextFill fill, std::string_view context);
