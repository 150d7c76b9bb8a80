/*
 * Checks how a locale name becomes a language, which source decides the device language, and how
 * the random streams are seeded, scripted and kept apart. The parser is tried alone on a table,
 * then through the process environment, with EnvGuard putting the variables back. Environment,
 * language setting and generators belong to the whole process, so expected random values come from
 * seeding, drawing, reseeding with the same number and drawing again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Random.h"

namespace engine {
namespace {

TEST(DeviceLanguage, ParsesLocaleNames) {
    // The code is the part before the first separator, in lower case: "TH_th" gives "th". An
    // unlisted two-letter code is kept beside Other, as for "vi_VN", while a first part that is
    // not two letters, such as "fil" or "1a", falls back to English.
    const std::pair<const char*, DeviceLanguage> cases[] = {
        {"ko_KR.UTF-8", {Language::Korean, "ko"}}, {"zh_CN", {Language::Chinese, "zh"}},
        {"zh-Hant-TW", {Language::Chinese, "zh"}}, {"th", {Language::Thai, "th"}},
        {"TH_th", {Language::Thai, "th"}},         {"en_US.UTF-8", {Language::English, "en"}},
        {"de_DE@euro", {Language::German, "de"}},  {"vi_VN", {Language::Other, "vi"}},
        {"C", {Language::English, "en"}},          {"POSIX", {Language::English, "en"}},
        {"C.UTF-8", {Language::English, "en"}},    {"", {Language::English, "en"}},
        {"1a_XX", {Language::English, "en"}},      {"fil_PH", {Language::English, "en"}},
    };
    for (const auto& [locale, want] : cases) {
        const DeviceLanguage got = languageFromLocale(locale);
        EXPECT_EQ(got.language, want.language) << locale;
        EXPECT_EQ(got.code, want.code) << locale;
    }
}

// Sets environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied at once because setenv may invalidate the pointer getenv
        // returned; nullopt records that the variable was not set.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvGuard() {
        // Newest first, because a name can be saved twice: the test below clears LANG and then
        // sets it, and only undoing in reverse ends on the value from before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DeviceLanguage, TheSettingWinsThenLcAllThenLcMessagesThenLang) {
    EnvGuard env;
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", nullptr);
    env.set("LANG", nullptr);
    EXPECT_EQ(currentLanguageCode(), "en");
    // From here on the weaker sources stay set, so a changed answer shows precedence and not just
    // presence.
    env.set("LANG", "th_TH.UTF-8");
    EXPECT_EQ(currentLanguage(), Language::Thai);
    env.set("LC_MESSAGES", "ja_JP");
    EXPECT_EQ(currentLanguageCode(), "ja");
    env.set("LC_ALL", "ko_KR");
    EXPECT_EQ(currentLanguage(), Language::Korean);
    setLanguageSetting("zh");
    EXPECT_EQ(currentLanguage(), Language::Chinese);
    // Hands the choice back to the environment, where LC_ALL still says Korean. EnvGuard does not
    // cover this setting, so it must be undone here.
    setLanguageSetting("");
    EXPECT_EQ(currentLanguage(), Language::Korean);
}

TEST(Random, DrawsFromTheProcessGeneratorByDefault) {
    std::srand(1234);
    const int expected[] = {std::rand(), std::rand(), std::rand()};
    seedRandom(1234);
    for (int want : expected) EXPECT_EQ(random(), want);
}

TEST(Random, AScriptGivesItsValuesInOrderAndRecordsSeeds) {
    {
        ScriptedRandom script{4, 1, 7};
        seedRandom(99);
        const int draws[] = {random(), random(), random(), random()};
        // The fourth draw starts the script over, giving 4 again.
        EXPECT_EQ(std::vector<int>(draws, draws + 4), (std::vector<int>{4, 1, 7, 4}));
        EXPECT_EQ(script.draws(), 4u);
        EXPECT_EQ(script.seeds(), std::vector<unsigned>{99});
    }
    // Uninstalled with the script: the process generator again.
    std::srand(5);
    const int expected = std::rand();
    seedRandom(5);
    EXPECT_EQ(random(), expected);
}

// Effect draws come from their own stream: drawing them moves nothing of the
// game's stream, and a script on either stream leaves the other alone.
TEST(Random, EffectDrawsAreAStreamOfTheirOwn) {
    seedRandom(77);
    const int game[] = {random(), random(), random()};
    seedRandom(77);
    // Uses up game[0]; the thousand effect draws must then leave game[1] next in line.
    random();
    for (int i = 0; i < 1000; ++i) {
        const int draw = effectRandom();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, RAND_MAX);
    }
    EXPECT_EQ(random(), game[1]);
    EXPECT_EQ(random(), game[2]);
    {
        ScriptedRandom effects({3, 9}, RandomStream::Effects);
        // Seeds the game's stream although a script sits on the effects, so random() below starts
        // again at game[0].
        seedRandom(77);
        EXPECT_EQ(effectRandom(), 3);
        EXPECT_EQ(random(), game[0]);
        EXPECT_EQ(effectRandom(), 9);
        EXPECT_EQ(effects.draws(), 2u);
    }
    ScriptedRandom script{5};
    EXPECT_NE(effectRandom(), 5);  // the effects' own generator again
    EXPECT_EQ(script.draws(), 0u);
}

}  // namespace
}  // namespace engine
