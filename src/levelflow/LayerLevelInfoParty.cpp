// The party's level popup: the list by cycle with its special and challenge
// levels, the party box and the reveal after it, the panel with the shell
// count and the exchange, the help plate, and the after-win star.
#include <algorithm>
#include <cstdio>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "party/BoxLevelAwardLayer.h"
#include "party/ChallengeHintLayer.h"
#include "party/PartyAwardLevel.h"
#include "party/PartyExchangeLayer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

namespace {

using GC = GameControl;
using engine::CallFunc;
using engine::DelayTime;
using engine::ScaleTo;
using engine::Sequence;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kPartyDir = "SceneMap/LevelLayer/Select_Level/LevelLogoParty/";
constexpr const char* kBoxFile = "GameAction/MapSceneAct/LevelLayerAct/LevelAwardActParty.csb";
constexpr int kBoxTag = 410;
constexpr int kPopupZ = 10;
constexpr int kHintLesson = 32;
// Seconds between two level pictures popping up after the box is opened; it is multiplied by the
// number already revealed, so the fourth new picture waits 3 * 0.2 = 0.6 s.
constexpr float kPictureGap = 0.2f;
constexpr engine::Color3B kTitleColour{127, 62, 0};

std::string partyFile(const char* name) {
    return std::string(kPartyDir) + name;
}

// Runs the step once, after the delay, as an action on the given node. The step therefore hangs on
// that node's action queue, so pass the node whose lifetime should govern the callback.
void after(engine::Node* node, float delay, std::function<void()> step) {
    node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(step))));
}

// Maps a level state to the number in the Logo_level_%d.png file name. The range test relies on
// the special and challenge states, early and late, being consecutive in the enum; a state
// inserted between them would also draw picture 3. Anything unmatched, Locked included, draws
// picture 0.
int pictureOf(int state) {
    if (state >= LayerLevelInfo::PartySpecial && state <= LayerLevelInfo::PartyChallengeLate)
        return 3;
    if (state == LayerLevelInfo::PartyPlayed) return 1;
    if (state == LayerLevelInfo::Open) return 2;
    return 0;
}

std::string challengeText() {
    return std::to_string(LayerLevelInfo::ChallengesLeft()) + "/" +
           std::to_string(LayerLevelInfo::kChallengesPerDay);
}

// Tells which slots use the wide two-per-shelf layout: each level of the final cycle, and levels 0
// and 1 of the second. It has to agree with PartySlotLevel, which leaves the third column empty on
// those same shelves.
bool specialSlot(int cycle, int level) {
    return cycle == LayerLevelInfo::CycleFinal ||
           (cycle == LayerLevelInfo::CycleSecond && level < 2);
}

}  // namespace

int LayerLevelInfo::PartyAward() const {
    return PartyAwardLevelOf(DataStaticMap.MapId);
}

// Derives the cycle from the party's award index: 0 to 3 is the first, 4 to 7 the second. Any
// other value, negative ones included, falls through to the final cycle.
int LayerLevelInfo::GetPartyAwardLvStage() const {
    const int a = PartyAward();
    if (a >= 0 && a <= 3) return CycleFirst;
    if (a >= 4 && a <= 7) return CycleSecond;
    return CycleFinal;
}

// Reads the saved count of challenges left, with a full day's allowance as the default when
// nothing has been stored yet.
int LayerLevelInfo::ChallengesLeft() {
    return GC::GetIntDataInfoValue(saved_keys::kPartyChallengeNum, kChallengesPerDay, -1, -1, -1);
}

// Works out how many shelves the list needs, counting the box as one more slot. With 5 levels and
// a box d is 6: the first cycle needs (6 + 2) / 3 = 2 shelves, the second 1 + (4 + 2) / 3 = 3, as
// its top shelf holds only two. The final cycle keeps the fixed 2. The result is clamped so that
// it can index the shelf array.
void LayerLevelInfo::UpdataPartyViewLineSum(int cycle, int levels, int box) {
    const int d = levels + (box != -1 ? 1 : 0);
    int rows = 2;
    if (cycle == CycleFirst) rows = (d + 2) / 3;
    if (cycle == CycleSecond) rows = 1 + (std::max(0, d - 2) + 2) / 3;
    ListRows = std::clamp(rows, 1, kShelves);
}

// Turns a shelf and column into a level index, or -1 for a slot that stays empty. In the second
// cycle row 0 gives 0, 1, -1 and row 1 gives 2, 3, 4; the -1 in the formula makes up for the gap
// in the top shelf. In the final cycle rows 0 and 1 give 0, 1 and 2, 3, and later rows nothing.
// Both list walks below depend on the indices rising in reading order.
int LayerLevelInfo::PartySlotLevel(int cycle, int row, int col) {
    if (cycle == CycleFirst) return 3 * row + col;
    if (col == 2 && (row == 0 || cycle == CycleFinal)) return -1;
    if (cycle == CycleFinal) return row < 2 ? 2 * row + col : -1;
    return row == 0 ? col : 3 * row + col - 1;
}

// Rebuilds the state of every level from the cycle and the saved progress. It starts from all
// Locked, so nothing survives from an earlier read, and it also recounts PartyPlayedNum, which
// decides whether the box can be opened.
void LayerLevelInfo::ReadLevelInfoDataParty() {
    std::fill(std::begin(LevelState), std::end(LevelState), static_cast<int>(Locked));
    std::fill(std::begin(LevelKeySign), std::end(LevelKeySign), 0);
    const int cycle = GetPartyAwardLvStage();
    PartyPlayedNum = 0;
    // The final cycle has a fixed set of four levels, so the saved progress is not consulted and
    // PartyPlayedNum stays 0.
    if (cycle == CycleFinal) {
        constexpr int kFinal[kPartyFinalLevels] = {PartySpecial, PartyChallenge, PartySpecialLate,
                                                   PartyChallengeLate};
        std::copy(std::begin(kFinal), std::end(kFinal), LevelState);
        return;
    }
    const int p = GC::GetIntDataInfoValue(saved_keys::kPartyLevel, 0, DataStaticMap.MapId, -1, -1);
    int first = 0;
    // The special and challenge levels take slots 0 and 1 and count as played from the start, so
    // they don't hold back the box. The loop then begins at 2 to leave their states alone.
    if (cycle == CycleSecond) {
        LevelState[0] = PartySpecial;
        LevelState[1] = PartyChallenge;
        PartyPlayedNum = 2;
        first = 2;
    }
    // Levels below the saved number are played, the one equal to it is open and the rest stay
    // Locked. In the second cycle a saved 4 makes levels 2 and 3 played, level 4 open and
    // PartyPlayedNum 4.
    for (int i = first; i < kPartyLevels; ++i) {
        if (i < p) {
            LevelState[i] = PartyPlayed;
            ++PartyPlayedNum;
        } else if (i == p) {
            LevelState[i] = Open;
        }
    }
}

// Builds the list from scratch. The order matters: the row count gives ListHeight, and both are
// set before the scroll list and the shelves are built; the pictures need their shelf sprite to
// exist, since CreateLevelNodeParty returns early without one.
void LayerLevelInfo::CreateLevelLogoLayerParty() {
    ReadLevelInfoData();
    SelectLevel = InitLevelPost(ComeInKind, ComeInLevel);
    const int n = std::min(UpLevelDataNowSumLevel(), kLevels);
    const int cycle = GetPartyAwardLvStage();
    UpdataPartyViewLineSum(cycle, n, AwardKeyPost);
    ListHeight = ListHeightFor(ListRows);
    buildScrollList();
    bool done = false;
    for (int r = 0; r < ListRows && !done; ++r) {
        buildShelf(r);
        for (int col = 0; col < 3; ++col) {
            const int i = PartySlotLevel(cycle, r, col);
            // An empty slot is skipped rather than treated as the end, because levels go on in the
            // next shelf.
            if (i < 0) continue;
            if (i < n) {
                const bool special = specialSlot(cycle, i);
                CreateLevelNodeParty(i, r, col, special, cycle);
                CreateLevelTouchButton(i, col, r, special);
                continue;
            }
            // The first slot past the last level takes the box, if there is one, and ends the
            // walk. When the levels fill every slot this point isn't reached and no box is placed.
            if (AwardKeyPost != -1) CreateAwardButtonParty(r, col);
            done = true;
            break;
        }
    }
    SetSelectLevelLogo();
    GC::CreateSpriteWith("SceneMap/LevelLayer/drag_bg.png", BoardSprite, 9, {395, 306}, 1, kCentre);
    // The first cycle has no challenge levels, so it gets no help plate.
    if (cycle != CycleFirst) buildPartyHelpPlate();
}

void LayerLevelInfo::buildPartyHelpPlate() {
    engine::Sprite* plate =
        GC::CreateSprite("GameUI/Party/InfoBtnNode.png", BoardSprite, 10, {608, 499}, 1, kCentre);
    engine::Button* help =
        GC::AddGeneralButton("GameUI/Info_logo.png", plate, 2, {33, 32}, 0.85f, true);
    if (help) {
        help->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { ChallengeHintButton(b, t); });
    }
    // Shows the challenge hint by itself on the first visit only. The flag is cleared before the
    // layer is made, and afterwards the hint opens through the button.
    if (GC::GetBoolDataInfoValue(saved_keys::kTeachPending, true, kHintLesson, -1, -1)) {
        GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kHintLesson, -1, -1);
        if (ChallengeHintLayer* hint = ChallengeHintLayer::create()) addChild(hint, kPopupZ);
    }
}

// Draws one level's picture on its shelf, with its wings, star and caption. The index and row are
// checked first because they address fixed arrays, and a shelf not yet built is skipped.
void LayerLevelInfo::CreateLevelNodeParty(int index, int row, int col, bool special, int cycle) {
    if (index < 0 || index >= kLevels || row < 0 || row >= kShelves || !RowSprites[row]) return;
    const int state = LevelState[index];
    char name[120];
    std::snprintf(name, sizeof name, "%sLogo_level_%d.png", kPartyDir, pictureOf(state));
    // Special pictures are spaced for two to a shelf, at x 117 and 323; ordinary ones for three,
    // at 73, 221 and 369.
    const engine::Vec2 at = special ? engine::Vec2{col * 206.f + 117, float(LevelNodeY)}
                                    : engine::Vec2{col * 148.f + 73, float(LevelNodeY)};
    engine::Sprite* picture = GC::CreateSprite(name, RowSprites[row], 2, at, 1, kCentre);
    LevelNodes[index] = picture;
    if (special) {
        GC::CreateSprite(partyFile("Star_1.png"), picture, 11, {53, 82}, 1, kCentre);
        // The special level in slot 0 has no wings; slots 1 to 3 each have their own wing picture,
        // numbered by index.
        if (index >= 1 && index <= 3) {
            std::snprintf(name, sizeof name, "%sWing_%d.png", kPartyDir, index);
            GC::CreateSprite(name, picture, 10, {55, 89}, 1, kCentre);
        }
    } else if (cycle == CycleSecond) {
        GC::CreateSprite(partyFile("Wing_2.png"), picture, 10, {55, 89}, 1, kCentre);
    }
    // The level just won is drawn without its star, because SetInfoLevelStarShowNumParty drops it
    // on with an animation; drawing it here too would give the reveal away and leave two stars.
    const bool justWon = ComeInKind == ComeInWon && index == ComeInLevel;
    if (state == PartyPlayed && !justWon) {
        GC::CreateSprite(partyFile("Star_0.png"), picture, 15, {53, 82}, 1, kCentre);
    }
    // A challenge level shows the challenges left out of the daily number in place of its level
    // number. Its label is kept so that UpChallengeTextData can rewrite it without rebuilding the
    // list.
    const bool challenge = state == PartyChallenge || state == PartyChallengeLate;
    engine::Label* label =
        GC::GetNumLabel(challenge ? challengeText() : std::to_string(index + 1), picture, {52, 21},
                        "Fonts_Sea", 24, {255, 245, 231}, {74, 74, 74, 255}, 2);
    if (state == PartyChallenge) ChallengeLabels[0] = label;
    if (state == PartyChallengeLate) ChallengeLabels[1] = label;
}

// Places the award box in the given slot. Any earlier box is deleted first, so the layer holds one
// at a time and the box can be moved simply by calling this again.
void LayerLevelInfo::CreateAwardButtonParty(int row, int col) {
    DeleteAwardButton();
    if (!ScrollList) return;
    AwardNode = GC::ReturnStudioNode(kBoxFile, {70, 65});
    AwardNode->setTag(kBoxTag);
    GC::StudioNodePlay(kBoxFile, AwardNode, "normal", false);
    AwardButton = GC::CreateButtonCommonTexture(
        "SceneMap/LevelLayer/Select_Level/LevelLogo/Touch_Level.png", {}, 1);
    ScrollList->addChild(AwardButton, 3);
    AwardButton->addChild(AwardNode, 2);
    // The box can be opened once the played count reaches the current number of levels. The answer
    // is captured by value in the touch listener, so later progress needs a new button to take
    // effect.
    const bool openable = PartyPlayedNum >= UpLevelDataNowSumLevel();
    if (openable) GC::StudioNodePlay(kBoxFile, AwardNode, "show", true);
    AwardButton->setPosition({col * 148.f + 91, ButtonY(ListRows, row, ListHeight)});
    AwardButton->addTouchEventListener(
        [this, openable](engine::Widget* b, engine::TouchEventType t) {
            SelectAwardButton(b, t, openable);
        });
    // The button ignores touches for a short while after it appears. The timer runs on the button
    // itself and captures a local pointer, because the AwardButton member may point to a different
    // button by the time it fires.
    engine::Button* button = AwardButton;
    button->setEnabled(false);
    after(button, kButtonReadySeconds, [button] { button->setEnabled(true); });
}

// Opens the reward layer for the box, for award indices 0 to 6 only. The box on the list is hidden
// first so that it isn't seen twice, and the layer is handed this popup to work with.
void LayerLevelInfo::SetClearLevelInfoFuncParty() {
    const int a = PartyAward();
    if (a < 0 || a > 6) return;
    if (AwardNode) AwardNode->setVisible(false);
    McAudio::playEffect(sound_effects::kBoxOpen);
    BoxLevelAwardLayer* box = BoxLevelAwardLayer::create(PartyBoxAward);
    if (!box) return;
    addChild(box, kPopupZ);
    box->CreateBoxLevelUI(this);
}

// Extends the list once the box's award is saved: new levels pop up one after another, then the
// next box if there is one, and then the next-level step runs. The shield is raised for the whole
// sequence and lowered by its last action.
void LayerLevelInfo::OpenBoxAwardFunc() {
    if (Shield) Shield->BoolOpenShield(true);
    SaveLevelAwardData();
    const int n = std::min(UpLevelDataNowSumLevel(), kLevels);
    const int cycle = GetPartyAwardLvStage();
    // The old row count has to be taken before UpdataPartyViewLineSum overwrites ListRows; the
    // difference drives both the starting scroll position and the scroll time.
    const int oldRows = ListRows;
    UpdataPartyViewLineSum(cycle, n, AwardKeyPost);
    ListHeight = ListHeightFor(ListRows);
    if (!ScrollList) return;
    ScrollList->setInnerContainerSize(
        {kListWidth, std::max(static_cast<float>(ListHeight), kListMinHeight)});
    const int added = std::max(0, ListRows - oldRows);
    for (int r = 0; r < ListRows; ++r) buildShelf(r);
    placeShelves();
    // With more than four shelves the view starts higher up by the height of the added ones, so
    // that the scroll to the bottom below carries the player down to the new levels.
    if (ListRows > 4) ScrollList->setInnerContainerPosition({0, 13 - kShelfHeight * added});
    int shown = 0;
    // Removes the old box at once and queues the end of the sequence after the last picture. With
    // three new pictures the delay is 0.6 s: a box then pops up, the next-level step follows at
    // 1.25 s and the shield drops at 1.7 s. Without a box those two come at 1.0 s and 1.45 s.
    auto finish = [this](float delay, bool box, int r, int col) {
        DeleteAwardButton();
        auto shieldOff = CallFunc::create([this] {
            if (Shield) Shield->BoolOpenShield(false);
        });
        auto next = CallFunc::create([this] { NextLevelStep(); });
        if (box) {
            runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, r, col] {
                                           CreateAwardButtonParty(r, col);
                                           if (AwardNode)
                                               McAnimation::LevelClearShowAct(AwardNode, 0.95f);
                                       }),
                                       DelayTime::create(0.65f), next, DelayTime::create(0.45f),
                                       shieldOff));
        } else {
            runAction(Sequence::create(DelayTime::create(delay + 0.4f), next,
                                       DelayTime::create(0.45f), shieldOff));
        }
    };
    for (int r = 0; r < ListRows; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int i = PartySlotLevel(cycle, r, col);
            if (i < 0) continue;
            if (i >= n) {
                finish(shown * kPictureGap, AwardKeyPost != -1, r, col);
                // The scroll takes 0.4 s for one added shelf and 1.0 s for two. The guard matters
                // because with no added shelf the formula would give a negative time.
                if (added > 0) ScrollList->scrollToBottom(0.6f * added - 0.2f, false);
                return;
            }
            const bool special = specialSlot(cycle, i);
            // Only levels without a picture are new. Each is created hidden and shown on its turn;
            // counting after scheduling lets the first appear with no delay.
            if (!LevelNodes[i]) {
                CreateLevelNodeParty(i, r, col, special, cycle);
                if (engine::Sprite* picture = LevelNodes[i]) {
                    picture->setVisible(false);
                    after(picture, shown * kPictureGap, [picture] {
                        picture->setVisible(true);
                        McAnimation::LevelClearShowAct(picture, 1);
                    });
                    ++shown;
                }
            }
            // Touch buttons are replaced for old and new levels alike, since the row count and
            // list height they were laid out for may have changed. The pictures are children of
            // the shelves and move with them.
            if (LevelButtons[i]) LevelButtons[i]->removeFromParent();
            LevelButtons[i] = nullptr;
            CreateLevelTouchButton(i, col, r, special);
        }
    }
    // Every slot holds a level: the walk still ends in the next-level step.
    finish(shown * kPictureGap, false, 0, 0);
    if (added > 0) ScrollList->scrollToBottom(0.6f * added - 0.2f, false);
}

// Fills the side panel for the selected level. A level already played gets just a note and a
// picture, unless the player has come in from a win, when the full panel is built so that the star
// reveal at its end can run.
void LayerLevelInfo::LevelInfoLayerDataParty() {
    const int level = std::clamp(SelectLevel, 0, kLevels - 1);
    if (LevelState[level] == PartyPlayed && ComeInKind != ComeInWon) {
        engine::Sprite* note = GC::CreateSpriteWith(
            "SceneMap/LevelLayer/Select_Level/find_info.png", InfoLayer, 2, {818, 456}, 1, kCentre);
        const int size = LanguageAdaptiveClass::GetLangTextFontsScale(20, 16, 20, 18);
        if (engine::Label* text = GC::GetLabelUtilsName(
                "MapInfo", size, "Level_Info_Star_FindLevel_Party_Land_%d", -1, -1, -1)) {
            text->setPosition({128, 89});
            note->addChild(text, 2);
            text->setColor({255, 233, 200});
            text->enableOutline({140, 71, 0, 255}, 2);
            text->setMaxLineWidth(215);
            text->setLineHeight(30);
        }
        GC::CreateSprite(partyFile("Find_Info_Logo_Party.png"), InfoLayer, 2, {840, 285}, 1,
                         kCentre);
        return;
    }
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(30, 26, 30, 26);
    if (engine::Label* title =
            GC::GetLabelUtilsName("SelectLevelInfo", size, "Level_Info_Party_%d", -1, -1, -1)) {
        title->setPosition({816, 542});
        title->setColor(kTitleColour);
        InfoLayer->addChild(title, 2);
    }
    engine::Sprite* plate =
        GC::CreateSprite("GameUI/Party/Exchange_Node.png", InfoLayer, 2, {826, 485}, 1, kCentre);
    GC::CreateSprite("GameUI/Party/Exchange_Logo.png", plate, 2, {15, 40}, 1, kCentre);
    engine::Button* exchange = GC::CreateButtonColour(PartyExchange, {179, 39}, 0.92f);
    plate->addChild(exchange, 2);
    // The button's picture sits on its own node so that the touch handler can pass it on and
    // change it together with the button.
    PartyExchangeCaption = engine::Node::create();
    exchange->addChild(PartyExchangeCaption, 2);
    GC::CreateSprite("GameUI/Party/Btn_Logo.png", PartyExchangeCaption, 2, {48, 34}, 1, kCentre);
    exchange->addTouchEventListener(
        [this](engine::Widget* b, engine::TouchEventType t) { PartyExchangeButtonFunc(b, t); });
    ShellLabel = GC::GetNumLabel("0", plate, {92, 36}, "Fonts_Sea", 32, {255, 238, 229},
                                 {114, 74, 33, 255}, 2);
    // The label is created with a placeholder 0, so this must come after it to put in the saved
    // count.
    UpShellNumData();
    SetInfoLevelStarShowNumParty();
    ReadLevelTargetInfo();
    ReadLevelPropInfo();
}

// Shells are stored per map, so the count belongs to the current party. Without a label, as when
// only the played note has been shown, nothing is written.
void LayerLevelInfo::UpShellNumData() {
    const int shells =
        GC::GetIntDataInfoValue(saved_keys::kShellNum, 0, DataStaticMap.MapId, -1, -1);
    if (ShellLabel) ShellLabel->setString(std::to_string(shells));
}

// Refreshes the challenge captions in place. The second cycle has one challenge level, in slot 1,
// and uses label 0; the final cycle has two, in slots 1 and 3, and uses both.
void LayerLevelInfo::UpChallengeTextData() {
    if (!LoadingStaticData.BoolParty) return;
    const int cycle = GetPartyAwardLvStage();
    if (cycle == CycleFirst) return;
    if (ChallengeLabels[0]) ChallengeLabels[0]->setString(challengeText());
    if (cycle == CycleFinal && ChallengeLabels[1]) ChallengeLabels[1]->setString(challengeText());
}

// Plays the after-win reveal: the star lands at 0.9 s, the next-level step runs at 1.9 s and the
// shield drops at 2.35 s. RevealStarted keeps it to one run, as the panel may be filled again
// while the timers are pending.
void LayerLevelInfo::SetInfoLevelStarShowNumParty() {
    if (ComeInKind != ComeInWon || RevealStarted) return;
    RevealStarted = true;
    if (Shield) Shield->BoolOpenShield(true);
    const int level = std::clamp(SelectLevel, 0, kLevels - 1);
    // The picture is held weakly because it may be removed during the 0.9 s wait. In that case the
    // star is skipped, but WinGameEndSetInitInfo still runs.
    engine::WeakPtr<engine::Node> picture;
    picture = LevelNodes[level];
    after(this, 0.9f, [this, picture] {
        McAudio::playEffect(sound_effects::kGetKey);
        if (engine::Node* p = picture.get()) {
            engine::Sprite* star =
                GC::CreateSprite(partyFile("Star_0.png"), p, 15, {53, 82}, 1.8f, kCentre);
            // The star shrinks from 1.8 to below full size and settles in about 0.58 s; the
            // picture starts its own bounce 0.13 s later, as if struck. Both are over by about 1.5
            // s, before the next-level step.
            star->runAction(Sequence::create(ScaleTo::create(0.25f, 0.9f),
                                             ScaleTo::create(1.f / 6, 1.05f),
                                             ScaleTo::create(1.f / 6, 1)));
            p->runAction(
                Sequence::create(DelayTime::create(2.f / 15), ScaleTo::create(1.f / 12, 0.95f),
                                 ScaleTo::create(7.f / 60, 1.05f), ScaleTo::create(0.2f, 1)));
        }
        WinGameEndSetInitInfo();
    });
    after(this, 1.9f, [this] { NextLevelStep(); });
    after(this, 2.35f, [this] {
        if (Shield) Shield->BoolOpenShield(false);
    });
}

// Pays gems through the map's hook when there is a map scene to receive them, and otherwise adds
// them straight to the saved total. Only one branch runs, so a reward is not paid twice.
void LayerLevelInfo::PartyAddGems(int gems) {
    LevelFlowHooks& hooks = levelFlowHooks();
    if (MapScene && hooks.payMapGems) {
        hooks.payMapGems(MapScene, gems);
    } else {
        GC::SetAddIntDataInfoValue(saved_keys::kGems, gems, -1, -1);
    }
}

// Infinite stamina goes only through the map's hook. Unlike gems it has no saved fallback here:
// without the hook the minutes are just logged.
void LayerLevelInfo::PartyAddInfiniteMinutes(int minutes) {
    LevelFlowHooks& hooks = levelFlowHooks();
    if (hooks.addMapInfiniteMinutes) {
        hooks.addMapInfiniteMinutes(MapScene, minutes);
    } else {
        engine::log("LayerLevelInfo: no top bar to add %d minutes of infinite stamina", minutes);
    }
}

// The press look follows the finger: on Moved it depends on whether the button is still
// highlighted, so sliding off restores the normal colours. Only Ended leaves the switch and opens
// the exchange layer.
void LayerLevelInfo::PartyExchangeButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began:
            GC::ButtonChangeColourTextPost(true, button, PartyExchangeCaption);
            return;
        case engine::TouchEventType::Moved:
            GC::ButtonChangeColourTextPost(button->isHighlighted(), button, PartyExchangeCaption);
            return;
        case engine::TouchEventType::Canceled:
            GC::ButtonChangeColourTextPost(false, button, PartyExchangeCaption);
            return;
        case engine::TouchEventType::Ended: break;
    }
    McAudio::playEffect(sound_effects::kClick);
    GC::ButtonChangeColourTextPost(false, button, PartyExchangeCaption);
    PartyExchangeLayer* exchange = PartyExchangeLayer::create();
    if (!exchange) return;
    addChild(exchange, kPopupZ);
    exchange->CreateExchangeUi(this);
}

// Scales the help button on touch and opens the hint on release. The 0.85 passed to the animations
// is the scale the button was created with in buildPartyHelpPlate, so change them together.
void LayerLevelInfo::ChallengeHintButton(engine::Widget* button, engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began:
            button->runAction(McAnimation::getBtnDownSeq(0.85f, 0.15f));
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(0.85f));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    McAudio::playEffect(sound_effects::kClick);
    if (ChallengeHintLayer* hint = ChallengeHintLayer::create()) addChild(hint, kPopupZ);
    button->runAction(McAnimation::getBtnUpSeq(0.85f));
}
