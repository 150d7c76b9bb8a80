// The roulette's award layer: each prize paid by its kind, once however fast
// the taps come, and touches let through to the roulette only while empty.
#include "features/FreeMovieAwardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/MapFreeMovieLayer.h"
#include "map/MapStatusBarLayer.h"
#include "tests/src/features/VideoPopupFixture.h"

namespace {

class FreeMovieAwardLayerTest : public sbtest::VideoPopupFixture {
protected:
    // Goes through the map's own button handler and waits 1.5 s for the roulette to open. The
    // result is null if no roulette stands, so each test asserts it before use.
    MapFreeMovieLayer* open() {
        map->BtnOptionFunc(BtnFreeMovie, false);
        h.advance(1.5);
        return map->FreeMovieLayer.get();
    }
};

TEST_F(FreeMovieAwardLayerTest, EachPrizeIsPaidByItsKind) {
    struct Case {
        int kind;
        bool tripled;
        const char* savedKey;  // where the payment goes
        int paid;
    };
    // Tripled rows hold three times the table's amount: kind 1 pays 3 x 600 = 1800, and kind 5
    // adds 900, which is 300 before tripling.
    const Case cases[] = {
        {0, false, "Game_Map_0_Money_Value", 500},
        {1, true, "Game_Map_0_Money_Value", 1800},
        {3, true, "Save_Int_Clothing_Map_0_Debris_Num", 36},
        {4, false, "Save_Int_Clothing_Special_Debris_Num", 10},
        {5, true, "Game_Vit_Surplus_Infinity_Time_Value", 15 * 60},
        {6, false, "Game_Scene_Gems_Value", 5},
        {7, false, "Save_Int_Clothing_Luck_Num", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.tripled ? " tripled" : ""));
        MapFreeMovieLayer* roulette = open();
        ASSERT_NE(roulette, nullptr);
        FreeMovieAwardLayer* award = roulette->AwardLayer;
        // The cases share one save, and kinds 0 and 1 pay into the same key, so only the
        // difference counts: 500 first, then 1800 on top of it.
        const int before = getInt(c.savedKey);
        award->CreateAwardInit(c.kind, MapFreeMovieLayer::PrizeTable()[c.kind].LuckAwardNum);
        if (c.tripled) award->ThreeAwardFunc();
        h.advance(1.5);
        tapOn(award->CollectButton);
        EXPECT_EQ(getInt(c.savedKey) - before, c.paid);
        h.advance(1);
        EXPECT_TRUE(award->Empty());
        // The roulette is closed so that the next case opens its own.
        roulette->ClearThisLayer();
    }
}

TEST_F(FreeMovieAwardLayerTest, CoinsAboveAThousandShowAtOnceAndFiveGemsCountUpOneByOne) {
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    MapStatusBarLayer* bar = map->MapStatusBar;
    ASSERT_NE(bar, nullptr);
    award->CreateAwardInit(1, 600);
    award->ThreeAwardFunc();
    award->TrueButton();
    // Read with no time passed since the payment, so the label has to jump straight to the full 3
    // x 600.
    EXPECT_EQ(bar->CoinLabel->getString(), "1,800");
    h.advance(1);
    award->CreateAwardInit(6, 5);
    // Starts with the text before the payment. The loop samples 2 s in steps of 0.05 s and keeps
    // only changes, so a skipped or repeated number breaks the comparison.
    std::vector<std::string> shown{bar->GemLabel->getString()};
    award->TrueButton();
    for (int i = 0; i < 40; ++i) {
        h.advance(0.05);
        if (bar->GemLabel->getString() != shown.back()) shown.push_back(bar->GemLabel->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(FreeMovieAwardLayerTest, APrizeIsPaidOnceHoweverFastTheCollectTapsCome) {
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    award->CreateAwardInit(4, 10);
    h.advance(1.5);
    tapOn(award->CollectButton);
    tapOn(award->CollectButton);
    h.advance(0.1);
    tapOn(award->CollectButton);
    // Calls the handler directly, past the button, so the layer itself has to refuse the second
    // payment and not merely a disabled button.
    award->TrueButton();
    h.advance(1);
    EXPECT_EQ(specialPieces(), 10);
}

TEST_F(FreeMovieAwardLayerTest, TheRouletteIsReachedThroughTheLayerOnlyWhileItIsEmpty) {
    MapFreeMovieLayer* roulette = open();
    ASSERT_NE(roulette, nullptr);
    FreeMovieAwardLayer* award = roulette->AwardLayer;
    tapOn(roulette->WatchButton);
    EXPECT_EQ(videos, std::vector<int>{10});
    award->CreateAwardInit(0, 500);
    h.advance(1.5);
    // With a prize on show, neither tap may reach the roulette: it stays open and the list of
    // videos keeps its single entry.
    tapOn(roulette->CloseButton);
    tapOn(roulette->WatchButton);
    EXPECT_EQ(videos, std::vector<int>{10});
    EXPECT_EQ(map->FreeMovieLayer.get(), roulette);
    award->TrueButton();
    h.advance(1);
    tapOn(roulette->WatchButton);
    EXPECT_EQ(videos, (std::vector<int>{10, 10}));
}

}  // namespace
