#include "map/MapCandiesTeach.h"

#include <gtest/gtest.h>

#include "data/GlobalDataSave.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "map/MapCandiesLayer.h"
#include "tests/src/map/MapFixture.h"
#include "toolkit/GameControl.h"

namespace {

class MapCandiesTeachTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        RegisterMapCandiesPopups();
        // The frames of the machine's board and buttons, so the ring's place
        // can be checked against the button's.
        auto& frames = engine::SpriteFrameCache::instance();
        for (const char* atlas :
             {"GameUI/GameUIPlist.plist", "GameUI/GameBoardUI/GameBoardUIPlist.plist",
              "GameUI/GameOthersUI/GameOthersUIPlist.plist"})
            frames.addSpriteFramesWithFile(atlas);
    }
    void TearDown() override {
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        MapFixture::TearDown();
    }

    // The map entered with the candy tutorial due (the tenth level of the
    // first house open), the machine at `level` holding `held`.
    MapCandiesTeach* enter(int level = 1, int held = 0, bool ready = true) {
        setInt("Game_Scene_ID_0_Level_9_Star_State", 0);
        setInt("Game_Candies_Now_Level", level);
        setInt("Game_Candies_Now_Save_Num", held);
        setBool("Game_Candies_Bool_Get", ready);
        build();
        for (engine::Node* child : map->getChildren())
            if (auto* teach = dynamic_cast<MapCandiesTeach*>(child)) return teach;
        return nullptr;
    }
    // Runs up to step 2: the machine open, the ring on its free-get button.
    void toFreeGet(MapCandiesTeach* teach) {
        h.advance(1.1);
        h.tap(map->CandiesButtonPost);
        h.advance(1.0);
        ASSERT_EQ(teach->TeachStep, 2);
    }
    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    int held() { return getInt("Game_Candies_Now_Save_Num", -1); }
    bool pending(int id) { return getBool("Game_Teach_Id_" + std::to_string(id) + "_Sign", true); }
};

TEST_F(MapCandiesTeachTest, TheTutorialLeadsFromTheCandyButtonThroughTheMachineToTheNextLevel) {
    MapCandiesTeach* teach = enter();
    ASSERT_NE(teach, nullptr);
    EXPECT_EQ(teach->getLocalZOrder(), 101);
    EXPECT_EQ(teach->MapScene, map);
    EXPECT_NE(map->OptionButtons[BtnCandies], nullptr);  // shown with its first due
    EXPECT_EQ(teach->TeachStep, -1);
    h.advance(0.9);
    EXPECT_EQ(teach->TeachLayer, nullptr);
    h.advance(0.2);
    ASSERT_EQ(teach->TeachStep, 1);
    ASSERT_NE(teach->ShowyNode[1], nullptr);
    EXPECT_EQ(teach->ShowyNode[1]->getPosition(), map->CandiesButtonPost);
    ASSERT_NE(teach->GetShadowLayer(), nullptr);

    h.tap({640, 360});  // off the button: nothing
    EXPECT_EQ(teach->TeachStep, 1);
    EXPECT_EQ(map->CandiesLayer.node(), nullptr);

    h.tap(map->CandiesButtonPost);
    EXPECT_EQ(teach->TeachStep, 2);
    MapCandiesLayer* machine = map->CandiesLayer.get();
    ASSERT_NE(machine, nullptr);
    const engine::Vec2 q{map->VisibleSize.width / 2 + 90, 240};
    EXPECT_EQ(teach->ShowyNode[1]->getPosition(), q);
    h.advance(1.0);
    EXPECT_TRUE(GameControl::BoolRectTouch(machine->FreeGetBtn, q));  // the ring is on it
    size_t machines = 0;
    for (engine::Node* child : map->getChildren())
        machines += dynamic_cast<MapCandiesLayer*>(child) != nullptr;
    EXPECT_EQ(machines, 1u);  // the candy button under the tutorial opened none

    h.tap({100, 100});  // off the free-get button
    EXPECT_EQ(teach->TeachStep, 2);
    EXPECT_EQ(held(), 0);

    opened.clear();
    h.tap(q);
    EXPECT_EQ(teach->TeachStep, 3);
    EXPECT_FALSE(pending(8));
    EXPECT_TRUE(pending(9));
    EXPECT_EQ(teach->TeachLayer, nullptr);
    EXPECT_EQ(held(), 5);
    EXPECT_FALSE(getBool("Game_Candies_Bool_Get", true));
    EXPECT_EQ(getInt("Game_Candies_Surplus_Time_Value"), 14400);
    h.advance(0.9);
    EXPECT_EQ(map->CandiesLayer.node(), nullptr);
    EXPECT_NE(teach->getParent(), nullptr);
    h.advance(0.2);  // 1 s: the tutorial has gone
    for (engine::Node* child : map->getChildren())
        EXPECT_EQ(dynamic_cast<MapCandiesTeach*>(child), nullptr);
    h.advance(0.85);
    EXPECT_TRUE(opened.empty());
    h.advance(0.1);
    ASSERT_EQ(opened.size(), 1u);  // 2 s after the tap: the newest house's level popup
    EXPECT_EQ(opened[0].kind, MapPopup::LevelInfo);
    h.advance(2);
    EXPECT_EQ(map->CandiesNowNum, 5);
}

// The last step fills the store whatever it held and whether or not the
// free refill was ready; a store above the capacity keeps its candies.
TEST_F(MapCandiesTeachTest, TheLastStepFillsTheStoreWhateverItHeld) {
    struct Case {
        int level, held;
        bool ready;
        int stored, shown;
    };
    for (const Case& c : {Case{1, 3, true, 5, 5}, Case{1, 3, false, 5, 5},
                          Case{1, 12, true, 12, 12}, Case{3, 0, false, 10, 10}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " held " << c.held);
        restart();
        MapCandiesTeach* teach = enter(c.level, c.held, c.ready);
        ASSERT_NE(teach, nullptr);
        toFreeGet(teach);
        h.tap({map->VisibleSize.width / 2 + 90, 240});
        EXPECT_EQ(held(), c.stored);
        h.advance(4);
        EXPECT_EQ(map->CandiesNowNum, c.shown);
        EXPECT_FALSE(pending(8));
    }
}

TEST_F(MapCandiesTeachTest, LeftBeforeItsLastStepItStaysPendingAndComesBack) {
    MapCandiesTeach* teach = enter();
    ASSERT_NE(teach, nullptr);
    toFreeGet(teach);
    EXPECT_TRUE(pending(8));
    // The map is left (a level, the app closed) on the same save.
    h.scene()->removeAllChildren();
    GAME_SCENE_MAP_THIS = nullptr;
    h.step();
    MapCandiesTeach* again = enter();
    ASSERT_NE(again, nullptr);
    h.advance(1.1);
    EXPECT_EQ(again->TeachStep, 1);
}

}  // namespace
