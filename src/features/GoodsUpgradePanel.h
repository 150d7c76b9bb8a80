// The food and kitchen upgrade panels of the level popup share this one
// implementation; a GoodsPanelKind row names where they differ. A panel
// lists the items of the house (or party), unlocks those whose unlock level
// the player has reached, recommends the next item to upgrade, shows the
// selected item's values at its level and at the next, and raises an item
// from level 0 to 1 or from 1 to 2 for the map's coins (gems make up a
// shortfall through MoneyNeedUpLayer; with neither, the shop opens).
#pragma once

#include <string>

#include "data/DataHouseLevelId.h"
#include "data/DataReadGame.h"
#include "levelflow/LevelUpgradePanel.h"

namespace engine {
class Node;
class ScrollView;
class Sprite;
}  // namespace engine

class SceneLevelMap;
class ShieldLayer;

// Where the food panel and the kitchen panel differ.
struct GoodsPanelKind {
    bool foods;
    const char* houseLevelKey;  // (id, item)
    const char* partyLevelKey;
    const char* houseLogo;  // foods (id, item); kitchens (id, item, level)
    const char* partyLogo;
    const char* houseName;  // (id, item, language)
    const char* partyName;
    int queuedTab;  // the popup queue's entry that reopens this tab
    float badgeY;   // the tab badge's height on the board
};

class GoodsUpgradePanel : public LevelUpgradePanel, public DataReadGame, public DataHouseLevelId {
public:
    static constexpr int kTopLevel = kGoodsLevels - 1;
    static constexpr int kShieldZ = 100;
    static constexpr float kListWidth = 470;
    static constexpr float kListHeight = 435;
    static constexpr float kRowHeight = 142;
    static constexpr float kItemGap = 148;
    static constexpr float kButtonDelay = 0.3f;
    static constexpr float kScrollSeconds = 0.45f;
    static constexpr float kHeroDelay = 1;

    using LevelUpgradePanel::init;
    bool init(SceneLevelMap* map, engine::Node* board, const GoodsPanelKind& kind);

    // ---- the level popup's calls ------------------------------------------
    void UpDataSelectGoodsInfo(int item) override;
    void ClearPanelParticle() override;
    void TabInitRecommend() override;
    // An upgrade request. Coins enough: upgraded at once (true). Coins
    // short, gems enough: the shortfall popup opens. Neither: the popup's
    // board fades and the shop opens. A locked item, or one whose level is
    // not 0 or 1, is refused (logged); nothing is paid.
    bool IfGoodsUpLevelBool(int item) override;
    // Pays the coins and gems and raises the item from `level` to `next`;
    // false (logged, nothing paid) when the item is locked or not at `level`.
    bool UpGoodsLevelInfoUndata(int coins, int gems, int level, int next, int item);

    // ---- steps -------------------------------------------------------------
    void InitPanelData();  // the reached-level count and the unlocks
    void CreatePanelUI();  // the list
    int CreateRecommendGoods();
    void SetSelectLogo(int item);
    void CreateGoodsInfoLayer(int item);
    void CreateGoodsPriceInfo(int item, int level);
    void CreateUpGoodsGameButton(int item);
    // The release of an item's button in the list.
    void SelectGoodsEnded(int item);
    void SetHintShow();
    // Unlocked items below level 2: the tab badge's number.
    int HintCount() const;

    // ---- small operations ----------------------------------------------------
    // The saved level; outside 0-2 it reads as 0 (logged).
    int GetGoodsLevelFunc(int item) const;
    bool BoolGoodsClear(int item) const;
    // The item's column at a level (0 outside the table).
    int GoodsValue(int item, int level, int slot) const;
    void ChangeGoodsLevelBall(int item, int level);
    // The map's coins (of the house's map).
    int MapCoins() const;

    const GoodsPanelKind* Kind = nullptr;
    SceneLevelMap* LevelMap = nullptr;
    engine::Node* LevelBoard = nullptr;
    ShieldLayer* TouchShield = nullptr;
    bool Party = false;
    int SceneId = 0;
    int GoodsMaxNum = 0;
    int GoodsRowNum = 0;
    int ReachLevelNum = 0;
    int RecommendId = -1;
    engine::ScrollView* GoodsListView = nullptr;
    engine::Sprite* GoodsLogo[kGoodsMax] = {};
    engine::Sprite* GoodsLevelBall[kGoodsMax][kGoodsLevels] = {};
    engine::Node* GoodsButton[kGoodsMax] = {};
    engine::Sprite* SelectMark = nullptr;
    engine::Sprite* RecommendBg = nullptr;
    engine::Sprite* RecommendBgBack = nullptr;
    engine::Node* RecommendText = nullptr;
    engine::Node* GoodsInfoLayer = nullptr;
    engine::Node* UpButton = nullptr;
    engine::Sprite* HintRedLogo = nullptr;
    // The figures the info panel shows, for its readers.
    std::string PriceText;
    std::string GemNeedText;
    int ShownValueRows = 0;

private:
    std::string logoFrame(int item) const;
    void buildItem(int item, engine::Node* row, float x);
    void scrollToSelected();
    void addValueRows(engine::Node* info, int item, int level);
    void queueHeroUp();
    void upgradeParticle(int item);
};
