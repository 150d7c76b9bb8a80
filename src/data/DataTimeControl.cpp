#include "data/DataTimeControl.h"

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/WorldMaps.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"

int DataTimeControl::GetClearMapId() {
    const int cleared = GameControl::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1);
    if (cleared < kFirstMapHouses) return 0;
    const int map = (cleared - kFirstMapHouses) / kLaterMapHouses + 1;
    if (map < kMapCount) return map;
    engine::log("DataTimeControl: %d houses cleared lies past the last map; map %d taken", cleared,
                kMapCount - 1);
    return kMapCount - 1;
}
