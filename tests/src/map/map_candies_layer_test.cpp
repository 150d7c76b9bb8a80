/*
 * Covers the candy machine: the free fill, the notices it can raise, the paid upgrade, and the
 * count on the map's candy button. The fixture saves a level, a store, a ready flag and gems, then
 * opens the machine from the map. A tap on the free button fills an empty store at once, while a
 * part-filled or full one raises a notice on top of the machine. A fill reaches the save
 * immediately, but the map's count follows when the candies have flown, so tests check the save
 * first and the map later.
 */
#include "map/MapCandiesLayer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/GlobalDataSave.h"
#include "engine/audio/AudioEngine.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "map/MapStatusBarLayer.h"
#include "tests/src/map/MapFixture.h"
#include "tests/src/support/EffectPlays.h"

namespace {

// The capacities by level used throughout are 5, 7, 10, 15 and 25.
class MapCandiesTest : public sbtest::MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        RegisterMapCandiesPopups();
        // Recording lets effectPlays() count the sounds played, including those that have ended.
        // TearDown() resets the engine, which is shared by all tests.
        engine::AudioEngine::instance().setRecording(true);
    }
    void TearDown() override {
        engine::AudioEngine::instance().reset();
        MapFixture::TearDown();
    }

    // The map with the machine at `level` holding `held`, opened from the
    // candy button and fully shown.
    MapCandiesLayer* open(int level, int held, bool ready, int gems = 0) {
        // All of this is saved before build(), because the map and the machine read it as they are
        // made.
        setInt("Game_Candies_Now_Level", level);
        setInt("Game_Candies_Now_Save_Num", held);
        setBool("Game_Candies_Bool_Get", ready);
        setInt("Game_Scene_Gems_Value", gems);
        // No entry popup: the daily sign-in taken, no map tutorial due.
        setBool("Game_Bool_Sign_Day_True", false);
        // Together with the two tutorial signs below, this keeps the entry free of other popups
        // that would lie over the candy button or take its taps.
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        GlobalDataSave::SetMapBtnClear(BtnCandies, true);
        build();
        map->BtnOptionFunc(BtnCandies, false);
        h.advance(1.0);
        // Null if the machine did not open, or has closed again; the tests assert on it before
        // use.
        return map->CandiesLayer.get();
    }

    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    // Taps the screen at the node's centre, so whatever lies on top there receives the touch. A
    // null node fails here, but the calling test goes on.
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }
    static int effectPlays(const std::string& name) { return sbtest::EffectPlays(name); }
    // Finds the notice lying on the machine, or gives nullptr when there is none.
    CandiesMaxLayer* notice(MapCandiesLayer* machine) {
        for (engine::Node* child : machine->getChildren())
            if (auto* n = dynamic_cast<CandiesMaxLayer*>(child)) return n;
        return nullptr;
    }
    // The default of -1 tells a missing value from an empty store.
    int held() { return getInt("Game_Candies_Now_Save_Num", -1); }
    std::string countLabel() const {
        return map->CandiesNumLabel ? map->CandiesNumLabel->getString() : "";
    }
};

// At level 2 the store holds 7, the next level would hold 10, and the upgrade costs 140. The level
// bar stands at 2 of 5 levels, which is 40 percent.
TEST_F(MapCandiesTest, TheBoardShowsTheLevelsCapacitiesPriceAndStore) {
    MapCandiesLayer* machine = open(2, 3, true, 500);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->getParent(), map);
    EXPECT_EQ(machine->getLocalZOrder(), 3);
    EXPECT_EQ(machine->CandiesLevel, 2);
    EXPECT_EQ(machine->NowMaxLabel->getString(), "7");
    EXPECT_EQ(machine->NextMaxLabel->getString(), "10");
    EXPECT_EQ(machine->PriceLabel->getString(), "140");
    EXPECT_EQ(machine->HaveNumLabel->getString(), "3/7");
    EXPECT_FLOAT_EQ(machine->LevelProBar->getPercentage(), 40);
    EXPECT_EQ(machine->LevelMark->getPosition(), (engine::Vec2{253, 390}));
    EXPECT_TRUE(machine->FreeGetBtn->isVisible());
    EXPECT_FALSE(machine->FreeGrayBtn->isVisible());
    EXPECT_TRUE(machine->UpLevelBtn->isVisible());
}

TEST_F(MapCandiesTest, AnEmptyStoreFillsAtOnceFliesItsCandiesAndStartsTheCountdown) {
    MapCandiesLayer* machine = open(1, 0, true);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(countLabel(), "0/5");
    tap(machine->FreeGetBtn);
    // The save is full straight after the tap, before any candy has flown, so leaving the map
    // during the flight would lose nothing.
    EXPECT_EQ(held(), 5);
    EXPECT_FALSE(machine->FreeGetBtn->isEnabled());
    EXPECT_FALSE(getBool("Game_Candies_Bool_Get", true));
    // 14400 seconds is the four hours that the map's button shows as "4:00:00". The start is saved
    // with it, so the countdown can be worked out later.
    EXPECT_EQ(getInt("Game_Candies_Surplus_Time_Value"), 14400);
    EXPECT_EQ(getInt("Game_Candies_Time_Value"), stampNow());
    EXPECT_FALSE(map->CandiesNameLabel->isVisible());
    EXPECT_EQ(map->CandiesTimeLabel->getString(), "4:00:00");
    h.advance(0.5);
    EXPECT_EQ(map->CandiesLayer.node(), nullptr);  // closed
    h.advance(3);
    // By now the flight is over, and the map's own count has caught up with the save.
    EXPECT_EQ(map->CandiesNowNum, 5);
    EXPECT_EQ(countLabel(), "5/5");
}

// Level 3 holds 10, so with 4 stored the offer must name both the capacity 10 and the missing 6.
// The fill waits for the offer's button, so a tap on the free button alone stores nothing.
TEST_F(MapCandiesTest, APartFilledStoreOffersTheTopUpWhoseGetButtonFillsIt) {
    MapCandiesLayer* machine = open(3, 4, true);
    ASSERT_NE(machine, nullptr);
    tap(machine->FreeGetBtn);
    CandiesMaxLayer* offer = notice(machine);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), 10);
    EXPECT_FALSE(offer->BoolFull);
    EXPECT_EQ(offer->CountLabel->getString(), "4/10");
    const std::string message = offer->MessageLabel->getString();
    EXPECT_NE(message.find("10"), std::string::npos) << message;
    EXPECT_NE(message.find("6"), std::string::npos) << message;
    EXPECT_EQ(held(), 4);  // nothing stored yet
    h.advance(1.0);
    tap(offer->ActButton);
    EXPECT_EQ(held(), 10);
    EXPECT_FALSE(getBool("Game_Candies_Bool_Get", true));
    h.advance(0.5);
    // Taking the offer closes the machine as well, unlike the full store's notice, which leaves it
    // open.
    EXPECT_EQ(map->CandiesLayer.node(), nullptr);  // both closed
    h.advance(3);
    EXPECT_EQ(map->CandiesNowNum, 10);  // 4 + the 6 flown
    EXPECT_EQ(countLabel(), "10/10");
}

// A store exactly at its capacity of 7 gets the notice in its full form. Its button spends
// nothing: the ready flag stays set, so the free fill can be used once there is room.
TEST_F(MapCandiesTest, AFullStoreSaysSoAndItsOkClosesOnlyTheNotice) {
    MapCandiesLayer* machine = open(2, 7, true);
    ASSERT_NE(machine, nullptr);
    tap(machine->FreeGetBtn);
    CandiesMaxLayer* full = notice(machine);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->BoolFull);
    EXPECT_NE(full->MessageLabel->getString().find("7"), std::string::npos);
    h.advance(1.0);
    tap(full->ActButton);
    h.advance(0.5);
    EXPECT_EQ(notice(machine), nullptr);
    EXPECT_EQ(map->CandiesLayer.get(), machine);
    EXPECT_EQ(held(), 7);
    EXPECT_TRUE(getBool("Game_Candies_Bool_Get", false));
}

// The same check for both forms of the notice: closing must not fill the store, use up the free
// fill or take the machine down with it.
TEST_F(MapCandiesTest, TheNoticesCloseEndsOnlyTheNoticeAndTakesNothing) {
    const struct {
        const char* what;
        int level, held;
    } cases[] = {{"the top-up offer", 3, 4}, {"the full store", 2, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        MapCandiesLayer* machine = open(c.level, c.held, true);
        ASSERT_NE(machine, nullptr);
        tap(machine->FreeGetBtn);
        CandiesMaxLayer* shown = notice(machine);
        ASSERT_NE(shown, nullptr);
        h.advance(1.0);
        // Counted just before the tap, because opening the machine and the free button may have
        // played the same sound.
        const int clicks = effectPlays("ButtonSound");
        tap(shown->CloseBtn);
        EXPECT_EQ(effectPlays("ButtonSound"), clicks + 1);
        // Disabled at once, so a second tap during the closing has no effect.
        EXPECT_FALSE(shown->CloseBtn->isEnabled());
        h.advance(0.5);
        EXPECT_EQ(notice(machine), nullptr);
        EXPECT_EQ(map->CandiesLayer.get(), machine);
        EXPECT_EQ(held(), c.held);
        EXPECT_TRUE(getBool("Game_Candies_Bool_Get", false)) << "the free fill is still due";
    }
}

// While the free fill is not ready, the grey button stands in its place. It must answer with a
// sound and leave the store, the notices and the machine alone.
TEST_F(MapCandiesTest, TheGreyButtonOnlyPlaysTheErrorSound) {
    MapCandiesLayer* machine = open(1, 0, false);
    ASSERT_NE(machine, nullptr);
    EXPECT_FALSE(machine->FreeGetBtn->isVisible());
    ASSERT_TRUE(machine->FreeGrayBtn->isVisible());
    const int before = effectPlays("ClickFoodError");
    tap(machine->FreeGrayBtn);
    EXPECT_EQ(effectPlays("ClickFoodError"), before + 1);
    h.advance(1);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(notice(machine), nullptr);
    EXPECT_EQ(map->CandiesLayer.get(), machine);
}

// Candies from other rewards can raise the store above the capacity; a
// fill keeps them, and only what is missing flies.
TEST_F(MapCandiesTest, AFillTopsTheStoreUpToItsCapacityAndNeverLowersIt) {
    struct Case {
        int level, held, stored, flown;
    };
    // flown is the capacity minus what is held, and never below 0. At level 2 with -3 held, 7 -
    // (-3) = 10 fly. From INT_MIN the difference to 5 does not fit in an int, so it is held at
    // INT_MAX.
    for (const Case& c : {Case{1, 0, 5, 5}, Case{1, 3, 5, 2}, Case{1, 5, 5, 0}, Case{1, 12, 12, 0},
                          Case{4, 14, 15, 1}, Case{2, -3, 7, 10}, Case{1, INT_MIN, 5, INT_MAX}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " held " << c.held);
        restart();
        MapCandiesLayer* machine = open(c.level, c.held, false);
        ASSERT_NE(machine, nullptr);
        // Called directly, since the ready flag is off and the free button is hidden.
        EXPECT_EQ(machine->GetCandiesFunc(), c.flown);
        EXPECT_EQ(held(), c.stored);
        // The countdown restarts in every case, even when the store was full and nothing flew.
        EXPECT_EQ(getInt("Game_Candies_Surplus_Time_Value"), 14400);
        h.advance(3.5);
        // The map adds the flown candies to the count it started with. For INT_MIN that gives
        // INT_MIN + INT_MAX = -1, although 5 is saved, because the flight was cut to the largest
        // int.
        EXPECT_EQ(map->CandiesNowNum, c.held + c.flown);
        EXPECT_EQ(map->CandiesLayer.node(), nullptr);
    }
}

// With 6 held at a capacity of 5 there is neither an offer nor the full notice. The flag stays
// set, so the free fill is not used up.
TEST_F(MapCandiesTest, TheFreeGetButtonDoesNothingForAStoreAboveItsCapacity) {
    MapCandiesLayer* machine = open(1, 6, true);
    ASSERT_NE(machine, nullptr);
    tap(machine->FreeGetBtn);
    h.advance(1);
    EXPECT_EQ(notice(machine), nullptr);
    EXPECT_EQ(held(), 6);
    EXPECT_TRUE(getBool("Game_Candies_Bool_Get", false));
    EXPECT_EQ(map->CandiesLayer.get(), machine);
}

// The last upgrade costs 800, which takes the balance to exactly 0. With no next level left, the
// price button goes and the board is laid out anew.
TEST_F(MapCandiesTest, TheUpgradeToTheTopLevelPaysAndRearrangesTheBoard) {
    MapCandiesLayer* machine = open(4, 3, true, 800);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(countLabel(), "3/15");
    tap(machine->UpLevelBtn);
    EXPECT_EQ(getInt("Game_Candies_Now_Level"), 5);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 0);
    EXPECT_EQ(effectPlays("UpLevel"), 1);
    EXPECT_EQ(machine->CandiesLevel, 5);
    EXPECT_FALSE(machine->UpLevelBtn->isVisible());
    // Both buttons move to the same point, since the grey one takes the free one's place while the
    // fill is not ready.
    EXPECT_EQ(machine->FreeGetBtn->getPosition(), (engine::Vec2{279, 137}));
    EXPECT_EQ(machine->FreeGrayBtn->getPosition(), (engine::Vec2{279, 137}));
    EXPECT_EQ(machine->NowMaxLabel, nullptr);
    EXPECT_EQ(machine->HaveNumLabel->getString(), "3/25");
    // The label with the current capacity is gone at the top level, so the number 25 is looked for
    // among all labels on the candy board.
    bool capacityShown = false;
    for (engine::Node* child : machine->CandiesBg->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            capacityShown = capacityShown || label->getString() == "25";
    EXPECT_TRUE(capacityShown);
    EXPECT_EQ(machine->LevelMark->getPosition(), (engine::Vec2{388, 390}));
    // The level bar moves to its new value over time, so it is read after 0.6 seconds.
    h.advance(0.6);
    EXPECT_FLOAT_EQ(machine->LevelProBar->getPercentage(), 100);
    EXPECT_EQ(countLabel(), "3/25");  // the map's button: same count, new capacity
    EXPECT_EQ(held(), 3);
    EXPECT_EQ(map->CandiesLayer.get(), machine);  // stays open
}

// 220 gems pay for two upgrades, 70 and then 140, and leave 10. The price on the board must
// already be the second one after the first tap, and the button must still work.
TEST_F(MapCandiesTest, EachReleaseWithTheGemsRaisesOneLevel) {
    MapCandiesLayer* machine = open(1, 0, true, 70 + 140 + 10);
    ASSERT_NE(machine, nullptr);
    tap(machine->UpLevelBtn);
    EXPECT_EQ(getInt("Game_Candies_Now_Level"), 2);
    EXPECT_EQ(machine->PriceLabel->getString(), "140");
    tap(machine->UpLevelBtn);
    EXPECT_EQ(getInt("Game_Candies_Now_Level"), 3);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 10);
    EXPECT_EQ(map->MapStatusBar->ShowGemsValue, 10);
    EXPECT_EQ(countLabel(), "0/10");
}

// The upgrade button hides at the top level; should a release still come,
// nothing is paid.
TEST_F(MapCandiesTest, AnUpgradeAtTheTopLevelPaysNothing) {
    MapCandiesLayer* machine = open(5, 0, true, 5000);
    ASSERT_NE(machine, nullptr);
    EXPECT_FALSE(machine->UpLevelBtn->isVisible());
    EXPECT_FLOAT_EQ(machine->LevelProBar->getPercentage(), 100);
    // The hidden button cannot be tapped, so the handler is called directly to show that it checks
    // the level itself.
    machine->UpLevelButtonFunc();
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 5000);
    EXPECT_EQ(getInt("Game_Candies_Now_Level"), 5);
    EXPECT_EQ(effectPlays("UpLevel"), 0);
}

// 69 gems are one short of the 70 for level 2. The machine fades out, the shop opens in its place,
// and the machine returns when the shop ends.
TEST_F(MapCandiesTest, AGemShortfallOpensTheShopAndTheMachineComesBackRefreshed) {
    MapCandiesLayer* machine = open(1, 2, true, 69);
    ASSERT_NE(machine, nullptr);
    opened.clear();
    tap(machine->UpLevelBtn);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 69);
    EXPECT_EQ(getInt("Game_Candies_Now_Level", 1), 1);
    // The shop follows about half a second after the tap: at 0.45 the board has gone and nothing
    // is open, at 0.55 the shop is there.
    h.advance(0.45);
    EXPECT_FALSE(machine->BoardBg->isVisible());  // faded out
    EXPECT_TRUE(opened.empty());
    h.advance(0.1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, MapPopup::Shop);
    // The origin handed to the shop is what later tells the map to bring back the machine.
    EXPECT_EQ(opened[0].second, MapCandiesLayer::kShopOrigin);
    EXPECT_EQ(opened[0].parent, map);

    // Gems bought and a candy won elsewhere while the shop showed.
    setInt("Game_Scene_Gems_Value", 100);
    setInt("Game_Candies_Now_Save_Num", 3);
    // Plays the shop's ending by hand: its recorded node is taken off and the map is told that the
    // visit is over, with the same origin.
    opened[0].node->removeFromParent();
    map->ShowBuyGemsInfoLayer(MapCandiesLayer::kShopOrigin);
    h.advance(0.6);
    EXPECT_TRUE(machine->BoardBg->isVisible());
    // The machine was kept and not rebuilt, so it must read the save again: 3 candies now, and 100
    // gems that pay for the upgrade and leave 30.
    EXPECT_EQ(machine->HaveNumLabel->getString(), "3/5");
    h.advance(1);
    tap(machine->UpLevelBtn);
    EXPECT_EQ(getInt("Game_Candies_Now_Level"), 2);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 30);
}

// 0 and -4 read as level 1, with capacity 5 and price 70; 9 reads as level 5, with capacity 25 and
// no upgrade button. The machine, the map's button and the offer must agree on the corrected
// level.
TEST_F(MapCandiesTest, ASavedLevelOutsideOneToFiveReadsAsTheNearest) {
    struct Case {
        int saved;
        std::string count;
        bool topLevel;
    };
    for (const Case& c : {Case{0, "2/5", false}, Case{-4, "2/5", false}, Case{9, "2/25", true}}) {
        SCOPED_TRACE(c.saved);
        restart();
        MapCandiesLayer* machine = open(c.saved, 2, true, 0);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->HaveNumLabel->getString(), c.count);
        EXPECT_EQ(countLabel(), c.count);
        EXPECT_EQ(machine->UpLevelBtn->isVisible(), !c.topLevel);
        if (!c.topLevel) {
            EXPECT_EQ(machine->PriceLabel->getString(), "70");
        }
        tap(machine->FreeGetBtn);  // a store of 2 offers the top-up to the read capacity
        CandiesMaxLayer* offer = notice(machine);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->CountLabel->getString(), c.count);
    }
}

TEST_F(MapCandiesTest, TheCloseButtonClosesTheMachineAndTouchesUnderItAreTaken) {
    MapCandiesLayer* machine = open(1, 0, true);
    ASSERT_NE(machine, nullptr);
    const size_t before = opened.size();
    // The tap lands on the map's candy button beneath the machine. With no new popup and the same
    // machine still open, the touch cannot have reached the map.
    h.tap(centre(map->OptionButtons[BtnCandies]));  // under the board's dimming
    EXPECT_EQ(opened.size(), before);
    EXPECT_EQ(map->CandiesLayer.get(), machine);
    tap(machine->CloseBtn);
    EXPECT_FALSE(machine->CloseBtn->isEnabled());
    h.advance(0.5);
    EXPECT_EQ(map->CandiesLayer.node(), nullptr);
    // Closing gives nothing away: the store stays empty although the free fill was ready.
    EXPECT_EQ(held(), 0);
}

}  // namespace
