// The texture atlases of the maps, the restaurants and the shared screens.
// Each is a base name: the enciphered image is base + ".kvt", the frame list
// base + ".plist".
#pragma once

#include <span>
#include <string>

class AtlasTables {
public:
    // The atlases of map `map` (0 or 1); empty for any other map.
    static std::span<const char* const> MapAtlases(int map);
    // The atlases of house `id` (0-8), or of venue `id` (0-1) when `party`;
    // empty for any other id.
    static std::span<const char* const> RestaurantAtlases(bool party, int id);
    // The 19 atlases that stay loaded for the whole run.
    static std::span<const char* const> SharedAtlases();

    static std::string ImageFile(const char* base) { return std::string(base) + ".kvt"; }
    static std::string FrameList(const char* base) { return std::string(base) + ".plist"; }
    // Removes the image's texture and the frame list's frames of each atlas, and
    // empties the engine's asset caches (editor descriptions, dictionaries,
    // particle settings) of the screens that drew from them.
    static void FreeAtlases(std::span<const char* const> atlases);
};
