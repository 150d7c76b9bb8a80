/*
 * Holds the single set of popup hooks, created on first use.
 */
#include "level/scene/LevelSceneHooks.h"

LevelSceneHooks& levelSceneHooks() {
    static LevelSceneHooks hooks;
    return hooks;
}
