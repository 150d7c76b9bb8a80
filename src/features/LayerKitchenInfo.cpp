/*
 * Supplies the kitchen variant of the goods upgrade panel: one constant record of save keys,
 * picture paths, name patterns and a layer id, which init hands to GoodsUpgradePanel, while create
 * builds the object through the engine's factory template.
 */
#include "features/LayerKitchenInfo.h"

#include "data/SavedKeys.h"
#include "map/EnumMapShowLayerId.h"

const GoodsPanelKind LayerKitchenInfo::kKind{
    false,
    saved_keys::kKitchenLevel,
    saved_keys::kPartyKitchenLevel,
    "SceneMap/LevelLayer/Food_Kitchen/Scene_%d_Goods/Kitchen_%d_%d.png",
    "SceneMap/LevelLayer/Food_Kitchen/Patry_%d_Goods/Kitchen_%d_%d.png",
    "Scene_%d_Kitchen_Name_%d_Lang_%d",
    "Party_%d_Kitchen_Name_%d_Lang_%d",
    ShowLevelKitchen,
    164,
};

LayerKitchenInfo* LayerKitchenInfo::create(SceneLevelMap* map, engine::Node* board) {
    return engine::createObject<LayerKitchenInfo>(map, board);
}

bool LayerKitchenInfo::init(SceneLevelMap* map, engine::Node* board) {
    return GoodsUpgradePanel::init(map, board, kKind);
}
