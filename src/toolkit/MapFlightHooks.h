// Where GameControl's reward flights land: the world map, its effect layer
// and its top bar's counters sit above the toolkit, so the application fills
// these at start-up. Without them a flight finds no map, logs it and shows
// nothing; what it pays is saved all the same.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class SceneLevelMap;

// The counter a flight lands on: the top bar's experience, coins and gems,
// or the map's candy count.
enum class MapCounter : int { Exp, Money, Gems, Candies };

// The nodes of a flight, each null where the map has none.
struct MapFlightPlaces {
    engine::Node* map = nullptr;    // runs the launches
    engine::Node* layer = nullptr;  // the effect layer the icons fly in
    engine::Node* bar = nullptr;    // the top bar
    engine::Node* aim = nullptr;    // the bar's icon of the counter
};

struct MapFlightHooks {
    // The nodes of the map for a flight to the counter.
    std::function<MapFlightPlaces(SceneLevelMap* map, MapCounter counter)> places;
    // One icon's share has landed: the counter of the map shows it.
    std::function<void(SceneLevelMap* map, MapCounter counter, int share)> arrive;
};

MapFlightHooks& mapFlightHooks();
