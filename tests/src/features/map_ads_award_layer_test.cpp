// The free reward for a video: the offer chosen by the day's counts, the
// reward collected once by the first tap, into the map shown, and a video
// success acting only while the popup waits for it.
#include "features/MapAdsAwardLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "tests/src/features/VideoPopupFixture.h"

namespace {

class MapAdsAwardLayerTest : public sbtest::VideoPopupFixture {
protected:
    void TearDown() override {
        MapAdsAwardLayer::ShopPinMoneyData = MapAdsAwardLayer::AdsAwardGems;
        VideoPopupFixture::TearDown();
    }
    MapAdsAwardLayer* open() {
        auto* award = MapAdsAwardLayer::create();
        h.scene()->addChild(award, 3, MapAdsAwardLayer::kAwardId);
        award->CreateAdsLayer(map);
        h.advance(1.5);
        return award;
    }
};

TEST_F(MapAdsAwardLayerTest, TheOfferIsCoinsOnlyWhileFewerCoinVideosThanGemVideosWereWatched) {
    struct Case {
        int gemVideos, coinVideos;
        MapAdsAwardLayer::AdsAwardKindType offer;
    };
    const Case cases[] = {{0, 0, MapAdsAwardLayer::AdsAwardGems},
                          {1, 0, MapAdsAwardLayer::AdsAwardMoney},
                          {1, 1, MapAdsAwardLayer::AdsAwardGems},
                          {3, 2, MapAdsAwardLayer::AdsAwardMoney},
                          {0, 2, MapAdsAwardLayer::AdsAwardGems}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gemVideos << " " << c.coinVideos);
        setDayVideos(5, c.gemVideos);
        setDayVideos(6, c.coinVideos);
        MapAdsAwardLayer* award = open();
        EXPECT_EQ(MapAdsAwardLayer::ShopPinMoneyData, c.offer);
        // Closed without watching: the counts, and so the next offer, stay.
        tapOn(award->CloseButton);
        h.advance(1);
        EXPECT_EQ(popups<MapAdsAwardLayer>(), 0u);
        open()->ClearThisLayer();
        EXPECT_EQ(MapAdsAwardLayer::ShopPinMoneyData, c.offer);
    }
    EXPECT_EQ(MapBtnBoolClear.GameOverNum, 0);
}

TEST_F(MapAdsAwardLayerTest, TheFirstTapAfterTheVideoCollectsOnceEvenWhileTheLightGrows) {
    struct Case {
        int map;
        bool coins;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.map);
        DataStaticMap.MapId = c.map;
        setDayVideos(5, c.coins ? 1 : 0);
        map->SaveNextLayerData({ShowShop});
        MapAdsAwardLayer* award = open();
        tapOn(award->WatchButton);
        EXPECT_EQ(videos, std::vector<int>{7});
        videos.clear();
        award->PlayAdsVideoSucceed();
        h.advance(0.3);  // the light is still growing
        EXPECT_LT(award->Light->getScale(), 1.0f);
        const int gemsBefore = gems();
        const int coinsBefore = coins(c.map);
        h.tap({100, 100});
        h.tap({100, 100});
        EXPECT_EQ(gems() - gemsBefore, c.coins ? 0 : 5);
        EXPECT_EQ(coins(c.map) - coinsBefore, c.coins ? 600 : 0);
        EXPECT_EQ(coins(1 - c.map), 0);
        h.advance(1.2);
        EXPECT_EQ(popups<MapAdsAwardLayer>(), 0u);
        EXPECT_EQ(map->NextLayerCursor, 1);  // the queue went on
    }
}

TEST_F(MapAdsAwardLayerTest, AVideoSuccessActsOnlyBeforeTheRewardIsReadyAndWhileOpen) {
    MapAdsAwardLayer* award = open();
    h.tap({100, 100});  // nothing waits: claimed, nothing collected
    EXPECT_EQ(gems(), 0);
    award->PlayAdsVideoSucceed();
    engine::Sprite* light = award->Light;
    award->PlayAdsVideoSucceed();  // repeated
    EXPECT_EQ(award->Light, light);
    h.tap({100, 100});
    award->PlayAdsVideoSucceed();  // late, while it closes
    EXPECT_FALSE(award->BoolAwardReady);
    h.tap({100, 100});
    EXPECT_EQ(gems(), 5);
    // Closed by its button: a late success shows nothing.
    award = open();
    tapOn(award->CloseButton);
    award->PlayAdsVideoSucceed();
    EXPECT_FALSE(award->BoolAwardReady);
    EXPECT_EQ(award->Light, nullptr);
}

}  // namespace
