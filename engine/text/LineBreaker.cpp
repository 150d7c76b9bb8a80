#include "engine/text/LineBreaker.h"

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// What `c` adds to a line after `prev`: its advance, the pair's kerning and
// the extra spacing.
float advanceAfter(FontMetrics& metrics, const BreakOptions& options, char32_t prev, char32_t c) {
    return metrics.advance(c) + (metrics.kerning(prev, c) + options.extraKerning);
}

class Breaker {
public:
    Breaker(const std::vector<CodePoint>& cps, std::string_view text, FontMetrics& metrics,
            const BreakOptions& o)
        : cps_(cps), text_(text), metrics_(metrics), options_(o) {}

    // Breaks the paragraph [begin, end) of code points into `out`.
    void paragraph(size_t begin, size_t end, std::vector<LineSpan>& out) {
        size_t start = begin;
        do {
            const size_t cut = lineEnd(start, end);
            emit(start, cut, out);
            start = skipSpaces(cut, end);
        } while (start < end);
    }

private:
    char32_t at(size_t i) const { return cps_[i].value; }

    // The step from character i - 1 to i: kerning, spacing and i's advance.
    float step(size_t start, size_t i) const {
        const char32_t c = at(i);
        if (i > start && !isCombiningMark(c)) return advanceAfter(metrics_, options_, at(i - 1), c);
        return metrics_.advance(c);
    }

    bool canBreakBefore(size_t i) const {
        const char32_t prev = at(i - 1);
        const char32_t c = at(i);
        if (isBreakingSpace(prev)) return true;
        if (isCombiningMark(c) || isThaiLeadingVowel(prev)) return false;
        return options_.breakAnywhere || isNoSpaceScript(prev) || isNoSpaceScript(c);
    }

    // Where the line that starts at `start` ends (exclusive).
    size_t lineEnd(size_t start, size_t end) const {
        if (options_.wrapWidth <= 0) return end;
        float width = 0;
        size_t lastBreak = start;
        for (size_t i = start; i < end; ++i) {
            if (i > start && canBreakBefore(i)) lastBreak = i;
            width += step(start, i);
            if (i == start || isBreakingSpace(at(i)) || width <= options_.wrapWidth + 0.001f)
                continue;
            if (lastBreak > start) return lastBreak;
            return forcedCut(start, i);
        }
        return end;
    }

    // Before `i`, moved back so a combining mark keeps its base and a
    // leading vowel its consonant.
    size_t forcedCut(size_t start, size_t i) const {
        size_t j = i;
        while (j > start + 1 && (isCombiningMark(at(j)) || isThaiLeadingVowel(at(j - 1)))) --j;
        if (isCombiningMark(at(j)) || isThaiLeadingVowel(at(j - 1))) return i;
        return j;
    }

    size_t skipSpaces(size_t i, size_t end) const {
        while (i < end && isBreakingSpace(at(i))) ++i;
        return i;
    }

    void emit(size_t start, size_t cut, std::vector<LineSpan>& out) const {
        size_t last = cut;
        while (last > start && isBreakingSpace(at(last - 1))) --last;
        float width = 0;
        for (size_t i = start; i < last; ++i) width += step(start, i);
        const size_t begin = start < cps_.size() ? cps_[start].offset : text_.size();
        const size_t endByte = last > start ? cps_[last - 1].offset + cps_[last - 1].length : begin;
        out.push_back({begin, endByte, width});
    }

    const std::vector<CodePoint>& cps_;
    std::string_view text_;
    FontMetrics& metrics_;
    const BreakOptions& options_;
};

// Printable ASCII without spaces: a character a byte, and nothing in it
// ends, breaks or combines.
bool isPlainWord(std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c >= 0x7f) return false;
    }
    return true;
}

// The one line of a plain word without wrapping (a count, a score), summed
// as Breaker::emit sums it. `text` is not empty.
LineSpan plainWord(std::string_view text, FontMetrics& metrics, const BreakOptions& options) {
    float width = metrics.advance(static_cast<unsigned char>(text[0]));
    for (size_t i = 1; i < text.size(); ++i) {
        width += advanceAfter(metrics, options, static_cast<unsigned char>(text[i - 1]),
                              static_cast<unsigned char>(text[i]));
    }
    return {0, text.size(), width};
}

}  // namespace

std::vector<LineSpan> breakLines(std::string_view text, FontMetrics& metrics,
                                 const BreakOptions& options) {
    std::vector<LineSpan> lines;
    if (text.empty()) return lines;
    if (options.wrapWidth <= 0 && isPlainWord(text)) {
        lines.push_back(plainWord(text, metrics, options));
        return lines;
    }
    const std::vector<CodePoint> cps = decodeUtf8(text);
    Breaker breaker(cps, text, metrics, options);
    size_t begin = 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i].value != '\n') continue;
        if (i == begin) {
            const size_t byte = i < cps.size() ? cps[i].offset : text.size();
            lines.push_back({byte, byte, 0});  // an empty line
        } else {
            breaker.paragraph(begin, i, lines);
        }
        begin = i + 1;
    }
    return lines;
}

}  // namespace engine::text
