// The coffee shop's dessert maker under the instant cook prop.
#include <gtest/gtest.h>

#include "tests/src/restaurants/coffee/CoffeeFixture.h"

namespace {

using namespace coffee;

class CoffeeInstantCookTest : public sbtest::CoffeeTest {};

// Each case starts a fresh level, taps the maker once and looks twice: right after the tap, where
// the cases differ, and after the making time, where both must have every vessel full.
TEST_F(CoffeeInstantCookTest, WithInstantCookTheDessertMakerFillsEveryVesselAtTheTap) {
    struct Case {
        bool instant;
        bool readyAtOnce;
        int machineSounds;
    };
    const Case cases[] = {{false, false, 1}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        // Saved before start(), in place of the top level from the fixture, and confirmed by the
        // check on Num below.
        kitchenLevel(kKitchenDessert, 1);  // two places per vessel
        ASSERT_NE(start(), nullptr);
        GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = c.instant;
        CoffeeGoodsKitchenDessert* dessert = k->Dessert;
        ASSERT_EQ(dessert->Num, 2);
        // Sounds are compared with the count before the tap, so earlier plays do not matter.
        const int sounds = effectPlays("Kitchen_Open");
        tap(dessert->MakerHit);
        for (int kind = 0; kind < kDessertKinds; ++kind)
            for (int j = 0; j < dessert->Num; ++j)
                EXPECT_EQ(dessert->BoolVesselFood[kind][j], c.readyAtOnce) << kind << " " << j;
        // With the prop the maker never enters its cooking state, so it is idle again at once and
        // its machine sound is not played.
        EXPECT_EQ(dessert->State, c.readyAtOnce ? FoodNull : FoodUnripe);
        EXPECT_EQ(effectPlays("Kitchen_Open"), sounds + c.machineSounds);
        h.advance(dessert->MakeTime + 0.1);
        for (int kind = 0; kind < kDessertKinds; ++kind)
            for (int j = 0; j < dessert->Num; ++j)
                EXPECT_TRUE(dessert->BoolVesselFood[kind][j]) << kind << " " << j;
    }
}

}  // namespace
