// Rules on the device clock and on how far the world is open: the daily
// sign-in, the map's red dots and the party and outfit hints.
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
};
