// Numbering of the houses: scene ids 0-8 across the world, and an index
// within each map (five houses on map 0, four on each later one). A base of
// the screens that show one house; "the current map" is DataStaticMap.MapId.
#pragma once

class DataHouseLevelId {
public:
    int HouseSceneId = 0;   // scene id of the shown house
    int HouseMapId = 0;     // the map it lies on
    int HouseMapIndex = 0;  // its index within that map

    // Fills the fields for the index-th house of the current map.
    void ReadDataHouseInfo(int index);
    // Scene id of the index-th house of the current map.
    static int GetHouseNameId(int index);
    // Scene id of the first house of `map`; 0 for a map below 1.
    static int GetNowMapInitHouseId(int map);
    // Houses of maps 0 to `map` together; 0 for a negative map.
    static int GetNowMapMaxHouseNum(int map);
    // Open houses on `map`, from 0 to its house count.
    static int GetNowMapClearHouseSum(int map);
    // True when no further house can be offered for opening from the current map.
    static bool GetBoolUnLockMaxLevel();
    // Keys of the first n houses of the current map; 0 for n of 0 or less,
    // and (logged) for n above the map's house count.
    static int GetMapHouseKeySumNum(int n);
};
