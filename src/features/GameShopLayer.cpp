#include "features/GameShopLayer.h"

#include "data/DataReadGame.h"
#include "data/GlobalDataSave.h"
#include "engine/base/Log.h"
#include "levelflow/LayerLevelInfo.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"

GameShopLayer* GameShopLayer::create() {
    return engine::createObject<GameShopLayer>();
}

void GameShopLayer::CreateShopShowLayer(SceneLevelMap* map, int breakId, int) {
    LevelMap = map;
    if (breakId < BreakMap || breakId > BreakClothing) {
        engine::log("GameShopLayer: unknown origin %d; opened as from the map", breakId);
        breakId = BreakMap;
    }
    BreakId = breakId;
    SelectOption = DataGame::ShopProp;
}

void GameShopLayer::ClearButtonFunc() {
    // The shop is still in the tree while the map is told; it leaves last.
    ClearButtonBreakId();
    removeFromParent();
}

void GameShopLayer::ClearButtonBreakId() {
    if (!LevelMap) return;
    // Props bought here show in the level popup's slots at once.
    if (LayerLevelInfo* levels = LevelMap->LevelInfoLayer.get()) levels->UpDataPropNumShow();
    if (BreakId == BreakMap) {
        LevelMap->NextShowLayer(1);
    } else {
        LevelMap->ShowBuyGemsInfoLayer(BreakId);
    }
}

void GameShopLayer::BuyPropSucceed(int slot, int prop) {
    DataReadGame prices;
    prices.ReadPropPriceDataInfo();
    if (prop < 1 || prop >= DataReadGame::kPropSlots) {
        engine::log("GameShopLayer: no prop %d in row %d to buy", prop, slot);
        return;
    }
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    if (bar == nullptr) {
        engine::log("GameShopLayer: no top bar to pay prop %d with; nothing bought", prop);
        return;
    }
    bar->UpDataGemsLabel(-prices.PropBuyNum[prop], false);
    GlobalDataSave::AddPropNum(prop, 3, false);
}
