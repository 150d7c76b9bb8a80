// The map's level popup: one house's levels as a scrolling list of shelves
// with three level pictures each, the panel of the chosen level (star bar,
// key, targets, prop slots, play), the award box after the levels shown so
// far with the reveal of the next stage, the after-win reveal of the new
// star and key, and on two further tabs the food and kitchen upgrade panels.
//
// LayerLevelInfo.cpp builds the frame and the list, LayerLevelInfoPanel.cpp
// the chosen-level panel, LayerLevelInfoAward.cpp the boxes and reveals,
// LayerLevelInfoParty.cpp what the party's popup does in their place: its
// list follows the party's progress and award level, with special and
// challenge levels, its boxes are paid by the party box, and its panel
// carries the shell count with the shell exchange.
// Whether it serves a house or the party is LoadingStaticData.BoolParty;
// the house is DataStaticMap.HouseIndex on DataStaticMap.MapId. It reaches
// the map and the upgrade panels through LevelFlowHooks.
#pragma once

#include "data/DataHouseLevelId.h"
#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "party/PartyPopupHost.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class EventListenerTouchOneByOne;
class Label;
class Node;
class ScrollView;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class LayerLeveBuyProp;
class LayerLevelInfoHintShow;
class LevelUpgradePanel;
class SceneLevelMap;
class ShieldLayer;

class LayerLevelInfo : public ShadowLayer,
                       public DataReadGame,
                       public DataHouseLevelId,
                       public PartyPopupHost {
public:
    static constexpr int kLevels = 45;
    static constexpr int kShelves = 15;
    static constexpr int kSlots = 3;
    static constexpr int kHouseClasses = 4;
    static constexpr int kStages = 5;
    static constexpr float kListWidth = 470;
    static constexpr float kListMinHeight = 435;
    static constexpr float kShelfHeight = 142;
    static constexpr float kButtonReadySeconds = 0.3f;
    static constexpr int kShieldZ = 100;
    static constexpr int kHintZ = 80;
    static constexpr int kLoadingZ = 120;

    enum LevelStateKind : int { Locked = -1, Open = 0, Special = 4 };
    // The party's level states besides Locked and Open.
    enum PartyStateKind : int {
        PartyPlayed = 3,
        PartySpecial = 5,
        PartySpecialLate = 6,
        PartyChallenge = 7,
        PartyChallengeLate = 8,
    };
    // The party's cycles (GetPartyAwardLvStage).
    enum PartyCycle : int { CycleFirst = 0, CycleSecond = 1, CycleFinal = 2 };
    static constexpr int kPartyLevels = 40;
    static constexpr int kPartyFinalLevels = 4;
    static constexpr int kChallengesPerDay = 5;
    enum SlotStateKind : int { SlotLocked = 0, SlotOwned = 1, SlotTaken = 2, SlotNoneOwned = 3 };
    // How the popup was entered (DataStaticMap.ComeInKind).
    enum ComeIn : int {
        ComeInLeft = 0,
        ComeInWon = 1,
        ComeInWonKey = 2,
        ComeInWonSpecial = 3,
        ComeInClosedAfterWin = 4,
    };

    static constexpr int HouseLevelNum[kHouseClasses] = {15, 30, 40, 40};
    static constexpr int AwardLevelStage[kHouseClasses][kStages] = {
        {5, 10, 15, 0, 0}, {6, 12, 18, 24, 30}, {8, 16, 24, 32, 40}, {10, 20, 30, 40, 0}};
    // The party's shown levels by award level 0-7.
    static constexpr int PartyAwardLevelStage[8] = {10, 20, 30, 40, 10, 20, 30, 40};
    // The party box's rewards by award level: gems, shells, outfit pieces,
    // minutes of infinite stamina.
    static constexpr int PartyBoxAward[8][4] = {
        {10, 10, 30, 10}, {15, 10, 30, 10}, {20, 10, 40, 10}, {0, 0, 0, 0},
        {25, 10, 40, 10}, {30, 10, 50, 10}, {35, 10, 50, 10}, {0, 0, 0, 0}};

    static LayerLevelInfo* create(SceneLevelMap* map, int tab);
    ~LayerLevelInfo() override;
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map, int tab);
    const char* typeName() const override { return "LayerLevelInfo"; }

    // ---- list layout (pure, shared by the build and the box reveal) --------
    static int ListRowsFor(int shown, bool withBox);
    static int ListHeightFor(int rows) { return rows * static_cast<int>(kShelfHeight) + 22; }
    // y of shelf `row` and of the touch button of that row.
    static float ShelfY(int rows, int row, int height);
    static float ButtonY(int rows, int row, int height);
    // Award boxes of a house class: the non-zero stages.
    static int AwardBoxCount(int houseClass);

    // ---- frame and list (LayerLevelInfo.cpp) --------------------------------
    void CreateLevelLayer();
    void CreateLevelLogoLayer();
    virtual void CreateLevelLogoLayerParty();
    void CreateLevelNode(int index, int row, int col);
    void CreateLevelTouchButton(int index, int col, int row, bool wide);
    void SetSelectLevelLogo();
    void ReadLevelInfoData();
    void CountInitPinkLevel();
    void CreateOptionButton();
    void SelectOptionButtonAct();
    // Starts the lesson due for this house or party, if any, in an overlay
    // on the map (LayerLevelInfoTeach.cpp).
    virtual void CreateTeachFunc();
    // The upgrade lesson's reset of house 0: food 0 and kitchens 0 and 1
    // back to level 0, the coins paid for their upgrades refunded to map 0
    // and the experience they gave taken back (never below 0).
    static void ResetUpgradeLessonItems();
    void touchDispatcher();
    int ReturnNextLevel();
    int InitLevelPost(int kind, int level);
    float ReturnNextLevelPost();
    void UpLevelNodeInfoBefore(int index);
    int UpLevelDataNowSumLevel();
    void InitSceneGameComeInData();
    void WinGameEndSetInitInfo();
    void ExitLevelMainLayer();
    // The board opens again (after the shop it sent the player to).
    void ReopenBoard();
    void SelectLevelButton(engine::Widget* button, engine::TouchEventType type,
                           engine::Node* picture, int index);
    void SelectOptionlButton(engine::Widget* button, engine::TouchEventType type, int tab);
    void ClearButtonFunc(engine::Widget* button, engine::TouchEventType type);

    // ---- chosen-level panel (LayerLevelInfoPanel.cpp) -----------------------
    void CreateLevelInfoLayer();
    void LevelInfoLayerData();
    void SetInfoLevelStarShowNum(engine::Node* plate, int stars);
    void ReadLevelTargetInfo();
    void ReadLevelPropInfo();
    void UpDataInfoPropState(engine::Node* button, int slot, int prop);
    void SetPropIdState(int slot, int state);
    void PropSelectButton(engine::Widget* button, engine::TouchEventType type, int slot, int prop);
    void PropSelectIdFunc(int slot, int prop);
    void AddBuyPropNum(int slot, int prop, int n);
    void UpDataPropNumShow();
    // Redraws the party's challenge counts; the house popup shows none.
    void UpChallengeTextData();
    void ButtonPropHintShow(engine::Widget* button, engine::TouchEventType type, float scale,
                            int kind, int value);
    void CreatePlayGameButton();
    void PlayButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void PlayGotoGame();
    void SetPlayGameProSave();
    // The recommendation badges on the prop plate, by the level's target
    // and forbidden event; MapBtnBoolClear.RecommendPropId ends on the
    // slot recommended last (-1 none).
    void RecommendPropSlots(engine::Node* plate);
    // Recommends one slot: its badge (the video badge when none is owned
    // and a video is left today) and MapBtnBoolClear.RecommendPropId.
    void BoolCreateRecommendNode(engine::Node* plate, int slot, bool videoLeft);
    // Its open prop-purchase confirmation; null once that has left the tree.
    LayerLeveBuyProp* GetBuyPropLayer() const;

    // ---- award boxes and reveals (LayerLevelInfoAward.cpp) ------------------
    // The saved box stage, -1 .. boxes - 1 (a stored value outside that
    // range takes the nearest valid stage, logged).
    int SavedAwardStage() const;
    void SaveLevelAwardData();
    void CreateAwardButton(int row, int col);
    void SelectAwardButton(engine::Widget* button, engine::TouchEventType type, bool openable);
    void SetClearLevelInfoFunc();
    void DeleteAwardButton();
    void UpKeyNumLabelInfo();
    // Effect 25, the come-in data cleared, the default level chosen.
    void NextLevelStep();
    int MapKeyCount() const;

    // ---- party mode (LayerLevelInfoParty.cpp) -------------------------------
    // The current map's party award level, -1 .. 7 (see PartyAwardLevel.h).
    int PartyAward() const;
    int GetPartyAwardLvStage() const;
    // The rows of the party's list by cycle, shown levels and box (the
    // AwardKeyPost value); sets ListRows.
    void UpdataPartyViewLineSum(int cycle, int levels, int box);
    // The level in a slot of the party's list, or -1 for a slot left empty.
    static int PartySlotLevel(int cycle, int row, int col);
    void ReadLevelInfoDataParty();
    void CreateLevelNodeParty(int index, int row, int col, bool special, int cycle);
    void CreateAwardButtonParty(int row, int col);
    void SetClearLevelInfoFuncParty();
    void OpenBoxAwardFunc() override;
    void LevelInfoLayerDataParty();
    void SetInfoLevelStarShowNumParty();
    void UpShellNumData() override;
    void PartyAddGems(int gems) override;
    void PartyAddInfiniteMinutes(int minutes) override;
    void PartyExchangeButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void ChallengeHintButton(engine::Widget* button, engine::TouchEventType type);
    static int ChallengesLeft();

    // ---- members --------------------------------------------------------------
    SceneLevelMap* MapScene = nullptr;
    int OpenTab = 0;
    int SelectLevel = 0;
    engine::Sprite* BoardSprite = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Node* LevelListLayer = nullptr;
    LevelUpgradePanel* FoodInfoTab = nullptr;
    LevelUpgradePanel* KitchenInfoTab = nullptr;
    engine::Sprite* TabLight = nullptr;
    engine::Sprite* TabLogos[3] = {};
    engine::Node* InfoLayer = nullptr;
    engine::Sprite* RowSprites[kShelves] = {};
    engine::Sprite* LevelNodes[kLevels] = {};
    engine::Button* LevelButtons[kLevels] = {};
    engine::Sprite* SelectLogo = nullptr;
    engine::ScrollView* ScrollList = nullptr;
    int ListRows = 0;
    int ListHeight = 0;
    int LevelNodeY = 80;
    int HouseClass = 0;
    int LevelState[kLevels];
    int LevelKeySign[kLevels];
    int AwardKeyPost = -1;
    int ComeInKind = 0;
    int ComeInLevel = 0;
    bool BoolWinComeIn = false;
    LayerLevelInfoHintShow* HintLayer = nullptr;
    ShieldLayer* Shield = nullptr;
    engine::EventListenerTouchOneByOne* TouchListener = nullptr;

    // The party's counts and labels.
    int PartyPlayedNum = 0;
    engine::Label* ShellLabel = nullptr;
    engine::Label* ChallengeLabels[2] = {};
    engine::Node* PartyExchangeCaption = nullptr;

    // The award box.
    engine::Node* AwardNode = nullptr;
    engine::Button* AwardButton = nullptr;
    engine::Sprite* AwardPlate = nullptr;
    engine::Sprite* AwardKeySprite = nullptr;
    engine::Label* AwardKeyLabel = nullptr;

    // The panel's prop slots. SlotProp is the slot's prop, or -1 where the
    // house row names no prop 0-9 or repeats an earlier slot's prop.
    engine::Node* PropNode = nullptr;
    engine::Button* PlayButton = nullptr;
    engine::Node* PlayCaption = nullptr;
    int SlotState[kSlots] = {};
    int SlotProp[kSlots] = {-1, -1, -1};
    engine::Sprite* SlotCheckSprites[kSlots] = {};
    engine::Sprite* SlotNumBadges[kSlots] = {};
    engine::Sprite* SlotAddBadges[kSlots] = {};
    engine::Label* SlotCountLabels[kSlots] = {};
    // The target icons of the panel (kind 0, 1, 2; null where not shown).
    engine::Button* TargetIcons[3] = {};
    // The star places of the panel: the empty and the filled look.
    engine::Sprite* StarNull[3] = {};
    engine::Sprite* StarFull[3] = {};
    engine::Node* StarBar = nullptr;
    // The flying key of a reveal (on the shield), null when none.
    engine::Node* KeyFlight = nullptr;

    // Setting it holds the purchase popup weakly.
    struct BuyPropHolder {
        BuyPropHolder& operator=(LayerLeveBuyProp* popup);
        LayerLeveBuyProp* get() const;
        engine::WeakPtr<engine::Node> node;
    } BuyPropLayer;

private:
    bool RevealStarted = false;
    void buildScrollList();
    void buildShelf(int row);
    void buildPartyHelpPlate();
    void placeShelves();
    void buildTabs();
    void startWinReveal();
    void startKeyFlight(int level);
    void revealStar(int place);
    bool slotPropValid(int slot) const;
    void addTargetIcon(engine::Node* plate, int kind, int value);
    void rebuildLevelButtons();
};
