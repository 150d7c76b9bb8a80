// The reward flights of experience, coins, gems and candies to the map.
#include <climits>

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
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

// The map's top bar at the moment an icon lands (null without a map or bar).
// The icons fly below the map, so the map outlives every arrival.
MapStatusBarLayer* barOf(SceneLevelMap* map) {
    return map ? map->MapStatusBar : nullptr;
}

// The icons fly in the map's effect layer, which need not share the bar's
// origin, to the bar's counter icon `aim` picks; `target` is the place on
// the bar without one.
Flight toBar(SceneLevelMap* map, const std::string& frame, engine::Vec2 start, engine::Vec2 target,
             engine::Node* MapStatusBarLayer::*aim) {
    engine::Node* layer = map ? map->FlyLogoLayer : nullptr;
    MapStatusBarLayer* bar = barOf(map);
    if (layer && bar) {
        engine::Node* icon = aim ? bar->*aim : nullptr;
        target = icon && icon->getParent()
                     ? layer->convertToNodeSpace(
                           icon->getParent()->convertToWorldSpace(icon->getPosition()))
                     : layer->convertToNodeSpace(bar->convertToWorldSpace(target));
    }
    return Flight{map, layer, frame, start, target, nullptr};
}

}  // namespace

void GameControl::RunMoveExpLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount, bool many) {
    Flight flight =
        toBar(map, "GameUI/Sprite_Exp.png", start, kExpTarget, &MapStatusBarLayer::ExpAim);
    flight.arrive = [map](int share) {
        if (MapStatusBarLayer* bar = barOf(map)) bar->UpDataProTimeAddExp(share);
    };
    toolkit::RunRewardFlight(many ? kExpManyLook : kExpLook, flight, amount);
}

void GameControl::RunMoveMoneyLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount) {
    if (amount < 1) return;
    // Saved whole now; the icons only move the shown count.
    SetAddIntDataInfoValue(saved_keys::kMapMoney, amount, DataStaticMap.MapId, -1);
    Flight flight =
        toBar(map, GetMapMoneyStrPath(), start, kMoneyTarget, &MapStatusBarLayer::CoinAim);
    flight.arrive = [map](int share) {
        if (MapStatusBarLayer* bar = barOf(map)) bar->ShowArrivedMoney(share);
    };
    toolkit::RunRewardFlight(kMoneyLook, flight, amount);
}

void GameControl::RunMoveGemsLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount) {
    if (amount < 1) return;
    SetAddIntDataInfoValue(saved_keys::kGems, amount, -1, -1);
    Flight flight =
        toBar(map, "GameUI/Logo_Dia.png", start, kGemsTarget, &MapStatusBarLayer::GemAim);
    flight.arrive = [map](int share) {
        if (MapStatusBarLayer* bar = barOf(map)) bar->ShowArrivedGems(share);
    };
    toolkit::RunRewardFlight(kGemsLook, flight, amount);
}

void GameControl::RunMoveCandiesLogoAct(SceneLevelMap* map, engine::Vec2 start, engine::Vec2 target,
                                        int amount) {
    Flight flight{map, map, "GameProp/Prop_Logo_Id_0.png", start, target + kCandiesShift, nullptr};
    flight.arrive = [map](int share) { map->CandiesAddNumLogoAct(share); };
    toolkit::RunRewardFlight(kCandiesLook, flight, amount);
}
