// How the world map is entered after a level (DataStaticMap.ComeInKind).
#pragma once

enum EnumMapComeInKind : int {
    ComeInPlain = 0,        // left from the pause popup, or a plain entry
    ComeInWin = 1,          // won
    ComeInWinKey = 2,       // won with the level's key
    ComeInWinSpecial = 3,   // won the house's special level
    ComeInWinClose = 4,     // won, popup closed with its close button
    ComeInLose = 5,         // lost
    ComeInLoseKitchen = 6,  // lost; the map opens the kitchen upgrades
    ComeInLoseFood = 7,     // lost; the map opens the food upgrades
};
