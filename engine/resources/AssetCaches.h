// The caches of what was made from asset files: editor descriptions, text
// dictionaries and particle settings (each a FileCache), and any a layer
// above adds. Textures and sprite
// frames have their own caches.
#pragma once

namespace engine {

// Empties all three, what the audio engine found of its files, and every
// cache added below: the next use of each file looks it up and reads it again.
void clearAssetCaches();

// Adds a cache of what a layer above makes from asset files (its tables) to
// those `clearAssetCaches` empties. Adding one twice keeps one.
void addAssetCacheClearer(void (*clear)());

}  // namespace engine
