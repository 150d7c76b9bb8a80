// A level of the waffle shop (house 1): every kitchen and food unlocked at
// its top level (three slots, plates and cups; the irons 4 s to ripe and
// 12 s to burn, the cups 3 s), two taps to throw food away, a level without
// a lesson, and helpers that touch the kitchen's hit sprites at their world
// centres.
#pragma once

#include <string>

#include "app/RestaurantRows.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "restaurants/waffle/GameSceneWaffle.h"
#include "tests/src/level/CustomerFixture.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// The waffle shop's set-up after the customer fixture's.
inline void SetUpWaffleHouse() {
    ApplyRestaurantSetup({1, 7, 5, 5, {"Scene_Table_Plist", "SceneOtherPlist"}});
    for (int i = 0; i < 5; ++i)
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, 1, i, -1);
}

class WaffleTest : public CustomerTest {
protected:
    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        SetUpWaffleHouse();
    }
    void TearDown() override {
        // Fingers a test left down are lifted, so the next test starts clean.
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }

    void kitchenLevel(int kitchen, int level) {
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, level, 1, kitchen, -1);
    }

    GameSceneWaffle* start() {
        scene = startQuietLevel(60);
        w = scene ? scene->GameWaffle : nullptr;
        return w;
    }
    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }
    void down(engine::Node* n, int id) {
        ASSERT_NE(n, nullptr);
        h.touchBegin(centre(n), id);
    }
    // Starts a round waffle and steps until it is ripe; gives its slot.
    int ripeRound() {
        const int slot = w->YuanOven->StartInFreeSlot();
        h.advance(w->YuanOven->MakeTime + 0.25);
        return slot;
    }
    // Puts a round waffle with the given toppings on the first free plate.
    void roundPlate(bool first, bool second) {
        ASSERT_TRUE(w->YuanPlate->AddPlateFoodFunc(0, 0));
        if (first) {
            ASSERT_TRUE(w->YuanPlate->AddPlateFoodFunc(1, 2));
        }
        if (second) {
            ASSERT_TRUE(w->YuanPlate->AddPlateFoodFunc(2, 3));
        }
    }
    static std::string frameOf(const engine::Sprite* s) {
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
    }

    GameScene* scene = nullptr;
    GameSceneWaffle* w = nullptr;
};

}  // namespace sbtest
