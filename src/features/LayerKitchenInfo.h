// The kitchen upgrade panel that the level popup shows as its tab 2. So far
// its least behaviour: it keeps its selected item and answers the popup's
// calls; its list, prices and upgrades come with the upgrade work.
#pragma once

#include "levelflow/LevelUpgradePanel.h"

namespace engine {
class Node;
}  // namespace engine

class SceneLevelMap;

class LayerKitchenInfo : public LevelUpgradePanel {
public:
    static LayerKitchenInfo* create(SceneLevelMap* map, engine::Node* board);
    using LevelUpgradePanel::init;
    bool init(SceneLevelMap* map, engine::Node* board);
    const char* typeName() const override { return "LayerKitchenInfo"; }

    void UpDataSelectGoodsInfo(int item) override;
    void ClearKitchenParticle();
    void ClearPanelParticle() override { ClearKitchenParticle(); }
    void TabInitRecommend() override {}
    // No upgrade is made yet: logged, false.
    bool IfGoodsUpLevelBool(int item) override;

    SceneLevelMap* LevelMap = nullptr;
    engine::Node* Board = nullptr;
};
