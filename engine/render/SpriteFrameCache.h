// The sprite-frame cache: frames by name, added from frame lists.
//
// A frame list is a property list with a "frames" dict of frame name to
// { "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated" bool,
//   "sourceSize" "{w,h}" } (the older keys "textureRect", "spriteOffset",
// "textureRotated" and "spriteSourceSize" are read too; a missing source size
// is the frame's own size) and a "metadata" dict whose "textureFileName"
// names the image, relative to the frame list's folder.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/resources/PropertyList.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds the frames of the frame list `plist` on `texture`; returns how many
    // were added. A missing or malformed list adds nothing and logs one line;
    // a malformed frame entry is skipped with a log line. A frame name that
    // exists already is replaced.
    size_t addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The same, on the image that the list's metadata names (loaded
    // synchronously); a missing image still adds the frames, without texture.
    size_t addSpriteFramesWithFile(const std::string& plist);
    // The same from a parsed list; `listName` is remembered for removal.
    size_t addSpriteFramesWithDictionary(const PlistValue& list, Texture2D* texture,
                                         const std::string& listName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when absent.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const {
        return lists_.count(plist) != 0;
    }
    // The image file that a frame list names, resolved against the list's
    // folder ("" when the list has none).
    static std::string textureFileNameOf(const PlistValue& list, const std::string& plist);

    // Removes the frames that the list added (or, for a list not added
    // through this cache, the frames named in the file). Absent: no-op.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(std::string_view name);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;

    // By name, hashed: a sprite made from a frame looks its name up here.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Ptr<SpriteFrame>, NameHash, std::equal_to<>> frames_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

}  // namespace engine
