/*
 * Fills a text in one left-to-right pass. FillText copies the plain stretch before each '%',
 * readDirective classifies what follows, and the append helper for that kind writes the next
 * value. A mismatch leaves through refuse, which logs the reason and returns nullopt, so a refused
 * text gives the caller no partial result.
 */
#include "toolkit/TextFormat.h"

#include <charconv>
#include <cstdio>

#include "engine/base/Log.h"

namespace {

void appendInt(std::string& out, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars has room for every
    // value and its error code is not read.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void appendFloat(std::string& out, double value, int precision) {
    // The format is this literal; only the value comes from the caller.
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    // snprintf reports an error as a negative length; nothing is appended then.
    if (length <= 0) return;
    const size_t at = out.size();
    // The extra byte holds the NUL that snprintf writes, and the last resize cuts it off: 1.5 at
    // precision 2 has length 4, grows the string by 5 and leaves "1.50".
    out.resize(at + static_cast<size_t>(length) + 1);
    std::snprintf(out.data() + at, static_cast<size_t>(length) + 1, "%.*f", precision, value);
    out.resize(at + static_cast<size_t>(length));
}

// The directive at text[at] (a '%'): its length and the kind of value it
// takes, or length 0 for one we do not fill. "%%" has no kind.
struct Directive {
    size_t length = 0;
    bool literalPercent = false;
    TextValue::Kind kind = TextValue::Kind::Int;
    int precision = 6;
};

Directive readDirective(std::string_view text, size_t at) {
    // A '%' at the very end leaves rest empty, which matches no branch and yields length 0.
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('%')) return {2, true};
    if (rest.starts_with('d')) return {2, false, TextValue::Kind::Int};
    if (rest.starts_with('f')) return {2, false, TextValue::Kind::Float, 6};
    if (rest.size() >= 3 && rest[0] == '.' && rest[1] >= '0' && rest[1] <= '9' && rest[2] == 'f') {
        return {4, false, TextValue::Kind::Float, rest[1] - '0'};
    }
    return {};
}

std::optional<std::string> refuse(std::string_view context, std::string_view text,
                                  const char* why) {
    engine::log("TextFormat: %.*s: %s in \"%.*s\"; left unfilled", static_cast<int>(context.size()),
                context.data(), why, static_cast<int>(text.size()), text.data());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FillText(std::string_view text, std::span<const TextValue> values,
                                    TextFill fill, std::string_view context) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t next = 0;
    size_t from = 0;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', from)) {
        out.append(text, from, at - from);
        const Directive d = readDirective(text, at);
        if (d.length == 0) return refuse(context, text, "a directive that is not filled");
        from = at + d.length;
        if (d.literalPercent) {
            out.push_back('%');
            continue;
        }
        // Must come before values[next++], which would otherwise read past the span.
        if (next == values.size()) return refuse(context, text, "more directives than values");
        const TextValue& v = values[next++];
        if (v.kind != d.kind) return refuse(context, text, "a value of the wrong kind");
        if (v.kind == TextValue::Kind::Int) {
            appendInt(out, v.i);
        } else {
            appendFloat(out, v.f, d.precision);
        }
    }
    out.append(text.substr(from));
    if (fill == TextFill::Exact && next != values.size()) {
        return refuse(context, text, "fewer directives than values");
    }
    return out;
}
