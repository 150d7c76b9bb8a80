// The snowfield venue's tutorial: the day and the night variants run to
// their ends, the variant follows the clock at its start, ungated elements
// stay closed while it runs, and only forced steps reach it through the
// level scene.
#include <gtest/gtest.h>

#include <vector>

#include "level/customers/PeopleSpawnKey.h"
#include "tests/src/party/DayBoundaries.h"
#include "tests/src/party/snowfield/SnowFixture.h"

namespace {

using namespace snow;

// Drives the snowfield lesson through the kitchen's hit sprites and the clock, checking the
// script's step number at fixed points. The clock must be set before the level starts, because
// that moment picks the day or night variant. playThrough carries both variants along one path,
// from the first customer's dish to the pet's dish and the end, while the remaining tests probe
// what the lesson keeps closed and how the scene may move it on.
class SnowfieldTeachTest : public sbtest::SnowTest {
protected:
    // What differs between the variants. The first dish's main food and side have no field because
    // both variants use main food 0 and side 1 for it.
    struct Variant {
        int hour;
        bool day;
        int firstDish;
        int firstFlavour;
        int secondMain;
        int secondFlavour;
        int secondSide;
        int petDish;
    };
    static constexpr Variant kDay = {10, true, 0, 0, 0, 2, 1, 12};
    static constexpr Variant kNight = {20, false, 1, 1, 1, 0, 0, 13};

    PartySnowfield* startTeach(const Variant& v) {
        // Hour 10 gives noon minus 7200 s, and hour 20 gives noon plus 28800 s.
        clock.setSeconds(sbtest::kNoon + (v.hour - 12) * 3600);
        return startTeachNow();
    }
    // The first level with the venue's lesson still to come, at the clock's time.
    PartySnowfield* startTeachNow() {
        // SetUp leaves level index 3, which has no lesson, so both the index and the pending sign
        // must be in place before start().
        LoadingStaticData.LevelId = 0;
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, true, 1, 0, -1);
        return start();
    }
    int step() const { return s->TeachNode->Step(); }
    // The gated kinds that answer at the current step.
    std::vector<int> openKinds() const {
        std::vector<int> open;
        for (int kind = 0; kind <= 12; ++kind)
            if (s->TeachTouchStep(kind)) open.push_back(kind);
        return open;
    }
    // One dish through the script: main food, flavour, the timing game, the
    // side poured and taken, the magic.
    void makeDish(int main, int flavour, int side) {
        tap(s->MainPileHit[main]);
        // The extra 0.25 s carries the clock past the make time, so the food is ready when the
        // oven is tapped.
        h.advance(s->OvenMakeTime + 0.25);
        tap(s->Oven[0].hit);
        EXPECT_EQ(s->TableMaterialId[0], main);
        tap(s->FlavourPileHit[flavour]);
        EXPECT_EQ(s->TableMaterialId[1], flavour);
        // The side pile is tapped three times in this sequence: to start the marker, to stop it
        // and so choose the side, and, once the side is made, to pour it into its vessel.
        tap(s->SidePileHit);
        h.advance(0.65);  // the marker at its fixed point
        tap(s->SidePileHit);
        EXPECT_EQ(s->SideOrderSideId, side);
        h.advance(s->SideMakeTime + 0.25);
        tap(s->SidePileHit);
        EXPECT_GT(s->SideVesselNum[side], 0);
        tap(s->VesselHit[side]);
        EXPECT_EQ(s->TableMaterialId[2], side);
        tap(s->MagicPileHit[0]);
        h.advance(0.2);
    }
    void playThrough(const Variant& v) {
        ASSERT_NE(startTeach(v), nullptr);
        ASSERT_TRUE(scene->BoolTeach);
        EXPECT_EQ(s->TeachNode->BoolTeachDay, v.day);
        h.advance(4.1);
        EXPECT_EQ(scene->TeachPeoplePost, 2);
        EXPECT_EQ(scene->TeachFoodIdFirst, v.firstDish);
        h.advance(8);  // the customer walks in and shows the order
        // A fatal check, since the taps that follow only work from the step they are meant for.
        ASSERT_EQ(step(), 3);
        EXPECT_EQ(openKinds(), (std::vector<int>{kGateMainPile}));
        makeDish(0, v.firstFlavour, 1);
        EXPECT_EQ(s->TableDishId, v.firstDish);
        ASSERT_EQ(step(), 25);
        tap(s->TableDishHit);
        EXPECT_EQ(s->TableDishId, -1) << "served to the tutorial's customer";
        h.advance(3.1);
        ASSERT_EQ(step(), 29);
        // Main-food piles have consecutive gate kinds, so the open one is the base plus the food:
        // kGateMainPile by day, where secondMain is 0, and one more at night.
        EXPECT_EQ(openKinds(), (std::vector<int>{kGateMainPile + v.secondMain}));
        // The second dish is tapped out here instead of through makeDish, which has no room for
        // the step and gate checks between the oven and the flavour.
        tap(s->MainPileHit[v.secondMain]);
        h.advance(s->OvenMakeTime + 0.25);
        tap(s->Oven[0].hit);
        ASSERT_EQ(step(), 35);
        EXPECT_EQ(openKinds(), (std::vector<int>{kGateFlavour + v.secondFlavour}));
        tap(s->FlavourPileHit[v.secondFlavour]);
        tap(s->SidePileHit);
        h.advance(0.65);
        tap(s->SidePileHit);
        EXPECT_EQ(s->SideOrderSideId, v.secondSide) << "the marker's fixed point";
        h.advance(s->SideMakeTime + 0.25);
        tap(s->SidePileHit);
        tap(s->VesselHit[v.secondSide]);
        tap(s->MagicPileHit[0]);
        h.advance(0.2);
        EXPECT_EQ(s->TableDishId, v.petDish);
        // The same tap that served the customer gives this dish to the pet.
        tap(s->TableDishHit);
        EXPECT_EQ(s->TableDishId, -1) << "fed to the pet";
        ASSERT_EQ(step(), 53);
        h.advance(3.1);
        EXPECT_FALSE(scene->BoolTeach);
        EXPECT_FALSE(s->BoolTeach);
        EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 1, 0, -1));
        EXPECT_TRUE(scene->isScheduled(kPeopleSpawnKey)) << "customers come again";
    }
};

TEST_F(SnowfieldTeachTest, TheDayTutorialRunsToItsEnd) {
    playThrough(kDay);
}

TEST_F(SnowfieldTeachTest, TheNightTutorialRunsToItsEnd) {
    playThrough(kNight);
}

TEST_F(SnowfieldTeachTest, TheVariantFollowsTheClockAtItsStart) {
    for (const sbtest::DayBoundary& c : sbtest::kDayBoundaries) {
        clock.setSeconds(sbtest::SecondsAt(c));
        // Boundaries carry minutes while Variant holds whole hours, so the clock is set directly
        // and startTeachNow is used.
        ASSERT_NE(startTeachNow(), nullptr);
        EXPECT_EQ(s->TeachNode->BoolTeachDay, c.day) << c.hour << ":" << c.minute;
        h.advance(4.1);
        EXPECT_EQ(scene->TeachFoodIdFirst, c.day ? 0 : 1);
    }
}

TEST_F(SnowfieldTeachTest, UngatedElementsThatWouldSkipTheScriptAreClosedWhileItRuns) {
    ASSERT_NE(startTeach(kDay), nullptr);
    h.advance(12);
    ASSERT_EQ(step(), 3);
    tap(s->MainPileHit[2]);
    EXPECT_FALSE(s->Oven[0].busy) << "main-food pile 2";
    tap(s->MainPileHit[1]);
    tap(s->FlavourPileHit[0]);
    tap(s->SidePileHit);
    EXPECT_EQ(s->TableMaterialId[1], -1);
    EXPECT_EQ(s->SideOrderState, -1);
    // The portion is put in by hand so that an unchanged count proves the tap was refused, not
    // that the vessel was empty.
    s->SideVesselNum[0] = 1;
    tap(s->VesselHit[0]);
    EXPECT_EQ(s->SideVesselNum[0], 1) << "a vessel at a step that does not wait for it";
    // With a main food, a flavour and a side in place, the table lacks nothing for a dish, so the
    // missing dish is down to the closed magic piles.
    fill(s, 0, 0, 1);
    tap(s->MagicPileHit[1]);
    tap(s->MagicPileHit[2]);
    h.advance(0.2);
    EXPECT_EQ(s->TableDishId, -1) << "magic piles 1 and 2";
    EXPECT_EQ(step(), 3);
    // Clears the table again so that main food 0 can come from the oven to its place below.
    fill(s, -1, -1, -1);
    // No trash and no spoiling while it runs; the pet's bar drains without a nuisance.
    tap(s->MainPileHit[0]);
    h.advance(60);
    EXPECT_EQ(s->Oven[0].OvenFoodState, kFoodGood);
    tap(s->Oven[0].hit);
    EXPECT_EQ(s->TableMaterialId[0], 0);
    EXPECT_FALSE(s->ClickDeleteTrash(centre(s->TablePlaceHit[0])));
    EXPECT_FLOAT_EQ(s->PetBar->getPercentage(), 0.f);
    EXPECT_FALSE(scene->BoolPetSpeed);
}

TEST_F(SnowfieldTeachTest, OnlyForcedStepsReachTheTutorialThroughTheLevelScene) {
    ASSERT_NE(startTeach(kDay), nullptr);
    h.advance(12);
    ASSERT_EQ(step(), 3);
    scene->GameTeachSceneNextStep(false);
    EXPECT_EQ(step(), 3);
    scene->GameTeachSceneNextStep(true);
    // One forced call moves the number from 3 to 5, so step numbers do not count calls one for
    // one.
    EXPECT_EQ(step(), 5);
}

}  // namespace
