// Taps on the pizza house's pick board piles and vessels in a running level:
// each vessel gives its own slices, and a second pile keeps the first pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "tests/src/restaurants/pizza/PizzaPlayer.h"
#include "tests/src/support/RestaurantLevelFixture.h"

namespace {

using namespace pizza;

// Plays real taps into a running pizza level to show that a touch reaches the station it lands on
// and no neighbour. The level must be started before k and its hit nodes are used. Slices are put
// into the vessels directly, which spares the baking, and the effect of a tap is read from the
// vessels, the plate and the pick board.
class PizzaTapsTest : public sbtest::RestaurantLevelTest<GameScene_9_Pizza, &GameScene::GamePizza> {
protected:
    void SetUp() override { SetUpHouse(sbtest::SetUpPizzaHouse); }
    int slices(int kind) const {
        return static_cast<int>(std::count(std::begin(k->VesselSlotFull[kind]),
                                           std::end(k->VesselSlotFull[kind]), true));
    }
    // A frame follows the tap, so that the next tap comes in a later frame.
    void tapAndLift(engine::Node* n) {
        tap(n);
        h.step();
    }
};

TEST_F(PizzaTapsTest, EachVesselsTapLaysOneOfItsOwnSlicesOnThePlate) {
    ASSERT_NE(start(), nullptr);
    for (int v = 0; v < kKinds; ++v) {
        ASSERT_NE(k->VesselHit[v], nullptr) << v;
        k->PizzaVesselAddFoods(v);
    }
    // Taken before the first tap, because the checks below compare with the untouched vessels.
    int full[kKinds];
    for (int v = 0; v < kKinds; ++v) full[v] = slices(v);
    for (int v = 0; v < kKinds; ++v) {
        SCOPED_TRACE(v);
        ASSERT_GT(full[v], 0);
        tapAndLift(k->VesselHit[v]);
        // The taps add up: after tapping vessel 1, vessels 0 and 1 are one slice short and vessel
        // 2 is still full.
        for (int other = 0; other < kKinds; ++other)
            EXPECT_EQ(slices(other), full[other] - (other <= v ? 1 : 0)) << other;
        EXPECT_EQ(std::count(std::begin(k->PlateSlice), std::end(k->PlateSlice), v), 1);
    }
}

TEST_F(PizzaTapsTest, ASecondPileWithAPizzaOnThePickBoardKeepsTheFirstPick) {
    ASSERT_NE(start(), nullptr);
    tapAndLift(k->PileHit[0]);
    ASSERT_EQ(k->PickKind, 0);
    // Starts with pile 0 again, so tapping the same pile twice is covered as well as changing to
    // another.
    for (int pile = 0; pile < kKinds; ++pile) {
        tapAndLift(k->PileHit[pile]);
        EXPECT_EQ(k->PickKind, 0) << pile;
    }
}

}  // namespace
