// The food upgrade panel that the level popup shows as its tab 1.
#pragma once

#include "features/GoodsUpgradePanel.h"

class LayerFoodInfo : public GoodsUpgradePanel {
public:
    static const GoodsPanelKind kKind;

    static LayerFoodInfo* create(SceneLevelMap* map, engine::Node* board);
    using GoodsUpgradePanel::init;
    bool init(SceneLevelMap* map, engine::Node* board);
    const char* typeName() const override { return "LayerFoodInfo"; }

    void ClearFoodParticle() { ClearPanelParticle(); }
};
