// The live screens, registered by themselves and cleared when they go; the
// host callbacks and popups reach them here.
#pragma once

class SceneLevelMap;

// The world map while it is live, else null.
extern SceneLevelMap* GAME_SCENE_MAP_THIS;
