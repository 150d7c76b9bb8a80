// A texture, headless: the asset name it was loaded from and its pixel size.
// No pixels are kept; the size comes from the PNG header (see ImageInfo.h).
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D : public Ref {
public:
    // Autoreleased; null for a non-positive size.
    static Texture2D* create(const std::string& name, int pixelsWide, int pixelsHigh);

    // The name it is cached under (the asset name of the request).
    const std::string& getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In points; one point per pixel.
    Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    // Sets a new size (the texture reload after a lost graphics context).
    void setPixelSize(int width, int height);

    bool init(const std::string& name, int pixelsWide, int pixelsHigh);
    Texture2D() = default;

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
