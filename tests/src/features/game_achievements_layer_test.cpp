/*
 * Checks the achievement book against the save: which pages it has, how its rows are ordered, what
 * a claim pays and how the map's red dot follows. Each test first writes the opened houses, tiers
 * and progress with world() and achievement(), then calls open(), which loads that data before
 * building the map; anything saved later would miss the load. Book methods take a page of the
 * selected map, while save keys take the house number across maps, so page 0 of map 1 is house 5.
 * Tests that tap wait 1.5 s for the opening, while the others call the book's methods directly.
 */
#include "features/GameAchievementsLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "tests/src/features/FeatureFixture.h"
#include "toolkit/McAudio.h"

namespace {

class GameAchievementsLayerTest : public sbtest::FeatureFixture {
protected:
    // Houses 0 to `lastOpen` opened; the map with the achievement button.
    void world(int lastOpen, bool partyCleared) {
        // The saved number is the index of the last opened house, not a count: 2 means houses 0, 1
        // and 2, hence three pages.
        setInt("Game_Clear_Scene_House_Num", lastOpen);
        setBool("Game_Party_0_Bool_Clear", partyCleared);
        GlobalDataSave::SetMapBtnClear(BtnAchievement, true);
    }
    // The tier is the number of rewards already claimed, from 0 to 3 in these tests, where 3 means
    // finished. Progress is the running total compared with the next target, and a claim does not
    // use it up.
    void achievement(int house, int id, int tier, int progress) {
        const std::string base =
            "Achievement_House_" + std::to_string(house) + "_Achi_" + std::to_string(id);
        setInt(base + "_Save_Level", tier);
        setInt(base + "_Save_Plan", progress);
    }
    // Both loads must come before build(), so that the map and the book see the values the test
    // has just saved. Returns as soon as the button is handled, without waiting for the opening.
    GameAchievementsLayer* open() {
        GlobalDataSave::InitAchievementData();
        GlobalDataSave::InitReadMapBtnClear();
        build();
        h.step();
        map->BtnOptionFunc(BtnAchievement, false);
        return popup<GameAchievementsLayer>();
    }
    int gems() { return getInt("Game_Scene_Gems_Value", 0); }
};

TEST_F(GameAchievementsLayerTest, APageForEachOpenedHouseAndTheClearedParty) {
    struct Case {
        int lastOpen;
        bool party;
        int tabs;
        std::vector<int> counts;
    };
    // With houses 0 to 4 open and the party cleared there are 5 + 1 = 6 pages, and the party's is
    // the last, page 5. The counts are the achievements on each page.
    const std::vector<Case> cases = {{2, false, 3, {7, 7, 8}}, {4, true, 6, {7, 7, 8, 8, 8, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs);
        restart();
        world(c.lastOpen, c.party);
        GameAchievementsLayer* book = open();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->AchiPageNum, c.tabs);
        EXPECT_EQ(book->TabCount(), c.tabs);
        for (int page = 0; page < c.tabs; ++page) {
            EXPECT_EQ(book->PageCount(page), c.counts[page]) << page;
            EXPECT_EQ(book->GetBoolPartyTag(page), c.party && page == 5) << page;
        }
    }
}

TEST_F(GameAchievementsLayerTest, AClaimPaysItsTierAndShowsTheNextTarget) {
    struct Case {
        int tier, progress;
        int gems;
        const char* shownAfter;
        bool stamp, claimAfter;
    };
    // The targets after the first are 400 and 600. A claim at tier 1 with 650 moves on to 600,
    // which is already reached, so the row stays claimable. The text caps progress at the target:
    // 650 shows as 600/600.
    const Case cases[] = {
        {0, 250, 2, "250/400", false, false},
        {1, 650, 3, "600/600", false, true},  // the third target is reached already
        {2, 650, 4, "600/600", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        restart();
        world(0, false);
        achievement(0, 1, c.tier, c.progress);
        GameAchievementsLayer* book = open();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->GetAwardState(0, 1), GameAchievementsLayer::Claimable);
        ASSERT_NE(book->ClaimButton(0, 1), nullptr);
        const int before = gems();
        clearAudio();
        book->GetAwardButton(0, 1);
        // Skipped when the next tier is already due, because a second call would then rightly pay
        // again and spoil the counts below.
        if (!c.claimAfter) book->GetAwardButton(0, 1);  // nothing more to claim
        EXPECT_EQ(effectPlays(McAudio::SUOND_PATH[29]), 1);
        EXPECT_EQ(gems() - before, c.gems);
        EXPECT_EQ(getInt("Achievement_House_0_Achi_1_Save_Level"), c.tier + 1);
        EXPECT_EQ(book->ProgressText(0, 1), c.shownAfter);
        EXPECT_EQ(book->HasStamp(0, 1), c.stamp);
        EXPECT_EQ(book->ClaimButton(0, 1) != nullptr, c.claimAfter);
    }
}

TEST_F(GameAchievementsLayerTest, ATapOnThePartyPagesClaimRaisesThePartysTierNotAHouses) {
    world(4, true);
    setInt("Achievement_Party_0_Achi_2_Save_Level", 0);
    // Far beyond the first target, yet one tap must raise the tier by one step only and pay 2
    // gems.
    setInt("Achievement_Party_0_Achi_2_Save_Plan", 1000000);
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    h.advance(1.5);  // opened
    book->SetPressButtonChange(5);
    ASSERT_TRUE(book->GetBoolPartyTag(5));
    ASSERT_EQ(book->GetAwardState(5, 2), GameAchievementsLayer::Claimable);
    engine::Button* claim = book->ClaimButton(5, 2);
    ASSERT_NE(claim, nullptr);
    const int before = gems();
    h.tap(claim);
    h.step();
    EXPECT_EQ(gems() - before, 2);
    EXPECT_EQ(getInt("Achievement_Party_0_Achi_2_Save_Level"), 1);
    // Page 5 would be house 5 if the page number were taken for a house, and house 4 is the last
    // one opened. Neither may receive the party's claim.
    EXPECT_EQ(getInt("Achievement_House_5_Achi_2_Save_Level", 0), 0);
    EXPECT_EQ(getInt("Achievement_House_4_Achi_2_Save_Level", 0), 0);
    EXPECT_FALSE(claim->isEnabled());  // a second tap on the same spot pays nothing
}

TEST_F(GameAchievementsLayerTest, ClaimableFirstThenInProgressThenFinished) {
    world(0, false);
    achievement(0, 0, 3, 40000);  // finished
    achievement(0, 4, 0, 1);      // claimable
    achievement(0, 2, 1, 900);    // in progress (1000 for the next tier)
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    // Indexed by achievement id, giving its row: id 4 is claimable and comes first, id 0 is
    // finished and comes last. The ones in progress keep their id order between them, so ids 1, 2,
    // 3, 5 and 6 take rows 1 to 5.
    const int ranks[] = {6, 1, 2, 3, 0, 4, 5};
    for (int id = 0; id < 7; ++id) EXPECT_EQ(book->AchiShowRank[0][id], ranks[id]) << id;
    EXPECT_EQ(book->GetAwardState(0, 0), GameAchievementsLayer::Finished);
    EXPECT_TRUE(book->HasStamp(0, 0));
    EXPECT_EQ(book->ProgressText(0, 0), "30000/30000");
    EXPECT_EQ(book->ProgressText(0, 2), "900/1000");
    // The order stays until the lists are rebuilt.
    book->GetAwardButton(0, 4);
    EXPECT_EQ(book->AchiShowRank[0][4], 0);
}

TEST_F(GameAchievementsLayerTest, AnUnopenedMapInTheColumnOnlyClicks) {
    // Map 1 begins with house 5, so with houses 0 to 2 open it is still closed.
    world(2, false);
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    clearAudio();
    book->SelectMapButton(1);
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    EXPECT_EQ(book->AchiMapId, 0);
    EXPECT_EQ(book->AchiPageNum, 3);
    EXPECT_EQ(book->TabCount(), 3);
}

TEST_F(GameAchievementsLayerTest, ATapOnTheSecondMapShowsItsHousesAndClaimsPayThem) {
    world(6, false);  // map 1 has houses 5 and 6
    achievement(5, 1, 0, 1000000);
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    h.advance(1.5);  // opened
    ASSERT_EQ(book->AchiPageNum, 5);
    // Leaves page 0 first, so that the later check on AchiPageId proves a reset. Page 3 would not
    // exist on map 1, which has two pages here.
    book->SetPressButtonChange(3);
    engine::Button* second = book->MapButtons[1];
    ASSERT_NE(second, nullptr);
    clearAudio();
    h.tap(second);
    h.step();
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    EXPECT_EQ(book->AchiMapId, 1);
    EXPECT_EQ(book->AchiPageId, 0);
    EXPECT_EQ(book->AchiPageNum, 2);
    EXPECT_EQ(book->TabCount(), 2);
    EXPECT_EQ(book->SelectMapLogo->getPosition(), second->getPosition());
    ASSERT_EQ(book->GetAwardState(0, 1), GameAchievementsLayer::Claimable);
    engine::Button* claim = book->ClaimButton(0, 1);  // house 0 has nothing to claim
    ASSERT_NE(claim, nullptr);
    const int before = gems();
    h.tap(claim);
    h.step();
    EXPECT_EQ(gems() - before, 2);
    // The claim on page 0 has to reach house 5, the first of map 1. Without the map's offset it
    // would land on house 0.
    EXPECT_EQ(getInt("Achievement_House_5_Achi_1_Save_Level"), 1);
    EXPECT_EQ(getInt("Achievement_House_0_Achi_1_Save_Level", 0), 0);
}

TEST_F(GameAchievementsLayerTest, TheCloseButtonEndsTheBookAndGivesTheMapBack) {
    world(0, false);
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    h.advance(1.5);  // opened
    clearAudio();
    engine::Button* close = book->CloseButton;
    h.tap(close);
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    // The button goes dead at once, while the book itself is only gone after the wait below.
    EXPECT_FALSE(close->isEnabled());
    h.advance(1.5);
    EXPECT_EQ(popups<GameAchievementsLayer>(), 0u);
    map->BtnOptionFunc(BtnAchievement, false);  // the map's button opens it again
    EXPECT_EQ(popups<GameAchievementsLayer>(), 1u);
}

TEST_F(GameAchievementsLayerTest, TheLastClaimTakesTheRedDotAway) {
    world(1, false);
    achievement(0, 3, 0, 1);
    // Two tiers are claimed and the third is due, so a second claim waits on another page. The dot
    // may go out only when both are taken.
    achievement(1, 5, 2, 3);
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(map->HintRedAchievement, nullptr);
    EXPECT_TRUE(map->HintRedAchievement->isVisible());
    book->GetAwardButton(0, 3);
    EXPECT_TRUE(map->HintRedAchievement->isVisible());  // house 1's is still due
    book->GetAwardButton(1, 5);
    EXPECT_FALSE(map->HintRedAchievement->isVisible());
}

TEST_F(GameAchievementsLayerTest, ATapOnAnotherTabShowsItsPage) {
    world(2, false);
    GameAchievementsLayer* book = open();
    ASSERT_NE(book, nullptr);
    h.advance(1.5);  // opened
    clearAudio();
    // Sets a known starting page, so the tap on the second tab is certain to be a change.
    book->SetPressButtonChange(0);
    ASSERT_EQ(book->AchiPageId, 0);
    // The second tab's centre.
    const engine::Vec2 tab = book->TabNode->convertToWorldSpace({338 + 105, 526});
    h.tap(tab);
    EXPECT_EQ(book->AchiPageId, 1);
    EXPECT_EQ(effectPlays("BtnLevel"), 1);
    // The count stays at 1 because choosing the page already shown is not a change and plays no
    // sound.
    h.tap(tab);  // the selected tab again
    EXPECT_EQ(effectPlays("BtnLevel"), 1);
}

}  // namespace
