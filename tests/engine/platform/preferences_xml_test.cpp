#include "engine/platform/PreferencesXml.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

std::string fileWithFloat(const std::string& text) {
    return "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
           "    <float name=\"f\" value=\"" +
           text + "\" />\n</map>\n";
}

// A float the platform wrote comes back from the store's writer byte for
// byte: non-finite values, the point with at least one digit after it, and
// the exponent form outside 0.001 to 10000000.
TEST(PreferencesXmlTest, FloatsAreWrittenAsThePlatformSpellsThem) {
    const char* spellings[] = {
        "NaN",     "Infinity",     "-Infinity", "0.0",           "-0.0",  "1.0",    "1.5",
        "-0.1",    "0.001",        "123.456",   "9999999.0",     "1.0E7", "1.5E10", "1.0E-4",
        "-2.5E-6", "3.4028235E38", "1.4E-45",   "1.1754944E-38", "100.0", "0.75",   "2.0E-44"};
    for (const char* text : spellings) {
        SCOPED_TRACE(text);
        PreferenceMap values;
        const PreferencesParseResult parsed = parsePreferencesXml(fileWithFloat(text), values);
        ASSERT_TRUE(parsed.ok);
        ASSERT_EQ(parsed.skippedEntries, 0u);
        ASSERT_TRUE(std::holds_alternative<float>(values["f"]));
        EXPECT_EQ(writePreferencesXml(values), fileWithFloat(text));
    }
}

// Every float read back from what the writer made is the same float.
TEST(PreferencesXmlTest, EveryWrittenFloatReadsBackTheSame) {
    int checked = 0;
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 40503) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        PreferenceMap values{{"f", value}}, reread;
        const std::string file = writePreferencesXml(values);
        ASSERT_TRUE(parsePreferencesXml(file, reread).ok) << file;
        ASSERT_TRUE(std::holds_alternative<float>(reread["f"])) << file;
        const float back = std::get<float>(reread["f"]);
        if (std::isnan(value)) {
            ASSERT_TRUE(std::isnan(back)) << file;
        } else {
            ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << file;
        }
        ++checked;
    }
    EXPECT_GT(checked, 100000);
}

}  // namespace
}  // namespace engine
