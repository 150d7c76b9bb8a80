// The fruit pie shop's pineapple cutter under the instant cook prop.
#include <gtest/gtest.h>

#include "tests/src/restaurants/fruitpie/FruitpieFixture.h"

namespace {

using namespace fruitpie;

// Compares the cutter with the instant cook prop off and on, each in a fresh level, by how soon
// the places are ready after a tap. The prop flag is set after start() and before the first tap.
class FruitpieInstantCookTest : public sbtest::FruitpieTest {};

TEST_F(FruitpieInstantCookTest, WithInstantCookTheCutterFillsEveryPlaceAtTheTap) {
    struct Case {
        bool instant;
        bool readyAtOnce;
        int startSounds;
    };
    const Case cases[] = {{false, false, 1}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instant);
        ASSERT_NE(start(), nullptr);
        GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = c.instant;
        FruitpieGoodsBoLuo* cutter = k->BoLuo;
        ASSERT_GT(cutter->Num, 0);
        const int sounds = effectPlays("MachineStart");
        tap(cutter->CutterHit);
        for (int p = 0; p < cutter->Num; ++p)
            EXPECT_EQ(cutter->BoolPieceReady[p], c.readyAtOnce) << p;
        // With the prop the run is over within the tap, so the state is back at -1 and no start
        // sound is heard; without it the state is 0 until MakeTime has passed.
        EXPECT_EQ(cutter->MachineState, c.readyAtOnce ? -1 : 0);
        EXPECT_EQ(effectPlays("MachineStart"), sounds + c.startSounds);
        h.advance(cutter->MakeTime + 0.1);
        for (int p = 0; p < cutter->Num; ++p) EXPECT_TRUE(cutter->BoolPieceReady[p]) << p;
        // A piece taken is cut again by the next tap.
        cutter->BoolPieceReady[0] = false;
        tap(cutter->CutterHit);
        EXPECT_EQ(cutter->BoolPieceReady[0], c.readyAtOnce);
        h.advance(cutter->MakeTime + 0.1);
    }
}

}  // namespace
