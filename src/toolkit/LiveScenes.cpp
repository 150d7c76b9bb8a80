/*
 * Defines the pointers to the live screens, null until a screen registers.
 */
#include "toolkit/LiveScenes.h"

SceneLevelMap* GAME_SCENE_MAP_THIS = nullptr;
GameScene* GAME_SCENE_GAME_THIS = nullptr;
SceneLoadingData* GAME_SCENE_LOADING_THIS = nullptr;
