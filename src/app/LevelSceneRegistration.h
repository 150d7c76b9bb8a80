// Fills the level scene's hooks (level/scene/LevelSceneHooks.h) with the
// level popups (pause, end, rescue offer) and the application's loading
// curtain.
#pragma once

void RegisterLevelSceneHooks();
