// Images of the widgets: image files or frames of the loaded atlases.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {

enum class ImageSource { File, Frame };

// A sprite of the image, or null (logged by the loader) when it cannot be had.
Sprite* loadUiSprite(const std::string& name, ImageSource source);

}  // namespace engine
