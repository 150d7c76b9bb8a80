// The cake shop's drinks cup pressed and let go: it comes back to its size,
// with a pop when the finger lifts over the machine, and stays full.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/src/restaurants/cake/CakeFixture.h"

namespace {

using namespace cake;

class CakeReleaseTest : public sbtest::CakeTest {};

TEST_F(CakeReleaseTest, APressedCupComesBackToItsSizeWhereverTheFingerLifts) {
    ASSERT_NE(start(), nullptr);
    CakeGoodsDrinks* drinks = k->Drinks;
    h.advance(1 + drinks->MakeTime + 0.1);
    ASSERT_TRUE(drinks->BoolFoodReady[0]);
    for (bool overMachine : {true, false}) {
        SCOPED_TRACE(overMachine);
        down(drinks->MachineHit, 0);
        EXPECT_TRUE(k->BoolGoodsTouch[kFlagCup]);
        h.advance(0.3);
        EXPECT_LT(drinks->Cup[0]->getScale(), 0.95f);
        const engine::Vec2 lift = overMachine ? centre(drinks->MachineHit) : engine::Vec2{5, 5};
        h.touchEnd(lift, 0);
        EXPECT_FALSE(k->BoolGoodsTouch[kFlagCup]);
        float largest = 0;
        for (int f = 0; f < 30; ++f) {
            h.step();
            largest = std::max(largest, drinks->Cup[0]->getScale());
        }
        if (overMachine)
            EXPECT_GT(largest, 1.05f);
        else
            EXPECT_LE(largest, 1.f);
        EXPECT_FLOAT_EQ(drinks->Cup[0]->getScale(), 1.f);
        EXPECT_TRUE(drinks->BoolFoodReady[0]);
        h.advance(0.5);
    }
}

}  // namespace
