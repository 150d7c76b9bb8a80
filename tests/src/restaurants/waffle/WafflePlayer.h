// A scripted player that plays a whole level of the waffle shop by taps,
// on the house's set-up in WaffleFixture.h.
#pragma once

#include "tests/src/restaurants/waffle/WaffleFixture.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/WholeLevel.h"

namespace waffle_player {

using namespace waffle;

// A player that taps the kitchen's hit sprites: it serves what is wanted,
// tops and plates waffles for the orders, throws away what burnt or what
// nobody wants.
class ScriptedPlayer : public sbtest::ToppedLinesPlayer<GameSceneWaffle> {
public:
    using ToppedLinesPlayer::ToppedLinesPlayer;

    void play() {
        if (burntAway() || serve() || unwanted() || topping() || plate() || bake()) return;
    }

private:
    // The round line, then the square line.
    sbtest::ToppedLine line(int i) const override {
        engine::Sprite* const* piles = k_->SideOrder->PileHit;
        if (i == 0)
            return {k_->YuanOven, k_->YuanOven->PileHit, k_->YuanPlate, 1, {piles[0], piles[1]}};
        return {k_->FangOven, k_->FangOven->PileHit, k_->FangPlate, 5, {piles[2], piles[3]}};
    }
    bool serve() {
        for (int c = 0; c < k_->Drinks->Num; ++c)
            if (k_->Drinks->Full[c] && wants(kDishDrink)) return serveAt(k_->Drinks->CupHit[c]);
        return serveLinePlates();
    }
};

// The first waffle is left to burn; then the player plays, and midway
// both rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameSceneWaffle* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameWaffle);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    sbtest::TapCentre(h, kitchen->YuanOven->PileHit);
    sbtest::WholeLevelPlan plan = sbtest::PlanFirstBurntInStation(result.level, kitchen->YuanOven);
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace waffle_player
