// A scripted player that plays a whole level of the coffee shop by taps,
// on the house's set-up in CoffeeFixture.h.
#pragma once

#include "tests/src/restaurants/coffee/CoffeeFixture.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/WholeLevel.h"

namespace coffee_player {

using namespace coffee;

// A player that taps the kitchen's hit sprites: it serves what is wanted,
// builds the wanted drinks by their recipes, bakes breads, puts desserts
// together, and throws away what nobody wants or what thawed.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameSceneCoffee> {
public:
    using KitchenPlayer::KitchenPlayer;

    // Each call acts through the first helper that returns true and skips the rest, so the order
    // is a priority: finished dishes leave before new ones are begun. A helper that only has to
    // wait for a machine returns false, which lets the ones after it use the time.
    void play() {
        if (serve() || thawed() || unwantedParked() || dessert() || bread() || drink()) return;
    }

private:
    bool parked(int dish) const {
        for (int p = 0; p < kPlaces; ++p)
            if (k_->PlateWork->PlateFoodId[p] == dish) return true;
        return false;
    }
    // Indexed by dish id, with an empty entry for 0 because drinks run from 1 to 8. The first
    // ingredient must be the cup, and the rest must stay in pouring order, since targetOf() and
    // drink() replay them one at a time through NextCupState.
    static const std::vector<int>& recipe(int dish) {
        static const std::vector<int> kRecipes[9] = {
            {},
            {kIngMug, kIngCocoa, kIngFood3},
            {kIngMug, kIngCocoa, kIngMilk},
            {kIngMug, kIngCocoa, kIngFood3, kIngChocolate},
            {kIngMug, kIngMilk, kIngMatcha},
            {kIngGlass, kIngIce, kIngCocoa, kIngFood3},
            {kIngGlass, kIngIce, kIngCocoa, kIngMilk},
            {kIngGlass, kIngIce, kIngCocoa, kIngFood3, kIngChocolate},
            {kIngGlass, kIngIce, kIngMilk, kIngMatcha},
        };
        return kRecipes[dish];
    }
    bool serve() {
        CoffeeGoodsPlateWork* plate = k_->PlateWork;
        if (wants(plate->ClickGetMainFoodIDPeople())) return serveAt(plate->PlateHit);
        for (int p = 0; p < kPlaces; ++p)
            if (wants(plate->PlateFoodId[p])) return serveAt(plate->HoldingHit[p]);
        if (wants(k_->Dessert->PlateFoodId)) return serveAt(k_->Dessert->PlateHit);
        if (wants(kDishBread) && k_->Bread->ClickGetFoodIDPeople(0) >= 0)
            return serveAt(k_->Bread->BreadsHit);
        // The check above asks only about place 0. This loop covers a bread that lies further
        // along while place 0 is empty.
        for (int p = 1; p < kPlaces; ++p)
            if (wants(kDishBread) && k_->Bread->BoolCupFood[p] && !k_->Bread->BoolCupFood[0])
                return serveAt(k_->Bread->BreadsHit);
        return false;
    }
    // Vessel state 2 is thawed ice, while drink() takes state 1 as usable.
    bool thawed() {
        for (int v = 0; v < kPlaces; ++v)
            if (k_->IceKitchen->IceVesselState[v] == 2)
                return throwAway(k_->IceKitchen->VesselHit[v]);
        return false;
    }
    bool unwantedParked() {
        for (int p = 0; p < kPlaces; ++p) {
            const int dish = k_->PlateWork->PlateFoodId[p];
            if (dish >= 0 && !wants(dish)) return throwAway(k_->PlateWork->HoldingHit[p]);
        }
        return false;
    }
    bool dessert() {
        CoffeeGoodsKitchenDessert* d = k_->Dessert;
        // A bit mask of the kinds already on the plate: kinds 0 and 2 give 1 + 4 = 5.
        int on = 0;
        for (int kind = 0; kind < kDessertKinds; ++kind)
            if (d->PlateFoodKind[kind] == kind) on |= 1 << kind;
        int target = -1;
        // Kinds can only be added, so a target must contain everything in the mask: with 5 on the
        // plate only 5 and 7 qualify. The last match wins, so the highest wanted mask is built.
        for (int bits = 1; bits < 8; ++bits)
            if ((bits & on) == on && kDessertDish[bits] >= 0 && wants(kDessertDish[bits]))
                target = bits;
        if (target < 0) {
            if (on) return throwAway(d->PlateHit);
            return false;
        }
        // Works on the first missing kind only: take it from a vessel, else start the idle maker,
        // else return false and wait.
        for (int kind = 0; kind < kDessertKinds; ++kind) {
            if (!(target & (1 << kind)) || (on & (1 << kind))) continue;
            for (int j = 0; j < kPlaces; ++j)
                if (d->BoolVesselFood[kind][j]) return tap(d->VesselHit[kind]), true;
            if (d->State == FoodNull) return tap(d->MakerHit), true;
            return false;
        }
        return false;
    }
    // Bakes only when the oven is idle and no place holds a bread, so one batch is used up before
    // the next.
    bool bread() {
        if (!wants(kDishBread) || k_->Bread->State != FoodNull) return false;
        for (int p = 0; p < kPlaces; ++p)
            if (k_->Bread->BoolCupFood[p]) return false;
        return tap(k_->Bread->OvenHit), true;
    }
    // The wanted drink the cup on the plate can still become, or -1.
    int targetOf(int mug, int glass) const {
        // A parked dish is not begun a second time, but a cup already on the plate may still go on
        // towards it.
        for (int dish = 1; dish <= 8; ++dish) {
            if (!wants(dish) || (parked(dish) && mug < 0 && glass < 0)) continue;
            if (mug < 0 && glass < 0) return dish;
            // Replay the recipe: the cup is on its way when a prefix gives its id.
            const std::vector<int>& r = recipe(dish);
            const bool isMug = r[0] == kIngMug;
            if (isMug != (mug >= 0)) continue;
            const CupKind& cup = isMug ? kMug : kGlass;
            int state = 0;
            // The state is compared before each ingredient is added, and i runs to r.size() so
            // that the finished drink is compared too. For dish 1, with three ingredients, the
            // checks at i = 1, 2 and 3 see the bare mug, the mug with cocoa and the full drink.
            for (size_t i = 1; i <= r.size(); ++i) {
                if (state == (isMug ? mug : glass)) return dish;
                if (i < r.size()) state = NextCupState(cup, state, r[i]);
            }
        }
        return -1;
    }
    bool drink() {
        CoffeeGoodsPlateWork* plate = k_->PlateWork;
        const int mug = plate->MugCombId, glass = plate->GlassCombId;
        const int target = targetOf(mug, glass);
        // No wanted drink can grow from the cup on the plate, so it is thrown away to free the
        // plate.
        if (target < 0) {
            if (mug >= 0 || glass >= 0) return throwAway(plate->PlateHit);
            return false;
        }
        const std::vector<int>& r = recipe(target);
        if (mug < 0 && glass < 0) return tap(k_->SideOrder->PileHit[r[0] - kFlagPile]), true;
        const CupKind& cup = mug >= 0 ? kMug : kGlass;
        int state = 0;
        size_t i = 1;
        // Replays the recipe until it reaches the cup's state, which leaves i at the next
        // ingredient. For dish 2 with cocoa already in the mug, one step is replayed and r[2], the
        // milk, comes next.
        while (i < r.size() && state != (mug >= 0 ? mug : glass))
            state = NextCupState(cup, state, r[i++]);
        if (i >= r.size()) return false;  // finished: served above or waiting
        const int next = r[i];
        // Cocoa and ice come from machines, so a ready portion is used first and a machine is
        // started only when there is none; the other ingredients are tapped straight from their
        // piles.
        if (next == kIngCocoa) {
            for (int c = 0; c < kPlaces; ++c)
                if (k_->Cocoa->BoolCupFood[c]) return tap(k_->Cocoa->CupsHit), true;
            if (k_->Cocoa->State == FoodNull) return tap(k_->Cocoa->MachineHit), true;
            return false;
        }
        if (next == kIngIce) {
            for (int v = 0; v < kPlaces; ++v)
                if (k_->IceKitchen->IceVesselState[v] == 1)
                    return tap(k_->IceKitchen->VesselHit[v]), true;
            // Any busy place among the first MakerNum means ice is on its way, so the maker is not
            // tapped again.
            for (int s = 0; s < kPlaces; ++s)
                if (s < k_->IceKitchen->MakerNum && k_->IceKitchen->MakerState[s] != FoodNull)
                    return false;
            return tap(k_->IceKitchen->MakerHit), true;
        }
        return tap(k_->SideOrder->PileHit[next - kFlagPile]), true;
    }
};

// The first ice is left to thaw; midway both rescue hooks run and the ice
// and instant-cook props are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameSceneCoffee* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameCoffee);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    // Tapped before the player takes over, so that vessel 0 gets the ice whose thawing plan.burnt
    // looks for.
    sbtest::TapCentre(h, kitchen->IceKitchen->MakerHit);
    sbtest::WholeLevelPlan plan;
    plan.burntFrame =
        sbtest::BurntFrame(kitchen->IceKitchen->MakeTime, kitchen->IceKitchen->BadTime, 0.12);
    plan.burnt = [&] { return kitchen->IceKitchen->IceVesselState[0] == 2; };
    plan.props = [&] {
        sbtest::SwitchOnRescuesAndProps(
            result.level, {2, 3}, {GoodsParentLayer::kIceProp, StationScene::kPropInstantCook});
    };
    plan.propsAfter = 30;
    plan.maxSeconds = 600;
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace coffee_player
