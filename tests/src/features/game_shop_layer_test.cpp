// The shop's close: props bought there show at once in the slots of the
// map's open level popup.
#include "features/GameShopLayer.h"

#include <gtest/gtest.h>

#include "app/LevelFlowRegistration.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "tests/src/map/MapFixture.h"

namespace {

class GameShopLayerTest : public sbtest::MapFixture {
protected:
    void TearDown() override {
        levelFlowHooks() = {};
        MapFixture::TearDown();
    }
};

TEST_F(GameShopLayerTest, ClosingOverTheLevelPopupShowsTheNewPropCounts) {
    RegisterLevelFlowHooks();
    setBool("Game_Game_Prop_Id_1_Clear", true);  // house 0 offers prop 1 first
    build();
    DataStaticMap.HouseIndex = 0;
    map->MapCreateLevelLayer(0);
    LayerLevelInfo* levels = map->LevelInfoLayer.get();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->SlotState[0], LayerLevelInfo::SlotNoneOwned);

    GameShopLayer* shop = GameShopLayer::create();
    map->addChild(shop, SceneLevelMap::kPopupZ);
    shop->CreateShopShowLayer(map, BreakLevelInfo, 0);
    GameInfoStateData.PropNum[1] = 3;  // bought in the shop
    shop->ClearButtonFunc();
    EXPECT_EQ(levels->SlotState[0], LayerLevelInfo::SlotOwned);
}

}  // namespace
