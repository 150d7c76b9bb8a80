/*
 * FillText is given texts with printf-like directives and typed values, and must either return the
 * filled text or refuse it with a single log line. One table pairs each text with its values, fill
 * mode and expected result; a second test looks at what the refusal logs.
 */
#include "toolkit/TextFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

// Values are matched to directives in order and by type. Exact also demands equal numbers of both,
// while AllowUnused accepts spare values but still refuses a directive without one.
struct FillCase {
    const char* text;
    std::vector<TextValue> values;
    TextFill fill;
    std::optional<std::string> expected;  // nullopt: refused, with a log line
};

TEST(TextFormat, FillsOnlyItsOwnDirectivesFromTypedValues) {
    const TextValue i3 = TextValue::Int(3), i12 = TextValue::Int(12);
    const TextValue f = TextValue::Float(1.26);
    // The 2.5 row expects "2" because the tie rounds to the even digit. The lowest int is written
    // as a subtraction since 2147483648 itself does not fit an int.
    const std::vector<FillCase> cases = {
        {"Level %d", {i3}, TextFill::Exact, "Level 3"},
        {"%d/%d", {i3, i12}, TextFill::Exact, "3/12"},
        {"%d%% off", {i12}, TextFill::Exact, "12% off"},
        {"x%.1f", {f}, TextFill::Exact, "x1.3"},
        {"%f", {f}, TextFill::Exact, "1.260000"},
        {"%.0f s", {TextValue::Float(2.5)}, TextFill::Exact, "2 s"},
        {"no directive", {}, TextFill::Exact, "no directive"},
        {"-%d", {TextValue::Int(-2147483647 - 1)}, TextFill::Exact, "--2147483648"},
        // Hostile or broken texts: never filled.
        {"%s", {i3}, TextFill::Exact, std::nullopt},
        {"%n", {i3}, TextFill::Exact, std::nullopt},
        {"%x%d", {i3}, TextFill::Exact, std::nullopt},
        {"%5d", {i3}, TextFill::Exact, std::nullopt},
        {"%.10f", {f}, TextFill::Exact, std::nullopt},
        {"100%", {}, TextFill::Exact, std::nullopt},
        {"%d and %d", {i3}, TextFill::Exact, std::nullopt},     // too many directives
        {"only %d", {i3, i12}, TextFill::Exact, std::nullopt},  // too few directives
        {"plain", {i3}, TextFill::Exact, std::nullopt},
        {"%d", {f}, TextFill::Exact, std::nullopt},  // a float is not an int
        {"%f", {i3}, TextFill::Exact, std::nullopt},
        // Key formats may leave values unused, as long as no directive is left.
        {"Key_%d", {i3, i12}, TextFill::AllowUnused, "Key_3"},
        {"Key", {i3}, TextFill::AllowUnused, "Key"},
        {"Key_%d_Lang_%%d", {i3}, TextFill::AllowUnused, "Key_3_Lang_%d"},
        {"Key_%d_%d", {i3}, TextFill::AllowUnused, std::nullopt},
    };
    for (const FillCase& c : cases) {
        // A new capture for each row keeps the count to that row's own lines.
        engine::LogCapture log;
        const auto filled = FillText(c.text, c.values, c.fill, "test");
        EXPECT_EQ(filled, c.expected) << c.text;
        EXPECT_EQ(log.count(), c.expected ? 0u : 1u) << c.text;
    }
}

TEST(TextFormat, LogNamesTheContextAndTheText) {
    engine::LogCapture log;
    const TextValue one[] = {TextValue::Int(1)};
    EXPECT_FALSE(FillText("%s%s%s%n", one, TextFill::Exact, "Level_Info_Lang_2"));
    ASSERT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.contains("Level_Info_Lang_2"));
    // The refused text must show up unchanged, so the logging has to treat its directives as plain
    // data too.
    EXPECT_TRUE(log.contains("\"%s%s%s%n\""));
}

}  // namespace
