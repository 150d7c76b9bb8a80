// A scripted player that plays a whole level of the snowfield venue by
// taps, on the venue's set-up in SnowFixture.h.
#pragma once

#include "tests/src/party/snowfield/SnowFixture.h"
#include "tests/src/support/WholeLevel.h"

namespace snow_player {

using namespace snow;

// Plays by taps: serves what is wanted, sends unwanted dishes on, throws
// away what spoilt or what the wanted dish cannot use, and builds the first
// wanted dish: a dessert in the match vessel, or a plated dish from its
// recipe (main food through an oven, flavour, side through the timing game
// and its vessel, then the magic).
class SnowPlayer {
public:
    SnowPlayer(engine::testing::Harness& h, GameScene* scene, PartySnowfield* s)
        : h_(h), scene_(scene), s_(s) {}
    void play() {
        if (serve() || spoilt()) return;
        if (dessert()) return;
        plated();
    }
    int served = 0;
    int thrown = 0;

private:
    void tap(engine::Node* n) {
        if (n) h_.tap(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    void trash(engine::Node* n) {
        tap(n);
        h_.step();
        tap(n);
        ++thrown;
    }
    bool wants(int dish) const { return dish >= 0 && scene_->BoolPeopleNeedFood(dish); }
    bool serve() {
        if (s_->TableDishId >= 0) {
            if (wants(s_->TableDishId)) ++served;
            const int before = s_->TableDishId;
            tap(s_->TableDishHit);
            if (s_->TableDishId == before) trash(s_->TableDishHit);
            return true;
        }
        for (int j = 0; j < s_->PlateNum; ++j)
            if (wants(s_->PlateDishId[j])) return ++served, tap(s_->PlateHit[j]), true;
        if (s_->MatchDishId >= 0 && wants(s_->MatchDishId))
            return ++served, tap(s_->MatchVesselHit), true;
        return false;
    }
    bool spoilt() {
        for (int i = 0; i < s_->OvenNum; ++i)
            if (s_->Oven[i].OvenFoodState == kFoodBad) return trash(s_->Oven[i].hit), true;
        if (s_->SideOrderState == kFoodBad) return trash(s_->SidePileHit), true;
        return false;
    }
    bool dessert() {
        for (int d = kFirstDessert; d < kDishCount; ++d) {
            if (!wants(d)) continue;
            int need[kGroup] = {};
            for (int f = 0; f < 4 && kDishFoods[d][f] >= 0; ++f) ++need[kDishFoods[d][f] - 12];
            int have[kGroup] = {};
            for (int m : s_->MatchFoodId)
                if (m >= 0) ++have[m];
            bool fits = true;
            for (int g = 0; g < kGroup; ++g) fits = fits && have[g] <= need[g];
            if (!fits) return trash(s_->MatchVesselHit), true;
            for (int g = 0; g < kGroup; ++g)
                if (have[g] < need[g]) return tap(s_->MatchPileHit[g]), true;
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
            if (s_->TableMaterialId[place] >= 0 && s_->TableMaterialId[place] != r[place])
                return trash(s_->TablePlaceHit[place]), true;
        if (s_->TableMaterialId[0] < 0 && main(r[0])) return true;
        if (s_->TableMaterialId[1] < 0) return tap(s_->FlavourPileHit[r[1]]), true;
        if (s_->TableMaterialId[2] < 0) return side(r[2]);
        if (s_->TableMaterialId[0] >= 0) return tap(s_->MagicPileHit[r[3]]), true;
        return false;
    }
    bool main(int food) {
        for (int i = 0; i < s_->OvenNum; ++i)
            if (s_->Oven[i].OvenFoodState == kFoodGood && s_->Oven[i].OvenFoodId == food)
                return tap(s_->Oven[i].hit), true;
        for (int i = 0; i < s_->OvenNum; ++i)
            if (s_->Oven[i].OvenFoodId == food) return false;  // still cut
        for (int i = 0; i < s_->OvenNum; ++i)
            if (s_->Oven[i].OvenFoodState == kFoodGood) return trash(s_->Oven[i].hit), true;
        return tap(s_->MainPileHit[food]), true;
    }
    bool side(int k) {
        if (s_->SideVesselNum[k] > 0) return tap(s_->VesselHit[k]), true;
        const int state = s_->SideOrderState;
        if (state == kFoodGood || state == kFoodNull) return tap(s_->SidePileHit), true;
        if (state == kFoodUnripe && s_->SideTimingBar->isVisible() &&
            PartySnowfieldLevel::SideAt(s_->SideMarker->getPosition().x) == k)
            return tap(s_->SidePileHit), true;
        return false;
    }

    engine::testing::Harness& h_;
    GameScene* scene_;
    PartySnowfield* s_;
};

// A snowfield level runs on its clock; its target counts the dishes served.
inline void PlayByTaps(engine::testing::Harness& h, sbtest::WholeLevelResult& result) {
    GameScene* level = sbtest::StartWholeLevel(h, result);
    ASSERT_NE(level, nullptr);
    PartySnowfield* kitchen = level->GameSnowfield;
    ASSERT_NE(kitchen, nullptr);
    SnowPlayer player(h, level, kitchen);
    sbtest::EndWholeLevel(result, player,
                          sbtest::PlayWholeLevel(h, player, sbtest::PlanFromTheStart()));
}

}  // namespace snow_player
