/*
 * Checks the scrolling map: the limits of its content, the saved scroll position, the houses with
 * their plates and key plank, and the moving decor. The first fixture silences the entry popups
 * and loads the house frames, and the decor fixture builds on it. Tests write the save and the map
 * id first, then build the map, and only then touch it, call its methods or advance the clock.
 * Several cases rebuild the map in one test, and then the quiet flags and the house cap have to be
 * set anew.
 */
#include "map/MapIdSceneScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/DataStaticGlobal.h"
#include "data/GlobalRecords.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "map/SceneLevelMap.h"
#include "tests/src/map/MapFixture.h"

namespace {

class MapScrollViewTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // The quiet flags and the cap must be in place before a test calls build(). The two maps
        // have 5 + 4 = 9 houses, so a cap of 9 holds none back; the test of the cap lowers it
        // itself.
        quiet();
        DataStaticGlobal::Setting.UnlockHouseMaxNum = 9;
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kHouseFrames);
    }
    void TearDown() override {
        engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(kHouseFrames);
        MapFixture::TearDown();
    }
    static constexpr const char* kHouseFrames =
        "SceneMap/MapSceneID/Map_House_0/Map_House_Plist.plist";
    // No entry popup and no tutorial on the visits of these tests.
    void quiet() {
        // These are saved values, so tests that call restart() call this again before they build.
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        setBool("Game_Bool_Sign_Day_True", false);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
    }
    float contentX() const { return map->ScrollView->getInnerContainerPosition().x; }
    // The plank's count text, or "" without one.
    std::string plankCount() const {
        for (engine::Node* child : map->KeyPlank->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            // The slash picks out the count, such as "14/15", from other labels the plank may
            // carry.
            if (label && label->getString().find('/') != std::string::npos) {
                return label->getString();
            }
        }
        return "";
    }
    bool plankSparkles() const {
        for (engine::Node* child : map->KeyPlank->getChildren()) {
            if (dynamic_cast<engine::ParticleSystem*>(child)) return true;
        }
        return false;
    }
    engine::Vec2 worldOf(engine::Node* node) const {
        return engine::testing::Harness::worldPosition(node);
    }
};

TEST_F(MapScrollViewTest, ContentXStaysInTheClampUnderDragInertiaBounceAndCode) {
    build();
    // The content's x may run from 1180 - 2088 = -908 to 200.
    const float w = 1180, lo = w - 2088, hi = 200;
    float seenLo = 1e9, seenHi = -1e9;
    auto watch = [&](double seconds) {
        // Looks at x after each step instead of once at the end, so an overshoot lasting a single
        // frame is caught too. The 0.01 allows for float rounding.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            h.step();
            seenLo = std::min(seenLo, contentX());
            seenHi = std::max(seenHi, contentX());
            ASSERT_GE(contentX(), lo - 0.01f);
            ASSERT_LE(contentX(), hi + 0.01f);
        }
    };
    // Drags far past both ends, slow and as flings (inertia and bounce).
    h.drag({100, 360}, {1100, 360}, 20);
    watch(2);
    h.drag({1100, 360}, {-900, 360}, 20);
    watch(2);
    // With only 0.1 s between them, a new fling can begin while the content is still moving from
    // the one before.
    for (int i = 0; i < 4; ++i) {
        h.drag({900, 300}, {100, 300}, 2);  // fast flings to the left
        watch(0.1);
    }
    watch(2);
    // Here x is read between the moves without a step, so the limit has to hold while the touch is
    // being handled, not just after the next frame.
    h.touchBegin({100, 300});
    for (int x = 100; x <= 1100; x += 50) {
        h.touchMove({static_cast<float>(x), 300});
        ASSERT_LE(contentX(), hi + 0.01f);
    }
    h.touchEnd({1100, 300});
    watch(2);
    // Code moves.
    map->ScrollView->setInnerContainerPosition({900, 0});
    // The limit applies within the call itself, with no step in between: 900 becomes 200 and -3000
    // becomes -908.
    EXPECT_FLOAT_EQ(contentX(), hi);
    map->ScrollView->setInnerContainerPosition({-3000, 0});
    EXPECT_FLOAT_EQ(contentX(), lo);
    map->ScrollView->scrollToPercentHorizontal(100, 0.5f, true);
    watch(1);
    EXPECT_LT(seenLo, -700);  // the content did move both ways
    EXPECT_GT(seenHi, -1);
}

TEST_F(MapScrollViewTest, TheSavedScrollPercentComesBackOnTheNextVisit) {
    setInt("Game_Map_View_Id_0_Post", 60);
    build();
    EXPECT_NEAR(map->ScrollView->getScrolledPercentHorizontal(), 60, 0.01);
    map->ScrollView->jumpToPercentHorizontal(37.8f);
    // Opening a house's level popup also saves the scroll percent, so the player returns to the
    // same place.
    map->LevelHouseLayer(2);
    EXPECT_EQ(getInt("Game_Map_View_Id_0_Post"), 37);  // truncated
    EXPECT_EQ(opened.back().kind, MapPopup::LevelInfo);
    EXPECT_EQ(opened.back().arg, 2);

    // Past the natural range the saved value is clamped.
    map->ScrollView->setInnerContainerPosition({150, 0});
    // An x of 150 is inside the limit of 200 but before the start of the percent range, so 0 is
    // saved. Likewise -900 is inside -908 but past the end of the range, and saves 100.
    map->SaveScrollPercent();
    EXPECT_EQ(getInt("Game_Map_View_Id_0_Post"), 0);
    map->ScrollView->setInnerContainerPosition({-900, 0});
    map->SaveScrollPercent();
    EXPECT_EQ(getInt("Game_Map_View_Id_0_Post"), 100);

    // The next visit restores it at once; each map keeps its own.
    setInt("Game_Map_View_Id_0_Post", 25);
    restart();
    quiet();
    // The maps get different values, so reading map 0's key on map 1 would restore 25 instead of
    // 80.
    setInt("Game_Map_View_Id_0_Post", 25);
    setInt("Game_Map_View_Id_1_Post", 80);
    DataStaticMap.MapId = 1;
    build();
    EXPECT_NEAR(map->ScrollView->getScrolledPercentHorizontal(), 80, 0.01);
}

TEST_F(MapScrollViewTest, HousesPlatesAndPlankFollowTheOpenHouses) {
    struct Case {
        // `cleared` runs on across both maps, while `open` counts the houses of one map and
        // includes the next playable one. On map 0, 3 cleared gives 4 open; on map 1 the 5 houses
        // of map 0 come off first, so 7 cleared gives 7 - 5 + 1 = 3 open.
        int map, cleared, keys;
        int open;
        std::string count;  // "" when the plank is hidden or absent
        bool sparkle;
    };
    // The second number of the count is what the next house needs: 15, 45, 85 and 125 keys on map
    // 0, and 40, 80 and 120 on map 1. The plank sparkles once the keys reach it, so 14/15 does not
    // and 15/15 does. With 4 cleared on map 0 all 5 houses are open and no plank is made.
    const std::vector<Case> cases = {
        {0, 0, 14, 1, "14/15", false},    {0, 0, 15, 1, "15/15", true},
        {0, 1, 44, 2, "44/45", false},    {0, 2, 85, 3, "85/85", true},
        {0, 3, 124, 4, "124/125", false}, {0, 4, 200, 5, "", false},
        {1, 5, 39, 1, "39/40", false},    {1, 6, 80, 2, "80/80", true},
        {1, 7, 119, 3, "119/120", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "map " << c.map << " cleared " << c.cleared);
        restart();
        quiet();
        DataStaticGlobal::Setting.UnlockHouseMaxNum = 9;
        DataStaticMap.MapId = c.map;
        setInt("Game_Clear_Scene_House_Num", c.cleared);
        setInt("Game_Award_Map_" + std::to_string(c.map) + "_Now_Key_Num_Data", c.keys);
        build();
        const int houses = c.map == 0 ? 5 : 4;
        EXPECT_EQ(map->OpenHouseNum, c.open);
        // Closed houses still have their button and logo, only hidden, whereas a plate exists only
        // for a closed house.
        for (int i = 0; i < houses; ++i) {
            ASSERT_NE(map->HouseButtons[i], nullptr);
            EXPECT_EQ(map->HouseButtons[i]->isVisible(), i < c.open) << i;
            EXPECT_EQ(map->HouseLogos[i]->isVisible(), i < c.open) << i;
            EXPECT_EQ(map->PlateButtons[i] != nullptr, i >= c.open) << i;
            EXPECT_EQ(map->HouseButtons[i]->getPosition(),
                      MapIdSceneScrollView::GetMapNodePost(PostHouseTouch, i));
        }
        EXPECT_EQ(map->HouseButtons[houses == 5 ? 4 : 3] != nullptr, true);
        if (c.open == houses) {
            EXPECT_EQ(map->KeyPlank, nullptr);
            continue;
        }
        ASSERT_NE(map->KeyPlank, nullptr);
        EXPECT_TRUE(map->KeyPlank->isVisible());
        // Houses count from 0, so the number of open houses is also the index of the next one,
        // where the plank stands.
        EXPECT_EQ(map->KeyPlank->getPosition(),
                  MapIdSceneScrollView::GetMapNodePost(PostKeyPlank, c.open));
        EXPECT_EQ(plankCount(), c.count);
        EXPECT_EQ(plankSparkles(), c.sparkle);
    }
}

TEST_F(MapScrollViewTest, ThePlankHidesAtTheHouseCapAndMovesOnAfterAnUnlock) {
    DataStaticGlobal::Setting.UnlockHouseMaxNum = 2;
    setInt("Game_Clear_Scene_House_Num", 1);
    build();
    // One house cleared means two open, which already meets the cap of 2. The plank is made all
    // the same, but stays hidden.
    ASSERT_NE(map->KeyPlank, nullptr);
    EXPECT_FALSE(map->KeyPlank->isVisible());
    // A locked house beyond the cap opens the in-development notice.
    opened.clear();
    map->ShowUnlockHouse(2);
    map->ShowUnlockHouse(3);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].kind, MapPopup::HouseExploit);

    restart();
    quiet();
    DataStaticGlobal::Setting.UnlockHouseMaxNum = 9;
    setInt("Game_Clear_Scene_House_Num", 1);
    setInt("Game_Award_Map_0_Now_Key_Num_Data", 50);
    build();
    // The count is not cut off at the need, so 50 keys show as 50/45, and the surplus carries over
    // to the next house as 50/85.
    EXPECT_EQ(plankCount(), "50/45");
    setInt("Game_Clear_Scene_House_Num", 2);  // the unlock popup raised it
    // The saved count has to be raised before this call. The change then plays out over time: the
    // new house's logo is still hidden at 0.25 s, the plank has moved by 0.35 s, and the logo has
    // reached full size by 1.85 s.
    map->UpDataUnLockHouseSprite(2);
    h.advance(0.25);
    EXPECT_FALSE(map->HouseLogos[2]->isVisible());
    h.advance(0.1);
    EXPECT_EQ(map->KeyPlank->getPosition(), MapIdSceneScrollView::GetMapNodePost(PostKeyPlank, 3));
    EXPECT_EQ(plankCount(), "50/85");
    // Refilled, the plank keeps its own picture.
    ASSERT_NE(map->KeyPlank->getNormalImage(), nullptr);
    // The button's picture is a child of the plank just like the count and the sparkles, so a
    // refill that removed all children would lose it.
    EXPECT_EQ(map->KeyPlank->getNormalImage()->getParent(), map->KeyPlank);
    // The 50 keys were enough for the last need of 45 but not for 85, so old sparkles must not
    // survive the refill.
    EXPECT_FALSE(plankSparkles());
    EXPECT_FALSE(map->PlateButtons[2]->isVisible());
    EXPECT_TRUE(map->HouseButtons[2]->isVisible());
    h.advance(1.5);
    EXPECT_TRUE(map->HouseLogos[2]->isVisible());
    EXPECT_NEAR(map->HouseLogos[2]->getScale(), 1.0f, 0.01f);

    // After the map's last house the plank stays hidden.
    setInt("Game_Clear_Scene_House_Num", 4);
    // Four cleared makes all five houses of map 0 open, which leaves no next house for the plank.
    map->UpDataUnLockHouseSprite(4);
    h.advance(0.4);
    EXPECT_FALSE(map->KeyPlank->isVisible());
}

TEST_F(MapScrollViewTest, TappingHousesAndPlatesOpensTheirPopups) {
    setInt("Game_Clear_Scene_House_Num", 1);
    build();
    // Taps go to world positions, so the view is first scrolled to where house 0 can be reached,
    // and again to the far end before the plank is tapped.
    map->ScrollView->jumpToPercentHorizontal(0);
    h.step();
    opened.clear();
    h.tap(worldOf(map->HouseButtons[0]));  // houses 0 and 1 are open
    h.advance(0.5);
    ASSERT_EQ(count(MapPopup::LevelInfo), 1u);
    EXPECT_EQ(DataStaticMap.HouseIndex, 0);
    EXPECT_FALSE(LoadingStaticData.BoolParty);
    // The fallback of -1 tells a saved 0 from a value never saved.
    EXPECT_EQ(getInt("Game_Map_View_Id_0_Post", -1), 0);

    h.tap(worldOf(map->PlateButtons[3]));
    h.advance(0.5);
    ASSERT_EQ(count(MapPopup::UnlockHouse), 1u);
    EXPECT_EQ(opened.back().arg, 3);
    map->ScrollView->jumpToPercentHorizontal(100);
    h.tap(worldOf(map->KeyPlank));  // the plank is the next house's plate
    h.advance(0.5);
    ASSERT_EQ(count(MapPopup::UnlockHouse), 2u);
    EXPECT_EQ(opened.back().arg, 2);

    // The test switch opens a tapped plate at once.
    DataStaticGlobal::Setting.BoolTestLevelPlate = true;
    // The switch raises the cleared count and opens the house without asking, so the number of
    // unlock popups stays at 2.
    map->MapLevelPlateButton(map->PlateButtons[2], engine::TouchEventType::Ended, 2);
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num"), 2);
    h.advance(0.4);
    EXPECT_TRUE(map->HouseButtons[2]->isVisible());
    EXPECT_EQ(count(MapPopup::UnlockHouse), 2u);
}

TEST_F(MapScrollViewTest, PositionTablesGiveNowhereOutsideThem) {
    DataStaticMap.MapId = 0;
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(PostHouseTouch, 4), (engine::Vec2{1532, 306}));
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(PostKeyPlank, 1), (engine::Vec2{742, 430}));
    // An unknown table (7), a house index past the map's last one (5 on map 0, 4 on map 1) and a
    // map without tables (2) all give the same fallback of (-200, 0).
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(7, 1), (engine::Vec2{-200, 0}));
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(PostHouseLogo, 5), (engine::Vec2{-200, 0}));
    DataStaticMap.MapId = 1;
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(PostLockPlate, 3), (engine::Vec2{1490, 196}));
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(PostHouseLogo, 4), (engine::Vec2{-200, 0}));
    DataStaticMap.MapId = 2;
    EXPECT_EQ(MapIdSceneScrollView::GetMapNodePost(PostHouseTouch, 0), (engine::Vec2{-200, 0}));
}

}  // namespace

// ---- decor ----------------------------------------------------------------------

namespace {

class MapDecorTest : public MapScrollViewTest {
protected:
    // Runs a cloud step and returns the cloud it added.
    template <class Step>
    engine::Node* added(Step step) {
        // The list is copied because the step changes it. Callers run the step without advancing
        // the clock, so a scheduled cloud can't be mistaken for the one it adds.
        const std::vector<engine::Node*> before = map->Clouds();
        step();
        for (engine::Node* cloud : map->Clouds()) {
            if (std::find(before.begin(), before.end(), cloud) == before.end()) return cloud;
        }
        ADD_FAILURE() << "no cloud added";
        return nullptr;
    }
    SceneLevelMap* visit(int mapId) {
        restart();
        recordEveryPopup();
        quiet();
        DataStaticMap.MapId = mapId;
        build();
        // Set again after build(), so the test goes on with the map it asked for.
        DataStaticMap.MapId = mapId;
        return map;
    }
};

TEST_F(MapDecorTest, MapZeroStartsWithSixCloudsAndLaterMapsOnlyGrass) {
    // Seeded before the visit, because the map already places its first clouds with random values
    // while it is built.
    std::srand(7);
    visit(0);
    const std::vector<engine::Node*> clouds = map->Clouds();
    ASSERT_EQ(clouds.size(), 6u);
    // By z (1000 minus the base point's y): three big clouds, three little.
    std::vector<std::pair<int, bool>> seen;
    for (engine::Node* cloud : clouds) {
        // Big clouds have a scale of exactly 2, little ones a random scale from 1.0 to 1.2, so the
        // scale is enough to tell them apart.
        const bool big = cloud->getScale() == 2.0f;
        if (!big) {
            EXPECT_GE(cloud->getScale(), 1.0f);
            EXPECT_LE(cloud->getScale(), 1.2f + 1e-5f);
        }
        seen.push_back({cloud->getLocalZOrder(), big});
    }
    std::sort(seen.begin(), seen.end());
    // A z of 700 stands for a base y of 300, and 1150 for -150, so lower clouds are drawn in
    // front. Sorting makes the comparison independent of the order in which the clouds were added.
    const std::vector<std::pair<int, bool>> expected = {{700, false}, {780, true},   {784, false},
                                                        {810, true},  {1070, false}, {1150, true}};
    EXPECT_EQ(seen, expected);
    // These two flags choose the band of the next scheduled cloud: the next little one goes low,
    // the next big one high.
    EXPECT_FALSE(map->BoolLittleCloudHigh);
    EXPECT_TRUE(map->BoolBigCloudHigh);
    h.advance(1.05);  // the first scheduled little cloud
    EXPECT_EQ(map->Clouds().size(), 7u);

    visit(1);
    EXPECT_EQ(map->CloudLayer, nullptr);
    int grass = 0;
    // The grass is recognised by its z order of 3 among the map node's children.
    for (engine::Node* child : map->MapNode->getChildren()) grass += child->getLocalZOrder() == 3;
    EXPECT_EQ(grass, 9);
    visit(2);
    EXPECT_EQ(map->CloudLayer, nullptr);
    EXPECT_EQ(map->CatNode, nullptr);
}

TEST_F(MapDecorTest, ScheduledCloudsAlternateBetweenTheirBands) {
    // Heights are random within a band, so several seeds are tried and only the limits are
    // checked.
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        visit(0);
        for (int k = 0; k < 4; ++k) {
            engine::Node* cloud = added([this] { map->AutoCreateLittleCloud(0); });
            ASSERT_NE(cloud, nullptr);
            const float y = cloud->getPositionY();
            // Little clouds start with the low band and big ones with the high band, then each
            // kind alternates on its own flag. The bands of one kind don't overlap, so a missed
            // change of band can't pass.
            if (k % 2 == 0) {
                EXPECT_GE(y, -65);
                EXPECT_LE(y, 129);
            } else {
                EXPECT_GE(y, 285);
                EXPECT_LE(y, 479);
            }
            EXPECT_FLOAT_EQ(cloud->getPositionX(), -66);
        }
        for (int k = 0; k < 4; ++k) {
            engine::Node* cloud = added([this] { map->AutoCreateBigCloud(0); });
            ASSERT_NE(cloud, nullptr);
            const float y = cloud->getPositionY();
            EXPECT_FLOAT_EQ(cloud->getScale(), 2.0f);
            if (k % 2 == 0) {
                EXPECT_GE(y, 164);
                EXPECT_LE(y, 359);
            } else {
                EXPECT_GE(y, -160);
                EXPECT_LE(y, 27);
            }
        }
    }
}

TEST_F(MapDecorTest, ACatOrTreeStillPlayingIgnoresTaps) {
    visit(0);
    // The cat's picture grows to 1.1 halfway through its play and back: a
    // play started again would put it back near 1 at once.
    engine::Node* cat = map->CatNode->getChildByTag(1);
    ASSERT_NE(cat, nullptr);
    h.advance(2);
    map->CatCatNodeButton(nullptr);
    h.advance(0.4);
    const float grown = cat->getScale();
    ASSERT_GT(grown, 1.05f);
    map->CatCatNodeButton(nullptr);
    h.step();
    EXPECT_GT(cat->getScale(), 1.05f) << "the second tap restarted the cat";
    // The clock runs on from the first tap: 0.4 s, one step and 4.65 s. By then the play is over
    // and the flag is clear, so the third tap starts the cat afresh with its scale near 1.
    h.advance(4.65);  // 5.05 s after the first tap
    EXPECT_FALSE(map->BoolCatRun);
    map->CatCatNodeButton(nullptr);
    h.step();
    EXPECT_LT(cat->getScale(), 1.02f);
    EXPECT_TRUE(map->BoolCatRun);

    // A tree shakes (animation "2") up to 8 degrees, then sways again.
    engine::Node* tree = map->TreeNodes[1]->getChildByTag(1);
    ASSERT_NE(tree, nullptr);
    map->TreeNodeButton(nullptr, 1);
    EXPECT_TRUE(map->BoolTreeRun[1]);
    h.advance(0.5);
    const float shaken = tree->getRotation();
    map->TreeNodeButton(nullptr, 1);
    h.step();
    // The tolerance of 1.5 degrees leaves room for the one step of shaking between the two
    // readings.
    EXPECT_NEAR(tree->getRotation(), shaken, 1.5f) << "the second tap restarted the shake";
    h.advance(0.8);  // 1.3 s: swaying again, taps taken
    // Each tree has its own flag, so shaking tree 1 leaves tree 0 free to take a tap.
    EXPECT_FALSE(map->BoolTreeRun[1]);
    EXPECT_FALSE(map->BoolTreeRun[0]);
    map->TreeNodeButton(nullptr, 1);
    EXPECT_TRUE(map->BoolTreeRun[1]);
}

TEST_F(MapDecorTest, TheDragonAndBirdFlyOnTheirSchedules) {
    visit(0);
    // The advances add up from the visit: 9.9 s, 12 s, 14.1 s, 27.1 s and 30.15 s. Checks fall
    // slightly past the end of a flight, where the landing place is exact; during a flight only
    // the departure from the resting place is checked.
    h.advance(9.9);
    EXPECT_EQ(map->DragonSprite->getPosition(), engine::Vec2(270, 650));
    h.advance(2.1);
    EXPECT_NE(map->DragonSprite->getPosition(), engine::Vec2(270, 650));
    h.advance(2.1);  // 14.1 s: the flight of 4 s is over
    EXPECT_EQ(map->DragonSprite->getPosition(), engine::Vec2(680, 430));
    h.advance(13);  // 27.1 s: the bird left at 15 s for 12 s
    EXPECT_EQ(map->BirdSprite->getPosition(), engine::Vec2(780, 360));
    h.advance(3.05);  // 30.15 s: the dragon's second flight has begun again
    EXPECT_NE(map->DragonSprite->getPosition(), engine::Vec2(680, 430));
}

}  // namespace
