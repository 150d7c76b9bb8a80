// Time stamps, the candy timer, the daily reset and day or night.
#include <string_view>

#include "data/DataTimeControl.h"
#include "data/DeviceClock.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/MapBoolClearTpye.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"
#include "toolkit/TimerKeys.h"

namespace {

using GC = GameControl;

constexpr int kNoArgument = -1;
constexpr int kCandiesRefillSeconds = 14400;
constexpr int kPartyChallengesPerDay = 5;

int countPlaceholders(std::string_view text) {
    int n = 0;
    for (size_t at = text.find("%d"); at != std::string_view::npos; at = text.find("%d", at + 2)) {
        ++n;
    }
    return n;
}

// A key without placeholders; anything else is logged the way the saved-value
// accessors log a mismatch.
bool isPlainKey(const char* key) {
    const int n = key ? countPlaceholders(key) : 0;
    if (key && n == 0) return true;
    engine::log("%s ==== %d", key ? key : "", n);
    return false;
}

bool fitsOnePlaceholder(const char* format, int k) {
    const int n = format ? countPlaceholders(format) : 0;
    if (format && n == 1 && k != kNoArgument) return true;
    engine::log("%s ==== %d", format ? format : "", n);
    return false;
}

// Seconds since the stamp under the key (a stamp never written is now),
// optionally restamping it.
int elapsedUnder(const char* format, int k, bool restamp) {
    const int64_t now = DeviceClockSeconds();
    const int nowStamp = DeviceClockStamp(now);
    const int stamp = GC::GetIntDataInfoValue(format, nowStamp, k, kNoArgument, kNoArgument);
    if (restamp) GC::SetIntDataInfoValue(format, nowStamp, k, kNoArgument, kNoArgument);
    return SaturateToInt(SecondsSinceStamp(stamp, now));
}

void setInt(const char* key, int value) {
    GC::SetIntDataInfoValue(key, value, kNoArgument, kNoArgument, kNoArgument);
}

void resetDailyCounters() {
    using namespace timer_keys;
    for (int kind = 0; kind < GC::kDayAdsKindCount; ++kind) {
        GC::SetIntDataInfoValue(kDayAdsKindNum, 0, kind, kNoArgument, kNoArgument);
    }
    setInt(kPartyChallengeNum, kPartyChallengesPerDay);
    setInt(kPartyBuyChallengeNum, 0);
    DataTimeControl::SetBoolInitHintRedId(BtnFreeMovie, true);
    DataTimeControl::SetBoolInitHintRedId(BtnShop, true);
    GameComData.InsertWindowNum = 0;
    GameComData.InsertDayNum = 0;
    GameComData.VideoWindowNum = 0;
    GameComData.VideoDayNum = 0;
    setInt(saved_keys::kInsertDayNum, 0);
    setInt(saved_keys::kVideoWindowNum, 0);
    setInt(saved_keys::kVideoDayNum, 0);
}

}  // namespace

int GameControl::TimeGetNowTimeDiffTimeSec(const char* key) {
    if (!isPlainKey(key)) return 0;
    return elapsedUnder(key, kNoArgument, true);
}

int GameControl::TimeGetNowTimeDiffTimeSec(const char* keyFormat, int k) {
    if (!fitsOnePlaceholder(keyFormat, k)) return 0;
    return elapsedUnder(keyFormat, k, true);
}

int GameControl::GetSaveNameTimeDiffTime(const char* key) {
    if (!isPlainKey(key)) return 0;
    return elapsedUnder(key, kNoArgument, false);
}

bool GameControl::CandiesInitTimeCount() {
    const int refill = GetIntDataInfoValue(timer_keys::kCandiesSurplusTime, kCandiesRefillSeconds,
                                           kNoArgument, kNoArgument, kNoArgument);
    return GetSaveNameTimeDiffTime(timer_keys::kCandiesTime) >= refill;
}

// Only the day of the year is compared: the same day a year later is no new
// day, and the first run (no day saved) is none either.
void GameControl::TimeBoolNewDay() {
    const int today = DeviceLocalNow().dayOfYear;
    const int last =
        GetIntDataInfoValue(timer_keys::kNewDay, today, kNoArgument, kNoArgument, kNoArgument);
    if (last != today) resetDailyCounters();
    setInt(timer_keys::kNewDay, today);
}

bool GameControl::TimeBoolDayNight() {
    return DeviceIsDayTime();
}
