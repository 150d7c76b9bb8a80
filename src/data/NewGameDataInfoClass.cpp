/*
 * Turns a scene id into a house index by subtracting the current map's first house, saturated to
 * int.
 */
#include "data/NewGameDataInfoClass.h"

#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/WorldMaps.h"

int NewGameDataInfoClass::GetMapInitHouseInitId(int sceneId) {
    return SaturateToInt(sceneId - MapFirstHouse(DataStaticMap.MapId));
}

int NewGameDataInfoClass::GetMapHouseSum(int map) {
    return static_cast<int>(MapHouseCount(map));
}
