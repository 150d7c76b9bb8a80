// Rules on the device clock and on how far the world is open.
#pragma once

class DataTimeControl {
public:
    // The map of the furthest open house: 0 while fewer than 5 houses are
    // cleared, then one more map per 4 houses, at most the last map.
    static int GetClearMapId();
};
