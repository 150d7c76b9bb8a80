// The caches of what was made from asset files: editor descriptions, text
// dictionaries and particle settings (each a FileCache). Textures and sprite
// frames have their own caches.
#pragma once

namespace engine {

// Empties all three: the next use of each file reads it again.
void clearAssetCaches();

}  // namespace engine
