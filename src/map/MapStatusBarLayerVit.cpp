// The top bar's stamina: the three looks, the icon animations, the refill
// and infinite-stamina countdowns, purchases and grants, the + button and
// the catch-up after a return to the foreground.
#include <algorithm>
#include <cstdio>

#include "data/DeviceClock.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/EnumMapShowLayerId.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using GC = GameControl;

// Runs the stamina part of the map's top bar. buildStamina reads the saved count and seconds,
// creates the nodes of every look and starts the one-second ticks that are needed; after that the
// ticks, purchases and returns to the foreground change the numbers and choose a look. VitNum and
// VitSurplusTime drive the refill, MapBtnBoolClear.InfinityVitTime the infinite stamina, and the
// ticks save the seconds with a stamp. BoolInfinityShow outranks the other looks: while it is set,
// SetShowVitUIId does not bring up the normal or empty look, though the refill goes on counting
// underneath.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 VitIconPost[MapStatusBarLayer::kVitIcons] = {
    {688, 62}, {734, 62}, {779, 62}, {825, 62}, {871, 62}};
constexpr engine::Vec2 kVitBgAt{779, 62};
// The empty look shrinks the panel to 0.75 and moves it 30 to the left, which leaves the right
// side to the + button at x 864.
constexpr engine::Vec2 kVitBgEmptyAt{749, 62};
// Icon 0 moves here when the last point drops away, to match the shrunken panel instead of
// VitIconPost[0].
constexpr engine::Vec2 kEmptyFirstIconAt{681, 62};
constexpr engine::Color3B kTimeColour{255, 211, 188};
// Thirty minutes for one point; also the count to start from when none is saved.
constexpr int kVitSecondsDefault = 1800;
// After a point the next tick shows 30:00.
constexpr int kVitSecondsAfterPoint = 1801;
// schedule and unschedule must use the same name, or the tick goes on running.
constexpr const char* kRefillTick = "AddVitAutoTime";
constexpr const char* kInfinityTick = "AddVitAutoInfinityTime";

int savedInt(const char* key, int defaultValue) {
    return GC::GetIntDataInfoValue(key, defaultValue, -1, -1, -1);
}

void saveInt(const char* key, int value) {
    GC::SetIntDataInfoValue(key, value, -1, -1, -1);
}

int nowStamp() {
    return DeviceClockStamp(DeviceClockSeconds());
}

// There is no hours field, so long times run on in minutes: 5400 seconds show as 90:00. Negative
// seconds show as 00:00.
void showClock(engine::Label* label, int seconds) {
    if (!label) return;
    seconds = std::max(0, seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    label->setString(text);
}

// The refill and infinite countdowns both get their label here, on the same spot, so a look must
// hide one when it shows the other.
engine::Label* timeLabel(engine::Node* parent) {
    engine::Label* label = GC::GetNumLabel("00:00", "Fonts_num", 26, kTimeColour);
    label->setPosition({940, 61});
    parent->addChild(label, 2);
    return label;
}

}  // namespace

void MapStatusBarLayer::buildStamina() {
    VitNum = GC::GetGameVitNum(false);
    buildAddVitButton();
    VitBg = GC::CreateSpriteWith("SceneMap/StatusBar/tili_bg.png", BarBg, 2, kVitBgAt, 1, kCentre);
    VitIconNode = engine::Node::create();
    BarBg->addChild(VitIconNode, 3);
    for (int i = 0; i < kVitIcons; ++i) {
        VitIcons[i] = GC::CreateSpriteWith("GameUI/logo_tili.png", VitIconNode, 3, VitIconPost[i],
                                           1, kCentre);
        VitIcons[i]->setVisible(false);
    }
    // A negative saved count is raised to 0, which makes the next tick grant the point.
    VitSurplusTime = std::max(0, savedInt(saved_keys::kVitSurplusTime, kVitSecondsDefault));
    VitTimeLabel = timeLabel(BarBg);
    showVitTime();
    for (int i = 0; i < std::clamp(VitNum, 0, kVitIcons); ++i) VitIcons[i]->setVisible(true);
    // VitNum is already the count after the spending, so it is also the index of the icon just
    // lost: with 3 points left, icons 0 to 2 stay and icon 3 drops away.
    if (VitNum >= 0 && VitNum < kVitMax && BoolVitSpent) AddVitActPlay(false, VitNum);

    // Needed before either look is set, since both SetInfinityTime and SetShowVitUIId touch
    // InfinityNode and its label.
    buildInfinity();
    BoolInfinityShow = false;
    if (GC::GetGameVitFinityBoolTime()) {
        MapBtnBoolClear.InfinityVitTime = savedInt(saved_keys::kVitSurplusInfinityTime, 0);
        SetInfinityTime(0);
    } else {
        MapBtnBoolClear.InfinityVitTime = 0;
        SetShowVitUIId(kLookNormal);
    }
    // A full bar needs no refill tick. Below 5 the tick starts even during infinite stamina, where
    // the empty look asked for here has no effect.
    if (VitNum >= kVitMax) return;
    if (VitNum <= 0) SetShowVitUIId(kLookEmpty);
    schedule([this](float) { AddVitAutoTime(); }, 1.f, kRefillTick);
}

void MapStatusBarLayer::buildAddVitButton() {
    AddVitBtn = GC::AddGeneralButton("GameUI/Logo_Add_Buy.png", BarBg, 6, {864, 64}, false);
    AddVitBtn->setVisible(false);
    AddVitBtn->addTouchEventListener([this](engine::Widget* button, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                button->setColor({128, 128, 128});
                button->stopAllActions();
                button->runAction(McAnimation::getBtnDownSeq(1.f, 0.15f));
                return;
            case engine::TouchEventType::Canceled:
                button->setColor({255, 255, 255});
                button->runAction(McAnimation::getBtnCancelSeq(1.f));
                return;
            case engine::TouchEventType::Moved: return;
            case engine::TouchEventType::Ended: break;
        }
        button->setColor({255, 255, 255});
        button->runAction(McAnimation::getBtnUpSeq(1.f));
        AddVitButtonUp();
    });
    AddVitFrame = GC::CreateSpriteWith("SceneMap/StatusBar/add_vit_k.png", BarBg, 5, {865, 65},
                                       1.05f, kCentre);
    AddVitFrame->setVisible(false);
}

// The popup's id is handed to the map first, so it is in place when NextShowLayer runs. Without a
// map the press does nothing.
void MapStatusBarLayer::AddVitButtonUp() {
    if (!MapScene) return;
    MapScene->SaveNextLayerData({ShowBuyVitMap});
    MapScene->NextShowLayer(2);
}

void MapStatusBarLayer::buildInfinity() {
    InfinityTimeLabel = timeLabel(BarBg);
    InfinityTimeLabel->setVisible(false);
    InfinityNode = engine::Node::create();
    BarBg->addChild(InfinityNode, 2);
    InfinityNode->setVisible(false);
    engine::Sprite* frame = GC::CreateSpriteWith("SceneMap/StatusBar/tili_bg_one.png", InfinityNode,
                                                 2, {722, 61}, 1, kCentre);
    GC::CreateSpriteWith("SceneMap/StatusBar/tili_infinity.png", frame, 2, {23, 37}, 1, kCentre);
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(30, 24, 30, 22);
    engine::Label* caption = GC::GetLabelUtilsName("SelectLevelInfo", size,
                                                   "Map_State_Vit_Infinity_Text_%d", -1, -1, -1);
    // A missing caption costs just the text; the frame, the sign and the countdown are already in
    // place.
    if (!caption) return;
    GC::SetLablePostColorShadow(caption, {816, 63}, {255, 244, 203}, {133, 74, 0, 255}, 3);
    InfinityNode->addChild(caption, 2);
}

void MapStatusBarLayer::SetShowVitUIId(int look) {
    if (look == kLookInfinite) {
        SetInfinityTime(0);
        return;
    }
    // Infinite stamina holds its look until AddVitAutoInfinityTime clears the flag; a point gained
    // or bought meanwhile does not bring the icons back.
    if (BoolInfinityShow) return;
    const bool empty = look == kLookEmpty;
    VitBg->setVisible(true);
    VitBg->setScale(empty ? 0.75f : 1.f);
    VitBg->setPosition(empty ? kVitBgEmptyAt : kVitBgAt);
    AddVitBtn->setVisible(empty);
    AddVitFrame->setVisible(empty);
    VitIconNode->setVisible(true);
    VitTimeLabel->setVisible(true);
    InfinityTimeLabel->setVisible(false);
    InfinityNode->setVisible(false);
}

// With 0 minutes this just shows the look and makes sure the tick runs; the remaining seconds must
// be loaded beforehand. Otherwise the time is added to what is left: 30 minutes on top of 90
// seconds gives 1890. The product is formed in 64 bits and both steps saturate, so a huge grant
// stops at the int limit instead of wrapping.
void MapStatusBarLayer::SetInfinityTime(int minutes) {
    BoolInfinityShow = true;
    VitBg->setVisible(false);
    AddVitBtn->setVisible(false);
    AddVitFrame->setVisible(false);
    VitIconNode->setVisible(false);
    VitTimeLabel->setVisible(false);
    InfinityTimeLabel->setVisible(true);
    InfinityNode->setVisible(true);
    if (minutes != 0) {
        MapBtnBoolClear.InfinityVitTime =
            SaturatingAdd(MapBtnBoolClear.InfinityVitTime, SaturateToInt(int64_t{minutes} * 60));
        // Saved with a fresh stamp together, so a grant outlives the map.
        saveInt(saved_keys::kVitSurplusInfinityTime, MapBtnBoolClear.InfinityVitTime);
        saveInt(saved_keys::kVitInfinityTime, nowStamp());
    }
    showInfinityTime();
    // A grant during a running countdown only extends it; a second schedule is not made.
    if (BoolInfinityTimeRun) return;
    BoolInfinityTimeRun = true;
    schedule([this](float) { AddVitAutoInfinityTime(); }, 1.f, kInfinityTick);
}

void MapStatusBarLayer::AddVitAutoTime() {
    // A saved count at or below zero (a damaged save) is due now, not a
    // count to run further down.
    VitSurplusTime = VitSurplusTime > 0 ? VitSurplusTime - 1 : 0;
    saveInt(saved_keys::kVitSurplusTime, VitSurplusTime);
    showVitTime();
    saveInt(saved_keys::kVitTime, nowStamp());
    if (VitSurplusTime > 0) return;
    // With VitNum at 3, a tick from 1 to 0 pops in icon 3, saves 4 and leaves 1801, so the next
    // tick shows 30:00. The tick that brings the count to 5, or finds it there, stops the refill.
    VitSurplusTime = kVitSecondsAfterPoint;
    if (VitNum < kVitMax) {
        AddVitActPlay(true, std::max(VitNum, 0));
        // A negative count is treated as 0, so the first point gives 1 and uses icon 0.
        VitNum = std::max(VitNum, 0) + 1;
        saveInt(saved_keys::kVitNum, VitNum);
        SetShowVitUIId(kLookNormal);
        if (VitNum < kVitMax) return;
    }
    unschedule(kRefillTick);
}

void MapStatusBarLayer::AddVitAutoInfinityTime() {
    int& left = MapBtnBoolClear.InfinityVitTime;
    left = left > 0 ? left - 1 : 0;
    saveInt(saved_keys::kVitSurplusInfinityTime, MapBtnBoolClear.InfinityVitTime);
    showInfinityTime();
    saveInt(saved_keys::kVitInfinityTime, nowStamp());
    if (MapBtnBoolClear.InfinityVitTime > 0) return;
    // Both flags are cleared before the look is chosen: SetShowVitUIId would return early on the
    // first, and a later grant could not start its tick with the second still set.
    BoolInfinityShow = false;
    BoolInfinityTimeRun = false;
    unschedule(kInfinityTick);
    SetShowVitUIId(VitNum <= 0 ? kLookEmpty : kLookNormal);
}

void MapStatusBarLayer::BuyMaxVitAct(int count) {
    SetShowVitUIId(kLookNormal);
    showClock(VitTimeLabel, 0);
    for (int i = 0; i < std::min(count, kVitIcons); ++i) AddVitActPlay(true, i);
    if (count >= kVitMax) unschedule(kRefillTick);
    // The grant is saved by the caller; the bar's count follows it so a
    // later end of infinite stamina shows the right look.
    UpDataVitNumValue();
}

void MapStatusBarLayer::UpDataVitNumValue() {
    VitNum = savedInt(saved_keys::kVitNum, VitNum);
}

void MapStatusBarLayer::AddVitActPlay(bool gained, int index) {
    if (index < 0 || index >= kVitIcons) return;
    engine::Sprite* icon = VitIcons[index];
    if (gained) {
        // An earlier drop may still be running or have left the icon lowered, shrunk and
        // transparent, so actions, place, scale and opacity are all reset before it pops in.
        icon->stopAllActions();
        icon->setVisible(true);
        icon->setOpacity(0);
        icon->setPosition(VitIconPost[index]);
        icon->setScale(1.4f);
        icon->runAction(
            engine::Spawn::create(engine::ScaleTo::create(0.6, 1.f), engine::FadeIn::create(0.6)));
        return;
    }
    if (index == 0) {
        icon->setScale(0.75f);
        icon->setPosition(kEmptyFirstIconAt);
    }
    icon->stopAllActions();
    icon->setVisible(true);
    icon->setOpacity(255);
    // The icon rests for 0.8 seconds, then sinks by 20 while fading out over 0.5. It stays visible
    // at zero opacity until a gain or showVitIcons resets it.
    icon->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::DelayTime::create(0.8),
                                 engine::MoveBy::create(0.5, {0, -20})),
        engine::Sequence::create(engine::DelayTime::create(0.8), engine::FadeOut::create(0.5))));
}

void MapStatusBarLayer::UpDataBackstageVitShowNum() {
    if (GC::GetGameVitFinityBoolTime()) {
        MapBtnBoolClear.InfinityVitTime = savedInt(saved_keys::kVitSurplusInfinityTime, 0);
        SetInfinityTime(0);
    } else {
        // If the infinite look is still up, its next tick finds 0 and switches back to the look
        // that fits VitNum.
        MapBtnBoolClear.InfinityVitTime = 0;
    }
    // Called for the catch-up and not for its result; the seconds and the count are read from the
    // save afterwards, so the order matters.
    GC::GetGameVitNum(false);
    VitSurplusTime = savedInt(saved_keys::kVitSurplusTime, kVitSecondsDefault);
    VitNum = savedInt(saved_keys::kVitNum, VitNum);
    showVitTime();
    if (VitNum < 1) return;
    showVitIcons();
    SetShowVitUIId(kLookNormal);
    // One second left lets a refill tick that is still running reach 0 at once, find the bar full
    // and stop itself without adding a point.
    if (VitNum >= kVitMax) VitSurplusTime = 1;
}

void MapStatusBarLayer::showVitIcons() {
    for (int i = 0; i < kVitIcons; ++i) {
        VitIcons[i]->stopAllActions();
        VitIcons[i]->setVisible(i < VitNum);
        VitIcons[i]->setOpacity(255);
        VitIcons[i]->setPosition(VitIconPost[i]);
        VitIcons[i]->setScale(1);
    }
}

void MapStatusBarLayer::showVitTime() {
    showClock(VitTimeLabel, VitSurplusTime);
}

void MapStatusBarLayer::showInfinityTime() {
    showClock(InfinityTimeLabel, MapBtnBoolClear.InfinityVitTime);
}
