// The SandWich house's level set-up and a scripted player that plays a
// whole level of it by taps.
#pragma once

#include "restaurants/sandwich/GameSceneSandWich.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace sbtest {

// Level index 2 of the SandWich house, its first eleven foods and five
// kitchens open.
inline void SetUpSandWichHouse() {
    ApplyRestaurantSetup({5, 11, 5, 2, {}});
}

}  // namespace sbtest

namespace sandwich_player {

using namespace sandwich;

// A player that taps the kitchen's hit sprites: it serves what is wanted,
// builds burritos, sandwiches and salads towards wanted dishes, keeps the
// stove fed and throws away what burnt, spoilt or nobody can want.
class ScriptedPlayer : public sbtest::KitchenPlayer<GameSceneSandWich> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (burntAway() || serve() || build(1) || build(2) || salad()) return;
    }

private:
    // What burnt on the stove or spoilt on a salad plate.
    bool burntAway() {
        if (throwAwayBurnt(k_->Stove, k_->StoveNum, k_->StoveHit)) return true;
        for (int p = 0; p < k_->PlateNum; ++p)
            if (k_->SaladPlateState[p] == 2) return throwAway(k_->PlateHit[p]);
        return false;
    }
    bool serve() {
        for (int kind : {1, 2})
            for (int v = 0; v < k_->VesselNum[kind]; ++v)
                if (wants(k_->VesselDish[kind][v])) return serveAt(k_->VesselHit[kind][v]);
        for (int p = 0; p < k_->PlateNum; ++p)
            if (wants(k_->GetFoodsMenuNeedId(4, p))) return serveAt(k_->PlateHit[p]);
        return false;
    }
    // The wanted dish of a kind that vessel 0 can still become, or -1.
    int target(int kind) const {
        const bool* has = k_->VesselLayer[kind][0];
        const int first = kind == 1 ? 4 : 8;
        for (int d = first; d < first + 4; ++d) {
            const bool extra1 = (d - first) & 1, extra2 = (d - first) & 2;
            if ((has[2] && !extra1) || (has[3] && !extra2)) continue;
            if (wants(d)) return d;
        }
        return -1;
    }
    bool build(int kind) {
        if (k_->VesselNum[kind] == 0) return false;
        const bool* has = k_->VesselLayer[kind][0];
        const int dish = target(kind);
        const int base = kind == 1 ? 0 : 4, main = kind == 1 ? 1 : 5;
        if (dish < 0) {
            if (has[1]) return throwAway(k_->VesselHit[kind][0]);
            return false;
        }
        if (!has[0]) return tap(k_->PileHit[base]), true;
        if (!has[1]) {
            for (int s = 0; s < k_->StoveNum; ++s)
                if (k_->Stove[s].state == SlotRipe && k_->StoveFood[s] == main)
                    return tap(k_->StoveHit[s]), true;
            for (int s = 0; s < k_->StoveNum; ++s)
                if (k_->Stove[s].state >= 0 && k_->StoveFood[s] == main) return false;
            return tap(k_->PileHit[main]), true;
        }
        const int first = kind == 1 ? 4 : 8;
        if (((dish - first) & 1) && !has[2]) return tap(k_->PileHit[kind == 1 ? 2 : 6]), true;
        if (((dish - first) & 2) && !has[3]) return tap(k_->PileHit[kind == 1 ? 3 : 7]), true;
        return false;
    }
    bool salad() {
        if (!k_->BoardHit || k_->SaladWorkState == 0) return false;
        int want = -1;
        for (int d = 0; d < 4 && want < 0; ++d)
            if (wants(d)) want = d;
        if (want < 0) return false;
        static constexpr int kMasks[4] = {0b011, 0b101, 0b110, 0b111};
        int mask = 0;
        for (int i = 0; i < 3; ++i) mask |= k_->SaladPick[i] ? 1 << i : 0;
        if ((mask & ~kMasks[want]) != 0) return throwAway(k_->BoardHit);
        for (int i = 0; i < 3; ++i)
            if ((kMasks[want] >> i & 1) && !k_->SaladPick[i]) return tap(k_->PileHit[8 + i]), true;
        for (int p = 0; p < k_->PlateNum; ++p)
            if (k_->SaladPlateState[p] == -1) return tap(k_->BoardHit), true;
        return false;
    }
};

// The first egg is left to burn; then the player plays, and midway the
// rescue hooks run and the fryer and ice elves are switched on.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameSceneSandWich* kitchen =
        sbtest::StartKitchenLevel(h, result, &GameScene::GameSandWich, 120);
    ASSERT_NE(kitchen, nullptr);
    ScriptedPlayer player(h, result.level, kitchen);
    sbtest::TapCentre(h, kitchen->PileHit[kFoodEgg]);
    sbtest::WholeLevelPlan plan;
    plan.burntFrame =
        sbtest::BurntFrame(kitchen->StoveRule[0].makeTime, kitchen->StoveRule[0].badTime);
    plan.burnt = [&] { return kitchen->Stove[0].state == SlotBurnt; };
    plan.props = [&] {
        sbtest::SwitchOnRescuesAndProps(result.level, {1, 3},
                                        {KitchenFrame::kPropFryerElf, kPropIceElf});
    };
    plan.maxSeconds = 600;
    sbtest::EndWholeLevel(result, player, sbtest::PlayWholeLevel(h, player, plan));
}

}  // namespace sandwich_player
