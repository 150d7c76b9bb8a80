/*
 * Chooses a locale name and turns it into a two-letter code with its Language value. The current
 * functions work the answer out afresh at each call, so a changed setting shows at once. The
 * setting is one shared string with no lock around it.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cstdlib>

namespace engine {
namespace {

std::string& languageSetting() {
    static std::string setting;
    return setting;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

Language languageOfCode(std::string_view code) {
    struct Entry {
        const char* code;
        Language language;
    };
    static constexpr Entry kLanguages[] = {
        {"en", Language::English},    {"zh", Language::Chinese},  {"ko", Language::Korean},
        {"th", Language::Thai},       {"ja", Language::Japanese}, {"fr", Language::French},
        {"de", Language::German},     {"es", Language::Spanish},  {"it", Language::Italian},
        {"pt", Language::Portuguese}, {"ru", Language::Russian},
    };
    for (const Entry& e : kLanguages) {
        if (code == e.code) return e.language;
    }
    return Language::Other;
}

}  // namespace

DeviceLanguage languageFromLocale(std::string_view locale) {
    // The language part ends at the territory, codeset or modifier.
    const size_t end = locale.find_first_of("_-.@");
    // With no separator, end is npos and the whole text is taken, so "th" stays "th" while
    // "ko_KR.UTF-8" gives "ko".
    const std::string_view lang = locale.substr(0, end);
    if (lang.size() != 2 || !isAsciiLetter(lang[0]) || !isAsciiLetter(lang[1])) return {};
    DeviceLanguage out;
    out.code = {lower(lang[0]), lower(lang[1])};
    // A two-letter code outside the table keeps its letters: "nl_NL" gives code "nl" with
    // Language::Other, not English.
    out.language = languageOfCode(out.code);
    return out;
}

void setLanguageSetting(std::string_view locale) {
    languageSetting() = std::string(locale);
}

DeviceLanguage currentDeviceLanguage() {
    if (!languageSetting().empty()) return languageFromLocale(languageSetting());
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first non-empty one decides even if it names no
        // language: LC_ALL=C gives English whatever LANG holds.
        if (value && *value) return languageFromLocale(value);
    }
    return {};
}

Language currentLanguage() {
    return currentDeviceLanguage().language;
}

std::string currentLanguageCode() {
    return currentDeviceLanguage().code;
}

}  // namespace engine
