/*
 * Converts a house's index on a map into its world-wide scene id, and derives open houses and key
 * totals from the map layout and the saved count of cleared houses. Methods without a map argument
 * use DataStaticMap.MapId, so it must be set before they are called. ReadDataHouseInfo alone fills
 * the fields; the others are static and work from current values at each call.
 */
#include "data/DataHouseLevelId.h"

#include <algorithm>
#include <cstdint>

#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/WorldMaps.h"
#include "engine/base/Log.h"

namespace {

constexpr int kFirstMapKeys[kFirstMapHouses] = {15, 30, 40, 40, 40};
constexpr int kLaterMapKeys = 40;

int64_t clearedHouses() {
    return SavedValues::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1);
}

}  // namespace

void DataHouseLevelId::ReadDataHouseInfo(int index) {
    HouseSceneId = GetHouseNameId(index);
    HouseMapId = DataStaticMap.MapId;
    HouseMapIndex = index;
}

int DataHouseLevelId::GetHouseNameId(int index) {
    return SaturateToInt(index + MapFirstHouse(DataStaticMap.MapId));
}

int DataHouseLevelId::GetNowMapInitHouseId(int map) {
    return SaturateToInt(MapFirstHouse(map));
}

int DataHouseLevelId::GetNowMapMaxHouseNum(int map) {
    return map < 0 ? 0 : SaturateToInt(MapFirstHouse(map) + MapHouseCount(map));
}

int DataHouseLevelId::GetNowMapClearHouseSum(int map) {
    // The house after the last cleared one is open too, hence the 1. With 6 cleared, map 1, whose
    // first house is 5, has 2 open.
    const int64_t open = clearedHouses() + 1 - MapFirstHouse(map);
    return static_cast<int>(std::clamp<int64_t>(open, 0, MapHouseCount(map)));
}

bool DataHouseLevelId::GetBoolUnLockMaxLevel() {
    const int64_t nextOpen = clearedHouses() + 1;
    const int64_t map = DataStaticMap.MapId;
    return nextOpen >= DataStaticGlobal::Setting.UnlockHouseMaxNum ||
           nextOpen >= MapFirstHouse(map) + MapHouseCount(map);
}

int DataHouseLevelId::GetMapHouseKeySumNum(int n) {
    if (n <= 0) return 0;
    const int map = DataStaticMap.MapId;
    // This also bounds the loop over the first map's key table. Three houses need 15 + 30 + 40 =
    // 85 keys there and 120 on a later map.
    if (n > MapHouseCount(map)) {
        engine::log("DataHouseLevelId: %d houses asked on map %d, which has %d", n, map,
                    static_cast<int>(MapHouseCount(map)));
        return 0;
    }
    if (map != 0) return kLaterMapKeys * n;
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += kFirstMapKeys[i];
    return sum;
}
