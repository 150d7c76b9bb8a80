/*
 * Runs the map with its real feature popups and checks what their closing does to it: the queue
 * moves on, the outfits' board returns, a hint goes out or a flag is cleared. The tests open
 * popups through the map's buttons, its queue or the Back key, then advance the clock to just
 * before and just after a delay. The popups hang either on the map or on the scene, so they are
 * looked up in both. Those that stay recorded are checked by their count.
 */
#include "features/MapFeatureLayers.h"

#include <gtest/gtest.h>

#include "data/EnumMapComeInKind.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "features/GameAchievementsLayer.h"
#include "features/GameShopLayer.h"
#include "features/HeroUpLayer.h"
#include "features/MapAdsAwardLayer.h"
#include "features/MapDayTaskLayer.h"
#include "features/MapFreeMovieLayer.h"
#include "features/MapSettingLayer.h"
#include "features/MapSignLayer.h"
#include "tests/src/map/MapFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

class MapFeatureLayersTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        RegisterMapFeaturePopups();  // the level popup and later popups stay recorded
        // Lessons 33 and 34 are switched off and the sign-in is stamped with the present time
        // before any map is built, so that these do not mix with the popups under test.
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        setBool("Game_Bool_Sign_Day_True", false);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
        GlobalDataSave::InitReadMapBtnClear();
    }
    // Searches the map's children first and then the scene's, and returns null when neither has
    // the type. The tests read that null as closed.
    template <typename T>
    T* child() const {
        for (engine::Node* node : map->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        for (engine::Node* node : h.scene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    // Counts by type name among the map's own children; a layer hung on the scene is not counted
    // here.
    size_t children(const char* type) const {
        size_t n = 0;
        for (engine::Node* node : map->getChildren()) n += std::string(node->typeName()) == type;
        return n;
    }
};

TEST_F(MapFeatureLayersTest, HeroLevelUpThenTheLevelPopupTwoSecondsAfterCollecting) {
    setInt("Game_Hero_NowExp_Value", 124);  // with the win's 3
    // The experience and the win must be in place before build(): the stored 124 and the 3 won
    // here make 127, which raises the hero's level.
    DataStaticMap = {0, 0, 0, ComeInWinKey, 0, 3, false};
    build();
    h.advance(2.05);
    HeroUpLayer* hero = child<HeroUpLayer>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getLocalZOrder(), 2);
    hero->GetAwardButtonFunc();
    h.advance(1.0);  // the board's closing
    EXPECT_EQ(child<HeroUpLayer>(), nullptr);
    // 1.0 and 0.95 make 1.95 seconds since the award was collected, still too early. The next 0.1
    // passes the two seconds.
    h.advance(0.95);
    EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
    h.advance(0.1);
    EXPECT_EQ(count(MapPopup::LevelInfo), 1u);
}

TEST_F(MapFeatureLayersTest, ClosingTheShopFromTheMapContinuesTheQueue) {
    build();
    // Five entries are queued, and closing one popup brings the next, so every block below depends
    // on the one before it.
    map->SaveNextLayerData({ShowShop, ShowAdsCloth, ShowAdsAward, ShowClothing, ShowSign});
    map->NextShowLayer(2);
    h.step();
    GameShopLayer* shop = map->ShopLayer.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->BreakId, BreakMap);
    EXPECT_EQ(shop->SelectOption, DataGame::ShopProp);
    shop->ClearButtonFunc();
    h.advance(1.05);  // the board's closing, and the queue's second
    EXPECT_EQ(map->ShopLayer.get(), nullptr);
    // The video milestones, the free reward and the outfits continue it too.
    MapAdsCloth* milestones = child<MapAdsCloth>();
    ASSERT_NE(milestones, nullptr);
    milestones->ClearThisLayer();
    h.advance(1.05);
    auto* award = dynamic_cast<MapAdsAwardLayer*>(h.scene()->getChildByTag(7));
    ASSERT_NE(award, nullptr);
    award->ClearThisLayer();
    h.advance(1.05);
    MapClothingLayer* clothing = map->ClothingLayer.get();
    ASSERT_NE(clothing, nullptr);
    EXPECT_FALSE(clothing->BoolTeach);
    clothing->ClearThisLayer();
    h.advance(1.05);
    auto* sign = dynamic_cast<MapSignLayer*>(h.scene()->getChildByTag(9));
    ASSERT_NE(sign, nullptr);
    sign->ClearThisLayer();  // the sign-in does not continue the queue
    h.advance(3);
    // The cursor has passed all five entries and stays there, even three seconds after the sign-in
    // was closed.
    EXPECT_EQ(map->NextLayerCursor, 5);
}

TEST_F(MapFeatureLayersTest, AShopOpenedByTheOutfitsBringsTheirBoardBack) {
    build();
    map->BtnOptionFunc(BtnClothing, true);
    MapClothingLayer* clothing = map->ClothingLayer.get();
    ASSERT_NE(clothing, nullptr);
    EXPECT_TRUE(clothing->BoolTeach);
    clothing->Board->setVisible(false);  // faded out for the shop
    map->BuyPropNoGemsShowLayer(BreakClothing, DataGame::ShopProp);
    h.advance(0.55);
    GameShopLayer* shop = map->ShopLayer.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->BreakId, BreakClothing);
    shop->ClearButtonFunc();
    // The shield goes up as soon as the shop closes and holds touches off until the board is back.
    // The board is hidden at 0.45 seconds and shown at 0.55, and the shield is gone by 1.05.
    EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
    h.advance(0.45);
    EXPECT_FALSE(clothing->Board->isVisible());
    h.advance(0.1);
    EXPECT_TRUE(clothing->Board->isVisible());
    h.advance(0.5);
    EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
    EXPECT_EQ(map->QueuedAtCursor(), -1);
}

TEST_F(MapFeatureLayersTest, TheQuitConfirmationMarksItselfOpen) {
    build();
    h.step();
    h.pressKey(engine::KeyCode::Back);
    // The second press must not stack another confirmation: while BoolExitShow is set, one layer
    // is all there is. Closing clears the flag, so a later press opens it again.
    h.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(children("ExitGameLayer"), 1u);
    EXPECT_TRUE(map->BoolExitShow);
    child<ExitGameLayer>()->ClearThisLayer();
    EXPECT_FALSE(map->BoolExitShow);
    h.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(children("ExitGameLayer"), 1u);
}

TEST_F(MapFeatureLayersTest, PartyTutorialQueuesTheOutfitsAndThePartyAtItsEnd) {
    setBool("Game_Teach_Id_34_Sign", true);
    setInt("Game_Award_Map_0_Now_Key_Num_Data", 45);
    build();
    EXPECT_EQ(children("MapClothingTeach"), 1u);
    h.advance(1.05);
    const float w = 1180;
    h.tap({w - 560, 60});  // the party button
    EXPECT_EQ(count(MapPopup::ClearParty), 1u);
    h.advance(3.05);
    h.tap({10, 10});
    h.advance(1.55);
    h.tap({10, 10});
    EXPECT_FALSE(getBool("Game_Teach_Id_34_Sign", true));
    // The lesson's last tap queues the outfits first and the level popup second, and closing the
    // outfits about a second later is what lets the second one open.
    EXPECT_EQ(queue(), (std::vector<int>{ShowClothing, ShowLevelHouse}));
    h.advance(1.05);
    ASSERT_NE(map->ClothingLayer.get(), nullptr);
    map->ClothingLayer->ClearThisLayer();
    h.advance(1.05);
    EXPECT_EQ(count(MapPopup::LevelInfo), 1u);
}

TEST_F(MapFeatureLayersTest, RouletteDayTasksAndSettingsClose) {
    build();
    ASSERT_NE(map->DayTaskBadge, nullptr);
    EXPECT_FALSE(map->DayTaskBadge->isVisible());  // no award is ready yet
    map->BtnOptionFunc(BtnFreeMovie, false);
    MapFreeMovieLayer* roulette = map->FreeMovieLayer.get();
    ASSERT_NE(roulette, nullptr);
    // The hint's flag is cleared while the roulette is open, so the red mark can go out only if
    // closing the roulette reads the flag again.
    setBool("Save_Bool_Hint_Red_Id_3", false);
    // With an entry waiting, OpenerPending() can show that closing the roulette set the queue
    // going.
    map->SaveNextLayerData({ShowSign});
    roulette->ClearThisLayer();
    EXPECT_EQ(map->FreeMovieLayer.get(), nullptr);
    EXPECT_FALSE(map->HintRedFreeMovie->isVisible());
    EXPECT_TRUE(map->OpenerPending());
    for (int button : {BtnSetting, BtnAchievement, BtnDayTask}) map->BtnOptionFunc(button, false);
    ASSERT_NE(child<MapSettingLayer>(), nullptr);
    ASSERT_NE(child<GameAchievementsLayer>(), nullptr);
    child<MapSettingLayer>()->ClearThisLayer();
    child<GameAchievementsLayer>()->ClearThisLayer();
    // No time is advanced before this check: these two layers leave the map in the same call that
    // closes them.
    EXPECT_EQ(child<MapSettingLayer>(), nullptr);
    EXPECT_EQ(child<GameAchievementsLayer>(), nullptr);
}

}  // namespace
