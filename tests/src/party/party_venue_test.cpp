// The frame the party venues share, on a small venue of its own: the
// tutorial's start rule, the walk, trash taps, dish prices, day and night.
#include <gtest/gtest.h>

#include "tests/src/party/DayBoundaries.h"
#include "tests/src/party/VenueFixture.h"

namespace {

using sbtest::kPileGate;
using sbtest::SmallVenue;

// Puts a small venue through the rules party venues have in common and reads the results from its
// counters and flags. Level index, saved sign and clock time are set before build(), since the
// flags checked right after it depend on them. Throwing rests on one tap count that quick taps
// raise and that a throw or a timed reset brings back to 0.
class PartyVenueTest : public sbtest::VenueTest {};

TEST_F(PartyVenueTest, TheTutorialStartsOnlyAtLevelIndexZeroWhileItsSignIsPending) {
    struct Case {
        int level;
        bool pending;
        bool playable;
        bool runs;
    };
    // Only the first row meets all three conditions; {0, true, false} shows that level 0 and a
    // pending sign are not enough when playable is off.
    const Case cases[] = {{0, true, true, true},
                          {0, false, true, false},
                          {1, true, true, false},
                          {5, false, true, false},
                          {0, true, false, false}};
    for (const Case& c : cases) {
        LoadingStaticData.LevelId = c.level;
        SmallVenue::playable = c.playable;
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, c.pending, 0, 0, -1);
        SmallVenue* venue = build();
        ASSERT_NE(venue, nullptr);
        EXPECT_EQ(venue->BoolTeach, c.runs) << "level " << c.level;
        EXPECT_EQ(venue->TeachNode->Running(), c.runs) << "level " << c.level;
        EXPECT_EQ(venue->TeachNode->getParent(), scene);
        EXPECT_EQ(venue->TeachNode->getLocalZOrder(), 11);
        EXPECT_EQ(venue->TeachNode->getTag(), kTagRunsWhilePaused);
        EXPECT_EQ(venue->HouseId, -1);
        EXPECT_EQ(venue->PartyId, 0);
        EXPECT_EQ(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1),
                  c.pending)
            << "the start leaves the sign as it was";
        // The tutorial node is a child of the scene, not of the venue, so it needs a removal of
        // its own before the next case builds.
        venue->removeFromParent();
        venue->TeachNode->removeFromParent();
    }
    // playable is static and outlives this test, so it is set back for the tests that follow.
    SmallVenue::playable = true;
}

TEST_F(PartyVenueTest, AQuestionThatActsEndsTheWholeEvent) {
    SmallVenue* venue = build();
    const engine::Vec2 pile = centre(venue->pile);
    const engine::Vec2 item = centre(venue->item);
    multiTap({pile, pile});
    EXPECT_EQ(venue->pileTaken, 1);
    // The item nobody wants counts a trash tap and lets the second touch act.
    multiTap({item, pile});
    EXPECT_EQ(venue->trashCount, 1);
    EXPECT_EQ(venue->pileTaken, 2);
    // A held pile ignores a second finger until it is lifted.
    h.touchBegin(pile, 0);
    h.touchBegin(pile, 1);
    EXPECT_EQ(venue->pileTaken, 3);
    h.touchEnd(pile, 0);
    EXPECT_FALSE(venue->Pressed(0));
    h.touchEnd(pile, 1);
    // Six fingers were lifted but four releases are expected: the second finger of the first pair
    // and the late finger on the held pile took nothing.
    EXPECT_EQ(venue->released, (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(PartyVenueTest, TrashTapsThrowOnlyQuickly) {
    SmallVenue* venue = build();
    const engine::Vec2 item = centre(venue->item);
    h.tap(item);
    h.advance(0.3);
    h.tap(item);
    EXPECT_EQ(venue->thrown, 0) << "0.3 s apart";
    // Taps fall at 0, 0.3 and 0.4 s. The first count has lapsed by 0.3 s, so the second tap starts
    // again at 1 and the third makes the 2 that throws.
    h.advance(0.1);
    h.tap(item);
    EXPECT_EQ(venue->thrown, 1) << "within 0.25 s";
    EXPECT_EQ(venue->trashCount, 0);
}

TEST_F(PartyVenueTest, TheThrowingTapSchedulesItsResetToo) {
    SmallVenue* venue = build();
    const engine::Vec2 item = centre(venue->item);
    h.tap(item);
    h.advance(0.1);
    h.tap(item);  // thrown; its reset is due 0.25 s later
    ASSERT_EQ(venue->thrown, 1);
    h.advance(0.2);
    h.tap(item);  // counted; its own reset is due 0.25 s later
    h.advance(0.1);
    EXPECT_EQ(venue->trashCount, 0) << "the throwing tap's reset came first";
    // Taps so far came at 0, 0.1 and 0.3 s. The throw at 0.1 s left a reset due at 0.35 s, which
    // wiped the count of the 0.3 s tap; this one at 0.4 s therefore counts as a first tap,
    // although it follows within 0.25 s.
    h.tap(item);
    EXPECT_EQ(venue->thrown, 1);
}

TEST_F(PartyVenueTest, NothingIsThrownWhileTheTutorialRuns) {
    LoadingStaticData.LevelId = 0;
    SmallVenue* venue = build();
    const engine::Vec2 item = centre(venue->item);
    for (int i = 0; i < 3; ++i) h.tap(item);
    EXPECT_EQ(venue->thrown, 0);
    EXPECT_EQ(venue->trashCount, 0);
}

TEST_F(PartyVenueTest, EachDishCostsTheSumOfTheFoodsItsRowLists) {
    SmallVenue* venue = build();
    ASSERT_NE(venue, nullptr);
    const int price0 = venue->FoodInfo[0][DataReadGame::SlotGamePrice];
    const int price1 = venue->FoodInfo[1][DataReadGame::SlotGamePrice];
    const int price2 = venue->FoodInfo[2][DataReadGame::SlotGamePrice];
    // A price of 0 would make the product 0; without this check the sums below could agree merely
    // as 0 equals 0.
    ASSERT_GT(price0 * price1 * price2, 0) << "the foods are open and priced";
    EXPECT_EQ(GameScaneData.FoodPrice[0], price0);
    EXPECT_EQ(GameScaneData.FoodPrice[1], price0 + price1);
    // With prices 2, 3 and 4 the three dishes would cost 2, 5 and 2 * 3 + 4 = 10.
    EXPECT_EQ(GameScaneData.FoodPrice[2], 2 * price1 + price2) << "a food listed twice";
}

TEST_F(PartyVenueTest, DayRunsFromSixToBeforeEighteen) {
    for (const sbtest::DayBoundary& c : sbtest::kDayBoundaries) {
        clock.setSeconds(sbtest::SecondsAt(c));
        SmallVenue* venue = build();
        EXPECT_EQ(venue->BoolDayTime, c.day) << c.hour << ":" << c.minute;
        venue->removeFromParent();
    }
}

}  // namespace
