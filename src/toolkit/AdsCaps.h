// The daily caps of the rewarded-video kinds 0-8 (kind 8's own cap is a
// remote setting; this table's value is the badge's).
#pragma once

#include "engine/base/Log.h"
#include "toolkit/GameControl.h"

inline constexpr int kDayAdsCaps[GameControl::kDayAdsKindCount] = {5, 5, 5, 10, 5, 5, 5, 1, 100};

inline bool DayAdsKindOk(int kind) {
    if (kind >= 0 && kind < GameControl::kDayAdsKindCount) return true;
    engine::log("GameControl: daily-ad kind %d outside 0-%d; ignored", kind,
                GameControl::kDayAdsKindCount - 1);
    return false;
}
