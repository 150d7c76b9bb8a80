/*
 * Empties the caches made from asset files in one call, the built-in ones first and then the
 * registered clearers in the order they were added.
 */
#include "engine/resources/AssetCaches.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/editor/EditorLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/TextDictionary.h"

namespace engine {
namespace {

// Built on first call, so registering during another file's static initialisation works too.
std::vector<void (*)()>& clearers() {
    static std::vector<void (*)()> added;
    return added;
}

}  // namespace

void clearAssetCaches() {
    EditorLoader::descriptionCache().clear();
    TextDictionary::cache().clear();
    ParticleSystem::configCache().clear();
    AudioEngine::instance().forgetFiles();
    for (void (*clear)() : clearers()) clear();
}

void addAssetCacheClearer(void (*clear)()) {
    if (!clear) return;
    auto& added = clearers();
    if (std::find(added.begin(), added.end(), clear) == added.end()) added.push_back(clear);
}

}  // namespace engine
