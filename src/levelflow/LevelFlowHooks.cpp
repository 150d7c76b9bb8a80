/*
 * Holds the single hooks table, built empty on first call.
 */
#include "levelflow/LevelFlowHooks.h"

LevelFlowHooks& levelFlowHooks() {
    static LevelFlowHooks hooks;
    return hooks;
}
