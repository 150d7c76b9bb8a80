// The beach's ice elf switched on from the pause popup on a level that
// started without it, and the melted look of an ice cream with its toppings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/src/party/beach/BeachFixture.h"
#include "tests/src/support/PlayedAnimation.h"

namespace {

using namespace beach;

class SandbeachPropsTest : public sbtest::BeachTest {
protected:
    // A level whose props are all off when it starts.
    void startWithoutProps() {
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        ASSERT_NE(start(), nullptr);
        ASSERT_GT(b->MakerNum, 0);
        ASSERT_GT(b->BadTime, 0);
    }
    // The file names of the pictures on maker `m`'s cone.
    std::set<std::string> conePictures(int m) const {
        std::set<std::string> names;
        if (!b->Maker[m].cone) return names;
        for (engine::Node* child : b->Maker[m].cone->getChildren()) {
            const std::string frame = frameOf(dynamic_cast<engine::Sprite*>(child));
            names.insert(frame.substr(frame.rfind('/') + 1));
        }
        return names;
    }
};

// Each melting step asks for the elf: switched on in the first half, the ice
// cream stops where the dark-blue bar would start and its elf works; in the
// second half, where it would melt.
TEST_F(SandbeachPropsTest, TheIceElfFromThePauseStopsAMeltAtItsNextStep) {
    struct Case {
        double on, check;     // in BadTimes after the ice cream became ready
        const char* working;  // the elf's animation then, or null: not asked
    };
    const Case cases[] = {{0.25, 0.55, "work"}, {0.75, 1.05, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("on at " + std::to_string(c.on));
        startWithoutProps();
        for (int m = 0; m < b->MakerNum; ++m) ASSERT_EQ(b->Maker[m].elf, nullptr);
        readyCone();
        ASSERT_EQ(b->Maker[0].state, kFoodGood);
        h.advance(c.on * b->BadTime);
        GameInfoStateData.PropBoolUse[PartyVenue::kPropIceElf] = true;
        scene->PauseSetPropUpdataInfo();
        for (int m = 0; m < b->MakerNum; ++m) EXPECT_NE(b->Maker[m].elf, nullptr) << "maker " << m;
        h.advance((c.check - c.on) * b->BadTime);
        EXPECT_EQ(b->Maker[0].state, kFoodGood);
        ASSERT_NE(b->Maker[0].bar, nullptr);
        EXPECT_EQ(b->Maker[0].bar->getChildrenCount(), 0u) << "no bar counts on";
        if (c.working) {
            EXPECT_EQ(sbtest::PlayedAnimation(b->Maker[0].elf), c.working);
        }
        h.advance(3 * b->BadTime);
        EXPECT_EQ(b->Maker[0].state, kFoodGood);
    }
}

// A melted ice cream shows the melted cream and the melted look of each
// topping it carried; the watermelon keeps its own picture.
TEST_F(SandbeachPropsTest, AMeltedIceCreamShowsTheMeltedLookOfItsToppings) {
    struct Case {
        std::vector<int> toppings;
        std::set<std::string> pictures;
    };
    const Case cases[] = {
        {{}, {"Bad_Main.png"}},
        {{1, 3}, {"Bad_Main.png", "Bad_CaoMei.png", "Bad_MangGuo.png"}},
        {{2, 4}, {"Bad_Main.png", "Bad_Aoliao.png", "Ice_Xigua.png"}},
        {{4, 2, 3, 1},
         {"Bad_Main.png", "Bad_CaoMei.png", "Bad_Aoliao.png", "Bad_MangGuo.png", "Ice_Xigua.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.toppings));
        startWithoutProps();
        readyCone();
        for (int t : c.toppings) pile(t);
        for (int t : c.toppings) ASSERT_TRUE(b->Maker[0].parts[t]) << "topping " << t;
        h.advance(b->BadTime + 0.2);
        ASSERT_EQ(b->Maker[0].state, kFoodBad);
        EXPECT_EQ(conePictures(0), c.pictures);
    }
}

}  // namespace
