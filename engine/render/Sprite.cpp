/*
 * A sprite is filled from either a texture rectangle or a sprite frame, and the creators and
 * setters all end in initWithTexture or setSpriteFrame. A texture leaves frame_ empty and marks
 * textureFrame_ as pending, so that getSpriteFrame builds the frame on demand; a real frame is
 * stored in frame_ and clears that mark. Each switch of source must update both, or getSpriteFrame
 * would return the frame of the previous one.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return createObject<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;  // logged by the cache
    Sprite* sprite = createWithTexture(texture);
    // Replaces the texture's own name, which initWithTexture has just stored, with the path asked
    // for.
    if (sprite) sprite->sourceName_ = file;
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    Sprite* sprite = createWithTexture(texture, rect);
    if (sprite) sprite->sourceName_ = file;
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect{Vec2{}, texture->getContentSize()});
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    return createObject<Sprite>(texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createObject<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // This looks only among frames already cached and loads nothing, so the frame list has to be
    // added beforehand.
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        logAt(LogLevel::Warn, "sprite: no sprite frame named %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    texture_.reset(texture);
    setTextureRect(rect, rotated, rect.size);
    if (texture) sourceName_ = texture->getName();
    // The frame of the rectangle is made when it is first asked for.
    frame_.reset();
    textureFrame_ = {rect, rotated, true};
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    // setSpriteFrame ignores null, so the failure has to be reported here.
    return frame != nullptr;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        texture_.reset();
        frame_.reset();
        // Left pending, the next getSpriteFrame would make a frame without a texture.
        textureFrame_.pending = false;
        sourceName_.clear();
        setTextureRect(Rect{});
        return;
    }
    initWithTexture(texture, Rect{Vec2{}, texture->getContentSize()}, false);
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture) return false;
    setTexture(texture);
    // Must follow setTexture, which overwrites the name.
    sourceName_ = file;
    return true;
}

// The drawn rectangle and the measured size are separate: a 64x32 rectangle trimmed from a 100x50
// image gives a content size of 100x50.
void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // A second Ptr holds the frame while frame_ is replaced, which matters when the caller passes
    // the frame already shown.
    Ptr<SpriteFrame> keep(frame);
    frame_ = keep;
    textureFrame_.pending = false;
    texture_.reset(frame->getTexture());
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    sourceName_ = frame->getName();
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        logAt(LogLevel::Warn, "sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (textureFrame_.pending) {
        // Cleared before the build, so repeated calls return the same frame object. A texture
        // rectangle has no trim, hence the default offset and a source size equal to the
        // rectangle's.
        textureFrame_.pending = false;
        const Rect& rect = textureFrame_.rect;
        frame_.reset(SpriteFrame::createWithTexture(texture_.get(), rect, textureFrame_.rotated,
                                                    Vec2{}, rect.size));
    }
    return frame_.get();
}

}  // namespace engine
