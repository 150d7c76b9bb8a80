#include "app/AdAndAnalysis.h"

#include "app/AdsAwardDispatch.h"
#include "app/HostCalls.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;
using namespace saved_keys;

constexpr int kNo = -1;
constexpr int kLockOutSeconds = 10;
constexpr int kVideoWindowSeconds = 1800;
constexpr int kVideosPerWindow = 5;
constexpr int kVideosPerDay = 20;
constexpr int kInsertWindowSeconds = 180;
constexpr int kInsertsPerDay = 10;
constexpr float kShieldAfterSuccess = 0.65f;
constexpr float kShieldAfterFailure = 0.2f;
constexpr double kAwardDelay = 0.2;

void setInt(const char* key, int value) {
    GC::SetIntDataInfoValue(key, value, kNo, kNo, kNo);
}

// Seconds since the stamp under `key`. A stamp ahead of the clock (the clock
// was moved back) counts as `length` seconds ago: the lock-out or window it
// starts is over.
int secondsSince(const char* key, int length) {
    const int elapsed = GC::GetSaveNameTimeDiffTime(key);
    return elapsed < 0 ? length : elapsed;
}

// Adds one to a saved counter and returns the new count. The host may report
// an ad before the loading scene has read the records, so the count starts
// from the saved value, never from the records in memory.
int countOneMore(const char* key) {
    const int count = SaturatingAdd(GC::GetIntDataInfoValue(key, 0, kNo, kNo, kNo), 1);
    setInt(key, count);
    return count;
}

}  // namespace

// The day cap is tested first, so a player who has used up the day sees only
// the daily-limit hint.
void AdAndAnalysis::PlayAdsVideo(ADSVIDEO_TYPE_ENUM awardId) {
    setInt(kVideoAwardId, awardId);
    const int sinceLockOut = secondsSince(kVideoWaitTime, kLockOutSeconds);
    if (secondsSince(kVideoWindowTime, kVideoWindowSeconds) >= kVideoWindowSeconds) {
        GameComData.VideoWindowNum = 0;
        setInt(saved_keys::kVideoWindowNum, 0);
    }
    if (GameComData.VideoDayNum >= kVideosPerDay) {
        GC::AdsVedioUpperLimitDay();
        return;
    }
    if (sinceLockOut < kLockOutSeconds || GameComData.VideoWindowNum >= kVideosPerWindow) {
        GC::AdsVedioWaitTextNode(SaturateToInt(int64_t{kLockOutSeconds} - sinceLockOut));
        return;
    }
    GameComData.BoolAdsRun = true;
    GC::AdsVedioCreateShieldLayer();
    PlayPelkVideoC();
}

void AdAndAnalysis::SucceedAdsVideoAward() {
    GC::SetAddIntDataInfoValue(kClothingVideoNum, 1, 0, kNo);
    GC::PayRemoveChildLayerIng(kShieldAfterSuccess);
    engine::Node* scene = GC::GetNowGetRunningScene(-1);
    if (!scene) {
        engine::log("AdAndAnalysis: a video ended with no scene running; no award");
        return;
    }
    scene->runAction(
        engine::Sequence::create(engine::DelayTime::create(kAwardDelay),
                                 engine::CallFunc::create([] { DispatchVideoAward(); })));
}

void AdAndAnalysis::FailAdsVideoAward(int flag) {
    if (flag != 0) GC::TimeGetNowTimeDiffTimeSec(kVideoWaitTime);
    GC::PayRemoveChildLayerIng(kShieldAfterFailure);
}

// A window starts with its first video.
void AdAndAnalysis::VideoPlayNumStting() {
    GameComData.VideoWindowNum = countOneMore(saved_keys::kVideoWindowNum);
    GameComData.VideoDayNum = countOneMore(saved_keys::kVideoDayNum);
    if (GameComData.VideoWindowNum == 1) GC::TimeGetNowTimeDiffTimeSec(kVideoWindowTime);
}

void AdAndAnalysis::PlayAdsInsert() {
    if (!LanguageAdaptiveClass::BoolPlayInsert()) return;
    if (secondsSince(kInsertTime, kInsertWindowSeconds) >= kInsertWindowSeconds) {
        GameComData.InsertWindowNum = 0;
    } else if (GameComData.InsertWindowNum >= 1) {
        return;
    }
    if (GameComData.InsertDayNum >= kInsertsPerDay) return;
    GameComData.BoolAdsRun = true;
    engine::log("AdAndAnalysis: interstitial asked");
    PlayPelkInsertC();
}

void AdAndAnalysis::InsertPlayNumSetting() {
    GameComData.InsertWindowNum = SaturatingAdd(GameComData.InsertWindowNum, 1);
    GameComData.InsertDayNum = countOneMore(saved_keys::kInsertDayNum);
    GC::TimeGetNowTimeDiffTimeSec(kInsertTime);
}

void AdAndAnalysis::ForegroundAdsDone() {
    GameComData.BoolAdsRun = false;
}
