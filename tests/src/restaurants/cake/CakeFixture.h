// A level of the cake shop (house 3): every kitchen and food unlocked at its
// top level (three slots, plates, cups and dessert places; the ovens 4 s to
// ripe and 12 s to burn, the drinks 3 s and the desserts 4 s a batch), two
// taps to throw food away, a level without the lesson, and helpers that
// touch the kitchen's hit sprites at their world centres.
#pragma once

#include <string>

#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "restaurants/cake/GameSceneCake.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// The cake shop's set-up after the customer fixture's.
inline void SetUpCakeHouse() {
    ApplyRestaurantSetup({cake::kHouse, 8, 6, 5, {"Scene_Table_Plist", "SceneOtherPlist"}});
    for (int k = 0; k < 6; ++k)
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, cake::kHouse, k, -1);
}

class CakeTest : public RestaurantLevelTest<GameSceneCake, &GameScene::GameCake> {
protected:
    void SetUp() override { SetUpHouse(SetUpCakeHouse); }
    void TearDown() override {
        // Fingers a test left down are lifted, so the next test starts clean.
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }

    static void kitchenLevel(int kitchen, int level) {
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, level, cake::kHouse, kitchen,
                                         -1);
    }
    static void setPending(bool on) {
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, on, cake::kTeachId, -1, -1);
    }
    static bool pending() {
        return GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, cake::kTeachId,
                                                 -1, -1);
    }
    void down(engine::Node* n, int id) {
        ASSERT_NE(n, nullptr);
        h.touchBegin(centre(n), id);
    }
    // Starts an item in the oven and steps until it is ripe; gives its slot.
    int ripe(CakeGoodsOven* oven) {
        const int slot = oven->StartInFreeSlot();
        h.advance(oven->MakeTime + 0.25);
        return slot;
    }
    static std::string frameOf(const engine::Node* n) {
        const auto* s = dynamic_cast<const engine::Sprite*>(n);
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
    }
};

}  // namespace sbtest
