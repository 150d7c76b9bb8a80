// The application's wiring of the level popups: the map's level popup is
// the real one (none yet for the party), the map brings its board back
// after the shop, its stamina answer goes through the map's queue, and its
// tabs get the upgrade panels.
#include "app/LevelFlowRegistration.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "features/LayerFoodInfo.h"
#include "features/LayerKitchenInfo.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/EnumMapShowLayerId.h"
#include "tests/src/map/MapFixture.h"

namespace {

class LevelFlowRegistrationTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        RegisterLevelFlowHooks();
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        build();
    }
    void TearDown() override {
        levelFlowHooks() = {};
        MapFixture::TearDown();
    }
};

TEST_F(LevelFlowRegistrationTest, AHouseOpensTheLevelPopupWithItsUpgradePanelsAndThePartyNothing) {
    DataStaticMap.HouseIndex = 0;
    LoadingStaticData.BoolParty = false;
    map->MapCreateLevelLayer(1);
    LayerLevelInfo* popup = map->LevelInfoLayer.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), map);
    EXPECT_EQ(popup->getLocalZOrder(), SceneLevelMap::kLevelPopupZ);
    EXPECT_EQ(popup->MapScene, map);
    EXPECT_NE(dynamic_cast<LayerFoodInfo*>(popup->FoodInfoTab), nullptr);
    EXPECT_NE(dynamic_cast<LayerKitchenInfo*>(popup->KitchenInfoTab), nullptr);
    EXPECT_TRUE(popup->FoodInfoTab->isVisible());
    popup->removeFromParent();

    LoadingStaticData.BoolParty = true;
    map->MapCreateLevelLayer(0);
    EXPECT_EQ(map->LevelInfoLayer.node(), nullptr);
}

TEST_F(LevelFlowRegistrationTest,
       TheShopsHandOverBringsTheBoardBackAndNoStaminaQueuesTheMapsPopup) {
    DataStaticMap.HouseIndex = 0;
    map->MapCreateLevelLayer(0);
    LayerLevelInfo* popup = map->LevelInfoLayer.get();
    ASSERT_NE(popup, nullptr);
    popup->BoardSprite->setVisible(false);
    map->ShowBuyGemsInfoLayer(1);
    h.advance(0.6);
    EXPECT_TRUE(popup->BoardSprite->isVisible());

    opened.clear();
    levelFlowHooks().showMapStamina(map);
    EXPECT_EQ(queue(), std::vector<int>{ShowBuyVitLevel});
    h.advance(2.1);  // the queue's longest delay
    ASSERT_EQ(count(MapPopup::BuyVit), 1u);
    EXPECT_EQ(opened.back().arg, 1);  // as from the level popup
}

}  // namespace
