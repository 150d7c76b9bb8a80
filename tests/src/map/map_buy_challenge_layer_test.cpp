// The party challenge purchase: the daily prices and cap, the two ways of
// paying, and the day's reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/MapBuyChallengeLayer.h"
#include "map/MapPopupHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"

namespace {

// Opens the purchase board in either of its two forms: on the map, where it is given the top bar,
// or straight on the scene as in a level.
class BuyChallengeTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        MapPopups::Clear();
    }
    // The global map pointer is cleared before the base teardown, so nothing can follow it to a
    // map that is gone.
    void TearDown() override {
        MapPopups::Clear();
        GAME_SCENE_MAP_THIS = nullptr;
        TimedGameFixture::TearDown();
    }
    // The saved counts are written before create(), so the board is built from them. The two
    // Create calls choose the variant, and with it the pay handler that belongs to it. Returns
    // nullptr if the board could not be created.
    MapBuyChallengeLayer* open(bool mapVariant, int boughtToday, int gems) {
        setInt("Game_Party_Buy_Challenge_Num", boughtToday);
        setInt("Game_Scene_Gems_Value", gems);
        MapBuyChallengeLayer* popup = MapBuyChallengeLayer::create();
        if (popup == nullptr) return nullptr;
        if (mapVariant) {
            // The map is made once and reused by later calls, so its top bar carries over from one
            // case to the next.
            if (map == nullptr) {
                map = SceneLevelMap::create();
                h.scene()->addChild(map);
            }
            map->addChild(popup, 10);
            popup->CreateMapBuyChallengeNum(map->MapStatusBar, nullptr);
        } else {
            h.scene()->addChild(popup, 3);
            popup->CreateGameBuyChallengeNum(nullptr);
        }
        return popup;
    }
    // Sends a whole press, down and then up, to the handler of the chosen variant. A failed ASSERT
    // leaves just this function and not the calling test.
    static void press(MapBuyChallengeLayer* popup, bool mapVariant) {
        ASSERT_NE(popup->MainButton, nullptr);
        auto handler = mapVariant ? &MapBuyChallengeLayer::BuyPayButtonFunc
                                  : &MapBuyChallengeLayer::BuyPayGameButtonFunc;
        (popup->*handler)(popup->MainButton, engine::TouchEventType::Began);
        (popup->*handler)(popup->MainButton, engine::TouchEventType::Ended);
    }
    int challenges() {
        return GameControl::GetIntDataInfoValue("Game_Party_Challenge_Num", 5, -1, -1, -1);
    }

    SceneLevelMap* map = nullptr;
};

// The price goes by the count bought before the purchase: 20 for the first, 30 for the third (100
// - 70) and 50 for the fifth. With 49 gems the fifth is one short, so gems, challenges and the
// bought count all stay as they were.
TEST_F(BuyChallengeTest, EachPurchaseCostsThePriceOfTheCountBoughtToday) {
    const struct {
        const char* what;
        bool mapVariant;
        int bought, gems, gemsAfter, challengesAfter, boughtAfter;
    } cases[] = {
        {"first of the day, map", true, 0, 20, 0, 1, 1},
        {"third of the day, level", false, 2, 100, 70, 1, 3},
        {"fifth of the day, level", false, 4, 50, 0, 1, 5},
        {"one gem short", false, 4, 49, 49, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setInt("Game_Party_Challenge_Num", 0);
        MapBuyChallengeLayer* popup = open(c.mapVariant, c.bought, c.gems);
        ASSERT_NE(popup, nullptr);
        // A weak pointer does not keep the board alive and turns null once it is destroyed, which
        // is how the closing is checked.
        engine::WeakPtr<MapBuyChallengeLayer> alive(popup);
        press(popup, c.mapVariant);
        EXPECT_EQ(getInt("Game_Scene_Gems_Value"), c.gemsAfter);
        EXPECT_EQ(challenges(), c.challengesAfter);
        EXPECT_EQ(getInt("Game_Party_Buy_Challenge_Num"), c.boughtAfter);
        h.advance(1);
        EXPECT_EQ(alive.get(), nullptr) << "closes in every case";
    }
}

TEST_F(BuyChallengeTest, TheMapVariantPaysThroughTheTopBarAndTheLevelVariantLeavesItAlone) {
    MapBuyChallengeLayer* onMap = open(true, 0, 45);
    ASSERT_NE(onMap, nullptr);
    MapStatusBarLayer* bar = map->MapStatusBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GemLabel, nullptr);
    press(onMap, true);
    h.advance(2);
    EXPECT_EQ(bar->GemLabel->getString(), "25");

    // open() puts the saved gems back to 45. The second purchase of the day also costs 20, so the
    // save ends at 25 again.
    MapBuyChallengeLayer* inLevel = open(false, 1, 45);
    ASSERT_NE(inLevel, nullptr);
    press(inLevel, false);
    h.advance(2);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 25);
    EXPECT_EQ(bar->GemLabel->getString(), "25") << "the bar was not told";
}

// One purchase is already counted, so the price is 20 and 45 gems become 25. In a level the save
// changes while the bar still reads 45, which shows that this variant leaves the bar alone.
TEST_F(BuyChallengeTest, ATapPaysThroughTheBoardsOwnVariantAndTheCloseBuysNothing) {
    const struct {
        const char* what;
        bool mapVariant, close;
        int gemsAfter, challengesAfter;
        const char* barAfter;  // the top bar's gems: told only by the map variant
    } cases[] = {
        {"map, buy", true, false, 25, 1, "25"},
        {"level, buy", false, false, 25, 1, "45"},
        {"map, close", true, true, 45, 0, "45"},
        {"level, close", false, true, 45, 0, "45"},
    };
    map = SceneLevelMap::create();  // its top bar stands for every case
    h.scene()->addChild(map);
    h.advance(2);  // the map's entry is over
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setInt("Game_Party_Challenge_Num", 0);
        setInt("Game_Scene_Gems_Value", 45);
        // Redraws the bar from the save before each case, since a case before it may have left 25
        // there. It must follow the line that saves 45.
        map->MapStatusBar->UpDataGemsLabel();
        MapBuyChallengeLayer* popup = open(c.mapVariant, 1, 45);
        ASSERT_NE(popup, nullptr);
        engine::WeakPtr<MapBuyChallengeLayer> alive(popup);
        h.advance(1);  // opened
        engine::Button* button = c.close ? popup->CloseButton : popup->MainButton;
        ASSERT_NE(button, nullptr);
        // The tap goes through the button's own wiring, so it also checks that each variant's
        // board was given the right handler.
        h.tap(button);
        h.advance(2);
        EXPECT_EQ(alive.get(), nullptr) << "closed";
        EXPECT_EQ(getInt("Game_Scene_Gems_Value"), c.gemsAfter);
        EXPECT_EQ(challenges(), c.challengesAfter);
        EXPECT_EQ(map->MapStatusBar->GemLabel->getString(), c.barAfter);
    }
}

// With five bought, NextPrice() gives 0, which here means sold out and not free. 500 gems would
// cover any price, so an unchanged balance shows that the OK button does nothing but close.
TEST_F(BuyChallengeTest, AfterFiveTheBoardIsSoldOutWithOK) {
    for (bool mapVariant : {true, false}) {
        SCOPED_TRACE(mapVariant ? "map" : "level");
        setInt("Game_Party_Challenge_Num", 0);
        MapBuyChallengeLayer* popup = open(mapVariant, 5, 500);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->NextPrice(), 0);
        engine::WeakPtr<MapBuyChallengeLayer> alive(popup);
        popup->BuyMaxOKButtonFunc(popup->MainButton, engine::TouchEventType::Began);
        popup->BuyMaxOKButtonFunc(popup->MainButton, engine::TouchEventType::Ended);
        EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 500);
        EXPECT_EQ(challenges(), 0);
        h.advance(1);
        EXPECT_EQ(alive.get(), nullptr);
    }
}

TEST_F(BuyChallengeTest, ANewDayRestoresFiveChallengesAndTheBoughtCount) {
    setInt("Game_Party_Challenge_Num", 0);
    setInt("Game_Party_Buy_Challenge_Num", 5);
    GameControl::TimeBoolNewDay();  // today is recorded
    // The first call may have reset the counts while it recorded the day, so the used-up state is
    // written again before the clock moves.
    setInt("Game_Party_Challenge_Num", 0);
    setInt("Game_Party_Buy_Challenge_Num", 5);
    // Exactly one day later the next call sees a new date and restores the counts.
    clock.setSeconds(clock.now()->seconds + 24 * 3600);
    GameControl::TimeBoolNewDay();
    EXPECT_EQ(challenges(), 5);
    // open() writes its argument back to the save, so the count that the new day left is read and
    // passed on. A literal here would hide the reset.
    MapBuyChallengeLayer* popup = open(false, getInt("Game_Party_Buy_Challenge_Num"), 20);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BuyNum, 0);
    EXPECT_EQ(popup->NextPrice(), 20);
}

}  // namespace
