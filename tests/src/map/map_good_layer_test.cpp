/*
 * Checks the prompt that asks for a rating: what each answer saves, how the map's popup queue goes
 * on after it, and whether the prompt returns after a later award. `openPrompt` puts the prompt in
 * the queue with the shop behind it, so the shop's appearance shows that the queue has moved on.
 * The store page is replaced by a callback that only counts its calls. An answer saves -1 for yes
 * or 0 for no, and `promptAfterAward` then shows the effect of that value.
 */
#include "map/MapGoodLayer.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "map/EnumMapShowLayerId.h"
#include "map/MapAwardLayer.h"
#include "tests/src/map/MapFixture.h"

namespace {

class MapGoodTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        registerReal();
    }
    void TearDown() override {
        // The callback is static but captures this fixture, so it must be cleared before the
        // fixture is destroyed.
        MapGoodLayer::OpenRatingPage = nullptr;
        MapFixture::TearDown();
    }
    // Must be called again after restart() and recordEveryPopup(), as the loop over both answers
    // does.
    void registerReal() {
        RegisterMapGoodPopup();
        RegisterMapAwardPopup();
        MapGoodLayer::OpenRatingPage = [this] { ++storePages; };
    }
    template <class T>
    T* find() const {
        for (engine::Node* child : map->getChildren())
            if (auto* p = dynamic_cast<T*>(child)) return p;
        return nullptr;
    }
    // The prompt opened by the map's queue.
    MapGoodLayer* openPrompt(int houses) {
        // The house count has to be saved before build(). Popups opened during the first 3 s are
        // dropped from the record, so the counts cover the queue alone.
        setInt("Game_Clear_Scene_House_Num", houses);
        build();
        h.advance(3.0);
        opened.clear();
        map->SaveNextLayerData({ShowGoodGame, ShowShop});
        map->NextShowLayer(2);
        h.advance(0.1);
        return find<MapGoodLayer>();
    }
    // A house award collected: whether the prompt came after it.
    bool promptAfterAward() {
        map->ShowLevelAwardLayer(1);
        h.advance(2.0);
        auto* award = find<MapAwardLayer>();
        if (!award) return false;
        award->CollectAward();
        h.advance(1.5);
        return find<MapGoodLayer>() != nullptr;
    }
    int storePages = 0;
};

TEST_F(MapGoodTest, YesOpensTheStorePageAndNeverAsksAgain) {
    MapGoodLayer* prompt = openPrompt(2);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getLocalZOrder(), SceneLevelMap::kPopupZ);
    prompt->BtnTrueFunc();
    prompt->BtnClearFunc();  // the other answer after it does nothing
    EXPECT_EQ(storePages, 1);
    EXPECT_EQ(getInt("Good_Game_Show_Sign", 5), -1);
    // The queue goes on after 2 s.
    h.advance(1.9);
    EXPECT_EQ(count(MapPopup::Shop), 0u);
    h.advance(0.2);
    EXPECT_EQ(count(MapPopup::Shop), 1u);
    EXPECT_EQ(find<MapGoodLayer>(), nullptr);
    EXPECT_EQ(count(MapPopup::ClothingTeach), 0u);
    EXPECT_FALSE(promptAfterAward());
}

TEST_F(MapGoodTest, NoAsksAgainAfterTheNextAward) {
    MapGoodLayer* prompt = openPrompt(2);
    ASSERT_NE(prompt, nullptr);
    // Starting from 3, and reading with 5 as the fallback, proves that the 0 was written by the
    // answer and is neither a leftover nor a default.
    setInt("Good_Game_Show_Sign", 3);
    prompt->BtnClearFunc();
    EXPECT_EQ(storePages, 0);
    EXPECT_EQ(getInt("Good_Game_Show_Sign", 5), 0);
    h.advance(0.9);
    EXPECT_EQ(count(MapPopup::Shop), 0u);
    h.advance(0.2);
    EXPECT_EQ(count(MapPopup::Shop), 1u) << "the queue goes on after 1 s";
    EXPECT_TRUE(promptAfterAward());
}

TEST_F(MapGoodTest, EitherAnswerStartsTheNewRestaurantTutorialWhileOnlyTheFirstHouseIsOpen) {
    for (bool yes : {true, false}) {
        for (int houses : {0, 1}) {
            SCOPED_TRACE(std::string(yes ? "yes" : "no") + ", houses " + std::to_string(houses));
            restart();
            recordEveryPopup();
            registerReal();
            MapGoodLayer* prompt = openPrompt(houses);
            ASSERT_NE(prompt, nullptr);
            yes ? prompt->BtnTrueFunc() : prompt->BtnClearFunc();
            // With 0 houses cleared either answer opens the tutorial popup, with argument 35; with
            // 1 cleared neither does.
            ASSERT_EQ(count(MapPopup::ClothingTeach), houses == 0 ? 1u : 0u);
            if (houses == 0) {
                EXPECT_EQ(opened.back().arg, 35);
            }
        }
    }
}

}  // namespace
