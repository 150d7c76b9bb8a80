// The video roulette: the draw by luck band, the selector's run to the drawn
// prize, the buttons during a spin and at the day's cap, the luck counter and
// hero 5's outfit, and the video awards acting only in their waiting state.
#include "features/MapFreeMovieLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "features/FreeMovieAwardLayer.h"
#include "tests/src/features/VideoPopupFixture.h"

namespace {

using Screen = FreeMovieAwardLayer::Screen;

class MapFreeMovieLayerTest : public sbtest::VideoPopupFixture {
protected:
    MapFreeMovieLayer* open() {
        map->BtnOptionFunc(BtnFreeMovie, false);
        MapFreeMovieLayer* roulette = map->FreeMovieLayer.get();
        EXPECT_NE(roulette, nullptr);
        h.advance(1.5);  // the board's opening
        return roulette;
    }
    // A spin drawing r, run until its prize shows.
    void spinTo(MapFreeMovieLayer* roulette, int r) {
        scriptDraws({r});
        roulette->RunLuckActFunc();
        h.advance(4);
    }
};

TEST_F(MapFreeMovieLayerTest, TheDrawMapsEachOfTwentyChancesToAPrizeByLuckBand) {
    const std::vector<int> belowFull = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 6, 6, 7, 7};
    const std::vector<int> full = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 5, 6, 6};
    for (int luck : {0, 999, 1000, 5000}) {
        SCOPED_TRACE(luck);
        std::vector<int> drawn;
        for (int r = 0; r < 20; ++r) drawn.push_back(MapFreeMovieLayer::DrawPrize(r, luck));
        EXPECT_EQ(drawn, luck < 1000 ? belowFull : full);
    }
}

TEST_F(MapFreeMovieLayerTest, EverySpinStartsAtPlaceZeroAndEndsOnThePrizeAfterItsRunTime) {
    struct Case {
        int r;
        int prize;
        double seconds;  // from the video to the award screen
    };
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    for (const Case& c : {Case{0, 0, 2.82}, Case{14, 4, 3.54}, Case{16, 6, 2.70}}) {
        SCOPED_TRACE(c.prize);
        scriptDraws({c.r});
        roulette->RunLuckActFunc();
        EXPECT_FALSE(roulette->BoolLuckFree);
        h.advance(0.01);
        EXPECT_EQ(roulette->Selector->getPosition(), roulette->LuckSelectPost[0]);
        EXPECT_TRUE(roulette->Selector->isVisible());
        h.advance(c.seconds - 0.05);
        EXPECT_TRUE(award->Empty());
        h.advance(0.06);
        ASSERT_EQ(award->ShownScreen, Screen::First);
        EXPECT_TRUE(roulette->BoolLuckFree);
        EXPECT_EQ(award->AwardKind, c.prize);
        const int place = MapFreeMovieLayer::PrizeTable()[c.prize].ringPlace;
        EXPECT_EQ(place, (15 + MapFreeMovieLayer::PrizeTable()[c.prize].LuckRunAddStep) % 8);
        EXPECT_EQ(roulette->Selector->getPosition(), roulette->LuckSelectPost[place]);
        EXPECT_FALSE(roulette->Selector->isVisible());  // the blink ends hidden
        award->TrueButton();
        h.advance(1);
    }
}

// Effects never move the game's draws: with the game's generator seeded
// alike, a spin while a particle file with twice the particles plays lands
// on the same prize, and the game's next draw is the same.
TEST_F(MapFreeMovieLayerTest, ASeededSpinsPrizeDoesNotDependOnParticles) {
    engine::testing::TempDir dir;
    const auto particleFile = [&](int particles) {
        const std::string path = dir.file("sparks_" + std::to_string(particles) + ".plist");
        std::ofstream(path)
            << "<plist><dict><key>duration</key><real>-1</real>"
               "<key>maxParticles</key><integer>"
            << particles
            << "</integer><key>particleLifespan</key><real>0.5</real>"
               "<key>particleLifespanVariance</key><real>0.25</real></dict></plist>";
        return path;
    };
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    std::vector<std::pair<int, int>> outcomes;  // prize, the game's next draw
    for (const int particles : {40, 80}) {
        SCOPED_TRACE(particles);
        engine::ParticleSystem* sparks = engine::ParticleSystem::create(particleFile(particles));
        ASSERT_NE(sparks, nullptr);
        h.scene()->addChild(sparks);
        h.advance(1);
        ASSERT_GT(sparks->getParticleCount(), 0u);
        engine::seedRandom(20260301);
        h.advance(0.5);  // particles come and go between the seed and the spin
        roulette->RunLuckActFunc();
        h.advance(4);
        ASSERT_EQ(roulette->AwardLayer->ShownScreen, Screen::First);
        outcomes.emplace_back(roulette->AwardLayer->AwardKind, engine::random());
        sparks->removeFromParent();
        roulette->AwardLayer->TrueButton();
        h.advance(1);
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(MapFreeMovieLayerTest, WatchAndCloseDoNothingDuringASpin) {
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    scriptDraws({0});
    roulette->RunLuckActFunc();
    h.advance(0.5);
    tapOn(roulette->WatchButton);
    tapOn(roulette->CloseButton);
    EXPECT_TRUE(videos.empty());
    EXPECT_EQ(map->FreeMovieLayer.get(), roulette);
    h.advance(3);  // the prize shows; collected, the roulette is idle again
    roulette->AwardLayer->TrueButton();
    h.advance(1);
    tapOn(roulette->WatchButton);
    EXPECT_EQ(videos, std::vector<int>{10});
    tapOn(roulette->CloseButton);
    EXPECT_EQ(map->FreeMovieLayer.get(), nullptr);
    h.advance(1);
    EXPECT_EQ(popups<MapFreeMovieLayer>(), 0u);
}

TEST_F(MapFreeMovieLayerTest, AtTheDayCapWatchAndSpinAgainShowTheLimitButTheTripleStillPlays) {
    setDayVideos(8, GameComData.VideoKind8DayMax);
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    tapOn(roulette->WatchButton);
    EXPECT_TRUE(videos.empty());
    EXPECT_EQ(floatingHints(), 1u);
    spinTo(roulette, 0);
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    tapOn(award->VideoButton);
    EXPECT_EQ(videos, std::vector<int>{11});
    award->ThreeAwardFunc();
    h.advance(1.5);
    tapOn(award->VideoButton);
    EXPECT_EQ(videos, std::vector<int>{11});
    EXPECT_EQ(floatingHints(), 1u);  // the first has floated away
}

TEST_F(MapFreeMovieLayerTest, LuckReachingAThousandGrantsAndDressesHeroFiveOnce) {
    struct Case {
        int luckBefore;
        bool tripled;
        int luckAfter;
    };
    for (const Case& c : {Case{990, false, 1000}, Case{990, true, 1020}, Case{980, false, 990}}) {
        SCOPED_TRACE(testing::Message() << c.luckBefore << (c.tripled ? " tripled" : ""));
        setInt("Save_Int_Clothing_Luck_Num", c.luckBefore);
        store().remove("Save_Bool_Clothing_Hero_5_Cloth_0_Special_Clear");
        store().remove("Save_Bool_Clothing_Map_0_Hero_5_Special");
        MapFreeMovieLayer* roulette = open();
        ASSERT_NE(roulette, nullptr);
        spinTo(roulette, 19);  // prize 7, 10 luck points
        ASSERT_EQ(roulette->AwardLayer->AwardKind, 7);
        if (c.tripled) roulette->AwardLayer->ThreeAwardFunc();
        roulette->AwardLayer->TrueButton();
        EXPECT_EQ(luck(), c.luckAfter);
        const bool full = c.luckAfter >= 1000;
        EXPECT_EQ(specialUnlocked(5), full);
        EXPECT_EQ(specialWorn(5), full);
        EXPECT_EQ(roulette->LuckLabel->getString(),
                  std::to_string(std::min(c.luckAfter, 1000)) + "/1000");
        EXPECT_FLOAT_EQ(roulette->LuckBar->getPercentage(), full ? 100.f : c.luckAfter / 10.f);
        roulette->ClearThisLayer();
    }
    // Reopened at full luck with the outfit taken off: nothing is granted again.
    setBool("Save_Bool_Clothing_Map_0_Hero_5_Special", false);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(specialWorn(5));
}

TEST_F(MapFreeMovieLayerTest, SpinAgainAfterTriplingTheLuckPrizePaysItAndSpinsOnce) {
    setInt("Save_Int_Clothing_Luck_Num", 980);
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    spinTo(roulette, 18);  // prize 7
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    roulette->PlayMovieEndThree();
    ASSERT_EQ(award->ShownScreen, Screen::Tripled);
    EXPECT_EQ(award->AwardNum, 30);
    scriptDraws({19});  // at full luck 19 is gems, never the luck prize
    roulette->PlayAgainLuck();
    roulette->PlayAgainLuck();  // repeated: paid once
    EXPECT_EQ(luck(), 1010);
    EXPECT_TRUE(specialUnlocked(5));
    EXPECT_TRUE(specialWorn(5));
    h.advance(0.5);  // the screen has faded; the new spin runs
    EXPECT_TRUE(award->Empty());
    EXPECT_FALSE(roulette->BoolLuckFree);
    h.advance(3.5);
    EXPECT_EQ(award->AwardKind, 6);
    EXPECT_EQ(award->AwardNum, 5);
    EXPECT_EQ(luck(), 1010);
}

TEST_F(MapFreeMovieLayerTest, EachVideoAwardActsOnlyInTheStateThatWaitsForIt) {
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    // Idle: the triple and the spin again have nothing to act on.
    roulette->PlayMovieEndThree();
    roulette->PlayAgainLuck();
    EXPECT_TRUE(award->Empty());
    EXPECT_TRUE(roulette->BoolLuckFree);
    // A spin runs once, however many spin awards come.
    scriptDraws({14, 0});
    roulette->RunLuckActFunc();
    h.advance(1);
    roulette->RunLuckActFunc();
    h.advance(3);
    ASSERT_EQ(award->AwardKind, 4);
    // On the first screen a spin award is late and changes nothing.
    roulette->RunLuckActFunc();
    roulette->PlayAgainLuck();
    EXPECT_EQ(award->ShownScreen, Screen::First);
    EXPECT_TRUE(roulette->BoolLuckFree);
    // The triple comes once.
    roulette->PlayMovieEndThree();
    roulette->PlayMovieEndThree();
    EXPECT_EQ(award->AwardNum, 30);
    // Collected: a late triple or spin again pays nothing more.
    award->TrueButton();
    EXPECT_EQ(specialPieces(), 30);
    roulette->PlayMovieEndThree();
    roulette->PlayAgainLuck();
    h.advance(1);
    roulette->PlayMovieEndThree();
    roulette->PlayAgainLuck();
    EXPECT_EQ(specialPieces(), 30);
    EXPECT_TRUE(award->Empty());
    EXPECT_TRUE(roulette->BoolLuckFree);
}

}  // namespace
