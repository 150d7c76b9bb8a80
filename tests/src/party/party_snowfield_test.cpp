// The snowfield venue: its dish prices, the build and its guards, the walk,
// the ovens, the stone table and its recipes, the failed dish, plates and
// the pet's dish, the match vessel, the side order's timing game and
// vessels, trash taps, rescues, and the pet's buff bar.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/GameScaneData.h"
#include "engine/base/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/party/DayBoundaries.h"
#include "tests/src/party/snowfield/SnowFixture.h"

namespace {

using namespace snow;
using sbtest::ReportingSnowfield;
using sbtest::SnowKnobs;

// Tests of customers, scene taps and the pet's clock call start() and use s and scene. The others
// build a level alone with standalone() and call its handlers directly. In both cases time moves
// only through h.advance, so timings are exact to the step.
class SnowfieldTest : public sbtest::SnowTest {};

// ---- building ---------------------------------------------------------------------

TEST_F(SnowfieldTest, EveryDishCostsItsFoodsAtOnePriceEach) {
    ASSERT_NE(start(), nullptr);
    constexpr int g = 7;
    // With one price for every food, a dish's price divided by 7 is the number of foods it is
    // charged for.
    for (int f = 0; f < kFoods; ++f) s->FoodInfo[f][DataReadGame::SlotGamePrice] = g;
    // Cleared first, so that prices left from the build cannot pass for the result of the call
    // below.
    for (int d = 0; d < kDishCount; ++d) GameScaneData.FoodPrice[d] = 0;
    s->ReadMenuFoodsPriceInit();
    for (int d = 0; d < kDishCount; ++d) {
        // Dishes 0 to 13 are charged for four foods: main, flavour, side and magic. The desserts
        // from 14 on are charged for the one, two or three match foods in them: dish 20 holds two,
        // so it costs 2 * 7 = 14.
        const int times = d <= 13 ? 4 : d <= 16 ? 1 : d <= 22 ? 2 : 3;
        EXPECT_EQ(GameScaneData.FoodPrice[d], times * g) << "dish " << d;
    }
}

TEST_F(SnowfieldTest, TheVenueIsBuiltByDayOrByNightWithItsPet) {
    for (const sbtest::DayBoundary& c : sbtest::kDayBoundaries) {
        // The clock has to be set before start(), because the venue settles day or night while it
        // is built, and the pet's wanted dish with it.
        clock.setSeconds(sbtest::SecondsAt(c));
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(s->BoolDayTime, c.day) << c.hour << ":" << c.minute;
        EXPECT_EQ(s->PartyId, 1);
        ASSERT_NE(s->PetHint, nullptr);
        // This has to be an ASSERT: front() on an empty child list would be undefined.
        ASSERT_EQ(s->PetHint->getChildrenCount(), 1u);
        auto* wanted = dynamic_cast<engine::Sprite*>(s->PetHint->getChildren().front());
        EXPECT_NE(frameOf(wanted).find(c.day ? "ComFoods_12" : "ComFoods_13"), std::string::npos)
            << "the pet's dish";
    }
}

TEST_F(SnowfieldTest, KitchenCountsAreClampedToTheLayoutAndNegativeTimesCountAsZero) {
    // The capture has to exist before standalone(), since the negative time is reported during the
    // build.
    engine::LogCapture logs;
    SnowKnobs knobs;
    knobs.ovens = 5;
    knobs.plates = 7;
    knobs.vessel = 4;
    knobs.ovenMake = -2;
    ReportingSnowfield* k = standalone(knobs);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->OvenNum, 3);
    EXPECT_EQ(k->PlateNum, 3);
    // The one vessel knob applies to all the sides, so a 4 is cut to 3 in each vessel.
    for (int side = 0; side < kSides; ++side) EXPECT_EQ(k->SideVesselFull[side], 3);
    EXPECT_EQ(k->OvenMakeTime, 0);
    EXPECT_TRUE(logs.contains("below 0"));
}

TEST_F(SnowfieldTest, SharedStationsAreBuiltWithTheFirstUnlockedFoodOfTheirGroup) {
    // Only main food 1, flavour 0, side 0, magic 1 and match food 13.
    std::vector<bool> unlocked(kFoods, false);
    // The index runs through the groups in threes: main foods from 0, flavours from 3, sides from
    // 6, magic from 9 and match foods from 12. So 10 is magic 1 and 13 is match food 1.
    for (int f : {1, 3, 6, 10, 13}) unlocked[f] = true;
    ReportingSnowfield* k = standalone({}, unlocked);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->MainPileHit[0], nullptr);
    ASSERT_NE(k->MainPileHit[1], nullptr);
    EXPECT_EQ(k->OvenNum, 3) << "the ovens";
    ASSERT_NE(k->Oven[0].hit, nullptr);
    k->ClickMainFoodsOven(1);
    // Food 1 lands in oven 0: a food takes the first free oven, not the one with its own number.
    EXPECT_EQ(k->Oven[0].OvenFoodId, 1);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodUnripe);
    ASSERT_NE(k->TableDishHit, nullptr) << "the slab";
    ASSERT_NE(k->TableStone, nullptr);
    fill(k, 1, 0, 0);
    k->ClickMagicFoods(1);
    h.advance(0.2);
    EXPECT_EQ(k->TableDishId, kFailDish);
    EXPECT_TRUE(k->TableStone->isVisible());
    ASSERT_NE(k->MatchVessel, nullptr) << "the match vessel";
    k->ClickMatchFoods(1);
    // The handler takes the place within the group, not the food number: match food 1 is food 13,
    // and alone it makes dessert 14 + 1 = 15.
    EXPECT_EQ(k->MatchDishId, 15);
    EXPECT_EQ(k->MatchPileHit[0], nullptr);
    EXPECT_EQ(k->MagicPileHit[0], nullptr);
}

TEST_F(SnowfieldTest, LockedFoodsLeaveTheirPilesAndStationsOffTheTable) {
    std::vector<bool> unlocked(kFoods, true);
    // All main foods and all match foods are locked, but only the first side. Locking side 0 is
    // enough to keep the side pile off the table, even with sides 1 and 2 unlocked.
    for (int f : {0, 1, 2, 12, 13, 14, 6}) unlocked[f] = false;
    ReportingSnowfield* k = standalone({}, unlocked);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->OvenNum, 0);
    EXPECT_EQ(k->MatchVessel, nullptr);
    EXPECT_EQ(k->SidePile, nullptr);
    for (int g = 0; g < kGroup; ++g) {
        EXPECT_EQ(k->MainPileHit[g], nullptr);
        EXPECT_EQ(k->MatchPileHit[g], nullptr);
    }
    // The handlers are called although their piles were not built, so each has to return before it
    // uses a missing node, and leave its state at -1.
    k->ClickMainFoodsOven(0);
    k->ClickMatchFoods(0);
    k->ClickSideOrder();
    EXPECT_EQ(k->MatchDishId, -1);
    EXPECT_EQ(k->SideOrderState, -1);
}

TEST_F(SnowfieldTest, SlotsBeyondTheKitchenCountsShowTheirLockedPictures) {
    SnowKnobs knobs;
    knobs.ovens = 1;
    knobs.plates = 2;
    ReportingSnowfield* k = standalone(knobs);
    ASSERT_NE(k, nullptr);
    std::set<std::string> frames;
    for (engine::Node* child : k->TableSprite->getChildren())
        if (auto* sp = dynamic_cast<engine::Sprite*>(child)) frames.insert(sp->getSourceName());
    // The picture numbers count slots from 0: one oven leaves slots 1 and 2 locked, and two plates
    // leave slot 2.
    for (const char* locked : {"Clear_Knife_1.png", "Clear_Knife_2.png", "Clear_Table_2.png"}) {
        bool found = false;
        for (const std::string& f : frames) found = found || f.find(locked) != std::string::npos;
        EXPECT_TRUE(found) << locked;
    }
    k->ClickMainFoodsOven(0);
    k->ClickMainFoodsOven(1);
    EXPECT_EQ(k->Oven[0].OvenFoodId, 0);
    EXPECT_FALSE(k->Oven[1].busy) << "no second oven";
}

// ---- the ovens ------------------------------------------------------------------------

TEST_F(SnowfieldTest, ThreeOvensTakeThreeFoodsAndTheFourthTapOnlyGreysItsPile) {
    ReportingSnowfield* k = standalone();
    for (int food : {0, 1, 2}) k->ClickMainFoodsOven(food);
    // The fourth tap repeats food 0 while every oven is busy. No oven may change: each still holds
    // the food with its own number, because the taps came in that order.
    k->ClickMainFoodsOven(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k->Oven[i].OvenFoodId, i);
        EXPECT_EQ(k->Oven[i].OvenFoodState, kFoodUnripe);
    }
}

TEST_F(SnowfieldTest, AFoodRipensAfterMakeTimeAndSpoilsOverBadTimeInTwoHalves) {
    ReportingSnowfield* k = standalone();  // MakeTime 5, BadTime 8
    k->ClickMainFoodsOven(0);
    k->ClickMainFoodsOven(1);
    // The turn to ripe falls a little after MakeTime, between 5.15 and 5.20 s. The later steps
    // count from there: 9.15 s is just before the half of BadTime, 13.15 s just before its end,
    // and 13.25 s just after it.
    h.advance(5.15);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodUnripe);
    h.advance(0.05);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodGood);
    EXPECT_NE(frameOf(k->Oven[1].sprite).find("Main_Foods_1_Ripe"), std::string::npos);
    h.advance(3.95);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodGood) << "blue half";
    h.advance(4.0);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodGood) << "dark-blue half";
    EXPECT_TRUE(k->reports.empty());
    h.advance(0.1);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodBad);
    EXPECT_NE(frameOf(k->Oven[1].sprite).find("Main_Foods_1_Bad"), std::string::npos);
    // A spoilt food reports 300 plus its oven's index. Both foods went in at the same moment, so
    // this also fixes the order, and shows that each reports just once.
    EXPECT_EQ(k->reports, (std::vector<int>{300, 301}));
}

TEST_F(SnowfieldTest, ARipeFoodGoesToTheMainPlaceOrStaysWhileItIsTaken) {
    ReportingSnowfield* k = standalone();
    k->ClickMainFoodsOven(0);
    k->ClickMainFoodsOven(2);
    h.advance(5.3);
    // The argument is the oven's index, not the food's: oven 1 holds food 2 here.
    k->OvenClickFoods(0);
    EXPECT_EQ(k->TableMaterialId[0], 0);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodNull);
    EXPECT_FALSE(k->Oven[0].busy);
    k->OvenClickFoods(1);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodGood) << "the place is taken: the food stays";
    EXPECT_TRUE(k->BoolMaterialShake[0]);
    h.advance(0.3);
    // This tap comes 0.3 s into the bounce. If it started the bounce anew, the place would still
    // shake at the check 0.2 s later; the first bounce is over by then, at 0.45 s.
    k->OvenClickFoods(1);
    EXPECT_TRUE(k->BoolMaterialShake[0]) << "one bounce at a time";
    h.advance(0.2);
    EXPECT_FALSE(k->BoolMaterialShake[0]) << "0.45 s";
    h.advance(10);
    // By now about 15.8 s have passed, beyond the 13.2 s at which both foods would have spoilt.
    // Only oven 1 reports, so emptying oven 0 must also stop its countdown.
    EXPECT_EQ(k->reports, (std::vector<int>{301})) << "the moved food's timers went with it";
}

TEST_F(SnowfieldTest, TheThawRescueCutsARipeFoodAgainAndEmptiesASpoiltOne) {
    ReportingSnowfield* k = standalone();
    k->ClickMainFoodsOven(0);
    h.advance(1);
    k->ClickMainFoodsOven(2);
    h.advance(4.3);  // oven 0 ripe at 5.18
    ASSERT_EQ(k->Oven[0].OvenFoodState, kFoodGood);
    // At 5.3 s oven 0 is ripe, while oven 1, filled a second later, is still being cut. The rescue
    // treats them differently: it restarts the first and does not touch the second.
    k->OverUsePropId(3);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodUnripe);
    EXPECT_EQ(k->Oven[0].OvenFoodId, 0);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodUnripe) << "still cut: left alone";
    // The new cut takes as long as a first one: still unripe 5.1 s after the rescue, ripe by 5.25
    // s.
    h.advance(5.1);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodUnripe) << "a full MakeTime again";
    h.advance(0.15);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodGood);
}

TEST_F(SnowfieldTest, WithTheIceElfARipeFoodNeverSpoilsAndInstantCookingSkipsTheCutting) {
    ReportingSnowfield* k = standalone();
    GameInfoStateData.PropBoolUse[PartyVenue::kPropIceElf] = true;
    k->ClickMainFoodsOven(0);
    // Without the elf the food would have spoilt at about 13.2 s, so 30 s leaves no doubt that the
    // countdown is stopped and not merely slowed.
    h.advance(30);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodGood);
    // Set between two taps on a level already built, so the prop has to be looked up at each tap.
    // Food 1 is then ripe with no time passing.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    k->ClickMainFoodsOven(1);
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodGood);
    EXPECT_TRUE(k->reports.empty());
}

// ---- the stone table ------------------------------------------------------------------

TEST_F(SnowfieldTest, TheMagicMixesTheDishOfItsRecipeOrTheFailedDish) {
    struct Case {
        int main, flavour, side, magic, dish;
    };
    // The magic is part of the recipe: main 0, flavour 0 and side 1 give dish 0 with magic 0, but
    // the failed dish with magic 1.
    const Case cases[] = {
        {0, 2, 1, 0, 12}, {1, 0, 0, 0, 13},        {0, 0, 1, 0, 0},         {2, 2, 2, 2, 9},
        {1, 2, 0, 2, 11}, {0, 0, 2, 2, kFailDish}, {0, 0, 1, 1, kFailDish},
    };
    for (const Case& c : cases) {
        ReportingSnowfield* k = standalone();
        mix(k, c.main, c.flavour, c.side, c.magic);
        EXPECT_EQ(k->TableDishId, c.dish) << c.main << c.flavour << c.side << c.magic;
        // The three places are main 0, flavour 1 and side 2. A mix empties them even when it
        // fails, so the foods of a failed dish are lost.
        for (int place = 0; place < kSides; ++place) EXPECT_EQ(k->TableMaterialId[place], -1);
        EXPECT_NE(frameOf(k->TableDish).find("ComFoods_" + std::to_string(c.dish)),
                  std::string::npos);
    }
}

TEST_F(SnowfieldTest, AMagicTapOnAnIncompleteTableOrDuringAMixUsesNothing) {
    ReportingSnowfield* k = standalone();
    // Place 1, the flavour, stays empty, so the mix must be refused without taking the two foods
    // that are there.
    k->TableMaterialId[0] = 0;
    k->TableMaterialId[2] = 1;
    k->ClickMagicFoods(0);
    h.advance(0.3);
    EXPECT_EQ(k->TableDishId, -1);
    EXPECT_EQ(k->TableMaterialId[0], 0);
    EXPECT_EQ(k->TableMaterialId[2], 1);
    EXPECT_FALSE(k->BoolMagicRun);
    // Two taps within 1/6 s: the second finds the mix running.
    k->TableMaterialId[1] = 0;
    k->ClickMagicFoods(0);
    h.advance(0.1);
    k->ClickMagicFoods(1);
    h.advance(0.2);
    // The dish tells which tap counted: with magic 1 the same three foods would have given the
    // failed dish.
    EXPECT_EQ(k->TableDishId, 0);
    h.advance(0.1);
    k->ClickMagicFoods(1);  // a dish on the slab
    EXPECT_FALSE(k->BoolMagicRun);
}

TEST_F(SnowfieldTest, WhileADishLiesOnTheSlabNoPlaceIsFilled) {
    ReportingSnowfield* k = standalone();
    mix(k, 0, 0, 1, 0);
    k->ClickFlavourFoods(1);
    k->SideVesselNum[0] = 1;
    // The portion must not leave the vessel when the slab is occupied, so the count is checked as
    // well as the place.
    k->SideClickFoods(0);
    EXPECT_EQ(k->TableMaterialId[1], -1);
    EXPECT_EQ(k->TableMaterialId[2], -1);
    EXPECT_EQ(k->SideVesselNum[0], 1);
}

TEST_F(SnowfieldTest, ADishNobodyWantsGoesToThePetOrTheFirstFreePlate) {
    struct Case {
        bool day;
        int dish;  // made by its recipe
        int plates;
        int taken;  // plates already holding a dish
        int plate;  // where it goes, -1 the pet, -2 it stays
    };
    // By day the pet takes dish 12 and by night dish 13. At the other time the same dish goes to a
    // plate like any other: with plate 0 taken, dish 13 by day lands on plate 1. The failed dish
    // stays even with three plates free.
    const Case cases[] = {
        {true, 12, 3, 0, -1},        {false, 12, 3, 0, 0}, {true, 13, 3, 1, 1},
        {false, 13, 3, 0, -1},       {true, 0, 2, 2, -2},  {true, 0, 0, 0, -2},
        {true, kFailDish, 3, 0, -2},
    };
    // Each row is main, flavour, side and magic, in the order that mix() takes them: for dish 12,
    // dish 13, dish 0 and the failed dish.
    const int recipe[][4] = {{0, 2, 1, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 2, 2}};
    for (const Case& c : cases) {
        SnowKnobs knobs;
        knobs.plates = c.plates;
        ReportingSnowfield* k = standalone(knobs, {}, c.day);
        for (int j = 0; j < c.taken; ++j) k->PlateDishId[j] = 5;
        const int* r = c.dish == 12   ? recipe[0]
                       : c.dish == 13 ? recipe[1]
                       : c.dish == 0  ? recipe[2]
                                      : recipe[3];
        mix(k, r[0], r[1], r[2], r[3]);
        ASSERT_EQ(k->TableDishId, c.dish);
        // The result is true only for a plate. It is false both when the pet eats the dish and
        // when the dish stays, so only the slab's dish id tells these two apart.
        const bool plated = k->AddComFoodsPlateVessel();
        EXPECT_EQ(plated, c.plate >= 0) << c.day << " " << c.dish;
        EXPECT_EQ(k->TableDishId, c.plate == -2 ? c.dish : -1) << c.day << " " << c.dish;
        if (c.plate >= 0) {
            EXPECT_EQ(k->PlateDishId[c.plate], c.dish);
            ASSERT_NE(k->PlateDish[c.plate], nullptr);
        }
        if (c.plate == -1) {
            ASSERT_NE(k->PetSmoke, nullptr);
            EXPECT_TRUE(k->PetSmoke->isVisible()) << "the pet eats";
            // The bar's refill takes time, so its full value is read after half a second.
            h.advance(0.5);
            EXPECT_FLOAT_EQ(k->PetBar->getPercentage(), 100.f);
        }
    }
}

TEST_F(SnowfieldTest, TheFailedDishBlocksTheTableUntilQuickTrashTapsThrowIt) {
    ReportingSnowfield* k = standalone();
    mix(k, 0, 0, 2, 2);
    ASSERT_EQ(k->TableDishId, kFailDish);
    const engine::Vec2 dish = centre(k->TableDishHit);
    // The result is true for a tap that is only counted, too, so it says that the tap hit
    // something, not that the thing was thrown away.
    EXPECT_TRUE(k->ClickDeleteTrash(dish));
    h.advance(0.5);  // the count is back to 0 after 0.25 s
    EXPECT_TRUE(k->ClickDeleteTrash(dish));
    EXPECT_EQ(k->TableDishId, kFailDish);
    h.advance(0.1);
    EXPECT_TRUE(k->ClickDeleteTrash(dish));
    EXPECT_EQ(k->TableDishId, -1);
    EXPECT_FALSE(k->TableStone->isVisible());
    // A thrown thing reports 200 plus its failure slot, and the dish on the slab has slot 11.
    EXPECT_EQ(k->reports, (std::vector<int>{211}));
}

TEST_F(SnowfieldTest, EachElementCountsItsOwnTrashTapsWithItsFailureSlot) {
    ReportingSnowfield* k = standalone();
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    k->ClickMainFoodsOven(0);
    k->ClickMainFoodsOven(1);
    k->ClickMainFoodsOven(2);
    // The timing game is skipped: the state is set by hand to what a running game has, and the
    // side is then created directly. Instant cooking makes it ready at once.
    k->SideOrderState = kFoodUnripe;
    k->SideOrderCreateFoods(2);
    k->ClickMatchFoods(0);
    k->ClickFlavourFoods(1);
    k->TableMaterialId[0] = 0;
    k->TableMaterialId[2] = 0;
    k->PlateDishId[2] = 3;
    struct Case {
        engine::Node* at;
        int slot;
    };
    const Case cases[] = {{k->Oven[2].hit, 2},
                          {k->SidePileHit, 3},
                          {k->MatchVesselHit, 7},
                          {k->TablePlaceHit[1], 9},
                          {k->PlateHit[2], 14}};
    for (const Case& c : cases) {
        // Cleared for each element, so the single report expected below shows that two taps on one
        // thing throw it away once, under its own slot.
        k->reports.clear();
        k->ClickDeleteTrash(centre(c.at));
        k->ClickDeleteTrash(centre(c.at));
        EXPECT_EQ(k->reports, (std::vector<int>{200 + c.slot})) << c.slot;
    }
    EXPECT_EQ(k->Oven[2].OvenFoodState, kFoodNull);
    EXPECT_EQ(k->SideOrderState, -1);
    EXPECT_EQ(k->MatchDishId, -1);
    EXPECT_EQ(k->TableMaterialId[1], -1);
    EXPECT_EQ(k->PlateDishId[2], -1);
}

// ---- the match vessel ----------------------------------------------------------------

TEST_F(SnowfieldTest, TheMatchVesselHoldsTheDessertOfItsSortedContents) {
    ReportingSnowfield* k = standalone();
    k->ClickMatchFoods(1);
    EXPECT_EQ(k->MatchDishId, 15);
    k->ClickMatchFoods(0);
    EXPECT_EQ(k->MatchDishId, 20);
    k->ClickMatchFoods(2);
    EXPECT_EQ(k->MatchDishId, 32);
    k->ClickMatchFoods(0);
    EXPECT_EQ(k->MatchDishId, 32) << "a fourth food is refused";
    // The foods are kept in the order they were tapped, 1, 0, 2. Only the dessert lookup sorts
    // them, so the order of taps does not change the dessert.
    EXPECT_EQ(k->MatchFoodId[0], 1);
    EXPECT_EQ(k->MatchFoodId[2], 2);
    // Every content of one to three foods makes a dessert of the table.
    std::set<int> desserts;
    // -1 is an empty place, and c is never empty, so no content is wholly empty. The 48
    // combinations, unsorted ones and gaps included, come down to 3 single foods, 6 pairs and 10
    // triples: 19 desserts, numbered from 14.
    for (int a = -1; a < 3; ++a)
        for (int b = -1; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                const int contents[3] = {a, b, c};
                const int d = PartySnowfieldLevel::MatchDessert(contents);
                EXPECT_GE(d, 14);
                desserts.insert(d);
            }
    EXPECT_EQ(desserts.size(), 19u);
}

// ---- the side order ------------------------------------------------------------------

TEST_F(SnowfieldTest, TheMarkerPicksTheSideByItsPlace) {
    struct Case {
        float x;
        int side;
    };
    // The limits belong to the side on their left: 70 is still side 0 and 140 still side 1.
    const Case cases[] = {{5, 0}, {70, 0}, {70.5f, 1}, {140, 1}, {140.5f, 2}, {205, 2}};
    for (const Case& c : cases) EXPECT_EQ(PartySnowfieldLevel::SideAt(c.x), c.side) << c.x;
    ReportingSnowfield* k = standalone();
    k->ClickSideOrder();
    EXPECT_TRUE(k->SideTimingBar->isVisible());
    // The marker waits 0.2 s at x 5, then crosses 200 units in 0.8 s. After 135 of them it is at 5
    // + 135 = 140, the last place of side 1.
    h.advance(0.2 + 0.8 * 135 / 200);  // on the way right, at x 140
    k->ClickSideOrder();
    EXPECT_EQ(k->SideOrderSideId, 1);
    EXPECT_FALSE(k->SideTimingBar->isVisible());
    // The stop also puts the marker back, so the next game starts from the left again.
    EXPECT_FLOAT_EQ(k->SideMarker->getPosition().x, kMarkerLeft);
}

TEST_F(SnowfieldTest, ASecondTapWithinTheFirstPauseFindsTheMarkerAtTheLeft) {
    ReportingSnowfield* k = standalone();
    k->ClickSideOrder();
    h.advance(0.1);
    k->ClickSideOrder();
    EXPECT_EQ(k->SideOrderSideId, 0);
    EXPECT_EQ(k->SideOrderState, kFoodUnripe);
}

TEST_F(SnowfieldTest, ASideIsReadyAfterMakeTimeAndSpoilsAfterBadTime) {
    ReportingSnowfield* k = standalone();  // MakeTime 4, BadTime 6
    k->ClickSideOrder();
    // The second tap comes with no time between, while the marker still waits at the left, so it
    // always picks side 0.
    k->ClickSideOrder();
    h.advance(4.15);
    EXPECT_EQ(k->SideOrderState, kFoodUnripe);
    h.advance(0.05);
    EXPECT_EQ(k->SideOrderState, kFoodGood);
    EXPECT_NE(frameOf(k->SidePile).find("Pile_Foods_End_0"), std::string::npos);
    h.advance(5.9);
    EXPECT_EQ(k->SideOrderState, kFoodGood);
    h.advance(0.15);
    EXPECT_EQ(k->SideOrderState, kFoodBad);
    // The side order uses the same numbering as the ovens, 300 plus its slot 3.
    EXPECT_EQ(k->reports, (std::vector<int>{303}));
    k->ClickSideOrder();
    EXPECT_EQ(k->SideOrderState, kFoodBad) << "a spoilt side only answers the trash taps";
}

TEST_F(SnowfieldTest, PouringFillsTheVesselToItsNumAndEachTapPutsOnePortionOnTheTable) {
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    ReportingSnowfield* k = standalone();  // vessels of 3
    k->ClickSideOrder();
    // The marker has gone 170 units from x 5 and stands at 175, beyond the limit of 140.
    h.advance(0.2 + 0.8 * 170 / 200);  // x 175: side 2
    k->ClickSideOrder();
    EXPECT_EQ(k->SideOrderState, kFoodGood) << "instant cooking: ready at the stop";
    EXPECT_EQ(k->SideOrderSideId, 2);
    k->ClickSideOrder();
    EXPECT_EQ(k->SideOrderState, -1);
    EXPECT_EQ(k->SideVesselNum[2], 3);
    k->SideClickFoods(2);
    k->SideClickFoods(2);  // the side place is taken: a bounce, the portion kept
    EXPECT_EQ(k->TableMaterialId[2], 2);
    EXPECT_EQ(k->SideVesselNum[2], 2);
    // The portion pictures count from 0, so with two portions left the pictures 0 and 1 show and 2
    // is hidden.
    EXPECT_TRUE(k->VesselPortion[2][1]->isVisible());
    EXPECT_FALSE(k->VesselPortion[2][2]->isVisible());
    k->TableMaterialId[2] = -1;
    k->SideClickFoods(2);
    EXPECT_EQ(k->SideVesselNum[2], 1);
    k->SideOrderState = kFoodUnripe;
    k->SideOrderCreateFoods(2);
    k->ClickSideOrder();
    // The vessel still held one portion. Pouring sets it to its full number and does not add to
    // it, which would have given 4.
    EXPECT_EQ(k->SideVesselNum[2], 3) << "full, not one more";
}

// ---- rescues and the pet ------------------------------------------------------------

TEST_F(SnowfieldTest, TheTrashRescueEmptiesSpoiltElementsAndEveryRescueFeedsThePet) {
    ReportingSnowfield* k = standalone();
    k->ClickMainFoodsOven(0);
    k->ClickSideOrder();
    k->ClickSideOrder();
    h.advance(5.3);
    k->ClickMainFoodsOven(1);
    h.advance(12);
    // At 17.3 s the first food has spoilt (about 13.2 s) and so has the side (about 10.2 s). The
    // food put in at 5.3 s ripened at about 10.5 s and would spoil only at about 18.5 s.
    ASSERT_EQ(k->Oven[0].OvenFoodState, kFoodBad);
    ASSERT_EQ(k->Oven[1].OvenFoodState, kFoodGood);
    ASSERT_EQ(k->SideOrderState, kFoodBad);
    k->OverUsePropId(2);
    EXPECT_EQ(k->Oven[0].OvenFoodState, kFoodNull);
    // Unlike the thaw rescue, this one leaves a ripe food as it is and does not cut it again.
    EXPECT_EQ(k->Oven[1].OvenFoodState, kFoodGood);
    EXPECT_EQ(k->SideOrderState, -1);
    h.advance(0.5);
    EXPECT_FLOAT_EQ(k->PetBar->getPercentage(), 100.f);
    // Gives the bar time to drain, so that the second reading of 100 comes from a new refill.
    h.advance(10);
    k->OverUsePropId(5);  // a kind without a rescue still feeds the pet
    h.advance(0.5);
    EXPECT_FLOAT_EQ(k->PetBar->getPercentage(), 100.f);
}

TEST_F(SnowfieldTest, ThePetsBarLightsAt27SecondsAndItsNuisanceStartsAt45) {
    ASSERT_NE(start(), nullptr);
    h.advance(26.9);
    EXPECT_FALSE(s->PetHungry);
    h.advance(0.2);
    EXPECT_TRUE(s->PetHungry);
    EXPECT_TRUE(s->PetLight->isVisible());
    EXPECT_TRUE(s->PetHint->isVisible());
    // The steps add up to 44.9 s here and 45.1 s after the next one, on either side of the start
    // at 45 s.
    h.advance(17.8);
    EXPECT_FALSE(scene->BoolPetSpeed);
    h.advance(0.2);
    EXPECT_TRUE(scene->BoolPetSpeed);
    EXPECT_FLOAT_EQ(scene->PeopleWaitSpeed, 0.5f);
    // Nothing on the table needs thawing here; the nuisance ends because every rescue also feeds
    // the pet.
    s->OverUsePropId(3);
    EXPECT_FALSE(scene->BoolPetSpeed) << "any rescue ends the nuisance";
}

TEST_F(SnowfieldTest, FeedingThePetRefillsItsBarAndRestartsTheCycle) {
    ASSERT_NE(start(), nullptr);
    h.advance(30);
    ASSERT_TRUE(s->PetHungry);
    s->AddPetProBuff();
    EXPECT_FALSE(s->PetHungry);
    EXPECT_FALSE(s->PetLight->isVisible());
    h.advance(0.5);
    EXPECT_FLOAT_EQ(s->PetBar->getPercentage(), 100.f);
    // This is 27.4 s after the feeding and the pet is still not hungry; it is by 27.6 s. So the
    // new 27 s start about half a second after the feeding, when the refill is done, and not at
    // the feeding itself.
    h.advance(26.9);
    EXPECT_FALSE(s->PetHungry);
    h.advance(0.2);
    EXPECT_TRUE(s->PetHungry);
}

// ---- the walk ------------------------------------------------------------------------

TEST_F(SnowfieldTest, TapsOnARipeFoodASidePortionOrTheSidePileLetTheEventGoOn) {
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    ASSERT_NE(start(), nullptr);
    tap(s->MainPileHit[0]);
    ASSERT_EQ(s->Oven[0].OvenFoodState, kFoodGood);
    s->SideVesselNum[1] = 2;
    // One event: the ripe food, a side portion, the side-order pile and a flavour pile.
    multiTap({centre(s->Oven[0].hit), centre(s->VesselHit[1]), centre(s->SidePileHit),
              centre(s->FlavourPileHit[0])});
    EXPECT_EQ(s->TableMaterialId[0], 0);
    EXPECT_EQ(s->TableMaterialId[2], 1);
    // One tap only starts the marker, with no side chosen yet, and the state already reads unripe.
    // Instant cooking acts only at the second tap.
    EXPECT_EQ(s->SideOrderState, kFoodUnripe);
    EXPECT_EQ(s->TableMaterialId[1], 0) << "the flavour pile after them all";
    // A flavour pile ends the event.
    s->TableMaterialId[1] = -1;
    multiTap({centre(s->FlavourPileHit[1]), centre(s->FlavourPileHit[2])});
    EXPECT_EQ(s->TableMaterialId[1], 1);
}

TEST_F(SnowfieldTest, ATapOnADishThatCannotGoAnywhereCountsATrashTap) {
    ASSERT_NE(start(), nullptr);  // two quick taps throw a thing away
    mix(s, 0, 0, 2, 2);
    ASSERT_EQ(s->TableDishId, kFailDish);
    tap(s->TableDishHit);
    EXPECT_EQ(s->TableDishId, kFailDish) << "no plate takes the failed dish";
    tap(s->TableDishHit);
    EXPECT_EQ(s->TableDishId, -1) << "thrown away by the second tap";
    // With every plate taken a dish nobody wants stays and counts the same way.
    for (int j = 0; j < s->PlateNum; ++j) s->PlateDishId[j] = 5;
    // This recipe makes dish 4, a proper dish, so only the lack of a free plate keeps it on the
    // slab.
    mix(s, 0, 0, 0, 1);
    tap(s->TableDishHit);
    EXPECT_EQ(s->TableDishId, 4);
    tap(s->TableDishHit);
    EXPECT_EQ(s->TableDishId, -1);
}

TEST_F(SnowfieldTest, DishesAreServedFromTheSlabPlatesAndVesselToTheirCustomers) {
    ASSERT_NE(start(), nullptr);
    GamePeopleNeedFood* wants0 = wanting(0, 0, 0);
    ASSERT_NE(wants0, nullptr);
    mix(s, 0, 0, 1, 0);
    tap(s->TableDishHit);
    EXPECT_EQ(s->TableDishId, -1) << "served";
    // Dish 4 nobody wants goes to plate 0 and is served from there later.
    mix(s, 0, 0, 0, 1);
    tap(s->TableDishHit);
    EXPECT_EQ(s->PlateDishId[0], 4);
    // The customer comes after the dish was plated, so the dish has to be served from the plate
    // and not from the slab.
    GamePeopleNeedFood* wants4 = wanting(4, 1, 1);
    ASSERT_NE(wants4, nullptr);
    tap(s->PlateHit[0]);
    EXPECT_EQ(s->PlateDishId[0], -1);
    // A dessert nobody wants stays in the vessel; wanted, it is served.
    tap(s->MatchPileHit[0]);
    // A dessert has no way to a plate as a dish on the slab has: without a customer it stays in
    // its vessel.
    tap(s->MatchVesselHit);
    EXPECT_EQ(s->MatchDishId, 14);
    ASSERT_NE(wanting(14, 2, 2), nullptr);
    tap(s->MatchVesselHit);
    EXPECT_EQ(s->MatchDishId, -1);
}

}  // namespace
