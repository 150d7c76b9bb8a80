// The help board of the party's level list: how special and challenge
// levels work. It dims the screen, swallows touches and closes on a tap
// outside its board.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Sprite;
}  // namespace engine

class ChallengeHintLayer : public TouchParentLayer, public DataGame {
public:
    static ChallengeHintLayer* create();
    bool init() override;
    const char* typeName() const override { return "ChallengeHintLayer"; }

    void CreateHintUI();
    // Every touch is taken; one outside the board closes the popup.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* Board = nullptr;
    // Cleared once the closing has begun, so a second tap does nothing.
    bool BoolTouchClose = false;
};
