// The bounds the game's readers hold saved ints to, by key form (a constant
// of SavedKeys.h, its "%d" unfilled). A reader that holds its value names
// the bounds here, and the backup import holds each value it takes to the
// bounds of its key, so a value no reader would take is never stored.
// Counters of money and pieces (coins, gems, shells, debris, props, keys,
// experience) are never negative. A key with no entry has no bounds.
#pragma once

#include <climits>
#include <optional>
#include <string_view>

#include "data/GlobalRecords.h"

namespace saved_bounds {

struct Bounds {
    int min;
    int max;

    constexpr bool Holds(int value) const { return value >= min && value <= max; }
    constexpr int Hold(int value) const { return value < min ? min : (value > max ? max : value); }
};

inline constexpr Bounds kMapId{0, kMapCount - 1};
inline constexpr Bounds kLanguage{0, 4};
inline constexpr Bounds kCandyLevel{1, 5};
inline constexpr Bounds kHeroLevel{1, 99};
inline constexpr Bounds kGoodsLevel{0, 2};
inline constexpr Bounds kPartyAward{-1, 7};
inline constexpr Bounds kCount{0, INT_MAX};

// The bounds of a key form, compared as text ("Game_Map_%d_Money_Value").
std::optional<Bounds> ForForm(std::string_view form);

// The bounds of a filled key ("Game_Map_1_Money_Value"): a "%d" of a form
// matches an optional minus sign and one or more digits.
std::optional<Bounds> ForKey(std::string_view key);

// True when the filled key has the form (the match ForKey uses).
bool KeyHasForm(std::string_view key, std::string_view form);

}  // namespace saved_bounds
