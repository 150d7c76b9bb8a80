/*
 * Builds the book's frame, map column, tabs and lists, and pays the claims; the inside of each
 * achievement's node is drawn by UpAchievenDataSpriteShow. Opening the book or switching maps sets
 * AchiMapId, then InitDataAchieve derives the first house and the page count, and UpTableGoodsNode
 * rebuilds lists and tabs from them. Page numbers mean nothing until that order has run, because
 * houses are found as first house plus page. Pages_ holds plain pointers into the node tree, so it
 * is reset whenever those nodes are removed. A claim redraws one node in place and leaves the
 * order of the list alone.
 */
#include "features/GameAchievementsLayer.h"

#include <algorithm>
#include <string>

#include "data/AnalyticsHooks.h"
#include "data/DataAchievements.h"
#include "data/DataHouseLevelId.h"
#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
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
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "features/FeatureButtons.h"
#include "features/GameAchievementsDraw.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using achievements_draw::kStateAt;
using achievements_draw::styled;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kScreenEvent = 3;
constexpr int kGems[] = {2, 3, 4};
// The vertical pitch of the nodes in a list; both the container height and each node's y are
// computed from it, so they change together.
constexpr float kNodeGap = 160;
constexpr Vec2 kListAt{300, 80};
constexpr engine::Size kListSize{635, 410};
constexpr Vec2 kNodeCentre{317, 0};  // x in the list; y by rank

}  // namespace

GameAchievementsLayer* GameAchievementsLayer::create() {
    return engine::createObject<GameAchievementsLayer>();
}

// Installs one touch listener for the whole layer. The tabs are plain sprites without touch
// handling of their own, so they are hit-tested here.
bool GameAchievementsLayer::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        for (int page = 0; page < AchiPageNum; ++page) {
            engine::Sprite* tab = Pages_[page].tab;
            // The tab already shown is skipped, so tapping it neither plays the sound nor selects
            // it again.
            if (page == AchiPageId || !tab || !tab->isVisible()) continue;
            if (GC::BoolRectTouch(tab, touch->getLocation())) {
                McAudio::playEffect(sound_effects::kSelect);
                SetPressButtonChange(page);
                break;
            }
        }
        // Claiming the touch even when no tab was hit lets the swallowing listener keep it from
        // whatever lies under the book.
        return true;
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, this);
    return true;
}

// AchiMapId must be set before this runs, and this must run before a page is turned into a house
// or counted.
void GameAchievementsLayer::InitDataAchieve() {
    AchiFirstHouseId = DataHouseLevelId::GetNowMapInitHouseId(AchiMapId);
    UpDataMapHouseNum();
}

// One page per house counted for the map, plus a last one when the party is cleared: three houses
// and a cleared party give 4 pages, 0 to 3, with the party on page 3. The clamp keeps page numbers
// inside Pages_ and AchiShowRank, which hold kMostPages entries.
void GameAchievementsLayer::UpDataMapHouseNum() {
    AchiPageNum = DataHouseLevelId::GetNowMapClearHouseSum(AchiMapId);
    if (GC::GetBoolDataInfoValue(saved_keys::kPartyClear, false, AchiMapId, kNo, kNo))
        ++AchiPageNum;
    AchiPageNum = std::clamp(AchiPageNum, 0, kMostPages);
}

// The party page is recognised by being last, so the answer depends on AchiPageNum being up to
// date for the current map.
bool GameAchievementsLayer::GetBoolPartyTag(int page) const {
    return GC::GetBoolDataInfoValue(saved_keys::kPartyClear, false, AchiMapId, kNo, kNo) &&
           page == AchiPageNum - 1;
}

// A map beyond the known parties yields an empty party page. House pages are cut at kSlots, the
// size of the slot and rank arrays.
int GameAchievementsLayer::PageCount(int page) const {
    if (GetBoolPartyTag(page)) {
        return AchiMapId < DataAchievements::kParties ? DataAchievements::kPartyAchievements : 0;
    }
    return std::min(DataAchievements::HouseAchievementCount(houseOf(page)), kSlots);
}

// Tiers count from 0 in this class and from 1 in the target tables, hence the added one: tier 0
// asks for target 1.
int GameAchievementsLayer::GetAchiIdPlan(int page, int id, int tier) const {
    return GetBoolPartyTag(page) ? DataAchievements::PartyTarget(AchiMapId, id, tier + 1)
                                 : DataAchievements::HouseTarget(houseOf(page), id, tier + 1);
}

// The clamp lets a finished achievement, whose level is 3, still find an entry: index 2, which is
// 4 gems.
int GameAchievementsLayer::GetAchiIdGems(int tier) {
    return kGems[std::clamp(tier, 0, kTiers - 1)];
}

// The number of tiers claimed doubles as the zero-based index of the next tier to claim: level 1
// means the first tier is paid and tier 1 is being worked on. Ids or party maps without a record
// count as level 0, and the clamp keeps odd saved values within 0 to kTiers.
int GameAchievementsLayer::GetAchiIdStarLevel(int page, int id) const {
    if (id < 0 || id >= kAchievementCount) return 0;
    const int level =
        GetBoolPartyTag(page)
            ? (AchiMapId < kPartyCount ? AchievementData.PartyAchiLevel[AchiMapId][id] : 0)
            : AchievementData.HouseAchiLevel[houseOf(page)][id];
    return std::clamp(level, 0, kTiers);
}

// The raw count, which may exceed the current target; CreateAchiProPlan caps it for display. Ids
// or party maps without a record give 0.
int GameAchievementsLayer::GetAchiProgress(int page, int id) const {
    if (id < 0 || id >= kAchievementCount) return 0;
    if (GetBoolPartyTag(page)) {
        return AchiMapId < kPartyCount ? AchievementData.PartyAchiPlan[AchiMapId][id] : 0;
    }
    return AchievementData.HouseAchiPlan[houseOf(page)][id];
}

// The finished case is settled first because level 3 has no further target to compare with.
// Reaching the target exactly is enough: progress 400 of 400 is Claimable, 399 is InProgress.
int GameAchievementsLayer::GetAwardState(int page, int id) const {
    const int tier = GetAchiIdStarLevel(page, id);
    if (tier >= kTiers) return Finished;
    return GetAchiProgress(page, id) >= GetAchiIdPlan(page, id, tier) ? Claimable : InProgress;
}

// The map id is clamped and the page data prepared before anything is drawn, since the column, the
// tabs and the lists read them. Board comes before its children: both holder nodes, the map column
// and the close button hang from it.
void GameAchievementsLayer::CreateAchieveShowLayer(SceneLevelMap* map) {
    AnalyticsHooks::Listed(1, kScreenEvent);
    AchiPageId = 0;
    AchiMapId = std::clamp(DataStaticMap.MapId, 0, kMaps - 1);
    InitDataAchieve();
    LevelMap = map;
    CreateShadowLayer(this, false);
    Board = GC::CreateSprite("Achievements/Achi_Bg.kvt", this, 1, {VisibleSize.width / 2, 336}, 1,
                             kCentre);
    const engine::Size size = Board->getContentSize();
    GC::CreateSprite("Achievements/Achi_Bg_Kuang.kvt", Board, 10, {size.width / 2, size.height / 2},
                     1, kCentre);
    ContentNode = engine::Node::create();
    TabNode = engine::Node::create();
    Board->addChild(ContentNode, 2);
    Board->addChild(TabNode, 4);
    engine::Sprite* plank = GC::CreateSpriteWith("GameUI/GameBoardUI/Shop_Name_Bg.png", Board, 11,
                                                 {size.width / 2, size.height + 10}, 0.8f, kCentre);
    if (engine::Label* title =
            GC::GetLabelUtilsName("MapInfo", 48, "Map_Option_Option_Id_%d_Name_%d", 9, kNo, kNo)) {
        GC::SetLablePostColorShadow(title, {plank->getContentSize().width / 2, 90}, {252, 192, 66},
                                    {69, 32, 0, 255}, 2);
        plank->addChild(title, 1);
    }
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 12,
                                       {size.width - 20, size.height - 20}, false);
    features::BindCloseButton(CloseButton, 1, [this] { ClearButtonFunc(); });
    CreateMapSelectFunc();
    // Without an opened house there are no pages, and the book shows just its frame and the map
    // column.
    if (AchiPageNum > 0) UpTableGoodsNode();
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

// Buttons stand 115 apart from the top of the column, at y 480, 365 and 250 for maps 0, 1 and 2.
// The column hangs from Board, outside the nodes that UpTableGoodsNode empties, so it is built
// once and outlives every map switch.
void GameAchievementsLayer::CreateMapSelectFunc() {
    auto* column = engine::ScrollView::create();
    column->setDirection(engine::ScrollView::Direction::Vertical);
    column->setContentSize({220, 540});
    column->setInnerContainerSize({220, 540});
    column->setBounceEnabled(true);
    column->setScrollBarEnabled(false);
    column->setInertiaScrollEnabled(true);
    column->setPosition({30, 30});
    Board->addChild(column, 3);
    engine::Node* inner = column->getInnerContainer();
    const int fontSize = GameComData.LanguageId == 4 ? 20 : 22;
    for (int map = 0; map < kMaps; ++map) {
        const Vec2 at{110, 540 - 60 - 115.0f * map};
        engine::Button* button =
            GC::AddGeneralButton("Achievements/Map_Logo_Bg.png", inner, 1, at, false);
        MapButtons[map] = button;
        // A map without an opened house still gets a button, with the locked picture and text;
        // SelectMapButton refuses the switch.
        const bool open = DataHouseLevelId::GetNowMapClearHouseSum(map) > 0;
        const std::string logo = open ? "Achievements/Map_Logo_" + std::to_string(map) + ".png"
                                      : "Achievements/Map_Logo_Un.png";
        GC::CreateSpriteWith(logo, button, 1, {60, 52}, 1, kCentre);
        engine::Label* name =
            open ? GC::GetLabelUtilsName("MapInfo", fontSize, "Map_Name_Id_Info_%d_%d", map, kNo,
                                         kNo)
                 : GC::GetLabelUtilsName("MapInfo", fontSize, "Map_UnLock_Name_%d", kNo, kNo, kNo);
        if (name) {
            GC::SetLablePostColorShadow(name, {145, 52}, {255, 249, 242}, {135, 73, 26, 255}, 1);
            button->addChild(name, 2);
        }
        button->addTouchEventListener(
            [this, button, map](engine::Widget*, engine::TouchEventType type) {
                switch (type) {
                    case engine::TouchEventType::Began:
                        button->runAction(McAnimation::getBtnDownLevelSeq());
                        return;
                    case engine::TouchEventType::Canceled:
                        button->runAction(McAnimation::getBtnCancelSeq(1));
                        return;
                    case engine::TouchEventType::Moved: return;
                    case engine::TouchEventType::Ended: break;
                }
                // The button still exists after the switch, because only lists and tabs are
                // rebuilt, so it can run its release animation afterwards.
                SelectMapButton(map);
                button->runAction(McAnimation::getBtnUpLevelSeq());
            });
    }
    // The marker shares its parent with the map buttons, which is why SetSelectMapLogo can copy a
    // button's position unchanged.
    SelectMapLogo =
        GC::CreateSpriteWith("Achievements/Select_Map_Logo.png", inner, 2, {}, 1, kCentre);
    SetSelectMapLogo();
}

// Ignores the current map, numbers out of range and maps without an opened house, yet the click
// sounds in each case.
void GameAchievementsLayer::SelectMapButton(int map) {
    if (map != AchiMapId && map >= 0 && map < kMaps &&
        DataHouseLevelId::GetNowMapClearHouseSum(map) > 0) {
        // Back to the first page, since the new map may have fewer pages than the one left. The
        // map id has to change before InitDataAchieve, which reads it.
        AchiPageId = 0;
        AchiMapId = map;
        InitDataAchieve();
        SetSelectMapLogo();
        UpTableGoodsNode();
    }
    McAudio::playEffect(sound_effects::kClick);
}

void GameAchievementsLayer::SetSelectMapLogo() {
    if (SelectMapLogo && MapButtons[AchiMapId]) {
        SelectMapLogo->setPosition(MapButtons[AchiMapId]->getPosition());
    }
}

// Throws away all lists and tabs and builds them for the current map. AchiPageId is kept, so the
// caller chooses the page to open.
void GameAchievementsLayer::UpTableGoodsNode() {
    if (ContentNode) ContentNode->removeAllChildren();
    if (TabNode) TabNode->removeAllChildren();
    // The pointers must go together with the removed nodes, or later calls would use them.
    // SelectedTab_ returns to -1 because none of the new tabs is lit yet.
    Pages_ = {};
    SelectedTab_ = -1;
    // Lists come before tabs, as building the tabs ends by selecting a page, which shows that
    // page's list.
    CreteAchievenGoods();
    CreateLevelOptionButon();
}

// Three passes hand out consecutive ranks, keeping id order within each state. Ids 0 to 3 being
// InProgress, Claimable, Finished, Claimable get ranks 2, 0, 3, 1. It runs when the lists are
// built, so a claimed node keeps its place until the next rebuild.
void GameAchievementsLayer::SettleGoodsOrder() {
    for (int page = 0; page < AchiPageNum; ++page) {
        int rank = 0;
        for (int pass : {Claimable, InProgress, Finished}) {
            for (int id = 0; id < PageCount(page); ++id) {
                if (GetAwardState(page, id) == pass) AchiShowRank[page][id] = rank++;
            }
        }
    }
}

// Builds the lists of every page at once; changing tabs later just switches their visibility.
void GameAchievementsLayer::CreteAchievenGoods() {
    SettleGoodsOrder();
    for (int page = 0; page < AchiPageNum; ++page) {
        const int count = PageCount(page);
        auto* list = engine::ScrollView::create();
        list->setDirection(engine::ScrollView::Direction::Vertical);
        list->setContentSize(kListSize);
        list->setInnerContainerSize({kListSize.width, count * kNodeGap + 35});
        list->setBounceEnabled(true);
        list->setScrollBarEnabled(false);
        list->setInertiaScrollEnabled(true);
        list->setPosition(kListAt);
        ContentNode->addChild(list, 1);
        Pages_[page].list = list;
        for (int id = 0; id < count; ++id) {
            // Rank 0 is at the top, where y is largest. With 5 achievements the container is 835
            // high, rank 0 stands at 722 and rank 4 at 82.
            const float y = (count - AchiShowRank[page][id]) * kNodeGap - 78;
            Pages_[page].slots[id].node =
                GC::CreateSpriteWith("Achievements/Info_Node_Bg.png", list->getInnerContainer(), 1,
                                     {kNodeCentre.x, y}, 1, kCentre);
            // The slot's node must be stored first, since the drawing returns early for a slot
            // without one.
            UpAchievenDataSpriteShow(page, id, false);
        }
    }
    SetPressAchieveNodeShow();
}

// Pays one tier and redraws the node. The state is checked again here, so a call for a slot that
// is not claimable changes nothing.
void GameAchievementsLayer::GetAwardButton(int page, int id) {
    if (!validSlot(page, id) || GetAwardState(page, id) != Claimable) return;
    McAudio::playEffect(sound_effects::kUpLevel);
    // Read before the level goes up: a claim at level 1 pays 3 gems, while the raised level would
    // give 4.
    const int gems = GetAchiIdGems(GetAchiIdStarLevel(page, id));
    if (GetBoolPartyTag(page)) {
        GlobalDataSave::SetAddAchievementDataParty(AchiLevelUp, AchiMapId, id, 1);
    } else {
        GlobalDataSave::SetAddAchievementData(AchiLevelUp, houseOf(page), id, 1);
    }
    Slot& slot = Pages_[page].slots[id];
    // Empties the node but keeps it and its place in the list. The claim button is a child of the
    // list's container, not of this node, so it needs its own handling below.
    slot.node->removeAllChildren();
    if (slot.claim) {  // the pressed button may still be in its touch: hidden, not removed
        slot.claim->setEnabled(false);
        slot.claim->setVisible(false);
        slot.claim = nullptr;
    }
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    if (bar) {
        bar->UpDataGemsLabel(gems, true);
    } else {
        // Without a map or its status bar the gems are added straight to the saved count.
        GC::SetAddIntDataInfoValue(saved_keys::kGems, gems, kNo, kNo);
    }
    // Added after the node was emptied, or it would be removed with the old contents. The redraw
    // only adds children, so the flyer stays above them.
    showFlyer(slot.node, gems);
    UpAchievenDataSpriteShow(page, id, true);
    if (LevelMap) LevelMap->BoolPopHintRedShow(BtnAchievement);
}

// Icon and amount hang from one node, so a single effect on it covers both. Its z of 20 puts it
// over the rest of the achievement's node.
void GameAchievementsLayer::showFlyer(engine::Node* node, int gems) {
    engine::Node* flyer = engine::Node::create();
    flyer->setPosition(kStateAt);
    flyer->setScale(0.9f);
    node->addChild(flyer, 20);
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", flyer, 1, {-30, 0}, 1, kCentre);
    styled(GC::GetNumLabel("+" + std::to_string(gems), "Fonts_Sea", 50, {17, 175, 250},
                           {0, 46, 137, 255}, 2),
           flyer, {25, 0}, 2);
    GC::LabelMoveHintTextVanish(flyer);
}

// The first map uses smaller, closer tabs: page 2 is at x 548 there and at 603 on the other maps.
void GameAchievementsLayer::CreateLevelOptionButon() {
    const bool firstMap = AchiMapId == 0;
    for (int page = 0; page < AchiPageNum; ++page) {
        const float x = firstMap ? 338.0f + 105.0f * page : 351.0f + 126.0f * page;
        engine::Sprite* tab = GC::CreateSpriteWith("Achievements/btn_level.png", TabNode, 6,
                                                   {x, 526}, firstMap ? 0.85f : 1.0f, kCentre);
        Pages_[page].tab = tab;
        const int lang = GameComData.LanguageId;
        // Language 4 always gets the smaller text, and language 2 gets it on the first tab of map
        // 1.
        const bool small = lang == 4 || (AchiMapId == 1 && page == 0 && lang == 2);
        engine::Label* label = GetBoolPartyTag(page)
                                   ? GC::GetLabelUtilsName("MapInfo", small ? 20 : 28,
                                                           "Achieven_Party_Name_%d", kNo, kNo, kNo)
                                   : GC::GetLabelUtilsName("MapInfo", small ? 20 : 28,
                                                           "Achieven_Map_%d_Level_Name_Id_%d_%d",
                                                           AchiMapId, page, kNo);
        Pages_[page].tabLabel = styled(label, tab, {tab->getContentSize().width / 2, 48}, 1);
        if (label) {
            // The label's own position is passed back in, so this call sets colours and shadow
            // without moving it.
            GC::SetLablePostColorShadow(label, label->getPosition(), {255, 245, 222},
                                        {175, 103, 41, 255}, 2);
        }
    }
    SetPressButtonChange(AchiPageId);
}

// Moves the lit look from the old tab to the new one and shows the matching list. A page out of
// range is ignored, which also covers a book with no pages. SelectedTab_ is the tab that wears the
// lit frame, AchiPageId the page wanted; they differ after a rebuild until this runs.
void GameAchievementsLayer::SetPressButtonChange(int page) {
    if (page < 0 || page >= AchiPageNum) return;
    if (SelectedTab_ >= 0 && SelectedTab_ < AchiPageNum && Pages_[SelectedTab_].tab) {
        Pages_[SelectedTab_].tab->setSpriteFrame("Achievements/btn_level.png");
        if (engine::Label* l = Pages_[SelectedTab_].tabLabel) {
            // The text sits 3 lower on the lit tab, 45 against 48, and has to be put back along
            // with the frame.
            l->setPosition({l->getPosition().x, 48});
        }
    }
    if (Pages_[page].tab) {
        Pages_[page].tab->setSpriteFrame("Achievements/btn_level_on.png");
        if (engine::Label* l = Pages_[page].tabLabel) l->setPosition({l->getPosition().x, 45});
    }
    SelectedTab_ = page;
    AchiPageId = page;
    SetPressAchieveNodeShow();
}

void GameAchievementsLayer::SetPressAchieveNodeShow() {
    for (int page = 0; page < AchiPageNum; ++page) {
        if (Pages_[page].list) Pages_[page].list->setVisible(page == AchiPageId);
    }
}

// An invalid slot, or one without a progress label, gives an empty text.
std::string GameAchievementsLayer::ProgressText(int page, int id) const {
    if (!validSlot(page, id) || !Pages_[page].slots[id].progress) return "";
    return Pages_[page].slots[id].progress->getString();
}

engine::Button* GameAchievementsLayer::ClaimButton(int page, int id) const {
    return validSlot(page, id) ? Pages_[page].slots[id].claim : nullptr;
}

bool GameAchievementsLayer::HasStamp(int page, int id) const {
    return validSlot(page, id) && Pages_[page].slots[id].stamp;
}

// Counts tabs actually built, which is 0 before the first build even if AchiPageNum is already
// set.
int GameAchievementsLayer::TabCount() const {
    int n = 0;
    for (int page = 0; page < AchiPageNum; ++page) n += Pages_[page].tab != nullptr;
    return n;
}

void GameAchievementsLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    // Disabled before the closing starts, so a second tap cannot start it again.
    if (CloseButton) CloseButton->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void GameAchievementsLayer::ClearThisLayer() {
    removeFromParent();
}
