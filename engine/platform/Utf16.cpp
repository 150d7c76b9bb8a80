/*
 * Converts text between UTF-8 and UTF-16, one code point at a time. Malformed input does not stop
 * a conversion: U+FFFD takes its place and reading goes on. Each direction pairs a decoding step
 * with an encoding step, and surrogates appear only on the UTF-16 side.
 */
#include "engine/platform/Utf16.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Lead {
    size_t length;  // 0: not a lead byte
    char32_t bits;
    char32_t min;  // smallest code point of this length (shorter forms are malformed)
};

// The high bits give the sequence length and the rest are the first bits of the code point: 0xE2
// means three bytes and starts with 2. Continuation bytes and 0xF8 upwards match no form.
Lead leadOf(uint8_t b) {
    if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
    if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
    if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
    return {0, 0, 0};
}

// Decodes the code point at text[i] and moves i past it; malformed input
// gives U+FFFD and moves one byte.
char32_t decodeUtf8(std::string_view text, size_t& i) {
    const auto first = static_cast<uint8_t>(text[i]);
    if (first < 0x80) {
        ++i;
        return first;
    }
    const Lead lead = leadOf(first);
    char32_t cp = lead.bits;
    // The length is checked first, so the loop cannot read past the end of the text.
    bool ok = lead.length != 0 && i + lead.length <= text.size();
    for (size_t k = 1; ok && k < lead.length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        ok = (next & 0xC0) == 0x80;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0), values beyond Unicode's range and encoded
    // surrogates.
    ok = ok && cp >= lead.min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    // Moving a single byte after an error keeps what follows: E2 41 gives U+FFFD and then "A".
    i += ok ? lead.length : 1;
    return ok ? cp : kReplacement;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = decodeUtf8(text, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // Only a starting size: one unit can take up to three bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half was used with the high one, so it is skipped here.
            ++i;
        } else if (isHigh(u) || isLow(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace engine
