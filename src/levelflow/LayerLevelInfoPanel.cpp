// The level popup's chosen-level panel: the finished-level note, title,
// star bar and key, the target icons, the prop slots and the play button.
#include <cstdio>

#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Progress.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LayerLevelInfoHintShow.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr const char* kLogoDir = "SceneMap/LevelLayer/Select_Level/LevelLogo/";
constexpr engine::Color3B kTitleColour{127, 62, 0};
constexpr float kScrollSeconds = 0.45f;
constexpr int kEnglish = 2;
constexpr int kLanguage4 = 4;
constexpr int kStarBarTag = 413;
constexpr float kStarFillDelay = 0.9f;
constexpr float kStarFillSeconds = 0.5f;
// Indexed by star count: two stars fill the bar to 70 percent.
constexpr float kStarPercent[4] = {0, 35, 70, 100};
constexpr float kKeyX[3] = {21, 100, 179};
constexpr engine::Vec2 kRecommendAt[3] = {{50, 85}, {130, 85}, {205, 85}};
constexpr int kPurchaseDayKind = 1;
// Props the recommendation rules name.
constexpr int kPropCoins = 6, kPropFryer = 5, kPropIce = 8, kPropCook = 7, kPropRefill = 9;
constexpr int kWinCoins = 3, kFailBurn = 2, kFailMelt = 4;

std::string logoFrame(const char* name) {
    return std::string(kLogoDir) + name;
}

// Returns the label even when there is no parent to attach it to, so callers can test and style
// the result in one `if`. A missing label passes through as null.
engine::Label* place(engine::Label* label, engine::Node* parent, engine::Vec2 at, int z) {
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

bool wonComeIn(int kind) {
    return kind == LayerLevelInfo::ComeInWon || kind == LayerLevelInfo::ComeInWonKey;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Rebuilds the panel for SelectLevel. Removing the old layer takes its children along, so the
// pointers into it are cleared first thing; some builders below leave early, and what they skip
// must read as absent or locked.
void LayerLevelInfo::CreateLevelInfoLayer() {
    if (!LevelListLayer) return;
    if (InfoLayer) InfoLayer->removeFromParent();
    for (int s = 0; s < kSlots; ++s) {
        SlotCheckSprites[s] = SlotNumBadges[s] = SlotAddBadges[s] = nullptr;
        SlotCountLabels[s] = nullptr;
        SlotState[s] = SlotLocked;
    }
    for (int k = 0; k < 3; ++k) {
        TargetIcons[k] = nullptr;
        StarNull[k] = StarFull[k] = nullptr;
    }
    PropNode = nullptr;
    PlayButton = nullptr;
    PlayCaption = nullptr;
    StarBar = nullptr;
    InfoLayer = engine::Layer::create();
    InfoLayer->setPosition({-25, 0});
    LevelListLayer->addChild(InfoLayer, 2);
    if (LoadingStaticData.BoolParty) {
        LevelInfoLayerDataParty();
    } else {
        LevelInfoLayerData();
    }
    // Coming from a win, the panel has no play button while the reveal runs.
    if (!wonComeIn(ComeInKind)) CreatePlayGameButton();
}

// Fills the panel of an ordinary house level. State 3 outside a win shows only the finished note;
// otherwise title, star bar, targets and props follow.
void LayerLevelInfo::LevelInfoLayerData() {
    const int level = std::clamp(SelectLevel, 0, kLevels - 1);
    const int state = LevelState[level];
    const int language = GameComData.LanguageId;
    // A win that has just brought the level to state 3 still needs the star bar for its reveal, so
    // the note is held back then.
    if (state == 3 && !wonComeIn(ComeInKind)) {
        engine::Sprite* note = GC::CreateSpriteWith(
            "SceneMap/LevelLayer/Select_Level/find_info.png", InfoLayer, 2, {818, 456}, 1, kCentre);
        const int size = LanguageAdaptiveClass::GetLangTextFontsScale(20, 16, 20, 18);
        if (engine::Label* text =
                place(GC::GetLabelUtilsName("MapInfo", size, "Level_Info_Star_FindLevel_Land_%d",
                                            -1, -1, -1),
                      note, {128, 89}, 2)) {
            text->setColor({255, 233, 200});
            text->enableOutline({140, 71, 0, 255}, 2);
            text->setMaxLineWidth(215);
            text->setLineHeight(30);
        }
        GC::CreateSpriteWith("SceneMap/LevelLayer/Select_Level/find_info_logo.png", InfoLayer, 2,
                             {821, 269}, 0.9f, kCentre);
        return;
    }
    // Languages 2 and 4 set the level number beside the title, at x 866 against 800; the others
    // centre both on 816.
    const bool wide = language == kEnglish || language == kLanguage4;
    if (engine::Label* title =
            place(GC::GetLabelUtilsName(kDictionary, 30, "Level_Info_Level_%d", -1, -1, -1),
                  InfoLayer, {wide ? 800.f : 816.f, 556}, 2)) {
        title->setColor(kTitleColour);
    }
    GC::GetNumLabel(std::to_string(level + 1), InfoLayer, {wide ? 866.f : 816.f, 556}, "fonts_cn",
                    30, kTitleColour, {0, 0, 0, 0}, 0);
    engine::Sprite* plate =
        GC::CreateSpriteWith(logoFrame("level_bg_k.png"), InfoLayer, 2, {818, 490}, 1, kCentre);
    GC::CreateSpriteWith(logoFrame("tag_bg.png"), plate, 1, {127, 51}, 1, kCentre);
    if (LevelKeySign[level]) {
        // The key sits at the star place that KeyLevelPost names. Levels from kLevelRows on have
        // no entry there and use the first place.
        const int stage = level < kLevelRows ? std::clamp(KeyLevelPost[level], 0, 2) : 0;
        GC::CreateSpriteWith("GameUI/Award_Key.png", plate, 10, {kKeyX[stage], 67}, 0.65f, kCentre);
    }
    // A locked level gets no bar. States of 3 and above count as three stars, negative ones as
    // none.
    if (state != Locked) SetInfoLevelStarShowNum(plate, state >= 3 ? 3 : std::max(state, 0));
    // Keep this order: the targets begin with ReadLevelTargetInfoData, and the prop recommendation
    // reads the same GameScaneData kinds as the target icons.
    ReadLevelTargetInfo();
    ReadLevelPropInfo();
}

// Draws the bar and its three stars. After a win it starts one star short and sets off the reveal:
// with 2 stars the bar runs from 35 to 70 percent between 0.9 and 1.4 s, and the second star
// lights at 1.35 s.
void LayerLevelInfo::SetInfoLevelStarShowNum(engine::Node* plate, int stars) {
    const int s = std::clamp(stars, 0, 3);
    const bool reveal = wonComeIn(ComeInKind);
    engine::ProgressTimer* bar = GC::CreateProgressTimer(
        logoFrame("tag_pro.png"), engine::ProgressTimer::Type::Bar, {126.5f, 51}, false);
    // Midpoint 0 with change only along x makes the bar grow from its left end.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    plate->addChild(bar, 3, kStarBarTag);
    StarBar = bar;
    if (reveal && s > 0) {
        bar->setPercentage(kStarPercent[s - 1]);
        bar->runAction(
            engine::Sequence::create(engine::DelayTime::create(kStarFillDelay),
                                     engine::ProgressFromTo::create(
                                         kStarFillSeconds, kStarPercent[s - 1], kStarPercent[s])));
    } else {
        bar->setPercentage(kStarPercent[s]);
    }
    // With no star won this is -1: the three places stay empty and no star is revealed, but the
    // timeline below still runs.
    const int shown = reveal ? s - 1 : s;
    const bool special = LevelState[std::clamp(SelectLevel, 0, kLevels - 1)] == Special;
    for (int i = 0; i < 3; ++i) {
        char name[96];
        // A special level's third star uses frame 4 instead of frame 2.
        std::snprintf(name, sizeof name, "%stag_star_%d.png", kLogoDir, special && i == 2 ? 4 : i);
        const engine::Vec2 at{48 + 79.f * i, 53};
        // Both pictures exist at every place with one of them visible, so the reveal only has to
        // swap visibility.
        StarFull[i] = GC::CreateSpriteWith(name, plate, 4, at, 1, kCentre);
        std::snprintf(name, sizeof name, "%stag_null_%d.png", kLogoDir, i);
        StarNull[i] = GC::CreateSpriteWith(name, plate, 4, at, 1, kCentre);
        setShown(StarFull[i], i < shown);
        setShown(StarNull[i], i >= shown);
    }
    if (reveal && shown >= 0 && shown < 3) revealStar(shown);
    if (reveal) startWinReveal();
}

// Loads the chosen level's goals, then draws them. A party level is looked up by map id, a house
// level by house id. The loading comes first because the icons, the number and the press handlers
// use its results.
void LayerLevelInfo::ReadLevelTargetInfo() {
    const int level = std::clamp(SelectLevel, 0, kLevels - 1);
    const bool party = LoadingStaticData.BoolParty;
    ReadLevelTargetInfoData(party ? DataStaticMap.MapId : HouseSceneId, level,
                            std::max(LevelState[level], 0));
    if (engine::Label* title =
            place(GC::GetLabelUtilsName(kDictionary, 30, "Level_Info_Target_%d", -1, -1, -1),
                  InfoLayer, {816, party ? 430.f : 428.f}, 2)) {
        title->setColor(kTitleColour);
    }
    engine::Sprite* plate =
        GC::CreateSpriteWith(logoFrame("target_bg_k.png"), InfoLayer, 2, {818, 365}, 1, kCentre);
    addTargetIcon(plate, 0, GameScaneData.WinConKind);
    addTargetIcon(plate, 1, GameScaneData.TimeNumKind);
    addTargetIcon(plate, 2, GameScaneData.FailureKind);
    GC::GetNumLabel(std::to_string(LevelTargetNum), plate, {82, 51}, "Fonts_Sea", 26,
                    {255, 238, 229}, {114, 74, 33, 255}, 2);
}

// Adds one icon of the target row; `kind` picks place and scale and is handed on unchanged as the
// hint kind. Value 0 means the level has no such goal and leaves the place empty.
void LayerLevelInfo::addTargetIcon(engine::Node* plate, int kind, int value) {
    if (value == 0) return;
    constexpr engine::Vec2 kAt[3] = {{40, 50}, {154, 48}, {209, 48}};
    constexpr float kScale[3] = {0.9f, 1, 1};
    char frame[64];
    // Kind 2 with value 4 gives "ID_2_T_4.png".
    std::snprintf(frame, sizeof frame, "GameUI/GameOthersUI/TagLogo/ID_%d_T_%d.png", kind, value);
    engine::Button* icon = GC::AddGeneralButton(frame, plate, 2, kAt[kind], kScale[kind], false);
    TargetIcons[kind] = icon;
    if (kind == 0 && value == kWinCoins) {
        GC::CreateSpriteWith(GC::GetMapMoneyStrPath(), icon, 2, {33, 34.5f}, 0.9f, kCentre);
    }
    if (kind == 2) {
        GC::CreateSpriteWith("GameUI/GameOthersUI/TagLogo/error_logo.png", icon, 2, {48, 16}, 1,
                             kCentre);
    }
    const float scale = kScale[kind];
    // Copied into the handler, so a press reports the target this panel was built with, even if
    // the member changes later.
    const int target = LevelTargetNum;
    icon->addTouchEventListener(
        [this, scale, kind, target](engine::Widget* b, engine::TouchEventType t) {
            ButtonPropHintShow(b, t, scale, kind, target);
        });
}

// The bubble opens on release, after the touch's beginning has closed an earlier one. `value`
// matters for kind 0 only.
void LayerLevelInfo::ButtonPropHintShow(engine::Widget* button, engine::TouchEventType type,
                                        float scale, int kind, int value) {
    switch (type) {
        case engine::TouchEventType::Began:
            button->runAction(McAnimation::getBtnDownSeq(scale, 0.15f));
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(scale));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    McAudio::playEffect(sound_effects::kClick);
    button->runAction(McAnimation::getBtnUpSeq(scale));
    if (HintLayer) HintLayer->PopShowHint(kind, value);
}

// Guard for the prop tables: SlotProp holds -1 for a slot without a usable prop, which must not
// index PropNum.
bool LayerLevelInfo::slotPropValid(int slot) const {
    return slot >= 0 && slot < kSlots && SlotProp[slot] >= 0 && SlotProp[slot] < kPropCount;
}

// Builds the prop row. Each slot gets a button, but only an unlocked prop gets a picture, badges
// and a state other than locked. SlotProp is settled here, and the selection, purchase and start
// code rely on it.
void LayerLevelInfo::ReadLevelPropInfo() {
    PropNode = engine::Node::create();
    InfoLayer->addChild(PropNode, 2);
    if (engine::Label* title =
            place(GC::GetLabelUtilsName(kDictionary, 30, "Level_Info_Prop_%d", -1, -1, -1),
                  PropNode, {816, 302}, 2)) {
        title->setColor(kTitleColour);
    }
    engine::Sprite* plate =
        GC::CreateSpriteWith(logoFrame("prop_bg_k.png"), PropNode, 2, {819, 232}, 1, kCentre);
    bool anyUnlocked = false;
    for (int s = 0; s < kSlots; ++s) {
        int prop = HousePropKind[s];
        if (prop < 0 || prop >= kPropCount) {
            engine::log("LayerLevelInfo: slot %d names no prop (%d); it stays locked", s, prop);
            prop = -1;
        }
        // Compares only with slots settled in this pass: if the first two both name prop 5, the
        // second becomes -1. Two live slots of one prop would write the same use flag at the start
        // and could charge it twice.
        for (int earlier = 0; earlier < s && prop >= 0; ++earlier) {
            if (SlotProp[earlier] == prop) {
                engine::log("LayerLevelInfo: prop %d is offered twice; slot %d stays locked", prop,
                            s);
                prop = -1;
            }
        }
        SlotProp[s] = prop;
        // The falling z order puts earlier slots above later ones where they overlap.
        engine::Button* button = GC::AddGeneralButton("GameProp/touch_prop.png", plate, 6 - s,
                                                      {54 + 82.f * s, 58}, false);
        button->addTouchEventListener([this, s, prop](engine::Widget* b, engine::TouchEventType t) {
            PropSelectButton(b, t, s, prop);
        });
        // The range test comes first, so -1 is not looked up in the save.
        const bool unlocked =
            prop >= 0 && GC::GetBoolDataInfoValue(saved_keys::kPropClear, false, prop, -1, -1);
        if (!unlocked) {
            SlotState[s] = SlotLocked;
            GC::CreateSpriteWith("GameProp/LockLogo.png", button, 1, {40, 38}, 0.8f, kCentre);
            continue;
        }
        anyUnlocked = true;
        char logo[48];
        std::snprintf(logo, sizeof logo, "GameProp/Prop_Logo_Id_%d.png", prop);
        GC::CreateSpriteWith(logo, button, 2, {40, 40}, 0.9f, kCentre);
        SlotCheckSprites[s] = GC::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_True.png",
                                                   button, 5, {65, 19}, 1, kCentre);
        SlotCheckSprites[s]->setVisible(false);
        UpDataInfoPropState(button, s, prop);
    }
    // Hiding the parent node hides the title and the whole row. The recommendation still runs, as
    // it also resets the stored slot.
    if (!anyUnlocked) PropNode->setVisible(false);
    RecommendPropSlots(plate);
}

// Marks the slot that suits the level's goals. The rules are tried in order and the first one
// whose prop is unlocked here wins; a rule that applies but whose prop is absent falls through to
// the next. RecommendPropId holds a slot index, or -1 for none.
void LayerLevelInfo::RecommendPropSlots(engine::Node* plate) {
    MapBtnBoolClear.RecommendPropId = -1;
    const bool videoLeft = GC::GetDayAdsBoolPlay(kPurchaseDayKind, true);
    auto slotOf = [&](int prop) {
        for (int s = 0; s < kSlots; ++s) {
            if (SlotProp[s] == prop && SlotState[s] != SlotLocked) return s;
        }
        return -1;
    };
    // With win kind 3 and failure kind 2, prop 6 is marked; if it is locked, prop 5 is tried.
    const int rules[][2] = {{GameScaneData.WinConKind == kWinCoins, kPropCoins},
                            {GameScaneData.FailureKind == kFailBurn, kPropFryer},
                            {GameScaneData.FailureKind == kFailMelt, kPropIce}};
    for (const auto& rule : rules) {
        const int s = rule[0] ? slotOf(rule[1]) : -1;
        if (s >= 0) {
            BoolCreateRecommendNode(plate, s, videoLeft);
            return;
        }
    }
    // No goal rule matched. This pass does not stop at the first hit, so both general props can be
    // marked, and RecommendPropId then keeps the later slot.
    for (int s = 0; s < kSlots; ++s) {
        if (SlotState[s] != SlotLocked &&
            (SlotProp[s] == kPropCook || SlotProp[s] == kPropRefill)) {
            BoolCreateRecommendNode(plate, s, videoLeft);
        }
    }
}

void LayerLevelInfo::BoolCreateRecommendNode(engine::Node* plate, int slot, bool videoLeft) {
    MapBtnBoolClear.RecommendPropId = slot;
    // The video mark needs both: none of the prop in stock and a video left for today.
    const bool video = GameInfoStateData.PropNum[SlotProp[slot]] < 1 && videoLeft;
    GC::CreateRecommendLogo(plate, kRecommendAt[slot], video);
}

// Creates the count and the plus badge on the same spot; SetPropIdState then shows at most one of
// them. The prop must match the slot, or nothing is built.
void LayerLevelInfo::UpDataInfoPropState(engine::Node* button, int slot, int prop) {
    if (!slotPropValid(slot) || SlotProp[slot] != prop) return;
    SlotNumBadges[slot] = GC::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_Num.png", button, 3,
                                               {70, 14}, 1, kCentre);
    SlotCountLabels[slot] =
        GC::GetNumLabel(std::to_string(GameInfoStateData.PropNum[prop]), SlotNumBadges[slot],
                        {20, 21}, "Fonts_Sea", 18, {255, 238, 229}, {105, 152, 100, 255}, 2);
    SlotAddBadges[slot] = GC::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_Add.png", button, 3,
                                               {70, 14}, 1, kCentre);
    SetPropIdState(slot, GameInfoStateData.PropNum[prop] < 1 ? SlotNoneOwned : SlotOwned);
}

// State changes of an unlocked slot go through here so that the badges follow. A taken slot shows
// the check mark in place of its count. Badges that were not built are skipped.
void LayerLevelInfo::SetPropIdState(int slot, int state) {
    if (slot < 0 || slot >= kSlots) return;
    SlotState[slot] = state;
    setShown(SlotNumBadges[slot], state == SlotOwned);
    setShown(SlotCheckSprites[slot], state == SlotTaken);
    setShown(SlotAddBadges[slot], state == SlotNoneOwned);
}

void LayerLevelInfo::PropSelectButton(engine::Widget* button, engine::TouchEventType type, int slot,
                                      int prop) {
    if (ImageButtonPressed(button, type)) PropSelectIdFunc(slot, prop);
}

// An empty slot opens the purchase popup; an owned one switches between owned and taken. Taking a
// prop changes no count yet: SetPlayGameProSave charges it when the level starts.
void LayerLevelInfo::PropSelectIdFunc(int slot, int prop) {
    if (!slotPropValid(slot) || SlotProp[slot] != prop) return;
    switch (SlotState[slot]) {
        case SlotNoneOwned: {
            // A popup still open is removed first, so there is one at a time and BuyPropLayer
            // names the newest.
            if (LayerLeveBuyProp* open = GetBuyPropLayer()) open->removeFromParent();
            LayerLeveBuyProp* buy = LayerLeveBuyProp::create();
            if (!buy) return;
            addChild(buy, 2);
            BuyPropLayer = buy;
            buy->CreateLevelInfoBuyProp(this, slot, prop);
            return;
        }
        case SlotTaken:
            McAudio::playEffect(sound_effects::kClick);
            SetPropIdState(slot, SlotOwned);
            return;
        case SlotOwned:
            McAudio::playEffect(sound_effects::kClick);
            SetPropIdState(slot, SlotTaken);
            return;
        default: return;
    }
}

// Books `n` props for a slot and takes the prop at once, so the player need not press the slot
// again. A pair that no longer matches the panel is logged and adds nothing.
void LayerLevelInfo::AddBuyPropNum(int slot, int prop, int n) {
    if (!slotPropValid(slot) || SlotProp[slot] != prop) {
        engine::log("LayerLevelInfo: no slot %d of prop %d to add to", slot, prop);
        return;
    }
    // Comes before the label, which reads the new total from PropNum.
    GlobalDataSave::AddPropNum(prop, n, false);
    if (SlotCountLabels[slot]) {
        SlotCountLabels[slot]->setString(std::to_string(GameInfoStateData.PropNum[prop]));
    }
    SetPropIdState(slot, SlotTaken);
}

// Brings the counts in line with the stock after a change made elsewhere. A slot that was empty
// becomes owned once its count is above 0; a taken slot stays taken.
void LayerLevelInfo::UpDataPropNumShow() {
    for (int s = 0; s < kSlots; ++s) {
        if (!slotPropValid(s) || !SlotCountLabels[s] || SlotState[s] == SlotLocked) continue;
        const int count = GameInfoStateData.PropNum[SlotProp[s]];
        SlotCountLabels[s]->setString(std::to_string(count));
        if (SlotState[s] == SlotNoneOwned && count > 0) SetPropIdState(s, SlotOwned);
    }
}

void LayerLevelInfo::CreatePlayGameButton() {
    PlayButton = GC::CreateButtonColour(DataGame::Green, {819, 126}, 1);
    InfoLayer->addChild(PlayButton, 2);
    McAnimation::CreateBtnShowSeq(PlayButton, 0.4f, 1);
    const int level = std::clamp(SelectLevel, 0, kLevels - 1);
    const int language = GameComData.LanguageId;
    // The caption hangs on its own node so the press handler can move it together with the
    // button's picture.
    PlayCaption = engine::Node::create();
    PlayButton->addChild(PlayCaption, 2);
    const int size = language == kLanguage4 ? 46 : 48;
    engine::Label* text =
        LevelState[level] == 3
            ? GC::GetLabelUtilsName(kDictionary, size, "Level_Info_FindFood_%d", -1, -1, -1)
            : GC::GetLabelUtilsName(kDictionary, size, "Level_Info_PlayGame_%d", -1, -1, -1);
    if (engine::Label* caption =
            place(text, PlayCaption, {125, language == kEnglish ? 58.f : 56.f}, 2)) {
        caption->setColor(GC::ConstClorGreenText);
        caption->enableShadow(GC::ConstClorGreenShadow, {0, 2});
    }
    PlayButton->addTouchEventListener(
        [this](engine::Widget* b, engine::TouchEventType t) { PlayButtonFunc(b, t); });
}

// The checks on release run in a fixed order: finished level, stamina, party challenges, lock. The
// first that applies ends the press, so a finished level costs no stamina.
void LayerLevelInfo::PlayButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began:
            GC::ButtonChangeColourTextPost(true, button, PlayCaption);
            return;
        case engine::TouchEventType::Moved:
            // Follows the finger: leaving the button lifts the caption, coming back presses it
            // again.
            GC::ButtonChangeColourTextPost(button->isHighlighted(), button, PlayCaption);
            return;
        case engine::TouchEventType::Canceled:
            GC::ButtonChangeColourTextPost(false, button, PlayCaption);
            return;
        case engine::TouchEventType::Ended: break;
    }
    GC::ButtonChangeColourTextPost(false, button, PlayCaption);
    // Read at release, so a state changed since the button was built counts.
    const int state = LevelState[std::clamp(SelectLevel, 0, kLevels - 1)];
    const bool party = LoadingStaticData.BoolParty;
    const int map = DataStaticMap.MapId;
    // Nothing is started here: the list scrolls to the next level's place and the chosen level's
    // node is updated.
    if (state == 3) {
        button->setEnabled(false);
        McAudio::playEffect(sound_effects::kSelect);
        if (party && map >= 0 && map < kPartyCount)
            GameInfoStateData.PartyBoolKeepLevel[map] = false;
        if (ScrollList)
            ScrollList->scrollToPercentVertical(ReturnNextLevelPost(), kScrollSeconds, true);
        UpLevelNodeInfoBefore(SelectLevel);
        return;
    }
    // Either some stamina or a running unlimited period is enough. The button stays enabled, so
    // the player can press again after the popup.
    if (!GC::BoolGameVitNumHave() && !GC::GetGameVitFinityBoolTime()) {
        LevelFlowHooks& hooks = levelFlowHooks();
        if (hooks.showMapStamina) {
            hooks.showMapStamina(MapScene);
        } else {
            engine::log("LayerLevelInfo: no stamina popup to show");
        }
        return;
    }
    McAudio::playEffect(sound_effects::kClick);
    if (party && (state == PartyChallenge || state == PartyChallengeLate) && ChallengesLeft() < 1) {
        LevelFlowHooks& hooks = levelFlowHooks();
        if (hooks.openChallengePurchase) {
            hooks.openChallengePurchase(MapScene, this);
        } else {
            engine::log("LayerLevelInfo: no challenge purchase to open");
        }
        return;
    }
    if (state == Locked) return;
    // Stops a second start while the first is under way; PlayGotoGame enables the button again if
    // it cannot go on.
    button->setEnabled(false);
    PlayGotoGame();
}

// Writes the use flag of every valid slot, false included, so an earlier choice does not carry
// over. One of each taken prop is charged, so this must run once per start.
void LayerLevelInfo::SetPlayGameProSave() {
    for (int s = 0; s < kSlots; ++s) {
        if (!slotPropValid(s)) continue;
        const bool taken = SlotState[s] == SlotTaken;
        GlobalDataSave::SetPropBoolUse(SlotProp[s], taken);
        if (taken) GlobalDataSave::AddPropNum(SlotProp[s], -1, false);
    }
}

void LayerLevelInfo::PlayGotoGame() {
    engine::Node* host = getParent();
    engine::Node* blank = host ? NewLoadingBlank() : nullptr;
    // Checked before anything is saved: without a curtain no prop is charged and the player can
    // try again.
    if (!blank) {
        engine::log("LayerLevelInfo: no loading curtain; the level does not start");
        if (PlayButton) PlayButton->setEnabled(true);
        return;
    }
    SetPlayGameProSave();
    GAME_SCENE_MAP_THIS = nullptr;
    LoadingStaticData.LoadMapId = DataStaticMap.MapId;
    const int map = DataStaticMap.MapId;
    const bool party = LoadingStaticData.BoolParty;
    const int level = std::clamp(SelectLevel, 0, kLevels - 1);
    // Bounds the index into PartyBoolKeepLevel; for an ordinary house the flag is set to false.
    if (map >= 0 && map < kPartyCount) {
        bool keep = false;
        if (party) {
            DataStaticMap.LevelIndex = level;
            const int cycle = GetPartyAwardLvStage();
            // The final cycle keeps each of its levels, the second only levels 0 and 1: there,
            // level 1 gives true and level 2 false.
            keep = cycle == CycleFinal || (cycle == CycleSecond && level < 2);
        }
        GameInfoStateData.PartyBoolKeepLevel[map] = keep;
    }
    GlobalDataSave::GotoGameHouseLoading(party, party ? map : HouseSceneId, level,
                                         LevelState[level]);
    // The curtain goes onto the popup's parent, not the popup, and only after the level to load
    // has been set.
    host->addChild(blank, kLoadingZ);
}

LayerLevelInfo::BuyPropHolder& LayerLevelInfo::BuyPropHolder::operator=(LayerLeveBuyProp* popup) {
    node = popup;
    return *this;
}

// A popup counts as open only while it has a parent, so one that has been removed reads as null
// without anyone resetting the holder.
LayerLeveBuyProp* LayerLevelInfo::BuyPropHolder::get() const {
    engine::Node* n = node.get();
    return n && n->getParent() ? dynamic_cast<LayerLeveBuyProp*>(n) : nullptr;
}

LayerLeveBuyProp* LayerLevelInfo::GetBuyPropLayer() const {
    return BuyPropLayer.get();
}
