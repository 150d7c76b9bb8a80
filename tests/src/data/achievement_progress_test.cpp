/*
 * Drives the achievement rules from raw records to the banner on screen: when a tier is due, which
 * hit gets the banner, and what is saved. The tests write tiers and progress straight into the
 * global AchievementData, open houses and parties through store keys, then call DataAchievements
 * or DataTimeControl. Results are read back from the records, the store and the children of a bare
 * parent layer. The show flags persist between calls, so a test that wants the same tier announced
 * again must clear its flag first.
 */
#include "data/DataAchievements.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/text/Label.h"
#include "tests/src/toolkit/ToolkitFixture.h"

namespace {

using DA = DataAchievements;

// Gives a test a dictionary with a few known names and an empty layer that stands for the screen.
// House 0 gets no name here, so tests can only tell its banner apart by what it does not say.
class AchievementTest : public sbtest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Name keys use the same zero-based ids as the records: house 3, achievement 4 is looked
        // up as House_3_InfoId_4.
        writeDictionary("GameAchievements",
                        entry("Achieve_Name_Goods_House_1_InfoId_2_Language_2", "Waffle Fan") +
                            entry("Achieve_Name_Goods_House_3_InfoId_4_Language_2", "Cake Master") +
                            entry("Achieve_Name_Goods_Party_0_InfoId_5_Language_2", "Beach Star") +
                            entry("Achieve_Name_Goods_Party_1_InfoId_1_Language_2", "Snow Star") +
                            entry("Achieve_ShowHint_Conclude_Language_2", "Completed!"));
        parent = engine::Layer::create();
        h.scene()->addChild(parent);
    }

    // Writes the records directly and saves nothing. This is also how achievements 6 and up get
    // progress, since SetAchievementCommonData ignores them.
    static void setHouse(int house, int achievement, int tiers, int progress) {
        AchievementData.HouseAchiLevel[house][achievement] = tiers;
        AchievementData.HouseAchiPlan[house][achievement] = progress;
    }
    static void setParty(int party, int achievement, int tiers, int progress) {
        AchievementData.PartyAchiLevel[party][achievement] = tiers;
        AchievementData.PartyAchiPlan[party][achievement] = progress;
    }
    // The count reaches the house with that id: 3 lets house 3 in, while 1 leaves house 2 out.
    // House 0 counts even with nothing saved.
    void openHouses(int cleared) { store().setInt("Game_Clear_Scene_House_Num", cleared); }
    void openParty(int party) {
        store().setBool("Game_Party_" + std::to_string(party) + "_Bool_Clear", true);
    }

    // The banner's name and closing lines.
    engine::Label* line(int index) const {
        // Reads the first child, so the parent must hold the banner under test and no older one;
        // remove the children before announcing again.
        engine::Node* banner = parent->getChildren().at(0);
        int labels = 0;
        for (engine::Node* child : banner->getChildren()) {
            // The increment runs only when the child is a Label, so other nodes in between do not
            // shift the index. Index 0 is the name, 1 the closing line.
            if (auto* label = dynamic_cast<engine::Label*>(child); label && labels++ == index)
                return label;
        }
        // Callers use the result unchecked, so a banner with too few labels crashes the test
        // instead of failing it.
        return nullptr;
    }

    engine::Layer* parent = nullptr;
};

TEST_F(AchievementTest, DueNeedsTheNextTiersTargetAndATierLeft) {
    struct Case {
        int house, achievement, tiers, progress;
        bool due;
    };
    // House 0, achievement 0 has targets 10000 and 20000, then one that 30000 meets. With one tier
    // taken, 19999 falls short of the second target. Three tiers taken leave nothing to reach and
    // -1 is no valid count, so even 1000000 is not due.
    const Case cases[] = {
        {0, 0, 0, 10000, true},     {0, 0, 0, 9999, false}, {0, 0, 1, 19999, false},
        {0, 0, 1, 20000, true},     {0, 0, 2, 30000, true}, {0, 0, 3, 1000000, false},
        {0, 0, -1, 1000000, false}, {4, 6, 0, 2000, true},  {8, 7, 2, 4500, true},
        {0, 7, 0, 1000000, false},  // house 0 has seven achievements
        {5, 8, 0, 1500, true},
    };
    for (const Case& c : cases) {
        setHouse(c.house, c.achievement, c.tiers, c.progress);
        EXPECT_EQ(DA::HouseDue(c.house, c.achievement), c.due)
            << c.house << "/" << c.achievement << " tiers " << c.tiers << " at " << c.progress;
    }
    setParty(0, 5, 0, 40);
    EXPECT_TRUE(DA::PartyDue(0, 5));
    setParty(1, 7, 1, 2999);
    EXPECT_FALSE(DA::PartyDue(1, 7));
    // Ids past the tables answer false: party achievement 8 here, house 9 below.
    EXPECT_FALSE(DA::PartyDue(0, 8));
    EXPECT_FALSE(DA::HouseDue(9, 0));
    // The tier passed to the target functions counts from 1, so 3 is the last one and 4 gives 0.
    // The tiers field in the records counts tiers already taken, from 0.
    EXPECT_EQ(DA::HouseTarget(2, 7, 3), 3000);
    EXPECT_EQ(DA::PartyTarget(0, 7, 3), 2500);
    EXPECT_EQ(DA::HouseTarget(0, 0, 4), 0);
}

// An accepted amount lands both in the record and under its save key. Ids 6, 7 and -1 are dropped
// without a trace in either.
TEST_F(AchievementTest, ProgressCountsForAchievementsZeroToFiveOnly) {
    DA::SetAchievementCommonData(2, 0, 300);
    DA::SetAchievementCommonData(2, 5, 1);
    DA::SetAchievementCommonData(2, 6, 50);
    DA::SetAchievementCommonData(2, -1, 50);
    DA::SetAchievementCommonDataParty(1, 3, 2);
    DA::SetAchievementCommonDataParty(1, 7, 2);
    EXPECT_EQ(AchievementData.HouseAchiPlan[2][0], 300);
    EXPECT_EQ(AchievementData.HouseAchiPlan[2][5], 1);
    EXPECT_EQ(AchievementData.HouseAchiPlan[2][6], 0);
    EXPECT_EQ(store().getInt("Achievement_House_2_Achi_0_Save_Plan", 0), 300);
    EXPECT_EQ(store().getInt("Achievement_House_2_Achi_6_Save_Plan", 0), 0);
    EXPECT_EQ(AchievementData.PartyAchiPlan[1][3], 2);
    EXPECT_EQ(AchievementData.PartyAchiPlan[1][7], 0);
}

// The show flag and the tier are separate: announcing sets the flag and stops a second banner, but
// only taking the reward raises the tier and puts the red dot out.
TEST_F(AchievementTest, ADueTierIsAnnouncedOnceAndTheRedDotWaitsForTheReward) {
    setHouse(0, 0, 0, 10000);
    EXPECT_TRUE(DataTimeControl::GetBoolInitAchievementTrue());
    EXPECT_TRUE(DA::BoolAchievementShowHint(parent));
    EXPECT_TRUE(AchievementData.HouseAchiShow[0][0][0]);
    EXPECT_TRUE(store().getBool("Bool_Achievement_House_0_Achi_0_Level_0_Show", false));
    EXPECT_TRUE(DA::HouseAnnounced(0, 0));
    ASSERT_EQ(parent->getChildrenCount(), 1u);

    EXPECT_FALSE(DA::BoolAchievementShowHint(parent));
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(DataTimeControl::GetBoolInitAchievementTrue());

    // With one tier taken the next target is 20000; progress is still 10000, so nothing is due any
    // more.
    GlobalDataSave::SetAddAchievementData(AchiLevelUp, 0, 0, 1);
    EXPECT_FALSE(DataTimeControl::GetBoolInitAchievementTrue());
}

// One call finds two due tiers but adds one banner. The earlier hit is marked as shown too, so it
// gets no banner later. The last index of the show flag is the number of tiers taken: 0 for house
// 1, 1 for house 3.
TEST_F(AchievementTest, TheLastHouseHitIsShownAndBothAreMarked) {
    openHouses(3);
    setHouse(1, 2, 0, 800);
    setHouse(3, 4, 1, 2);
    EXPECT_TRUE(DA::BoolAchievementShowHint(parent));
    EXPECT_TRUE(AchievementData.HouseAchiShow[1][2][0]);
    EXPECT_TRUE(AchievementData.HouseAchiShow[3][4][1]);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(line(0)->getString(), "Cake Master");
    EXPECT_EQ(line(1)->getString(), "Completed!");
    EXPECT_FLOAT_EQ(line(1)->getPositionX(), 365);
}

TEST_F(AchievementTest, PartiesCountWhenOpenAndYieldToAHouse) {
    setParty(0, 5, 0, 40);
    setParty(1, 1, 0, 500);
    EXPECT_FALSE(DataTimeControl::GetBoolInitAchievementTrue());  // parties still closed
    EXPECT_FALSE(DA::BoolAchievementShowHint(parent));

    openParty(0);
    openParty(1);
    setHouse(0, 3, 0, 1);
    EXPECT_TRUE(DA::BoolAchievementShowHint(parent));
    EXPECT_TRUE(AchievementData.PartyAchiShow[0][5][0]);
    EXPECT_TRUE(AchievementData.PartyAchiShow[1][1][0]);
    EXPECT_NE(line(0)->getString(), "Snow Star");  // the house's banner

    // The old banner has to go because line() reads the first child. Only the party flags are
    // cleared; the house's flag stays set, so the house no longer wins over the parties.
    parent->removeAllChildren();
    AchievementData.PartyAchiShow[0][5][0] = false;
    AchievementData.PartyAchiShow[1][1][0] = false;
    EXPECT_TRUE(DA::BoolAchievementShowHint(parent));
    EXPECT_EQ(line(0)->getString(), "Snow Star");  // party 1 over party 0
    EXPECT_FLOAT_EQ(line(1)->getPositionX(), 368);
}

// A due tier in a closed house neither lights the red dot nor gets marked, so it can still be
// announced once the house opens.
TEST_F(AchievementTest, HousesPastTheClearedCountAreLeftAlone) {
    openHouses(1);
    setHouse(2, 0, 0, 30000);
    EXPECT_FALSE(DataTimeControl::GetBoolInitAchievementTrue());
    EXPECT_FALSE(DA::BoolAchievementShowHint(parent));
    EXPECT_FALSE(AchievementData.HouseAchiShow[2][0][0]);
    openHouses(40);  // never past house 8
    setHouse(8, 0, 0, 35000);
    EXPECT_TRUE(DataTimeControl::GetBoolInitAchievementTrue());
}

TEST_F(AchievementTest, TheBannerSlidesInWithItsSoundAndOutAgain) {
    setHouse(0, 0, 0, 10000);
    // Drops earlier calls so that the single call counted below is the banner's own sound.
    engine::AudioEngine::instance().clearCalls();
    ASSERT_TRUE(DA::BoolAchievementShowHint(parent));
    ASSERT_EQ(engine::AudioEngine::instance().calls().size(), 1u);
    EXPECT_NE(engine::AudioEngine::instance().calls()[0].find("BoxOpenAward"), std::string::npos);

    engine::Node* banner = parent->getChildren().at(0);
    EXPECT_EQ(banner->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(banner->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(line(0)->getPositionY(), 102);  // English: 2 higher
    EXPECT_FLOAT_EQ(line(1)->getFontSize(), 24);
    // One frame per move, each 1/6 s, and the 0.75 s wait.
    const struct {
        double step;
        float x;
    } path[] = {{1.0 / 6, 112}, {1.0 / 6, 82},  {1.0 / 6, 92},   {0.75, 92},
                {1.0 / 6, 82},  {1.0 / 6, 112}, {1.0 / 6, -213}, {1, -213}};
    // The banner overshoots to 112, swings back to 82 and rests at 92, then leaves by the same
    // points in reverse to -213. The extra second at the end shows that it stays there.
    for (const auto& p : path) {
        h.step(p.step);
        EXPECT_NEAR(banner->getPositionX(), p.x, 0.01) << p.x;
        EXPECT_FLOAT_EQ(banner->getPositionY(), 545);
    }
    // The banner does not remove itself after sliding out; it remains a child of its parent.
    EXPECT_EQ(banner->getParent(), parent);
}

TEST_F(AchievementTest, TheLinesFollowTheLanguage) {
    const struct {
        int language;
        float size, nameY;
    } cases[] = {{0, 36, 100}, {1, 36, 100}, {3, 28, 100}, {4, 30, 104}, {9, 24, 102}};
    // The language must be set before the call, since the lines are laid out when the banner is
    // built. Clearing the flag lets the same tier be announced again in each round.
    for (const auto& c : cases) {
        GameComData.LanguageId = c.language;
        parent->removeAllChildren();
        setHouse(0, 0, 0, 10000);
        AchievementData.HouseAchiShow[0][0][0] = false;
        ASSERT_TRUE(DA::BoolAchievementShowHint(parent));
        EXPECT_FLOAT_EQ(line(1)->getFontSize(), c.size) << c.language;
        EXPECT_FLOAT_EQ(line(0)->getPositionY(), c.nameY) << c.language;
        EXPECT_FLOAT_EQ(line(1)->getPositionY(), c.nameY + 38) << c.language;
    }
}

// Without a parent there is nowhere to show the banner, so the flag must stay clear; otherwise the
// tier would count as announced though nobody saw it.
TEST_F(AchievementTest, WithoutAScreenNothingIsMarked) {
    engine::LogCapture log;
    setHouse(0, 0, 0, 10000);
    EXPECT_FALSE(DA::BoolAchievementShowHint(nullptr));
    EXPECT_FALSE(AchievementData.HouseAchiShow[0][0][0]);
    EXPECT_TRUE(log.contains("no screen"));
}

}  // namespace
