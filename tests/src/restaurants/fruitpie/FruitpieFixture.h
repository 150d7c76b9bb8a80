// A level of the fruit-pie shop (house 2): every kitchen and food unlocked
// at its top level (three oven slots, plates, bowls, pineapple places and
// cups), two taps to throw food away, a level without a lesson, and helpers
// that build pies and bowls and touch the kitchen's hit sprites.
#pragma once

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// The fruit-pie shop's set-up after the customer fixture's.
inline void SetUpFruitpieHouse() {
    ApplyRestaurantSetup({fruitpie::kHouse, 9, 5, 5, {"Scene_Table_Plist", "SceneOtherPlist"}});
    for (int kitchen = 0; kitchen < 5; ++kitchen)
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, fruitpie::kHouse, kitchen,
                                         -1);
}

class FruitpieTest : public RestaurantLevelTest<GameSceneFruitpie, &GameScene::GameFruitpie> {
protected:
    void SetUp() override { SetUpHouse(SetUpFruitpieHouse); }
    void TearDown() override {
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }

    static void kitchenLevel(int kitchen, int level) {
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, level, fruitpie::kHouse,
                                         kitchen, -1);
    }
    static void setPending(int id, bool on) {
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, on, id, -1, -1);
    }
    static bool pending(int id) {
        return GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, id, -1, -1);
    }

    // Taps the piles in order (each tap released before the next).
    void build(const std::vector<int>& piles) {
        for (int pile : piles) tap(k->OvenFood->PileHit[pile]);
    }
    // Bakes pie `pie` in the first free slot until it is ripe; its slot.
    int ripePie(int pie) {
        const int slots = k->Oven->Num;
        int slot = -1;
        for (int s = 0; s < slots && slot < 0; ++s)
            if (k->Oven->SlotState[s] == FoodNull) slot = s;
        if (slot < 0 || !k->Oven->ClickAddFoodToOven({0, 0}, pie)) return -1;
        h.advance(k->Oven->MakeTime + 0.25);
        return slot;
    }
    // Waits until the ice-cream machine has filled the bowls.
    void fillBowls() {
        k->IceCream->CreateFoodProBarGreen();
        h.advance(k->IceCream->MakeTime + 0.1);
    }
    static std::string frameOf(const engine::Sprite* s) {
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
    }
    static std::string goods(const char* name) { return std::string(fruitpie::kGoods) + name; }
};

}  // namespace sbtest
