/*
 * Drives the out-of-stamina popup over a lost level through its ways out: paying gems, watching a
 * video, closing. openOverLevel builds the popup and remembers the level beneath it; restarted()
 * then tells whether another level has taken its place. Stamina, gems and the day's video count
 * are stored integers, which the tests seed beforehand and read back afterwards.
 */
#include "levelflow/GameOverBuyVitLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/HostCallbacks.h"
#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "tests/src/level/LevelFixture.h"

namespace {

class GameOverBuyVitTest : public sbtest::LevelTest {
protected:
    // A lost level with no stamina left and the popup over it.
    GameOverBuyVitLayer* openOverLevel(int gems) {
        // The level starts before stamina is zeroed, because a start takes a point itself.
        old = startLevel();
        setInt("Game_Vit_Now_Num", 0);
        setInt("Game_Vit_Time_Value", stampNow());
        setInt("Game_Scene_Gems_Value", gems);
        GameOverBuyVitLayer* popup = GameOverBuyVitLayer::create(old);
        h.scene()->addChild(popup, GameOverBuyVitLayer::kZ, GameOverBuyVitLayer::kTag);
        h.advance(1.0);
        return popup;
    }

    void TearDown() override {
        // VideoPlayer is static, so a player set by one test would otherwise stay in place for the
        // next.
        CommunalBuyVitLayer::VideoPlayer = nullptr;
        LevelTest::TearDown();
    }

    // Lets 1.2 seconds pass on every call, then compares by address. No level at all counts as not
    // restarted.
    bool restarted() {
        h.advance(1.2);
        return level() != nullptr && level() != old;
    }

    GameScene* old = nullptr;
};

TEST_F(GameOverBuyVitTest, FiftyGemsRefillAndRestartTheLevelWhichTakesItsPoint) {
    GameOverBuyVitLayer* popup = openOverLevel(50);
    popup->BuyVitButtonFunc();
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 0);
    // Read before restarted(), since this raw pointer does not keep the popup alive through the
    // restart.
    EXPECT_FALSE(popup->BuyButton->isEnabled());
    ASSERT_TRUE(restarted());
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 4);  // 5, less the new level's start
}

TEST_F(GameOverBuyVitTest, FortyNineGemsBuyNothingAndThePopupStays) {
    // Holds a reference, so that getParent can still be asked at the end even if the popup had
    // closed.
    engine::Ptr<GameOverBuyVitLayer> popup(openOverLevel(49));
    popup->BuyVitButtonFunc();
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 49);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 0);
    EXPECT_TRUE(popup->BuyButton->isEnabled());
    EXPECT_FALSE(restarted());
    EXPECT_NE(popup->getParent(), nullptr);
}

TEST_F(GameOverBuyVitTest, AWatchedVideoSetsOnePointNotOneMore) {
    GameOverBuyVitLayer* popup = openOverLevel(0);
    // Tells setting from adding: set to 1, less the start, leaves 0, while 3 + 1 - 1 would leave
    // 3.
    setInt("Game_Vit_Now_Num", 3);  // however many there were
    popup->PlayAdsVideoSucceed();
    ASSERT_TRUE(restarted());
    // One point, which the restarted level (built at once) took.
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 0);
}

// The whole road of the video button: the host is asked for a video, its
// success goes through the award dispatch to this popup, which counts the
// day's stamina video, gives the point and restarts the level.
TEST_F(GameOverBuyVitTest, TheVideoButtonsWatchedVideoRestartsTheLevelThroughTheDispatch) {
    ASSERT_TRUE(RegisterHostCallbacks());
    CommunalBuyVitLayer::VideoPlayer = [](int awardId) {
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(awardId));
    };
    setInt("Game_Time_Video_Wait_Time", stampNow() - 60);  // past the start's lock-out
    engine::Ptr<GameOverBuyVitLayer> popup(openOverLevel(0));
    const engine::Button* video = popup->MovieButton;
    ASSERT_TRUE(video->isVisible());
    h.tap(video);
    // The award id is stored while the video runs and is back at 0 once the award is given.
    EXPECT_EQ(getInt("Game_Ads_Video_Award_Id"), GameOverBuyVitLayer::kAwardId);
    ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));
    ASSERT_TRUE(restarted());
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 0);  // its one point, taken by the new start
    EXPECT_EQ(getInt("Game_Day_Ads_Movie_Num_Kind_Id_4"), 1);
    // The default of -1 tells a written 0 from a missing value.
    EXPECT_EQ(getInt("Game_Ads_Video_Award_Id", -1), 0);
    int sent = 0;
    for (const auto& call : host.calls())
        sent += call.method == "FirebasePlaySendMeg" && call.textArg == "Ads_AddVit";
    EXPECT_EQ(sent, 1);
}

TEST_F(GameOverBuyVitTest, AtTheDailyVideoCapOnlyTheRefillShows) {
    struct Case {
        int watched;
        bool video;
        float refillX;
        float scale;
    };
    for (const Case& c : {Case{0, true, 380, 0.75f}, Case{5, false, 282, 0.8f}}) {
        SCOPED_TRACE(c.watched);
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_4", c.watched);
        GameOverBuyVitLayer* popup = openOverLevel(0);
        EXPECT_EQ(popup->MovieButton->isVisible(), c.video);
        EXPECT_FLOAT_EQ(popup->BuyButton->getPositionX(), c.refillX);
        EXPECT_NEAR(popup->BuyButton->getScale(), c.scale, 0.005f);
        if (c.video) {
            EXPECT_FLOAT_EQ(popup->MovieButton->getPositionX(), 190);
        }
        // Taken out so that it does not sit beside the next case's popup, which gets the same tag.
        popup->removeFromParent();
    }
}

TEST_F(GameOverBuyVitTest, TheCloseButtonBuysNothingAndCloses) {
    GameOverBuyVitLayer* popup = openOverLevel(80);
    engine::Ptr<GameOverBuyVitLayer> kept(popup);
    popup->ClearButtonFunc();
    h.advance(1.0);
    EXPECT_EQ(kept->getParent(), nullptr);
    // 80 gems would cover the 50 of a refill, so the unchanged sum shows that closing does not
    // buy.
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 80);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 0);
    EXPECT_EQ(level(), old);
}

}  // namespace
