// The hero level-up popup: five gems saved at the tap and counted in as the
// icons land, one collect only, and the queue going on.
#include "features/HeroUpLayer.h"

#include <gtest/gtest.h>

#include "map/MapStatusBarLayer.h"
#include "tests/src/features/UpgradeFixture.h"

namespace {

class HeroUpLayerTest : public sbtest::UpgradeFixture {};

TEST_F(HeroUpLayerTest, CollectingSavesFiveGemsAtOnceAndTheCounterRisesInFiveSteps) {
    setInt("Game_Scene_Gems_Value", 2);
    setInt("Game_Hero_Level", 4);
    quietEntry();
    build();
    HeroUpLayer* hero = HeroUpLayer::create(map);
    ASSERT_NE(hero, nullptr);
    map->addChild(hero, 2);
    EXPECT_EQ(hero->ShownHeroLevel, 4);
    hero->GetAwardButtonFunc();
    EXPECT_EQ(gems(), 7);
    hero->GetAwardButtonFunc();  // disabled by the first tap
    EXPECT_EQ(gems(), 7);
    std::vector<int> shown{map->MapStatusBar->ShowGemsValue};
    for (int i = 0; i < 60; ++i) {
        h.advance(0.05);
        if (map->MapStatusBar->ShowGemsValue != shown.back())
            shown.push_back(map->MapStatusBar->ShowGemsValue);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(gems(), 7);
}

}  // namespace
