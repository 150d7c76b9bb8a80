// Whole levels of the test restaurant, headless: customers come on the spawn
// timer, order, lose patience, are served through the level scene, pay and
// leave, and the level ends in a win or with the rescue offer.
#include <gtest/gtest.h>

#include "level/statusbar/GameCandiesNode.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/GamePropNeedLayer.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using sbtest::CustomerTest;
using sbtest::kDish;

class WholeLevelTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        LoadingStaticData.LevelStar = 1;  // Level_2 of the first house, for money
        setInt("Game_Candies_Now_Save_Num", 3);
        GameInfoStateData.PropNum[2] = 1;  // a piece of the three-more-customers rescue
    }

    GameScene* start() {
        GameScene* scene = startLevel();
        if (scene == nullptr) return nullptr;
        for (int look = 0; look < PeopleData::kLookCount; ++look) {
            PeopleSaveLook.GameWaitTime[look] = 12;
            PeopleSaveLook.GameAddMoney[look] = 5;
        }
        GameScaneData.FoodPrice[kDish] = sbtest::kDishPrice;
        return scene;
    }

    // Plays on for `seconds`, serving every wanted dish when `serve`;
    // counts the customers seen seated and the departures.
    void play(GameScene* scene, double seconds, bool serve) {
        for (int f = 0; f < seconds * 60; ++f) {
            h.step();
            if (serve && f % 30 == 0) {
                while (scene->BoolPeopleNeedFood(kDish)) scene->PostPeopleShortTimeFood(kDish);
            }
            for (int k = 0; k < 4; ++k) {
                GamePeopleNeedFood* b = bubble(scene, k);
                if (b != nullptr && b != seen_[k]) ++seated;
                seen_[k] = b;
            }
        }
    }

    engine::Node* popup(int tag) const { return h.scene()->getChildByTag(tag); }

    int seated = 0;

private:
    GamePeopleNeedFood* seen_[4] = {};
};

TEST_F(WholeLevelTest, EveryCustomerServedPaysAndTheLevelIsWon) {
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(GameScaneData.WinConKind, 3);
    ASSERT_EQ(GameScaneData.TimeNumKind, 1);
    const int customers = scene->PeopleSumNum;
    ASSERT_GT(customers, 4);
    int dishes = 0;
    for (int i = 0; i < customers; ++i) dishes += scene->PeopleNeedNum[i];
    GameScaneData.TargetSumNum = dishes * sbtest::kDishPrice + customers * 5;
    play(scene, 120, true);
    EXPECT_EQ(seated, customers);
    EXPECT_EQ(scene->StatusBar->PeopleLeaveNum, customers);
    EXPECT_GE(GameScaneData.TargetNowNum, GameScaneData.TargetSumNum) << "dishes, tips and combos";
    auto* end = dynamic_cast<GameOverLayer*>(popup(GameScene::kTagGameOver));
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsWin());
    EXPECT_EQ(popup(GameScene::kTagPropNeed), nullptr);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 4);
}

TEST_F(WholeLevelTest, UnservedCustomersLeaveAngryAndARescueBringsThreeMore) {
    GameScene* scene = start();
    ASSERT_NE(scene, nullptr);
    const int customers = scene->PeopleSumNum;
    play(scene, 120, false);
    EXPECT_EQ(seated, customers);
    EXPECT_EQ(GameScaneData.TargetNowNum, 0) << "nobody paid";
    auto* offer = dynamic_cast<GamePropNeedLayer*>(popup(GameScene::kTagPropNeed));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetOfferPropId(), 2);
    EXPECT_EQ(popup(GameScene::kTagGameOver), nullptr);

    offer->TrueUsePropButton();
    EXPECT_TRUE(GameScaneData.BoolPropNeedOpen) << "a rescued level may be rescued again";
    play(scene, 12, false);
    // A candy for the first of the three new customers.
    const int slot = scene->ShortPeopleTimeId();
    ASSERT_GE(slot, 0);
    GamePeopleNeedFood* calmed = bubble(scene, slot);
    scene->CandiesNode->UseOneCandiesFunc();
    EXPECT_FLOAT_EQ(calmed->WaitTimeNow, 12);
    EXPECT_EQ(getInt("Game_Candies_Now_Save_Num"), 2);

    play(scene, 60, true);
    EXPECT_EQ(seated, customers + 3);
    EXPECT_GT(GameScaneData.TargetNowNum, 0);
    ASSERT_NE(popup(GameScene::kTagPropNeed), nullptr) << "offered again: the target is still far";
}

}  // namespace
