// The frame of the restaurants built from one layer per cooking station (the
// waffle, fruit-pie, cake and coffee shops). A restaurant's scene class
// derives from StationScene and hands the frame its data: how many press
// flags it uses, its tutorials by level, the order of its touch walk with
// each element's gate, and the release of each pressed element.
//
// What the frame does for every such restaurant:
// - the press flags: one per touchable element, set when a touch takes the
//   element and all cleared by AllFoodCancelled;
// - the touch walk: for each touch of a began event in the order listed, the
//   elements in the restaurant's order; an element whose gate the tutorial
//   shuts is skipped, an element that acts ends the handling of the whole
//   event (later touches included); the last element, the plates' trash
//   taps, never ends anything;
// - AllFoodCancelled at every ended or cancelled touch;
// - the table and background, the tutorial overlay on the level at z 11
//   with the tag that the level's pause skips, and the tutorial choice;
// - trash-tap counting with its timed reset, the failure report, the
//   serving flight and the achievement count of a served plate;
// - the walk's common elements: a station started by a tap (PressStation) and
//   a plate row's serving (ServePlate).
//
// What a restaurant's scene class gives the frame (its seams):
// InitStationScene with its house and press-flag count; its tutorial rows
// for PickTeach and its tutorial object (Teach, a StationTeach); its walk
// (WalkTouches over a table of WalkRow, handed to Walk); ReleasePressed for
// each of its flags; the table's and trash can's files and places; its
// stations (StationLayer.h) and the prop and rescue hooks it knows.
//
// Stations (StationLayer.h) have no listeners; the scene asks them. Every
// timer is an action on a node of the kitchen, so pausing the level freezes
// it and removing the node cancels it.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "level/stations/GameSceneCommon.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class CookingStation;
class PlateStation;
class StationLayer;
class StationTeach;

class StationScene : public GameSceneCommon {
public:
    // The most press flags any of the four restaurants uses (coffee: 29).
    static constexpr int kMaxPressFlags = 32;
    // Slots, plates or cups a station lays out; a kitchen's count is clamped
    // to it.
    static constexpr int kStationSlots = 3;
    // A walk row without a tutorial gate.
    static constexpr int kUngated = -100;
    // The gate of the plates' trash taps, the walk's last step.
    static constexpr int kTrashGate = -1;
    static constexpr int kZTeach = 11;
    static constexpr int kZTable = 5;
    static constexpr int kZFlyingDish = 7;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr int kPropFryer = 5;
    static constexpr int kPropInstantCook = 7;
    static constexpr int kFailureBurnt = 1;
    static constexpr int kFailureTrashed = 2;
    static constexpr int kRescueScorch = 1;
    static constexpr int kRescueTrash = 2;

    ~StationScene() override;
    const char* typeName() const override { return "StationScene"; }

    // One element of the touch walk: its tutorial gate (kUngated for none)
    // and its test; the test answers true when it acted and the walk ends.
    template <class Scene>
    struct WalkRow {
        int TeachGate;
        bool (Scene::*element)(engine::Vec2 point);
    };

    // A run of press flags, first to end (exclusive), and the station that
    // releases them (StationLayer::ReleasePress with the flag less `first`).
    struct ReleaseRow {
        int first;
        int end;
        StationLayer* station;
    };

    // ---- what the level scene calls ----------------------------------------
    // A prop switched on in the pause popup: the fryer prop shows its elf at
    // every cooking station; other props do nothing here.
    void PauseUsePropAct(int prop);
    // A rescue prop for failure kind 1 (scorch) or 2 (trash) at every
    // cooking station; other kinds are ignored.
    void OverUsePropId(int kind);
    // Releases every pressed element at `point` (each element's own release),
    // then clears every press flag.
    void AllFoodCancelled(engine::Vec2 point);

    // ---- the walk's elements -------------------------------------------------
    // An element of gate `gate` may take a touch at `point`.
    bool GateOpen(int gate, engine::Vec2 point) const;
    // Sets an element's press flag; false (nothing set) when it is already
    // set or outside the restaurant's flags.
    bool Press(int flag);
    // A station that starts its work at a tap (a pile, a machine): when the
    // point is on it and its flag is free, the flag is set, the station acts
    // and, with `teach`, the tutorial steps on. True when it acted.
    template <class Station>
    bool PressStation(Station* station, int flag, engine::Vec2 point, bool teach = false) {
        if (!station || !station->ClickFlourPile(point, false) || !Press(flag)) return false;
        station->ClickFlourPile(point, true);
        if (teach) AddTeachStep();
        return true;
    }
    // The plate under the point is pressed and, when a customer wants its
    // dish, served: its copy flies to the customer, the plate is emptied,
    // it counts toward its row's achievement and, with `teach`, the tutorial
    // steps on. True when it was served.
    bool ServePlate(PlateStation* plates, engine::Vec2 point, bool teach = false);

    // ---- what the stations call --------------------------------------------
    // Failures (kind 1 burnt, 2 thrown away) go to the level through
    // GameSceneCommon::ReportFailure.
    // What one trash tap did.
    enum TrashResult {
        TrashCounted,   // below the count; its reset is scheduled
        TrashThrown,    // thrown away; the can plays
        TrashTakenOver  // thrown away; the level's failure flow took over
    };
    // One trash tap on an element whose count is `count`, the reset running
    // on `clock`. At the player's tap count the failure hook is asked (the
    // can animated unless it took over) and the count is 0 again: the
    // caller empties the element.
    TrashResult TrashTap(int& count, int failureSlot, engine::Node* clock);
    // Seconds after a counted tap at which its count goes back to 0.
    static float TrashResetSeconds();
    // A copy of a served element flies from `from` (a point of `space`) to
    // the customer's bubble at `target` on the level's game layer, scaling
    // to `scale`, and is removed 0.4 s after it landed.
    void FlyDish(engine::Node* copy, engine::Node* space, engine::Vec2 from, float startScale,
                 engine::Vec2 target, float scale);
    // The serving rule: true when a customer wants `dish`; then it is
    // served to the one with the least patience and `target` is where its
    // bubble takes the flying copy.
    bool ServeDish(int dish, engine::Vec2& target);
    // A served plate counts toward the house's plates achievement.
    void CountServedPlate(int achievement);
    // The tutorial's next step (after a gated action or a ripe item); nothing
    // while no script runs.
    void AddTeachStep();
    // Whether the restaurant's tutorial runs in this level.
    bool TeachRunning() const { return BoolTeachRun; }

    // A count of slots from a kitchen table, clamped to 0..most (logged).
    static int ClampSlots(const char* station, int num, int most = kStationSlots);
    // Seconds from a kitchen table; negative counts as 0 (logged).
    static int ClampSeconds(const char* station, int seconds);
    static bool PropOn(int prop);

    // ---- fields ------------------------------------------------------------
    // A tutorial of this restaurant runs in this level; the level copies it
    // right after the creation.
    bool BoolTeachRun = false;
    bool BoolGoodsTouch[kMaxPressFlags] = {};
    int PressFlagCount = 0;

protected:
    // The first two creation steps: the layer, the owner and house.
    bool InitStationScene(GameScene* scene, int house, int pressFlags);
    // The first tutorial of the rows (teachId, levelIndex; tried in order)
    // that is pending and runs at this level, or -1.
    template <class Row, int N>
    static int PickTeach(const Row (&rows)[N]) {
        for (const Row& row : rows)
            if (TeachPending(row.teachId, row.levelIndex)) return row.teachId;
        return -1;
    }
    static bool TeachPending(int teachId, int levelIndex);
    // Puts the tutorial object on the level (z 11, the pause-skipping tag).
    void AttachTeach(StationTeach* teach);
    // Attaches the tutorial object and starts the first tutorial of the rows
    // that is pending at this level; its id, or -1 when none runs.
    template <class Row, int N>
    int StartTeach(StationTeach* teach, const Row (&rows)[N]) {
        if (!teach) return -1;
        AttachTeach(teach);
        return BeginTeach(teach, PickTeach(rows));
    }
    // Starts tutorial `id` on the attached object (nothing for -1); `id`.
    int BeginTeach(StationTeach* teach, int id);
    // The table on this layer and the background on the level's game layer.
    void CreateStationTable(const char* table, engine::Vec2 tablePos, const char* background,
                            engine::Vec2 backgroundPos);
    // The trash can on the table.
    void CreateTrashNodeFunc(engine::Vec2 position, int z);

    // The all-at-once listener at this layer's scene-graph priority.
    void touchDispatcher();
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    // The restaurant's walk of the points of one began event.
    virtual void WalkTouches(const std::vector<engine::Vec2>& points) = 0;
    // The release of one pressed element: by default the station of the
    // first row of ReleaseRows whose run holds the flag.
    virtual void ReleasePressed(int flag, engine::Vec2 point);
    // The restaurant's release table, tried in order (null stations skipped).
    virtual std::vector<ReleaseRow> ReleaseRows() const { return {}; }
    // The cooking stations the prop and rescue hooks reach (null skipped).
    virtual std::vector<CookingStation*> CookingStations() const { return {}; }
    // The restaurant's tutorial object (null when it could not be made).
    virtual StationTeach* Teach() const = 0;

    // Walks the points through the rows: the first element that acts ends
    // the event.
    template <class Scene, int N>
    static void Walk(Scene* scene, const WalkRow<Scene> (&rows)[N],
                     const std::vector<engine::Vec2>& points) {
        for (engine::Vec2 p : points)
            for (const WalkRow<Scene>& row : rows)
                if (scene->GateOpen(row.TeachGate, p) && (scene->*row.element)(p)) return;
    }

private:
    engine::EventListenerTouchAllAtOnce* TouchesListener = nullptr;
};
