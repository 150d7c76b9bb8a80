/*
 * Supplies minimal definitions of the loading classes: the atlas tables are empty, freeing does
 * nothing, and the screens neither load nor change scenes. They define the same functions as
 * LoadingBeforeBlank.cpp and LoadingMap.cpp, so one program cannot link both sets.
 */
#include "app/AtlasTables.h"
#include "app/LoadingBeforeBlank.h"
#include "app/LoadingMap.h"
#include "engine/core/Scene.h"

std::span<const char* const> AtlasTables::MapAtlases(int) {
    return {};
}
std::span<const char* const> AtlasTables::RestaurantAtlases(bool, int) {
    return {};
}
std::span<const char* const> AtlasTables::SharedAtlases() {
    return {};
}
void AtlasTables::FreeAtlases(std::span<const char* const>) {}
LoadingBeforeBlank* LoadingBeforeBlank::create() {
    return engine::createObject<LoadingBeforeBlank>();
}
LoadingBeforeBlank::~LoadingBeforeBlank() = default;
bool LoadingBeforeBlank::init() {
    return ShadowLayer::init();
}
engine::Scene* LoadingMap::scene() {
    // The scene has no LoadingMap layer in it.
    return engine::Scene::create();
}
LoadingMap* LoadingMap::create() {
    return engine::createObject<LoadingMap>();
}
LoadingMap::~LoadingMap() = default;
bool LoadingMap::init() {
    return ShadowLayer::init();
}
