// The upgrade panel's data and its upgrade: reached levels, unlocks, the
// recommendation, the badge, the request and the upgrade itself.
// GoodsUpgradePanelView.cpp builds what it shows.
#include "features/GoodsUpgradePanel.h"

#include <algorithm>

#include "data/DataHouseGoodsInfo.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "features/GameShopLayer.h"
#include "features/MoneyNeedUpLayer.h"
#include "levelflow/LayerLevelInfo.h"
#include "map/EnumMapShowLayerId.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

namespace {

using GC = GameControl;

constexpr engine::Vec2 kExpFlightStart{1094, 351};

}  // namespace

// Prepares the panel in dependent steps: house data, item count, unlocks, view, badge. Unlocks are
// settled before CreatePanelUI builds the view and before SetHintShow counts the unlocked goods.
bool GoodsUpgradePanel::init(SceneLevelMap* map, engine::Node* board, const GoodsPanelKind& kind) {
    if (!LevelUpgradePanel::init()) return false;
    // Just the address is kept, so the kind passed in must outlive the panel.
    Kind = &kind;
    Party = LoadingStaticData.BoolParty;
    ReadDataHouseInfo(DataStaticMap.HouseIndex);
    // Chosen once and then used in the unlock tables and in the keys of the saved levels, so party
    // and house progress must not be mixed after this point.
    SceneId = Party ? DataStaticMap.HouseIndex : HouseSceneId;
    GoodsMaxNum = kind.foods ? DataHouseGoodsInfo::GetSceneFoodsMaxNum(SceneId, false)
                             : DataHouseGoodsInfo::GetSceneKitchenMaxNum(SceneId, false);
    // Limits the loops over goods to the kGoodsMax entries that GoodsValue accepts; a negative
    // count becomes 0 and gives an empty panel.
    GoodsMaxNum = std::clamp(GoodsMaxNum, 0, static_cast<int>(kGoodsMax));
    // Three goods to a row, rounded up: 7 goods give (7 + 2) / 3 = 3 rows, 6 give 2 and 0 give 0.
    GoodsRowNum = (GoodsMaxNum + 2) / 3;
    LevelMap = map;
    LevelBoard = board;
    TouchShield = ShieldLayer::create();
    if (TouchShield) addChild(TouchShield, kShieldZ);
    GoodsClearUnlockOrder(SceneId, kind.foods);
    InitPanelData();
    CreatePanelUI();
    // The badge hangs on the level board instead of this panel. With no board HintRedLogo stays
    // null and SetHintShow returns at once.
    if (LevelBoard) {
        HintRedLogo = GC::CreateSpriteWith("SceneMap/MapOptionUI/Hint_Red_1.png", LevelBoard, 13,
                                           {112, kind.badgeY}, 1.1f, {0.5f, 0.5f});
        if (HintRedLogo) {
            HintRedLogo->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(1.4f, 1.3f), engine::ScaleTo::create(1.5f, 1.1f))));
        }
    }
    SetHintShow();
    return true;
}

// A level outside the bounds is logged and read as 0, but the save is left as it is. The upgrade
// methods read the raw value instead, so such an item is refused, not upgraded from 0.
int GoodsUpgradePanel::GetGoodsLevelFunc(int item) const {
    const char* key = Party ? Kind->partyLevelKey : Kind->houseLevelKey;
    const int level = SavedValues::GetIntDataInfoValue(key, 0, SceneId, item, -1);
    if (saved_bounds::kGoodsLevel.Holds(level)) return level;
    engine::log("GoodsUpgradePanel: saved level %d of item %d lies outside 0-%d; read as 0", level,
                item, kTopLevel);
    return 0;
}

// Anything out of range counts as locked. The scene is checked against the row count of its own
// table, party or house.
bool GoodsUpgradePanel::BoolGoodsClear(int item) const {
    if (item < 0 || item >= GoodsMaxNum) return false;
    const int count = Party ? kPartyCount : kHouseCount;
    if (SceneId < 0 || SceneId >= count) return false;
    const GameInfoStateDataStruct& d = GameInfoStateData;
    if (Kind->foods)
        return Party ? d.PartyFoodBoolClear[SceneId][item] : d.FoodBoolClear[SceneId][item];
    return Party ? d.PartyKitchenBoolClear[SceneId][item] : d.KitchenBoolClear[SceneId][item];
}

// Returns 0 for an item or level outside the tables, which a caller could take for a free upgrade
// or an early unlock, so check the level first. The slot is not checked and must be one of the
// Slot constants.
int GoodsUpgradePanel::GoodsValue(int item, int level, int slot) const {
    if (item < 0 || item >= kGoodsMax || level < 0 || level > kTopLevel) return 0;
    return Kind->foods ? FoodLevelInfo[item][level][slot] : KitchenLevelInfo[item][level][slot];
}

// Coins are saved per map under HouseMapId, unlike gems, which are saved without an index.
int GoodsUpgradePanel::MapCoins() const {
    return SavedValues::GetIntDataInfoValue(saved_keys::kMapMoney, 0, HouseMapId, -1, -1);
}

// Finds the level reached, then unlocks the goods it entitles the player to. It only adds unlocks:
// goods already open stay open whatever the level says.
void GoodsUpgradePanel::InitPanelData() {
    if (Party) {
        // The saved party level is raised by one, so a saved 4 counts as level 5 and an empty save
        // as level 1.
        ReachLevelNum = SavedValues::GetIntDataInfoValue(saved_keys::kPartyLevel, 0,
                                                         DataStaticMap.MapId, -1, -1) +
                        1;
    } else {
        ReachLevelNum = 0;
        if (HouseMapIndex >= 0 && HouseMapIndex < kMapHouseRows) {
            // Searches from the top for the highest level whose star state is not -1. If that is
            // row index 4 the result is 5; if all are -1, or the house row is out of range, it
            // stays 0.
            for (int level = kLevelRows - 1; level >= 0; --level) {
                if (GameInfoStateData.LevelStarState[HouseMapIndex][level] != -1) {
                    ReachLevelNum = level + 1;
                    break;
                }
            }
        }
    }
    for (int i = 0; i < GoodsMaxNum; ++i) {
        // Reaching the level is enough: at level 5 an item asking for 5 is unlocked and one asking
        // for 6 stays locked.
        if (BoolGoodsClear(i) || GoodsValue(i, 0, SlotClearLevel) > ReachLevelNum) continue;
        if (Kind->foods) {
            GlobalDataSave::SetClearFoodsTrue(SceneId, i);
        } else {
            GlobalDataSave::SetClearKitchenTrue(Party, SceneId, i);
        }
    }
}

// Counts unlocked goods below the top level, whether or not the coins would pay for an upgrade.
int GoodsUpgradePanel::HintCount() const {
    int n = 0;
    for (int i = 0; i < GoodsMaxNum; ++i) {
        if (BoolGoodsClear(i) && GetGoodsLevelFunc(i) < kTopLevel) ++n;
    }
    return n;
}

// Picks the unlocked item with the lowest level, ties going to the earlier one in unlock order,
// and marks its logo. Levels 2, 1, 1 in that order give the second item. Returns -1 when no
// unlocked item is below the top level.
int GoodsUpgradePanel::CreateRecommendGoods() {
    // The old marks hang on the previously recommended logo, so they are removed before a new
    // choice, and the pointers are cleared so that a later call cannot reach removed nodes.
    if (RecommendBg) RecommendBg->removeFromParent();
    if (RecommendBgBack) RecommendBgBack->removeFromParent();
    if (RecommendText) RecommendText->removeFromParent();
    RecommendBg = RecommendBgBack = nullptr;
    RecommendText = nullptr;
    RecommendId = -1;
    const int* order = GoodsUnlockOrder[Kind->foods ? 0 : 1];
    for (int wanted = 0; wanted < kTopLevel && RecommendId < 0; ++wanted) {
        for (int k = 0; k < GoodsMaxNum; ++k) {
            const int item = order[k];
            if (BoolGoodsClear(item) && GetGoodsLevelFunc(item) == wanted) {
                RecommendId = item;
                break;
            }
        }
    }
    // An item without a logo is still returned as the recommendation; it just carries no mark.
    if (RecommendId < 0 || !GoodsLogo[RecommendId]) return RecommendId;
    engine::Sprite* logo = GoodsLogo[RecommendId];
    const engine::Size size = logo->getContentSize();
    const engine::Vec2 corner{size.width - 12, size.height - 12};
    RecommendBg = GC::CreateSpriteWith("SceneMap/LevelLayer/Food_Kitchen/recommend_bg.png", logo, 2,
                                       corner, 1, {0.5f, 0.5f});
    RecommendBgBack = GC::CreateSpriteWith("SceneMap/LevelLayer/Food_Kitchen/recommend_bg_0.png",
                                           logo, -2, corner, 1, {0.5f, 0.5f});
    if (engine::Label* text =
            GC::GetLabelUtilsName("GameFoodKitchen", 20, "Lang_%d_Recommend_Text", -1, -1, -1)) {
        text->setColor({255, 247, 227});
        text->enableOutline({20, 79, 0, 255}, 2);
        text->setRotation(45);
        text->setPosition(corner);
        logo->addChild(text, 3);
        RecommendText = text;
    }
    return RecommendId;
}

// The target row comes from RecommendId, not SelectGoodsId, so CreateRecommendGoods has to run
// first. Without a recommendation the list stays where it is.
void GoodsUpgradePanel::scrollToSelected() {
    if (!GoodsListView || RecommendId < 0) return;
    GoodsListView->scrollToPercentVertical(ReturnListViewGoodsPostY(GoodsRowNum, RecommendId),
                                           kScrollSeconds, true);
}

void GoodsUpgradePanel::TabInitRecommend() {
    const int r = CreateRecommendGoods();
    // With nothing to recommend, item 0 is selected so that the information area still has
    // something to show.
    SelectGoodsId = r < 0 ? 0 : r;
    scrollToSelected();
    SetSelectLogo(SelectGoodsId);
    CreateGoodsInfoLayer(SelectGoodsId);
}

// Redraws even the item already selected, which SelectGoodsEnded skips. GameShopLayer relies on
// that when it closes, to show prices against the new gems.
void GoodsUpgradePanel::UpDataSelectGoodsInfo(int item) {
    if (item < 0 || item >= GoodsMaxNum) item = 0;
    SetSelectLogo(item);
    CreateGoodsInfoLayer(item);
}

void GoodsUpgradePanel::SelectGoodsEnded(int item) {
    if (item < 0 || item >= GoodsMaxNum || item == SelectGoodsId) return;
    McAudio::playEffect(sound_effects::kSelect);
    SelectGoodsId = item;
    SetSelectLogo(item);
    CreateGoodsInfoLayer(item);
}

void GoodsUpgradePanel::SetHintShow() {
    if (!HintRedLogo) return;
    // The number is a child label made anew each time, so the old one must go first or the two
    // would overlap.
    HintRedLogo->removeAllChildren();
    const int n = HintCount();
    HintRedLogo->setVisible(n > 0);
    if (n <= 0) return;
    const engine::Size size = HintRedLogo->getContentSize();
    if (engine::Label* label = GC::GetNumLabel(n, "Fonts_Sea", 16, {255, 255, 255})) {
        label->setPosition({size.width / 2, size.height / 2});
        HintRedLogo->addChild(label, 2);
    }
}

// Plays the unlock effect on goods within the reached level for which the GetBoolClearMap check
// answers true. House scene 0 is left out.
void GoodsUpgradePanel::ClearPanelParticle() {
    if (!Party && SceneId == 0) return;
    // These checks use the map id for a party, not the SceneId used for the saved levels.
    const int id = Party ? DataStaticMap.MapId : SceneId;
    bool sound = true;
    for (int i = 0; i < GoodsMaxNum; ++i) {
        if (GoodsValue(i, 0, SlotClearLevel) > ReachLevelNum) continue;
        const bool first =
            Kind->foods ? GC::GetBoolClearMapFood(id, i) : GC::GetBoolClearMapKtichen(id, i);
        if (!first || !GoodsLogo[i]) continue;
        GC::CreateClearGoodsParticle(this, GoodsLogo[i], sound, {0, 0});
        // The sound goes with the first effect alone: three new goods give three effects and one
        // sound.
        sound = false;
    }
}

// Ends in one of three ways: the coins pay and the upgrade is done, the gems cover the shortfall
// and a popup asks, or the shop opens. True means upgraded now; false also covers the popup, whose
// answer is still to come.
bool GoodsUpgradePanel::IfGoodsUpLevelBool(int item) {
    if (!BoolGoodsClear(item)) {
        engine::log("GoodsUpgradePanel: item %d is locked; no upgrade", item);
        return false;
    }
    const char* key = Party ? Kind->partyLevelKey : Kind->houseLevelKey;
    const int level = SavedValues::GetIntDataInfoValue(key, 0, SceneId, item, -1);
    if (level < 0 || level >= kTopLevel) {
        engine::log("GoodsUpgradePanel: item %d stands at level %d; no upgrade", item, level);
        return false;
    }
    const int cost = GoodsValue(item, level, SlotUpMoney);
    const int coins = MapCoins();
    // The gem price is worked out from both cost and coins: at a cost of 500 with 300 coins, 200
    // are missing.
    const int need = GC::MoneyGoodsReturnGemNum(cost, coins);
    if (coins >= cost) {
        McAudio::playEffect(sound_effects::kUpGoods);
        return UpGoodsLevelInfoUndata(cost, 0, level, level + 1, item);
    }
    if (GlobalDataSave::GetNowDiamondSum() >= need) {
        MoneyNeedUpLayer* popup = MoneyNeedUpLayer::create(DataStaticMap.HouseIndex);
        if (!popup || !LevelMap) {
            engine::log("GoodsUpgradePanel: the coin shortfall popup cannot open");
            return false;
        }
        LevelMap->addChild(popup, SceneLevelMap::kPopupZ);
        // The popup receives the levels as they stand now; UpGoodsLevelInfoUndata compares the
        // starting level with the save before any payment.
        popup->WriteGoodsInfo(this, Kind->foods, cost, need, level, level + 1, item);
        return false;
    }
    if (LayerLevelInfo* levels = LevelMap ? LevelMap->LevelInfoLayer.get() : nullptr) {
        if (levels->BoardSprite) McAnimation::CreateExitWinFadeOut(levels->BoardSprite, false);
    }
    // BreakLevelInfo is the origin for which GameShopLayer, on closing, refreshes both upgrade
    // panels.
    if (LevelMap) LevelMap->BuyPropNoGemsShowLayer(BreakLevelInfo, ShopProp);
    return false;
}

// Pays, saves the new level and refreshes what depends on it. Balances are not checked here, so
// the caller must have made sure of coins and gems.
bool GoodsUpgradePanel::UpGoodsLevelInfoUndata(int coins, int gems, int level, int next, int item) {
    const char* key = Party ? Kind->partyLevelKey : Kind->houseLevelKey;
    const int saved = SavedValues::GetIntDataInfoValue(key, 0, SceneId, item, -1);
    // Comparing with the save stops a repeated request: once level 2 has become 3, a second call
    // from 2 to 3 fails here and costs nothing.
    if (!BoolGoodsClear(item) || level != saved || level < 0 || level >= kTopLevel ||
        next != level + 1) {
        engine::log("GoodsUpgradePanel: item %d (level %d) cannot go from %d to %d; nothing paid",
                    item, saved, level, next);
        return false;
    }
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    if (bar) {
        bar->UpDataMoneyLabel(-coins, false, false);
        bar->UpDataGemsLabel(-gems, false);
    } else {
        GC::SetAddIntDataInfoValue(saved_keys::kMapMoney, -coins, HouseMapId, -1);
        GC::SetAddIntDataInfoValue(saved_keys::kGems, -gems, -1, -1);
    }
    // Experience is read from the row of the level being left, the same row that gave the cost.
    const int exp = GoodsValue(item, level, SlotUpExperice);
    GC::SetAddIntDataInfoValue(saved_keys::kHeroExp, exp, -1, -1);
    GC::RunMoveExpLogoAct(LevelMap, kExpFlightStart, exp, false);
    upgradeParticle(item);
    // The save comes before the redraws, because the recommendation and the badge read the level
    // back from it.
    GC::SetIntDataInfoValue(key, next, SceneId, item, -1);
    ChangeGoodsLevelBall(item, next);
    CreateGoodsInfoLayer(item);
    const int r = CreateRecommendGoods();
    if (!Kind->foods && GoodsLogo[item]) GoodsLogo[item]->setSpriteFrame(logoFrame(item));
    // An item at the top has no further upgrade, so the selection moves to the next
    // recommendation. If none is left, it stays on this item.
    if (next == kTopLevel && r >= 0) {
        SelectGoodsId = r;
        scrollToSelected();
        SetSelectLogo(r);
        CreateGoodsInfoLayer(r);
    }
    // Asked after the experience was added above; without a status bar no hero level-up is queued.
    if (bar && bar->AddExpBoolUp()) queueHeroUp();
    SetHintShow();
    if (LevelMap) {
        if (Kind->foods) {
            LevelMap->AchieveUpDataFoodAchi(true);
        } else {
            LevelMap->AchieveUpDataKitchen(true);
        }
    }
    return true;
}

void GoodsUpgradePanel::upgradeParticle(int item) {
    engine::Sprite* logo = GoodsLogo[item];
    if (!logo) return;
    const engine::Size size = logo->getContentSize();
    GC::CreateParticle("game_upgoods", logo, 10, {size.width / 2, size.height / 2});
    McAnimation::ActNodePopupAct(logo, false, 1.0f);
}

void GoodsUpgradePanel::queueHeroUp() {
    if (TouchShield) TouchShield->BoolOpenShield(true);
    SceneLevelMap* map = LevelMap;
    const int tab = Kind->queuedTab;
    // The shield goes up first, to cover the wait. The callback copies map and tab and does not
    // use the panel. The next layer's data is saved before NextShowLayer is called, and the level
    // popup leaves last.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHeroDelay),
                                       engine::CallFunc::create([map, tab] {
                                           if (!map) return;
                                           map->SaveNextLayerData({ShowHeroUp, tab});
                                           map->NextShowLayer(1);
                                           if (LayerLevelInfo* levels = map->LevelInfoLayer.get())
                                               levels->ExitLevelMainLayer();
                                       })));
}
