// The stations of the station-layer restaurants. StationLayer is what every
// station shares: its scene, its kitchen (or food) record and unlock, the
// record's knobs clamped to the three places a station lays out, and the
// sprite helpers. CookingStation adds the cooking rule of a slot for ovens,
// irons and the like:
//
//   empty -> cooking (a pile tap) -> ripe (MakeTime + 0.18 s later, or at
//   once with the instant-cook prop) -> yellow half of BadTime -> red half
//   -> burnt (reported to the level's failure hook);
//   ripe -> empty when taken away; burnt -> empty by trash taps or rescue;
//   ripe -> cooking again by the scorch rescue.
//
// With the fryer prop on, ripe food never burns; a tutorial-aware station
// never burns food while its restaurant's tutorial runs and advances the
// tutorial instead. Each slot's pending step is an action on the slot's own
// clock node: emptying the slot stops it, so a slot emptied in any phase
// never fires its step. A station gives its looks, its failure numbers and
// whether it is tutorial-aware through the virtual steps.
#pragma once

#include <functional>
#include <string>

#include "data/SoundEffects.h"
#include "engine/base/Types.h"
#include "level/stations/GoodsParentLayer.h"
#include "restaurants/stations/StationScene.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The state of a cooking slot.
enum FoodState : int {
    FoodNull = -1,
    FoodUnripe = 0,
    FoodGood = 1,
    FoodBad = 2,
};

class StationLayer : public GoodsParentLayer {
public:
    static constexpr int kPlaces = StationScene::kStationSlots;

    const char* typeName() const override { return "StationLayer"; }

    // The release of the station's pressed element `index` (the flag less
    // the first flag of its run in the scene's release table).
    virtual void ReleasePress(int /*index*/, engine::Vec2 /*point*/) {}

    StationScene* Owner = nullptr;
    // The record's knobs at its saved level: Num clamped to 0..3, the
    // seconds not below 0.
    int Num = 0;
    int MakeTime = 0;
    int BadTime = 0;

protected:
    // Layer, owner, the house's records and the station's own record.
    bool InitStation(StationScene* owner, int house, int goods, bool food);
    // Reads Num (clamped to 0..most), MakeTime and BadTime of kitchen
    // `kitchen`.
    void ReadKnobs(const char* station, int kitchen, int most = kPlaces);
    // A sprite-sheet frame, centred.
    static engine::Sprite* Visual(const std::string& frame, engine::Node* parent, int z,
                                  engine::Vec2 at, float scale = 1.f);
    // An invisible hit area from an image file, centred.
    static engine::Sprite* HitArea(const std::string& file, engine::Node* parent, int z,
                                   engine::Vec2 at);
    // A world point on a hit area.
    static bool Hits(engine::Node* hit, engine::Vec2 point);
    // Runs `call` on `node` after `seconds`.
    static void After(engine::Node* node, float seconds, std::function<void()> call);
    // The hint bounce of `node` at `at` with the sound `effect`, unless one
    // runs; `running` is down again when the bounce has ended.
    void PlayHintBounce(engine::Node* node, engine::Vec2 at, bool& running, int effect);
    static constexpr float kHintSeconds = 0.45f;
};

class CookingStation : public StationLayer {
public:
    static constexpr float kRipeDelay = 0.18f;
    static constexpr int kZSmoke = 15;

    const char* typeName() const override { return "CookingStation"; }

    // A new item in the first empty slot; its index, or -1 when every slot
    // is busy.
    int StartInFreeSlot();
    // The steps of the cooking rule.
    void CookStart(int slot);
    void CookRipe(int slot);
    void CookRed(int slot);
    void CookBurn(int slot);
    // Empties a slot: its pending step cancelled, the elf at rest, smoke and
    // bar gone, the count back to 0, its item removed.
    void EmptySlot(int slot);
    // The slot whose hit area holds `point` when it is in `state`; -1 else.
    int SlotAt(engine::Vec2 point, int state) const;
    // One trash tap on the burnt item under the point.
    void TrashTapSlot(engine::Vec2 point);
    // The rescues: every burnt item removed; the scorch rescue also sends
    // every ripe item back to the start of its cooking.
    void UseOverPropScorch();
    void UseOverPropTrash();

    // The number the level's failure tutorial knows the slot by.
    virtual int FailureSlot(int slot) const { return slot; }

    int TrashClickCount[kPlaces] = {};
    engine::Node* SlotClock[kPlaces] = {};
    engine::Sprite* SlotHit[kPlaces] = {};
    engine::Vec2 SlotPlace[kPlaces];
    engine::Vec2 BarPlace[kPlaces];

protected:
    // The slots' clocks, places and hidden bars (z 15, the scale given).
    void BuildSlots(const engine::Vec2* places, const engine::Vec2* bars, float barScale);
    // Whether a ripe item waits untouched while the restaurant's tutorial runs.
    virtual bool TeachAware() const { return false; }
    // Whether the white smoke rises from the start of cooking (else at ripe).
    virtual bool SmokeFromStart() const { return false; }
    // The item is laid in the slot (the pile tap) or back to raw (rescue).
    virtual void LayItem(int slot) = 0;
    virtual void StartLook(int /*slot*/) {}
    virtual void RipeLook(int /*slot*/) {}
    virtual void BurntLook(int /*slot*/) {}
    virtual void EmptyLook(int /*slot*/) {}
    // Sound effects of the start, ripe and burn steps.
    int EffectStart = sound_effects::kOvenMake;
    int EffectRipe = sound_effects::kOvenOk;
    int EffectBurnt = sound_effects::kCookBurnt;

private:
    bool slotOk(int slot) const { return slot >= 0 && slot < Num && slot < kPlaces; }
    void addSmoke(int slot, bool white);
};
