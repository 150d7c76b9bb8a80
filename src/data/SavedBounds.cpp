/*
 * Looks up the limits of a saved int by the text of its key. One table pairs key forms with
 * bounds; ForForm compares the unfilled form with it, while ForKey matches a filled key against
 * each form through KeyHasForm and takes the first that fits. Both give nothing for a key without
 * an entry, which callers must treat as unbounded.
 */
#include "data/SavedBounds.h"

#include <cctype>

#include "data/SavedKeys.h"

namespace saved_bounds {

namespace {

struct Entry {
    const char* form;
    Bounds bounds;
};

// Read by GlobalDataSave (map, language), candy_machine::Level, the map's
// status bar (hero level), the goods tables and upgrade panel (goods levels)
// and the party's award level; the counters by every reader that adds to them.
constexpr Entry kTable[] = {
    {saved_keys::kMapId, kMapId},
    {saved_keys::kLanguage, kLanguage},
    {saved_keys::kCandiesLevel, kCandyLevel},
    {saved_keys::kHeroLevel, kHeroLevel},
    {saved_keys::kFoodLevel, kGoodsLevel},
    {saved_keys::kPartyFoodLevel, kGoodsLevel},
    {saved_keys::kKitchenLevel, kGoodsLevel},
    {saved_keys::kPartyKitchenLevel, kGoodsLevel},
    {saved_keys::kPartyAwardLevel, kPartyAward},
    {saved_keys::kHeroExp, kCount},
    {saved_keys::kMapMoney, kCount},
    {saved_keys::kGems, kCount},
    {saved_keys::kShellNum, kCount},
    {saved_keys::kDebrisNum, kCount},
    {saved_keys::kSpecialDebrisNum, kCount},
    {saved_keys::kPropNum, kCount},
    {saved_keys::kCandiesNum, kCount},
    {saved_keys::kMapKeyCount, kCount},
};

bool isDigit(char c) {
    // std::isdigit is undefined for negative values, which a plain char may hold.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool KeyHasForm(std::string_view key, std::string_view form) {
    size_t k = 0;
    size_t f = 0;
    while (f < form.size()) {
        if (form.substr(f, 2) == "%d") {
            if (k < key.size() && key[k] == '-') ++k;
            const size_t digits = k;
            while (k < key.size() && isDigit(key[k])) ++k;
            // At least one digit is required, so "Game_Map_-_Money_Value" doesn't match.
            if (k == digits) return false;
            f += 2;
            continue;
        }
        if (k >= key.size() || key[k] != form[f]) return false;
        ++k;
        ++f;
    }
    // Text left over means another key: "Game_Hero_Level2" doesn't have the form
    // "Game_Hero_Level".
    return k == key.size();
}

std::optional<Bounds> ForForm(std::string_view form) {
    for (const Entry& e : kTable) {
        if (form == e.form) return e.bounds;
    }
    return std::nullopt;
}

std::optional<Bounds> ForKey(std::string_view key) {
    for (const Entry& e : kTable) {
        if (KeyHasForm(key, e.form)) return e.bounds;
    }
    return std::nullopt;
}

}  // namespace saved_bounds
