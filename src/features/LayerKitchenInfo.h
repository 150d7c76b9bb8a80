// The kitchen upgrade panel that the level popup shows as its tab 2.
#pragma once

#include "features/GoodsUpgradePanel.h"

class LayerKitchenInfo : public GoodsUpgradePanel {
public:
    static const GoodsPanelKind kKind;

    static LayerKitchenInfo* create(SceneLevelMap* map, engine::Node* board);
    using GoodsUpgradePanel::init;
    bool init(SceneLevelMap* map, engine::Node* board);
    const char* typeName() const override { return "LayerKitchenInfo"; }

    void ClearKitchenParticle() { ClearPanelParticle(); }
};
