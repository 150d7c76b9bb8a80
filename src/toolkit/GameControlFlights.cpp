// The reward flights of experience, coins, gems and candies to the map.
#include <climits>

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "toolkit/GameControl.h"
#include "toolkit/MapFlightHooks.h"
#include "toolkit/RewardFlight.h"

namespace {

using toolkit::Flight;
using toolkit::FlightLook;

// start scale, pop scale, most icons, launch step, wait (-1: by the icons),
// flight time, shrink time, icons with the arrival sound.
constexpr FlightLook kExpLook{0.6f, 1.0f, 5, 0.1, -1, 0.7, 0.7, 0};
constexpr FlightLook kExpManyLook{0.6f, 1.0f, 10, 0.04, -1, 0.7, 0.7, 0};
constexpr FlightLook kMoneyLook{0.3f, 0.7f, 10, 0.04, -1, 0.55, 0.5, 5};
constexpr FlightLook kGemsLook{0.5f, 0.8f, 5, 0.1, 0.6, 0.7, 0.7, INT_MAX};
constexpr FlightLook kCandiesLook{0.5f, 0.8f, 10, 0.1, 0.6, 0.7, 0.7, 0};

constexpr engine::Vec2 kExpTarget{425, 663};
constexpr engine::Vec2 kMoneyTarget{540, 678};
constexpr engine::Vec2 kGemsTarget{762, 683};
constexpr engine::Vec2 kCandiesShift{-2, 7};

// The map's nodes for a flight to the counter; none without a map or hooks.
MapFlightPlaces placesOf(SceneLevelMap* map, MapCounter counter) {
    if (!map) return {};
    const MapFlightHooks& hooks = mapFlightHooks();
    if (!hooks.places) {
        engine::log("GameControl: the map's flight hooks are not filled in");
        return {};
    }
    return hooks.places(map, counter);
}

// Each landing icon's share goes to the counter as the map shows it then.
// The icons fly below the map, so the map outlives every arrival.
void arriveAt(SceneLevelMap* map, MapCounter counter, int share) {
    const MapFlightHooks& hooks = mapFlightHooks();
    if (hooks.arrive) hooks.arrive(map, counter, share);
}

// The icons fly in the map's effect layer, which need not share the bar's
// origin, to the bar's icon of the counter; `target` is the place on the
// bar without one.
Flight toBar(SceneLevelMap* map, MapCounter counter, const std::string& frame, engine::Vec2 start,
             engine::Vec2 target) {
    const MapFlightPlaces at = placesOf(map, counter);
    if (at.layer && at.bar) {
        engine::Node* icon = at.aim;
        target = icon && icon->getParent()
                     ? at.layer->convertToNodeSpace(
                           icon->getParent()->convertToWorldSpace(icon->getPosition()))
                     : at.layer->convertToNodeSpace(at.bar->convertToWorldSpace(target));
    }
    Flight flight{at.map, at.layer, frame, start, target, nullptr};
    flight.arrive = [map, counter](int share) { arriveAt(map, counter, share); };
    return flight;
}

}  // namespace

void GameControl::RunMoveExpLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount, bool many) {
    const Flight flight = toBar(map, MapCounter::Exp, "GameUI/Sprite_Exp.png", start, kExpTarget);
    toolkit::RunRewardFlight(many ? kExpManyLook : kExpLook, flight, amount);
}

void GameControl::RunMoveMoneyLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount) {
    if (amount < 1) return;
    // Saved whole now; the icons only move the shown count.
    SetAddIntDataInfoValue(saved_keys::kMapMoney, amount, DataStaticMap.MapId, -1);
    const Flight flight = toBar(map, MapCounter::Money, GetMapMoneyStrPath(), start, kMoneyTarget);
    toolkit::RunRewardFlight(kMoneyLook, flight, amount);
}

void GameControl::RunMoveGemsLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount) {
    if (amount < 1) return;
    SetAddIntDataInfoValue(saved_keys::kGems, amount, -1, -1);
    const Flight flight = toBar(map, MapCounter::Gems, "GameUI/Logo_Dia.png", start, kGemsTarget);
    toolkit::RunRewardFlight(kGemsLook, flight, amount);
}

void GameControl::RunMoveCandiesLogoAct(SceneLevelMap* map, engine::Vec2 start, engine::Vec2 target,
                                        int amount) {
    engine::Node* onMap = placesOf(map, MapCounter::Candies).map;
    Flight flight{onMap,  onMap, "GameProp/Prop_Logo_Id_0.png", start, target + kCandiesShift,
                  nullptr};
    flight.arrive = [map](int share) { arriveAt(map, MapCounter::Candies, share); };
    toolkit::RunRewardFlight(kCandiesLook, flight, amount);
}
