/*
 * Covers the award popup of a cleared house, from its opening animation to what appears on the map
 * after it closes. The fixture writes the house count and award state to the save, builds the map
 * and has the map open the popup after a short delay. Collecting pays gems, coins and stamina time
 * into the save, marks the award as taken and removes the popup. The map then waits a second
 * before it may show a follow-up popup, and that depends on the saved house count and rate answer.
 */
#include "map/MapAwardLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "map/EnumMapShowLayerId.h"
#include "tests/src/map/MapFixture.h"

namespace {

class MapAwardTest : public sbtest::MapFixture {
protected:
    // The real award popup is registered after the base setup, so that ShowLevelAwardLayer yields
    // a MapAwardLayer that the tests can find on the map.
    void SetUp() override {
        MapFixture::SetUp();
        RegisterMapAwardPopup();
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("GameUI/GameUIPlist.plist");
    }

    // The map of `mapId` with `houses` cleared, and house 1's award opened
    // through the map with every card stamped in and the button shown.
    MapAwardLayer* openAward(int houses, int mapId = 0) {
        // MapId is written before and after build(), so that the award opens for this map whatever
        // build() did to the value.
        DataStaticMap.MapId = mapId;
        setInt("Game_Clear_Scene_House_Num", houses);
        setInt("Game_Award_Scene_1_Now_Lvel_Data", 4);
        build();
        DataStaticMap.MapId = mapId;
        h.advance(3.0);  // the entry popups settle
        // Forgets the popups recorded during the map's entry, so later counts cover just what the
        // award brings up.
        opened.clear();
        map->ShowLevelAwardLayer(1);
        // The popup is not there at once: the map adds it about half a second after the call, so
        // it is looked for after 0.6.
        h.advance(0.6);
        for (engine::Node* child : map->getChildren()) {
            if (auto* award = dynamic_cast<MapAwardLayer*>(child)) {
                // Together with the 0.6 above this is 1.8 seconds, past the last card at about 1.1
                // and past the button.
                h.advance(1.2);
                return award;
            }
        }
        return nullptr;
    }
};

// Walks the clock to 0.05 before and 0.05 after each stamp. Times count from the popup's arrival,
// about half a second after the call: the first card is hidden at 0.25 and visible at 0.35, the
// second changes between 0.40 and 0.50, and the third between 0.55 and 0.65.
TEST_F(MapAwardTest, TheCardsStampInAndTheButtonShowsAfterASecond) {
    setInt("Game_Clear_Scene_House_Num", 1);
    build();
    h.advance(3.0);
    map->ShowLevelAwardLayer(1);
    h.advance(0.51);
    MapAwardLayer* award = nullptr;
    for (engine::Node* child : map->getChildren())
        if (auto* a = dynamic_cast<MapAwardLayer*>(child)) award = a;
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->getLocalZOrder(), SceneLevelMap::kPopupZ);
    const double stamps[3] = {0.3, 0.45, 0.6};
    double at = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // `at` is the time already spent, so this moves to just before the next stamp. For the
        // second card it is 0.45 - 0.35 - 0.05 = 0.05.
        h.advance(stamps[i] - at - 0.05);
        EXPECT_FALSE(award->AwardNode[i]->isVisible());
        h.advance(0.1);
        EXPECT_TRUE(award->AwardNode[i]->isVisible());
        at = stamps[i] + 0.05;
    }
    // At 0.65 the last card is in and the button is still hidden; 0.6 later, at 1.25, it must
    // show.
    EXPECT_FALSE(award->TrueButton->isVisible());
    h.advance(0.6);
    EXPECT_TRUE(award->TrueButton->isVisible());
}

TEST_F(MapAwardTest, CollectPaysOnceThroughTheTopBarAndMarksTheAwardTaken) {
    setInt("Game_Scene_Gems_Value", 7);
    setInt("Game_Map_0_Money_Value", 100);
    // Infinite stamina running with 10 minutes left.
    setInt("Game_Vit_Surplus_Infinity_Time_Value", 600);
    // The remaining time is saved together with the moment it was measured, so the time that
    // passes during the test is taken off it.
    setInt("Game_Vit_Infinity_Time_Value", stampNow());
    MapAwardLayer* award = openAward(1);
    ASSERT_NE(award, nullptr);
    // The exit removes the popup from the map. This reference keeps the object alive, so the
    // second collect and the parent check at the end still have a valid popup.
    engine::Ptr<MapAwardLayer> kept(award);
    award->CollectAward();
    // The award is worth 30 gems and 500 coins here: 7 + 30 = 37 and 100 + 500 = 600. The saved
    // award state goes from 4 to -1.
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 37);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 600);
    EXPECT_EQ(getInt("Game_Award_Scene_1_Now_Lvel_Data"), -1);
    // 4.8 is the time openAward() runs: 3.0 + 0.6 + 1.2. The award's 900 seconds are added to what
    // remains of the 600 and do not replace it; the tolerance of 3 absorbs rounding to whole
    // seconds.
    EXPECT_NEAR(MapBtnBoolClear.InfinityVitTime, 600 - 4.8 + 900, 3);
    award->CollectAward();  // a second tap during the exit
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 37);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 600);
    h.advance(1.0);
    EXPECT_EQ(award->getParent(), nullptr);
}

// A saved sign of -1 means the player said yes, so the prompt stays away; 0 covers both a no and
// never having been asked. At four houses the tutorial comes instead of the prompt whatever the
// sign is.
TEST_F(MapAwardTest, WhatFollowsTheAwardDependsOnTheHouseCountAndTheRateAnswer) {
    const struct {
        const char* what;
        int houses;
        int sign;
        bool tutorial36, prompt;
    } cases[] = {
        {"four houses: the party-map tutorial", 4, 0, true, false},
        {"four houses after a yes: still the tutorial", 4, -1, true, false},
        {"after a yes: nothing", 2, -1, false, false},
        {"after a no: the prompt", 2, 0, false, true},
        {"never asked: the prompt", 1, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        recordEveryPopup();
        RegisterMapAwardPopup();
        setInt("Good_Game_Show_Sign", c.sign);
        MapAwardLayer* award = openAward(c.houses);
        ASSERT_NE(award, nullptr);
        award->CollectAward();
        // 0.95 and then 0.1 more put the two checks on either side of the one-second delay, at
        // 0.95 and 1.05.
        h.advance(0.95);
        EXPECT_EQ(count(MapPopup::GoodGame), 0u) << "the prompt waits a second";
        h.advance(0.1);
        EXPECT_EQ(count(MapPopup::GoodGame), c.prompt ? 1u : 0u);
        EXPECT_EQ(count(MapPopup::ClothingTeach), c.tutorial36 ? 1u : 0u);
        if (c.tutorial36) {
            for (const auto& p : opened)
                if (p.kind == MapPopup::ClothingTeach) {
                    // The kind alone is not enough, because the tutorial to show is passed as the
                    // argument.
                    EXPECT_EQ(p.arg, 36);
                }
        }
    }
}

TEST_F(MapAwardTest, TheCoinCardShowsTheCoinOfTheMapThatIsPaid) {
    // With map 1 open (six houses), an award on map 0 shows and pays map 0's
    // coin; on map 1, map 1's.
    for (int mapId : {0, 1}) {
        SCOPED_TRACE(mapId);
        restart();
        recordEveryPopup();
        RegisterMapAwardPopup();
        // Map 0 runs with five houses and map 1 with six, the count at which map 1 is open.
        MapAwardLayer* award = openAward(mapId == 0 ? 5 : 6, mapId);
        ASSERT_NE(award, nullptr);
        ASSERT_NE(award->CoinIcon, nullptr);
        // The coin is recognised by the name of its image, which ends in the map's index:
        // Money_Map_0 or Money_Map_1.
        EXPECT_EQ(award->CoinIcon->getSourceName(),
                  "GameUI/Money_Map_" + std::to_string(mapId) + ".png");
    }
}

}  // namespace
