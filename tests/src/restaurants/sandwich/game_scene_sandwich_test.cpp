// The SandWich house in a running level: the menu, the stove and vessels,
// trash taps, the salad station with its spoil chain and props, the lesson
// flag the chains read, the count clamp and a whole level played by taps.
#include <gtest/gtest.h>

#include <string>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using namespace sandwich;

class SandWichTest : public sbtest::CustomerTest {
protected:
    void SetUp() override {
        RestaurantRows::Register();
        const RestaurantHooks* own = GameSceneRestaurants::Hooks(false, kHouse);
        CustomerTest::SetUp();
        GameSceneRestaurants::Replace(false, kHouse, own);
        for (int i = 0; i < 11; ++i) GameInfoStateData.FoodBoolClear[kHouse][i] = true;
        for (int i = 0; i < 5; ++i) GameInfoStateData.KitchenBoolClear[kHouse][i] = true;
        GameComData.TrashClickNum = 2;
        LoadingStaticData.HouseId = kHouse;
        LoadingStaticData.LevelId = 2;
    }

    GameSceneSandWich* start() {
        scene = startQuietLevel(60);
        if (!scene) return nullptr;
        k = scene->GameSandWich;
        return k;
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(n->getParent()->convertToWorldSpace(n->getPosition()));
    }
    engine::Vec2 at(engine::Node* n) {
        return n->getParent()->convertToWorldSpace(n->getPosition());
    }
    int ripeEgg() {
        tap(k->PileHit[kFoodEgg]);
        h.advance(k->StoveRule[0].makeTime + 0.25);
        return k->Stove[0].state;
    }

    static constexpr int kHouse = 5;
    GameScene* scene = nullptr;
    GameSceneSandWich* k = nullptr;
};

TEST_F(SandWichTest, TheKitchenIsBuiltWithTheLessonObjectAndTheMenuIsPricedByItsFoods) {
    ASSERT_NE(startLevel(), nullptr);
    k = level()->GameSandWich;
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->TeachNode, nullptr);
    EXPECT_EQ(k->TeachNode->getTag(), 530);
    EXPECT_EQ(k->TeachNode->TeachScriptId, -1);
    EXPECT_GT(k->StoveNum, 0);
    EXPECT_GT(k->VesselNum[kKindBurrito], 0);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    for (const KitchenMenuDish& d : kMenu) {
        int sum = 0;
        for (int f = 0; f < d.foodCount; ++f) sum += price(d.foods[f]);
        EXPECT_EQ(GameScaneData.FoodPrice[d.dish], sum) << d.dish;
    }
}

TEST_F(SandWichTest, VesselsTakeLayersByTheirRules) {
    ASSERT_NE(start(), nullptr);
    for (int kind : {1, 2}) k->VesselNum[kind] = 1;
    struct Step {
        int food;
        bool taken;
        int burrito, sandwich;
    };
    const Step steps[] = {
        {2, false, -1, -1}, {1, false, -1, -1},  // an extra or main needs what is under it
        {0, true, -1, -1},  {0, false, -1, -1}, {2, false, -1, -1}, {1, true, 4, -1},
        {2, true, 5, -1},   {3, true, 7, -1},   {1, false, 7, -1},  {4, true, 7, -1},
        {5, true, 7, 8},    {7, true, 7, 10},   {6, true, 7, 11},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.food);
        EXPECT_EQ(k->CreateFoodsCombination(s.food), s.taken);
        EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), s.burrito);
        EXPECT_EQ(k->GetFoodsMenuNeedId(2, 0), s.sandwich);
    }
    // Every dish id from its foods.
    for (int dish = 4; dish <= 11; ++dish) {
        const int kind = dish < 8 ? 1 : 2;
        k->EmptyVessel(kind, 0);
        for (int f = 0; f < kMenu[dish].foodCount; ++f)
            k->CreateFoodsCombination(kMenu[dish].foods[f]);
        EXPECT_EQ(k->GetFoodsMenuNeedId(kind, 0), dish);
    }
}

TEST_F(SandWichTest, ARipeEggWithNoVesselToTakeItStaysAndShakesOnceWithinTheLock) {
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(ripeEgg(), SlotRipe);
    const int before = effectPlays("ClickFoodError");
    tap(k->StoveHit[0]);
    EXPECT_EQ(k->Stove[0].state, SlotRipe);
    EXPECT_EQ(effectPlays("ClickFoodError"), before + 1);
    h.advance(0.1);
    tap(k->StoveHit[0]);
    EXPECT_EQ(effectPlays("ClickFoodError"), before + 1);
    // With a base the egg goes in and makes dish 4.
    k->CreateFoodsCombination(kFoodBurritoBase);
    h.advance(1.0);
    tap(k->StoveHit[0]);
    EXPECT_EQ(k->Stove[0].state, SlotEmpty);
    EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), 4);
}

TEST_F(SandWichTest, ABaseOnlyVesselIsTrashableButNotServableAndTheTrashIndexHasItsBase) {
    ASSERT_NE(start(), nullptr);
    k->CreateFoodsCombination(kFoodBurritoBase);
    EXPECT_EQ(k->GetFoodsMenuNeedId(1, 0), -1);
    EXPECT_TRUE(k->BoolTouchDeleteGoods(1, at(k->VesselHit[1][0]), 0));
    tap(k->VesselHit[1][0]);
    EXPECT_EQ(k->TrashTaps[1][0], 1);  // the unwanted press counted in the same touch
    h.step();
    tap(k->VesselHit[1][0]);
    EXPECT_FALSE(k->VesselLayer[1][0][0]);
}

TEST_F(SandWichTest, StoveFoodBurnsAfterTheLessonEndsAndTheScorchRescueRestartsRipeFood) {
    ASSERT_NE(start(), nullptr);
    // The restaurant's copy of the lesson flag stays set; the level's is clear.
    k->BoolTeach = true;
    scene->BoolTeach = false;
    ASSERT_EQ(ripeEgg(), SlotRipe);
    h.advance(k->StoveRule[0].badTime + 0.5);
    EXPECT_EQ(k->Stove[0].state, SlotBurnt);
    k->OverUsePropId(1);
    EXPECT_EQ(k->Stove[0].state, SlotEmpty);
    ASSERT_EQ(ripeEgg(), SlotRipe);
    k->OverUsePropId(1);
    EXPECT_EQ(k->Stove[0].state, SlotCooking);
    EXPECT_EQ(k->StoveFood[0], kFoodEgg);
}

TEST_F(SandWichTest, SaladKindsFollowTheBoardsFoods) {
    ASSERT_NE(start(), nullptr);
    k->PlateNum = 1;
    struct Case {
        std::initializer_list<int> foods;
        int kind;
    };
    for (const Case& c :
         {Case{{8, 9}, 0}, Case{{8, 10}, 1}, Case{{9, 10}, 2}, Case{{8, 9, 10}, 3}}) {
        k->EmptySaladPlate(0);
        for (int f : c.foods) EXPECT_TRUE(k->CreateSaladComBination(f));
        EXPECT_FALSE(k->CreateSaladComBination(*c.foods.begin()));
        ASSERT_TRUE(k->ClickSaladWork(at(k->BoardHit), true));
        EXPECT_EQ(k->SaladWorkState, 0);
        EXPECT_FALSE(k->CreateSaladComBination(10));
        h.advance(k->KitchenInfo[kKitchenBoard][DataReadGame::SlotMakeTime] + 0.1);
        EXPECT_EQ(k->SaladPlateKind[0], c.kind);
        EXPECT_EQ(k->SaladCount, 0);
    }
    k->EmptySaladPlate(0);
    k->CreateSaladComBination(8);
    k->ClickSaladWork(at(k->BoardHit), true);
    EXPECT_EQ(k->SaladWorkState, -1);  // one food cannot be cut
}

TEST_F(SandWichTest, WithEveryPlateTakenTheBoardTapIsATrashTap) {
    ASSERT_NE(start(), nullptr);
    for (int p = 0; p < k->PlateNum; ++p) k->NewSaladComplete(p, 0);
    k->CreateSaladComBination(8);
    k->CreateSaladComBination(9);
    tap(k->BoardHit);
    EXPECT_EQ(k->SaladWorkState, -1);
    EXPECT_EQ(k->SaladCount, 2);
    h.step();
    tap(k->BoardHit);
    EXPECT_EQ(k->SaladCount, 0);
}

TEST_F(SandWichTest, ASaladSpoilsExactlyBadTimeAfterItWasLaidUnlessTheIceElfKeepsIt) {
    ASSERT_NE(start(), nullptr);
    const int bad = k->KitchenInfo[kKitchenPlates][DataReadGame::SlotBadTime];
    ASSERT_GT(bad, 0);
    k->NewSaladComplete(0, 1);
    h.advance(bad - 0.1);
    EXPECT_EQ(k->SaladPlateState[0], 1);
    h.advance(0.2);
    EXPECT_EQ(k->SaladPlateState[0], 2);
    EXPECT_EQ(k->GetFoodsMenuNeedId(4, 0), -1);
    // The thaw rescue removes the spoilt one and gives a fresh one a full BadTime.
    k->NewSaladComplete(1 % k->PlateNum, 2);
    k->OverUsePropId(3);
    EXPECT_EQ(k->SaladPlateState[0], k->PlateNum > 1 ? -1 : 1);
    // The ice elf switched on mid-level stops the chain at its next step.
    k->EmptySaladPlate(0);
    k->NewSaladComplete(0, 0);
    GameInfoStateData.PropBoolUse[kPropIceElf] = true;
    k->PauseUsePropAct(kPropIceElf);
    h.advance(bad + 1);
    EXPECT_EQ(k->SaladPlateState[0], 1);
    GameInfoStateData.PropBoolUse[kPropIceElf] = false;
}

TEST_F(SandWichTest, CountsOutsideTheArraysAreClamped) {
    GameSceneSandWich* kitchen = engine::createObject<GameSceneSandWich>();
    ASSERT_NE(kitchen, nullptr);
    kitchen->TableSprite = engine::Sprite::create();
    kitchen->addChild(kitchen->TableSprite);
    for (int i = 0; i < 5; ++i) {
        kitchen->KitchenBoolClear[i] = true;
        kitchen->KitchenInfo[i][DataReadGame::SlotNum] = 9;
    }
    kitchen->KitchenInfo[kKitchenPlates][DataReadGame::SlotNum] = -3;
    kitchen->CreateTableGoodsInit();
    EXPECT_EQ(kitchen->StoveNum, kStoveSlots);
    EXPECT_EQ(kitchen->VesselNum[1], kVessels);
    EXPECT_EQ(kitchen->VesselNum[2], kVessels);
    EXPECT_EQ(kitchen->PlateNum, 0);
}

}  // namespace
