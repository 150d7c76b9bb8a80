// The outfit help: both variants open over the outfit popup, a tap on the
// board keeps it, a tap outside closes it once.
#include "features/ClothingHintLayer.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "tests/src/features/ClothingFixture.h"

namespace {

class ClothingHintLayerTest : public sbtest::ClothingFixture {
protected:
    ClothingHintLayer* hint(MapClothingLayer* popup) {
        for (engine::Node* node : popup->getChildren()) {
            if (auto* found = dynamic_cast<ClothingHintLayer*>(node)) return found;
        }
        return nullptr;
    }
};

TEST_F(ClothingHintLayerTest, ATapOutsideTheBoardClosesItAndASecondIsIgnored) {
    for (bool outfits : {true, false}) {
        SCOPED_TRACE(outfits);
        MapClothingLayer* popup = open({0, 0});
        clearAudio();
        popup->HintButton(outfits);
        EXPECT_EQ(effectPlays("ButtonSound"), 1);
        ClothingHintLayer* help = hint(popup);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->getLocalZOrder(), 10);
        h.advance(1);
        h.tap({590, 360});  // on the board
        EXPECT_TRUE(help->BoolClear);
        h.tap({20, 20});
        EXPECT_FALSE(help->BoolClear);
        h.tap({20, 20});  // while it closes
        EXPECT_EQ(hint(popup), help);
        h.advance(1);
        EXPECT_EQ(hint(popup), nullptr);
        EXPECT_NE(map->ClothingLayer.get(), nullptr);  // the outfit popup stays
    }
}

}  // namespace
