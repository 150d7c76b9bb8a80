// The candy count on the map's candy-machine button, and its name or the
// countdown to the machine's next free refill.
#include <cstdio>
#include <string>

#include "data/DeviceClock.h"
#include "data/IntMath.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "map/CandyMachine.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"

namespace {

// Shows the candy count and the refill countdown. The countdown rests on three saved values: a
// ready flag, the seconds left, and the clock stamp at which that remainder held.
// CandiesUpTimeBoolText chooses between name and countdown and starts the one-second tick; the
// tick saves remainder and stamp together and, at 0, sets the flag and goes back to
// CandiesUpTimeBoolText. Taking the refill in CandiesAddNum writes all three values anew and joins
// the same path.
constexpr const char* kReader = "SceneLevelMap";
constexpr const char* kCountdownTick = "CandiesAutoTimeRecover";
constexpr engine::Vec2 kCountPosition{58, 48};
constexpr int kCountZ = 6;

// "h:mm:ss"; a negative remainder shows as 0:00:00.
std::string clockText(int seconds) {
    // 3725 s gives 1:02:05; the hours are not wrapped at 24.
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

int nowStamp() {
    return DeviceClockStamp(DeviceClockSeconds());
}

// A save without the flag counts as ready.
bool refillReady() {
    return GameControl::GetBoolDataInfoValue(saved_keys::kCandiesReady, true, -1, -1, -1);
}

void setRefillReady(bool ready) {
    GameControl::SetBoolDataInfoValue(saved_keys::kCandiesReady, ready, -1, -1, -1);
}

}  // namespace

void SceneLevelMap::CandiesCreateUI(engine::Node* button) {
    const int capacity = candy_machine::Capacity(candy_machine::Level(kReader));
    CandiesNowNum = candy_machine::Held();
    CandiesNumLabel = GameControl::GetNumLabel(candy_machine::CountText(CandiesNowNum, capacity),
                                               button, kCountPosition, "Fonts_Sea", 24,
                                               {255, 252, 218}, {121, 55, 0, 255}, 2);
    if (CandiesNumLabel) CandiesNumLabel->setLocalZOrder(kCountZ);
}

void SceneLevelMap::CandiesUpTimeBoolText() {
    // CandiesInitTimeCount is asked only while the refill is pending. Setting the flag here makes
    // the test below take the name branch.
    if (!refillReady() && GameControl::CandiesInitTimeCount()) setRefillReady(true);
    if (refillReady()) {
        if (CandiesNameLabel) CandiesNameLabel->setVisible(true);
        if (CandiesTimeLabel) CandiesTimeLabel->setVisible(false);
        return;
    }
    if (CandiesNameLabel) CandiesNameLabel->setVisible(false);
    const int left = GameControl::GetIntDataInfoValue(saved_keys::kCandiesSurplusTime,
                                                      candy_machine::kRefillSeconds, -1, -1, -1);
    // A missing stamp reads as now, so nothing comes off the remainder. With 100 s saved and a
    // stamp 30 s old, 70 s are left and the label shows 0:01:10.
    const int stamp =
        GameControl::GetIntDataInfoValue(saved_keys::kCandiesTime, nowStamp(), -1, -1, -1);
    CandiesSurplusTime =
        SaturateToInt(int64_t{left} - SecondsSinceStamp(stamp, DeviceClockSeconds()));
    if (CandiesTimeLabel) {
        CandiesTimeLabel->setVisible(true);
        CandiesTimeLabel->setString(clockText(CandiesSurplusTime));
    }
    schedule([this](float dt) { CandiesAutoTimeRecover(dt); }, 1.f, kCountdownTick);
}

void SceneLevelMap::CandiesAutoTimeRecover(float) {
    CandiesSurplusTime = SaturatingAdd(CandiesSurplusTime, -1);
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesSurplusTime, CandiesSurplusTime, -1, -1,
                                     -1);
    // The stamp has to move with the remainder: with the old one kept, the next
    // CandiesUpTimeBoolText would take off again the seconds already counted.
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesTime, nowStamp(), -1, -1, -1);
    if (CandiesTimeLabel) CandiesTimeLabel->setString(clockText(CandiesSurplusTime));
    if (CandiesSurplusTime > 0) return;
    unschedule(kCountdownTick);
    // Set before the call below, which reads the flag to choose the name over the countdown.
    setRefillReady(true);
    CandiesUpTimeBoolText();
}

void SceneLevelMap::CandiesAddNum(int n, bool refillTaken, engine::Vec2 to) {
    if (!refillTaken) {
        CandiesNowNum = SaturatingAdd(CandiesNowNum, n);
        if (CandiesNumLabel) {
            CandiesNumLabel->setString(candy_machine::CountText(
                CandiesNowNum, candy_machine::Capacity(candy_machine::Level(kReader))));
        }
        return;
    }
    // All three values are written before CandiesUpTimeBoolText reads them, so the countdown
    // starts from the full time. The count does not move here; CandiesAddNumLogoAct raises it as
    // icons land.
    setRefillReady(false);
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesTime, nowStamp(), -1, -1, -1);
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesSurplusTime, candy_machine::kRefillSeconds,
                                     -1, -1, -1);
    CandiesUpTimeBoolText();
    const engine::Vec2 centre{VisibleSize.width / 2, VisibleSize.height / 2};
    GameControl::RunMoveCandiesLogoAct(this, centre, to, n);
}

void SceneLevelMap::CandiesAddNumLogoAct(int n) {
    CandiesNowNum = SaturatingAdd(CandiesNowNum, n);
    if (CandiesNumLabel) {
        CandiesNumLabel->setString(candy_machine::CountText(
            CandiesNowNum, candy_machine::Capacity(candy_machine::Level(kReader))));
    }
    if (CandiesLogo) {
        CandiesLogo->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1f),
                                                        engine::ScaleTo::create(0.1, 1.0f)));
    }
}
