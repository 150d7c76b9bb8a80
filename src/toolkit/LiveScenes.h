// The live screens, registered by themselves and cleared when they go; the
// host callbacks and popups reach them here.
#pragma once

class GameScene;
class SceneLevelMap;
class SceneLoadingData;

// The world map while it is live, else null.
extern SceneLevelMap* GAME_SCENE_MAP_THIS;
// The level scene while a level runs, else null.
extern GameScene* GAME_SCENE_GAME_THIS;
// The data-loading scene while it is live, else null.
extern SceneLoadingData* GAME_SCENE_LOADING_THIS;
