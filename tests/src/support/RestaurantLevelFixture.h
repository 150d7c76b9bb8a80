// A level of one of the game's own restaurants: the house's shipped row in
// place of the test restaurant, its first foods and kitchens open, two quick
// taps to throw a thing away, the house's atlases loaded as the loading
// screen leaves them, and helpers to start the level and tap its sprites.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/RestaurantRows.h"
#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/scene/GameScene.h"
#include "level/scene/GameSceneRestaurants.h"
#include "tests/src/level/CustomerFixture.h"

namespace sbtest {

// What a restaurant's tests open and load.
struct RestaurantSetup {
    int house;
    int foods;                                   // foods 0 to foods-1 open
    int kitchens;                                // kitchens 0 to kitchens-1 open
    int level;                                   // the level index played
    std::initializer_list<const char*> atlases;  // below "GameScene/Scene_<house>_level/"
};

// Opens and loads what `setup` names, after the customer fixture's set-up:
// the house's shipped row comes back in place of the fixture's test
// restaurant (which keeps house 0's row for the other houses).
inline void ApplyRestaurantSetup(const RestaurantSetup& setup) {
    const RestaurantHooks* test = GameSceneRestaurants::Hooks(false, 0);
    RestaurantRows::Register();
    const RestaurantHooks* own = GameSceneRestaurants::Hooks(false, setup.house);
    GameSceneRestaurants::Replace(false, 0, test);
    GameSceneRestaurants::Replace(false, setup.house, own);
    for (int i = 0; i < setup.foods; ++i) GameInfoStateData.FoodBoolClear[setup.house][i] = true;
    for (int i = 0; i < setup.kitchens; ++i)
        GameInfoStateData.KitchenBoolClear[setup.house][i] = true;
    GameComData.TrashClickNum = 2;
    LoadingStaticData.HouseId = setup.house;
    LoadingStaticData.LevelId = setup.level;
    for (const char* atlas : setup.atlases)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "GameScene/Scene_" + std::to_string(setup.house) + "_level/" + atlas + ".plist");
}

// `Kitchen` is the restaurant's class, `Member` where the level scene keeps it.
template <typename Kitchen, Kitchen* GameScene::*Member>
class RestaurantLevelTest : public CustomerTest {
protected:
    // The rows are registered first, so that the customer fixture keeps the
    // shipped row of house 0 to put back when the test ends.
    void SetUpRestaurant(const RestaurantSetup& setup) {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        ApplyRestaurantSetup(setup);
    }
    // The same with a house's own set-up function in place of the plain one.
    void SetUpHouse(void (*setUpHouse)()) {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        setUpHouse();
    }

    // Starts the level with the spawn timer stopped and patient customers;
    // the kitchen (null when the level did not start).
    Kitchen* start() {
        scene = startQuietLevel(60);
        k = scene ? scene->*Member : nullptr;
        return k;
    }

    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }

    // The fryer elf of `kitchen`'s slot `s`, or null.
    engine::Node* fryerElf(int kitchen, int s) const {
        return k->FryerElfNode[kitchen * Kitchen::kElfSlots + s];
    }
    // With the fryer elf on from the start, each of `kitchen`'s first
    // `slots` slots has its elf, hidden at first and shown a moment later.
    void expectFryerElvesArrive(int kitchen, int slots) {
        for (int s = 0; s < slots; ++s) {
            ASSERT_NE(fryerElf(kitchen, s), nullptr) << s;
            EXPECT_FALSE(fryerElf(kitchen, s)->isVisible()) << "it arrives a moment later";
        }
        h.advance(1.1);
        for (int s = 0; s < slots; ++s) EXPECT_TRUE(fryerElf(kitchen, s)->isVisible()) << s;
    }

    GameScene* scene = nullptr;
    Kitchen* k = nullptr;
};

}  // namespace sbtest
