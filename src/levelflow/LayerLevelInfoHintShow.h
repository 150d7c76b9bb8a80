// The speech bubble of the level popup's target icons: the target with its
// value, the level's mode or its forbidden event. Any touch that begins
// while it is up closes it and still goes on to what lies below.
#pragma once

#include "data/DataReadGame.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace engine

class LayerLevelInfoHintShow : public ShadowLayer, public DataReadGame {
public:
    enum HintKind : int { HintTarget = 0, HintMode = 1, HintFailure = 2 };

    static LayerLevelInfoHintShow* create();
    ~LayerLevelInfoHintShow() override;
    bool init() override;
    const char* typeName() const override { return "LayerLevelInfoHintShow"; }

    void CreateHintSpriteUI();
    // Shows the bubble of the kind (value: the target value of kind 0).
    void PopShowHint(int kind, int value);
    void touchDispatcher();

    bool BoolHintShow = false;
    engine::Sprite* HintSprite = nullptr;
    engine::EventListenerTouchOneByOne* TouchListener = nullptr;
};
