/*
 * Defines the global GameScaneData object, initialised from empty braces.
 */
#include "level/GameScaneData.h"

GameScaneDataStruct GameScaneData{};
