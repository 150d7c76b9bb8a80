// The popups the map's popup queue holds (SceneLevelMap::NextLayerIds).
#pragma once

enum EnumMapShowLayerId : int {
    ShowNone = -1,
    ShowHeroUp = 0,
    ShowLevelHouse = 1,    // the level popup at its level list
    ShowLevelFood = 2,     // ... at its food upgrades
    ShowLevelKitchen = 3,  // ... at its kitchen upgrades
    ShowGoodGame = 6,      // the rate prompt
    ShowShop = 7,
    ShowClothing = 11,
    ShowBuyVitLevel = 13,  // stamina, from the level popup
    ShowAdsAward = 14,     // the free reward
    ShowAdsCloth = 15,     // the video milestones
    ShowBuyVitMap = 16,    // stamina, from the top bar
    ShowSign = 17,
};
