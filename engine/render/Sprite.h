// A sprite: a node showing a texture rectangle or a sprite frame.
//
// Anchor (0.5, 0.5). The content size is the frame's source (untrimmed) size,
// or the texture rectangle's size for a sprite made from a file. The
// creators return null (with one log line) when the image or frame cannot
// be had, so callers can fall back to another image.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite (no texture, size 0).
    static Sprite* create();
    // From an image file (through the texture cache); null on failure.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the frame cache; null when the name is unknown.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    const char* typeName() const override { return "Sprite"; }
    // The frame name, or the file name, or "" for an empty sprite.
    std::string describe() const override { return sourceName_; }

    // ---- texture and frame -------------------------------------------------
    // Shows the whole texture (null: an empty sprite of size 0).
    void setTexture(Texture2D* texture);
    // Loads through the texture cache; false (sprite unchanged) on failure.
    bool setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    // Shows the frame: its texture, rectangle, and its source size as content
    // size. Null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    // From the frame cache; false (sprite unchanged, one log line) when unknown.
    bool setSpriteFrame(const std::string& name);
    // The frame shown (one made from the texture rectangle when the sprite
    // was made from a file).
    SpriteFrame* getSpriteFrame() const;
    // (A frame not made yet cannot be the one asked about.)
    bool isFrameDisplayed(const SpriteFrame* frame) const {
        return frame && !textureFrame_.pending && frame == frame_.get();
    }
    // The frame name or file name the sprite shows.
    const std::string& getSourceName() const { return sourceName_; }

    // ---- looks -------------------------------------------------------------
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    // For createObject.
    bool init(Texture2D* texture, const Rect& rect, bool rotated) {
        return initWithTexture(texture, rect, rotated);
    }
    bool init(SpriteFrame* frame) { return initWithSpriteFrame(frame); }
    Sprite();

private:
    // The frame a sprite made from a texture shows, made at the first
    // getSpriteFrame() from the rectangle the texture was set with.
    struct TextureFrame {
        Rect rect;
        bool rotated = false;
        bool pending = false;
    };

    Ptr<Texture2D> texture_;
    mutable Ptr<SpriteFrame> frame_;
    mutable TextureFrame textureFrame_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;
    std::string sourceName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

}  // namespace engine
