/*
 * Measures text through objects shared by font file and size. FontMetrics::get looks in a registry
 * that lives for the whole run and, on a miss, opens the font and builds either a FreeType
 * measurer or one that works by estimate. Measurers of one font at different sizes share a single
 * FreeType face, so each sets its own size on the face before reading scaled numbers. The
 * character tests at the end feed the estimate here and the break rules in LineBreaker.cpp.
 */
#include "engine/text/FontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine::text {
namespace {

// Orders (font, size) keys as std::pair does, and lets a look-up by a
// string_view key copy no string.
struct MetricsKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        const std::string_view af = a.first;
        const std::string_view bf = b.first;
        if (af != bf) return af < bf;
        return a.second < b.second;
    }
};
using MetricsMap =
    std::map<std::pair<std::string, float>, std::shared_ptr<FontMetrics>, MetricsKeyLess>;

// One opened font file; its bytes stay alive as long as the face.
struct FontFile {
    // FT_New_Memory_Face reads from this buffer without copying it, so the string must not change
    // while the face is open.
    std::string bytes;
    FT_Face face = nullptr;
};

// The FreeType library and every font opened, freed together at exit.
class FontRegistry {
public:
    static FontRegistry& instance() {
        static FontRegistry registry;
        return registry;
    }

    // The faces go first: FT_Done_Face needs the library that FT_Done_FreeType tears down.
    ~FontRegistry() {
        clear();
        if (library_) FT_Done_FreeType(library_);
    }

    // Measurers by font and size; they point into `files_`, so `clear`
    // drops them first.
    MetricsMap& metrics() { return metrics_; }

    // Null when the file is missing or FreeType cannot open it (logged once).
    FontFile* open(const std::string& fontFile) {
        // A null entry counts as found, so a font that failed once is not read from disk again
        // until clear().
        const auto found = files_.find(fontFile);
        if (found != files_.end()) return found->second.get();
        auto file = std::make_unique<FontFile>();
        if (!FileUtils::instance().getContents(fontFile, file->bytes)) {
            warnOnce(fontFile, "file not found");
            files_[fontFile] = nullptr;
            return nullptr;
        }
        // The library starts with the first font file that could be read. If that fails it stays
        // null, and the next new font tries again.
        if (!library_ && FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        if (!library_ ||
            FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(file->bytes.data()),
                               static_cast<FT_Long>(file->bytes.size()), 0, &file->face) != 0) {
            warnOnce(fontFile, "not a font FreeType can read");
            files_[fontFile] = nullptr;
            return nullptr;
        }
        // The pointer is taken before the move empties `file`. The FontFile itself stays where it
        // is on the heap, so measurers can hold its address for as long as the map owns it.
        FontFile* result = file.get();
        files_[fontFile] = std::move(file);
        return result;
    }

    // Each face is closed while its bytes still exist; files_.clear() then frees them. Emptying
    // `warned_` lets a font that is still missing be logged again, and the library stays up for
    // the next open().
    void clear() {
        metrics_.clear();
        for (auto& entry : files_) {
            if (entry.second && entry.second->face) FT_Done_Face(entry.second->face);
        }
        files_.clear();
        warned_.clear();
    }

private:
    void warnOnce(const std::string& name, const char* problem) {
        if (warned_.insert(name).second) {
            logAt(LogLevel::Warn, "font: %s: %s, measuring by estimate", name.c_str(), problem);
        }
    }

    FT_Library library_ = nullptr;
    std::map<std::string, std::unique_ptr<FontFile>> files_;
    std::set<std::string> warned_;
    MetricsMap metrics_;
};

class EstimatedMetrics final : public FontMetrics {
public:
    explicit EstimatedMetrics(float size) : FontMetrics(size) {}
    bool hasFont() const override { return false; }
    float advance(char32_t c) override { return estimatedAdvance(c, size()); }
    float kerning(char32_t, char32_t) override { return 0; }
    float lineHeight() const override { return estimatedLineHeight(size()); }
};

class FreeTypeMetrics final : public FontMetrics {
public:
    FreeTypeMetrics(FontFile* file, float size) : FontMetrics(size), file_(file) {
        select();
        // These metrics belong to the size last set on the face, hence select() just before.
        // FreeType counts in 1/64 pixel: a height of 1920 gives 1920 / 64 = 30.
        const FT_Size_Metrics& m = file_->face->size->metrics;
        lineHeight_ =
            m.height > 0 ? static_cast<float>(m.height) / 64.f : estimatedLineHeight(size);
    }

    bool hasFont() const override { return true; }

    float advance(char32_t c) override {
        const auto cached = advances_.find(c);
        if (cached != advances_.end()) return cached->second;
        // The estimate stands unless the font has the glyph and it loads. Either result is cached,
        // so a character the font lacks is also looked up only once.
        float value = estimatedAdvance(c, size());
        const FT_UInt glyph = FT_Get_Char_Index(file_->face, c);
        if (glyph != 0) {
            select();
            // Without hinting the advance is not fitted to whole pixels: 840 / 64 gives 13.125.
            // Embedded bitmaps are skipped so that the scalable outline is measured.
            if (FT_Load_Glyph(file_->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
                value = static_cast<float>(file_->face->glyph->advance.x) / 64.f;
            }
        }
        advances_.emplace(c, value);
        return value;
    }

    // Gives 0 when the font has no kerning table, lacks either glyph, or the look-up fails. The
    // result is usually negative for pairs that close up: -96 / 64 moves the right character 1.5
    // pixels left. Unlike advances, pairs are not cached.
    float kerning(char32_t left, char32_t right) override {
        FT_Face face = file_->face;
        if (!FT_HAS_KERNING(face)) return 0;
        const FT_UInt a = FT_Get_Char_Index(face, left);
        const FT_UInt b = FT_Get_Char_Index(face, right);
        if (a == 0 || b == 0) return 0;
        select();
        FT_Vector delta{0, 0};
        if (FT_Get_Kerning(face, a, b, FT_KERNING_UNFITTED, &delta) != 0) return 0;
        return static_cast<float>(delta.x) / 64.f;
    }

    float lineHeight() const override { return lineHeight_; }

private:
    // Faces are shared between sizes: set ours before every FreeType call.
    void select() {
        // FreeType takes sizes in 1/64 point, so 12.5 becomes 800. At 72 dpi a point is a pixel. A
        // size that rounds to zero or less is measured as 64, one point.
        const auto size26 = static_cast<FT_F26Dot6>(std::lround(size() * 64.f));
        FT_Set_Char_Size(file_->face, 0, size26 > 0 ? size26 : 64, 72, 72);
    }

    FontFile* file_;
    float lineHeight_ = 0;
    // The character alone is enough as a key, because a measurer keeps one size for life.
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace

// Callers asking for the same font and size share one measurer and its cached advances. An empty
// name goes straight to the estimate without a warning. The estimate is cached like a real font,
// so a file that appears later is noticed only after clearCache().
std::shared_ptr<FontMetrics> FontMetrics::get(const std::string& fontFile, float size) {
    FontRegistry& registry = FontRegistry::instance();
    auto& cache = registry.metrics();
    const auto found = cache.find(std::pair<std::string_view, float>(fontFile, size));
    if (found != cache.end()) return found->second;
    FontFile* file = fontFile.empty() ? nullptr : registry.open(fontFile);
    std::shared_ptr<FontMetrics> metrics;
    if (file) {
        metrics = std::make_shared<FreeTypeMetrics>(file, size);
    } else {
        metrics = std::make_shared<EstimatedMetrics>(size);
    }
    cache.emplace(std::make_pair(fontFile, size), metrics);
    return metrics;
}

// Measurers handed out earlier point at fonts that are closed here, so holders must drop them and
// call get() again.
void FontMetrics::clearCache() {
    FontRegistry::instance().clear();
}

// At size 20, 'A' measures 10, U+4E2D measures 20 and the accent U+0301 measures 0.
float FontMetrics::estimatedAdvance(char32_t c, float size) {
    if (isCombiningMark(c)) return 0;
    return isWideCharacter(c) ? size : size * 0.5f;
}

// Halves round away from zero: size 10 gives 12.5 and so 13, size 24 gives 30.
float FontMetrics::estimatedLineHeight(float size) {
    return std::round(size * 1.25f);
}

// ---- character classes ------------------------------------------------------

bool isCombiningMark(char32_t c) {
    // The zero-width space and the two joiners at the end count as marks too: the estimate gives
    // them no width, and the line breaker keeps them with the character before unless that is a
    // breaking space.
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || c == 0x0EB1 || (c >= 0x0EB4 && c <= 0x0EBC) ||
           (c >= 0x0EC8 && c <= 0x0ECD) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B ||
           c == 0x200C || c == 0x200D;
}

// Half-width katakana, from U+FF61, lies outside these ranges and is estimated at half the size.
bool isWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// LineBreaker allows a break when either neighbour is in these ranges. Hangul syllables (U+AC00 to
// U+D7A3) are wide but not listed here, so Korean text wraps at its spaces.
bool isNoSpaceScript(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0EFF) ||  // Thai, Lao
           (c >= 0x1000 && c <= 0x109F) ||  // Myanmar
           (c >= 0x1780 && c <= 0x17FF) ||  // Khmer
           (c >= 0x2E80 && c <= 0x303F) ||  // CJK radicals, punctuation
           (c >= 0x3040 && c <= 0x33FF) ||  // kana, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// The second range holds the Lao vowels that behave the same way.
bool isThaiLeadingVowel(char32_t c) {
    return (c >= 0x0E40 && c <= 0x0E44) || (c >= 0x0EC0 && c <= 0x0EC4);
}

// The no-break space U+00A0 is left out, so it does not open a break by itself. '\n' is not
// needed: breakLines splits at it before these tests run.
bool isBreakingSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

}  // namespace engine::text
