// Rules on the device clock and on how far the world is open: the daily
// sign-in, the map's red dots, the party and outfit hints, the analytics
// events of a level and the rotation of the special levels.
#pragma once

class DataTimeControl {
public:
    // The map of the furthest open house: 0 while fewer than 5 houses are
    // cleared, then one more map per 4 houses, at most the last map.
    static int GetClearMapId();

    // ---- daily sign-in (DataTimeControl.cpp) -------------------------------
    // Whether the daily sign-in is due: once the midnight after the last
    // sign-in has passed. A clock set back by more than a day while it is
    // not due is punished, and the sign-in is then held until the current
    // map's id equals the number of punishments.
    static bool GetBoolInitSignTrue();

    // ---- map hints ---------------------------------------------------------
    static bool GetBoolInitHintRedId(int id);
    static void SetBoolInitHintRedId(int id, bool on);
    // The current map's party is still locked and the map's keys reach it.
    static bool GetBoolInitPartyTrue();
    // Some hero of the current map can have its second outfit.
    static bool GetBoolInitClothTrue();
    // `keys` reach the hero's outfit threshold on the current map.
    static bool BoolClearPeopleId(int keys, int hero);
    // The keys the hero's second outfit needs on the current map (0 for a
    // hero outside 0-7, logged).
    static int ClothClearKeyNum(int hero);
    // Some achievement of an open house or party is due (DataAchievements.cpp).
    static bool GetBoolInitAchievementTrue();

    // ---- level analytics (DataTimeControlLevels.cpp) -----------------------
    // The event of the level being played: kind 1 started, 2 won, 3 lost.
    static void SetAnalyticsLevelInfo(int kind);
    // Numbers counted from 0; the event shows them from 1.
    static void AnalyticsLevelInfo(int house, int level, int kind);
    static void AnalyticsPartyLevelInfo(int map, int number, int kind);

    // ---- special levels (DataTimeControlLevels.cpp) ------------------------
    // The next setup of a house's special level: customer time, order and a
    // forbidden event never the same twice in a row.
    static void SetRandGameLevelPinkId(int house);
    // The same for a party's special slot 5-8.
    static void SetRandGameLevelBattleId(int party, int slot);
};
