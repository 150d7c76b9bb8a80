/*
 * Turns property lists into sprite frames and keeps them by name. The file loaders read the list,
 * settle its texture and pass both to addSpriteFramesWithDictionary, which builds each entry with
 * frameFromEntry and stores it in frames_. Alongside, lists_ records which names each list brought
 * in, so that a list can later be removed without reading its file again.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"

namespace engine {
namespace {

// The first of the keys present in a frame entry.
const PlistValue& firstOf(const PlistValue& entry, std::string_view a, std::string_view b) {
    // Two spellings of each key are accepted, and the first wins when both are present. The result
    // refers into `entry`, which must outlive it.
    const PlistValue& v = entry.get(a);
    return v.isNull() ? entry.get(b) : v;
}

// One frame entry; null when its rectangle is missing or malformed.
SpriteFrame* frameFromEntry(const PlistValue& entry, Texture2D* texture) {
    Rect rect;
    if (!entry.isDict() ||
        !parsePlistRect(firstOf(entry, "frame", "textureRect").asString(), rect) ||
        rect.size.width < 0 || rect.size.height < 0) {
        return nullptr;
    }
    Vec2 offset;
    const PlistValue& offsetValue = firstOf(entry, "offset", "spriteOffset");
    // Optional fields have a default when absent, but a malformed value rejects the whole frame
    // instead of falling back to that default.
    if (!offsetValue.isNull() && !parsePlistPoint(offsetValue.asString(), offset)) return nullptr;
    // Without a source size the frame counts as untrimmed: a 64x32 rectangle gives a 64x32 source.
    Size source = rect.size;
    const PlistValue& sourceValue = firstOf(entry, "sourceSize", "spriteSourceSize");
    if (!sourceValue.isNull() && !parsePlistSize(sourceValue.asString(), source)) return nullptr;
    const bool rotated = firstOf(entry, "rotated", "textureRotated").asBool(false);
    return SpriteFrame::createWithTexture(texture, rect, rotated, offset, source);
}

// The slash is kept so that a file name can be appended directly: "ui/icons.plist" gives "ui/",
// and "icons.plist" gives an empty folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

// The image name is taken relative to the list: "icons.png" named in "ui/icons.plist" becomes
// "ui/icons.png". An empty result means the list names no image.
std::string SpriteFrameCache::textureFileNameOf(const PlistValue& list, const std::string& plist) {
    const std::string name = list.get("metadata").getString("textureFileName");
    if (name.empty()) return {};
    return folderOf(plist) + name;
}

size_t SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const PlistValue list = loadPropertyList(plist);
    if (list.isNull()) return 0;  // logged by the reader
    return addSpriteFramesWithDictionary(list, texture, plist);
}

size_t SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const PlistValue list = loadPropertyList(plist);
    if (list.isNull()) return 0;
    const std::string image = textureFileNameOf(list, plist);
    // With no image named or loadable the frames are still added, with a null texture, so their
    // names and sizes can be used.
    Texture2D* texture = image.empty() ? nullptr : TextureCache::instance().addImage(image);
    return addSpriteFramesWithDictionary(list, texture, plist);
}

size_t SpriteFrameCache::addSpriteFramesWithDictionary(const PlistValue& list, Texture2D* texture,
                                                       const std::string& listName) {
    const PlistValue& frames = list.get("frames");
    if (!frames.isDict()) {
        logAt(LogLevel::Warn, "frame list: %s: no frames dict", listName.c_str());
        return 0;
    }
    // Taken after the check above, so a list without frames leaves no record. Adding a list again
    // appends its names a second time; erasing a name twice has no effect.
    std::vector<std::string>& names = lists_[listName];
    size_t added = 0;
    for (const auto& [name, entry] : frames.asDict()) {
        SpriteFrame* frame = frameFromEntry(entry, texture);
        if (!frame) {
            logAt(LogLevel::Warn, "frame list: %s: frame %s is malformed", listName.c_str(),
                  name.c_str());
            // One bad entry does not stop the list; it is left out of the count and of the
            // recorded names.
            continue;
        }
        addSpriteFrame(frame, name);
        names.push_back(name);
        ++added;
    }
    return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // The name is stored in the frame itself, so a frame added under two names reports the later
    // one. In the map, a frame already held under this name is replaced.
    frame->setName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto it = lists_.find(plist);
    if (it != lists_.end()) {
        // The names live inside the list record, so the record is erased after the loop.
        for (const std::string& name : it->second) frames_.erase(name);
        lists_.erase(it);
        return;
    }
    // A list never added: the frames it names, if the file is there at all.
    if (!FileUtils::instance().isFileExist(plist)) return;
    const PlistValue list = loadPropertyList(plist);
    for (const auto& entry : list.get("frames").asDict()) frames_.erase(entry.first);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    const auto it = frames_.find(name);
    // The name stays in lists_; removing that list later simply finds nothing under it.
    if (it != frames_.end()) frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Frames loaded without an image have a null texture, and a null argument would otherwise
    // match and remove them all.
    if (!texture) return;
    std::erase_if(frames_,
                  [&](const auto& entry) { return entry.second->getTexture() == texture; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    lists_.clear();
}

}  // namespace engine
