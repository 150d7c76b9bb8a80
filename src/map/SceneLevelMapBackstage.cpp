// The map's catch-up after the app comes back to the foreground.
#include "data/IntMath.h"
#include "data/SavedKeys.h"
#include "map/CandyMachine.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"

// Brings the candy countdown up to date after time in the background: the seconds spent away come
// off the saved remainder, so 500 left and 120 away leave 380. A refill that is ready returns
// first and changes nothing.
void SceneLevelMap::UpDataBackstageCandiesTime() {
    if (GameControl::GetBoolDataInfoValue(saved_keys::kCandiesReady, true, -1, -1, -1)) return;
    const int away = GameControl::TimeGetNowTimeDiffTimeSec(saved_keys::kCandiesTime);
    const int left = GameControl::GetIntDataInfoValue(saved_keys::kCandiesSurplusTime,
                                                      candy_machine::kRefillSeconds, -1, -1, -1);
    CandiesSurplusTime = SaturateToInt(int64_t{left} - away);
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesSurplusTime, CandiesSurplusTime, -1, -1,
                                     -1);
}
