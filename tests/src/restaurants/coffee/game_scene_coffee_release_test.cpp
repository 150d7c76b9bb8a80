// The coffee shop's cocoa cup pressed and let go: it comes back to its size,
// with a pop when the finger lifts over the cups, and stays full.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/src/restaurants/coffee/CoffeeFixture.h"

namespace {

using namespace coffee;

class CoffeeReleaseTest : public sbtest::CoffeeTest {};

TEST_F(CoffeeReleaseTest, APressedCocoaCupComesBackToItsSizeWhereverTheFingerLifts) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenCocoa* cocoa = k->Cocoa;
    tap(cocoa->MachineHit);
    h.advance(cocoa->MakeTime + 0.1);
    ASSERT_TRUE(cocoa->BoolCupFood[0]);
    for (bool overCups : {true, false}) {
        SCOPED_TRACE(overCups);
        h.touchBegin(centre(cocoa->CupsHit), 0);
        EXPECT_TRUE(k->BoolGoodsTouch[kFlagCup]);
        h.advance(0.3);
        ASSERT_NE(cocoa->CupSprite[0], nullptr);
        EXPECT_LT(cocoa->CupSprite[0]->getScale(), 0.95f);
        const engine::Vec2 lift = overCups ? centre(cocoa->CupsHit) : engine::Vec2{5, 5};
        h.touchEnd(lift, 0);
        EXPECT_FALSE(k->BoolGoodsTouch[kFlagCup]);
        float largest = 0;
        for (int f = 0; f < 30; ++f) {
            h.step();
            largest = std::max(largest, cocoa->CupSprite[0]->getScale());
        }
        if (overCups)
            EXPECT_GT(largest, 1.05f);
        else
            EXPECT_LE(largest, 1.f);
        EXPECT_FLOAT_EQ(cocoa->CupSprite[0]->getScale(), 1.f);
        EXPECT_TRUE(cocoa->BoolCupFood[0]);
        h.advance(0.5);
    }
}

}  // namespace
