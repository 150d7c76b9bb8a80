// A scripted player that plays a whole level of the waffle shop by taps,
// on the house's set-up in WaffleFixture.h.
#pragma once

#include "tests/src/restaurants/waffle/WaffleFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace waffle_player {

using namespace waffle;

// A player that taps the kitchen's hit sprites: it serves what is wanted,
// tops and plates waffles for the orders, throws away what burnt or what
// nobody wants.
class ScriptedPlayer {
public:
    ScriptedPlayer(engine::testing::Harness& h, GameScene* scene, GameSceneWaffle* w)
        : h_(h), scene_(scene), w_(w) {}

    void play() {
        if (burntAway() || serve() || unwanted() || topping() || plate() || bake()) return;
    }
    int served = 0;
    int thrown = 0;

private:
    void tap(engine::Node* n) {
        if (n) h_.tap(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    bool wants(int dish) const { return dish >= 0 && scene_->BoolPeopleNeedFood(dish); }
    WaffleGoodsPlate* plates(bool square) const {
        return square ? static_cast<WaffleGoodsPlate*>(w_->FangPlate)
                      : static_cast<WaffleGoodsPlate*>(w_->YuanPlate);
    }
    WaffleGoodsOven* iron(bool square) const {
        return square ? static_cast<WaffleGoodsOven*>(w_->FangOven)
                      : static_cast<WaffleGoodsOven*>(w_->YuanOven);
    }
    // Whether a dish could still grow into one that is wanted.
    bool useful(int dish) const {
        if (wants(dish)) return true;
        const int base = dish >= 5 ? 5 : 1;
        for (int d = base; d < base + 4; ++d)
            if (((d - base) & (dish - base)) == (dish - base) && wants(d)) return true;
        return false;
    }
    bool burntAway() {
        for (bool square : {false, true})
            for (int s = 0; s < iron(square)->Num; ++s)
                if (iron(square)->SlotState[s] == FoodBad) {
                    tap(iron(square)->SlotHit[s]);
                    h_.step();
                    tap(iron(square)->SlotHit[s]);
                    ++thrown;
                    return true;
                }
        return false;
    }
    bool serve() {
        for (int c = 0; c < w_->Drinks->Num; ++c)
            if (w_->Drinks->Full[c] && wants(kDishDrink))
                return served++, tap(w_->Drinks->CupHit[c]), true;
        for (bool square : {false, true})
            for (int p = 0; p < plates(square)->Num; ++p)
                if (wants(plates(square)->ClickGetFoodIDPeople(p)))
                    return served++, tap(plates(square)->PlateHit[p]), true;
        return false;
    }
    bool unwanted() {
        for (bool square : {false, true})
            for (int p = 0; p < plates(square)->Num; ++p) {
                const int dish = plates(square)->ClickGetFoodIDPeople(p);
                if (dish < 0 || useful(dish)) continue;
                tap(plates(square)->PlateHit[p]);
                h_.step();
                tap(plates(square)->PlateHit[p]);
                ++thrown;
                return true;
            }
        return false;
    }
    bool topping() {
        for (bool square : {false, true})
            for (int p = 0; p < plates(square)->Num; ++p) {
                const int dish = plates(square)->ClickGetFoodIDPeople(p);
                if (dish < 0 || wants(dish)) continue;
                const int base = square ? 5 : 1;
                for (int t = 0; t < 2; ++t) {
                    const int grown = base + ((dish - base) | (1 << t));
                    if (plates(square)->PlateFood[p][t + 1] == -1 && useful(grown))
                        return tap(w_->SideOrder->PileHit[(square ? 2 : 0) + t]), true;
                }
            }
        return false;
    }
    bool plate() {
        for (bool square : {false, true})
            for (int s = 0; s < iron(square)->Num; ++s)
                if (iron(square)->SlotState[s] == FoodGood && freePlate(square))
                    return tap(iron(square)->SlotHit[s]), true;
        return false;
    }
    bool freePlate(bool square) const {
        for (int p = 0; p < plates(square)->Num; ++p)
            if (plates(square)->PlateFood[p][0] == -1) return true;
        return false;
    }
    bool bake() {
        for (bool square : {false, true}) {
            const int base = square ? 5 : 1;
            int need = 0;
            for (int d = base; d < base + 4; ++d) need += wants(d) ? 1 : 0;
            int have = 0;
            for (int s = 0; s < iron(square)->Num; ++s)
                have += iron(square)->SlotState[s] != FoodNull ? 1 : 0;
            for (int p = 0; p < plates(square)->Num; ++p)
                have += plates(square)->PlateFood[p][0] != -1 ? 1 : 0;
            if (need > have) {
                for (int s = 0; s < iron(square)->Num; ++s)
                    if (iron(square)->SlotState[s] == FoodNull)
                        return tap(iron(square)->PileHit), true;
            }
        }
        return false;
    }

    engine::testing::Harness& h_;
    GameScene* scene_;
    GameSceneWaffle* w_;
};

// The first waffle is left to burn; then the player plays, and midway
// both rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameScene* level = sbtest::StartWholeLevel(h, result);
    ASSERT_NE(level, nullptr);
    GameSceneWaffle* kitchen = level->GameWaffle;
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, level, kitchen);
    sbtest::TapCentre(h, kitchen->YuanOven->PileHit);
    sbtest::WholeLevelPlan plan;
    plan.burntFrame = sbtest::BurntFrame(kitchen->YuanOven->MakeTime, kitchen->YuanOven->BadTime);
    plan.burnt = [&] { return kitchen->YuanOven->SlotState[0] == FoodBad; };
    plan.props = [&] {
        sbtest::SwitchOnRescuesAndProps(level, {1, 2},
                                        {StationScene::kPropFryer, StationScene::kPropInstantCook});
    };
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace waffle_player
