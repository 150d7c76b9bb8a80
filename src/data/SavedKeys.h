// The saved-value keys behind the global records (formats for
// GameControl's accessors).
#pragma once

namespace saved_keys {

inline constexpr const char* kPropNum = "Game_Game_Prop_Id_%d_Save_Num";
inline constexpr const char* kFoodClear = "Game_Scene_ID_%d_Food_ID_%d";
inline constexpr const char* kPartyFoodClear = "Game_Party_ID_%d_Food_ID_%d";
inline constexpr const char* kKitchenClear = "Game_Bool_Scene_ID_%d_Kitchen_ID_%d";
inline constexpr const char* kPartyKitchenClear = "Game_Bool_Party_ID_%d_Kitchen_ID_%d";
inline constexpr const char* kLevelStarState = "Game_Scene_ID_%d_Level_%d_Star_State";
inline constexpr const char* kPartyAwardLevel = "Game_Party_%d_Award_Now_Lvel_Data";
inline constexpr const char* kPartyClear = "Game_Party_%d_Bool_Clear";

inline constexpr const char* kMapId = "Game_Map_Select_Goto_Id";
inline constexpr const char* kLanguage = "Game_Language_String";
inline constexpr const char* kInsertDayNum = "Ads_Insert_Day_Num";
inline constexpr const char* kVideoWindowNum = "Ads_Video_Minute_Num";
inline constexpr const char* kVideoDayNum = "Ads_Video_Day_Num";
inline constexpr const char* kTrashTwoTaps = "Game_Setting_Set_Trash2";
inline constexpr const char* kInfinityVitTime = "Game_Vit_Surplus_Infinity_Time_Value";
inline constexpr const char* kMapButton = "Game_Map_Clear_Lock_Button_Id_%d";
inline constexpr const char* kMapKeyCount = "Game_Award_Map_%d_Now_Key_Num_Data";
inline constexpr const char* kMapMoney = "Game_Map_%d_Money_Value";
inline constexpr const char* kGems = "Game_Scene_Gems_Value";
inline constexpr const char* kClearedHouses = "Game_Clear_Scene_House_Num";
inline constexpr const char* kNowSceneId = "Game_Now_Scene_Id";
inline constexpr const char* kMapShowPopId = "Map_Show_Pop_Id";
inline constexpr const char* kMapViewPost = "Game_Map_View_Id_%d_Post";
inline constexpr const char* kHeroNowExp = "Game_Hero_NowExp_Value";

inline constexpr const char* kHouseAchiLevel = "Achievement_House_%d_Achi_%d_Save_Level";
inline constexpr const char* kHouseAchiPlan = "Achievement_House_%d_Achi_%d_Save_Plan";
inline constexpr const char* kHouseAchiShow = "Bool_Achievement_House_%d_Achi_%d_Level_%d_Show";
inline constexpr const char* kPartyAchiLevel = "Achievement_Party_%d_Achi_%d_Save_Level";
inline constexpr const char* kPartyAchiPlan = "Achievement_Party_%d_Achi_%d_Save_Plan";
inline constexpr const char* kPartyAchiShow = "Bool_Achievement_Party_%d_Achi_%d_Level_%d_Show";

inline constexpr const char* kClothId = "Save_Int_Clothing_Map_%d_Hero_%d";
inline constexpr const char* kClothSpecial = "Save_Bool_Clothing_Map_%d_Hero_%d_Special";
inline constexpr const char* kDebrisNum = "Save_Int_Clothing_Map_%d_Debris_Num";
inline constexpr const char* kSpecialDebrisNum = "Save_Int_Clothing_Special_Debris_Num";
inline constexpr const char* kPublicLevel = "Save_Int_Chothing_Map_%d_Hero_%d_Public_Level";
inline constexpr const char* kNormalClear =
    "Save_Bool_Clothing_Map_%d_Hero_%d_Cloth_%d_Normal_Clear";
inline constexpr const char* kSpecialClear = "Save_Bool_Clothing_Hero_%d_Cloth_%d_Special_Clear";
inline constexpr const char* kQuickShow = "Save_Bool_Clothing_Quick_Show";

}  // namespace saved_keys
