/*
 * Makes a sprite from an image file or from a named sprite frame.
 */
#include "engine/ui/UiImage.h"

namespace engine {

Sprite* loadUiSprite(const std::string& name, ImageSource source) {
    return source == ImageSource::File ? Sprite::create(name)
                                       : Sprite::createWithSpriteFrameName(name);
}

}  // namespace engine
