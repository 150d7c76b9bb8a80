#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/ImageInfo.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Kvt.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

bool TextureCache::readImageSize(const std::string& name, bool reload, int& width, int& height) {
    std::string bytes;
    if (!FileUtils::instance().getContents(name, bytes)) {
        logAt(LogLevel::Warn, "texture: %s: file not found", name.c_str());
        return false;
    }
    // Reads decipher names ending in ".kvt"; the reload deciphers any name
    // holding ".kvt".
    if (reload && kvt::isEncipheredForReload(name) && !kvt::isEnciphered(name)) kvt::apply(bytes);
    ImageSize size;
    if (!readPngSize(bytes, size)) {
        logAt(LogLevel::Warn, "texture: %s: not a PNG image", name.c_str());
        return false;
    }
    width = size.width;
    height = size.height;
    return true;
}

Texture2D* TextureCache::loadNow(const std::string& name) {
    int width = 0;
    int height = 0;
    if (!readImageSize(name, false, width, height)) return nullptr;
    Texture2D* texture = Texture2D::create(name, width, height);
    textures_[name] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) return cached;
    return loadNow(name);
}

// ---- asynchronous loads -----------------------------------------------------

namespace {

// Inside a frame (our begin hook has run and the end hook not yet, or the
// director is stepping its main-thread queue), the request is due in the
// next frame; between frames, in the next one to run.
bool g_frameOpen = false;

bool inFrame() {
    return g_frameOpen || Director::instance().getDeltaTime() > 0;
}

}  // namespace

void TextureCache::ensureHook() {
    if (hooked_) return;
    hooked_ = true;
    Director& director = Director::instance();
    director.addFrameBeginHook([this] {
        g_frameOpen = true;
        completeDue();
    });
    director.addFrameEndHook([] { g_frameOpen = false; });
}

void TextureCache::addImageAsync(const std::string& name, AsyncCallback callback) {
    ensureHook();
    const uint64_t due = Director::instance().getFrameCount() + (inFrame() ? 1 : 0);
    pending_.push_back({nextRequest_++, due, name, std::move(callback)});
}

void TextureCache::completeDue() {
    const uint64_t frame = Director::instance().getFrameCount();
    // Only requests made before this pass; callbacks may add or unbind more.
    const uint64_t last = nextRequest_ - 1;
    size_t done = 0;
    while (!pending_.empty() && (loadsPerFrame_ == 0 || done < loadsPerFrame_)) {
        Request& front = pending_.front();
        // A request made after a director reset may carry a due frame from
        // before it; it counts as due.
        const bool due = front.due <= frame || front.due > frame + 1;
        if (front.id > last || !due) break;
        Request request = std::move(front);
        pending_.pop_front();
        ++done;
        Texture2D* texture = addImage(request.name);
        Ptr<Texture2D> keep(texture);
        if (request.callback) request.callback(texture);
    }
}

void TextureCache::unbindImageAsync(const std::string& name) {
    std::erase_if(pending_, [&](const Request& r) { return name.empty() || r.name == name; });
}

// ---- cache ------------------------------------------------------------------

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(textures_, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::reloadAllTextures() {
    // In name order, so that the log lines come in an order that does not
    // depend on the hashing.
    std::vector<std::pair<const std::string*, Texture2D*>> order;
    order.reserve(textures_.size());
    for (auto& [name, texture] : textures_) order.emplace_back(&name, texture.get());
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return *a.first < *b.first; });
    for (auto [name, texture] : order) {
        int width = 0;
        int height = 0;
        // A file gone or broken since is logged, and the texture keeps its size.
        if (readImageSize(*name, true, width, height)) texture->setPixelSize(width, height);
    }
}

void TextureCache::reset() {
    textures_.clear();
    pending_.clear();
    loadsPerFrame_ = 1;
}

}  // namespace engine
