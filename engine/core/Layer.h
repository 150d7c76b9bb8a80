// Plain layers and colour layers. A layer starts with anchor (0, 0) and the
// size of the design resolution.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }
};

// A layer filled with one colour; opacity from the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init(Color4B color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }
};

}  // namespace engine
