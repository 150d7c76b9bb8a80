// The first house's level set-up and a scripted player that plays a whole
// level of it by taps.
#pragma once

#include "data/GameScaneData.h"
#include "data/SavedKeys.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "tests/src/support/WholeLevel.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// Level index 2 of the first house (no lesson of its own), its first six
// foods and kitchens open; the kitchen's own trash taps, not the trash
// lesson, answer a burnt biscuit.
inline void SetUpBiscuitsHouse() {
    ApplyRestaurantSetup(
        {0,
         6,
         6,
         2,
         {"SceneGoodsPlist", "Scene_Table_0_Plist", "Scene_Table_1_Plist", "Scene_Table_2_Plist"}});
    GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, 1, -1, -1);
}

}  // namespace sbtest

namespace biscuits_player {

using namespace biscuits;

// A player that taps the kitchen's hit sprites at their world centres: it
// serves what is wanted, dresses plates towards wanted dishes, moves ripe
// biscuits onto free plates, keeps the oven fed and throws away what burnt
// or what nobody wants.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameSceneBiscuits> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (throwAwayBurnt(k_->Oven, k_->OvenNum, k_->OvenHit) || serve() || dress() || plate() ||
            feed())
            return;
    }

private:
    bool serve() {
        for (int m = 0; m < k_->MachineNum; ++m)
            if (k_->DrinksState[m] == SlotRipe && wants(kDishDrink))
                return serveAt(k_->DrinksHit[m]);
        for (int p = 0; p < k_->PlateNum; ++p)
            if (wants(k_->ClickGetPlateId(p))) return serveAt(k_->PlateHit[p]);
        return false;
    }
    // A topping towards a wanted dish, or the plate thrown away when no
    // wanted dish can still be made on it.
    bool dress() {
        for (int p = 0; p < k_->PlateNum; ++p) {
            const int dish = k_->ClickGetPlateId(p);
            if (dish < 0) continue;
            if (dish == 1 && (wants(2) || wants(3))) return topping(1);
            if (dish == 1 && (wants(4) || wants(5))) return topping(3);
            if (dish == 2 && wants(3)) return topping(2);
            if (dish == 4 && wants(5)) return topping(4);
            if (dish == 1 && !anyPlateWanted()) continue;  // a plain one waits
            return throwAway(k_->PlateHit[p]);
        }
        return false;
    }
    bool anyPlateWanted() const {
        for (int d = 1; d <= 5; ++d)
            if (wants(d)) return true;
        return false;
    }
    bool topping(int pile) {
        tap(k_->PileHit[pile]);
        return true;
    }
    bool plate() {
        bool freePlate = false;
        for (int p = 0; p < k_->PlateNum; ++p) freePlate = freePlate || k_->ClickGetPlateId(p) < 0;
        if (!freePlate) return false;
        for (int s = 0; s < k_->OvenNum; ++s)
            if (k_->Oven[s].state == SlotRipe) {
                tap(k_->OvenHit[s]);
                return true;
            }
        return false;
    }
    bool feed() {
        int inWork = 0;
        bool emptySlot = false;
        for (int s = 0; s < k_->OvenNum; ++s) {
            if (k_->Oven[s].state == SlotEmpty) emptySlot = true;
            if (k_->Oven[s].state == SlotCooking || k_->Oven[s].state == SlotRipe) ++inWork;
        }
        for (int p = 0; p < k_->PlateNum; ++p) inWork += k_->ClickGetPlateId(p) >= 0 ? 1 : 0;
        if (!emptySlot || inWork >= k_->PlateNum + 1 || !anyPlateWanted()) return false;
        tap(k_->PileHit[0]);
        return true;
    }
};

// The first biscuit is left to burn; then the player plays, and midway
// both rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameSceneBiscuits* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameBiscuits);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    sbtest::TapCentre(h, kitchen->PileHit[0]);
    sbtest::WholeLevelPlan plan = sbtest::PlanFirstBurntInKitchen(
        result, kitchen->OvenRule, &kitchen->Oven[0], &kitchen->FryerElfNode[0]);
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace biscuits_player
