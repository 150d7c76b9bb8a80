// What the two party venues share. A venue is one kitchen class on this
// frame (the kitchen frame's slot timers, trash taps, flight and touch
// listener) under a thin venue layer that adds the tutorial object and the
// listener. The frame gives a venue:
// - the creation steps: the layer, the owning level and the party, the
//   tutorial object on the level at z 11 with the tag the pause skips, the
//   tutorial start (level index 0 while the party's first script is still
//   pending), the table with its day or night background, and the dish
//   prices from the venue's dish table;
// - the press flags: one per touchable element, set when a touch takes the
//   element and all cleared by AllFoodCancelled after each element's own
//   release;
// - the touch walk: for each touch of a began event in order, the venue's
//   questions in its order; a question whose tutorial gate is shut is not
//   asked, a question that acts ends the whole event, the last question
//   (the trash taps) never ends anything. Moves do nothing; every ended or
//   cancelled touch releases what it held;
// - serving: the wanting customer with the least patience, the dish's
//   flight to its bubble with effect 7, the party's served-dish count;
// - trash taps: every counted tap, the throwing one included, schedules the
//   count back to 0; nothing is counted while a tutorial runs;
// - the failure report (kind 2 thrown away, 3 melted or thawed) and the
//   props the venues read (8 ice elf, 9 refill).
//
// The venue's tutorial flag is GameSceneCommon::BoolTeach; the level copies
// it right after the creation. HouseId stays -1, PartyId is the venue.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "restaurants/kitchen/KitchenFrame.h"

class GameScene;
class PartyTeach;

class PartyVenue : public KitchenFrame {
public:
    // The most press flags a venue uses (the snowfield: 24).
    static constexpr int kMaxPressFlags = 24;
    // A walk row without a tutorial gate.
    static constexpr int kUngated = -100;
    static constexpr int kZTeach = 11;
    static constexpr int kPropIceElf = 8;
    static constexpr int kPropRefill = 9;
    static constexpr int kFailureTrashed = 2;
    static constexpr int kFailureThawed = 3;
    static constexpr float kElfScale = 0.75f;

    ~PartyVenue() override;
    const char* typeName() const override { return "PartyVenue"; }

    // ---- what the level calls ------------------------------------------------
    // Releases every pressed element at `point`, then clears every flag.
    void AllFoodCancelled(engine::Vec2 point);

    // ---- the walk ----------------------------------------------------------------
    // Whether a question of tutorial kind `kind` may be asked: always while
    // no tutorial runs; during one only the kind its step waits for.
    bool TeachTouchStep(int kind) const;
    // Sets an element's press flag; false (nothing set) when it is already
    // set or outside the venue's flags.
    bool Press(int flag);
    bool Pressed(int flag) const;
    // The tutorial's next step after a gated action; nothing while none runs.
    void AddTeachStep();

    // ---- serving and trash ---------------------------------------------------
    // True when a customer wants `dish`: `target` is then the bubble of the
    // one with the least patience left.
    bool ServeDish(int dish, engine::Vec2& target);
    // The served dish's sprite flies from `from` (a point of `space`) to
    // `target` on the level's game layer, scaling from `startScale` to
    // `endScale`, and is removed after it landed; effect 7.
    void FlyServed(engine::Sprite* dish, engine::Node* space, engine::Vec2 from, float startScale,
                   float endScale, engine::Vec2 target);
    // The party's served-dish achievement `achievement` advances by one.
    void CountServed(int achievement);
    // One trash tap on an element (FailureSlot `slot`); true when this tap
    // throws it away. Nothing is counted while a tutorial runs.
    bool VenueTrashTap(int& counter, int slot);

    // ---- table values ------------------------------------------------------------
    static bool PropOn(int prop);
    // Seconds from a table; below 0 counts as 0 (logged).
    static int ClampSeconds(const char* what, int seconds);

    bool BoolGoodsTouch[kMaxPressFlags] = {};
    int PressFlagCount = 0;

protected:
    // The first creation steps: the layer, the level, the party and the
    // venue's press-flag count.
    bool InitVenue(GameScene* scene, int party, int pressFlags);
    // Whether the party's first script is due: level index 0 and its saved
    // sign still true.
    static bool TeachDue(int party);
    // Puts the tutorial object on the level and starts it when it is due
    // and the venue can play it (then BoolTeach is set).
    void AttachTeach(PartyTeach* teach);
    // Whether the venue's stations can play its first script; a venue that
    // answers no runs the level without it and leaves its sign pending.
    virtual bool TeachPlayable() const { return true; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    // The venue's walk of the points of one began event.
    virtual void WalkTouches(const std::vector<engine::Vec2>& points) = 0;
    // The release of one pressed element.
    virtual void ReleasePressed(int flag, engine::Vec2 point) = 0;
    // The venue's tutorial object (null before it is made).
    virtual PartyTeach* Teach() const = 0;

    // One question of the walk: its tutorial gate (kUngated for none) and
    // its test, true when it acted and the event ends.
    template <class Venue>
    struct WalkRow {
        int gate;
        bool (Venue::*question)(engine::Vec2 point);
    };
    template <class Venue, int N>
    static void Walk(Venue* venue, const WalkRow<Venue> (&rows)[N],
                     const std::vector<engine::Vec2>& points) {
        for (engine::Vec2 p : points)
            for (const WalkRow<Venue>& row : rows)
                if ((row.gate == kUngated || venue->TeachTouchStep(row.gate)) &&
                    (venue->*row.question)(p))
                    return;
    }
};
