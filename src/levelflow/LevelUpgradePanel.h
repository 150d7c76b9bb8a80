// What the level popup needs of the upgrade panels it shows as its tabs 1
// (foods) and 2 (kitchens). The panels themselves belong to the map's
// features above this layer; the level popup gets them through
// LevelFlowHooks::createUpgradePanel and talks to them only through this.
#pragma once

#include "engine/core/Layer.h"

class LevelUpgradePanel : public engine::Layer {
public:
    // Selects the item in the list and rebuilds the info panel.
    virtual void UpDataSelectGoodsInfo(int item) = 0;
    // Removes the panel's upgrade sparkles.
    virtual void ClearPanelParticle() = 0;
    // Marks the item the panel recommends upgrading.
    virtual void TabInitRecommend() = 0;
    // An upgrade request for the item: true when it was upgraded.
    virtual bool IfGoodsUpLevelBool(int item) = 0;

    // The item the panel shows; the popup's lessons read it.
    int SelectGoodsId = 0;
};
