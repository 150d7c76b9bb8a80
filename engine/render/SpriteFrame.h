// A sprite frame: a rectangle of a texture (in pixels), whether it is stored
// rotated 90 degrees in the atlas, the offset of its trimmed centre from the
// untrimmed centre, and its untrimmed (source) size, which is what a sprite
// showing it measures.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // A whole-rectangle frame (no trim): source size = rect size. The texture
    // may be null (a frame list loaded without its image).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_.reset(texture); }
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    Vec2 getOffset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    Size getOriginalSize() const { return originalSize_; }
    void setOriginalSize(Size size) { originalSize_ = size; }

    // The name it is known by in the frame cache ("" when made by hand).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    SpriteFrame() = default;

private:
    Ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
