// A restaurant is its folder plus two rows: a test house takes a house slot
// with one profile row and one restaurant row, and a whole level is played
// in it, reading its own counts and offsets.
#include <gtest/gtest.h>

#include "data/DataHouseGoodsInfo.h"
#include "data/HouseProfiles.h"
#include "data/NewGameDataInfoClass.h"
#include "engine/render/Sprite.h"
#include "levelflow/GameOverLayer.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using sbtest::kDish;
using sbtest::TestRestaurant;

constexpr int kTestHouse = 0;

// Distinct from every shipped house, so a value read from elsewhere shows.
constexpr HouseProfile kTestHouseProfile = {
    6, 4, 12, {2, 3, 0}, 5, 352.f, -12.f,
};

// The hook lambdas capture nothing, so the count lives outside the fixture; SetUp zeroes it so
// that a test sees only the restaurants of its own level.
int gCreated = 0;

constexpr RestaurantHooks kTestHouseRow = {
    [](GameScene* scene) -> GameSceneCommon* {
        ++gCreated;
        return TestRestaurant::create(scene);
    },
    [](GameSceneCommon* restaurant) { return restaurant->BoolTeach; },
    [](GameSceneCommon*, engine::Vec2) {},
    [](GameSceneCommon*, int) {},
    [](GameSceneCommon*, int) {},
    [](GameScene*, GameSceneCommon*, bool) {},
};

// Borrows one house slot per test: Replace hands back the row it displaced, the fixture keeps both
// old rows, and TearDown puts them back so later tests meet the tables unchanged.
class TestHouseTest : public sbtest::CustomerTest {
protected:
    // Both rows are in place before a test calls startLevel, so the level is built from them.
    void SetUp() override {
        CustomerTest::SetUp();
        gCreated = 0;
        profile_ = HouseProfiles::Replace(false, kTestHouse, &kTestHouseProfile);
        row_ = GameSceneRestaurants::Replace(false, kTestHouse, &kTestHouseRow);
        LoadingStaticData.LevelStar = 1;
    }
    void TearDown() override {
        GameSceneRestaurants::Replace(false, kTestHouse, row_);
        HouseProfiles::Replace(false, kTestHouse, profile_);
        CustomerTest::TearDown();
    }

    engine::Node* popup(int tag) const { return h.scene()->getChildByTag(tag); }

private:
    const HouseProfile* profile_ = nullptr;
    const RestaurantHooks* row_ = nullptr;
};

TEST_F(TestHouseTest, TheDataRulesReadTheTestHousesRow) {
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNum(kTestHouse, false), 6);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneKitchenMaxNum(kTestHouse, false), 4);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(kTestHouse), 352.f);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::GetNeedMenuPostY(kTestHouse), -12.f);
    // A slot without a row reads as an empty restaurant, not a crash.
    HouseProfiles::Replace(false, kTestHouse, nullptr);
    EXPECT_EQ(DataHouseGoodsInfo::GetSceneFoodsMaxNum(kTestHouse, false), 0);
    EXPECT_FLOAT_EQ(NewGameDataInfoClass::InitPeoplePostY(kTestHouse), 0.f);
    HouseProfiles::Replace(false, kTestHouse, &kTestHouseProfile);
    // kHouseCount and kVenueCount are one past the last valid index, so both calls must answer
    // null.
    EXPECT_EQ(HouseProfiles::Replace(false, kHouseCount, &kTestHouseProfile), nullptr);
    EXPECT_EQ(HouseProfiles::Profile(true, kVenueCount), nullptr);
}

TEST_F(TestHouseTest, AWholeLevelIsPlayedAndWonInTheTestHouse) {
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(gCreated, 1);
    for (int look = 0; look < PeopleData::kLookCount; ++look) {
        PeopleSaveLook.GameWaitTime[look] = 12;
        PeopleSaveLook.GameAddMoney[look] = 5;
    }
    // Price, waits and tips are written after startLevel, so they override whatever the level
    // start put there.
    GameScaneData.FoodPrice[kDish] = sbtest::kDishPrice;
    const int customers = scene->PeopleSumNum;
    ASSERT_GT(customers, 0);
    int dishes = 0;
    for (int i = 0; i < customers; ++i) dishes += scene->PeopleNeedNum[i];
    // The target is what full service earns at least: with 10 dishes and 6 customers it is 10 dish
    // prices plus 30.
    GameScaneData.TargetSumNum = dishes * sbtest::kDishPrice + customers * 5;

    int seated = 0;
    GamePeopleNeedFood* seen[GameScene::kPeopleSlots] = {};
    // This makes 7200 steps, two minutes at 60 a second; every 30th step serves all customers who
    // want the dish.
    for (int f = 0; f < 120 * 60; ++f) {
        h.step();
        if (f % 30 == 0) {
            while (scene->BoolPeopleNeedFood(kDish)) scene->PostPeopleShortTimeFood(kDish);
        }
        for (int k = 0; k < GameScene::kPeopleSlots; ++k) {
            GamePeopleNeedFood* b = bubble(scene, k);
            // A bubble pointer that differs from the slot's last one means a new customer. An
            // empty slot stores null, so a later bubble counts even at a reused address.
            if (b != nullptr && b != seen[k]) {
                ++seated;
                // Seated in the test house's row, its bubble at its shift.
                EXPECT_FLOAT_EQ(scene->PeopleNode[k]->PeopleMove->PeoplePostY, 352.f);
                ASSERT_NE(b->NeedBgSprite, nullptr);
                EXPECT_FLOAT_EQ(b->NeedBgSprite->getPositionY(), -12.f);
            }
            seen[k] = b;
        }
    }
    EXPECT_EQ(seated, customers);
    EXPECT_EQ(scene->StatusBar->PeopleLeaveNum, customers);
    // The cast gives null both for a missing popup and for one of another type, so the next
    // assertion covers both.
    auto* end = dynamic_cast<GameOverLayer*>(popup(GameScene::kTagGameOver));
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsWin());
}

}  // namespace
