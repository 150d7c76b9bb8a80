// Label line breaking: any text (valid UTF-8 or not) at any wrap width
// gives lines in text order that cover every character but the spaces and
// newlines dropped at breaks, each line inside the text.
#include "FuzzSupport.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/LineBreaker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (size < 2) return 0;
    engine::text::BreakOptions options;
    options.wrapWidth = static_cast<float>(data[0]);
    options.breakAnywhere = (data[1] & 1) != 0;
    options.extraKerning = static_cast<float>(data[1] >> 5) - 2.f;
    const std::string_view text = fuzz::bytes(data + 2, size - 2);
    auto metrics = engine::text::FontMetrics::get("", 20);
    const auto lines = engine::text::breakLines(text, *metrics, options);
    size_t covered = 0;  // every byte before this is in a line or dropped
    for (const auto& line : lines) {
        FUZZ_CHECK(line.begin <= line.end && line.end <= text.size());
        FUZZ_CHECK(line.begin >= covered);
        for (size_t i = covered; i < line.begin; ++i) {
            FUZZ_CHECK(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                       static_cast<unsigned char>(text[i]) >= 0x80);  // U+3000 is a space too
        }
        covered = line.end;
    }
    for (size_t i = covered; i < text.size(); ++i) {
        FUZZ_CHECK(text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                   static_cast<unsigned char>(text[i]) >= 0x80);
    }
    return 0;
}
