// The level scene's scheduler key of its customer spawn timer, which the
// customer flow starts and the level's end stops.
#pragma once

inline constexpr const char* kPeopleSpawnKey = "AutoCreatePeople";
