// Range checks for indices into the global records.
#pragma once

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"

// True when 0 <= value < count; otherwise logs the caller and the value.
inline bool RecordIndexOk(const char* caller, const char* what, int value, int count) {
    if (value >= 0 && value < count) return true;
    engine::log("%s: %s %d outside 0-%d; ignored", caller, what, value, count - 1);
    return false;
}

// DataStaticMap.MapId when it names a map, else -1 (logged).
inline int CurrentMapIndex(const char* caller) {
    return RecordIndexOk(caller, "current map", DataStaticMap.MapId, kMapCount)
               ? DataStaticMap.MapId
               : -1;
}
