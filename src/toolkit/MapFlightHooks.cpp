/*
 * Holds the one shared set of map flight hooks, initially empty.
 */
#include "toolkit/MapFlightHooks.h"

MapFlightHooks& mapFlightHooks() {
    static MapFlightHooks hooks;
    return hooks;
}
