// Taps in the Barbecue house that the kitchen may refuse: a holding plate
// serves its dish only to a customer who wants it, and the meat pile gives
// nothing while every grill is busy.
#include <gtest/gtest.h>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "tests/src/level/CustomerFixture.h"
#include "tests/src/restaurants/barbecue/BarbecuePlayer.h"

namespace {

using namespace barbecue;

constexpr int kHouse = 7;

class BarbecueTapsTest : public sbtest::CustomerTest {
protected:
    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        sbtest::SetUpBarbecueHouse();
    }
    static engine::Vec2 at(engine::Node* n) { return engine::testing::Harness::worldPosition(n); }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(at(n));
        k->AllFoodCancelled({0, 0});
    }
    // Grills meat in slot 0 to medium, lays it on the main plate and, with
    // nobody waiting, moves the plate's dish to the first free holding plate.
    int holdMedium() {
        k->OvenAddFoods(0);
        h.advance(k->KitchenInfo[kKitchenGrill][DataReadGame::SlotMakeTime] + 0.25);
        tap(k->GrillHit[0]);
        const int dish = k->GetPlateMainNeedId();
        tap(k->PlateHit);
        h.advance(0.5);
        return dish;
    }

    GameScene* scene = nullptr;
    GameScene_8_Barbecue* k = nullptr;
};

TEST_F(BarbecueTapsTest, ATapOnAHoldingPlateServesItsDishOnlyToACustomerWhoWantsIt) {
    scene = startQuietLevel(60);
    k = scene ? scene->GameBarbecue : nullptr;
    ASSERT_NE(k, nullptr);
    ASSERT_GE(k->HoldNum, 1);
    const int dish = holdMedium();
    ASSERT_GE(dish, 0);
    ASSERT_EQ(k->HoldDishId[0], dish);
    ASSERT_EQ(k->GetPlateMainNeedId(), -1);
    // A customer who wants another dish leaves the holding plate as it is.
    scene->BoolTeach = true;  // the tutorial picker takes the dish below
    scene->TeachFoodIdFirst = dish == 0 ? 1 : 0;
    scene->TeachFoodIdMore = -1;
    ASSERT_NE(seatOpen(scene, 0, 0, 0, 1), nullptr);
    const int plans = AchievementData.HouseAchiPlan[kHouse][6];
    tap(k->HoldHit[0]);
    EXPECT_EQ(k->HoldDishId[0], dish);
    EXPECT_EQ(AchievementData.HouseAchiPlan[kHouse][6], plans);
    // One who wants it is served from the holding plate, which empties.
    scene->TeachFoodIdFirst = dish;
    ASSERT_NE(seatOpen(scene, 1, 1, 0, 1), nullptr);
    scene->BoolTeach = false;
    ASSERT_TRUE(scene->BoolPeopleNeedFood(dish));
    h.advance(0.5);
    tap(k->HoldHit[0]);
    EXPECT_FALSE(scene->BoolPeopleNeedFood(dish));
    EXPECT_EQ(k->HoldDishId[0], -1);
    EXPECT_EQ(AchievementData.HouseAchiPlan[kHouse][6], plans + 1);
    // An empty holding plate serves nothing.
    h.advance(0.5);
    tap(k->HoldHit[0]);
    EXPECT_EQ(AchievementData.HouseAchiPlan[kHouse][6], plans + 1);
}

TEST_F(BarbecueTapsTest, TheMeatPileGivesNothingWhileEveryGrillIsBusy) {
    scene = startQuietLevel(60);
    k = scene ? scene->GameBarbecue : nullptr;
    ASSERT_NE(k, nullptr);
    ASSERT_GT(k->GrillNum, 0);
    ASSERT_GT(k->PileStock[kPileMeat], k->GrillNum);
    const int stock = k->PileStock[kPileMeat];
    for (int s = 0; s < k->GrillNum; ++s) {
        tap(k->PileSprite[kPileMeat]);
        EXPECT_TRUE(k->GrillBusy[s]) << s;
        EXPECT_EQ(k->PileStock[kPileMeat], stock - 1 - s);
        h.step();
    }
    tap(k->PileSprite[kPileMeat]);
    EXPECT_EQ(k->PileStock[kPileMeat], stock - k->GrillNum);
    for (int s = 0; s < k->GrillNum; ++s) EXPECT_EQ(k->Grill[s].state, SlotCooking) << s;
}

}  // namespace
