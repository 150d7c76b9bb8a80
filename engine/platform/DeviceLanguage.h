// The device's language: from a setting when one is given, else from the
// locale environment (LC_ALL, then LC_MESSAGES, then LANG), English when
// neither names a language.
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class Language {
    English,
    Chinese,
    Korean,
    Thai,
    Japanese,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Other,
};

struct DeviceLanguage {
    Language language = Language::English;
    std::string code = "en";  // two lower-case letters (ISO 639-1)
};

// Parses a locale name such as "ko_KR.UTF-8", "th", "zh-Hans" or "C".
// Anything without a two-letter language at its start is English.
DeviceLanguage languageFromLocale(std::string_view locale);

// Sets the language setting (a locale name or a code); empty clears it.
void setLanguageSetting(std::string_view locale);

// The setting when set, else the environment's locale.
DeviceLanguage currentDeviceLanguage();
Language currentLanguage();
std::string currentLanguageCode();

}  // namespace engine
