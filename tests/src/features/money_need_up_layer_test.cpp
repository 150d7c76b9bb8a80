// The coin shortfall popup: its figures, the confirm that pays every coin
// and the gems once, and the close that pays nothing.
#include "features/MoneyNeedUpLayer.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/src/features/UpgradeFixture.h"

namespace {

class MoneyNeedUpLayerTest : public sbtest::UpgradeFixture {
protected:
    // Food 0 (level 0, cost 100) asked with 50 coins and 10 gems.
    MoneyNeedUpLayer* ask() {
        setInt("Game_Map_0_Money_Value", 50);
        setInt("Game_Scene_Gems_Value", 10);
        food = panel<LayerFoodInfo>();
        // The refusal is what opens the popup: 50 coins do not cover 100, so the upgrade returns
        // false and the popup is added to the map, where the loop finds it.
        EXPECT_FALSE(food->IfGoodsUpLevelBool(0));
        for (engine::Node* node : map->getChildren()) {
            if (auto* popup = dynamic_cast<MoneyNeedUpLayer*>(node)) return popup;
        }
        return nullptr;
    }
    LayerFoodInfo* food = nullptr;
};

TEST_F(MoneyNeedUpLayerTest, FiftyCoinsForAHundredShowAndPayFiftyPlusThreeGemsOnce) {
    MoneyNeedUpLayer* popup = ask();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 3);
    EXPECT_EQ(popup->CoinsAgainstCost, "50/100");
    // All 50 coins are used and the missing 50 cost 3 gems, which leaves 10 - 3 = 7.
    EXPECT_EQ(popup->CoinsPlusGems, "50+3");
    EXPECT_TRUE(popup->BoolFoodGoods);
    popup->UpGoodsButtonFunc();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gems(), 7);
    EXPECT_EQ(foodLevel(0), 1);
    // A second tap: the button is disabled; nothing more is paid.
    setInt("Game_Map_0_Money_Value", 500);
    // Called directly, so the handler itself has to refuse; the coins were refilled to make a
    // second payment visible.
    popup->UpGoodsButtonFunc();
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(gems(), 7);
    EXPECT_EQ(foodLevel(0), 1);
    h.advance(1);
    for (engine::Node* node : map->getChildren())
        EXPECT_EQ(dynamic_cast<MoneyNeedUpLayer*>(node), nullptr);
}

TEST_F(MoneyNeedUpLayerTest, ClosingChangesNothing) {
    MoneyNeedUpLayer* popup = ask();
    ASSERT_NE(popup, nullptr);
    popup->ClearButton();
    EXPECT_FALSE(popup->UpButton->isEnabled());
    // A confirm that arrives while the popup is closing must pay nothing.
    popup->UpGoodsButtonFunc();
    h.advance(1);
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(foodLevel(0), 0);
    // The panel behind is still usable, with food 0 selected and its upgrade button in place.
    EXPECT_EQ(food->SelectGoodsId, 0);
    EXPECT_NE(food->UpButton, nullptr);
}

TEST_F(MoneyNeedUpLayerTest, AConfirmAfterThePanelIsGonePaysNothing) {
    MoneyNeedUpLayer* popup = ask();
    ASSERT_NE(popup, nullptr);
    // Takes the panel away while its popup stays open, then clears the fixture's pointer to it.
    // The confirm has no panel left to upgrade, so it must not charge.
    board->removeFromParent();
    board = nullptr;
    h.step();
    popup->UpGoodsButtonFunc();
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(gems(), 10);
}

}  // namespace
