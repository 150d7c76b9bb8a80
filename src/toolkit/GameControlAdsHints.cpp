// The floating hints of refused videos and the videos-left badge.
#include "data/IntMath.h"
#include "data/LanguageAdaptiveClass.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/AdsCaps.h"
#include "toolkit/GameControl.h"
#include "toolkit/TimerKeys.h"

namespace {

// Floats short messages over the running scene and puts a videos-left count on a button. Each hint
// method makes a label from a dictionary key and passes it with its fixed look to floatHint, which
// styles it, places it and starts its movement. The badge reads the same per-kind day count that
// AddDayAdsPlayNowNum raises. It takes that count once, while it is built, so a later video does
// not change a badge already on a button.
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr int kNo = -1;
constexpr int kHintSize = 40;
constexpr int kHintZ = 100;
constexpr engine::Color4B kHintOutline{101, 56, 3, 255};
constexpr int kHintOutlineWidth = 2;

struct FloatingHint {
    const char* key;
    engine::Color3B color;
    // Added to half the visible height: 0 starts in the middle, 100 starts the debris hint 100
    // units from it.
    float aboveMiddle;
};

constexpr FloatingHint kWaitHint{"Ads_WaitFail_Info_Language_%d", {255, 227, 200}, 0};
constexpr FloatingHint kDayLimitHint{"Pay_Ads_UpperLimit_Language_%d", {255, 247, 247}, 0};
constexpr FloatingHint kDebrisHint{"NeedDebris_Lang_%d", {255, 247, 247}, 100};

// Styles the label, puts it on the running scene and lets it rise and fade.
void floatHint(engine::Label* label, const FloatingHint& hint) {
    engine::Node* scene = GameControl::GetNowGetRunningScene(kNo);
    // The label is made by the caller before this test, so with no running scene it is simply not
    // shown.
    if (!label || !scene) return;
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    label->setColor(hint.color);
    label->enableOutline(kHintOutline, kHintOutlineWidth);
    label->setPosition(visible.width / 2, visible.height / 2 + hint.aboveMiddle);
    scene->addChild(label, kHintZ);
    GameControl::LabelMoveHintTextVanish(label);
}

constexpr const char* kBadgeFrame = "GameUI/Btn_Gyan_Logo.png";
constexpr const char* kBadgeText = "Ads_WaitFail_Info_Num_Language_%d";
constexpr engine::Color3B kBadgeColor{253, 255, 254};

}  // namespace

void GameControl::AdsVedioWaitTextNode(int seconds) {
    floatHint(GetLabelUtilsNameNum(kDictionary, kHintSize, kWaitHint.key, seconds, kNo), kWaitHint);
}

void GameControl::AdsVedioUpperLimitDay() {
    floatHint(GetLabelUtilsName(kDictionary, kHintSize, kDayLimitHint.key, kNo, kNo, kNo),
              kDayLimitHint);
}

void GameControl::AddShowHintText(HINT_INFO_TYPE_ID) {
    floatHint(GetLabelUtilsName(kDictionary, kHintSize, kDebrisHint.key, kNo, kNo, kNo),
              kDebrisHint);
}

// The badge shows the table's cap minus today's count, also while the
// developer switch lifts the caps.
void GameControl::AddMovieNumShow(engine::Node* button, int kind) {
    // The kind is tested first because it indexes kDayAdsCaps below.
    if (!button || !DayAdsKindOk(kind)) return;
    const int today = GetIntDataInfoValue(timer_keys::kDayAdsKindNum, 0, kind, kNo, kNo);
    // The subtraction runs in 64 bits, so an extreme stored count cannot overflow it. A cap of 10
    // with 3 videos counted gives 7.
    const int left = SaturateToInt(int64_t{kDayAdsCaps[kind]} - today);
    engine::Sprite* badge =
        CreateSpriteWith(kBadgeFrame, button, -1, {125, 105}, 0.6f, {0.5f, 0.5f});
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(44, 34, 32, 34);
    engine::Label* label = GetLabelUtilsNameNum(kDictionary, size, kBadgeText, left, kNo);
    if (!badge || !label) return;
    label->setColor(kBadgeColor);
    // These coordinates are in the badge's own space, since the label becomes its child.
    label->setPosition(
        124, static_cast<float>(LanguageAdaptiveClass::GetLangTextFontsScale(53, 60, 60, 60)));
    badge->addChild(label, 2);
}
