// The level popup's frame: its build, the level list, the default level,
// the tabs, closing and touches.
#include "levelflow/LayerLevelInfo.h"

#include <algorithm>
#include <cstdio>

#include "data/AnalyticsHooks.h"
#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "levelflow/LayerLevelInfoHintShow.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/LevelUpgradePanel.h"
#include "party/PartyAwardLevel.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

namespace {

using GC = GameControl;

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kScrollSeconds = 0.45f;
constexpr int kPartyNodeY = 74;
constexpr int kHouseNodeY = 80;
constexpr int kTabs = 3;
// One place per tab, from the top down in steps of 180, each 2 above the button that buildTabs
// puts at 514 - 180 * t.
constexpr engine::Vec2 kTabLight[kTabs] = {{70, 516}, {70, 336}, {69, 156}};
constexpr const char* kLogoDir = "SceneMap/LevelLayer/Select_Level/LevelLogo/";

std::string logoFrame(const char* name) {
    return std::string(kLogoDir) + name;
}

// The level picture of a state: 0 locked, 1 three stars or special, 2 open,
// 3 one or two stars.
int pictureOf(int state) {
    // Locked is -1 and has no case of its own, so it reaches picture 0 through the default.
    switch (state) {
        case 0: return 2;
        case 1:
        case 2: return 3;
        case 3:
        case 4: return 1;
        default: return 0;
    }
}

}  // namespace

LayerLevelInfo* LayerLevelInfo::create(SceneLevelMap* map, int tab) {
    return engine::createObject<LayerLevelInfo>(map, tab);
}

LayerLevelInfo::~LayerLevelInfo() = default;

// Rounds up to full shelves of three, the box taking one slot. 15 levels with a box make 16 slots
// and (16 + 2) / 3 = 6 rows; a negative count is taken as 0.
int LayerLevelInfo::ListRowsFor(int shown, bool withBox) {
    const int slots = std::max(0, shown) + (withBox ? 1 : 0);
    return (slots + 2) / 3;
}

// Row 0 is the top shelf. A tall list is measured from the bottom of the inner container: 4 rows
// are 590 high and give 496 for row 0 and 70 for row 3. A list of up to 434 hangs from the top
// instead, at 341, 199 and so on, so that it does not sink to the bottom of the view.
float LayerLevelInfo::ShelfY(int rows, int row, int height) {
    return height > 434 ? (rows - row) * kShelfHeight - 72 : 341 - kShelfHeight * row;
}

// Follows ShelfY with an offset of 8 in a tall list and 6 in a short one. The buttons are children
// of the scroll list, not of the shelves, so both formulas must change together.
float LayerLevelInfo::ButtonY(int rows, int row, int height) {
    return height > 434 ? (rows - row) * kShelfHeight - 64 : 347 - kShelfHeight * row;
}

// Zeros in AwardLevelStage are padding for classes with fewer stages: class 0 has 3 boxes, class 1
// has 5. An unknown class is clamped to the nearest one.
int LayerLevelInfo::AwardBoxCount(int houseClass) {
    const int c = std::clamp(houseClass, 0, kHouseClasses - 1);
    int boxes = 0;
    for (int stage : AwardLevelStage[c]) boxes += stage != 0;
    return boxes;
}

// The order matters: the house data is read before HouseSceneId is used, and the key signs, node
// height and come-in data must be ready before CreateLevelLayer, which draws the pictures and
// picks the first level from them.
bool LayerLevelInfo::init(SceneLevelMap* map, int tab) {
    if (!ShadowLayer::init()) return false;
    // The header gives these arrays no initial values. Levels that the later reads do not reach
    // stay locked, with their key sign set.
    std::fill(std::begin(LevelState), std::end(LevelState), static_cast<int>(Locked));
    std::fill(std::begin(LevelKeySign), std::end(LevelKeySign), 1);
    VisibleSize = engine::Director::instance().getVisibleSize();
    MapScene = map;
    // OpenTab indexes kTabLight, so a tab outside 0-2 is pulled into range here.
    OpenTab = std::clamp(tab, 0, kTabs - 1);
    const bool party = LoadingStaticData.BoolParty;
    if (party) PartyAwardLevelChecked(DataStaticMap.MapId);
    ReadDataHouseInfo(DataStaticMap.HouseIndex);
    ReadKeyLevelPostData(HouseSceneId);
    ReadPropSceneKind(party ? DataStaticMap.MapId : HouseSceneId);
    CountInitPinkLevel();
    Shield = ShieldLayer::create();
    addChild(Shield, kShieldZ);
    HintLayer = LayerLevelInfoHintShow::create();
    if (HintLayer) addChild(HintLayer, kHintZ);
    InitSceneGameComeInData();
    SaveLevelAwardData();
    CreateTeachFunc();
    CreateLevelLayer();
    touchDispatcher();
    return true;
}

// Sets the picture height and, for a house, grants the extra level once all regular levels have
// three stars. kHousePinkClear records the grant, so the check and its writes are not repeated on
// later openings.
void LayerLevelInfo::CountInitPinkLevel() {
    if (LoadingStaticData.BoolParty) {
        LevelNodeY = kPartyNodeY;
        return;
    }
    LevelNodeY = kHouseNodeY;
    HouseClass = std::clamp(HouseSceneId, 0, kHouseClasses - 1);
    const int last = HouseLevelNum[HouseClass];
    const int row = HouseMapIndex;
    // An unmapped house has no star row to read; it keeps the key signs given by init.
    if (row < 0 || row >= kMapHouseRows) {
        engine::log("LayerLevelInfo: house index %d is not on the map", row);
        return;
    }
    if (!GC::GetBoolDataInfoValue(saved_keys::kHousePinkClear, false, HouseSceneId, -1, -1)) {
        bool allThree = true;
        for (int i = 0; i < last; ++i) {
            const int state = GameInfoStateData.LevelStarState[row][i];
            // A regular level stored as Special is written back as 3 and counts as three stars.
            // The first level below 3 ends the search.
            if (state == Special) {
                GlobalDataSave::SetNowMapLevelInfo(HouseSceneId, row, i, 3);
            } else if (state < 3) {
                allThree = false;
                break;
            }
        }
        if (allThree) {
            GC::SetBoolDataInfoValue(saved_keys::kHousePinkClear, true, HouseSceneId, -1, -1);
            // Index `last` is the level just after the regular ones, for class 0 index 15, shown
            // as number 16. Its key sign is saved as false, so no key is drawn on it.
            GlobalDataSave::SetNowMapLevelInfo(HouseSceneId, row, last, Special);
            GC::SetBoolDataInfoValue(saved_keys::kKeyGot, false, HouseSceneId, last, -1);
            DataTimeControl::SetRandGameLevelPinkId(HouseSceneId);
        }
    }
    // Runs after the grant so that the sign just saved is read too. True, also the default for a
    // level with no record, draws a key on the picture; false leaves it off.
    for (int i = 0; i < kLevels; ++i) {
        LevelKeySign[i] = GC::GetBoolDataInfoValue(saved_keys::kKeyGot, true, HouseSceneId, i, -1);
    }
}

void LayerLevelInfo::InitSceneGameComeInData() {
    ComeInKind = DataStaticMap.ComeInKind;
    if (ComeInKind == ComeInWon) BoolWinComeIn = true;
    constexpr int kPartyLastLevel = 39;
    // After a win on the party's last level (index 39) there is no next level to lead to, so the
    // entry is turned into an ordinary one at level 0.
    if (LoadingStaticData.BoolParty && ComeInKind == ComeInWon &&
        DataStaticMap.LevelIndex == kPartyLastLevel) {
        BoolWinComeIn = false;
        WinGameEndSetInitInfo();
        ComeInLevel = 0;
        return;
    }
    ComeInLevel = std::clamp(DataStaticMap.LevelIndex, 0, kLevels - 1);
    if (ComeInLevel != DataStaticMap.LevelIndex) {
        engine::log("LayerLevelInfo: come-in level %d outside the list; %d taken",
                    DataStaticMap.LevelIndex, ComeInLevel);
    }
}

// Clears the result handed over by the last game, so the next popup does not treat it as a fresh
// win. BoolWinComeIn is not reset here; the party case above clears it itself.
void LayerLevelInfo::WinGameEndSetInitInfo() {
    ComeInKind = ComeInLeft;
    DataStaticMap.LevelIndex = 0;
    DataStaticMap.ComeInKind = 0;
    DataStaticMap.WinMoneyNum = 0;
    DataStaticMap.WinExpNum = 0;
    DataStaticMap.BoolVitSpent = false;
}

// The list and the tabs must exist before SelectOptionButtonAct, which shows one of them, hides
// the others and fills the chosen-level panel.
void LayerLevelInfo::CreateLevelLayer() {
    CreateShadowLayer(this, false);
    BoardSprite = GC::CreateSpriteWith("SceneMap/LevelLayer/level_bg.png", this, 0,
                                       {VisibleSize.width / 2, 336}, 1, kCentre);
    GC::CreateParticle("game_mogu1", BoardSprite, 20, {122, 572});
    GC::CreateParticle("game_mogu2", BoardSprite, 20, {81, 250});
    CloseButton =
        GC::AddGeneralButton("GameUI/btn_clear_lose.png", BoardSprite, 2, {950, 627}, false);
    CloseButton->addTouchEventListener(
        [this](engine::Widget* b, engine::TouchEventType t) { ClearButtonFunc(b, t); });
    // The doubled percent sign leaves a %d in the result: map 2 and house 3 give
    // "Achieven_Map_2_Level_Name_Id_3_%d", which is passed on as a pattern.
    char title[64];
    if (LoadingStaticData.BoolParty) {
        std::snprintf(title, sizeof title, "Achieven_Party_Name_%%d");
    } else {
        std::snprintf(title, sizeof title, "Achieven_Map_%d_Level_Name_Id_%d_%%d",
                      DataStaticMap.MapId, DataStaticMap.HouseIndex);
    }
    GC::CreateBigPlankNameNode("MapInfo", title, BoardSprite, 11, {492, 610}, 1, 48);
    engine::Sprite* tree = GC::CreateSpriteWith("SceneMap/LevelLayer/level_tree_lv.png",
                                                BoardSprite, 10, {406, 354}, 1, kCentre);
    GC::CreateSpriteWith("SceneMap/LevelLayer/level_tree_lv_0.png", tree, 10, {142, 435}, 1,
                         kCentre);
    if (LoadingStaticData.BoolParty) {
        CreateLevelLogoLayerParty();
    } else {
        CreateLevelLogoLayer();
    }
    CreateOptionButton();
    SelectOptionButtonAct();
    McAudio::playEffect(sound_effects::kSelect);
    McAnimation::CreateOpenWin(BoardSprite, CloseButton, false, 0.75f, 1);
}

void LayerLevelInfo::ReadLevelInfoData() {
    if (LoadingStaticData.BoolParty) {
        ReadLevelInfoDataParty();
        return;
    }
    const int row = HouseMapIndex;
    if (row < 0 || row >= kMapHouseRows) return;
    // Level 0 comes from its saved record, the others from the loaded star table. With a house
    // index off the map, the states stay locked as init left them.
    LevelState[0] = GC::GetIntDataInfoValue(saved_keys::kLevelStarState, 0, HouseSceneId, 0, -1);
    for (int i = 1; i < kLevelCount && i < kLevels; ++i) {
        LevelState[i] = GameInfoStateData.LevelStarState[row][i];
    }
}

// How many levels the list shows. A house with the extra level shows all regular ones plus one, 16
// for class 0. Otherwise the saved stage picks the count, so class 1 at stage 2 shows 18, and
// stage -1 shows all regular levels. A party without an award level shows 4.
int LayerLevelInfo::UpLevelDataNowSumLevel() {
    if (LoadingStaticData.BoolParty) {
        const int a = PartyAward();
        return a < 0 ? kPartyFinalLevels : PartyAwardLevelStage[a];
    }
    if (GC::GetBoolDataInfoValue(saved_keys::kHousePinkClear, false, HouseSceneId, -1, -1)) {
        return HouseLevelNum[HouseClass] + 1;
    }
    const int v = SavedAwardStage();
    return v < 0 ? HouseLevelNum[HouseClass] : AwardLevelStage[HouseClass][v];
}

// The states are read first because the choice of level depends on them; the choice and the row
// count come before the scroll list, which jumps to the chosen level; and each shelf comes before
// its pictures, which are its children.
void LayerLevelInfo::CreateLevelLogoLayer() {
    ReadLevelInfoData();
    SelectLevel = InitLevelPost(ComeInKind, ComeInLevel);
    const int n = UpLevelDataNowSumLevel();
    const bool box = AwardKeyPost != -1;
    ListRows = std::min(ListRowsFor(n, box), kShelves);
    ListHeight = ListHeightFor(ListRows);
    buildScrollList();
    for (int r = 0; r < ListRows; ++r) {
        buildShelf(r);
        for (int col = 0; col < 3; ++col) {
            const int i = 3 * r + col;
            // With 10 levels and a box there are 4 rows: in the last one column 0 holds level
            // index 9, column 1 the box, and the break leaves column 2 empty. Without a box the
            // columns left over stay empty.
            if (i < n && i < kLevels) {
                CreateLevelNode(i, r, col);
                CreateLevelTouchButton(i, col, r, false);
            } else if (box) {
                CreateAwardButton(r, col);
                break;
            }
        }
    }
    SetSelectLevelLogo();
    GC::CreateSpriteWith("SceneMap/LevelLayer/drag_bg.png", BoardSprite, 9, {395, 306}, 1, kCentre);
}

void LayerLevelInfo::buildScrollList() {
    LevelListLayer = engine::Layer::create();
    BoardSprite->addChild(LevelListLayer, 2);
    ScrollList = engine::ScrollView::create();
    ScrollList->setDirection(engine::ScrollView::Direction::Vertical);
    ScrollList->setTouchEnabled(true);
    ScrollList->setBounceEnabled(true);
    ScrollList->setScrollBarEnabled(false);
    ScrollList->setInertiaScrollEnabled(true);
    ScrollList->setContentSize({kListWidth, kListMinHeight});
    ScrollList->setPosition({160, 91});
    // The inner container is never lower than the view, which is what the short-list branch of
    // ShelfY relies on.
    ScrollList->setInnerContainerSize(
        {kListWidth, std::max(static_cast<float>(ListHeight), kListMinHeight)});
    LevelListLayer->addChild(ScrollList);
    // The percentage refers to the inner size, so the jump has to come after that size is set.
    ScrollList->jumpToPercentVertical(ReturnListViewGoodsPostY(ListRows, SelectLevel));
}

void LayerLevelInfo::buildShelf(int row) {
    // A row that already has its shelf is left alone, so a repeated call cannot stack a second
    // one.
    if (row < 0 || row >= kShelves || RowSprites[row]) return;
    RowSprites[row] =
        GC::CreateSpriteWith("SceneMap/LevelLayer/Select_Level/level_lie.png", nullptr, 0,
                             {236, ShelfY(ListRows, row, ListHeight)}, 1, kCentre);
    ScrollList->addChild(RowSprites[row], 2);
}

// Needed after ListRows and ListHeight change, since a tall list is measured from the bottom:
// growing from 4 to 5 rows moves row 0 from 496 to 638. The pictures move with their shelves, the
// touch buttons do not.
void LayerLevelInfo::placeShelves() {
    for (int r = 0; r < kShelves; ++r) {
        if (RowSprites[r]) RowSprites[r]->setPosition({236, ShelfY(ListRows, r, ListHeight)});
    }
}

// Needs the row's shelf and does nothing without it. Since the picture hangs on the shelf, its
// place (x 73, 221 or 369) does not depend on the list height.
void LayerLevelInfo::CreateLevelNode(int index, int row, int col) {
    if (index < 0 || index >= kLevels || row < 0 || row >= kShelves || !RowSprites[row]) return;
    const int state = LevelState[index];
    char name[96];
    std::snprintf(name, sizeof name, "%slevel_%d.png", kLogoDir, pictureOf(state));
    engine::Sprite* picture = GC::CreateSpriteWith(
        name, RowSprites[row], 2, {col * 148.f + 73, float(LevelNodeY)}, 1, kCentre);
    LevelNodes[index] = picture;
    // States 1 to 4 map to star_0 to star_3; open and locked levels get no star overlay.
    if (state >= 1 && state <= 4) {
        std::snprintf(name, sizeof name, "%sstar_%d.png", kLogoDir, state - 1);
        GC::CreateSpriteWith(name, picture, 4, {0, 0}, 1, {0, 0});
    }
    engine::Sprite* numberPlate =
        GC::CreateSpriteWith(logoFrame("level_num_bg.png"), picture, 5, {126, 29}, 1, kCentre);
    GC::GetNumLabel(std::to_string(index + 1), numberPlate, {29, 24}, "Fonts_num", 24,
                    {255, 224, 218}, {75, 42, 0, 255}, 2);
    // An unlocked level with its sign set shows the key. When the popup was entered with a won
    // key, the level just played has its sign off and starts the key's flight instead.
    if (LevelKeySign[index] && state != Locked) {
        GC::CreateSpriteWith("GameUI/Award_Key.png", picture, 10, {25, 100}, 0.9f, kCentre);
    } else if (!LevelKeySign[index] && ComeInKind == ComeInWonKey && index == ComeInLevel) {
        startKeyFlight(index);
    }
}

void LayerLevelInfo::CreateLevelTouchButton(int index, int col, int row, bool wide) {
    if (index < 0 || index >= kLevels || !ScrollList) return;
    const std::string frame = logoFrame("Touch_Level.png");
    engine::Button* button = GC::CreateButtonCommonTexture(frame, {}, 1);
    const float x = wide ? col * 206.f + 132 : col * 148.f + 91;
    button->setPosition({x, ButtonY(ListRows, row, ListHeight)});
    ScrollList->addChild(button, 3);
    LevelButtons[index] = button;
    // The picture is captured now, so CreateLevelNode must run first, and a replaced picture needs
    // a new button as well.
    engine::Node* picture = LevelNodes[index];
    button->addTouchEventListener(
        [this, picture, index](engine::Widget* b, engine::TouchEventType t) {
            SelectLevelButton(b, t, picture, index);
        });
    // Touches are ignored for the first 0.3 seconds. The action runs on the button itself and ends
    // with it, so the captured pointer does not outlive the button.
    button->setEnabled(false);
    button->runAction(
        engine::Sequence::create(engine::DelayTime::create(kButtonReadySeconds),
                                 engine::CallFunc::create([button] { button->setEnabled(true); })));
}

void LayerLevelInfo::SelectLevelButton(engine::Widget*, engine::TouchEventType type,
                                       engine::Node* picture, int index) {
    switch (type) {
        case engine::TouchEventType::Began:
            if (picture) picture->runAction(McAnimation::getBtnDownLevelSeq());
            return;
        case engine::TouchEventType::Canceled:
            if (picture) picture->runAction(McAnimation::getBtnCancelSeq(1));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    // A tap on the level already chosen only plays the animation, and a locked level adds just the
    // click sound. Otherwise the old picture is put back while SelectLevel still names it, and
    // only then does the choice change.
    if (index != SelectLevel && index >= 0 && index < kLevels) {
        if (LevelState[index] == Locked) {
            McAudio::playEffect(sound_effects::kClick);
        } else {
            McAudio::playEffect(sound_effects::kSelect);
            UpLevelNodeInfoBefore(-1);
            SelectLevel = index;
            SetSelectLevelLogo();
            CreateLevelInfoLayer();
        }
    }
    if (picture) picture->runAction(McAnimation::getBtnUpLevelSeq());
}

// Undoes the 3-point drop that SetSelectLevelLogo gives the chosen picture. With an index of 0 or
// more it also chooses the default level and redraws the panel; the index itself is not used as a
// level.
void LayerLevelInfo::UpLevelNodeInfoBefore(int index) {
    if (SelectLevel >= 0 && SelectLevel < kLevels && LevelNodes[SelectLevel]) {
        LevelNodes[SelectLevel]->setPositionY(static_cast<float>(LevelNodeY));
    }
    if (index < 0) return;  // only the old picture put back
    SelectLevel = ReturnNextLevel();
    SetSelectLevelLogo();
    CreateLevelInfoLayer();
}

void LayerLevelInfo::SetSelectLevelLogo() {
    if (SelectLogo) SelectLogo->removeFromParent();
    // Cleared before the early return, so that no pointer to the removed marker remains when the
    // new choice has no picture.
    SelectLogo = nullptr;
    if (SelectLevel < 0 || SelectLevel >= kLevels || !LevelNodes[SelectLevel]) return;
    engine::Sprite* picture = LevelNodes[SelectLevel];
    if (LoadingStaticData.BoolParty) {
        SelectLogo = GC::CreateSpriteWith(
            "SceneMap/LevelLayer/Select_Level/LevelLogoParty/Party_Level_Select.png", picture, 3,
            {52, 63}, 1.1f, kCentre);
    } else {
        SelectLogo = GC::CreateSpriteWith(logoFrame("level_select.png"), picture, 3, {78.5f, 73.5f},
                                          1, kCentre);
    }
    // The chosen picture sits 3 lower, at 77 in a house. Callers must first restore the previous
    // one through UpLevelNodeInfoBefore, or it stays lowered.
    picture->setPositionY(static_cast<float>(LevelNodeY - 3));
}

int LayerLevelInfo::MapKeyCount() const {
    return GC::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, DataStaticMap.MapId, -1, -1);
}

// Picks the default level by a fixed priority in which the first match wins, so reordering the
// steps changes where players land. It reads LevelState and LevelKeySign, which must be loaded
// beforehand.
int LayerLevelInfo::ReturnNextLevel() {
    const int n = std::min(UpLevelDataNowSumLevel(), kLevels);
    if (LoadingStaticData.BoolParty) {
        const int map = DataStaticMap.MapId;
        // The party stays on the come-in level while its keep flag is set, starts at 0 in the
        // final cycle, and otherwise takes the first open level or the last one shown.
        if (map >= 0 && map < kPartyCount && GameInfoStateData.PartyBoolKeepLevel[map]) {
            return std::clamp(ComeInLevel, 0, kLevels - 1);
        }
        if (GetPartyAwardLvStage() == CycleFinal) return 0;
        for (int i = 0; i < n; ++i) {
            if (LevelState[i] == Open) return i;
        }
        return std::max(0, n - 1);
    }
    for (int i = 0; i < n; ++i) {
        if (LevelState[i] == Open) return i;
    }
    for (int i = 0; i < n; ++i) {
        if (LevelKeySign[i]) return i;
    }
    const int comeInState = LevelState[std::clamp(ComeInLevel, 0, kLevels - 1)];
    // With no open level and no key sign left, a level just won is kept if it has fewer than three
    // stars, unless the map's keys already suffice for the box.
    if ((AwardKeyPost == -1 || MapKeyCount() < AwardKeyPost) && BoolWinComeIn && comeInState != 3 &&
        comeInState != Special) {
        return std::clamp(ComeInLevel, 0, kLevels - 1);
    }
    // Searches from the end, so the latest level with stars still to win is preferred. State 0 has
    // already been returned above, which leaves 1 and 2.
    for (int i = n - 1; i >= 0; --i) {
        if (LevelState[i] >= 0 && LevelState[i] <= 2) return i;
    }
    const int special = HouseProfiles::Levels(HouseSceneId);
    // Used only when that index is among the shown levels: 15 is taken when 16 are shown, but with
    // 15 shown the last one, 14, is chosen.
    if (special < n) return special;
    return std::max(0, n - 1);
}

// After a win, with or without a key, the popup stays on the level just played; other entries,
// ComeInWonSpecial among them, go to the default level.
int LayerLevelInfo::InitLevelPost(int kind, int level) {
    if (kind == ComeInWon || kind == ComeInWonKey) return std::clamp(level, 0, kLevels - 1);
    return ReturnNextLevel();
}

float LayerLevelInfo::ReturnNextLevelPost() {
    return ReturnListViewGoodsPostY(ListRows, ReturnNextLevel());
}

void LayerLevelInfo::CreateOptionButton() {
    LevelFlowHooks& hooks = levelFlowHooks();
    // The numbers passed to the hook match the tabs, 1 for food and 2 for kitchen. Either panel
    // may be null, so code that uses them has to check.
    if (hooks.createUpgradePanel) {
        FoodInfoTab = hooks.createUpgradePanel(MapScene, BoardSprite, 1);
        KitchenInfoTab = hooks.createUpgradePanel(MapScene, BoardSprite, 2);
    }
    if (FoodInfoTab) BoardSprite->addChild(FoodInfoTab, 4);
    if (KitchenInfoTab) BoardSprite->addChild(KitchenInfoTab, 4);
    if (!FoodInfoTab || !KitchenInfoTab) {
        engine::log("LayerLevelInfo: an upgrade panel cannot be built; its tab shows nothing");
    }
    buildTabs();
}

void LayerLevelInfo::buildTabs() {
    TabLight =
        GC::CreateSpriteWith("GameUI/select_light.png", BoardSprite, 12, kTabLight[0], 1, kCentre);
    for (int t = 0; t < kTabs; ++t) {
        const float y = 514 - 180.f * t;
        engine::Sprite* bg =
            GC::CreateSpriteWith("GameUI/Option_Bg.png", BoardSprite, 11, {63, y - 4}, 1, kCentre);
        char logo[80];
        std::snprintf(logo, sizeof logo, "SceneMap/LevelLayer/Select_Level/select_logo_%d.png", t);
        TabLogos[t] = GC::CreateSpriteWith(logo, bg, 3, {65, 84}, 1, kCentre);
        engine::Button* button = GC::AddGeneralButton(
            "SceneMap/LevelLayer/Select_Level/touch_select.png", BoardSprite, 3, {63, y}, false);
        // The tab number is captured by value, since the loop variable is gone when the touch
        // arrives.
        button->addTouchEventListener([this, t](engine::Widget* b, engine::TouchEventType type) {
            SelectOptionlButton(b, type, t);
        });
    }
}

void LayerLevelInfo::SelectOptionlButton(engine::Widget*, engine::TouchEventType type, int tab) {
    engine::Node* logo = TabLogos[tab];
    switch (type) {
        case engine::TouchEventType::Began:
            logo->runAction(McAnimation::getBtnDownSeq(0.9f, 0.1f));
            return;
        case engine::TouchEventType::Canceled:
            logo->runAction(McAnimation::getBtnCancelSeq(1));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    logo->runAction(McAnimation::getBtnUpSeq(1));
    // Releasing on the open tab only plays the animation, so its content is not rebuilt.
    if (tab == OpenTab) return;
    OpenTab = tab;
    McAudio::playEffect(sound_effects::kSelect);
    SelectOptionButtonAct();
}

// Brings the board in line with OpenTab, both at the first build and after each change of tab.
void LayerLevelInfo::SelectOptionButtonAct() {
    if (TabLight) TabLight->setPosition(kTabLight[OpenTab]);
    for (int t = 0; t < kTabs; ++t) {
        if (TabLogos[t]) TabLogos[t]->setScale(t == OpenTab ? 1.f : 0.9f);
    }
    if (LevelListLayer) LevelListLayer->setVisible(OpenTab == 0);
    if (FoodInfoTab) FoodInfoTab->setVisible(OpenTab == 1);
    if (KitchenInfoTab) KitchenInfoTab->setVisible(OpenTab == 2);
    if (OpenTab == 0) {
        // For these two entries the default level is worked out anew whenever the list tab is
        // shown, replacing an earlier choice. After the other entries the selection is kept.
        if ((ComeInKind == ComeInLeft || ComeInKind == ComeInWonSpecial) && ScrollList) {
            ScrollList->scrollToPercentVertical(ReturnNextLevelPost(), kScrollSeconds, true);
            UpLevelNodeInfoBefore(-1);
            SelectLevel = ReturnNextLevel();
            SetSelectLevelLogo();
        }
        CreateLevelInfoLayer();
        return;
    }
    constexpr int kScreenEvents = 1;
    // The reported value runs opposite to the tab number: tab 1 sends 2 and tab 2 sends 1.
    AnalyticsHooks::Listed(kScreenEvents, OpenTab == 1 ? 2 : 1);
    LevelUpgradePanel* panel = OpenTab == 1 ? FoodInfoTab : KitchenInfoTab;
    if (!panel) return;
    // The panel is refreshed at each showing for the goods already selected in it, so its
    // selection survives a change of tab.
    panel->UpDataSelectGoodsInfo(panel->SelectGoodsId);
    panel->ClearPanelParticle();
    panel->TabInitRecommend();
}

void LayerLevelInfo::ClearButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began:
            button->runAction(McAnimation::getBtnDownSeq(1, 0.15f));
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(1));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    McAudio::playEffect(sound_effects::kClick);
    // Disabled at once so that a second press cannot start the exit again. The come-in data is
    // then cleared before leaving, which makes the next opening an ordinary one.
    button->setEnabled(false);
    button->runAction(McAnimation::getBtnUpSeq(1));
    WinGameEndSetInitInfo();
    ExitLevelMainLayer();
}

// Closes the popup without touching the come-in data; a caller that wants it cleared does so
// first, as the close button does.
void LayerLevelInfo::ExitLevelMainLayer() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardSprite, this, false);
}

// Shows the existing board again rather than rebuilding it, so what it displays is as it was when
// hidden.
void LayerLevelInfo::ReopenBoard() {
    if (!BoardSprite) return;
    BoardSprite->setVisible(true);
    McAnimation::CreateOpenShowLayerMain(BoardSprite, false);
}

void LayerLevelInfo::touchDispatcher() {
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Accepts each touch that gets this far and, with swallowing on, keeps it from the map behind.
    // The popup's own buttons lie in front and are served first.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, this);
    TouchListener = touches;
}
