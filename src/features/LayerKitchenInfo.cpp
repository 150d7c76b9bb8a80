#include "features/LayerKitchenInfo.h"

#include "engine/base/Log.h"

LayerKitchenInfo* LayerKitchenInfo::create(SceneLevelMap* map, engine::Node* board) {
    return engine::createObject<LayerKitchenInfo>(map, board);
}

bool LayerKitchenInfo::init(SceneLevelMap* map, engine::Node* board) {
    if (!LevelUpgradePanel::init()) return false;
    LevelMap = map;
    Board = board;
    return true;
}

void LayerKitchenInfo::UpDataSelectGoodsInfo(int item) {
    SelectGoodsId = item < 0 ? 0 : item;
}

void LayerKitchenInfo::ClearKitchenParticle() {}

bool LayerKitchenInfo::IfGoodsUpLevelBool(int item) {
    engine::log("LayerKitchenInfo: upgrading item %d is not built yet", item);
    return false;
}
