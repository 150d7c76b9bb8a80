// The food upgrade panel that the level popup shows as its tab 1. So far
// its least behaviour: it keeps its selected item and answers the popup's
// calls; its list, prices and upgrades come with the upgrade work.
#pragma once

#include "levelflow/LevelUpgradePanel.h"

namespace engine {
class Node;
}  // namespace engine

class SceneLevelMap;

class LayerFoodInfo : public LevelUpgradePanel {
public:
    static LayerFoodInfo* create(SceneLevelMap* map, engine::Node* board);
    using LevelUpgradePanel::init;
    bool init(SceneLevelMap* map, engine::Node* board);
    const char* typeName() const override { return "LayerFoodInfo"; }

    void UpDataSelectGoodsInfo(int item) override;
    void ClearFoodParticle();
    void ClearPanelParticle() override { ClearFoodParticle(); }
    void TabInitRecommend() override {}
    // No upgrade is made yet: logged, false.
    bool IfGoodsUpLevelBool(int item) override;

    SceneLevelMap* LevelMap = nullptr;
    engine::Node* Board = nullptr;
};
