// The outfit popup's help: the outfit help (what the pieces, patience and
// tip are) or the card-draw help (the chances of the big and special
// cards). A tap outside its board closes it; taps while it closes do nothing.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Sprite;
}  // namespace engine

class ClothingHintLayer : public TouchParentLayer, public DataGame {
public:
    static ClothingHintLayer* create();
    bool init() override;
    const char* typeName() const override { return "ClothingHintLayer"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void CreateHintUI(bool outfits);

    engine::Sprite* Board = nullptr;
    bool BoolClear = true;
};
