/*
 * Supplies the food tab's row of differences and passes it to the shared panel, which does all the
 * work.
 */
#include "features/LayerFoodInfo.h"

#include "data/SavedKeys.h"
#include "map/EnumMapShowLayerId.h"

// Values are matched by position, so they must keep the field order of GoodsPanelKind.
const GoodsPanelKind LayerFoodInfo::kKind{
    true,
    saved_keys::kFoodLevel,
    saved_keys::kPartyFoodLevel,
    "SceneMap/LevelLayer/Food_Kitchen/Scene_%d_Goods/Food_%d_Logo.png",
    "SceneMap/LevelLayer/Food_Kitchen/Patry_%d_Goods/Food_%d_Logo.png",
    "Scene_%d_Food_Name_%d_Lang_%d",
    "Party_%d_Food_Name_%d_Lang_%d",
    ShowLevelFood,
    344,
};

LayerFoodInfo* LayerFoodInfo::create(SceneLevelMap* map, engine::Node* board) {
    return engine::createObject<LayerFoodInfo>(map, board);
}

bool LayerFoodInfo::init(SceneLevelMap* map, engine::Node* board) {
    return GoodsUpgradePanel::init(map, board, kKind);
}
