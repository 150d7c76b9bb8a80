#include "features/GameShopLayer.h"

#include "engine/base/Log.h"
#include "levelflow/LayerLevelInfo.h"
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
