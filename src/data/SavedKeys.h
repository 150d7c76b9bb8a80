// Every key the game saves under in the key-value store, in one place: the
// code names these constants and spells no key itself (tools/check-keys
// enforces it). A "%d" is filled in by the saved-value calls, in order, with
// their int arguments (house, party, level, slot ... as each comment says).
// The strings are what existing save files hold: never change one.
#pragma once

namespace saved_keys {

// ---- where the player is and the settings ---------------------------------
inline constexpr const char* kNowSceneId = "Game_Now_Scene_Id";
// Bounded to 0 up to kMapCount - 1, the range CurrentMapIndex accepts.
inline constexpr const char* kMapId = "Game_Map_Select_Goto_Id";
// Holds an int despite the word String in the key; its bounds are 0-4.
inline constexpr const char* kLanguage = "Game_Language_String";
inline constexpr const char* kMusicOn = "Game_Setting_Set_Music";
inline constexpr const char* kSoundOn = "Game_Setting_Set_Sound";
// The trailing 2 is plain text of the key, not an argument: only "%d" is replaced.
inline constexpr const char* kTrashTwoTaps = "Game_Setting_Set_Trash2";
inline constexpr const char* kFirstStartDone = "Cooking_Save_Data";
inline constexpr const char* kSaveVersion = "Save_Int_Up_Versions_Number_Zero";
inline constexpr const char* kBackgroundStamp = "Time_Value_Map_Background_Updata";

// ---- tutorials (teach id; party, step) ------------------------------------
inline constexpr const char* kTeachPending = "Game_Teach_Id_%d_Sign";
// Party first, then step: party 1, step 4 gives "Game_Teach_Party_1_Sign_4". Swapped arguments
// still build a valid key, so nothing would report the mistake.
inline constexpr const char* kPartyTeach = "Game_Teach_Party_%d_Sign_%d";
// The word House keeps these marks apart from those of a party with the same number.
inline constexpr const char* kHouseTeachSign = "Game_Teach_House_%d_Sign_%d";

// ---- houses, levels and map (house, level / map) --------------------------
inline constexpr const char* kLevelStarState = "Game_Scene_ID_%d_Level_%d_Star_State";
// Written Scene_%d, without the ID_ of kLevelStarState, so neither key can be made from the other
// by changing its ending.
inline constexpr const char* kKeyGot = "Game_Scene_%d_Level_%d_Key_Get_Sign";
// The spelling Lvel belongs to the stored key; with it corrected, reads would miss existing values
// and give the default.
inline constexpr const char* kHouseAwardLevel = "Game_Award_Scene_%d_Now_Lvel_Data";
inline constexpr const char* kGoodGameSign = "Good_Game_Show_Sign";
inline constexpr const char* kHousePinkClear = "Bool_House_Id_%d_Pink_Clear";
inline constexpr const char* kClearedHouses = "Game_Clear_Scene_House_Num";
inline constexpr const char* kMapButton = "Game_Map_Clear_Lock_Button_Id_%d";
inline constexpr const char* kMapKeyCount = "Game_Award_Map_%d_Now_Key_Num_Data";
// Each map has its own amount, whereas kGems takes no argument and is a single amount. Both are
// bounded to 0 and above.
inline constexpr const char* kMapMoney = "Game_Map_%d_Money_Value";
inline constexpr const char* kGems = "Game_Scene_Gems_Value";
inline constexpr const char* kMapShowPopId = "Map_Show_Pop_Id";
inline constexpr const char* kMapViewPost = "Game_Map_View_Id_%d_Post";
// Bounds are 1-99, so Hold turns a stored 0 into 1.
inline constexpr const char* kHeroLevel = "Game_Hero_Level";
inline constexpr const char* kHeroExp = "Game_Hero_NowExp_Value";

// ---- foods and kitchens (house or party, food or kitchen) -----------------
inline constexpr const char* kFoodClear = "Game_Scene_ID_%d_Food_ID_%d";
inline constexpr const char* kPartyFoodClear = "Game_Party_ID_%d_Food_ID_%d";
inline constexpr const char* kKitchenClear = "Game_Bool_Scene_ID_%d_Kitchen_ID_%d";
inline constexpr const char* kPartyKitchenClear = "Game_Bool_Party_ID_%d_Kitchen_ID_%d";
// Bounds are 0-2, as for the three level keys that follow. Food_%d here against Food_ID_%d in
// kFoodClear keeps level and mark apart: "Game_Scene_ID_1_Food_2_Level" and
// "Game_Scene_ID_1_Food_ID_2".
inline constexpr const char* kFoodLevel = "Game_Scene_ID_%d_Food_%d_Level";
inline constexpr const char* kPartyFoodLevel = "Game_Party_ID_%d_Food_%d_Level";
// Has Int where kKitchenClear has Bool, besides the different ending, so a kitchen's level and its
// mark are separate entries.
inline constexpr const char* kKitchenLevel = "Game_Int_Scene_ID_%d_Kitchen_%d_Level";
inline constexpr const char* kPartyKitchenLevel = "Game_Int_Party_ID_%d_Kitchen_%d_Level";
// One-shot marks: the cleared-goods sparkle and the map's new-goods hints.
inline constexpr const char* kFoodClearParticle = "Game_Scene_ID_%d_Food_%d_Clear_Particle";
// Uses House_Id where kFoodClear uses Scene_ID, so this mark can be set without touching the other
// one for the same food.
inline constexpr const char* kMapFoodClear = "Game_House_Id_%d_Food_%d_Clear";
inline constexpr const char* kMapKitchenClear = "Game_House_Id_%d_Kitchen_%d_Clear";
inline constexpr const char* kPartyMapFoodClear = "Game_Party_Id_%d_Food_%d_Clear";
inline constexpr const char* kPartyMapKitchenClear = "Game_Party_Id_%d_Kitchen_%d_Clear";

// ---- special customers (house; party, slot) --------------------------------
inline constexpr const char* kHousePinkTime = "Int_House_%d_Pink_People_Time";
inline constexpr const char* kHousePinkIndex = "Int_House_%d_Pink_IndexId";
inline constexpr const char* kHousePinkOrder = "Int_House_%d_Pink_OrderId";
inline constexpr const char* kHousePinkFailure = "Int_House_%d_Pink_Failure";
// Needs party and slot, where the house keys above need the house alone: party 0, slot 2 gives
// "Game_Party_0_Pink_2_People_Time".
inline constexpr const char* kPartyPinkTime = "Game_Party_%d_Pink_%d_People_Time";
inline constexpr const char* kPartyPinkIndex = "Game_Party_%d_Pink_%d_IndexId";
inline constexpr const char* kPartyPinkOrder = "Game_Party_%d_Pink_%d_OrderId";
inline constexpr const char* kPartyPinkFailure = "Game_Party_%d_Pink_%d_Failure";
// Takes the party alone, so its slots share one time, while the three keys below hold a value per
// slot. Passing a slot here is one argument too many, and buildKey then refuses the key.
inline constexpr const char* kBattleTime = "Game_Party_%d_Battle_People_Time";
inline constexpr const char* kBattleIndex = "Game_Party_%d_Battle_%d_IndexId";
inline constexpr const char* kBattleOrder = "Game_Party_%d_Battle_%d_OrderId";
inline constexpr const char* kBattleFailure = "Game_Party_%d_Battle_%d_Failure";

// ---- party venues (party) --------------------------------------------------
inline constexpr const char* kPartyLevel = "Game_Party_%d_Now_Level";
// Bounds are -1 to 7. A stored -1 is an ordinary value; it is only as a key argument that -1 means
// nothing was given.
inline constexpr const char* kPartyAwardLevel = "Game_Party_%d_Award_Now_Lvel_Data";
inline constexpr const char* kPartyClear = "Game_Party_%d_Bool_Clear";
// Counted per party, so shells of one venue don't show up under another; bounded to 0 and above.
inline constexpr const char* kShellNum = "Game_Party_%d_Shell_Num";
inline constexpr const char* kPartyChallengeNum = "Game_Party_Challenge_Num";
inline constexpr const char* kPartyBuyChallengeNum = "Game_Party_Buy_Challenge_Num";

// ---- props and candies (prop) ----------------------------------------------
inline constexpr const char* kPropNum = "Game_Game_Prop_Id_%d_Save_Num";
inline constexpr const char* kPropClear = "Game_Game_Prop_Id_%d_Clear";
inline constexpr const char* kCandiesNum = "Game_Candies_Now_Save_Num";
// Bounds are 1-5, so a reader that uses 0 as its default has to hold the result before using it as
// a level.
inline constexpr const char* kCandiesLevel = "Game_Candies_Now_Level";
inline constexpr const char* kCandiesReady = "Game_Candies_Bool_Get";
inline constexpr const char* kCandiesTime = "Game_Candies_Time_Value";
inline constexpr const char* kCandiesSurplusTime = "Game_Candies_Surplus_Time_Value";

// ---- stamina and the device-clock timers -----------------------------------
inline constexpr const char* kVitNum = "Game_Vit_Now_Num";
inline constexpr const char* kVitTime = "Game_Vit_Time_Value";
inline constexpr const char* kVitSurplusTime = "Game_Vit_Surplus_Time_Value";
inline constexpr const char* kVitInfinityTime = "Game_Vit_Infinity_Time_Value";
inline constexpr const char* kVitSurplusInfinityTime = "Game_Vit_Surplus_Infinity_Time_Value";
inline constexpr const char* kNewDay = "Game_Time_Bool_New_Day";

// ---- daily sign-in (slot) --------------------------------------------------
inline constexpr const char* kSignStamp = "Game_Int_Sign_Day_Time_Value";
// Differs from kSignStamp only by Save_. The two are separate entries, and exchanging them would
// go unnoticed because both take no argument.
inline constexpr const char* kSignTimeOfDay = "Game_Int_Save_Sign_Day_Time_Value";
inline constexpr const char* kSignDue = "Game_Bool_Sign_Day_True";
inline constexpr const char* kSignHeld = "Game_Bool_Sign_Day_Change_Time";
inline constexpr const char* kSignPunishments = "Game_Int_Sign_Day_Change_Time_Num";
inline constexpr const char* kSignSlotLevel = "Game_Sign_Day_Goods_ID_%d_Level";
// Stored apart from the slot's level: slot 3 has "Game_Sign_Day_Goods_ID_3_Kind" and
// "Game_Sign_Day_Goods_ID_3_Level", and writing one leaves the other as it was.
inline constexpr const char* kSignSlotKind = "Game_Sign_Day_Goods_ID_%d_Kind";
inline constexpr const char* kHintRed = "Save_Bool_Hint_Red_Id_%d";

// ---- day tasks (task) ------------------------------------------------------
inline constexpr const char* kDayTaskNum = "Game_TaskDay_List_%d_Num";
inline constexpr const char* kDayTaskGiven = "Game_TaskDay_%d_Bool_Add_Vit";
inline constexpr const char* kDayVitSum = "Game_TaskDay_Day_Vit_Sum_Value";
inline constexpr const char* kWeekVitSum = "Game_TaskDay_Week_Vit_Sum_Value";
inline constexpr const char* kTaskChestOpened = "Game_TaskDay_Bool_Get_Award_ID_%d";
inline constexpr const char* kTaskDayStamp = "Game_TaskDay_Day_Time_Save_Value";
inline constexpr const char* kTaskWeekSeconds = "Game_TaskDay_Week_Time_Save_Value";
// Differs from kTaskDayReset only in Int against Bool; making the two alike would put both values
// under one key.
inline constexpr const char* kTaskResetWeekday = "Game_Int_Taskday_Sign_Day";
inline constexpr const char* kTaskDayReset = "Game_Bool_Taskday_Sign_Day";

// ---- ads, videos and their clocks (kind; outfit map) -----------------------
inline constexpr const char* kInsertDayNum = "Ads_Insert_Day_Num";
inline constexpr const char* kInsertTime = "Time_Value_Play_Insert";
inline constexpr const char* kGameOverCount = "Game_Insert_Ads_Game_Over_Num";
inline constexpr const char* kVideoWindowNum = "Ads_Video_Minute_Num";
inline constexpr const char* kVideoDayNum = "Ads_Video_Day_Num";
inline constexpr const char* kVideoWindowTime = "Time_Value_Play_Video";
inline constexpr const char* kVideoAwardId = "Game_Ads_Video_Award_Id";
inline constexpr const char* kVideoWaitTime = "Game_Time_Video_Wait_Time";
inline constexpr const char* kDayAdsKindNum = "Game_Day_Ads_Movie_Num_Kind_Id_%d";
inline constexpr const char* kClothingVideoNum = "Ads_Clothing_%d_Play_Num";
// Takes one argument more than kClothingVideoNum. With just one given, buildKey logs the mismatch
// and the bool read returns false, whatever default was passed.
inline constexpr const char* kClothingVideoAward = "Ads_Clothing_%d_Award_%d_Bool";
inline constexpr const char* kClothingLuckNum = "Save_Int_Clothing_Luck_Num";
inline constexpr const char* kScreenTimeKind = "ScreenTime_Int_Set_People_Kind";

// ---- the host's channel and the save upload (channel, function) ------------
inline constexpr const char* kChannelId = "Android_Channel_Get_Id";
// Channel first, then function: channel 2, function 5 gives
// "Android_Bool_Channel_2_Set_Function_5".
inline constexpr const char* kChannelFunction = "Android_Bool_Channel_%d_Set_Function_%d";
inline constexpr const char* kUploadCounter = "Int_Game_Data_Save_Inter";

// ---- achievements (house or party, achievement, level) ---------------------
inline constexpr const char* kHouseAchiLevel = "Achievement_House_%d_Achi_%d_Save_Level";
inline constexpr const char* kHouseAchiPlan = "Achievement_House_%d_Achi_%d_Save_Plan";
// Uses all three arguments the saved-value calls can take: house 1, achievement 2, level 3 gives
// "Bool_Achievement_House_1_Achi_2_Level_3_Show". A form with a fourth "%d" could never be filled.
inline constexpr const char* kHouseAchiShow = "Bool_Achievement_House_%d_Achi_%d_Level_%d_Show";
inline constexpr const char* kPartyAchiLevel = "Achievement_Party_%d_Achi_%d_Save_Level";
inline constexpr const char* kPartyAchiPlan = "Achievement_Party_%d_Achi_%d_Save_Plan";
inline constexpr const char* kPartyAchiShow = "Bool_Achievement_Party_%d_Achi_%d_Level_%d_Show";

// ---- outfits (map, hero, outfit) -------------------------------------------
inline constexpr const char* kClothId = "Save_Int_Clothing_Map_%d_Hero_%d";
inline constexpr const char* kClothSpecial = "Save_Bool_Clothing_Map_%d_Hero_%d_Special";
// One counter per map, while kSpecialDebrisNum has no argument and is shared by the maps.
inline constexpr const char* kDebrisNum = "Save_Int_Clothing_Map_%d_Debris_Num";
inline constexpr const char* kSpecialDebrisNum = "Save_Int_Clothing_Special_Debris_Num";
// Spelled Chothing here and in the two level keys below, but Clothing in the other outfit keys.
// Both spellings are stored, so a text search has to try both.
inline constexpr const char* kPublicLevel = "Save_Int_Chothing_Map_%d_Hero_%d_Public_Level";
// Takes map, hero and outfit. None of them may be -1, which buildKey reads as a missing argument;
// an unset outfit id has to be caught before the call.
inline constexpr const char* kClothNormalLevel =
    "Save_Int_Chothing_Map_%d_Hero_%d_Cloth_%d_Normal_Level";
inline constexpr const char* kClothSpecialLevel =
    "Save_Int_Chothing_Map_%d_Hero_%d_Cloth_%d_Special_Level";
inline constexpr const char* kNormalClear =
    "Save_Bool_Clothing_Map_%d_Hero_%d_Cloth_%d_Normal_Clear";
// Has no map, unlike kNormalClear: hero 1, outfit 4 gives
// "Save_Bool_Clothing_Hero_1_Cloth_4_Special_Clear". Passing the map as well makes three arguments
// for two places, and the key is refused.
inline constexpr const char* kSpecialClear = "Save_Bool_Clothing_Hero_%d_Cloth_%d_Special_Clear";
inline constexpr const char* kQuickShow = "Save_Bool_Clothing_Quick_Show";

}  // namespace saved_keys
