/*
 * Covers the popup that sells stamina, from the top bar's plus button to the points drawn on that
 * bar. The fixture saves an empty stamina store, builds the map and presses the plus button, which
 * puts the popup on the running scene and not on the map. The popup then offers a full refill for
 * gems or one point for a watched video. Either way the result goes to the save, and the bar must
 * show the same numbers once the popup has closed.
 */
#include "map/MapBuyVitLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "app/AdAndAnalysis.h"
#include "app/HostCallbacks.h"
#include "data/GlobalRecords.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/MapPopupHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"

namespace {

class MapBuyVitTest : public sbtest::TimedGameFixture {
protected:
    // The popup registry is emptied before this popup is registered, so nothing from an earlier
    // test can open in its place.
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        MapPopups::Clear();
        RegisterMapBuyVitPopup();
    }
    // Registered popups and the global map pointer outlive a test, so both are cleared before the
    // base teardown.
    void TearDown() override {
        MapPopups::Clear();
        GAME_SCENE_MAP_THIS = nullptr;
        TimedGameFixture::TearDown();
    }

    // The map with no stamina and the popup opened from the top bar's + button.
    MapBuyVitLayer* openFromBar(int gems) {
        // Zero points with 900 seconds to wait, counted from now. These are saved before the map
        // is created, so the bar starts from them and shows its plus button.
        setInt("Game_Vit_Now_Num", 0);
        setInt("Game_Vit_Surplus_Time_Value", 900);
        setInt("Game_Vit_Time_Value", stampNow());
        setInt("Game_Scene_Gems_Value", gems);
        map = SceneLevelMap::create();
        h.scene()->addChild(map);
        bar = map->MapStatusBar;
        bar->AddVitButtonUp();
        h.advance(0.1);
        // Looked up by tag on the scene, since the popup is not a child of the map. The cast gives
        // nullptr when nothing was opened.
        auto* popup =
            dynamic_cast<MapBuyVitLayer*>(h.scene()->getChildByTag(SceneLevelMap::kBuyVitTag));
        if (popup) h.advance(1.0);
        return popup;
    }

    SceneLevelMap* map = nullptr;
    MapStatusBarLayer* bar = nullptr;
};

// The popup remembers the bar that opened it, which it needs to update the points and gems shown
// there. With the video on offer the buy button shares the board: it stands at x 447 and is scaled
// to 0.75.
TEST_F(MapBuyVitTest, ThePlusButtonOpensThePopupOnTheRunningScene) {
    MapBuyVitLayer* popup = openFromBar(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 2);
    EXPECT_EQ(popup->StatusBar, bar);
    EXPECT_EQ(popup->FromKind, 0);
    EXPECT_TRUE(popup->MovieButton->isVisible());
    EXPECT_FLOAT_EQ(popup->BuyButton->getPositionX(), 447);
    EXPECT_NEAR(popup->BuyButton->getScale(), 0.75f, 0.005f);
}

// 49 gems are one short of the price: nothing is taken and no point is given, yet the popup
// closes. With 50 the gems drop to 0 and all five points come at once.
TEST_F(MapBuyVitTest, TheRefillTakesFiftyGemsOrClosesWithoutBuying) {
    struct Case {
        int gems;
        int gemsLeft;
        int points;
    };
    for (const Case& c : {Case{49, 49, 0}, Case{50, 0, 5}}) {
        SCOPED_TRACE(c.gems);
        // openFromBar() adds a new map on each call, so the case before must be cleared from the
        // scene first.
        h.scene()->removeAllChildren();
        MapBuyVitLayer* popup = openFromBar(c.gems);
        ASSERT_NE(popup, nullptr);
        engine::Ptr<MapBuyVitLayer> kept(popup);
        popup->BuyVitButtonFunc();
        h.advance(1.0);
        EXPECT_EQ(kept->getParent(), nullptr);  // closed either way
        EXPECT_EQ(getInt("Game_Scene_Gems_Value"), c.gemsLeft);
        EXPECT_EQ(getInt("Game_Vit_Now_Num"), c.points);
        EXPECT_EQ(bar->GemLabel->getString(), std::to_string(c.gemsLeft));
        EXPECT_EQ(bar->VitNum, c.points);
        // The plus button shows while there are no points, so it must be gone after the refill.
        EXPECT_EQ(bar->AddVitBtn->isVisible(), c.points == 0);
        // Each visible icon adds 1, so the sum is the number of points the player sees.
        int shown = 0;
        for (engine::Sprite* icon : bar->VitIcons) shown += icon->isVisible();
        EXPECT_EQ(shown, c.points);
    }
}

// The video gives one point on top of what is there (a point that came back
// while the popup was up is kept), never above five; the wait for the next
// point goes on below five.
TEST_F(MapBuyVitTest, AWatchedVideoAddsOnePointOnTopNeverAboveTheCap) {
    // Has to run first, so that the result of a video is passed on to the popup.
    ASSERT_TRUE(RegisterHostCallbacks());
    struct Case {
        int pointsWhenAnswered;
        int points;
        int wait;
    };
    for (const Case& c : {Case{0, 1, 900}, Case{1, 2, 900}, Case{4, 5, 0}, Case{5, 5, 0}}) {
        SCOPED_TRACE(c.pointsWhenAnswered);
        h.scene()->removeAllChildren();
        MapBuyVitLayer* popup = openFromBar(0);
        ASSERT_NE(popup, nullptr);
        engine::Ptr<MapBuyVitLayer> kept(popup);
        // Written after the popup opened with 0 points, so a popup that added to the number it saw
        // at opening would fail: with 4 saved the answer must give 5, not 1.
        setInt("Game_Vit_Now_Num", c.pointsWhenAnswered);  // points came back meanwhile
        // A full store waits for nothing, so the remaining time is cleared along with it.
        if (c.pointsWhenAnswered == 5) setInt("Game_Vit_Surplus_Time_Value", 0);
        // The answer carries no argument, so the saved id tells which reward the video was watched
        // for. It has to be set before the call.
        setInt("Game_Ads_Video_Award_Id", MapBuyVitLayer::kAwardId);
        AdAndAnalysis::SucceedAdsVideoAward();
        h.advance(1.0);
        EXPECT_EQ(getInt("Game_Vit_Now_Num"), c.points);
        // At 1 or 2 points the wait of 900 goes on, and at 5 it is 0. The tolerance of 2 allows
        // for the time that passes in the test.
        EXPECT_NEAR(getInt("Game_Vit_Surplus_Time_Value"), c.wait, 2);
        EXPECT_EQ(bar->VitNum, c.points);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->VitIcons[i]->isVisible(), i < c.points) << i;
        EXPECT_FALSE(bar->AddVitBtn->isVisible());
        EXPECT_EQ(kept->getParent(), nullptr);
    }
}

// Five videos are already counted for the day when the popup opens, so the offer is left out. The
// buy button then takes the room: it moves from x 447 to 360 and grows from 0.75 to 0.8.
TEST_F(MapBuyVitTest, AtTheDailyVideoCapTheVideoButtonIsAbsent) {
    setInt("Game_Day_Ads_Movie_Num_Kind_Id_4", 5);
    MapBuyVitLayer* popup = openFromBar(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->MovieButton->isVisible());
    EXPECT_FLOAT_EQ(popup->BuyButton->getPositionX(), 360);
    EXPECT_NEAR(popup->BuyButton->getScale(), 0.8f, 0.005f);
}

}  // namespace
