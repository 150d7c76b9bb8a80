// Stamina: one point back every half hour up to five, and the infinite-stamina
// period. Everything is kept in the saved values; nothing stays in memory.
#include <algorithm>
#include <cstdint>

#include "data/DeviceClock.h"
#include "data/GlobalDataSave.h"
#include "data/IntMath.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;
using namespace saved_keys;

constexpr int kNoArgument = -1;
constexpr int kVitMax = 5;
constexpr int64_t kVitSeconds = 1800;

int getInt(const char* key, int defaultValue) {
    return GC::GetIntDataInfoValue(key, defaultValue, kNoArgument, kNoArgument, kNoArgument);
}

void setInt(const char* key, int value) {
    GC::SetIntDataInfoValue(key, value, kNoArgument, kNoArgument, kNoArgument);
}

struct VitState {
    int count;
    int64_t secondsToNext;
};

// The stamina after `elapsed` seconds, with `due` seconds still needed for
// the next point at the last update.
VitState catchUp(int stored, int64_t elapsed, int64_t due, bool consume) {
    if (elapsed < 0) {  // the clock went back: the current half hour starts again
        elapsed = 0;
        due = kVitSeconds;
    }
    // With 2 stored, 600 s due and 4000 s elapsed, the first point takes 600 s and the other 3400
    // s give one more with 1600 s over: count 4, next point in 200 s.
    int64_t earned = 0;
    int64_t leftover = elapsed;
    if (elapsed >= due) {
        leftover = elapsed - due;
        earned = 1 + leftover / kVitSeconds;
        leftover %= kVitSeconds;
    }
    if (stored < 0) {
        engine::log("GameControl: a stamina count of %d was saved; taken as 0", stored);
        stored = 0;
    }
    const int64_t total = int64_t{stored} + earned;
    // Points past the maximum and any part of a half hour are dropped. Full is kept as 5 with 0 s
    // due, and spending from full gives 4 with a whole half hour to wait.
    if (total >= kVitMax) {
        return consume ? VitState{kVitMax - 1, kVitSeconds} : VitState{kVitMax, 0};
    }
    // Consuming at 0 stays at 0, so the result alone does not tell whether a point was spent.
    const int count = static_cast<int>(consume ? std::max<int64_t>(total - 1, 0) : total);
    return {count, earned == 0 ? due - elapsed : kVitSeconds - leftover};
}

}  // namespace

// Settles the time passed since the last call, so even a plain read writes the saves. The three
// values belong together: the seconds due count from the saved time, and saving one without the
// others would lose time or count it twice.
int GameControl::GetGameVitNum(bool consume) {
    const int64_t now = DeviceClockSeconds();
    const int64_t elapsed = SecondsSinceStamp(getInt(kVitTime, DeviceClockStamp(now)), now);
    const int64_t due = getInt(kVitSurplusTime, static_cast<int>(kVitSeconds));
    const VitState vit = catchUp(getInt(kVitNum, kVitMax), elapsed, due, consume);
    setInt(kVitSurplusTime, SaturateToInt(vit.secondsToNext));
    setInt(kVitNum, vit.count);
    setInt(kVitTime, DeviceClockStamp(now));
    return vit.count;
}

bool GameControl::BoolGameVitNumHave() {
    return GetGameVitNum(false) > 0;
}

void GameControl::RecoverMaxVit(int n) {
    setInt(kVitNum, n);
    // A count below the maximum leaves the running timer as it is.
    if (n != kVitMax) return;
    setInt(kVitSurplusTime, 0);
    setInt(kVitTime, DeviceClockStamp(DeviceClockSeconds()));
}

int GameControl::AddGameVit(int n) {
    const int now = GetGameVitNum(false);
    // The lower bound makes a negative n change nothing; 3 with n = 4 gives 5. The 64-bit sum
    // keeps a large n from overflowing.
    const int after = static_cast<int>(std::clamp<int64_t>(int64_t{now} + n, now, kVitMax));
    if (after > now) RecoverMaxVit(after);
    return after;
}

// Moving the clock back ends the period.
bool GameControl::GetGameVitFinityBoolTime() {
    const int64_t now = DeviceClockSeconds();
    const int64_t elapsed = SecondsSinceStamp(getInt(kVitInfinityTime, DeviceClockStamp(now)), now);
    // What is left counts from the saved stamp, so both are rewritten together: 3600 left and 600
    // s elapsed saves 3000.
    const int64_t left = int64_t{getInt(kVitSurplusInfinityTime, 0)} - elapsed;
    setInt(kVitInfinityTime, DeviceClockStamp(now));
    const bool running = elapsed >= 0 && left > 0;
    setInt(kVitSurplusInfinityTime, running ? SaturateToInt(left) : 0);
    return running;
}

bool GameControl::BoolGameGemsNumTagNum(int n) {
    return GlobalDataSave::GetNowDiamondSum() >= n;
}
