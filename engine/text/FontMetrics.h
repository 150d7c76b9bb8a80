// Measuring text: advances, kerning and line heights of a font at a size.
//
// With a font file that FreeType can open, every number comes from the font
// (characters the font lacks fall back to the estimate). Without one (a
// missing or broken file, logged once per file), the estimate:
//   advance  0 for combining marks, 1.0 x size for wide characters (CJK,
//            kana, Hangul, full-width forms), 0.5 x size for the rest;
//   kerning  none;
//   line height  round(1.25 x size).
// Fonts are opened once and kept for the run.
#pragma once

#include <memory>
#include <string>

namespace engine::text {

class FontMetrics {
public:
    // Never null; `hasFont()` tells whether the font file was usable.
    static std::shared_ptr<FontMetrics> get(const std::string& fontFile, float size);

    virtual ~FontMetrics() = default;
    virtual bool hasFont() const = 0;
    virtual float advance(char32_t c) = 0;
    // Kerning between two neighbours (added to the left one's advance).
    virtual float kerning(char32_t left, char32_t right) = 0;
    virtual float lineHeight() const = 0;
    float size() const { return size_; }

    // The estimate, also used for characters a font lacks.
    static float estimatedAdvance(char32_t c, float size);
    static float estimatedLineHeight(float size);

    // Closes every font (tests that replace font files).
    static void clearCache();

protected:
    explicit FontMetrics(float size) : size_(size) {}

private:
    float size_;
};

// ---- character classes used by measuring and line breaking -----------------

bool isCombiningMark(char32_t c);
bool isWideCharacter(char32_t c);
// Scripts written without spaces between words (CJK, kana, Thai, Lao, Khmer,
// Myanmar): a line may break between any two of their characters.
bool isNoSpaceScript(char32_t c);
// Thai vowels written before their consonant; no break after them.
bool isThaiLeadingVowel(char32_t c);
bool isBreakingSpace(char32_t c);

}  // namespace engine::text
