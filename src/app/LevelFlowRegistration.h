// Fills the level-end popups' hooks (levelflow/LevelFlowHooks.h) with the
// application's loading curtain and rewarded videos.
#pragma once

void RegisterLevelFlowHooks();
