/*
 * Decodes UTF-8 in one pass: the lead byte gives a length, the following bytes add their bits, and
 * a sequence that fails a check costs one byte.
 */
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence led by `lead`, 0 when it cannot lead one.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms; refusing them here is why the
    // overlong check below leaves out length 2.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::vector<CodePoint> decodeUtf8(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t len = sequenceLength(lead);
        if (len == 0 || i + len > text.size()) {
            out.push_back({kReplacement, i, 1});
            ++i;
            continue;
        }
        // Drops the length marker from the lead byte: for C3 A9 the mask is 0x1F, which leaves 3,
        // and the next byte makes it (3 << 6) | 0x29 = 0xE9.
        char32_t value = len == 1 ? lead : (lead & (0x7F >> len));
        bool valid = true;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            value = (value << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid.
        const bool overlong = (len == 3 && value < 0x800) || (len == 4 && value < 0x10000);
        if (!valid || overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            out.push_back({kReplacement, i, 1});
            // Only the lead is given up; the bytes after it are tried as leads, so a valid
            // character behind a cut-off sequence survives.
            ++i;
            continue;
        }
        out.push_back({value, i, len});
        i += len;
    }
    return out;
}

}  // namespace engine::text
