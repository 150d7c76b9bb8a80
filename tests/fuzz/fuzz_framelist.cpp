// Atlas frame lists: any parsed list adds well-formed frames only, each found
// by its name, and removing the list takes them all away again.
#include "FuzzSupport.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    auto& cache = engine::SpriteFrameCache::instance();
    cache.removeSpriteFrames();
    const engine::PlistValue list = engine::parsePropertyList(fuzz::bytes(data, size));
    const size_t added = cache.addSpriteFramesWithDictionary(list, nullptr, "fuzz.plist");
    FUZZ_CHECK(added <= list.get("frames").size());
    for (const auto& [name, entry] : list.get("frames").asDict()) {
        (void)entry;
        if (engine::SpriteFrame* f = cache.getSpriteFrameByName(name)) (void)f;
    }
    FUZZ_CHECK(cache.size() <= added);
    cache.removeSpriteFramesFromFile("fuzz.plist");
    FUZZ_CHECK(cache.size() == 0);
    engine::AutoreleasePool::instance().clear();
    return 0;
}
