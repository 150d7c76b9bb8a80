// The video milestones popup: the bar, the chests and the outfit prize by
// video count and claim flags, each prize claimed once and saved at once,
// and the hint bubble of a chest not yet reached.
#include "features/MapAdsCloth.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/features/VideoPopupFixture.h"
#include "tests/src/support/PlayedAnimation.h"

namespace {

// Checks the video milestones popup by saving a video count, opening the popup through the map's
// button and tapping its three prize buttons. The count decides the bar and which prizes can be
// claimed, while one saved flag for each prize remembers a claim across reopening. A tap on a
// claimable prize pays it and sets its flag at once; a tap on a chest not yet reached shows a hint
// bubble instead. Since the count is saved before the popup is created, each new state needs a
// fresh popup.
class MapAdsClothTest : public sbtest::VideoPopupFixture {
protected:
    // An earlier popup is removed first, so that the lookup afterwards finds the new one. The
    // result can be null, which is why callers check it before use.
    MapAdsCloth* open(int videos) {
        setInt("Ads_Clothing_0_Play_Num", videos);
        if (MapAdsCloth* old = popup<MapAdsCloth>()) old->ClearThisLayer();
        map->BtnOptionFunc(BtnAdsAward, false);
        MapAdsCloth* milestones = popup<MapAdsCloth>();
        EXPECT_NE(milestones, nullptr);
        h.advance(1.5);
        return milestones;
    }
    bool claimedFlag(int prize) {
        return getBool("Ads_Clothing_0_Award_" + std::to_string(prize) + "_Bool", false);
    }
    // Takes the first label directly inside the bubble; an empty string means there is none.
    static std::string bubbleText(const MapAdsCloth* m) {
        for (engine::Node* child : m->HintBubble->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "";
    }
};

// The count is limited to 0 to 50 and then doubled: 9 gives 18, 80 gives 100 and -3 gives 0. The
// largest int shows why the limit has to come before any doubling in int, which would overflow.
TEST_F(MapAdsClothTest, TheBarFillsTwoPercentAVideoUpToFifty) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // A damaged save's count may be any int: it reads as none or as fifty.
    const std::pair<int, float> cases[] = {{0, 0},    {9, 18}, {25, 50},    {50, 100},
                                           {80, 100}, {-3, 0}, {kMax, 100}, {kMin, 0}};
    for (const auto& [videos, percent] : cases) {
        SCOPED_TRACE(videos);
        MapAdsCloth* milestones = open(videos);
        ASSERT_NE(milestones, nullptr);
        EXPECT_FLOAT_EQ(milestones->Bar->getPercentage(), percent);
    }
}

TEST_F(MapAdsClothTest, AChestNotYetReachedShowsWhatItHoldsAndATapElsewhereHidesIt) {
    MapAdsCloth* milestones = open(9);
    ASSERT_NE(milestones, nullptr);
    EXPECT_EQ(milestones->BoolClaimable, (std::array<bool, 3>{false, false, false}));
    tapOn(milestones->TouchButtons[0]);
    EXPECT_TRUE(milestones->HintBubble->isVisible());
    // The amount matches what the claim pays once the chest is reached: 10 pieces for the first
    // chest, 20 for the second.
    EXPECT_EQ(bubbleText(milestones), "x10");
    tapOn(milestones->TouchButtons[0]);
    // The second tap on the same chest hides the bubble, but it fades from view only after some
    // time, so the clock runs before the check.
    h.advance(1);
    EXPECT_FALSE(milestones->HintBubble->isVisible());
    tapOn(milestones->TouchButtons[1]);
    EXPECT_EQ(bubbleText(milestones), "x20");
    h.tap({300, 200});  // on the board, away from the buttons
    h.advance(1);
    EXPECT_FALSE(milestones->HintBubble->isVisible());
    tapOn(milestones->TouchButtons[2]);  // the outfit before 50 videos
    // The outfit has no bubble, so a tap on it too early changes nothing at all.
    EXPECT_FALSE(milestones->BoolHintShown);
    EXPECT_EQ(specialPieces(), 0);
    EXPECT_FALSE(specialUnlocked(4));
}

TEST_F(MapAdsClothTest, AReachedChestShakesUntilClaimedOnceAndThenStaysOpen) {
    MapAdsCloth* milestones = open(25);
    ASSERT_NE(milestones, nullptr);
    EXPECT_EQ(sbtest::PlayedAnimation(milestones->Chests[0]), "shake");
    EXPECT_EQ(sbtest::PlayedAnimation(milestones->Chests[1]), "shake");
    EXPECT_FALSE(milestones->BoolClaimable[2]);
    tapOn(milestones->TouchButtons[0]);
    EXPECT_EQ(specialPieces(), 10);
    EXPECT_TRUE(claimedFlag(0));
    EXPECT_FALSE(claimedFlag(1));
    EXPECT_EQ(sbtest::PlayedAnimation(milestones->Chests[0]), "open");
    // The claim flag blocks a second payment, and an opened chest must not fall back to showing
    // its hint either.
    tapOn(milestones->TouchButtons[0]);
    EXPECT_EQ(specialPieces(), 10);
    EXPECT_FALSE(milestones->BoolHintShown);

    milestones = open(25);
    ASSERT_NE(milestones, nullptr);
    // A chest claimed earlier stands open from the start and does not play its opening again.
    EXPECT_EQ(sbtest::PlayedAnimation(milestones->Chests[0]), "static_open");
    EXPECT_EQ(sbtest::PlayedAnimation(milestones->Chests[1]), "shake");
    tapOn(milestones->TouchButtons[0]);
    EXPECT_EQ(specialPieces(), 10);
    EXPECT_FALSE(milestones->BoolHintShown);
    tapOn(milestones->TouchButtons[1]);
    // The second chest adds its 20 to the 10 already held; the repeated taps on the first added
    // nothing.
    EXPECT_EQ(specialPieces(), 30);
}

TEST_F(MapAdsClothTest, FiftyVideosPulseTheOutfitWhoseClaimUnlocksHeroFourOnceWithoutDressing) {
    MapAdsCloth* milestones = open(50);
    ASSERT_NE(milestones, nullptr);
    const float before = milestones->OutfitIcon->getScale();
    h.advance(0.4);
    EXPECT_NE(milestones->OutfitIcon->getScale(), before);
    tapOn(milestones->TouchButtons[2]);
    EXPECT_TRUE(specialUnlocked(4));
    // The claim only unlocks the outfit; the hero keeps wearing what was worn before.
    EXPECT_FALSE(specialWorn(4));
    EXPECT_TRUE(claimedFlag(2));
    EXPECT_FLOAT_EQ(milestones->OutfitIcon->getScale(), 0.8f);
    h.advance(1);
    EXPECT_FLOAT_EQ(milestones->OutfitIcon->getScale(), 0.8f);  // the pulse stopped

    // The unlock is taken back by hand while the claim flag stays set, so a second grant would be
    // visible as the outfit being unlocked again.
    setBool("Save_Bool_Clothing_Hero_4_Cloth_0_Special_Clear", false);
    milestones = open(60);
    ASSERT_NE(milestones, nullptr);
    EXPECT_FALSE(milestones->BoolClaimable[2]);
    tapOn(milestones->TouchButtons[2]);
    EXPECT_FALSE(specialUnlocked(4));  // claimed before: not granted again
}

TEST_F(MapAdsClothTest, ClosingContinuesTheQueue) {
    MapAdsCloth* milestones = open(0);
    ASSERT_NE(milestones, nullptr);
    map->SaveNextLayerData({ShowShop});
    tapOn(milestones->CloseButton);
    // The second tap falls while the popup is already closing; if it counted, the queue could move
    // on twice, but the cursor ends at 1.
    tapOn(milestones->CloseButton);
    h.advance(1.5);
    EXPECT_EQ(popups<MapAdsCloth>(), 0u);
    EXPECT_EQ(map->NextLayerCursor, 1);
}

}  // namespace
