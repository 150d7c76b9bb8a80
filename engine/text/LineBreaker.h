// Line breaking for labels.
//
// Lines end at '\n'. With a positive wrap width, a line that would grow
// wider breaks at its last break opportunity: after a space, between any
// two characters of a script written without spaces (see FontMetrics.h), or
// between any characters when `breakAnywhere`; never before a combining mark
// or after a Thai leading vowel. A line with no opportunity breaks before
// the character that overflows (a line keeps at least one character).
// Spaces at a break are dropped; a line's width leaves out its trailing
// spaces.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/FontMetrics.h"

namespace engine::text {

struct LineSpan {
    size_t begin = 0;  // byte offsets into the text
    size_t end = 0;
    float width = 0;
};

struct BreakOptions {
    float wrapWidth = 0;     // 0 or less: no wrapping
    float extraKerning = 0;  // between neighbouring characters
    bool breakAnywhere = false;
};

std::vector<LineSpan> breakLines(std::string_view text, FontMetrics& metrics,
                                 const BreakOptions& options);

}  // namespace engine::text
