// The bounds of saved ints by key form, and the match of a filled key to
// its form.
#include "data/SavedBounds.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/SavedKeys.h"

namespace {

using saved_bounds::Bounds;

// Holds must be true exactly when Hold returns its argument unchanged. A map id of 3 is above the
// maximum and is kept as 2, while a candy level of 0 rises to the minimum of 1.
TEST(SavedBoundsTest, HoldKeepsTheNearestBound) {
    const struct {
        Bounds bounds;
        int value;
        int kept;
        bool holds;
    } cases[] = {
        {saved_bounds::kCount, INT_MIN, 0, false}, {saved_bounds::kCount, -1, 0, false},
        {saved_bounds::kCount, 0, 0, true},        {saved_bounds::kCount, INT_MAX, INT_MAX, true},
        {saved_bounds::kMapId, -1, 0, false},      {saved_bounds::kMapId, 2, 2, true},
        {saved_bounds::kMapId, 3, 2, false},       {saved_bounds::kCandyLevel, 0, 1, false},
        {saved_bounds::kCandyLevel, 6, 5, false},  {saved_bounds::kHeroLevel, INT_MAX, 99, false},
        {saved_bounds::kLanguage, 4, 4, true},     {saved_bounds::kLanguage, 5, 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bounds.Hold(c.value), c.kept) << c.value;
        EXPECT_EQ(c.bounds.Holds(c.value), c.holds) << c.value;
    }
}

// A key matches when its text equals a form's and each %d is filled by an integer: at least one
// digit, with an optional minus sign. The whole key has to match, so a trailing underscore or a
// missing last letter gives no bounds. Forms with two numbers, such as party 1 and food 3, need
// both filled.
TEST(SavedBoundsTest, AFilledKeyFindsTheBoundsOfItsForm) {
    const struct {
        const char* key;
        bool bounded;
        int min;
        int max;
    } cases[] = {
        {"Game_Map_0_Money_Value", true, 0, INT_MAX},
        {"Game_Map_12_Money_Value", true, 0, INT_MAX},
        {"Game_Map_-1_Money_Value", true, 0, INT_MAX},  // a negative index is still the form
        {"Game_Scene_Gems_Value", true, 0, INT_MAX},
        {"Game_Game_Prop_Id_3_Save_Num", true, 0, INT_MAX},
        {"Save_Int_Clothing_Special_Debris_Num", true, 0, INT_MAX},
        {"Game_Award_Map_0_Now_Key_Num_Data", true, 0, INT_MAX},
        {"Game_Hero_Level", true, 1, 99},
        {"Game_Map_Select_Goto_Id", true, 0, 2},
        {"Game_Candies_Now_Level", true, 1, 5},
        {"Game_Party_ID_1_Food_3_Level", true, 0, 2},
        {"Game_Int_Scene_ID_4_Kitchen_0_Level", true, 0, 2},
        {"Game_Party_2_Award_Now_Lvel_Data", true, -1, 7},
        {"Game_Map__Money_Value", false, 0, 0},  // no digits
        {"Game_Map_1x_Money_Value", false, 0, 0},
        {"Game_Map_%d_Money_Value", false, 0, 0},  // the form itself is no filled key
        {"Game_Map_1_Money_Value_", false, 0, 0},
        {"Game_Hero_Leve", false, 0, 0},
        {"Ads_Video_Day_Num", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto bounds = saved_bounds::ForKey(c.key);
        // The assert ends the test at a mismatch and the next line skips keys without bounds, so
        // an empty optional is not dereferenced.
        ASSERT_EQ(bounds.has_value(), c.bounded) << c.key;
        if (!bounds) continue;
        EXPECT_EQ(bounds->min, c.min) << c.key;
        EXPECT_EQ(bounds->max, c.max) << c.key;
    }
}

// This lookup compares the unfilled text: a key with 1 in place of %d is not found here, though
// ForKey accepts it. A form that has no bounds also gives an empty result.
TEST(SavedBoundsTest, AFormIsLookedUpAsText) {
    EXPECT_EQ(saved_bounds::ForForm(saved_keys::kMapMoney)->min, 0);
    EXPECT_EQ(saved_bounds::ForForm(saved_keys::kHeroLevel)->max, 99);
    EXPECT_FALSE(saved_bounds::ForForm("Game_Map_1_Money_Value").has_value());
    EXPECT_FALSE(saved_bounds::ForForm(saved_keys::kVideoDayNum).has_value());
}

}  // namespace
