/*
 * Decides whether the host may be asked for a video or an interstitial, counts those played and
 * schedules the award for a watched video. The play functions test counters in GameComData against
 * saved time stamps, but asking doesn't count: the host's later callbacks raise the counters.
 * BoolAdsRun is set before each request and stays set until ForegroundAdsDone() clears it.
 */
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
#include "toolkit/TimerKeys.h"

namespace {

using GC = GameControl;
using namespace timer_keys;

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

}  // namespace

// The day cap is tested first, so a player who has used up the day sees only
// the daily-limit hint.
void AdAndAnalysis::PlayAdsVideo(ADSVIDEO_TYPE_ENUM awardId) {
    // Stored before the caps are tested, so a refused request replaces the saved id too.
    setInt(kVideoAwardId, awardId);
    const int sinceLockOut = GC::GetSaveNameTimeDiffTime(kVideoWaitTime);
    // Only the count is reset here; the new window gets its stamp when its first video is counted.
    if (GC::GetSaveNameTimeDiffTime(kVideoWindowTime) >= kVideoWindowSeconds) {
        GameComData.VideoWindowNum = 0;
    }
    if (GameComData.VideoDayNum >= kVideosPerDay) {
        GC::AdsVedioUpperLimitDay();
        return;
    }
    if (sinceLockOut < kLockOutSeconds || GameComData.VideoWindowNum >= kVideosPerWindow) {
        // Four seconds into the lock-out this passes 10 - 4 = 6. Subtracting in 64 bits avoids int
        // overflow.
        GC::AdsVedioWaitTextNode(SaturateToInt(int64_t{kLockOutSeconds} - sinceLockOut));
        return;
    }
    GameComData.BoolAdsRun = true;
    // Both the success and the failure callback take the shield down again.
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
    // The 0.2 s run from this call, separately from the shield's 0.65 s.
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
    // Must read the count before it is raised. Later videos don't move the stamp: with videos at
    // minutes 0, 10 and 20, the window still ends at minute 30.
    if (GameComData.VideoWindowNum == 0) GC::TimeGetNowTimeDiffTimeSec(kVideoWindowTime);
    GameComData.VideoWindowNum = SaturatingAdd(GameComData.VideoWindowNum, 1);
    GameComData.VideoDayNum = SaturatingAdd(GameComData.VideoDayNum, 1);
    setInt(saved_keys::kVideoWindowNum, GameComData.VideoWindowNum);
    setInt(saved_keys::kVideoDayNum, GameComData.VideoDayNum);
}

void AdAndAnalysis::PlayAdsInsert() {
    if (!LanguageAdaptiveClass::BoolPlayInsert()) return;
    // Unlike the video window, this stamp is renewed by every interstitial counted. After one at
    // second 0, a request at second 100 is refused and one at second 180 passes, if the day cap
    // allows.
    if (GC::GetSaveNameTimeDiffTime(kInsertTime) >= kInsertWindowSeconds) {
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
    GameComData.InsertDayNum = SaturatingAdd(GameComData.InsertDayNum, 1);
    setInt(saved_keys::kInsertDayNum, GameComData.InsertDayNum);
    GC::TimeGetNowTimeDiffTimeSec(kInsertTime);
}

void AdAndAnalysis::ForegroundAdsDone() {
    GameComData.BoolAdsRun = false;
}
