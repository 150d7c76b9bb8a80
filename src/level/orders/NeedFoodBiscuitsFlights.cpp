// The tick of a served dish and the flights of the dish logo and the heart
// from the bubble to the status bar, each with its trail of particles.
#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "level/orders/NeedFoodBiscuits.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
// Compared with WinConKind; under any other target PlayMoveHeartNode does nothing.
constexpr int kHeartsTarget = 1;
constexpr float kHeartDelay = 0.88f;
constexpr int kLogoZ = 15;
constexpr int kTrailZ = 16;
constexpr float kTickScale = 0.9f;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Both flights end here, in game-layer coordinates, whatever the seat.
constexpr engine::Vec2 kStatusBarTarget{604, 690};
constexpr engine::Vec2 kHeartOffset{53, -3};

constexpr const char* kTickFrame = "GameScene/FoodNeed/People_True.png";
constexpr const char* kDishLogoFrame = "GameScene/FoodNeed/move_logo_need.png";
constexpr const char* kHeartFrame = "GameScene/FoodNeed/move_logo_heart.png";
constexpr const char* kDishTrail = "Plist/game_foodneed.plist";
constexpr const char* kHeartTrail = "Plist/game_heart.plist";

// The flights of each seat: the dish logo hops up, then flies to the bar;
// the heart flies straight there.
struct SeatFlight {
    float hopTime;
    float flightTime;
    float heartTime;
    // Relative to the logo's start, as the hop is a BezierBy. The flight and heart points below
    // are absolute, so moving the bubble shifts the hop but not those curves.
    engine::Vec2 hop1, hop2;        // offsets of the hop
    engine::Vec2 flight1, flight2;  // game-layer points
    engine::Vec2 heart1, heart2;
};
// Indexed by PeoplePost. Seat 1 has the shortest times and seat 3 the longest, so a change here
// also changes when the status bar reacts.
constexpr SeatFlight kSeatFlights[NeedFoodBiscuits::kSeats] = {
    {0.3f, 0.6f, 0.6f, {-70, 20}, {-70, 40}, {654, 652}, {654, 672}, {284, 502}, {284, 672}},
    {0.23f, 0.34f, 0.5f, {50, 20}, {50, 40}, {534, 652}, {534, 672}, {764, 502}, {764, 672}},
    {0.3f, 0.6f, 0.6f, {70, 20}, {70, 40}, {514, 652}, {514, 672}, {1034, 502}, {1034, 672}},
    {0.3f, 0.7f, 0.8f, {80, 20}, {80, 40}, {504, 652}, {504, 672}, {1314, 502}, {1314, 672}},
};

// The hop ends 60 units above the start, and the second curve leads from there to the bar. For
// seat 0 that takes 0.3 plus 0.6 seconds, after which the node removes itself.
engine::ActionInterval* DishFlight(const SeatFlight& f) {
    return engine::Sequence::create(
        engine::BezierBy::create(f.hopTime, {f.hop1, f.hop2, {0, 60}}),
        engine::EaseOut::create(
            engine::BezierTo::create(f.flightTime, {f.flight1, f.flight2, kStatusBarTarget}), 0.7),
        engine::RemoveSelf::create());
}

engine::ActionInterval* HeartFlight(const SeatFlight& f) {
    return engine::Sequence::create(
        engine::EaseOut::create(
            engine::BezierTo::create(f.heartTime, {f.heart1, f.heart2, kStatusBarTarget}), 1.0),
        engine::RemoveSelf::create());
}

// The flying logo and its trail on the game layer, both on `flight`.
void Fly(engine::Node* layer, const char* frame, const char* trail, engine::Vec2 at,
         engine::ActionInterval* (*flight)(const SeatFlight&), const SeatFlight& seat) {
    engine::Sprite* logo = GameControl::CreateSpriteWith(frame, layer, kLogoZ, at, 1.f, kCentre);
    // The flight is built twice, once here and once for the particles, because a running action
    // belongs to one node. With equal times and start points the trail stays on the logo, and both
    // remove themselves at the end.
    logo->runAction(flight(seat));
    engine::ParticleSystem* particles = engine::ParticleSystem::create(trail);
    layer->addChild(particles, kTrailZ);
    particles->setPosition(at);
    particles->runAction(flight(seat));
}

}  // namespace

// Serving calls this once the dish has shrunk to nothing. An unused slot or a holder already taken
// out of the bubble is passed over.
void NeedFoodBiscuits::CreateTrueLogoAct(int slot) {
    if (slot < 0 || slot >= kSlots || !FoodNode[slot] || !FoodNode[slot]->getParent()) return;
    engine::Node* holder = FoodNode[slot];
    // Hidden but not removed, since the dish-logo flight still reads its position.
    holder->setVisible(false);
    // The tick goes into the bubble beside the holder; as a child it would vanish with the hidden
    // holder and its zero scale.
    engine::Sprite* tick = GameControl::CreateSpriteWith(
        kTickFrame, holder->getParent(), 0, holder->getPosition(), kTickScale, kCentre);
    McAnimation::ActNeedFoodTrueShow(tick, kTickScale);
}

void NeedFoodBiscuits::MoveGetNeedLog(int slot) {
    if (slot < 0 || slot >= kSlots || !GameSceneThis || !GameSceneThis->GameLayer) {
        engine::log("NeedFoodBiscuits: no dish-logo flight from slot %d", slot);
        return;
    }
    // Needs no range check, because init holds PeoplePost to 0-3.
    const SeatFlight& seat = kSeatFlights[PeoplePost];
    McAudio::playEffect(sound_effects::kPeopleNeedDish);
    // The start is worked out in game-layer coordinates, since the logo is added to that layer and
    // not to the bubble.
    Fly(GameSceneThis->GameLayer, kDishLogoFrame, kDishTrail, GameLayerPoint(FoodNode[slot]),
        DishFlight, seat);
    if (GameSceneThis->StatusBar) {
        // The bar gets the whole travel time, so its reaction falls on the logo's arrival: 0.23
        // plus 0.34 makes 0.57 seconds for seat 1.
        GameSceneThis->StatusBar->NeedLogoShowAct(seat.hopTime + seat.flightTime);
    }
}

void NeedFoodBiscuits::PlayMoveHeartNode() {
    if (GameScaneData.WinConKind != kHeartsTarget) return;
    // The wait runs as an action on this layer, the object its callback uses. The game layer and
    // bubble are checked when the flight starts, as they may have changed by then.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHeartDelay),
                                       engine::CallFunc::create([this] { MoveGetHeartLog(); })));
}

void NeedFoodBiscuits::MoveGetHeartLog() {
    if (!GameSceneThis || !GameSceneThis->GameLayer || !NeedNode) {
        engine::log("NeedFoodBiscuits: no heart flight without the game layer and the bubble");
        return;
    }
    const SeatFlight& seat = kSeatFlights[PeoplePost];
    // The heart starts from the bubble and not from a dish, so it needs no slot. A bubble at (400,
    // 500) in the game layer gives a start at (453, 497).
    const engine::Vec2 at = GameLayerPoint(NeedNode) + kHeartOffset;
    Fly(GameSceneThis->GameLayer, kHeartFrame, kHeartTrail, at, HeartFlight, seat);
    // The heart makes no hop, so its flight time alone is the delay, 0.6 seconds for seat 0.
    if (GameSceneThis->StatusBar) GameSceneThis->StatusBar->NeedLogoShowAct(seat.heartTime);
}
