/*
 * Keeps one hook set for the whole program, empty until filled.
 */
#include "features/MapFeatureHooks.h"

MapFeatureHooks& mapFeatureHooks() {
    static MapFeatureHooks hooks;
    return hooks;
}
