// The map's catch-up after the app comes back to the foreground.
#include "data/IntMath.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/TimerKeys.h"

namespace {

constexpr const char* kCandiesReady = "Game_Candies_Bool_Get";
constexpr int kCandiesRefillSeconds = 14400;

}  // namespace

void SceneLevelMap::UpDataBackstageCandiesTime() {
    if (GameControl::GetBoolDataInfoValue(kCandiesReady, true, -1, -1, -1)) return;
    const int away = GameControl::TimeGetNowTimeDiffTimeSec(timer_keys::kCandiesTime);
    const int left = GameControl::GetIntDataInfoValue(timer_keys::kCandiesSurplusTime,
                                                      kCandiesRefillSeconds, -1, -1, -1);
    CandiesSurplusTime = SaturateToInt(int64_t{left} - away);
    GameControl::SetIntDataInfoValue(timer_keys::kCandiesSurplusTime, CandiesSurplusTime, -1, -1,
                                     -1);
}
