// The Biscuits lessons in a running level: the first level's lesson driven
// step by step, the gate table, the trash lesson and the later lessons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "level/statusbar/GameCandiesNode.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/TimerKeys.h"

namespace {

using namespace biscuits;

class BiscuitsTeachTest : public sbtest::CustomerTest {
protected:
    void SetUp() override {
        RestaurantRows::Register();
        const RestaurantHooks* own = GameSceneRestaurants::Hooks(false, 0);
        CustomerTest::SetUp();
        GameSceneRestaurants::Replace(false, 0, own);
        for (int i = 0; i < 6; ++i) {
            GameInfoStateData.FoodBoolClear[0][i] = true;
            GameInfoStateData.KitchenBoolClear[0][i] = true;
        }
        GameComData.TrashClickNum = 2;
        for (const char* atlas : {"SceneGoodsPlist", "Scene_Table_0_Plist", "Scene_Table_1_Plist",
                                  "Scene_Table_2_Plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
                std::string("GameScene/Scene_0_level/") + atlas + ".plist");
        for (int look = 0; look < PeopleData::kLookCount; ++look) {
            PeopleSaveLook.GameWaitTime[look] = 90;
            PeopleSaveLook.GameAddMoney[look] = 5;
        }
    }

    // Starts level `index` of the house; the lesson object of its kitchen.
    GameSceneBiscuitsTeach* start(int index) {
        LoadingStaticData.LevelId = index;
        scene = startLevel();
        if (!scene || !scene->GameBiscuits) return nullptr;
        k = scene->GameBiscuits;
        return t = k->TeachNode;
    }

    static bool pending(int id) {
        return GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, id, -1, -1);
    }
    static void setPending(int id, bool on) {
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, on, id, -1, -1);
    }

    static engine::Vec2 centre(engine::Node* n) {
        return n->getParent()->convertToWorldSpace(n->getPosition());
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }
    // Steps up to `seconds` until the lesson reaches `step`.
    bool until(int step, double seconds = 12) {
        for (int f = 0; f < seconds * 60 && t->TeachStep != step; ++f) h.step();
        return t->TeachStep == step;
    }
    int customers() const {
        int n = 0;
        for (GamePeople* p : scene->PeopleNode)
            if (p && !p->BoolPeopleFree) ++n;
        return n;
    }
    bool spawning() const { return scene->isScheduled(kPeopleSpawnKey); }

    GameScene* scene = nullptr;
    GameSceneBiscuits* k = nullptr;
    GameSceneBiscuitsTeach* t = nullptr;
};

constexpr engine::Vec2 kNowhere{20, 20};

TEST_F(BiscuitsTeachTest, TheFirstLevelsLessonIsPlayedStepByStepToItsEnd) {
    ASSERT_NE(start(0), nullptr);
    EXPECT_EQ(t->TeachScriptId, 0);
    EXPECT_TRUE(k->BoolTeach);
    EXPECT_TRUE(scene->BoolTeach);
    EXPECT_NE(t->TeachLayer, nullptr);
    EXPECT_FALSE(spawning());
    // The opening: the mask only, then step 0 after 2 s.
    h.advance(1.9);
    EXPECT_EQ(t->TeachStep, -1);
    ASSERT_TRUE(until(0, 0.3));
    EXPECT_EQ(customers(), 0);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 1);
    EXPECT_EQ(scene->TeachPeoplePost, 2);
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(scene->PeopleNeedNum[0], 1);  // one biscuit, then one drink
    EXPECT_EQ(scene->PeopleNeedNum[1], 1);
    h.tap(kNowhere);  // step 1 only waits for the bubble
    EXPECT_EQ(t->TeachStep, 1);
    ASSERT_TRUE(until(3));
    EXPECT_NE(t->ShowyNode[0], nullptr);
    // Gate 3: only the flour pile answers.
    tap(k->PlateHit[0]);
    tap(k->PileHit[1]);
    tap(k->DrinksHit[0]);
    EXPECT_EQ(t->TeachStep, 3);
    tap(k->PileHit[0]);
    EXPECT_EQ(t->TeachStep, 5);
    EXPECT_EQ(k->Oven[0].state, SlotCooking);
    h.tap(kNowhere);  // step 5 only waits for the biscuit
    EXPECT_EQ(t->TeachStep, 5);
    ASSERT_TRUE(until(7));
    EXPECT_NE(t->FingerNode, nullptr);
    tap(k->OvenHit[0]);
    EXPECT_EQ(t->TeachStep, 9);
    EXPECT_EQ(k->ClickGetPlateId(0), 1);
    tap(k->PlateHit[0]);
    EXPECT_EQ(t->TeachStep, 11);
    ASSERT_TRUE(until(13));  // the customer leaves
    EXPECT_EQ(scene->TeachPeoplePost, 1);
    EXPECT_EQ(scene->TeachFoodIdFirst, 0);
    ASSERT_TRUE(until(15));  // the next one has been seated 3 s later
    h.advance(k->DrinksMakeTime + 1.0);  // the machine waits for the lesson
    EXPECT_EQ(k->DrinksState[0], SlotEmpty);
    EXPECT_EQ(t->TeachStep, 15);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 16);
    ASSERT_TRUE(until(18));  // the cup is full
    tap(k->DrinksHit[0]);
    EXPECT_EQ(t->TeachStep, 20);
    // The customer leaving and the machine refilling, in either order.
    ASSERT_TRUE(until(24, 20));
    EXPECT_FALSE(spawning());
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(k->BoolTeach);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_EQ(t->TeachLayer, nullptr);
    EXPECT_FALSE(pending(0));
    EXPECT_TRUE(spawning());
    // The level's own customers come, the first 3 s later.
    const int seated = scene->PeopleNeedIndex;
    h.advance(3.1 + scene->StatusBar->LevelPeopleRate + 8);
    EXPECT_NE(scene->PeopleNeedIndex, seated);
}

// The gate of each station kind at the steps that open one.
TEST_F(BiscuitsTeachTest, TheGateOpensOneStationKindPerStep) {
    ASSERT_NE(start(2), nullptr);
    EXPECT_EQ(t->TeachScriptId, -1);
    for (int kind = 0; kind < 5; ++kind) EXPECT_TRUE(t->TeachShowStep(kind, kNowhere));
    t->TeachScriptId = 0;
    const struct {
        int step;
        int open;
    } cases[] = {{3, 0}, {7, 1}, {9, 2}, {18, 3}, {202, 4}, {203, 4}, {1, -1}, {5, -1}, {24, -1}};
    for (const auto& c : cases) {
        t->TeachStep = c.step;
        for (int kind = 0; kind < 5; ++kind)
            EXPECT_EQ(t->TeachShowStep(kind, kNowhere), kind == c.open)
                << "step " << c.step << " kind " << kind;
    }
    // Steps 309, 311 and 313 also need the point inside highlight 2.
    t->GameTeachInitFunc(true);
    t->CreateShowyNode(2, {658, 275}, engine::Size{0.9f, 0.7f}, 0, false);
    const engine::Vec2 inside = centre(t->ShowyNode[2]);
    for (int step : {309, 311, 313}) {
        t->TeachStep = step;
        const int kind = step == 313 ? 3 : 2;
        EXPECT_TRUE(t->TeachShowStep(kind, inside)) << step;
        EXPECT_FALSE(t->TeachShowStep(kind, kNowhere)) << step;
        EXPECT_FALSE(t->TeachShowStep(kind == 2 ? 3 : 2, inside)) << step;
    }
}

}  // namespace
