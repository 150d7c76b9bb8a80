#include "features/LayerFoodInfo.h"

#include "engine/base/Log.h"

LayerFoodInfo* LayerFoodInfo::create(SceneLevelMap* map, engine::Node* board) {
    return engine::createObject<LayerFoodInfo>(map, board);
}

bool LayerFoodInfo::init(SceneLevelMap* map, engine::Node* board) {
    if (!LevelUpgradePanel::init()) return false;
    LevelMap = map;
    Board = board;
    return true;
}

void LayerFoodInfo::UpDataSelectGoodsInfo(int item) {
    SelectGoodsId = item < 0 ? 0 : item;
}

void LayerFoodInfo::ClearFoodParticle() {}

bool LayerFoodInfo::IfGoodsUpLevelBool(int item) {
    engine::log("LayerFoodInfo: upgrading item %d is not built yet", item);
    return false;
}
