// The food and kitchen upgrade panels: reached levels and unlocks, the
// recommendation, the badge, the unlock particles, the kitchen's value rows,
// the request and the upgrade with its refusals, and the hero level-up.
#include "features/GoodsUpgradePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "features/MoneyNeedUpLayer.h"
#include "map/EnumMapShowLayerId.h"
#include "tests/src/features/UpgradeFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

// Drives the food and kitchen panels through a test map: saved values go in first, the panel is
// then created and reads them, and the checks look at its fields, the saved values, the sounds and
// the map's popup queue. Selecting an item refreshes the price and button, while an upgrade call
// does its own checks, pays, raises the level and adds hero experience. Coins, gems and levels
// live in the save shared by panel and test, so a refused upgrade must leave them untouched.
// Effects that come later, such as particles or a hero level-up, show only after the test clock is
// advanced.
class GoodsUpgradePanelTest : public sbtest::UpgradeFixture {
protected:
    // Looks at the map's direct children alone and returns the first of type T, or null, so a null
    // result also serves as proof that no such popup was opened.
    template <typename T>
    T* mapChild() const {
        for (engine::Node* node : map->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    // Particle systems anywhere below the node.
    static int particles(engine::Node* node) {
        // The node itself counts too, as 1 or 0, before the counts of its children are added
        // recursively.
        int n = dynamic_cast<engine::ParticleSystem*>(node) != nullptr;
        for (engine::Node* c : node->getChildren()) n += particles(c);
        return n;
    }
    // The key is fixed to house 1, and the level has to be saved before the panel is created for
    // the panel's first selection to take it into account.
    void setFood(int item, int level) {
        setInt("Game_Scene_ID_1_Food_" + std::to_string(item) + "_Level", level);
    }
};

TEST_F(GoodsUpgradePanelTest, TheReachedLevelIsOneAboveTheHighestPlayedLevelGapsIncluded) {
    struct Case {
        std::vector<int> playedLevels;
        int reached;
    };
    // With levels 0 and 5 played the highest is 5, so 6 is reached although levels 1 to 4 have no
    // stars; counting the starred levels would give 2.
    const Case cases[] = {{{}, 0}, {{0}, 1}, {{0, 1, 2}, 3}, {{4}, 5}, {{0, 5}, 6}};
    for (const Case& c : cases) {
        fresh();
        for (int l : c.playedLevels) star(1, l, 2);
        LayerFoodInfo* food = panel<LayerFoodInfo>();
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(food->ReachLevelNum, c.reached);
        // Food i unlocks at level i: an item whose unlock level equals the count opens.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(food->BoolGoodsClear(i), i <= c.reached) << i << " of " << c.reached;
            // The saved unlock flags must agree with the panel: with 3 reached, foods 0 to 3 are
            // true and 4 to 6 false.
            EXPECT_EQ(getBool("Game_Scene_ID_1_Food_ID_" + std::to_string(i)), i <= c.reached);
        }
    }
}

TEST_F(GoodsUpgradePanelTest, APartyCountsFromItsSavedLevelNeverFromStars) {
    LoadingStaticData.BoolParty = true;
    house = 0;  // the beach
    setInt("Game_Party_0_Now_Level", 3);
    // Twenty starred levels would give 20 if stars counted; the saved party level 3 gives 4
    // instead.
    for (int l = 0; l < 20; ++l) star(0, l, 3);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->ReachLevelNum, 4);
    EXPECT_TRUE(food->Party);
    // The party flag sits in data shared beyond this panel, so it is switched back before the test
    // ends.
    LoadingStaticData.BoolParty = false;
}

// Two passes over the open foods decide: the first takes a level 0, the second a level 1, and -1
// means neither was found. With levels 0, 2, 1, 1 food 0 wins although foods 3 and 2 come earlier
// in the order, because they are already at level 1.
TEST_F(GoodsUpgradePanelTest, TheRecommendationTakesLevelZeroFirstInUnlockOrderThenLevelOne) {
    struct Case {
        int levels[4];  // foods 0-3 (unlocked by 3 played levels)
        int recommended;
    };
    // The unlock order runs 6, 5, ... 0: food 3 comes first of the open ones.
    const Case cases[] = {
        {{0, 0, 0, 0}, 3}, {{0, 0, 0, 1}, 2}, {{0, 2, 1, 1}, 0},
        {{1, 1, 2, 2}, 1}, {{2, 2, 2, 1}, 3}, {{2, 2, 2, 2}, -1},
    };
    for (const Case& c : cases) {
        fresh();
        // Foods 4 to 6 stay locked at level 0, so they would win the first pass and raise the hint
        // count if locked items were not skipped.
        played(3);
        for (int i = 0; i < 4; ++i) setFood(i, c.levels[i]);
        LayerFoodInfo* food = panel<LayerFoodInfo>();
        EXPECT_EQ(food->RecommendId, c.recommended);
        // Without a recommendation the id is -1, which is no item, so the selection falls back to
        // food 0.
        EXPECT_EQ(food->SelectGoodsId, c.recommended < 0 ? 0 : c.recommended);
        EXPECT_EQ(food->RecommendBg != nullptr, c.recommended >= 0);
        int below = 0;
        // An open food below level 2 counts as one hint whatever it still lacks: levels 0, 2, 1, 1
        // give 3.
        for (int v : c.levels) below += v < 2;
        EXPECT_EQ(food->HintCount(), below);
        EXPECT_EQ(food->HintRedLogo->isVisible(), below > 0);
    }
}

TEST_F(GoodsUpgradePanelTest, AllAtTopLevelSelectsItemZeroWithoutScrolling) {
    played(6);
    for (int i = 0; i < 7; ++i) setFood(i, 2);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    // The position is taken before the clock runs, so a scroll that plays over time would show up
    // as a difference.
    const engine::Vec2 before = food->GoodsListView->getInnerContainerPosition();
    h.advance(1);
    EXPECT_EQ(food->SelectGoodsId, 0);
    EXPECT_EQ(food->GoodsListView->getInnerContainerPosition(), before);
    EXPECT_FALSE(food->HintRedLogo->isVisible());
    EXPECT_EQ(food->UpButton, nullptr);
}

// The first call marks the items as shown, so the second adds neither particles nor sound and both
// counts stay as they were.
TEST_F(GoodsUpgradePanelTest,
       UnlockParticlesPlayOncePerItemWithSoundOnTheFirstOnlyNeverInHouseZero) {
    played(2);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    food->ClearFoodParticle();
    h.advance(0.6);
    // Foods 0-2 play (three particles), one sound.
    EXPECT_EQ(particles(food), 3);
    EXPECT_EQ(effects(), 1);
    food->ClearFoodParticle();
    h.advance(0.6);
    EXPECT_EQ(particles(food), 3);
    EXPECT_EQ(effects(), 1);

    // House 0 never shows them, and asks no flag.
    house = 0;
    // One played level opens foods 0 and 1 here, so there are unlocks that could play and the zero
    // below comes from the house.
    star(0, 0, 1);
    LayerFoodInfo* first = panel<LayerFoodInfo>();
    first->ClearFoodParticle();
    h.advance(0.6);
    EXPECT_EQ(particles(first), 0);
    EXPECT_EQ(effects(), 1);
}

TEST_F(GoodsUpgradePanelTest, KitchenShowsOnlyItsNonZeroRows) {
    LayerKitchenInfo* kitchen = panel<LayerKitchenInfo>();
    const int rows[5] = {2, 1, 1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        // The same panel is reused for each item, so the row count has to start afresh on every
        // selection: 2, then 1, then 1.
        kitchen->UpDataSelectGoodsInfo(i);
        EXPECT_EQ(kitchen->ShownValueRows, rows[i]) << i;
    }
}

// The boundary case: 100 coins against a price of 100 is enough, so no gem amount is shown and the
// 9 gems stay.
TEST_F(GoodsUpgradePanelTest, CoinsEqualToTheCostUpgradeWithCoinsAlone) {
    setInt("Game_Map_0_Money_Value", 100);
    setInt("Game_Scene_Gems_Value", 9);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    food->UpDataSelectGoodsInfo(0);
    EXPECT_EQ(food->PriceText, "100");
    EXPECT_EQ(food->GemNeedText, "");
    // The count of sound 26 is taken first, so only what the upgrade itself plays is measured.
    const int upgrades = effects(26);
    EXPECT_TRUE(food->IfGoodsUpLevelBool(0));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gems(), 9);
    EXPECT_EQ(foodLevel(0), 1);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 10);
    EXPECT_EQ(mapChild<MoneyNeedUpLayer>(), nullptr);
    EXPECT_EQ(effects(26), upgrades + 1);
    // After an upgrade to level 1 the selection stays on the item.
    EXPECT_EQ(food->SelectGoodsId, 0);
    EXPECT_TRUE(food->GoodsLevelBall[0][1]->isVisible());
    EXPECT_FALSE(food->GoodsLevelBall[0][2]->isVisible());
}

TEST_F(GoodsUpgradePanelTest, AnUpgradeToTheTopMovesTheSelectionToTheNewRecommendation) {
    played(1);  // foods 0 and 1; order puts 1 first
    setFood(1, 1);
    setFood(0, 1);
    setInt("Game_Map_0_Money_Value", 1000);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    ASSERT_EQ(food->SelectGoodsId, 1);
    // Food 1 goes from level 1 to the top level 2 and drops out of the hints, leaving food 0 as
    // the one hint and the new selection.
    EXPECT_TRUE(food->IfGoodsUpLevelBool(1));
    EXPECT_EQ(food->SelectGoodsId, 0);
    EXPECT_EQ(food->RecommendId, 0);
    EXPECT_EQ(food->HintCount(), 1);
}

// The price is 100, so 50 coins leave 50 to cover, which costs 3 gems. Exactly 3 gems open the
// popup, 2 lead to the shop, and neither path pays anything by itself.
TEST_F(GoodsUpgradePanelTest, ShortCoinsWithGemsOpenTheShortfallPopupShortGemsTheShop) {
    setInt("Game_Map_0_Money_Value", 50);
    setInt("Game_Scene_Gems_Value", 3);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    food->UpDataSelectGoodsInfo(0);
    EXPECT_EQ(food->GemNeedText, "3");
    EXPECT_FALSE(food->IfGoodsUpLevelBool(0));
    MoneyNeedUpLayer* popup = mapChild<MoneyNeedUpLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GemsNum, 3);
    EXPECT_EQ(coins(), 50);
    popup->removeFromParent();

    // The panel is not rebuilt after this change, so the second attempt must read the current gems
    // and not those it was opened with.
    setInt("Game_Scene_Gems_Value", 2);
    EXPECT_FALSE(food->IfGoodsUpLevelBool(0));
    h.advance(0.6);
    EXPECT_EQ(count(MapPopup::Shop), 1u);
    EXPECT_EQ(opened.back().second, 1);  // from the level popup
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(gems(), 2);
    EXPECT_EQ(foodLevel(0), 0);
}

TEST_F(GoodsUpgradePanelTest, LockedTopAndCorruptLevelsAreRefusedAndNothingIsPaid) {
    setInt("Game_Map_0_Money_Value", 10000);
    setFood(0, 2);
    setFood(2, 7);
    played(2);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    food->UpDataSelectGoodsInfo(5);  // locked
    EXPECT_EQ(food->UpButton, nullptr);
    food->UpDataSelectGoodsInfo(2);  // a saved 7 reads as level 0 in the view
    // The view offers a button for the saved 7, so the refusal has to come from the upgrade calls
    // themselves.
    EXPECT_NE(food->UpButton, nullptr);
    for (int item : {5, 0, 2}) {
        EXPECT_FALSE(food->IfGoodsUpLevelBool(item)) << item;
        // The paying step is called directly as well: it must repeat the checks and not rely on
        // its caller, since 10000 coins would cover the price. The saved 7 is left as it is, not
        // repaired.
        EXPECT_FALSE(food->UpGoodsLevelInfoUndata(100, 0, 0, 1, item)) << item;
    }
    EXPECT_EQ(coins(), 10000);
    EXPECT_EQ(foodLevel(0), 2);
    EXPECT_EQ(foodLevel(2), 7);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 0);
}

// Experience 117 plus 5 reaches exactly 122, which is enough for the level. The queue fills about
// one second after the upgrade and the hero popup opens about one second later; the checks sit
// just before and just after both moments. The shield is already open when the upgrade call
// returns.
TEST_F(GoodsUpgradePanelTest, AHeroLevelUpQueuesTheHeroPopupAndTheSameTab) {
    setInt("Game_Map_0_Money_Value", 1000);
    setInt("Game_Hero_NowExp_Value", 117);  // level 1 needs 122; the upgrade gives 5
    LayerKitchenInfo* kitchen = panel<LayerKitchenInfo>();
    EXPECT_TRUE(kitchen->IfGoodsUpLevelBool(0));
    EXPECT_TRUE(kitchen->TouchShield->IsShieldOpen());
    h.advance(0.95);
    EXPECT_TRUE(queue().empty());
    h.advance(0.1);
    EXPECT_EQ(queue(), (std::vector<int>{ShowHeroUp, ShowLevelKitchen}));
    h.advance(0.9);
    EXPECT_EQ(count(MapPopup::HeroUp), 0u);
    h.advance(0.1);
    EXPECT_EQ(count(MapPopup::HeroUp), 1u);
}

TEST_F(GoodsUpgradePanelTest, AnUpgradeShortOfALevelLeavesThePopupOpen) {
    setInt("Game_Map_0_Money_Value", 1000);
    LayerFoodInfo* food = panel<LayerFoodInfo>();
    EXPECT_TRUE(food->IfGoodsUpLevelBool(0));
    // Three seconds is longer than the whole level-up sequence of about two, so nothing can still
    // be on its way.
    h.advance(3);
    EXPECT_FALSE(food->TouchShield->IsShieldOpen());
    EXPECT_TRUE(queue().empty());
}

}  // namespace
