// A level of the coffee shop (house 4): every food and kitchen unlocked at
// its top level (three holding plates, cups, slots, vessels and places),
// two taps to throw a thing away, a level without a lesson, the house's
// atlases loaded, and helpers that touch the kitchen's hit sprites.
#pragma once

#include <string>

#include "data/SavedKeys.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// The coffee shop's set-up after the customer fixture's.
inline void SetUpCoffeeHouse() {
    ApplyRestaurantSetup(
        {coffee::kHouse, 10, 6, 5, {"FoodsMenuPlist", "Scene_Table_Plist", "SceneOtherPlist"}});
    for (int kitchen = 0; kitchen < 6; ++kitchen)
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, coffee::kHouse, kitchen, -1);
}

class CoffeeTest : public RestaurantLevelTest<GameSceneCoffee, &GameScene::GameCoffee> {
protected:
    void SetUp() override { SetUpHouse(SetUpCoffeeHouse); }
    void TearDown() override {
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }
    static void kitchenLevel(int kitchen, int level) {
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, level, coffee::kHouse, kitchen,
                                         -1);
    }
    // Offers the ingredients to the work plate, each of which must be taken.
    void build(std::initializer_list<int> ingredients) {
        for (int i : ingredients) ASSERT_TRUE(k->PlateWork->AddPlateFoodFunc(i)) << i;
    }
    // Freezes one ice into the first free vessel.
    void freeze() {
        k->IceKitchen->CreateOvenFood();
        h.advance(k->IceKitchen->MakeTime + 0.05);
    }
    // A customer seated in `slot` at the post of that number who wants
    // exactly `dish`.
    GamePeopleNeedFood* wanting(int dish, int slot = 0) {
        scene->BoolTeach = true;  // the tutorial picker takes the dish below
        scene->TeachFoodIdFirst = dish;
        scene->TeachFoodIdMore = -1;
        GamePeopleNeedFood* bubble = seatOpen(scene, slot, slot, slot, 1);
        scene->BoolTeach = false;
        return bubble;
    }
    static std::string frameOf(const engine::Sprite* s) {
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
    }
};

}  // namespace sbtest
