/*
 * Tells the flight code where an icon for a counter should go and what happens when it lands. Both
 * functions take the map on each call and read its current status bar, so no bar pointer is stored
 * here.
 */
#include "app/MapFlightRegistration.h"

#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/MapFlightHooks.h"

namespace {

engine::Node* aimOf(MapStatusBarLayer* bar, MapCounter counter) {
    if (!bar) return nullptr;
    switch (counter) {
        case MapCounter::Exp: return bar->ExpAim;
        case MapCounter::Money: return bar->CoinAim;
        case MapCounter::Gems: return bar->GemAim;
        // Candies have no target on the bar, so the caller gets null for them even when a bar
        // exists.
        case MapCounter::Candies: return nullptr;
    }
    return nullptr;
}

MapFlightPlaces placesOf(SceneLevelMap* map, MapCounter counter) {
    // Without a map the whole result is empty, so its pointers must be checked before use.
    if (!map) return {};
    return {map, map->FlyLogoLayer, map->MapStatusBar, aimOf(map->MapStatusBar, counter)};
}

// The bar the map has at the moment an icon lands.
void arrive(SceneLevelMap* map, MapCounter counter, int share) {
    if (!map) return;
    MapStatusBarLayer* bar = map->MapStatusBar;
    // Three counters need a bar and drop the share without one; candies go straight to the map.
    switch (counter) {
        case MapCounter::Exp:
            if (bar) bar->UpDataProTimeAddExp(share);
            return;
        case MapCounter::Money:
            if (bar) bar->ShowArrivedMoney(share);
            return;
        case MapCounter::Gems:
            if (bar) bar->ShowArrivedGems(share);
            return;
        case MapCounter::Candies: map->CandiesAddNumLogoAct(share); return;
    }
}

}  // namespace

void RegisterMapFlightHooks() {
    MapFlightHooks& hooks = mapFlightHooks();
    hooks.places = placesOf;
    hooks.arrive = arrive;
}
