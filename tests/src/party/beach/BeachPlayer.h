// A scripted player that plays a whole level of the beach venue by taps,
// on the venue's set-up in BeachFixture.h, with or without its stove and
// drinks.
#pragma once

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/platform/Random.h"
#include "level/statusbar/GameStatusBar.h"
#include "tests/src/party/beach/BeachFixture.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/WholeLevel.h"
#include "toolkit/GameControl.h"

namespace beach_player {

using namespace beach;

// Plays by taps: serves what is wanted, tops the marked ice cream for an
// order, rings the bell, throws away what melted or nobody can want, cones
// the free makers and refills empty piles; where the stove and drinks are
// open, also sauces a plate, fills the cup and cooks a sausage for an order.
class BeachPlayer : public sbtest::KitchenPlayer<PartySandbeach> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (serve() || melted() || stale() || topping() || sauce() || fruit() || refill() ||
            cone() || sausage())
            return;
    }
    int sausages = 0;  // plates served
    int drinks = 0;

private:
    bool serve() {
        if (k_->Pile[kPileCoconut].built && k_->Pile[kPileCoconut].stock > 0 && wants(kDishCoconut))
            return serveAt(k_->Pile[kPileCoconut].hit);
        for (int m = 0; m < k_->MakerNum; ++m)
            if (wants(k_->GetFoodsMenuNeedId(kItemIceCream, m))) return serveAt(k_->Maker[m].hit);
        for (int j = 0; j < k_->PlateNum; ++j)
            if (wants(k_->GetFoodsMenuNeedId(kItemSausagePlate, j)))
                return ++sausages, serveAt(k_->Plate[j].hit);
        if (wants(k_->GetFoodsMenuNeedId(kItemDrink, 0))) return ++drinks, serveAt(k_->DrinkHit);
        return false;
    }
    // Whether a wanted dish of `first` to `last` lists every food of `have`
    // (true with `have` empty when one is wanted).
    bool wantedWith(int first, int last, const std::vector<int>& have) const {
        for (int d = first; d <= last; ++d) {
            if (!wants(d)) continue;
            bool fits = true;
            for (int food : have) fits &= lists(d, food);
            if (fits) return true;
        }
        return false;
    }
    static bool lists(int dish, int food) {
        for (int f = 0; f < 5 && kDishFoods[dish][f] >= 0; ++f)
            if (kDishFoods[dish][f] == food) return true;
        return false;
    }
    std::vector<int> plateFoods(int j) const {
        std::vector<int> foods;
        for (int part = 0; part < kPlateParts; ++part)
            if (k_->Plate[j].parts[part]) foods.push_back(kFoodSausage + part);
        return foods;
    }
    std::vector<int> cupFoods() const {
        std::vector<int> foods;
        for (int f = 0; f < kFruits; ++f)
            if (k_->DrinkFruit[f]) foods.push_back(kFoodFruit + f);
        return foods;
    }
    // Throws away a plate or a drink that no order can still use.
    bool stale() {
        for (int j = 0; j < k_->PlateNum; ++j)
            if (k_->Plate[j].PlateMenuId >= 0 && !wantedWith(17, 20, plateFoods(j)))
                return throwAway(k_->Plate[j].hit);
        if (k_->DrinkIndex >= 0 && !wantedWith(21, 27, cupFoods())) return throwAway(k_->DrinkHit);
        return false;
    }
    // The sauce a wanted plate still lacks, when the plate it would go to
    // is that plate.
    bool sauce() {
        for (int k = 1; k <= kSauces; ++k) {
            if (!k_->Sauce[k - 1].hit) continue;
            for (int j = 0; j < k_->PlateNum; ++j) {
                if (!k_->Plate[j].parts[0] || k_->Plate[j].parts[k]) continue;
                std::vector<int> foods = plateFoods(j);
                if (wants(k_->Plate[j].PlateMenuId)) break;
                foods.push_back(kFoodSausage + k);
                if (wantedWith(17, 20, foods)) return tap(k_->Sauce[k - 1].hit), true;
                break;
            }
        }
        return false;
    }
    bool fruit() {
        if (!k_->DrinkHit || wants(k_->GetFoodsMenuNeedId(kItemDrink, 0))) return false;
        for (int f = 0; f < kFruits; ++f) {
            if (!k_->Fruit[f].hit || k_->DrinkFruit[f]) continue;
            std::vector<int> foods = cupFoods();
            foods.push_back(kFoodFruit + f);
            if (wantedWith(21, 27, foods)) return tap(k_->Fruit[f].hit), true;
        }
        return false;
    }
    bool sausage() {
        const BeachPile& pile = k_->Pile[kPileSausage];
        if (!pile.built || pile.stock == 0 || k_->FreePlatesLeft() <= 0) return false;
        int waiting = 0;
        for (int j = 0; j < k_->PlateNum; ++j) waiting += k_->Plate[j].parts[0] ? 1 : 0;
        for (const BeachStovePlace& place : k_->Stove) waiting += place.state == 0 ? 1 : 0;
        if (waiting > 0 || !wantedWith(17, 20, {})) return false;
        return tap(pile.hit), true;
    }
    bool melted() {
        for (int m = 0; m < k_->MakerNum; ++m) {
            const bool stale = k_->Maker[m].state == 1 && k_->Maker[m].IceMenuId > 0 &&
                               !wants(k_->Maker[m].IceMenuId) && !grows(m);
            if (k_->Maker[m].state != 2 && !stale) continue;
            return throwAway(k_->Maker[m].hit);
        }
        return false;
    }
    // Whether a topping could still make maker m's ice cream wanted.
    bool grows(int m) const {
        for (int d = 0; d <= 15; ++d) {
            if (!wants(d)) continue;
            bool fits = true;
            for (int t = 1; t <= kToppings; ++t) {
                bool listed = false;
                for (int f = 0; f < 5 && kDishFoods[d][f] >= 0; ++f)
                    listed |= kDishFoods[d][f] == t;
                if (k_->Maker[m].parts[t] && !listed) fits = false;
            }
            if (fits) return true;
        }
        return false;
    }
    bool topping() {
        const int m = k_->BellMakerId;
        if (k_->Maker[m].state != 1 || wants(k_->Maker[m].IceMenuId)) return ring();
        for (int d = 1; d <= 15; ++d) {
            if (!wants(d)) continue;
            for (int t = 1; t <= kToppings; ++t) {
                bool listed = false;
                for (int f = 0; f < 5 && kDishFoods[d][f] >= 0; ++f)
                    listed |= kDishFoods[d][f] == t;
                if (listed && !k_->Maker[m].parts[t] && k_->Pile[t].built && k_->Pile[t].stock > 0)
                    return tap(k_->Pile[t].hit), true;
            }
        }
        return ring();
    }
    bool ring() {
        for (int m = 0; m < k_->MakerNum; ++m)
            if (m != k_->BellMakerId && k_->Maker[m].state == 1 && !wants(k_->Maker[m].IceMenuId) &&
                k_->BoolBellReady)
                return tap(k_->BellHit), true;
        return false;
    }
    bool refill() {
        for (int p = 0; p <= kPileSausage; ++p)
            if (k_->Pile[p].built && k_->Pile[p].stock == 0 && k_->Pile[p].RefillState == -1)
                return tap(k_->Pile[p].hit), true;
        return false;
    }
    bool cone() {
        for (int m = 0; m < k_->MakerNum; ++m)
            if (k_->Maker[m].state == -1 && k_->Pile[0].stock > 0)
                return tap(k_->Pile[0].hit), true;
        return false;
    }
};

inline void SetKitchenLevel(int kitchen, int level) {
    GameControl::SetIntDataInfoValue(saved_keys::kPartyKitchenLevel, level, 0, kitchen, -1);
}

// A beach level runs on its clock; its target counts the dishes served.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    SetKitchenLevel(0, 2);
    PartySandbeach* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameSandbeach);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_TRUE(result.level->StatusBar->BoolTimeLevel);
    BeachPlayer player(h, result.level, kitchen);
    sbtest::EndWholeLevel(result, player,
                          sbtest::PlayWholeLevel(h, player, sbtest::PlanFromTheStart()));
}

// The same with the stove (two places) and the drinks open, and orders drawn
// over the picker's whole roll, so that every menu kind comes.
inline void PlayWithTheStoveAndDrinks(engine::testing::Harness& h,
                                      sbtest::WholeLevelResult& result) {
    struct Spread : engine::RandomSource {
        Spread() { engine::setRandomSource(this); }
        ~Spread() override { engine::setRandomSource(nullptr); }
        int next() override {
            return static_cast<int>((state = state * 1103515245u + 12345u) >> 16 & 0x7fff);
        }
        void seed(unsigned) override {}
        unsigned state = 3;
    } spread;
    for (int i = 6; i < 12; ++i) GameInfoStateData.PartyFoodBoolClear[0][i] = true;
    for (int i = 7; i < 10; ++i) GameInfoStateData.PartyKitchenBoolClear[0][i] = true;
    SetKitchenLevel(0, 2);
    SetKitchenLevel(kKitchenStove, 1);
    PartySandbeach* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameSandbeach);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_EQ(kitchen->StoveNum, 2);
    ASSERT_NE(kitchen->DrinkHit, nullptr);
    BeachPlayer player(h, result.level, kitchen);
    sbtest::EndWholeLevel(result, player,
                          sbtest::PlayWholeLevel(h, player, sbtest::PlanFromTheStart()));
    result.tallies["sausage plates served"] = player.sausages;
    result.tallies["drinks served"] = player.drinks;
}

}  // namespace beach_player
