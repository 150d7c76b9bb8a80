// Saved keys of the device-clock timers and the video counters that more
// than one file reads or writes.
#pragma once

namespace timer_keys {

// These strings are the names that values are saved under, so changing one cuts the game off from
// what was stored under the old spelling.
inline constexpr const char* kVitNum = "Game_Vit_Now_Num";
inline constexpr const char* kVitTime = "Game_Vit_Time_Value";
inline constexpr const char* kVitSurplusTime = "Game_Vit_Surplus_Time_Value";
inline constexpr const char* kVitInfinityTime = "Game_Vit_Infinity_Time_Value";
inline constexpr const char* kVitSurplusInfinityTime = "Game_Vit_Surplus_Infinity_Time_Value";
inline constexpr const char* kCandiesTime = "Game_Candies_Time_Value";
inline constexpr const char* kCandiesSurplusTime = "Game_Candies_Surplus_Time_Value";
inline constexpr const char* kNewDay = "Game_Time_Bool_New_Day";
// A pattern, not a finished key: the %d takes an int, so 3 gives Game_Day_Ads_Movie_Num_Kind_Id_3
// and each number has its own counter.
inline constexpr const char* kDayAdsKindNum = "Game_Day_Ads_Movie_Num_Kind_Id_%d";
inline constexpr const char* kPartyChallengeNum = "Game_Party_Challenge_Num";
inline constexpr const char* kPartyBuyChallengeNum = "Game_Party_Buy_Challenge_Num";

inline constexpr const char* kVideoAwardId = "Game_Ads_Video_Award_Id";
inline constexpr const char* kVideoWaitTime = "Game_Time_Video_Wait_Time";
inline constexpr const char* kVideoWindowTime = "Time_Value_Play_Video";
inline constexpr const char* kInsertTime = "Time_Value_Play_Insert";
// Also a pattern; here the number sits in the middle, as in Ads_Clothing_3_Play_Num.
inline constexpr const char* kClothingVideoNum = "Ads_Clothing_%d_Play_Num";

}  // namespace timer_keys
