// The level scene's hooks left empty (a program that never filled them):
// each is logged, and the level goes on, stays ended or stays where it is.
#include "level/scene/LevelSceneHooks.h"

#include <gtest/gtest.h>

#include "app/LevelSceneRegistration.h"
#include "app/LoadingBeforeBlank.h"
#include "engine/base/Log.h"
#include "levelflow/GameOverLayer.h"
#include "tests/src/level/LevelFixture.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/ShieldLayer.h"

namespace {

using sbtest::TestRestaurant;

// The log text of a missing rescue offer names the event by this number.
constexpr int kEventTimeUp = 5;

// Each test empties a hook, then brings the level to the step that calls it. When it is emptied
// matters: after the start for a hook used in play, before it for one used by the start itself.
class LevelSceneHooksTest : public sbtest::LevelTest {
protected:
    engine::Node* child(int tag) const { return h.scene()->getChildByTag(tag); }
};

// The scene id must stay 2; an opened pause popup would have made it 3.
TEST_F(LevelSceneHooksTest, WithoutAPausePopupTheLevelGoesOn) {
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    levelSceneHooks().createPausePopup = nullptr;
    engine::LogCapture log;
    h.tap(scene->GameLayer->convertToWorldSpace({1282, 672}));
    EXPECT_EQ(child(GameScene::kTagPausePopup), nullptr);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2) << "not saved as paused";
    EXPECT_TRUE(log.contains("no pause popup"));
}

TEST_F(LevelSceneHooksTest, WithoutARescueOfferTheOfferIsDeclinedAndTheLevelEnds) {
    const struct {
        const char* what;
        bool endPopup;
    } cases[] = {{"with the end popup", true}, {"without it", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene* scene = startLevel();
        ASSERT_NE(scene, nullptr);
        levelSceneHooks().openRescueOffer = nullptr;
        if (!c.endPopup) levelSceneHooks().createEndPopup = nullptr;
        engine::LogCapture log;
        // Starting the level armed the offer, and running out of time asks for it at once, so the
        // missing hook is met within this call.
        scene->TouchOffOverGamePropBool(kEventTimeUp, 0);
        EXPECT_EQ(child(GameScene::kTagPropNeed), nullptr);
        EXPECT_TRUE(log.contains("rescue offer of event kind 5 cannot be shown"));
        EXPECT_TRUE(scene->BoolGameLost);
        EXPECT_TRUE(scene->BoolGameOver);
        // Covers the 1 s between a declined rescue and the end popup.
        h.advance(1.5);
        auto* end = dynamic_cast<GameOverLayer*>(child(GameScene::kTagGameOver));
        EXPECT_EQ(end != nullptr, c.endPopup);
        if (end) {
            EXPECT_FALSE(end->IsWin());
        }
        EXPECT_EQ(log.contains("no end popup"), !c.endPopup);
        if (!c.endPopup) {
            EXPECT_TRUE(scene->ShieldNode->IsShieldOpen()) << "ended under its shield";
        }
        // Fills both hooks again, so that each row lacks only what it empties itself.
        RegisterLevelSceneHooks();
    }
}

TEST_F(LevelSceneHooksTest, WithoutALoadingCurtainALevelThatCannotRunStays) {
    // Both are set before the start, because the restaurant fails and the curtain is asked for
    // while the level is being set up.
    TestRestaurant::failCreate = true;
    loadingCurtainHooks().createLoadingBlank = nullptr;
    engine::LogCapture log;
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.contains("no loading curtain"));
    for (engine::Node* node : scene->getChildren())
        EXPECT_EQ(dynamic_cast<LoadingBeforeBlank*>(node), nullptr);
    EXPECT_EQ(LoadingStaticData.LoadKind, 2) << "the map is still asked for";
}

}  // namespace
