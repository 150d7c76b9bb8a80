// Helpers shared by GameControl's text, label, caption and plank files.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Types.h"

namespace engine {
class Label;
}

namespace toolkit {

inline constexpr const char* kDefaultDictionary = "SelectLevelInfo";

// The player's language (GameComData.LanguageId).
int LanguageId();
// "GameFonts/<name>.ttf".
std::string FontFile(std::string_view bareName);
// The font file of a language; "Fonts_Sea" for ids outside 0-4.
std::string LanguageFontFile(int languageId);

// The key of `keyFormat` with the given ints (-1 = absent) and then the
// language id: its "%d" are filled in order and "%%" gives "%"; values past
// the placeholders are ignored. A gap in the ints gives "null"; a format with
// more placeholders than values, or another directive, is used as it is
// (logged).
std::string BuildTextKey(const char* keyFormat, int k1, int k2, int k3);
// The text under `key` in "GameFonts/<dictionary>.xml", read anew; "" when
// the key or the file is missing.
std::string DictionaryText(const char* dictionary, std::string_view key);

// A TTF label of the text in the font file at the size.
engine::Label* MakeLabel(const std::string& text, const std::string& fontFile, int size);
// A label of the looked-up text in the language font.
engine::Label* DictionaryLabel(const char* dictionary, int size, const char* keyFormat, int k1,
                               int k2, int k3);

}  // namespace toolkit
