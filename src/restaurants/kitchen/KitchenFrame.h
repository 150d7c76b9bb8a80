// The shared frame of the restaurants whose whole kitchen is one class: the
// cooking-slot chain with its timers, emptying a slot, the fryer elf, trash
// taps, the flying served dish, the menu prices, the clamp of a kitchen's
// counts to its arrays and the touch-routing rule. A kitchen class derives
// from it and gives its own looks through the few virtual steps below; its
// stations, menus and routing rows are its own data tables.
//
// Every timer is an action (a delay, then a call) on one of the kitchen's
// own nodes: stopping that node's actions cancels it and pausing the level
// freezes it.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "level/stations/GameSceneCommon.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The state of a cooking slot or food container.
enum KitchenSlotState : int {
    SlotEmpty = -1,
    SlotCooking = 0,
    SlotRipe = 1,
    SlotBurnt = 2,
};

// One cooking slot: its state, the node whose actions are its timers, its
// bar carrier and where it sits on the table.
struct KitchenCookSlot {
    int state = SlotEmpty;
    engine::Node* clock = nullptr;
    engine::Node* bar = nullptr;
    engine::Vec2 position;
};

// The rules of one cooking station: its smoke and elf station index, its
// times in whole seconds, its bar scale and whether instant cook applies.
struct KitchenCookRule {
    int station = 0;
    int makeTime = 0;
    int badTime = 0;
    float barScale = 0.7f;
    bool instantCook = false;
};

// A dish of a menu and the foods it is made of, once per occurrence.
struct KitchenMenuDish {
    static constexpr int kMaxFoods = 5;
    int dish;
    int foodCount;
    int foods[kMaxFoods];
};

class KitchenFrame : public GameSceneCommon {
public:
    static constexpr int kPropFryerElf = 5;
    static constexpr int kPropInstantCook = 7;
    static constexpr float kRipeDelay = 0.18f;
    static constexpr float kTrashResetBase = 0.25f;
    static constexpr float kTrashResetPerTap = 0.15f;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr int kZFlyingDish = 7;

    ~KitchenFrame() override;
    const char* typeName() const override { return "KitchenFrame"; }

    // ---- the cooking-slot chain --------------------------------------------
    // Starts cooking in a slot whose raw food the kitchen has just laid.
    void CookSlotStart(const KitchenCookRule& rule, KitchenCookSlot* slots, int index);
    // The ripe, red and burn steps; each tests the fryer elf when it runs.
    void CookSlotRipe(const KitchenCookRule& rule, KitchenCookSlot* slots, int index);
    void CookSlotRed(const KitchenCookRule& rule, KitchenCookSlot* slots, int index);
    void CookSlotBurn(const KitchenCookRule& rule, KitchenCookSlot* slots, int index);
    // Empties a slot: its pending step is cancelled, smoke and bar go, the
    // elf idles again.
    void CookSlotEmpty(const KitchenCookRule& rule, KitchenCookSlot* slots, int index);
    // Stops and removes the bar on a carrier.
    static void ClearBar(engine::Node* carrier);

    static bool FryerElfOn();
    // Whether a lesson runs for the chain's "no burning while taught" rule;
    // a kitchen whose lesson flag lives elsewhere reads that one.
    virtual bool TeachRunning() const { return BoolTeach; }
    static bool InstantCookOn();

    // ---- trash taps ----------------------------------------------------------
    // One tap on a trashable element; true when this tap throws it away
    // (failure kind 2 reported, the can animated and the counter back to 0:
    // the caller empties it).
    bool TrashTap(int& counter, int index);
    // Seconds after a counted tap at which the counter goes back to 0.
    static float TrashResetSeconds();

    // ---- serving -------------------------------------------------------------
    // The dish sprite flies from a point of the table to a point of the
    // level's game layer, scaling, and is removed after it landed.
    void FlyDish(engine::Sprite* dish, engine::Vec2 from, engine::Vec2 to, float scale);

    // ---- menu and counts -----------------------------------------------------
    // Each dish's price: the sum of its foods' sale prices.
    void ReadMenuFoodsPriceInit(const KitchenMenuDish* menu, int count);
    // A kitchen count clamped into 0..limit (or low..limit), logged when it
    // was outside.
    static int ClampCount(const char* what, int num, int limit);
    static int ClampCount(const char* what, int num, int low, int limit);

    // ---- touches -------------------------------------------------------------
    // Registers the all-at-once listener at this layer's scene-graph
    // priority; it calls the four handlers below.
    void touchDispatcher();
    // The locations of an event's touches, in order.
    static std::vector<engine::Vec2> TouchPoints(const std::vector<engine::Touch*>& touches);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches,
                                    engine::Event* event);

    // The routing rule: each point in order goes down the stations; the first
    // station that acts (answers true) ends the whole event. A station whose
    // gate is shut is not tried. The last station is the trash taps, which
    // never ends the event.
    template <class Kitchen>
    struct RouteRow {
        int gate;
        bool (Kitchen::*station)(engine::Vec2 point);
    };
    template <class Kitchen, class Gate>
    static void RouteTouches(Kitchen* kitchen, const RouteRow<Kitchen>* rows, int count,
                             const std::vector<engine::Vec2>& points, Gate gateOpen) {
        for (engine::Vec2 p : points)
            for (int r = 0; r < count; ++r)
                if (gateOpen(rows[r].gate, p) && (kitchen->*rows[r].station)(p)) return;
    }

protected:
    // The kitchen's own looks of the chain's steps.
    virtual void CookStartSound(int station);
    virtual void CookRipeLook(int /*station*/, int /*slot*/) {}
    virtual void CookBurntLook(int /*station*/, int /*slot*/) {}
    // The tutorial's food-ready signal to the level (failures go through
    // GameSceneCommon::ReportFailure).
    virtual void TeachFoodReady();

private:
    void after(engine::Node* node, float seconds, std::function<void()> call);
    engine::EventListenerTouchAllAtOnce* TouchListener = nullptr;
};

// The creation of a kitchen house's scene `house`: the layer, the owner and
// house, the house's lesson where it has one (a lesson that could not be
// made fails the creation), the table, the menu's prices, the kitchen (told
// its lesson where it takes one) and the listener. `name` names the house
// in the log.
template <class House>
bool InitKitchenHouse(House* house, GameScene* scene, EnumSceneHouseId id, const char* name) {
    if (!house->engine::Layer::init()) return false;
    house->InitCreateInfo(scene, id);
    if constexpr (requires { house->TeachNode; }) {
        house->CreateGameTeach();
        if (!house->TeachNode) {
            engine::log("%s: the tutorial object was not created", name);
            return false;
        }
    }
    house->CreateGameSceneTable();
    house->ReadMenuFoodsPriceInit();
    if constexpr (requires { house->CreateTableGoodsInit(house->TeachNode); })
        house->CreateTableGoodsInit(house->TeachNode);
    else
        house->CreateTableGoodsInit();
    house->touchDispatcher();
    return true;
}
