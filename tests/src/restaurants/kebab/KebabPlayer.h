// The Kebab house's level set-up and a scripted player that plays a whole
// level of it by taps.
#pragma once

#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace sbtest {

// Level index 1 of the Kebab house, its first nine foods and kitchens open.
inline void SetUpKebabHouse() {
    ApplyRestaurantSetup({6, 9, 9, 1, {"SceneGoodsPlist", "SceneTablePlist"}});
}

}  // namespace sbtest

namespace kebab_player {

using namespace kebab;

// A player that taps the kitchen's hit sprites at their world centres: it
// serves what is wanted, builds wanted kebab plates from the holding plates
// and the grill, fills the bucket and bakes and tops pumpkins, and throws
// away what burnt or what nobody wants.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameScene_7_Kebab> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (throwAwayBurnt(k_->Grill, k_->GrillNum, k_->GrillHit) || serve() || unwanted() ||
            kebabPlate() || beer() || pumpkin())
            return;
    }

private:
    bool serve() {
        for (int g = 0; g < k_->GlassNum; ++g)
            if (k_->GlassState[g] == SlotRipe && wants(kDishBeer)) return serveAt(k_->GlassHit[g]);
        for (int p = 0; p < k_->PlaceNum; ++p)
            if (k_->PlaceState[p] == SlotRipe && wants(k_->PlaceDish[p]))
                return serveAt(k_->PlaceHit[p]);
        if (wants(k_->WorkDish)) return serveAt(k_->WorkHit);
        return false;
    }
    const KitchenMenuDish* wantedPlate() const {
        for (const KitchenMenuDish& d : kMenu)
            if (d.dish >= 5 && wants(d.dish)) return &d;
        return nullptr;
    }
    static bool has(const KitchenMenuDish& d, int food) {
        for (int f = 0; f < d.foodCount; ++f)
            if (d.foods[f] == food) return true;
        return false;
    }
    bool unwanted() {
        const KitchenMenuDish* d = wantedPlate();
        for (int f = 0; f < kGrillFoods; ++f)
            if (k_->WorkHolds[f] && (!d || !has(*d, f))) return throwAway(k_->WorkHit);
        for (int p = 0; p < k_->PlaceNum; ++p) {
            if (k_->PlaceState[p] != SlotRipe) continue;
            const int dish = k_->PlaceDish[p];
            const bool useful = wants(dish) || (dish == 1 && (wants(2) || wants(3) || wants(4))) ||
                                (dish == 2 && wants(4)) || (dish == 3 && wants(4));
            if (!useful) return throwAway(k_->PlaceHit[p]);
        }
        return false;
    }
    bool kebabPlate() {
        const KitchenMenuDish* d = wantedPlate();
        if (!d) return false;
        for (int i = 0; i < d->foodCount; ++i) {
            const int f = d->foods[i];
            if (k_->WorkHolds[f]) continue;
            if (k_->HoldingCount[f] > 0) return tap(k_->HoldingHit[f]), true;
            bool onGrill = false;
            for (int s = 0; s < k_->GrillNum; ++s) {
                if (k_->GrillFood[s] != f) continue;
                if (k_->Grill[s].state == SlotRipe) return tap(k_->GrillHit[s]), true;
                onGrill = true;
            }
            if (!onGrill)
                for (int s = 0; s < k_->GrillNum; ++s)
                    if (k_->Grill[s].state == SlotEmpty) return tap(k_->PileHit[f]), true;
        }
        return false;
    }
    bool beer() {
        if (!wants(kDishBeer) || k_->BucketState != SlotEmpty || !k_->BucketHit) return false;
        for (int g = 0; g < k_->GlassNum; ++g)
            if (k_->GlassState[g] != SlotEmpty) return false;
        tap(k_->BucketHit);
        return true;
    }
    bool pumpkin() {
        for (int p = 0; p < k_->PlaceNum; ++p) {
            if (k_->PlaceState[p] != SlotRipe || wants(k_->PlaceDish[p])) continue;
            if (!k_->PlaceMushroom[p] && (wants(2) || wants(4)))
                return tap(k_->PileHit[kFoodMushroom]), true;
            if (!k_->PlaceChili[p] && (wants(3) || wants(4)))
                return tap(k_->PileHit[kFoodChili]), true;
        }
        bool any = false;
        for (int d = 1; d <= 4; ++d) any = any || wants(d);
        bool free = false;
        for (int p = 0; p < k_->PlaceNum; ++p) free = free || k_->PlaceState[p] == SlotEmpty;
        if (!any || !free) return false;
        for (int o = 0; o < k_->OvenNum; ++o)
            if (k_->OvenState[o] == SlotEmpty) return tap(k_->OvenHit[o]), true;
        return false;
    }
};

// The first food is left to burn; then the player plays, and midway both
// rescue hooks run and props 5 and 7 are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameScene_7_Kebab* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameKebab);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    sbtest::TapCentre(h, kitchen->PileHit[0]);
    sbtest::WholeLevelPlan plan = sbtest::PlanFirstBurntInKitchen(
        result, kitchen->GrillRule, &kitchen->Grill[0],
        &kitchen->FryerElfNode[kKitchenGrill * GameSceneCommon::kElfSlots]);
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace kebab_player
