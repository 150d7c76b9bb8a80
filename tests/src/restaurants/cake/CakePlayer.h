// A scripted player that plays a whole level of the cake shop by taps,
// on the house's set-up in CakeFixture.h.
#pragma once

#include "tests/src/restaurants/cake/CakeFixture.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/WholeLevel.h"

namespace cake_player {

using namespace cake;

// A player that taps the kitchen's hit sprites: it serves what is wanted,
// tops and plates donuts and cakes for the orders, starts desserts, and
// throws away what burnt or what nobody wants.
class ScriptedPlayer : public sbtest::ToppedLinesPlayer<GameSceneCake> {
public:
    using ToppedLinesPlayer::ToppedLinesPlayer;

    void play() {
        if (burntAway() || serve() || unwanted() || topping() || plate() || bake() || dessert())
            return;
    }

private:
    // The donut line, then the cake line.
    sbtest::ToppedLine line(int i) const override {
        engine::Sprite* const* piles = k_->SideOrder->PileHit;
        if (i == 0)
            return {k_->DonutOven, k_->DonutOven->PileHit, k_->DonutPlate, 2, {piles[0], piles[1]}};
        return {k_->CakeOven, k_->CakeOven->PileHit, k_->CakePlate, 6, {piles[2], piles[3]}};
    }
    bool serve() {
        if (k_->Drinks->ClickGetFoodIDPeople() == kDishDrink && wants(kDishDrink))
            return serveAt(k_->Drinks->MachineHit);
        for (int p = 0; p < k_->DessertMachine->Num; ++p)
            if (k_->DessertMachine->BoolFoodReady[p] && wants(kDishDessert))
                return serveAt(k_->DessertMachine->PlaceHit[p]);
        return serveLinePlates();
    }
    bool dessert() {
        if (!wants(kDishDessert) || k_->DessertMachine->MachineState != -1) return false;
        for (int p = 0; p < k_->DessertMachine->Num; ++p)
            if (!k_->DessertMachine->BoolFoodReady[p])
                return tap(k_->DessertMachine->MachineHit), true;
        return false;
    }
};

// The first cake is left to burn; then the player plays, and midway both
// rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameSceneCake* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameCake);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    sbtest::TapCentre(h, kitchen->CakeOven->PileHit);
    sbtest::WholeLevelPlan plan = sbtest::PlanFirstBurntInStation(result.level, kitchen->CakeOven);
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace cake_player
