// The option buttons of the world map; also the index of their saved show
// flags ("Game_Map_Clear_Lock_Button_Id_%d") and of MapBtnBoolClear.BtnBoolClear.
#pragma once

enum MapBoolClearTpye : int {
    BtnCandies = 0,
    BtnFreeMovie = 3,
    BtnClothing = 5,
    BtnParty = 6,
    BtnSetting = 7,
    BtnShop = 8,
    BtnAchievement = 9,
    BtnDayTask = 10,
    BtnSign = 11,
    BtnAdventure = 12,
    BtnAdsAward = 14,
};
