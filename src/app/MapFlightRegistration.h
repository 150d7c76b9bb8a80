// Fills the reward flights' hooks (toolkit/MapFlightHooks.h) with the world
// map's effect layer, its top bar's counters and its candy count.
#pragma once

void RegisterMapFlightHooks();
