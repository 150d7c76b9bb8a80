// A scripted player that plays a whole level of the snowfield venue by
// taps, on the venue's set-up in SnowFixture.h.
#pragma once

#include "tests/src/party/snowfield/SnowFixture.h"
#include "tests/src/support/PlayerSteps.h"
#include "tests/src/support/WholeLevel.h"

namespace snow_player {

using namespace snow;

// Plays by taps: serves what is wanted, sends unwanted dishes on, throws
// away what spoilt or what the wanted dish cannot use, and builds the first
// wanted dish: a dessert in the match vessel, or a plated dish from its
// recipe (main food through an oven, flavour, side through the timing game
// and its vessel, then the magic).
class SnowPlayer : public sbtest::KitchenPlayer<PartySnowfield> {
public:
    using KitchenPlayer::KitchenPlayer;

    void play() {
        if (serve() || spoilt()) return;
        if (dessert()) return;
        plated();
    }

private:
    bool serve() {
        if (k_->TableDishId >= 0) {
            if (wants(k_->TableDishId)) ++served;
            const int before = k_->TableDishId;
            tap(k_->TableDishHit);
            if (k_->TableDishId == before) throwAway(k_->TableDishHit);
            return true;
        }
        for (int j = 0; j < k_->PlateNum; ++j)
            if (wants(k_->PlateDishId[j])) return serveAt(k_->PlateHit[j]);
        if (k_->MatchDishId >= 0 && wants(k_->MatchDishId)) return serveAt(k_->MatchVesselHit);
        return false;
    }
    bool spoilt() {
        for (int i = 0; i < k_->OvenNum; ++i)
            if (k_->Oven[i].OvenFoodState == kFoodBad) return throwAway(k_->Oven[i].hit);
        if (k_->SideOrderState == kFoodBad) return throwAway(k_->SidePileHit);
        return false;
    }
    bool dessert() {
        for (int d = kFirstDessert; d < kDishCount; ++d) {
            if (!wants(d)) continue;
            int need[kGroup] = {};
            for (int f = 0; f < 4 && kDishFoods[d][f] >= 0; ++f) ++need[kDishFoods[d][f] - 12];
            int have[kGroup] = {};
            for (int m : k_->MatchFoodId)
                if (m >= 0) ++have[m];
            bool fits = true;
            for (int g = 0; g < kGroup; ++g) fits = fits && have[g] <= need[g];
            if (!fits) return throwAway(k_->MatchVesselHit);
            for (int g = 0; g < kGroup; ++g)
                if (have[g] < need[g]) return tap(k_->MatchPileHit[g]), true;
        }
        return false;
    }
    bool plated() {
        for (int d = 0; d < kRecipeCount; ++d)
            if (wants(d)) return build(kRecipes[d]);
        return false;
    }
    bool build(const int (&r)[4]) {
        for (int place = 0; place < kSides; ++place)
            if (k_->TableMaterialId[place] >= 0 && k_->TableMaterialId[place] != r[place])
                return throwAway(k_->TablePlaceHit[place]);
        if (k_->TableMaterialId[0] < 0 && main(r[0])) return true;
        if (k_->TableMaterialId[1] < 0) return tap(k_->FlavourPileHit[r[1]]), true;
        if (k_->TableMaterialId[2] < 0) return side(r[2]);
        if (k_->TableMaterialId[0] >= 0) return tap(k_->MagicPileHit[r[3]]), true;
        return false;
    }
    bool main(int food) {
        for (int i = 0; i < k_->OvenNum; ++i)
            if (k_->Oven[i].OvenFoodState == kFoodGood && k_->Oven[i].OvenFoodId == food)
                return tap(k_->Oven[i].hit), true;
        for (int i = 0; i < k_->OvenNum; ++i)
            if (k_->Oven[i].OvenFoodId == food) return false;  // still cut
        for (int i = 0; i < k_->OvenNum; ++i)
            if (k_->Oven[i].OvenFoodState == kFoodGood) return throwAway(k_->Oven[i].hit);
        return tap(k_->MainPileHit[food]), true;
    }
    bool side(int k) {
        if (k_->SideVesselNum[k] > 0) return tap(k_->VesselHit[k]), true;
        const int state = k_->SideOrderState;
        if (state == kFoodGood || state == kFoodNull) return tap(k_->SidePileHit), true;
        if (state == kFoodUnripe && k_->SideTimingBar->isVisible() &&
            PartySnowfieldLevel::SideAt(k_->SideMarker->getPosition().x) == k)
            return tap(k_->SidePileHit), true;
        return false;
    }
};

// A snowfield level runs on its clock; its target counts the dishes served.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    PartySnowfield* kitchen = sbtest::StartKitchenLevel(h, result, &GameScene::GameSnowfield);
    ASSERT_NE(kitchen, nullptr);
    SnowPlayer player(h, result.level, kitchen);
    sbtest::EndWholeLevel(result, player,
                          sbtest::PlayWholeLevel(h, player, sbtest::PlanFromTheStart()));
}

}  // namespace snow_player
