// The texture cache: textures by asset name, loaded synchronously or
// asynchronously.
//
// Asynchronous loads complete on the main thread at the start of a later
// frame (a frame-begin hook of the director), never inside the request:
// at most `getAsyncLoadsPerFrame()` requests complete per frame, oldest
// first. A missing or undecodable image completes with a null texture and
// one log line, so a screen that counts completions always reaches the end.
// ".kvt" names are deciphered before the header is read.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureCache {
public:
    using AsyncCallback = std::function<void(Texture2D*)>;

    static TextureCache& instance();

    // The cached texture, else loads it; null (and one log line) when the
    // file is missing or not a PNG. Failed loads are not cached.
    Texture2D* addImage(const std::string& name);
    // Loads in a later frame and calls `callback` with the texture (or null)
    // on the main thread. A texture already cached completes in a later
    // frame too.
    void addImageAsync(const std::string& name, AsyncCallback callback);
    // Drops the callbacks of every pending asynchronous load of `name`
    // (all names when empty); the loads themselves are abandoned too.
    void unbindImageAsync(const std::string& name);
    void unbindAllImageAsync() { unbindImageAsync({}); }
    size_t getPendingAsyncCount() const { return pending_.size(); }
    // 0 means every pending request completes in the next frame.
    void setAsyncLoadsPerFrame(size_t count) { loadsPerFrame_ = count; }
    size_t getAsyncLoadsPerFrame() const { return loadsPerFrame_; }

    // Null when not cached.
    Texture2D* getTextureForKey(const std::string& name) const;
    // Absent names are a no-op.
    void removeTextureForKey(const std::string& name);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    // Rereads every cached texture's size (after a lost graphics context);
    // names holding ".kvt" anywhere are deciphered. A texture whose file is
    // gone keeps its old size, with a log line.
    void reloadAllTextures();

    // Forgets textures and pending loads, restores the defaults (tests).
    void reset();

    // Reads a texture's size from an asset; false (and one log line) on failure.
    static bool readImageSize(const std::string& name, bool reload, int& width, int& height);

private:
    TextureCache() = default;
    void ensureHook();
    void completeDue();
    Texture2D* loadNow(const std::string& name);

    struct Request {
        uint64_t id;
        uint64_t due;  // the director frame it may complete in
        std::string name;
        AsyncCallback callback;
    };
    // By name, hashed: every sprite made from a file looks its texture up here.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Ptr<Texture2D>, NameHash, std::equal_to<>> textures_;
    std::deque<Request> pending_;
    uint64_t nextRequest_ = 1;
    size_t loadsPerFrame_ = 1;
    bool hooked_ = false;
};

}  // namespace engine
