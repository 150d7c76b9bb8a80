// Reward icons flying to a counter: the split of an amount into per-icon
// shares and the launch, scatter and flight of the icons. The launches are
// actions of the map, the movements actions of the icons, so both stop when
// the map is paused or left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace toolkit {

// How the icons of one kind of reward look and move. Times in seconds.
struct FlightLook {
    float startScale;
    float popScale;
    int mostIcons;
    double launchStep;  // between the launches of two icons
    double wait;        // from launch to flight; below 0: step x (icons - 1) + 0.2
    double flightTime;
    double scaleTime;  // of the shrink to 0.75 during the flight
    int soundIcons;    // icons 0 to soundIcons - 1 play the arrival sound
};

struct Flight {
    engine::Node* launcher;  // runs the delayed launches
    engine::Node* parent;    // receives the icons at z 100
    std::string frame;
    engine::Vec2 start;
    engine::Vec2 target;
    // Called with each icon's share as it lands.
    std::function<void(int share)> arrive;
};

// One share per icon: none below 1, ones below `mostIcons`, else `mostIcons`
// shares of amount / mostIcons with the remainder one each on the first.
std::vector<int> SplitRewardShares(int amount, int mostIcons);

// Seconds from an icon's launch to the start of its flight.
double FlightWait(const FlightLook& look, int icons);

// Launches the icons of `amount`; nothing for an amount below 1.
void RunRewardFlight(const FlightLook& look, const Flight& flight, int amount);

}  // namespace toolkit
