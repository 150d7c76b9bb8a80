/*
 * Drives the map's status bar through stamina, coins, gems and experience and compares its labels,
 * icons and timers with the saved values. The bar reads the store when it is created, so the tests
 * save their starting values first and build the bar afterwards. From then on virtual time moves
 * its ticks and animations, while the device clock is set separately where elapsed real time
 * matters. The later tests build a second map as if a level had just been won and check that the
 * shown totals may start low but the saved ones do not.
 */
#include "map/MapStatusBarLayer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/EnumMapComeInKind.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "map/EnumMapShowLayerId.h"
#include "map/SceneLevelMap.h"
#include "tests/src/support/TimedGameFixture.h"

namespace {

class MapStatusBarTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        engine::AudioEngine::instance().reset();
        // This map exists before a test saves anything, so tests about entering the map with
        // winnings have to create another one.
        map = engine::createObject<SceneLevelMap>();
        h.scene()->addChild(map);
    }
    void TearDown() override {
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }

    MapStatusBarLayer* build() {
        MapStatusBarLayer* bar = MapStatusBarLayer::create(map);
        map->addChild(bar, 1);
        return bar;
    }

    // A bar built on a saved stamina count and seconds to the next point.
    MapStatusBarLayer* buildWithVit(int points, int seconds, bool spent = false) {
        setInt("Game_Vit_Now_Num", points);
        setInt("Game_Vit_Surplus_Time_Value", seconds);
        // Stamped with the present moment, so no time has passed since the save and the bar starts
        // from exactly the given seconds.
        setInt("Game_Vit_Time_Value", stampNow());
        MapStatusBarLayer* bar = MapStatusBarLayer::create(map, spent);
        map->addChild(bar, 1);
        return bar;
    }

    static int shownIcons(const MapStatusBarLayer* bar) {
        int n = 0;
        for (engine::Sprite* icon : bar->VitIcons) n += icon->isVisible();
        return n;
    }

    // Zero points change several things together: the plus button and its frame appear and the
    // stamina background shrinks to 0.75, while the countdown stays visible. Comparing the scale
    // with == works because 0.75 has an exact float value.
    static bool emptyLook(const MapStatusBarLayer* bar) {
        return bar->AddVitBtn->isVisible() && bar->AddVitFrame->isVisible() &&
               bar->VitBg->getScale() == 0.75f && bar->VitTimeLabel->isVisible();
    }

    SceneLevelMap* map = nullptr;
};

// Level 1 needs 122: the shown 121 plus 5 makes 126, which raises the hero to level 2 and leaves
// 126 - 122 = 4 towards the next need of 168. The call adds to the shown value, so the store has
// to hold the sum already; the level-up then writes the remainder back.
TEST_F(MapStatusBarTest, ExperienceReachingTheNeedRaisesTheHeroOneLevel) {
    setInt("Game_Hero_NowExp_Value", 121);
    MapStatusBarLayer* bar = build();
    EXPECT_EQ(bar->ExpLabel->getString(), "121/122");
    setInt("Game_Hero_NowExp_Value", 126);  // the caller stores first
    bar->UpDataProTimeAddExp(5);
    EXPECT_EQ(getInt("Game_Hero_Level"), 2);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 4);
    EXPECT_EQ(bar->ShowExpValue, 4);
    EXPECT_EQ(bar->ExpLabel->getString(), "4/168");
    EXPECT_EQ(bar->LevelLabel->getString(), "2");

    // 4 + 80 = 84 stays below 168, so the level holds and the bar settles at half.
    bar->UpDataProTimeAddExp(80);
    h.advance(0.2);
    EXPECT_EQ(getInt("Game_Hero_Level"), 2);
    EXPECT_NEAR(bar->ExpProBar->getPercentage(), 100.f * 84 / 168, 0.01);

    setInt("Game_Hero_Level", 120);  // past the table: level 99's need
    bar->ShowExpValue = 0;
    bar->UpDataProTimeAddExp(1);
    EXPECT_EQ(bar->ExpLabel->getString(),
              "1/" + std::to_string(bar->PlayerLevelExp[DataReadGame::kHeroLevels - 1]));
}

// The current map's id picks the saved coin key, so it has to be set before the bar is built; the
// gem key carries no map id. In the coin call the second argument asks for sparkles and the third
// for the icon's pulse.
TEST_F(MapStatusBarTest, CoinsAndGemsAreSavedShownAndPulsedOrSparkled) {
    DataStaticMap.MapId = 2;
    setInt("Game_Map_2_Money_Value", 1000);
    setInt("Game_Scene_Gems_Value", 5);
    MapStatusBarLayer* bar = build();
    EXPECT_EQ(bar->CoinLabel->getString(), "1,000");

    bar->UpDataMoneyLabel(250, false, true);
    EXPECT_EQ(getInt("Game_Map_2_Money_Value"), 1250);
    EXPECT_EQ(bar->CoinLabel->getString(), "1,250");
    h.advance(0.1);
    EXPECT_NEAR(bar->CoinIcon->getScale(), 1.1f, 0.01f);
    h.advance(0.15);
    EXPECT_FLOAT_EQ(bar->CoinIcon->getScale(), 1.0f);

    bar->UpDataMoneyLabel(-300, true, false);
    bar->UpDataGemsLabel(60, false);
    bar->UpDataGemsLabel(10, false);
    EXPECT_EQ(getInt("Game_Map_2_Money_Value"), 950);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 75);
    EXPECT_EQ(bar->GemLabel->getString(), "75");
    h.advance(0.6);
    EXPECT_EQ(bar->CoinIcon->getChildrenCount(), 1u);
    EXPECT_EQ(bar->GemIcon->getChildrenCount(), 1u);  // 60 sparkles, 10 does not
}

// A point takes 1800 seconds. With 600 left and 3600 gone, the first point comes at 600 and the
// second at 2400; a third would come at 4200, so there are 2 + 2 = 4 points and 600 seconds to go.
TEST_F(MapStatusBarTest, BackInTheForegroundTheStaminaCatchesUp) {
    setInt("Game_Vit_Now_Num", 2);
    setInt("Game_Vit_Surplus_Time_Value", 600);
    setInt("Game_Vit_Time_Value", stampNow());
    MapStatusBarLayer* bar = build();
    EXPECT_EQ(bar->VitNum, 2);
    EXPECT_TRUE(bar->VitIcons[1]->isVisible());
    EXPECT_FALSE(bar->VitIcons[2]->isVisible());

    clock.setSeconds(sbtest::kNoon + 3600);
    setInt("Game_Vit_Surplus_Infinity_Time_Value", 900);
    // Stamped 100 seconds before the moved clock, so 900 - 100 = 800 infinite seconds are left.
    setInt("Game_Vit_Infinity_Time_Value", stampNow() - 100);
    bar->UpDataBackstageVitShowNum();
    EXPECT_EQ(bar->VitNum, 4);
    EXPECT_EQ(bar->VitSurplusTime, 600);
    EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 800);
    EXPECT_TRUE(bar->VitIcons[3]->isVisible());
    EXPECT_FALSE(bar->VitIcons[4]->isVisible());
}

TEST_F(MapStatusBarTest, FullStaminaShowsFiveIconsAndNoCountdown) {
    MapStatusBarLayer* bar = buildWithVit(5, 0);
    EXPECT_EQ(shownIcons(bar), 5);
    EXPECT_EQ(bar->VitTimeLabel->getString(), "00:00");
    EXPECT_FALSE(bar->AddVitBtn->isVisible());
    h.advance(3.05);
    EXPECT_EQ(bar->VitTimeLabel->getString(), "00:00");
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 5);
}

TEST_F(MapStatusBarTest, EmptyStaminaOffersThePlusButtonUntilAPointComesBack) {
    MapStatusBarLayer* bar = buildWithVit(0, 2);
    EXPECT_EQ(shownIcons(bar), 0);
    EXPECT_TRUE(emptyLook(bar));
    EXPECT_EQ(bar->VitTimeLabel->getString(), "00:02");
    h.advance(1.02);
    EXPECT_EQ(bar->VitTimeLabel->getString(), "00:01");
    EXPECT_TRUE(emptyLook(bar));
    h.advance(1.0);
    EXPECT_EQ(bar->VitNum, 1);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 1);
    EXPECT_TRUE(bar->VitIcons[0]->isVisible());
    EXPECT_FALSE(bar->AddVitBtn->isVisible());
    EXPECT_FLOAT_EQ(bar->VitBg->getScale(), 1.f);
    // One tick after the point came, label and store hold the full wait for the next one, 1800
    // seconds or 30 minutes.
    h.advance(1.0);
    EXPECT_EQ(bar->VitTimeLabel->getString(), "30:00");
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), 1800);
    EXPECT_EQ(getInt("Game_Vit_Time_Value"), stampNow());
}

TEST_F(MapStatusBarTest, TheFifthPointStopsTheRefillCountdown) {
    MapStatusBarLayer* bar = buildWithVit(4, 2);
    h.advance(2.02);
    EXPECT_EQ(bar->VitNum, 5);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 5);
    EXPECT_EQ(shownIcons(bar), 5);
    const int left = getInt("Game_Vit_Surplus_Time_Value");
    const int stamp = getInt("Game_Vit_Time_Value");
    // The clock moves by 600 seconds so that a tick still saving its stamp would write a different
    // value and be noticed.
    clock.setSeconds(sbtest::kNoon + 600);
    h.advance(3.0);
    EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), left) << "nothing counts at five";
    EXPECT_EQ(getInt("Game_Vit_Time_Value"), stamp);
    EXPECT_EQ(bar->VitNum, 5);
}

// The bar first shows one icon more than the points left, then lets that icon sink and fade. Its
// index equals the points left: with 3 left it is the fourth icon, VitIcons[3], at x 825; with 0
// left it is the first, at x 681 and in the 0.75 scale of the empty look.
TEST_F(MapStatusBarTest, ThePointSpentOnALeftLevelDropsAway) {
    struct Case {
        int points;
        int icon;
        engine::Vec2 from;
        float scale;
    };
    for (const Case& c : {Case{3, 3, {825, 62}, 1.f}, Case{0, 0, {681, 62}, 0.75f}}) {
        SCOPED_TRACE(c.points);
        MapStatusBarLayer* bar = buildWithVit(c.points, 600, true);
        engine::Sprite* icon = bar->VitIcons[c.icon];
        EXPECT_EQ(shownIcons(bar), c.points + 1);
        EXPECT_FLOAT_EQ(icon->getPositionX(), c.from.x);
        EXPECT_FLOAT_EQ(icon->getScale(), c.scale);
        h.advance(0.75);
        EXPECT_EQ(icon->getOpacity(), 255);
        EXPECT_FLOAT_EQ(icon->getPositionY(), c.from.y);
        h.advance(0.6);
        EXPECT_EQ(icon->getOpacity(), 0);
        EXPECT_NEAR(icon->getPositionY(), c.from.y - 20, 0.01f);
        // A bar left on the map would go on ticking and saving next to the following case's bar.
        bar->removeFromParent();
    }
    // Without a spent point nothing drops.
    MapStatusBarLayer* bar = buildWithVit(3, 600, false);
    EXPECT_EQ(shownIcons(bar), 3);
}

TEST_F(MapStatusBarTest, InfiniteStaminaHidesThePlusButtonAndEndsInTheEmptyLook) {
    // The refill needs 1000 seconds and the infinite time lasts 900, so no point can return before
    // it ends and the bar has to fall back to the empty look.
    MapStatusBarLayer* bar = buildWithVit(0, 1000);
    bar->SetInfinityTime(15);
    EXPECT_TRUE(bar->BoolInfinityShow);
    EXPECT_FALSE(bar->AddVitBtn->isVisible());
    EXPECT_FALSE(bar->VitIconNode->isVisible());
    EXPECT_TRUE(bar->InfinityNode->isVisible());
    EXPECT_EQ(bar->InfinityTimeLabel->getString(), "15:00");
    // Saved at once: leaving the map now keeps the 15 minutes.
    EXPECT_EQ(getInt("Game_Vit_Surplus_Infinity_Time_Value"), 900);
    EXPECT_EQ(getInt("Game_Vit_Infinity_Time_Value"), stampNow());
    bar->removeFromParent();
    MapStatusBarLayer* again = buildWithVit(0, 1000);
    EXPECT_TRUE(again->BoolInfinityShow);
    EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 900);

    again->SetShowVitUIId(MapStatusBarLayer::kLookEmpty);  // ignored while infinite
    EXPECT_FALSE(again->AddVitBtn->isVisible());
    clock.setSeconds(sbtest::kNoon + 899);
    // 899 ticks leave one infinite second, which the next advance uses up.
    h.advance(899.5);
    EXPECT_TRUE(again->BoolInfinityShow);
    h.advance(1.0);
    EXPECT_FALSE(again->BoolInfinityShow);
    EXPECT_FALSE(again->BoolInfinityTimeRun);
    EXPECT_TRUE(emptyLook(again));
    EXPECT_FALSE(again->InfinityNode->isVisible());
}

// Damaged saved counts (the lowest int) tick without running below it: the
// infinite time ends at the next tick and the refill count is due at once.
TEST_F(MapStatusBarTest, CountsSavedAtTheLowestIntEndAtTheNextTick) {
    MapStatusBarLayer* bar = buildWithVit(0, 1000);
    bar->SetInfinityTime(0);
    // Subtracting one from INT_MIN is signed overflow, which C++ leaves undefined, so a tick has
    // to test the counts before lowering them.
    MapBtnBoolClear.InfinityVitTime = INT_MIN;
    bar->VitSurplusTime = INT_MIN;
    h.advance(1.05);
    EXPECT_FALSE(bar->BoolInfinityShow);
    EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 0);
    EXPECT_EQ(getInt("Game_Vit_Surplus_Infinity_Time_Value"), 0);
    EXPECT_GE(bar->VitSurplusTime, 0);
    EXPECT_EQ(bar->VitNum, 1) << "the refill that was due came";
}

// A grant during infinite time changes the store behind the bar. BuyMaxVitAct has to read the
// count again, otherwise the bar would come out of infinite time with its old 0 points and the
// plus button.
TEST_F(MapStatusBarTest, AGrantReloadsTheShownCountSoTheEndOfInfiniteTimeShowsIt) {
    MapStatusBarLayer* bar = buildWithVit(0, 1000);
    bar->SetInfinityTime(0);
    MapBtnBoolClear.InfinityVitTime = 2;
    setInt("Game_Vit_Now_Num", 5);  // the popup saves the refill
    bar->BuyMaxVitAct(5);
    EXPECT_EQ(bar->VitNum, 5);
    EXPECT_EQ(bar->VitTimeLabel->getString(), "00:00");
    h.advance(2.05);
    EXPECT_FALSE(bar->BoolInfinityShow);
    EXPECT_FALSE(bar->AddVitBtn->isVisible());
    EXPECT_EQ(shownIcons(bar), 5);
    h.advance(1.0);  // the refill tick stopped at 5
    EXPECT_EQ(bar->VitTimeLabel->getString(), "00:00");
}

// The store gets the whole amount at once while only the label climbs. 100 coins go up in five
// steps of 20, 0.15 seconds apart; 99 and 1001 jump straight to the total and sparkle. Ten gems
// climb one by one from 8 to 17, while 11 more jump to 28.
TEST_F(MapStatusBarTest, CoinAndGemCountUpsStepOrJump) {
    struct Case {
        int coins;
        std::vector<std::string> steps;  // the label 0, 0.15, ... s after the call
        bool sparkle;
    };
    for (const Case& c : {Case{100, {"20", "40", "60", "80", "100"}, false}, Case{99, {"99"}, true},
                          Case{1001, {"1,001"}, true}}) {
        SCOPED_TRACE(c.coins);
        setInt("Game_Map_0_Money_Value", 0);
        MapStatusBarLayer* bar = build();
        bar->UpDataMoneyLabelLight(c.coins);
        EXPECT_EQ(getInt("Game_Map_0_Money_Value"), c.coins);
        for (const std::string& shown : c.steps) {
            h.advance(0.01);
            EXPECT_EQ(bar->CoinLabel->getString(), shown);
            h.advance(0.14);
        }
        h.advance(0.6);
        EXPECT_EQ(bar->CoinIcon->getChildrenCount(), c.sparkle ? 1u : 0u);
        bar->removeFromParent();
    }
    setInt("Game_Scene_Gems_Value", 7);
    MapStatusBarLayer* bar = build();
    bar->UpDataGemsLabelLight(10);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 17);
    for (int i = 1; i <= 10; ++i) {
        h.advance(i == 1 ? 0.01 : 0.15);
        EXPECT_EQ(bar->GemLabel->getString(), std::to_string(7 + i));
    }
    bar->UpDataGemsLabelLight(11);
    EXPECT_EQ(bar->GemLabel->getString(), "28");
    bar->UpDataGemsLabelLight(0);
    h.advance(0.5);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 28);
    EXPECT_EQ(bar->GemLabel->getString(), "28");
    EXPECT_EQ(bar->GemIcon->getChildrenCount(), 0u);
}

// The button does not open the popup itself: it fills the map's queue, with -1 marking the end,
// and starts it. A cursor of 1 shows that the first entry was taken.
TEST_F(MapStatusBarTest, ThePlusButtonQueuesTheMapStaminaPopup) {
    MapStatusBarLayer* bar = buildWithVit(0, 1000);
    bar->AddVitButtonUp();
    EXPECT_EQ(map->NextLayerIds[0], ShowBuyVitMap);
    EXPECT_EQ(map->NextLayerIds[1], -1);
    h.advance(0.05);
    EXPECT_EQ(map->NextLayerCursor, 1);  // opened without delay
}

// The saved totals already include the winnings, so only the display is set back: 1255 - 255 =
// 1000 coins and 70 - 30 = 40 experience. If the store were lowered for the flight, leaving early
// would lose the winnings; hence the checks frame by frame and again after the map is gone.
TEST_F(MapStatusBarTest, WonCoinsAndExperienceFlyInWithoutEverLeavingTheStore) {
    // The win popup has saved the level's 255 coins and 30 experience.
    setInt("Game_Map_0_Money_Value", 1255);
    setInt("Game_Hero_NowExp_Value", 70);
    DataStaticMap = {0, 0, 0, ComeInWin, 255, 30, false};
    SceneLevelMap* won = engine::createObject<SceneLevelMap>();
    h.scene()->addChild(won);
    MapStatusBarLayer* bar = won->MapStatusBar;
    ASSERT_TRUE(won->BoolFlyWinnings);
    EXPECT_EQ(bar->ShowMoneyValue, 1000);
    EXPECT_EQ(bar->ShowExpValue, 40);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 1255);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 70);
    for (int frame = 0; frame < 20; ++frame) {
        h.step();
        EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 1255);
        EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 70);
    }
    won->removeFromParent();  // leaving mid-flight
    h.advance(3);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 1255);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 70);
}

TEST_F(MapStatusBarTest, WonCoinsCountUpToTheSavedTotal) {
    setInt("Game_Map_0_Money_Value", 1255);
    setInt("Game_Hero_NowExp_Value", 70);
    DataStaticMap = {0, 0, 0, ComeInWin, 255, 30, false};
    SceneLevelMap* won = engine::createObject<SceneLevelMap>();
    h.scene()->addChild(won);
    // Five seconds are enough for the flight to end and the shown totals to meet the saved ones.
    h.advance(5);
    EXPECT_EQ(won->MapStatusBar->ShowMoneyValue, 1255);
    EXPECT_EQ(won->MapStatusBar->ShowExpValue, 70);
    EXPECT_EQ(won->MapStatusBar->CoinLabel->getString(), "1,255");
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 1255);
}

TEST_F(MapStatusBarTest, WithTheCandyTutorialDueNothingFliesAndNothingIsLowered) {
    // State 0 for this level makes the candy tutorial due, which takes the place of the flight;
    // the bar then shows the full totals from the start.
    setInt("Game_Scene_ID_0_Level_9_Star_State", 0);
    setInt("Game_Map_0_Money_Value", 1255);
    setInt("Game_Hero_NowExp_Value", 70);
    DataStaticMap = {0, 0, 0, ComeInWin, 255, 30, false};
    SceneLevelMap* won = engine::createObject<SceneLevelMap>();
    h.scene()->addChild(won);
    EXPECT_FALSE(won->BoolFlyWinnings);
    EXPECT_EQ(won->MapStatusBar->ShowMoneyValue, 1255);
    EXPECT_EQ(won->MapStatusBar->ShowExpValue, 70);
    h.advance(3);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 1255);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 70);
}

// Levels outside the table read safely: a level below 1 as level 1, a level
// whose row is missing has no need and never levels up.
class MapStatusBarShortTableTest : public sbtest::TimedGameFixture {};

TEST_F(MapStatusBarShortTableTest, LevelZeroReadsAsOneAndAMissingRowNeverLevelsUp) {
    // Only levels 1 to 3 have rows here, so level 10 is a level whose need is missing.
    writeAsset("DataCsv/GameData/Player_Data.csv", "HeroLevel,Experience\n1,122\n2,168\n3,200\n");
    SceneLevelMap* map = engine::createObject<SceneLevelMap>();
    h.scene()->addChild(map);
    setInt("Game_Hero_Level", 0);
    setInt("Game_Hero_NowExp_Value", 100);
    MapStatusBarLayer* bar = MapStatusBarLayer::create(map);
    ASSERT_NE(bar, nullptr);
    map->addChild(bar, 1);
    EXPECT_EQ(bar->ExpLabel->getString(), "100/122");
    EXPECT_FALSE(bar->AddExpBoolUp());

    setInt("Game_Hero_Level", 10);  // no row
    setInt("Game_Hero_NowExp_Value", 5000);
    EXPECT_FALSE(bar->AddExpBoolUp());
    // 100 + 4900 = 5000 matches the store. Without a need there is nothing to subtract or to
    // divide by, so the level holds and the bar stays at 0 percent.
    bar->UpDataProTimeAddExp(4900);
    EXPECT_EQ(getInt("Game_Hero_Level"), 10);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), 5000);
    EXPECT_FLOAT_EQ(bar->ExpProBar->getPercentage(), 0.f);
}

}  // namespace
