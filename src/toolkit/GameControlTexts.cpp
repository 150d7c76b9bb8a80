// Dictionary lookups and the labels made straight from them.
#include <array>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/resources/TextDictionary.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"
#include "toolkit/TextFormat.h"

namespace {

// Marks an int that was not passed, so a real -1 cannot be part of a key.
constexpr int kAbsent = -1;

// The font of each language id.
constexpr std::array<const char*, 5> kLanguageFonts = {"fonts_cn", "Fonts_Sea", "Fonts_Sea",
                                                       "Fonts_ko", "Fonts_tha"};
constexpr const char* kOtherLanguageFont = "Fonts_Sea";

// The accepted key ints are a leading run: none, k1, k1 k2, or all three.
int leadingKeyInts(int k1, int k2, int k3) {
    // For example, (4, -1, -1) gives 1 and (4, 7, -1) gives 2, while (4, -1, 7) has a gap and
    // gives -1.
    if (k1 == kAbsent) return k2 == kAbsent && k3 == kAbsent ? 0 : -1;
    if (k2 == kAbsent) return k3 == kAbsent ? 1 : -1;
    return k3 == kAbsent ? 2 : 3;
}

// The dictionary text used as a format, filled with the values.
engine::Label* filledLabel(const char* dictionary, int size, const char* keyFormat,
                           std::span<const TextValue> values) {
    // No ints are passed on, so the language id is the only value for the key's format; the
    // caller's values go into the text found under that key, not into the key.
    const std::string key = toolkit::BuildTextKey(keyFormat, kAbsent, kAbsent, kAbsent);
    const std::string text = toolkit::DictionaryText(dictionary, key);
    const auto filled = FillText(text, values, TextFill::Exact, key);
    // If the values do not fit the text, the label shows the text unfilled, placeholders included,
    // rather than nothing.
    return toolkit::MakeLabel(filled ? *filled : text,
                              toolkit::LanguageFontFile(toolkit::LanguageId()), size);
}

}  // namespace

namespace toolkit {

int LanguageId() {
    return GameComData.LanguageId;
}

std::string FontFile(std::string_view bareName) {
    std::string file = "GameFonts/";
    file.append(bareName);
    file.append(".ttf");
    return file;
}

std::string LanguageFontFile(int languageId) {
    // The range is tested before the cast to an index: -1 or 5 takes the fallback font instead of
    // reading outside the array.
    const bool known = languageId >= 0 && languageId < static_cast<int>(kLanguageFonts.size());
    return FontFile(known ? kLanguageFonts[static_cast<size_t>(languageId)] : kOtherLanguageFont);
}

// With k1 = 3, the other ints absent and language 2, the values are 3 and 2, so "Name_%d_%d"
// becomes "Name_3_2". With no ints, "Name_%d" becomes "Name_2".
std::string BuildTextKey(const char* keyFormat, int k1, int k2, int k3) {
    const int given = leadingKeyInts(k1, k2, k3);
    if (given < 0) return "null";
    // The given ints, then the language id in the place after them.
    std::array<TextValue, 4> values = {TextValue::Int(k1), TextValue::Int(k2), TextValue::Int(k3),
                                       TextValue::Int(0)};
    // The language id overwrites the first absent int, or takes the fourth place when all three
    // are given. Only the values up to and including it are passed on, so no -1 marker reaches the
    // key.
    values[static_cast<size_t>(given)] = TextValue::Int(LanguageId());
    const std::string_view format = keyFormat ? keyFormat : "";
    // Unused values are allowed, so a format without a place for the language id still works as a
    // fixed key.
    const auto key = FillText(format, std::span(values).first(static_cast<size_t>(given) + 1),
                              TextFill::AllowUnused, "text key");
    return key ? *key : std::string(format);
}

std::string DictionaryText(const char* dictionary, std::string_view key) {
    std::string file = "GameFonts/";
    file.append(dictionary ? dictionary : "");
    file.append(".xml");
    const auto texts = engine::TextDictionary::shared(file);
    // The text is copied while `texts` still holds the dictionary, so the caller's string does not
    // depend on it.
    return std::string(texts->get(key));
}

engine::Label* MakeLabel(const std::string& text, const std::string& fontFile, int size) {
    return engine::Label::createWithTTF(text, fontFile, static_cast<float>(size));
}

// Key and font both follow the current language, so the text looked up and the font it is drawn in
// match.
engine::Label* DictionaryLabel(const char* dictionary, int size, const char* keyFormat, int k1,
                               int k2, int k3) {
    const std::string key = BuildTextKey(keyFormat, k1, k2, k3);
    return MakeLabel(DictionaryText(dictionary, key), LanguageFontFile(LanguageId()), size);
}

}  // namespace toolkit

engine::Label* GameControl::GetLabelUtilsName(const char* dictionary, int size,
                                              const char* keyFormat, int k1, int k2, int k3) {
    return toolkit::DictionaryLabel(dictionary, size, keyFormat, k1, k2, k3);
}

engine::Label* GameControl::GetLabelUtilsNameNoXml(int size, const char* keyFormat, int k1, int k2,
                                                   int k3) {
    return toolkit::DictionaryLabel(toolkit::kDefaultDictionary, size, keyFormat, k1, k2, k3);
}

engine::Label* GameControl::AddLabelParentChild(engine::Node* parent, const char* dictionary,
                                                int size, const char* keyFormat) {
    engine::Label* label =
        toolkit::DictionaryLabel(dictionary, size, keyFormat, kAbsent, kAbsent, kAbsent);
    // Without a parent the label is still made and returned, and adding it is left to the caller.
    // Under a parent it gets z-order 2.
    if (parent) parent->addChild(label, 2);
    return label;
}

engine::Label* GameControl::GetLabelUtilsNameNum(const char* dictionary, int size,
                                                 const char* keyFormat, int first, int second) {
    const std::array<TextValue, 2> values = {TextValue::Int(first), TextValue::Int(second)};
    // A second value of -1 means the text has one placeholder: 3 and 5 fill "%d/%d" as "3/5",
    // while 3 and -1 fill "%d" as "3". The first value is passed on even when it is -1.
    return filledLabel(dictionary, size, keyFormat,
                       std::span(values).first(second == kAbsent ? 1 : 2));
}

engine::Label* GameControl::GetLabelUtilsNameNum(const char* dictionary, int size,
                                                 const char* keyFormat, float first, float second) {
    const std::array<TextValue, 2> values = {TextValue::Float(first), TextValue::Float(second)};
    // Comparing floats exactly works here because -1.0f is a marker passed as it is, not a
    // computed result.
    return filledLabel(dictionary, size, keyFormat,
                       std::span(values).first(second == -1.0f ? 1 : 2));
}

// languageId picks only the font. The key is looked up as given, with no language id filled in, so
// it must already name the entry for the wanted language.
engine::Label* GameControl::GetFontsLangName(int languageId, const char* key, int size) {
    const std::string text = toolkit::DictionaryText(toolkit::kDefaultDictionary, key ? key : "");
    return toolkit::MakeLabel(text, toolkit::LanguageFontFile(languageId), size);
}
