// A scripted player that plays a whole level of the cake shop by taps,
// on the house's set-up in CakeFixture.h.
#pragma once

#include "tests/src/restaurants/cake/CakeFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace cake_player {

using namespace cake;

// A player that taps the kitchen's hit sprites: it serves what is wanted,
// tops and plates donuts and cakes for the orders, starts desserts, and
// throws away what burnt or what nobody wants.
class ScriptedPlayer {
public:
    ScriptedPlayer(engine::testing::Harness& h, GameScene* scene, GameSceneCake* k)
        : h_(h), scene_(scene), k_(k) {}

    void play() {
        if (burntAway() || serve() || unwanted() || topping() || plate() || bake() || dessert())
            return;
    }
    int served = 0;
    int thrown = 0;

private:
    void tap(engine::Node* n) {
        if (n) h_.tap(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    bool wants(int dish) const { return dish >= 0 && scene_->BoolPeopleNeedFood(dish); }
    CakeGoodsPlate* plates(bool cakes) const {
        return cakes ? static_cast<CakeGoodsPlate*>(k_->CakePlate)
                     : static_cast<CakeGoodsPlate*>(k_->DonutPlate);
    }
    CakeGoodsOven* oven(bool cakes) const {
        return cakes ? static_cast<CakeGoodsOven*>(k_->CakeOven)
                     : static_cast<CakeGoodsOven*>(k_->DonutOven);
    }
    // Whether a dish could still grow into one that is wanted.
    bool useful(int dish, bool cakes) const {
        const int base = cakes ? 6 : 2;
        for (int d = base; d < base + 4; ++d)
            if (((d - base) & (dish - base)) == (dish - base) && wants(d)) return true;
        return false;
    }
    bool burntAway() {
        for (bool cakes : {false, true})
            for (int s = 0; s < oven(cakes)->Num; ++s)
                if (oven(cakes)->SlotState[s] == FoodBad) {
                    tap(oven(cakes)->SlotHit[s]);
                    h_.step();
                    tap(oven(cakes)->SlotHit[s]);
                    ++thrown;
                    return true;
                }
        return false;
    }
    bool serve() {
        if (k_->Drinks->ClickGetFoodIDPeople() == kDishDrink && wants(kDishDrink))
            return served++, tap(k_->Drinks->MachineHit), true;
        for (int p = 0; p < k_->DessertMachine->Num; ++p)
            if (k_->DessertMachine->BoolFoodReady[p] && wants(kDishDessert))
                return served++, tap(k_->DessertMachine->PlaceHit[p]), true;
        for (bool cakes : {false, true})
            for (int p = 0; p < plates(cakes)->Num; ++p)
                if (wants(plates(cakes)->ClickGetFoodIDPeople(p)))
                    return served++, tap(plates(cakes)->PlateHit[p]), true;
        return false;
    }
    bool unwanted() {
        for (bool cakes : {false, true})
            for (int p = 0; p < plates(cakes)->Num; ++p) {
                const int dish = plates(cakes)->ClickGetFoodIDPeople(p);
                if (dish < 0 || useful(dish, cakes)) continue;
                tap(plates(cakes)->PlateHit[p]);
                h_.step();
                tap(plates(cakes)->PlateHit[p]);
                ++thrown;
                return true;
            }
        return false;
    }
    bool topping() {
        for (bool cakes : {false, true})
            for (int p = 0; p < plates(cakes)->Num; ++p) {
                const int dish = plates(cakes)->ClickGetFoodIDPeople(p);
                if (dish < 0 || wants(dish)) continue;
                const int base = cakes ? 6 : 2;
                for (int t = 0; t < 2; ++t) {
                    const int grown = base + ((dish - base) | (1 << t));
                    if (plates(cakes)->PlateFood[p][t + 1] == -1 && useful(grown, cakes))
                        return tap(k_->SideOrder->PileHit[(cakes ? 2 : 0) + t]), true;
                }
            }
        return false;
    }
    bool plate() {
        for (bool cakes : {false, true})
            for (int s = 0; s < oven(cakes)->Num; ++s)
                if (oven(cakes)->SlotState[s] == FoodGood && freePlate(cakes))
                    return tap(oven(cakes)->SlotHit[s]), true;
        return false;
    }
    bool freePlate(bool cakes) const {
        for (int p = 0; p < plates(cakes)->Num; ++p)
            if (plates(cakes)->PlateFood[p][0] == -1) return true;
        return false;
    }
    bool bake() {
        for (bool cakes : {false, true}) {
            const int base = cakes ? 6 : 2;
            int need = 0;
            for (int d = base; d < base + 4; ++d) need += wants(d) ? 1 : 0;
            int have = 0;
            for (int s = 0; s < oven(cakes)->Num; ++s)
                have += oven(cakes)->SlotState[s] != FoodNull ? 1 : 0;
            for (int p = 0; p < plates(cakes)->Num; ++p)
                have += plates(cakes)->PlateFood[p][0] != -1 ? 1 : 0;
            if (need > have)
                for (int s = 0; s < oven(cakes)->Num; ++s)
                    if (oven(cakes)->SlotState[s] == FoodNull)
                        return tap(oven(cakes)->PileHit), true;
        }
        return false;
    }
    bool dessert() {
        if (!wants(kDishDessert) || k_->DessertMachine->MachineState != -1) return false;
        for (int p = 0; p < k_->DessertMachine->Num; ++p)
            if (!k_->DessertMachine->BoolFoodReady[p])
                return tap(k_->DessertMachine->MachineHit), true;
        return false;
    }

    engine::testing::Harness& h_;
    GameScene* scene_;
    GameSceneCake* k_;
};

// The first cake is left to burn; then the player plays, and midway both
// rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameScene* level = sbtest::StartWholeLevel(h, result);
    ASSERT_NE(level, nullptr);
    GameSceneCake* kitchen = level->GameCake;
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, level, kitchen);
    sbtest::TapCentre(h, kitchen->CakeOven->PileHit);
    sbtest::WholeLevelPlan plan;
    plan.burntFrame = sbtest::BurntFrame(kitchen->CakeOven->MakeTime, kitchen->CakeOven->BadTime);
    plan.burnt = [&] { return kitchen->CakeOven->SlotState[0] == FoodBad; };
    plan.props = [&] {
        sbtest::SwitchOnRescuesAndProps(level, {1, 2},
                                        {StationScene::kPropFryer, StationScene::kPropInstantCook});
    };
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace cake_player
