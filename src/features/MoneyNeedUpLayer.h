// The coin shortfall popup: an upgrade costs more coins than the map holds
// but the gems make up the difference. It shows the coins held against the
// cost and offers all the coins held plus the gems; confirming has the
// panel that asked perform the upgrade, closing changes nothing.
#pragma once

#include <string>

#include "data/DataHouseLevelId.h"
#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class GoodsUpgradePanel;
class LayerFoodInfo;
class LayerKitchenInfo;

class MoneyNeedUpLayer : public ShadowLayer, public DataReadGame, public DataHouseLevelId {
public:
    static MoneyNeedUpLayer* create(int houseIndex);
    using ShadowLayer::init;
    virtual bool init(int houseIndex);
    const char* typeName() const override { return "MoneyNeedUpLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void WriteGoodsInfo(LayerFoodInfo* panel, int cost, int gems, int level, int next, int item);
    void WriteGoodsInfo(LayerKitchenInfo* panel, int cost, int gems, int level, int next, int item);
    // Either panel (the upgrade panels share one implementation).
    void WriteGoodsInfo(GoodsUpgradePanel* panel, bool food, int cost, int gems, int level,
                        int next, int item);
    void UpGoodsInfo(int cost, int gems);
    void UpGoodsMoneyNo();
    // The confirm button's release: every coin held and the gems pay the upgrade.
    void UpGoodsButtonFunc();
    // The close button's release: nothing is paid.
    void ClearButton();

    engine::Sprite* Board = nullptr;
    engine::Button* UpButton = nullptr;
    engine::Button* CloseButton = nullptr;
    int GemsNum = 0;
    int NowLevel = 0;
    int NextLevel = 0;
    int GoodsId = 0;
    bool BoolFoodGoods = true;
    engine::WeakPtr<GoodsUpgradePanel> Panel;
    // The figures shown, for their readers.
    std::string CoinsAgainstCost;
    std::string CoinsPlusGems;

private:
    // The backdrop and the board with its title, text and icons.
    void CreateShowMoneyUpUI();
    // The listener that takes every touch while the board stands.
    void touchDispatcher();
    void close();
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
