// The Barbecue house's level set-up and a scripted player that plays a
// whole level of it by taps.
#pragma once

#include "data/GameScaneData.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace sbtest {

// Level index 2 of the Barbecue house, its first eight foods and every
// kitchen open.
inline void SetUpBarbecueHouse() {
    ApplyRestaurantSetup({7, 8, 12, 2, {"SceneGoodsPlist", "SceneGoodsPlist2", "SceneTablePlist"}});
}

}  // namespace sbtest

namespace barbecue_player {

using namespace barbecue;

// A player that taps the kitchen's elements at their world centres: it
// serves what is wanted, grills meat to the wanted doneness and adds the
// sides, parks plates nobody wants yet on the holding plates, bakes steak
// batches onto steak plates with garnishes, pours wine, taps empty piles to
// refill them and throws away what burnt or can no longer be wanted.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameScene_8_Barbecue> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (burntAway() || serve() || mainPlate() || steakPlate() || wine()) return;
    }
    int parked = 0;
    int refills = 0;
    int kinds[3] = {};  // grill plates, wine, steak plates served

private:
    // A pile tap; an empty pile is tapped to refill it.
    bool pile(int p) {
        if (k_->PileStock[p] <= 0) {
            if (k_->PileRefillState[p] == 0) return false;
            refills += 1;
        }
        tap(k_->PileSprite[p]);
        return true;
    }
    static int sidesOf(int dish) {
        for (int m = 0; m < 8; ++m)
            if (kMainPlateDish[m][0] == dish || kMainPlateDish[m][1] == dish) return m;
        return -1;
    }
    static int donenessOf(int dish) {
        for (const auto& row : kMainPlateDish)
            if (row[1] == dish) return 2;
        return 1;
    }
    int plateSides() const {
        return (k_->PlateSide[0] ? 1 : 0) | (k_->PlateSide[1] ? 2 : 0) | (k_->PlateSide[2] ? 4 : 0);
    }
    // A wanted grill dish the main plate can still become, or -1.
    int mainTarget() const {
        for (int d = 0; d < 16; ++d) {
            if (!wants(d)) continue;
            bool held = false;
            for (int p = 0; p < k_->HoldNum; ++p) held = held || k_->HoldDishId[p] == d;
            if (held) continue;
            if (!k_->PlateMeat) return d;
            if (donenessOf(d) == k_->PlateDoneness && (plateSides() & ~sidesOf(d)) == 0) return d;
        }
        return -1;
    }
    bool burntAway() {
        if (throwAwayBurnt(k_->Grill, k_->GrillNum, k_->GrillHit)) return true;
        if (k_->SteakOvenState == SlotBurnt) return throwAway(k_->SteakOvenHit);
        return false;
    }
    bool serve() {
        for (int g = 0; g < k_->GlassNum; ++g)
            if (k_->GlassState[g] == SlotRipe && wants(kDishWine))
                return ++kinds[1], serveAt(k_->GlassHit[g]);
        for (int p = 0; p < k_->HoldNum; ++p)
            if (wants(k_->HoldDishId[p])) return ++kinds[0], serveAt(k_->HoldHit[p]);
        if (wants(k_->PlateDishId)) return ++kinds[0], serveAt(k_->PlateHit);
        if (wants(k_->SteakPlateDishId)) return ++kinds[2], serveAt(k_->SteakPlateHit);
        return false;
    }
    bool mainPlate() {
        const int dish = mainTarget();
        if (k_->PlateMeat && dish < 0) {
            // Nobody can want this plate now: park it, or throw it away.
            for (int p = 0; p < k_->HoldNum; ++p)
                if (k_->HoldDishId[p] == -1 && k_->PlateDishId >= 0) {
                    ++parked;
                    tap(k_->PlateHit);
                    return true;
                }
            return throwAway(k_->PlateHit);
        }
        if (dish < 0) return false;
        if (!k_->PlateMeat) {
            const int doneness = donenessOf(dish);
            bool cooking = false;
            for (int s = 0; s < k_->GrillNum; ++s) {
                if (!k_->GrillBusy[s]) continue;
                if (k_->Grill[s].state == SlotRipe && k_->GrillDoneness[s] == doneness)
                    return tap(k_->GrillHit[s]), true;
                cooking = cooking || k_->GrillDoneness[s] < doneness;
            }
            return cooking ? false : pile(kPileMeat);
        }
        const int missing = sidesOf(dish) & ~plateSides();
        for (int side = 0; side < 3; ++side)
            if (missing >> side & 1) return pile(side + 1);
        return false;
    }
    int steakTarget() const {
        int steaks = 0;
        for (bool s : k_->SteakPlateSlot) steaks += s ? 1 : 0;
        for (int d = kFirstSteakDish; d < kDishCount; ++d) {
            const int need = (d - kFirstSteakDish) / 4 + 1, garnish = (d - kFirstSteakDish) % 4;
            if (!wants(d) || steaks > need) continue;
            if ((k_->SteakPlateGarnish[0] && !(garnish & 1)) ||
                (k_->SteakPlateGarnish[1] && !(garnish & 2)))
                continue;
            return d;
        }
        return -1;
    }
    bool steakPlate() {
        const int dish = steakTarget();
        const bool holds =
            k_->SteakPlateSlot[0] || k_->SteakPlateGarnish[0] || k_->SteakPlateGarnish[1];
        if (dish < 0) return holds ? throwAway(k_->SteakPlateHit) : false;
        const int need = (dish - kFirstSteakDish) / 4 + 1, garnish = (dish - kFirstSteakDish) % 4;
        int steaks = 0;
        for (bool s : k_->SteakPlateSlot) steaks += s ? 1 : 0;
        if (steaks < need) {
            if (k_->PileStock[kPileSteaks] > 0) return tap(k_->PileSprite[kPileSteaks]), true;
            if (k_->SteakOvenState == SlotRipe) return tap(k_->SteakOvenHit), true;
            if (k_->SteakOvenState == SlotEmpty) return tap(k_->SteakPile), true;
            return false;
        }
        if ((garnish & 1) && !k_->SteakPlateGarnish[0]) return pile(kFoodGarnishA);
        if ((garnish & 2) && !k_->SteakPlateGarnish[1]) return pile(kFoodGarnishB);
        return false;
    }
    bool wine() {
        if (!wants(kDishWine)) return false;
        for (int g = 0; g < k_->GlassNum; ++g)
            if (k_->GlassState[g] != SlotEmpty) return false;
        return pile(kPileWine);
    }
};

// Level 30, whose customers order every kind. The first meat is left to
// burn; then the player plays, and midway both rescue hooks run and the
// fryer elf and the auto refill come on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    LoadingStaticData.LevelId = 30;
    GameScene_8_Barbecue* kitchen =
        sbtest::StartKitchenLevel(h, result, &GameScene::GameBarbecue, 150);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    const int make = kitchen->KitchenInfo[kKitchenGrill][DataReadGame::SlotMakeTime];
    const int bad = kitchen->KitchenInfo[kKitchenGrill][DataReadGame::SlotBadTime];
    sbtest::TapCentre(h, kitchen->PileSprite[kPileMeat]);
    sbtest::WholeLevelPlan plan;
    plan.burntFrame = sbtest::BurntFrame(make + kWellDoneSeconds, bad, 0.3);
    plan.burnt = [&] { return kitchen->Grill[0].state == SlotBurnt; };
    plan.propsAfter = 30;
    plan.props = [&] {
        sbtest::SwitchOnRescuesAndProps(result.level, {1, 2}, {KitchenFrame::kPropFryerElf, 9});
        result.tallies["fryer elf shown"] =
            kitchen->FryerElfNode[kElfOven * GameSceneCommon::kElfSlots] != nullptr;
    };
    plan.maxSeconds = 900;
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
    GameInfoStateData.PropBoolUse[9] = false;
    result.tallies["refills"] = player.refills;
    result.tallies["parked"] = player.parked;
    result.tallies["grill plates served"] = player.kinds[0];
    result.tallies["wine served"] = player.kinds[1];
    result.tallies["steak plates served"] = player.kinds[2];
}

}  // namespace barbecue_player
