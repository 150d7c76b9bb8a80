#include "map/MapStatusBarLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "map/SceneLevelMap.h"
#include "tests/src/support/TimedGameFixture.h"

namespace {

class MapStatusBarTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        engine::AudioEngine::instance().reset();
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

    SceneLevelMap* map = nullptr;
};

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
    setInt("Game_Vit_Infinity_Time_Value", stampNow() - 100);
    bar->UpDataBackstageVitShowNum();
    EXPECT_EQ(bar->VitNum, 4);
    EXPECT_EQ(bar->VitSurplusTime, 600);
    EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 800);
    EXPECT_TRUE(bar->VitIcons[3]->isVisible());
    EXPECT_FALSE(bar->VitIcons[4]->isVisible());
}

}  // namespace
