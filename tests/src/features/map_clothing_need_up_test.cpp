// The cloth piece top-up: its figures, the confirm that pays all the map's
// pieces and the missing special pieces once, and the close that pays nothing.
#include "features/MapClothingNeedUp.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/src/features/ClothingFixture.h"

namespace {

class MapClothingNeedUpTest : public sbtest::ClothingFixture {
protected:
    // Hero 0's level-up (10 pieces at level 0) asked with 7 pieces and 5 special ones.
    MapClothingNeedUp* ask() {
        popup = open({0, 0, 0, 0, 7, 5});
        popup->UpLevelClothButton();
        for (engine::Node* node : popup->getChildren()) {
            if (auto* topUp = dynamic_cast<MapClothingNeedUp*>(node)) return topUp;
        }
        return nullptr;
    }
    MapClothingLayer* popup = nullptr;
};

TEST_F(MapClothingNeedUpTest, SevenPiecesForTenShowAndPaySevenPlusThreeSpecialOnce) {
    MapClothingNeedUp* topUp = ask();
    ASSERT_NE(topUp, nullptr);
    EXPECT_EQ(topUp->getLocalZOrder(), 10);
    EXPECT_EQ(topUp->PiecesAgainstPrice, "7/10");
    EXPECT_EQ(topUp->PiecesPlusSpecial, "7+3");
    EXPECT_EQ(topUp->NeedNum, 3);
    topUp->UpGoodsButtonFunc();
    EXPECT_EQ(pieces(), 0);
    EXPECT_EQ(specials(), 2);
    EXPECT_EQ(getInt("Save_Int_Clothing_Map_0_Debris_Num", -1), 0);
    EXPECT_EQ(getInt("Save_Int_Clothing_Special_Debris_Num", -1), 2);
    EXPECT_EQ(level(0), 1);
    EXPECT_EQ(popup->ShownInfo.level, 1);
    topUp->UpGoodsButtonFunc();  // disabled now
    EXPECT_EQ(specials(), 2);
    EXPECT_EQ(level(0), 1);
    h.advance(1);
    for (engine::Node* node : popup->getChildren())
        EXPECT_EQ(dynamic_cast<MapClothingNeedUp*>(node), nullptr);
}

TEST_F(MapClothingNeedUpTest, ClosingSpendsNothing) {
    MapClothingNeedUp* topUp = ask();
    ASSERT_NE(topUp, nullptr);
    topUp->ClearButtonFunc();
    topUp->UpGoodsButtonFunc();
    h.advance(1);
    EXPECT_EQ(pieces(), 7);
    EXPECT_EQ(specials(), 5);
    EXPECT_EQ(level(0), 0);
}

TEST_F(MapClothingNeedUpTest, AConfirmAfterTheOutfitPopupIsGoneSpendsNothing) {
    MapClothingNeedUp* topUp = ask();
    ASSERT_NE(topUp, nullptr);
    topUp->retain();
    popup->removeFromParent();
    h.step();
    topUp->UpGoodsButtonFunc();
    EXPECT_EQ(pieces(), 7);
    EXPECT_EQ(specials(), 5);
    topUp->release();
}

}  // namespace
