/*
 * Starts a level, calls its status bar directly and compares counters, labels and icons with what
 * they should be after a given stretch of level time. The bar shares its state with the globals
 * GameScaneData and GameInfoStateData: the win condition, the progress count and the double-money
 * flag are written there once the level is running, while the level id has to be chosen before the
 * start. Results that arrive late, such as a bill in flight or an expiring combo, are checked
 * shortly before and shortly after their moment, so both a too early and a too late change fail.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameScaneData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "level/statusbar/GameStatusBar.h"
#include "tests/src/level/LevelFixture.h"

namespace {

class StatusBarTest : public sbtest::LevelTest {
protected:
    // Returns nullptr when the level could not be started. Each call starts a new level and
    // replaces scene, so loops use it to get a fresh bar for every case.
    GameStatusBar* startBar() {
        scene = startLevel();
        return scene ? scene->StatusBar : nullptr;
    }
    // Lets the bar's 0.5 s progress move finish.
    float shownPercent(GameStatusBar* bar) {
        // The 0.1 s beyond the move's length makes sure the percentage read is the final one and
        // not a value on the way.
        h.advance(0.6);
        return bar->TargetProBar->getPercentage();
    }
    GameScene* scene = nullptr;
};

// The extra 0.05 s in the first step keeps every check clear of a tick. With 30 seconds, for
// example, the checks fall at 1.05 s (label 29), 30.05 s (label 0, not over), 30.95 s (still not
// over) and 31.1 s (over).
TEST_F(StatusBarTest, ATimedLevelCountsDownAndRaisesTheEndOneSecondAfterZero) {
    LoadingStaticData.LevelId = 3;  // a time-limit level of the sample tables
    GameStatusBar* bar = startBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GameScaneData.TimeNumKind, 2);
    ASSERT_TRUE(bar->BoolTimeLevel);
    const int seconds = bar->PeopleTimeNum;
    ASSERT_GT(seconds, 2);
    h.advance(1.05);
    EXPECT_EQ(bar->PeopleTimeLabel->getString(), std::to_string(seconds - 1));
    h.advance(seconds - 1.0);
    EXPECT_EQ(bar->PeopleTimeLabel->getString(), "0");
    EXPECT_FALSE(scene->BoolTimeOver);
    h.advance(0.9);
    EXPECT_FALSE(scene->BoolTimeOver);
    h.advance(0.15);
    EXPECT_TRUE(scene->BoolTimeOver);
    h.advance(3.0);
    EXPECT_EQ(bar->PeopleTimeLabel->getString(), "0") << "the countdown ended for good";
}

// The argument true stops the countdown and false starts it again. The 3 s spent stopped are not
// caught up afterwards: 1.05 s after the restart exactly one second has gone.
TEST_F(StatusBarTest, StoppingTheCountdownHoldsTheSeconds) {
    LoadingStaticData.LevelId = 3;
    GameStatusBar* bar = startBar();
    ASSERT_TRUE(bar->BoolTimeLevel);
    const int seconds = bar->PeopleTimeNum;
    bar->OverStopTimeLable(true);
    h.advance(3.0);
    EXPECT_EQ(bar->PeopleTimeNum, seconds);
    bar->OverStopTimeLable(false);
    h.advance(1.05);
    EXPECT_EQ(bar->PeopleTimeNum, seconds - 1);
}

TEST_F(StatusBarTest, ACountedLevelCountsArrivalsAndEndsAtTheLastDeparture) {
    GameStatusBar* bar = startBar();
    ASSERT_FALSE(bar->BoolTimeLevel);
    // Arrivals and departures are counted apart. The level has 2 customers in all, of whom 1 is
    // still to arrive.
    bar->LevelPeopleTime = 2;
    bar->PeopleTimeNum = 1;
    // The first arrival takes the number from 1 to 0, and the second must leave it there.
    bar->AutoPeopleNumLabel();
    bar->AutoPeopleNumLabel();
    EXPECT_EQ(bar->PeopleTimeNum, 0) << "never below 0";
    EXPECT_EQ(bar->PeopleTimeLabel->getString(), "0");
    // Each call counts one departure, so asking twice is not the same as asking once. It returns
    // true at the second of the 2 customers.
    EXPECT_FALSE(bar->PeopleNullOverBool());
    EXPECT_TRUE(bar->PeopleNullOverBool());
    // A rescue of 3 more customers: the level ends after exactly three more.
    scene->PeopleWaitCreateNum = 4;
    // The rescue restarts both counts at 3 and clears the number of customers waiting to be
    // created, here from 4 to 0.
    bar->UsePropAddPeopleLabel(3);
    EXPECT_EQ(scene->PeopleWaitCreateNum, 0);
    EXPECT_EQ(bar->PeopleTimeLabel->getString(), "3");
    EXPECT_FALSE(bar->PeopleNullOverBool());
    EXPECT_FALSE(bar->PeopleNullOverBool());
    EXPECT_TRUE(bar->PeopleNullOverBool());
}

TEST_F(StatusBarTest, ProgressIsCappedAtAHundredAndATargetOfZeroShowsFull) {
    GameStatusBar* bar = startBar();
    GameScaneData.WinConKind = 3;
    struct Case {
        int now;
        int target;
        float percent;
        const char* label;
    };
    // 5 of 20 is 25 %, and 45 of 20 would be 225 % but stops at 100. A target of 0 or below counts
    // as reached, which leaves no division by zero. The label keeps the raw numbers in each case.
    for (const Case& c : {Case{5, 20, 25, "5/20"}, Case{45, 20, 100, "45/20"},
                          Case{0, 0, 100, "0/0"}, Case{7, -3, 100, "7/-3"}}) {
        GameScaneData.TargetNowNum = c.now;
        GameScaneData.TargetSumNum = c.target;
        // A bill of 0 leaves the count as set above and only makes the bar show it.
        bar->AddMoneyProBarTime(0);
        EXPECT_FLOAT_EQ(shownPercent(bar), c.percent) << c.label;
        EXPECT_EQ(bar->TargetProLabel->getString(), c.label);
    }
}

// The totals run on through the whole test. Each heart or dish of the matching kind adds 1 to the
// progress and, under double money, TargetAddMoney (7) to the extra money; the other kind adds
// nothing.
TEST_F(StatusBarTest, HeartsAndDishesCountOnlyInTheirKindAndFeedTheDoubleMoney) {
    GameStatusBar* bar = startBar();
    GameScaneData.TargetAddMoney = 7;
    GameInfoStateData.PropBoolUse[6] = true;
    GameScaneData.WinConKind = 1;
    bar->AddXinProBar();
    bar->AddNeedNumProBar();
    EXPECT_EQ(GameScaneData.TargetNowNum, 1);
    EXPECT_EQ(GameScaneData.DoubleMoneyAdd, 7);
    GameScaneData.WinConKind = 2;
    bar->AddNeedNumProBar();
    bar->AddXinProBar();
    EXPECT_EQ(GameScaneData.TargetNowNum, 2);
    EXPECT_EQ(GameScaneData.DoubleMoneyAdd, 14);
    // Money levels: a bill of 30 counts 60 and adds 30 to the double money.
    GameScaneData.WinConKind = 3;
    bar->AddMoneyProBarTime(30);
    // 2 from the heart and the dish plus 60 for the doubled bill gives 62; the extra money goes
    // from 14 to 44.
    EXPECT_EQ(GameScaneData.TargetNowNum, 62);
    EXPECT_EQ(GameScaneData.DoubleMoneyAdd, 44);
}

TEST_F(StatusBarTest, AHeartOrDishArrivingCountsOnceAfterTheIconFlashesOrAtOnceWithoutAnIcon) {
    const struct {
        int kind;
        bool icon;
        int atOnce;  // the count right after the arrival
    } cases[] = {{1, true, 0}, {2, true, 0}, {1, false, 1}, {2, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << (c.icon ? " icon" : " no icon"));
        GameStatusBar* bar = startBar();
        ASSERT_NE(bar, nullptr);
        GameScaneData.WinConKind = c.kind;
        GameScaneData.TargetNowNum = 0;
        ASSERT_NE(bar->TagLogoSprite[0], nullptr);
        if (!c.icon) {
            bar->TagLogoSprite[0]->removeFromParent();
            // Taking the sprite off its parent does not reset this field, so it is cleared by hand
            // to give the bar no icon to flash.
            bar->TagLogoSprite[0] = nullptr;
        }
        bar->NeedLogoShowAct(0.5f);
        EXPECT_EQ(GameScaneData.TargetNowNum, c.atOnce);
        // Long enough for the flash to end. The count must be 1 on both paths, so the immediate
        // one is not followed by a second, delayed count.
        h.advance(1.0);
        EXPECT_EQ(GameScaneData.TargetNowNum, 1);
    }
}

TEST_F(StatusBarTest, TheMoneyFlightCountsTheBillWhenItArrives) {
    GameStatusBar* bar = startBar();
    GameScaneData.WinConKind = 3;
    GameScaneData.TargetNowNum = 0;
    GameInfoStateData.PropBoolUse[6] = true;
    bar->AddMoneyProBar(0, {400, 500});
    bar->AddMoneyProBar(30, {400, 500});
    // The bill is counted on arrival, between 2.2 s and 2.5 s after the call. The 30 then counts
    // as 60, of which 30 is recorded as extra money.
    h.advance(2.2);
    EXPECT_EQ(GameScaneData.TargetNowNum, 0) << "still flying";
    h.advance(0.3);
    EXPECT_EQ(GameScaneData.TargetNowNum, 60);
    EXPECT_EQ(GameScaneData.DoubleMoneyAdd, 30);
    EXPECT_EQ(effectPlays("MoneyGet"), 1) << "a bill of 0 flies nothing";
}

// The bill's "+" label shows what the flight will count: twice the bill
// under double money.
TEST_F(StatusBarTest, TheBillsLabelShowsTheDoubledAmountUnderDoubleMoney) {
    for (const bool doubled : {true, false}) {
        SCOPED_TRACE(doubled ? "double money" : "plain");
        GameStatusBar* bar = startBar();
        GameScaneData.WinConKind = 3;
        GameInfoStateData.PropBoolUse[6] = doubled;
        bar->AddMoneyProBar(30, {400, 500});
        // The flight is still on its way after 1 s, so the label has to show the doubled amount
        // before anything is counted.
        h.advance(1.0);
        std::vector<std::string> labels;
        for (engine::Node* child : bar->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                // rfind with position 0 tests only the start of the text. All matches are
                // collected, so a second "+" label would fail the comparison below.
                if (label->getString().rfind("+", 0) == 0) labels.push_back(label->getString());
            }
        }
        EXPECT_EQ(labels, std::vector<std::string>{doubled ? "+60" : "+30"});
    }
}

TEST_F(StatusBarTest, CombosPayAtThreeFourAndFiveAndAgainAtEightNineAndTen) {
    GameStatusBar* bar = startBar();
    GameScaneData.WinConKind = 1;
    // Running totals: the third, fourth and fifth dish pay 5, 10 and 20, which makes 35. Dishes
    // six and seven pay nothing, then the same three steps lead to 40, 50 and 70.
    const int expected[] = {0, 0, 5, 15, 35, 35, 35, 40, 50, 70};
    for (int dish = 0; dish < 10; ++dish) {
        bar->ComboFoodProBar();
        bar->ComboFoodTextShow({500, 300});
        EXPECT_EQ(GameScaneData.ComboMoneyAdd, expected[dish]) << "dish " << dish + 1;
        // One second between dishes stays within the 2.5 s after which a combo expires.
        h.advance(1.0);
    }
    EXPECT_EQ(GameScaneData.TargetNowNum, 0) << "combos count as money only in money levels";
}

TEST_F(StatusBarTest, ComboBonusesCountOnceInMoneyLevels) {
    GameStatusBar* bar = startBar();
    GameScaneData.WinConKind = 3;
    GameInfoStateData.PropBoolUse[6] = true;
    for (int dish = 0; dish < 4; ++dish) {
        bar->ComboFoodProBar();
        bar->ComboFoodTextShow({500, 300});
    }
    // Counting the bonus twice or doubling it would give 30, even with the double-money prop in
    // use.
    EXPECT_EQ(GameScaneData.TargetNowNum, 15) << "5 and 10, not doubled";
}

TEST_F(StatusBarTest, AComboExpiresTwoAndAHalfSecondsAfterTheLastDish) {
    GameStatusBar* bar = startBar();
    bar->ComboFoodProBar();
    bar->ComboFoodProBar();
    EXPECT_EQ(bar->ComboNum, 2);
    EXPECT_TRUE(bar->ComboNumLabelOn->isVisible());
    EXPECT_EQ(bar->ComboNumLabelOn->getString(), "2");
    // Checked at 2.4 s and at 2.55 s, on either side of the expiry. The "on" label then gives way
    // to the "off" label.
    h.advance(2.4);
    EXPECT_EQ(bar->ComboNum, 2);
    h.advance(0.15);
    EXPECT_EQ(bar->ComboNum, 0);
    EXPECT_TRUE(bar->ComboNumLabelOff->isVisible());
    EXPECT_FALSE(bar->ComboNumLabelOn->isVisible());
}

TEST_F(StatusBarTest, AFullComboShowsItsDisplayForTwoAndAHalfSeconds) {
    GameStatusBar* bar = startBar();
    // Five dishes fill the combo. Its full display takes the place of the progress bar, and the
    // two swap back between 2.45 s and 2.55 s.
    for (int dish = 0; dish < 5; ++dish) bar->ComboFoodProBar();
    EXPECT_TRUE(bar->ComboMaxSprite->isVisible());
    EXPECT_FALSE(bar->ComboProBar->isVisible());
    h.advance(2.45);
    EXPECT_TRUE(bar->ComboMaxSprite->isVisible()) << "still shown just before 2.5 s";
    EXPECT_FALSE(bar->ComboProBar->isVisible());
    h.advance(0.1);
    EXPECT_FALSE(bar->ComboMaxSprite->isVisible());
    EXPECT_TRUE(bar->ComboProBar->isVisible());
    bar->ComboFoodProBar();
    // Clears the combo just begun at once, without waiting for it to expire.
    bar->TeachEndInitState();
    EXPECT_EQ(bar->ComboNum, 0);
}

TEST_F(StatusBarTest, TimedCustomerCountsFollowTheRate) {
    GameStatusBar* bar = startBar();
    GameScaneData.TimeNumKind = 2;
    struct Case {
        int seconds;
        double rate;
        int customers;
    };
    // The results fit (seconds - 11) / rate, rounded down and at least 1: 60 / 6 = 10, 9 / 1 = 9
    // with the rate of 0 taken as 1, 3 / 2 = 1, and -6 raised to 1.
    for (const Case& c : {Case{71, 6, 10}, Case{20, 0, 9}, Case{14, 2, 1}, Case{5, 1, 1}}) {
        bar->LevelPeopleTime = c.seconds;
        bar->LevelPeopleRate = c.rate;
        EXPECT_EQ(bar->ReturnPeopleSum(), c.customers) << c.seconds << " s at " << c.rate;
    }
    EXPECT_EQ(bar->LevelPeopleRate, 1.0) << "a rate of 0 is stored back as 1";
}

// The forbidden event's icon: none for a level without one, else the
// event's own icon.
TEST_F(StatusBarTest, TheForbiddenEventsIconShowsOnlyForALevelWithOne) {
    std::string dir = (std::filesystem::temp_directory_path() / "sb_bar_XXXXXX").string();
    // mkdtemp replaces the six X in place, which is why it gets the string's own buffer.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    engine::FileUtils::instance().addSearchPath(dir, true);
    const std::string name = "DataCsv/LevelInfo/Scene_0_Level.csv";
    // Read straight from the asset directory and not through the search paths, so every round
    // edits the original rows and not the table written by the round before.
    std::ifstream in(std::filesystem::path(SB_ASSET_DIR) / name, std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        // Every level row of house 0 with the event in column 11.
        std::istringstream rows(shipped);
        std::string table;
        std::string line;
        for (int row = 0; std::getline(rows, line); ++row) {
            std::vector<std::string> cells;
            std::istringstream fields(line);
            for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
            // Row 0 is the header and stays as it is; lines too short to have a column 11 are
            // copied without the event.
            if (row > 0 && cells.size() > 11) cells[11] = std::to_string(kind);
            for (size_t c = 0; c < cells.size(); ++c) table += (c ? "," : "") + cells[c];
            table += "\n";
        }
        std::filesystem::create_directories(std::filesystem::path(dir) / "DataCsv/LevelInfo");
        // The unnamed stream is closed at the end of this statement, so the table is complete on
        // disk before the level reads it.
        std::ofstream(std::filesystem::path(dir) / name, std::ios::binary) << table;
        engine::clearAssetCaches();  // tables are read once per run
        GameStatusBar* bar = startBar();
        ASSERT_NE(bar, nullptr);
        // Proves that the level read the table just written; otherwise the icon checks below would
        // say nothing about this kind.
        ASSERT_EQ(GameScaneData.FailureKind, kind);
        engine::Sprite* icon = bar->TagLogoSprite[2];
        if (kind == 0) {
            EXPECT_EQ(icon, nullptr);
            continue;
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->describe(),
                  "GameUI/GameOthersUI/TagLogo/ID_2_T_" + std::to_string(kind) + ".png");
    }
    std::filesystem::remove_all(dir);
}

TEST_F(StatusBarTest, TheDoubleMoneySparkleFollowsTheProp) {
    GameStatusBar* bar = startBar();
    EXPECT_FALSE(bar->MoneyDoubleParticle->isVisible());
    GameInfoStateData.PropBoolUse[6] = true;
    // The flag was changed after the bar was built, so the bar is told to look at it again.
    bar->BoolUsePropLeaf();
    EXPECT_TRUE(bar->MoneyDoubleParticle->isVisible());
}

}  // namespace
