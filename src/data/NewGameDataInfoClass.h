// Conversions between the world's scene ids and the current map's indices.
#pragma once

class NewGameDataInfoClass {
public:
    // The house's index on the current map (its row of the star states).
    static int GetMapInitHouseInitId(int sceneId);
    // Houses on `map`: 5 for map 0, 4 for any other value.
    static int GetMapHouseSum(int map);
};
