/*
 * Checks the tutorials shown in a paused level when a customer is lost or a food failure points at
 * a slot. Each test starts a level, pauses it, calls one teach method on the scene and reads back
 * the layer, rings, circle and bubble that the method left in the scene's own fields. The clock is
 * then stepped past three seconds to see the layer removed and its pointer cleared. Slot positions
 * are compared with the NewGameDataInfoClass tables, while seat positions are written out as
 * literals.
 */
#include <gtest/gtest.h>

#include "data/NewGameDataInfoClass.h"
#include "engine/render/Sprite.h"
#include "tests/src/level/LevelFixture.h"
#include "toolkit/GameControl.h"

namespace {

class FailureTeachTest : public sbtest::LevelTest {
protected:
    // The level is started before the pause, and the tutorial is built after it, so a tutorial
    // that still runs does so in spite of the pause.
    GameScene* pausedLevel() {
        GameScene* scene = startLevel();
        GameControl::PauseNodeFunc();
        return scene;
    }
};

TEST_F(FailureTeachTest, ACustomerLostPointsAtTheSeatForThreeSecondsWhileTheLevelStaysPaused) {
    GameScene* scene = pausedLevel();
    scene->GameTeachSetParentInitFunc(scene, 2);
    // Kept apart because scene->TeachLayer is null after the removal. The last loop only compares
    // this address with the children and does not dereference it.
    engine::Node* layer = scene->TeachLayer;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->getLocalZOrder(), 11);
    EXPECT_EQ(scene->TeachTextBg->getPosition(), (engine::Vec2{753, 272}));
    EXPECT_FLOAT_EQ(scene->TeachLogo->getScaleX(), -1.f) << "seats 2 and 3: logo on the left";
    EXPECT_EQ(scene->ShowyNode[0]->getPosition(), (engine::Vec2{944, 527}));
    EXPECT_EQ(scene->ShowyNode[1]->getPosition(), (engine::Vec2{1042, 690}));
    ASSERT_NE(scene->CircleNode, nullptr);
    // The two steps straddle the three seconds: at 2.9 the layer is still up, at 2.9 + 0.15 = 3.05
    // it is gone.
    h.advance(2.9);
    EXPECT_NE(scene->TeachLayer, nullptr);
    EXPECT_TRUE(scene->CircleNode->isVisible()) << "the tutorial animates over the paused level";
    h.advance(0.15);
    EXPECT_EQ(scene->TeachLayer, nullptr);
    EXPECT_EQ(scene->CircleNode, nullptr);
    for (engine::Node* child : scene->getChildren()) EXPECT_NE(child, layer);
}

TEST_F(FailureTeachTest, TheLeftSeatsShowTheLogoOnTheRight) {
    GameScene* scene = pausedLevel();
    scene->GameTeachSetParentInitFunc(scene, 0);
    EXPECT_EQ(scene->TeachTextBg->getPosition(), (engine::Vec2{797, 272}));
    EXPECT_FLOAT_EQ(scene->TeachLogo->getScaleX(), 1.f);
}

TEST_F(FailureTeachTest, FoodFailuresPointAtTheRescueSlot) {
    GameScene* scene = pausedLevel();
    // Both variables exist only to be passed to the lookups; the test compares just the returned
    // points.
    engine::Size scale;
    bool side = false;
    const engine::Vec2 burnt = NewGameDataInfoClass::GameOverPropId(0, 1, 0, scale);
    const engine::Vec2 hint = NewGameDataInfoClass::GameOverTeachHintPost(0, 1, 0, side);
    scene->GameTeachOverPropScorch(scene, 0);
    EXPECT_EQ(scene->ShowyNode[2]->getPosition(), burnt);
    EXPECT_EQ(scene->CircleNode->getPosition(), burnt);
    EXPECT_FLOAT_EQ(scene->CircleNode->getScale(), 0.9f);
    EXPECT_EQ(scene->TeachTextBg->getPosition(), hint);
    // The scorch tutorial has to run out before the trash one starts, since both use the scene's
    // single TeachLayer.
    h.advance(3.05);
    EXPECT_EQ(scene->TeachLayer, nullptr);

    const engine::Vec2 trash = NewGameDataInfoClass::GameOverPropId(0, 2, 4, scale);
    scene->GameTeachOverPropTrash(scene, 4);
    EXPECT_EQ(scene->ShowyNode[3]->getPosition(), trash);
    EXPECT_EQ(scene->CircleNode, nullptr) << "no circle for the trash";
    h.advance(3.05);
    EXPECT_EQ(scene->TeachLayer, nullptr);
}

TEST_F(FailureTeachTest, ATutorialWithoutAParentBuildsNothing) {
    GameScene* scene = pausedLevel();
    // Only the parent argument is null. The method still runs on a live scene, so an unset
    // TeachLayer comes from the parent check.
    scene->GameTeachSetParentInitFunc(nullptr, 1);
    EXPECT_EQ(scene->TeachLayer, nullptr);
}

}  // namespace

// In a venue the trash and thaw tutorials take the venue's slot tables;
// the scorch one keeps the house's.
TEST_F(FailureTeachTest, InAVenueTrashAndThawPointAtTheVenuesSlot) {
    GameScene* scene = pausedLevel();
    struct Case {
        const char* what;
        int kind;
        int slot;
        // Index in ShowyNode where the ring is expected: 3 for the trash, 2 for the thaw.
        int showy;
        void (GameSceneTeachCom::*teach)(GameScene*, int);
    };
    const Case cases[] = {
        {"trash", 2, 3, 3, &GameSceneTeachCom::GameTeachOverPropTrash},
        {"thaw", 3, 3, 2, &GameSceneTeachCom::GameTeachOverPropThaw},
    };
    // The house index 0 and the map index 1 differ, so using the wrong one would show up in the
    // position.
    LoadingStaticData.HouseId = 0;
    LoadingStaticData.LoadMapId = 1;
    LoadingStaticData.BoolParty = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Size scale;
        bool side = false;
        const engine::Vec2 point =
            NewGameDataInfoClass::GameOverPropIdParty(1, c.kind, c.slot, scale);
        const engine::Vec2 hint =
            NewGameDataInfoClass::GameOverTeachHintPostParty(1, c.kind, c.slot, side);
        // If both tables held the same point, the check below would pass whichever one the
        // tutorial read.
        ASSERT_NE(point, NewGameDataInfoClass::GameOverPropId(0, c.kind, c.slot, scale));
        (scene->*c.teach)(scene, c.slot);
        ASSERT_NE(scene->ShowyNode[c.showy], nullptr);
        EXPECT_EQ(scene->ShowyNode[c.showy]->getPosition(), point);
        EXPECT_EQ(scene->TeachTextBg->getPosition(), hint);
        h.advance(3.05);
        EXPECT_EQ(scene->TeachLayer, nullptr);
    }
    engine::Size scale;
    // BoolParty is still on here, so the house position is the scorch tutorial's own choice and
    // not the result of leaving the venue.
    const engine::Vec2 burnt = NewGameDataInfoClass::GameOverPropId(0, 1, 0, scale);
    scene->GameTeachOverPropScorch(scene, 0);
    EXPECT_EQ(scene->ShowyNode[2]->getPosition(), burnt);
    LoadingStaticData.BoolParty = false;
}
