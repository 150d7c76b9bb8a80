#include "engine/resources/AssetCaches.h"

#include "engine/editor/EditorLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/TextDictionary.h"

namespace engine {

void clearAssetCaches() {
    EditorLoader::descriptionCache().clear();
    TextDictionary::cache().clear();
    ParticleSystem::configCache().clear();
}

}  // namespace engine
