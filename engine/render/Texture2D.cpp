/*
 * Keeps a texture's name and pixel size; creation and resizing both refuse non-positive
 * dimensions.
 */
#include "engine/render/Texture2D.h"

namespace engine {

Texture2D* Texture2D::create(const std::string& name, int pixelsWide, int pixelsHigh) {
    return createObject<Texture2D>(name, pixelsWide, pixelsHigh);
}

bool Texture2D::init(const std::string& name, int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    name_ = name;
    width_ = pixelsWide;
    height_ = pixelsHigh;
    return true;
}

// Both values change together or not at all: 64 by 0 keeps the old size.
void Texture2D::setPixelSize(int width, int height) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
    }
}

}  // namespace engine
