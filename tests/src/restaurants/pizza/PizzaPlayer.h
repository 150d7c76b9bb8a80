// The pizza shop's level set-up and a scripted player that plays a whole
// level of it by taps.
#pragma once

#include <algorithm>

#include "data/GlobalRecords.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace sbtest {

// Level index 2 of the pizza shop (house 8, on the second map), its first
// eleven foods and kitchens open.
inline void SetUpPizzaHouse() {
    ApplyRestaurantSetup({8, 11, 11, 2, {}});
    DataStaticMap.MapId = 1;
}

}  // namespace sbtest

namespace pizza_player {

using namespace pizza;

// A player that taps the kitchen: it serves what is wanted, builds the first
// wanted plate and the first wanted drink, keeps the ovens and the board
// going, refills stocks and throws away what burnt or nobody can want.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameScene_9_Pizza> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (throwAwayBurnt(k_->Oven, k_->OvenNum, k_->OvenHit) || serve() || plate() || drink() ||
            line())
            return;
    }

private:
    bool serve() {
        if (wants(k_->PlateDishId)) return serveAt(k_->PlateHit);
        if (k_->CupInHand && wants(k_->CupDishId)) return serveAt(k_->ServingCupHit);
        return false;
    }
    // Whether the plate's contents can still become plate `id`.
    bool fits(int id) const {
        const auto& row = k_->PizzaPlateInfo[id];
        int need[kKinds] = {};
        for (int s = 0; s < kPlateSlots; ++s)
            if (row[s] >= 0) ++need[row[s]];
        for (int s : k_->PlateSlice)
            if (s >= 0 && --need[s] < 0) return false;
        return (k_->PlateChili != 0 || row[3] == 0) && (k_->PlateShrimp != 0 || row[4] == 0);
    }
    bool plate() {
        int target = -1;
        for (int id = 0; id < kPlateDishes && target < 0; ++id)
            if (wants(id) && fits(id)) target = id;
        const bool holds = k_->PlateSlice[0] >= 0 || k_->PlateChili == 0 || k_->PlateShrimp == 0;
        if (target < 0) {
            bool wanted = false;
            for (int id = 0; id < kPlateDishes; ++id) wanted = wanted || wants(id);
            return holds && wanted ? throwAway(k_->PlateHit) : false;
        }
        const auto& row = k_->PizzaPlateInfo[target];
        int need[kKinds] = {};
        for (int s = 0; s < kPlateSlots; ++s)
            if (row[s] >= 0) ++need[row[s]];
        for (int s : k_->PlateSlice)
            if (s >= 0) --need[s];
        for (int kind = 0; kind < kKinds; ++kind) {
            if (need[kind] <= 0) continue;
            for (bool full : k_->VesselSlotFull[kind])
                if (full) return tap(k_->VesselHit[kind]), true;
            wantKind_ = kind;
            return false;
        }
        if (row[3] == 0 && k_->PlateChili != 0) return tap(k_->ItemHit[kItemChili]), true;
        if (row[4] == 0 && k_->PlateShrimp != 0) return tap(k_->ItemHit[kItemShrimp]), true;
        return false;
    }
    bool drink() {
        int target = -1;
        for (int id = kFirstDrink; id < kMenuCount && target < 0; ++id)
            if (wants(id)) target = id;
        if (target < 0) return k_->CupInHand ? throwAway(k_->ServingCupHit) : false;
        const int cup = (target - kFirstDrink) / kCombos;
        const int dusts = kComboDusts[(target - kFirstDrink) % kCombos];
        if (k_->CupInHand) {
            int has = 0;
            for (int d = 0; d < kKinds; ++d) has |= k_->CupDust[d] == 1 ? 1 << d : 0;
            if (k_->CupKind != cup || (has & ~dusts)) return throwAway(k_->ServingCupHit);
            for (int d = 0; d < kKinds; ++d)
                if ((dusts >> d & 1) && !(has >> d & 1))
                    return tap(k_->ItemHit[kItemDust0 + d]), true;
            return false;
        }
        if (k_->CupOnTable[cup]) return tap(k_->TableCupHit[cup]), true;
        if (k_->ReplenishStock[kItemCups] == 0 && k_->ReplenishState[kItemCups] == -1)
            return tap(k_->ItemHit[kItemCups]), true;
        return false;
    }
    // The pizza line towards the wanted kind.
    bool line() {
        if (k_->BoardBusy && k_->BoardCutDone == 0) return tap(k_->BoardHit), true;
        if (!k_->BoardBusy)
            for (int o = 0; o < k_->OvenNum; ++o)
                if (k_->Oven[o].state == SlotRipe) return tap(k_->OvenHit[o]), true;
        if (wantKind_ < 0) return false;
        bool freeOven = false;
        for (int o = 0; o < k_->OvenNum; ++o) {
            freeOven = freeOven || !k_->OvenBusy[o];
            if (k_->OvenKind[o] == wantKind_) return false;  // on its way
        }
        if (k_->BoardBusy && k_->BoardKind == wantKind_) return false;
        if (k_->PickKind < 0) return tap(k_->PileHit[wantKind_]), true;
        if (freeOven) return tap(k_->PickHit), wantKind_ = -1, true;
        return false;
    }
    int wantKind_ = -1;
};

// Every stock down to its last portion, so that each one used runs out.
// The first pizza is left to burn; midway the rescue hooks run and the
// fryer elf is switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameScene_9_Pizza* k = sbtest::StartKitchenLevel(h, result, &GameScene::GamePizza, 150);
    ASSERT_NE(k, nullptr);
    for (int& stock : k->ReplenishStock) stock = std::min(stock, 1);
    ScriptedPlayer player(h, result.level, k);
    sbtest::TapCentre(h, k->PileHit[2]);
    h.step();
    sbtest::TapCentre(h, k->PickHit);
    bool sawRefill = false;
    sbtest::WholeLevelPlan plan;
    plan.burntFrame = sbtest::BurntFrame(k->OvenRule.makeTime, k->OvenRule.badTime);
    plan.burnt = [&] { return k->Oven[0].state == SlotBurnt; };
    plan.propsAfter = 30;
    plan.props = [&] {
        sbtest::SwitchOnRescuesAndProps(result.level, {1, 2}, {KitchenFrame::kPropFryerElf});
    };
    plan.maxSeconds = 900;
    plan.eachFrame = [&] {
        for (int a = 0; a < kItems; ++a) sawRefill = sawRefill || k->ReplenishState[a] == 1;
    };
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
    result.tallies["stocks refilled"] = sawRefill;
}

}  // namespace pizza_player
