/*
 * Holds the one shared level record, zero at program start.
 */
#include "data/GameScaneData.h"

GameScaneDataStruct GameScaneData{};
