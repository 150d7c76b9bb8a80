#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::text::BreakOptions;
using engine::text::LineSpan;

// Every character its own advance and every pair its own kerning, so that a
// sum taken in another order or over other pairs shows.
class UnevenMetrics final : public engine::text::FontMetrics {
public:
    UnevenMetrics() : FontMetrics(20) {}
    bool hasFont() const override { return true; }
    float advance(char32_t c) override { return 3.1f + static_cast<float>(c % 7) * 1.37f; }
    float kerning(char32_t left, char32_t right) override {
        return static_cast<float>((left * 31 + right) % 5) * 0.29f - 0.5f;
    }
    float lineHeight() const override { return 25; }
};

// A single word without wrapping is measured on its own short path; a wrap
// wider than any line takes the general one. Both give the same lines to the
// last bit of the width, kerning and extra kerning included.
TEST(LineBreakerTest, AWordWithoutWrappingMeasuresAsTheGeneralPathDoes) {
    const std::string texts[] = {"7",
                                 "42",
                                 "1000",
                                 "x2!",
                                 "~{}|",
                                 "$1,250.75",
                                 "a b",
                                 "trailing ",
                                 " lead",
                                 "a\nb",
                                 "\x7f"
                                 "a",
                                 "caf\xc3\xa9",
                                 "Score:9",
                                 "!\"#%&'()*+-./:;<=>?@[\\]^_`"};
    UnevenMetrics metrics;
    for (const float extra : {0.f, 1.75f, -0.4f}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << '"' << text << "\" extra " << extra);
            BreakOptions none;
            none.extraKerning = extra;
            BreakOptions wide = none;
            wide.wrapWidth = 1e9f;
            const std::vector<LineSpan> plain = engine::text::breakLines(text, metrics, none);
            const std::vector<LineSpan> general = engine::text::breakLines(text, metrics, wide);
            ASSERT_EQ(plain.size(), general.size());
            for (size_t k = 0; k < plain.size(); ++k) {
                EXPECT_EQ(plain[k].begin, general[k].begin);
                EXPECT_EQ(plain[k].end, general[k].end);
                EXPECT_EQ(plain[k].width, general[k].width);  // the same sum, bit for bit
            }
        }
    }
}

TEST(LineBreakerTest, AWordIsOneLineOfItsWholeText) {
    UnevenMetrics metrics;
    const std::vector<LineSpan> lines = engine::text::breakLines("1234", metrics, {});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].begin, 0u);
    EXPECT_EQ(lines[0].end, 4u);
    float width = 0;
    for (const char32_t c : {U'1', U'2', U'3', U'4'}) width += metrics.advance(c);
    width += metrics.kerning('1', '2') + metrics.kerning('2', '3') + metrics.kerning('3', '4');
    EXPECT_NEAR(lines[0].width, width, 1e-4f);
    EXPECT_TRUE(engine::text::breakLines("", metrics, {}).empty());
}

}  // namespace
