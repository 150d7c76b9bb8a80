/*
 * Holds the shared map pointer, null until a map is registered.
 */
#include "app/LiveScenes.h"

SceneLevelMap* GAME_SCENE_MAP_THIS = nullptr;
