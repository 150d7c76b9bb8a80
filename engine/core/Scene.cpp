/*
 * Builds the tree's root node, sized in init to the Director's design resolution.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
    return createObject<Scene>();
}

bool Scene::init() {
    setContentSize(Director::instance().getDesignResolutionSize());
    return true;
}

}  // namespace engine
