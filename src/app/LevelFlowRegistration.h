// Fills the level popups' hooks (levelflow/LevelFlowHooks.h) with the
// application's loading curtain, rewarded videos, map calls and upgrade
// panels, and registers the level popup with the map.
#pragma once

void RegisterLevelFlowHooks();
