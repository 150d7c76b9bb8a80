// A scripted player that plays a whole level of the fruit-pie shop by taps,
// on the house's set-up in FruitpieFixture.h.
#pragma once

#include "tests/src/restaurants/fruitpie/FruitpieFixture.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/WholeLevel.h"

namespace fruitpie_player {

using namespace fruitpie;

// A player that taps the kitchen's hit sprites: serves what is wanted,
// builds and bakes the pies the orders need, fills and tops bowls, and
// throws away what burnt.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameSceneFruitpie> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (throwAwayBurnt(k_->Oven) || serve() || plate() || topping() || bowls() || bake())
            return;
    }

private:
    bool serve() {
        for (int c = 0; c < k_->Drinks->Num; ++c)
            if (k_->Drinks->BoolDrinkFull[c] && wants(kDishDrink))
                return serveAt(k_->Drinks->CupHit[c]);
        if (servePlates(k_->Plates)) return true;
        for (int b = 0; b < k_->IceCream->Num; ++b)
            if (wants(k_->IceCream->ClickGetFoodIDPeople(b)))
                return serveAt(k_->IceCream->BowlHit[b]);
        return false;
    }
    bool plate() {
        for (int s = 0; s < k_->Oven->Num; ++s)
            if (k_->Oven->SlotState[s] == FoodGood && wants(k_->Oven->GetOvenFruitpieId(s)))
                for (int p = 0; p < k_->Plates->Num; ++p)
                    if (k_->Plates->PlateFood[p][0] == -1) return tap(k_->Oven->SlotHit[s]), true;
        return false;
    }
    // Tops the first bowl toward a wanted dish (the toppings go to the first
    // bowl that takes them, so only bowl 0's needs are followed).
    bool topping() {
        const int dish = k_->IceCream->ClickGetFoodIDPeople(0);
        if (dish < 0 || wants(dish)) return false;
        for (int want = 5; want <= 7; ++want) {
            if (!wants(want) || ((want - 4) & (dish - 4)) != (dish - 4)) continue;
            const int missing = (want - 4) & ~(dish - 4);
            if (missing & 1) {
                for (int p = 0; p < k_->BoLuo->Num; ++p)
                    if (k_->BoLuo->BoolPieceReady[p]) return tap(k_->BoLuo->PiecesHit), true;
                if (k_->BoLuo->MachineState == -1) return tap(k_->BoLuo->CutterHit), true;
                return false;
            }
            if (missing & 2) return tap(k_->Yingtao->PileHit), true;
        }
        // Nobody wants what bowl 0 grew into: throw it away.
        return throwAway(k_->IceCream->BowlHit[0]);
    }
    bool bowls() {
        bool anyIce = false;
        for (int d = 4; d <= 7; ++d) anyIce = anyIce || wants(d);
        if (!anyIce || k_->IceCream->MachineState != -1) return false;
        for (int b = 0; b < k_->IceCream->Num; ++b)
            if (k_->IceCream->ClickGetFoodIDPeople(b) == -1)
                return tap(k_->IceCream->MachineHit), true;
        return false;
    }
    bool bake() {
        for (int pie = 0; pie < kPies; ++pie) {
            if (!wants(pie) || haveSomewhere(pie)) continue;
            const int table = k_->OvenFood->ClickBreakCreateFoodId();
            if (table == pie) return tap(k_->OvenFood->TableHit), true;
            if (k_->OvenFood->MainFoodId != -1) {
                k_->OvenFood->DeleteMainFoodNode();
                return true;
            }
            const int base = pie % 2 == 0 ? kBaseBlueberry : kBaseApple;
            tap(k_->OvenFood->PileHit[base]);
            tap(k_->OvenFood->PileHit[base + 1]);
            if (pie >= 2) tap(k_->OvenFood->PileHit[kTopping]);
            return true;
        }
        return false;
    }
    bool haveSomewhere(int pie) const {
        for (int s = 0; s < k_->Oven->Num; ++s)
            if (k_->Oven->SlotState[s] != FoodNull && k_->Oven->GetOvenFruitpieId(s) == pie)
                return true;
        for (int p = 0; p < k_->Plates->Num; ++p)
            if (k_->Plates->PlateFood[p][0] == pie) return true;
        return false;
    }
};

// The first pie is left to burn; then the player plays, and midway both
// rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameSceneFruitpie* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameFruitpie);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    kitchen->Oven->ClickAddFoodToOven({}, 1);
    sbtest::WholeLevelPlan plan = sbtest::PlanFirstBurntInStation(result.level, kitchen->Oven);
    plan.maxSeconds = 500;
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace fruitpie_player
