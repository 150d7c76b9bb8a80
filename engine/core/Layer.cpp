/*
 * Builds layers whose default size is read from the director once, at creation, so a later change
 * of design resolution does not resize them.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    setContentSize(Director::instance().getDesignResolutionSize());
    return true;
}

LayerColor* LayerColor::create(Color4B color) {
    const Size s = Director::instance().getDesignResolutionSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createObject<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    setContentSize({width, height});
    // Alpha is kept apart from the colour, as the node's opacity.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

}  // namespace engine
