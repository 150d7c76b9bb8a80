// What the scripted players that play a whole level by taps share: the tap
// at a node's world centre, the serving and throw-away taps they count, the
// first burnt item thrown away, a plate station's wanted plate served, the
// steps of a station kitchen whose dishes grow on a plate by two toppings,
// and the plans a station or a kitchen house's level is played by.
#pragma once

#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/kitchen/KitchenFrame.h"
#include "restaurants/stations/PlateStation.h"
#include "restaurants/stations/StationLayer.h"
#include "restaurants/stations/StationScene.h"
#include "tests/src/support/WholeLevel.h"

namespace sbtest {

// A scripted player of kitchen `Kitchen`: what it taps, what it counts, and
// whether a waiting customer wants a dish.
template <class Kitchen>
class KitchenPlayer {
public:
    KitchenPlayer(engine::testing::Harness& h, GameScene* scene, Kitchen* k)
        : h_(h), scene_(scene), k_(k) {}

    int served = 0;
    int thrown = 0;

protected:
    // A tap at the node's world centre; none where the node is not there.
    void tap(engine::Node* n) {
        if (n) h_.tap(n);
    }
    // Two taps a frame apart, which throw away what lies under the node.
    bool throwAway(engine::Node* n) {
        tap(n);
        h_.step();
        tap(n);
        ++thrown;
        return true;
    }
    // The tap that hands a wanted dish to its customer.
    bool serveAt(engine::Node* n) {
        tap(n);
        ++served;
        return true;
    }
    bool wants(int dish) const { return dish >= 0 && scene_->BoolPeopleNeedFood(dish); }
    // The first burnt item of a cooking station thrown away.
    bool throwAwayBurnt(const CookingStation* oven) {
        for (int s = 0; s < oven->Num; ++s)
            if (oven->SlotState[s] == FoodBad) return throwAway(oven->SlotHit[s]);
        return false;
    }
    // The first burnt item of `count` kitchen cooking slots thrown away.
    bool throwAwayBurnt(const KitchenCookSlot* slots, int count, engine::Sprite* const* hits) {
        for (int s = 0; s < count; ++s)
            if (slots[s].state == SlotBurnt) return throwAway(hits[s]);
        return false;
    }
    // The first plate of a plate station that holds a wanted dish served.
    bool servePlates(const PlateStation* plates) {
        for (int p = 0; p < plates->Num; ++p)
            if (wants(plates->ClickGetFoodIDPeople(p))) return serveAt(plates->PlateHit[p]);
        return false;
    }

    engine::testing::Harness& h_;
    GameScene* scene_;
    Kitchen* k_;
};

// One line of a station kitchen whose dishes grow on a plate: dish `base`
// is the plain one the oven bakes (tapped on at `ovenPile`), and topping t
// (from the pile at `toppings[t]`) adds 1 << t to it, up to `base + 3`.
struct ToppedLine {
    const CookingStation* oven;
    engine::Node* ovenPile;
    const PlateStation* plates;
    int base;
    engine::Node* toppings[2];
};

// A player of a kitchen of `kLines` topped lines, each read afresh from the
// kitchen by line(i); every step below acts on the first line it can.
template <class Kitchen, int kLines = 2>
class ToppedLinesPlayer : public KitchenPlayer<Kitchen> {
public:
    using KitchenPlayer<Kitchen>::KitchenPlayer;
    virtual ~ToppedLinesPlayer() = default;

protected:
    using KitchenPlayer<Kitchen>::tap;
    using KitchenPlayer<Kitchen>::wants;

    virtual ToppedLine line(int i) const = 0;

    // Whether a dish of the line could still grow into one that is wanted.
    bool grows(const ToppedLine& l, int dish) const {
        for (int d = l.base; d < l.base + 4; ++d)
            if (((d - l.base) & (dish - l.base)) == (dish - l.base) && wants(d)) return true;
        return false;
    }
    bool burntAway() {
        return any([&](const ToppedLine& l) { return this->throwAwayBurnt(l.oven); });
    }
    bool serveLinePlates() {
        return any([&](const ToppedLine& l) { return this->servePlates(l.plates); });
    }
    // A plated dish that can no longer grow into a wanted one thrown away.
    bool unwanted() {
        return any([&](const ToppedLine& l) {
            for (int p = 0; p < l.plates->Num; ++p) {
                const int dish = l.plates->ClickGetFoodIDPeople(p);
                if (dish >= 0 && !grows(l, dish)) return this->throwAway(l.plates->PlateHit[p]);
            }
            return false;
        });
    }
    // The topping that grows an unwanted plated dish towards a wanted one.
    bool topping() {
        return any([&](const ToppedLine& l) {
            for (int p = 0; p < l.plates->Num; ++p) {
                const int dish = l.plates->ClickGetFoodIDPeople(p);
                if (dish < 0 || wants(dish)) continue;
                for (int t = 0; t < 2; ++t) {
                    const int grown = l.base + ((dish - l.base) | (1 << t));
                    if (l.plates->PlateFood[p][t + 1] == -1 && grows(l, grown))
                        return tap(l.toppings[t]), true;
                }
            }
            return false;
        });
    }
    // A ripe item moved onto a free plate.
    bool plate() {
        return any([&](const ToppedLine& l) {
            bool freePlate = false;
            for (int p = 0; p < l.plates->Num; ++p) freePlate |= l.plates->PlateFood[p][0] == -1;
            for (int s = 0; s < l.oven->Num; ++s)
                if (l.oven->SlotState[s] == FoodGood && freePlate)
                    return tap(l.oven->SlotHit[s]), true;
            return false;
        });
    }
    // One more item put on when the line's wanted dishes outnumber what it
    // holds in the oven and on the plates.
    bool bake() {
        return any([&](const ToppedLine& l) {
            int need = 0;
            for (int d = l.base; d < l.base + 4; ++d) need += wants(d) ? 1 : 0;
            int have = 0;
            for (int s = 0; s < l.oven->Num; ++s) have += l.oven->SlotState[s] != FoodNull ? 1 : 0;
            for (int p = 0; p < l.plates->Num; ++p) have += l.plates->PlateFood[p][0] != -1 ? 1 : 0;
            if (need > have)
                for (int s = 0; s < l.oven->Num; ++s)
                    if (l.oven->SlotState[s] == FoodNull) return tap(l.ovenPile), true;
            return false;
        });
    }

private:
    template <class Step>
    bool any(Step step) {
        for (int i = 0; i < kLines; ++i)
            if (step(line(i))) return true;
        return false;
    }
};

// The plan of a station house's level whose first item, put in `oven`
// before, is left to burn; midway both rescue hooks run and the fryer and
// instant-cook props come on.
inline WholeLevelPlan PlanFirstBurntInStation(GameScene* level, const CookingStation* oven) {
    WholeLevelPlan plan;
    plan.burntFrame = BurntFrame(oven->MakeTime, oven->BadTime);
    plan.burnt = [oven] { return oven->SlotState[0] == FoodBad; };
    plan.props = [level] {
        SwitchOnRescuesAndProps(level, {StationScene::kRescueScorch, StationScene::kRescueTrash},
                                {StationScene::kPropFryer, StationScene::kPropInstantCook});
    };
    return plan;
}

// The plan of a kitchen house's level whose first item, put in cooking slot
// `first` (cooked by `rule`) before, is left to burn; midway both rescue
// hooks run, the fryer elf and instant-cook props come on, and whether the
// elf came at `elf` is tallied as "fryer elf shown".
inline WholeLevelPlan PlanFirstBurntInKitchen(WholeLevelResult& result, const KitchenCookRule& rule,
                                              const KitchenCookSlot* first,
                                              engine::Node* const* elf) {
    WholeLevelPlan plan;
    plan.burntFrame = BurntFrame(rule.makeTime, rule.badTime);
    plan.burnt = [first] { return first->state == SlotBurnt; };
    plan.props = [&result, elf] {
        SwitchOnRescuesAndProps(result.level, {1, 2},
                                {KitchenFrame::kPropFryerElf, KitchenFrame::kPropInstantCook});
        result.tallies["fryer elf shown"] = *elf != nullptr;
    };
    return plan;
}

}  // namespace sbtest
