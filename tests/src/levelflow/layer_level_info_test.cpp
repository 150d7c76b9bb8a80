// The map's level popup: the list and its layout, the special level, the
// default level, the tabs, the chosen-level panel's prop slots and play
// checks, the award boxes and the after-win reveals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/AnalyticsHooks.h"
#include "data/DataHouseLevelId.h"
#include "data/GameScaneData.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "party/BoxLevelAwardLayer.h"
#include "party/ChallengeHintLayer.h"
#include "party/PartyExchangeLayer.h"
#include "tests/src/levelflow/LevelInfoFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

using L = LayerLevelInfo;
using sbtest::LevelInfoFixture;
// Prepares saved stars, keys, stages and party progress, opens the level popup on them, and checks
// the state and nodes the popup builds. The saved data has to be in place before open or
// openParty, because the popup chooses its level and lays out its list while it opens; a later
// change to the store needs a rebuild or refresh call to show. Many checks call the popup's
// handlers directly, while a few send real taps. The timed reveals are checked by advancing time
// to just before and just after a step, so the waits in a test add up to one timeline. Tables that
// need a fresh popup for a case restart the store first, so that no case inherits data from the
// one before.
constexpr int kUnset = -100;
constexpr auto kEnded = engine::TouchEventType::Ended;

class LayerLevelInfoTest : public LevelInfoFixture {
protected:
    // The shield is what holds touches back during a reveal, so the timed tests read it to see
    // when the popup is usable again.
    bool shielded() const { return popup->Shield->IsShieldOpen(); }
    // The three-star levels of the house up to `count`, their keys won.
    void finished(int house, int count) {
        // Stars alone are not enough for a finished house: the default level would stop at a level
        // that still holds its key. Both are written for levels 0 to count - 1.
        starsUpTo(house, count, 3);
        for (int i = 0; i < count; ++i) keyWon(house, i);
    }
    // Calls the handler with a finished touch, so neither hit testing nor a running animation
    // decides whether the play checks are reached.
    void play() { popup->PlayButtonFunc(popup->PlayButton, kEnded); }
};

// Shelves hold three entries, and the box takes the slot after the last level shown. With 5 levels
// the box has index 5, so it lies on shelf 5 / 3 = 1 in column 5 % 3 = 2, and two shelves are
// enough. With 15 levels the box has index 15 and needs a sixth shelf for itself.
TEST_F(LayerLevelInfoTest, TheListShowsTheLevelsOfTheStagesReachedAndTheBoxAfterThem) {
    const struct {
        const char* what;
        int house, storedStage;
        bool special;
        int shown, rows;
        bool box;
        int boxRow, boxCol;
    } cases[] = {
        {"first box of house 0", 0, 0, false, 5, 2, true, 1, 2},
        {"last box of house 0: a shelf for the box alone", 0, 2, false, 15, 6, true, 5, 0},
        {"boxes done", 0, -1, false, 15, 5, false, 0, 0},
        {"a stored 3 takes the last box", 0, 3, false, 15, 6, true, 5, 0},
        {"a stored 4 takes the last box", 0, 4, false, 15, 6, true, 5, 0},
        {"a stored -7 takes boxes done", 0, -7, false, 15, 5, false, 0, 0},
        {"the special level after the fifteen", 0, -1, true, 16, 6, false, 0, 0},
        {"no stage saved: the first box", 0, kUnset, false, 5, 2, true, 1, 2},
        {"house 1, first box on its own shelf", 1, 0, false, 6, 3, true, 2, 0},
        {"house 1, last box", 1, 4, false, 30, 11, true, 10, 0},
        {"house 2, last box", 2, 4, false, 40, 14, true, 13, 1},
        {"house 2, boxes done", 2, -1, false, 40, 14, false, 0, 0},
        {"house 3, second box", 3, 1, false, 20, 7, true, 6, 2},
        {"house 3, a stored 4 takes its last box", 3, 4, false, 40, 14, true, 13, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartStore();
        // The marker leaves the stage unwritten, which is a different case from a stored 0 even
        // though both end at the first box. Stored values outside a house's range are also
        // covered: too high takes the last box, below -1 takes the boxes as done.
        if (c.storedStage != kUnset) stage(c.house, c.storedStage);
        // Only the house 0 row asks for the special level, so the level count of house 0 fits. Its
        // fifteen finished levels bring a sixteenth picture.
        if (c.special) finished(c.house, L::HouseLevelNum[0]);
        ASSERT_NE(open(c.house), nullptr);
        EXPECT_EQ(popup->UpLevelDataNowSumLevel(), c.shown);
        EXPECT_EQ(shownPictures(), c.shown);
        EXPECT_EQ(popup->ListRows, c.rows);
        // Two shelves give 2 * 142 + 22 = 306, less than the view, so the inner container keeps
        // its minimum of 435. Three give 448 and the list starts to scroll.
        const int height = c.rows * 142 + 22;
        EXPECT_EQ(popup->ListHeight, height);
        EXPECT_FLOAT_EQ(popup->ScrollList->getInnerContainerSize().height, std::max(height, 435));
        // Two shelves or fewer lie from y 341 down; more from the top.
        EXPECT_FLOAT_EQ(popup->RowSprites[0]->getPositionY(),
                        height > 434 ? c.rows * 142.f - 72 : 341.f);
        // The last shelf of a scrolling list ends at y 70 whatever the count: three shelves start
        // at 3 * 142 - 72 = 354, and two steps of 142 down give 70.
        EXPECT_FLOAT_EQ(popup->RowSprites[c.rows - 1]->getPositionY(),
                        height > 434 ? 70.f : 341.f - 142 * (c.rows - 1));
        // The slot past the last shelf has to be empty, which catches a shelf too many that the
        // count alone would not show.
        EXPECT_EQ(popup->RowSprites[c.rows], nullptr);
        ASSERT_EQ(popup->AwardButton != nullptr, c.box);
        if (c.box) {
            // Columns are 148 apart from x 91, so column 2 puts the box at 387.
            EXPECT_FLOAT_EQ(popup->AwardButton->getPositionX(), c.boxCol * 148.f + 91);
            EXPECT_FLOAT_EQ(popup->AwardButton->getPositionY(),
                            L::ButtonY(c.rows, c.boxRow, height));
        }
        popup->removeFromParent();
    }
}

// The opening itself mends the stray state, notes the house as cleared and offers the special
// level, so no second opening is needed. The mended 3 has to reach both the saved value and the
// copy in memory, or the two would disagree about level 6.
TEST_F(LayerLevelInfoTest, EveryLevelAtThreeStarsBringsTheSpecialLevelInTheSameOpening) {
    stage(0, -1);
    finished(0, 15);
    stars(0, 6, 4);  // a stray special state on an ordinary level
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(getInt("Game_Scene_ID_0_Level_6_Star_State"), 3);
    EXPECT_EQ(GameInfoStateData.LevelStarState[0][6], 3);
    EXPECT_TRUE(getBool("Bool_House_Id_0_Pink_Clear"));
    EXPECT_EQ(popup->LevelState[15], L::Special);
    EXPECT_EQ(popup->LevelKeySign[15], 0);  // it carries no key
    EXPECT_EQ(shownPictures(), 16);
    EXPECT_EQ(popup->SelectLevel, 15);
}

// The walk goes up from level 0 and mends as it goes. Level 6 is passed and its 4 becomes 3, level
// 9 has two stars and ends the walk, so level 12 keeps its 4 and level 15 stays locked.
TEST_F(LayerLevelInfoTest, TheWalkForTheSpecialLevelStopsAtTheFirstLevelBelowThreeStars) {
    stage(0, -1);
    finished(0, 15);
    stars(0, 6, 4);
    stars(0, 9, 2);
    stars(0, 12, 4);
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(getInt("Game_Scene_ID_0_Level_6_Star_State"), 3);
    EXPECT_EQ(getInt("Game_Scene_ID_0_Level_12_Star_State"), 4);  // past the stop
    EXPECT_FALSE(getBool("Bool_House_Id_0_Pink_Clear"));
    EXPECT_EQ(popup->LevelState[15], L::Locked);
    EXPECT_EQ(shownPictures(), 15);
}

// The rules apply in order. An open level never won comes first, then a level whose key is still
// to be won, then the level just won as long as it is below three stars and the box cannot open
// yet. After these comes the highest level below three stars, and at the end the last one shown.
TEST_F(LayerLevelInfoTest, TheDefaultLevelFollowsOpenLevelsKeysTheWonLevelAndTheHighestPlayed) {
    const struct {
        const char* what;
        // A state of 0 is open and never won, 1 to 3 are stars and -1 is locked. In the keys a 1
        // marks a key still to be won; the first row sets it everywhere to show that the open
        // level 2 still goes first.
        int states[5];
        int keys[5];
        bool won;
        int comeIn, mapKeys, expected;
    } cases[] = {
        {"the first level never won", {3, 1, 0, -1, -1}, {1, 1, 1, 1, 1}, false, 0, 0, 2},
        {"the first level still holding its key", {3, 2, 1, 2, 2}, {0, 0, 0, 1, 0}, false, 0, 0, 3},
        {"the level just won, keys below the box", {3, 2, 1, 2, 2}, {}, true, 1, 4, 1},
        {"the level just won, keys at the box", {3, 2, 1, 2, 2}, {}, true, 1, 5, 4},
        {"the level just won now has three stars", {3, 2, 1, 2, 3}, {}, true, 4, 0, 3},
        {"no win: the highest level below three stars", {2, 1, 3, 3, 3}, {}, false, 0, 0, 1},
        {"all at three stars: the last shown", {3, 3, 3, 3, 3}, {}, false, 0, 0, 4},
    };
    stage(0, 0);
    ASSERT_NE(open(0), nullptr);
    // The two rows around the threshold rest on this number: with 4 map keys the won level 1 stays
    // chosen, with 5 the box can open and the choice goes to level 4.
    ASSERT_EQ(popup->AwardKeyPost, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) {
            // The states are written straight into the open popup, so the rules are tested alone,
            // without the mending and locking done at opening.
            popup->LevelState[i] = c.states[i];
            popup->LevelKeySign[i] = c.keys[i];
        }
        popup->BoolWinComeIn = c.won;
        popup->ComeInLevel = c.comeIn;
        mapKeys(c.mapKeys);
        EXPECT_EQ(popup->ReturnNextLevel(), c.expected);
    }
}

TEST_F(LayerLevelInfoTest, WithEveryLevelDoneTheSpecialLevelOfTheHouseIsTheDefault) {
    // The special level follows the ordinary ones, so its index equals their count: house 0 has
    // levels 0 to 14 and the special one at 15.
    for (const auto& [house, special] : {std::pair{0, 15}, {1, 30}, {2, 40}}) {
        SCOPED_TRACE(house);
        restartStore();
        stage(house, -1);
        finished(house, special);
        ASSERT_NE(open(house), nullptr);
        EXPECT_EQ(popup->SelectLevel, special);
        EXPECT_EQ(popup->ReturnNextLevel(), special);
        popup->removeFromParent();
    }
}

// A tap replaces the info panel and leaves the list's nodes alone. Comparing node pointers before
// and after tells a rebuilt part from one that was kept.
TEST_F(LayerLevelInfoTest, ATapOnALevelRebuildsOnlyThePanelAndALockedLevelIsNotChosen) {
    stars(0, 0, 2);
    stars(0, 1, 0);
    ASSERT_NE(open(0), nullptr);
    ASSERT_EQ(popup->SelectLevel, 1);
    engine::Node* list = popup->ScrollList;
    engine::Sprite* firstPicture = popup->LevelNodes[0];
    // The strong pointer keeps the old panel alive after its removal. Its parent can then still be
    // read, and a new panel cannot land on the same address and pass for the old one.
    engine::Ptr<engine::Node> panel(popup->InfoLayer);  // kept to compare
    EXPECT_FALSE(popup->LevelButtons[0]->isEnabled());  // for 0.3 s after the build
    h.advance(0.35);
    EXPECT_TRUE(popup->LevelButtons[0]->isEnabled());

    popup->SelectLevelButton(nullptr, kEnded, popup->LevelNodes[0], 0);
    EXPECT_EQ(popup->SelectLevel, 0);
    EXPECT_NE(popup->InfoLayer, panel.get());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(popup->ScrollList, list);
    EXPECT_EQ(popup->LevelNodes[0], firstPicture);
    EXPECT_FLOAT_EQ(popup->LevelNodes[0]->getPositionY(), 77);  // the chosen picture is raised
    EXPECT_FLOAT_EQ(popup->LevelNodes[1]->getPositionY(), 80);
    EXPECT_EQ(popup->SelectLogo->getParent(), popup->LevelNodes[0]);

    // Assigning here lets go of the first panel and holds the present one, so the tap on the
    // locked level can be seen to rebuild nothing.
    panel = popup->InfoLayer;
    popup->SelectLevelButton(nullptr, kEnded, popup->LevelNodes[3], 3);  // locked
    EXPECT_EQ(popup->SelectLevel, 0);
    EXPECT_EQ(popup->InfoLayer, panel.get());
}

// The hook is a plain function pointer, so its lambda cannot capture a local vector and the events
// have to be collected at namespace scope.
std::vector<std::pair<int, int>> gListEvents;

TEST_F(LayerLevelInfoTest, TheTabsShowTheListOrOneUpgradePanelAndAskItToRefresh) {
    gListEvents.clear();
    // The hook is global to the process. It is kept here and put back at the end, so that later
    // tests do not write into this list.
    auto* const saved = AnalyticsHooks::SendListEvent;
    AnalyticsHooks::SendListEvent = [](int list, int index) {
        gListEvents.push_back({list, index});
    };
    // The last argument opens the popup on tab 1, the food panel, instead of on the level list.
    ASSERT_NE(open(0, 0, 0, 1), nullptr);
    ASSERT_NE(food, nullptr);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(food->isVisible());
    EXPECT_FALSE(kitchen->isVisible());
    EXPECT_FALSE(popup->LevelListLayer->isVisible());
    // Showing a panel sends it three calls in this order. The kitchen panel exists from the start
    // but hears nothing until its tab is opened.
    EXPECT_EQ(food->calls, (std::vector<std::string>{"select 0", "particles", "recommend"}));
    EXPECT_TRUE(kitchen->calls.empty());

    popup->SelectOptionlButton(nullptr, kEnded, 2);
    EXPECT_TRUE(kitchen->isVisible());
    EXPECT_FALSE(food->isVisible());
    EXPECT_EQ(kitchen->calls.size(), 3u);
    // A second press on the open tab has to return early, or the panel would be refreshed and the
    // event counted again. The count of 3 and the two events at the end both show this.
    popup->SelectOptionlButton(nullptr, kEnded, 2);  // the open tab again: nothing
    EXPECT_EQ(kitchen->calls.size(), 3u);

    popup->SelectOptionlButton(nullptr, kEnded, 0);
    EXPECT_TRUE(popup->LevelListLayer->isVisible());
    EXPECT_FALSE(kitchen->isVisible());
    EXPECT_NE(popup->PlayButton, nullptr);
    // The food tab counts screen event 2, the kitchen tab 1.
    EXPECT_EQ(gListEvents, (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}}));
    AnalyticsHooks::SendListEvent = saved;
}

// The data that tells the popup how it was entered is global. It has to go on closing, or the next
// opening would take the old kind and level for its own.
TEST_F(LayerLevelInfoTest, ClosingClearsTheComeInDataAndTheBoardLeaves) {
    ASSERT_NE(open(0, 5, 3), nullptr);
    DataStaticMap.WinMoneyNum = 40;
    // The board leaves over time and is then removed from its parent; the strong pointer keeps it
    // readable for that last check.
    engine::Ptr<engine::Node> kept(popup);
    popup->ClearButtonFunc(popup->CloseButton, kEnded);
    EXPECT_EQ(DataStaticMap.ComeInKind, 0);
    EXPECT_EQ(DataStaticMap.LevelIndex, 0);
    EXPECT_EQ(DataStaticMap.WinMoneyNum, 0);
    h.advance(0.5);
    EXPECT_EQ(kept->getParent(), nullptr);
}

// ---- the chosen-level panel ---------------------------------------------------

TEST_F(LayerLevelInfoTest,
       TheRecommendedPropFollowsTheTargetThenTheForbiddenEventThenSevenAndNine) {
    // The badge rule tries one source after the other and skips locked slots. Coins as the target
    // ask for prop 6, then the forbidden event asks for 5 when burning or 8 when melting, and only
    // when neither gives a slot do 7 and 9 count.
    const struct {
        const char* what;
        int win, failure;
        int props[3];
        bool locked[3];
        // This is a slot index, not a prop number: with props 5, 6, 7 and coins as the target,
        // prop 6 lies in slot 1. No recommendation gives -1. When 7 and 9 both get a badge, the
        // index of the later slot is kept, so 7, 1, 9 gives 2.
        int expected;
        size_t badges;
    } cases[] = {
        {"coins: prop 6", 3, 2, {5, 6, 7}, {}, 1, 1},
        {"coins with 6 locked: burning gives 5", 3, 2, {6, 5, 7}, {true}, 1, 1},
        {"coins without 6, melting: 8", 3, 4, {5, 8, 7}, {}, 1, 1},
        {"burning with 5 locked: 7", 1, 2, {5, 7, 1}, {true}, 1, 1},
        {"melting: 8", 2, 4, {8, 7, 9}, {}, 0, 1},
        {"no rule: every 7 and 9, the last kept", 1, 0, {7, 1, 9}, {}, 2, 2},
        {"no rule, 9 locked", 1, 0, {7, 1, 9}, {false, false, true}, 0, 1},
        {"nothing to recommend", 1, 1, {1, 2, 5}, {}, -1, 0},
    };
    ASSERT_NE(open(0), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameScaneData.WinConKind = c.win;
        GameScaneData.FailureKind = c.failure;
        for (int s = 0; s < 3; ++s) {
            popup->SlotProp[s] = c.props[s];
            popup->SlotState[s] = c.locked[s] ? L::SlotLocked : L::SlotOwned;
        }
        // Each row gets an empty plate, so the number of its children is the number of badges this
        // call added.
        engine::Node* plate = engine::Node::create();
        popup->addChild(plate);
        popup->RecommendPropSlots(plate);
        EXPECT_EQ(MapBtnBoolClear.RecommendPropId, c.expected);
        EXPECT_EQ(plate->getChildrenCount(), c.badges);
    }
}

// Handlers take the slot first and the prop second, and the two differ: slot 0 holds prop 5. The
// states go from owned to taken and back on taps, while a slot without pieces opens the purchase
// instead.
TEST_F(LayerLevelInfoTest, ASlotIsTakenAndReleasedAndAnEmptySlotIsBoughtAndTakenAtOnce) {
    unlockProp(1, 2);  // house 0 offers props 5, 1 and 2
    unlockProp(2, 0);
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(popup->SlotState[1], L::SlotOwned);
    EXPECT_EQ(popup->SlotState[2], L::SlotNoneOwned);
    EXPECT_EQ(popup->SlotState[0], L::SlotLocked);
    EXPECT_TRUE(popup->SlotNumBadges[1]->isVisible());
    EXPECT_TRUE(popup->SlotAddBadges[2]->isVisible());

    popup->PropSelectIdFunc(1, 1);
    EXPECT_EQ(popup->SlotState[1], L::SlotTaken);
    // A taken slot shows its tick in place of the count, so the two are checked as a pair.
    EXPECT_TRUE(popup->SlotCheckSprites[1]->isVisible());
    EXPECT_FALSE(popup->SlotNumBadges[1]->isVisible());
    popup->PropSelectIdFunc(1, 1);
    EXPECT_EQ(popup->SlotState[1], L::SlotOwned);

    // Prop 5 was never unlocked, so the tap must neither take the slot nor open the purchase.
    popup->PropSelectIdFunc(0, 5);  // locked
    EXPECT_EQ(popup->SlotState[0], L::SlotLocked);
    EXPECT_EQ(popup->GetBuyPropLayer(), nullptr);

    popup->PropSelectIdFunc(2, 2);
    LayerLeveBuyProp* buy = popup->GetBuyPropLayer();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getParent(), popup);
    // Success of the video gives one piece and takes the slot in the same step, without another
    // tap by the player.
    buy->PlayAdsVideoSucceed();
    EXPECT_EQ(GameInfoStateData.PropNum[2], 1);
    EXPECT_EQ(popup->SlotState[2], L::SlotTaken);
    EXPECT_EQ(popup->SlotCountLabels[2]->getString(), "1");
    // The purchase popup has gone: the popup no longer reaches it.
    EXPECT_EQ(popup->GetBuyPropLayer(), nullptr);

    // The pieces are added to what is there: one from the video and three here make 4, in the
    // store and on the label.
    popup->AddBuyPropNum(2, 2, 3);
    EXPECT_EQ(GameInfoStateData.PropNum[2], 4);
    EXPECT_EQ(popup->SlotCountLabels[2]->getString(), "4");
}

// The slot does not watch the store. Pieces added elsewhere show up only through the refresh call,
// which also has to change the state, or the slot would keep offering a purchase.
TEST_F(LayerLevelInfoTest, ASlotWithoutPiecesTurnsOwnedWhenTheShopAddsSome) {
    unlockProp(1, 0);
    ASSERT_NE(open(0), nullptr);
    ASSERT_EQ(popup->SlotState[1], L::SlotNoneOwned);
    GameInfoStateData.PropNum[1] = 3;
    popup->UpDataPropNumShow();
    EXPECT_EQ(popup->SlotState[1], L::SlotOwned);
    EXPECT_EQ(popup->SlotCountLabels[1]->getString(), "3");
}

// Slots are filled from left to right, and a prop already given to an earlier slot is not given
// again. Without this rule two ticks could spend the same prop twice.
TEST_F(LayerLevelInfoTest, ASlotNamingNoPropOrAPropOfAnEarlierSlotStaysLockedAndSpendsNothing) {
    unlockProp(5, 2);
    unlockProp(2, 2);
    ASSERT_NE(open(0), nullptr);
    popup->HousePropKind[0] = 5;
    popup->HousePropKind[1] = 5;
    // No prop has the number 12, so the slot gets -1, as the repeated prop 5 in slot 1 does.
    popup->HousePropKind[2] = 12;
    popup->CreateLevelInfoLayer();
    EXPECT_EQ(popup->SlotProp[0], 5);
    EXPECT_EQ(popup->SlotProp[1], -1);
    EXPECT_EQ(popup->SlotProp[2], -1);
    EXPECT_EQ(popup->SlotState[1], L::SlotLocked);
    EXPECT_EQ(popup->SlotState[2], L::SlotLocked);
    // Slot 0 is taken, while the taps on the other two and the added piece have to be ignored.
    // Saving then takes one piece of prop 5, from 2 to 1.
    popup->PropSelectIdFunc(0, 5);
    popup->PropSelectIdFunc(1, 5);
    popup->PropSelectIdFunc(2, 12);
    popup->AddBuyPropNum(2, 12, 1);
    popup->SetPlayGameProSave();
    EXPECT_EQ(GameInfoStateData.PropNum[5], 1);  // one tick, one piece
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[5]);

    // An empty first slot must not shift the rest: prop 2 goes to slot 1, and its repetition in
    // slot 2 is locked.
    popup->HousePropKind[0] = -1;
    popup->HousePropKind[1] = 2;
    popup->HousePropKind[2] = 2;
    popup->CreateLevelInfoLayer();
    EXPECT_EQ(popup->SlotState[0], L::SlotLocked);
    EXPECT_EQ(popup->SlotState[1], L::SlotOwned);
    EXPECT_EQ(popup->SlotState[2], L::SlotLocked);
}

// At three stars there is nothing left to play for, so the panel leaves out the star bar, the
// props and the targets. Choosing level 1 and rebuilding must bring them back, which shows that
// the cleared pointers are filled anew.
TEST_F(LayerLevelInfoTest, AFinishedLevelShowsOnlyItsNoteAndTheNextLevelButton) {
    stars(0, 0, 3);
    stars(0, 1, 0);
    ASSERT_NE(open(0), nullptr);
    popup->SelectLevel = 0;
    popup->CreateLevelInfoLayer();
    EXPECT_EQ(popup->StarBar, nullptr);
    EXPECT_EQ(popup->PropNode, nullptr);
    EXPECT_EQ(popup->TargetIcons[0], nullptr);
    ASSERT_NE(popup->PlayButton, nullptr);
    auto* caption = dynamic_cast<engine::Label*>(popup->PlayCaption->getChildren().at(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Next Level");
    popup->SelectLevel = 1;
    popup->CreateLevelInfoLayer();
    caption = dynamic_cast<engine::Label*>(popup->PlayCaption->getChildren().at(0));
    EXPECT_EQ(caption->getString(), "Play");
    EXPECT_NE(popup->StarBar, nullptr);
}

// The order of the checks decides which answer a level gets when two apply. The finished level
// moves on even without stamina, and the locked level without stamina shows the stamina popup
// before its lock is looked at.
TEST_F(LayerLevelInfoTest, PlayChecksAFinishedLevelThenStaminaThenALockedLevel) {
    enum Vit { Some, None, Infinite };
    const struct {
        const char* what;
        int level;  // 0 three stars, 1 open, 2 locked
        Vit vit;
        int blanks, staminaPopups;
        bool moved;
    } cases[] = {
        {"an open level starts", 1, Some, 1, 0, false},
        {"no stamina: the stamina popup", 1, None, 0, 1, false},
        {"no stamina but infinite time: it starts", 1, Infinite, 1, 0, false},
        {"a finished level moves to the default, stamina or not", 0, None, 0, 0, true},
        {"a locked level starts nothing", 2, Some, 0, 0, false},
        {"a locked level without stamina: the stamina popup", 2, None, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartStore();
        blanks = staminaPopups = 0;
        stars(0, 0, 3);
        stars(0, 1, 0);
        // Infinite time is set on top of empty stamina, so a start in that row can come only from
        // the infinite time.
        if (c.vit != Some) noStamina();
        if (c.vit == Infinite) infiniteStamina();
        ASSERT_NE(open(0), nullptr);
        // The level is set directly because a tap refuses a locked one; this is how the locked
        // rows reach the play checks.
        popup->SelectLevel = c.level;
        popup->CreateLevelInfoLayer();
        ASSERT_NE(popup->PlayButton, nullptr);
        play();
        EXPECT_EQ(blanks, c.blanks);
        EXPECT_EQ(staminaPopups, c.staminaPopups);
        EXPECT_EQ(popup->SelectLevel, c.moved ? 1 : c.level);
        if (c.blanks) {
            EXPECT_EQ(LoadingStaticData.LoadKind, 1);
            EXPECT_EQ(LoadingStaticData.LevelId, c.level);
            // The button is disabled once a start is under way, so a second press cannot start the
            // level again.
            EXPECT_FALSE(popup->PlayButton->isEnabled());
        }
        popup->removeFromParent();
        // Clears what the case left in the scene, so the next row opens on an empty one.
        h.scene()->removeAllChildren();
    }
}

// Props 1 and 5 are taken and go from 2 to 1 and from 3 to 2. Prop 2 is unlocked but not taken, so
// its single piece stays.
TEST_F(LayerLevelInfoTest, StartingSpendsOnePieceOfEachTakenPropAndHandsTheStarsOverAsTheVariant) {
    unlockProp(1, 2);
    unlockProp(2, 1);
    unlockProp(5, 3);
    stars(0, 0, 2);
    ASSERT_NE(open(0), nullptr);
    popup->SelectLevel = 0;
    popup->CreateLevelInfoLayer();
    popup->PropSelectIdFunc(1, 1);
    popup->PropSelectIdFunc(0, 5);
    // The start has to write the flag of an untaken prop as well. If it set flags only for taken
    // ones, this old one would carry prop 2 into the level unpaid.
    GameInfoStateData.PropBoolUse[2] = true;  // left from an earlier level
    const size_t before = h.scene()->getChildrenCount();
    popup->PlayGotoGame();
    EXPECT_EQ(GameInfoStateData.PropNum[1], 1);
    EXPECT_EQ(GameInfoStateData.PropNum[2], 1);
    EXPECT_EQ(GameInfoStateData.PropNum[5], 2);
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[1]);
    EXPECT_FALSE(GameInfoStateData.PropBoolUse[2]);
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[5]);
    EXPECT_FALSE(LoadingStaticData.BoolParty);
    EXPECT_EQ(LoadingStaticData.HouseId, 0);
    EXPECT_EQ(LoadingStaticData.LevelId, 0);
    // The stars held before the start choose the variant, so a level at two stars is handed over
    // as 2.
    EXPECT_EQ(LoadingStaticData.LevelStar, 2);
    // Exactly one node is added for the change of scene, at order 120.
    ASSERT_EQ(h.scene()->getChildrenCount(), before + 1);
    EXPECT_EQ(h.scene()->getChildren().back()->getLocalZOrder(), 120);
}

// The special level's own state is handed over unchanged as the variant, which keeps it apart from
// the 0 to 2 stars of an ordinary level still to be played.
TEST_F(LayerLevelInfoTest, TheSpecialLevelStartsAsVariantFour) {
    stage(0, -1);
    finished(0, 15);
    ASSERT_NE(open(0), nullptr);
    ASSERT_EQ(popup->SelectLevel, 15);
    play();
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(LoadingStaticData.LevelId, 15);
    EXPECT_EQ(LoadingStaticData.LevelStar, 4);
}

// ---- award boxes -----------------------------------------------------------

TEST_F(LayerLevelInfoTest, EachHouseHasItsBoxesAndABoxOpensAtItsHousesKeysPlusItsLevels) {
    // The count differs by house, and so does the step between boxes: 5 levels in house 0, 6 in
    // house 1 and 10 in house 3. The third box of house 1 therefore adds 3 * 6 = 18 to that
    // house's key sum.
    EXPECT_EQ(L::AwardBoxCount(0), 3);
    EXPECT_EQ(L::AwardBoxCount(1), 5);
    EXPECT_EQ(L::AwardBoxCount(2), 5);
    EXPECT_EQ(L::AwardBoxCount(3), 4);
    const struct {
        int house, stage, threshold;
    } cases[] = {
        {0, 0, 5},
        {0, 2, 15},
        {0, -1, -1},
        {1, 2, DataHouseLevelId::GetMapHouseKeySumNum(1) + 18},
        {3, 3, DataHouseLevelId::GetMapHouseKeySumNum(3) + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house * 10 + c.stage);
        restartStore();
        stage(c.house, c.stage);
        ASSERT_NE(open(c.house), nullptr);
        EXPECT_EQ(popup->AwardKeyPost, c.threshold);
        popup->removeFromParent();
    }
    // If the sum were 0, the rows for house 1 would also pass for a threshold that left the sum
    // out.
    EXPECT_GT(DataHouseLevelId::GetMapHouseKeySumNum(1), 0);
}

// The stage moves from 0 to 1 at once, and the list is rebuilt for ten levels before a new picture
// is visible. The pictures of levels 5 to 9 then appear 0.2 s apart behind the shield, followed by
// the box, the new choice and the release of touches.
TEST_F(LayerLevelInfoTest, OpeningAMiddleBoxRevealsTheNextLevelsOneByOneThenTheNewBox) {
    stage(0, 0);
    finished(0, 5);
    stars(0, 5, 0);
    mapKeys(5);
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(popup->AwardButton, nullptr);
    // Waits until the buttons are enabled after the first build, so that finding them disabled
    // later proves a second build.
    h.advance(0.35);
    popup->SelectAwardButton(popup->AwardButton, kEnded, true);
    EXPECT_EQ(getInt("Game_Award_Scene_0_Now_Lvel_Data"), 1);
    EXPECT_TRUE(shielded());
    EXPECT_EQ(popup->AwardKeyPost, 10);
    EXPECT_EQ(popup->ListRows, 4);  // ten levels and the box
    // The box is held back until the new pictures are out. Its slot has index 10, shelf 3 and
    // column 1, so it comes at x 148 + 91 = 239.
    EXPECT_EQ(popup->AwardButton, nullptr);
    EXPECT_EQ(shownPictures(), 10);
    EXPECT_FALSE(popup->LevelButtons[0]->isEnabled());  // buttons rebuilt
    h.step();
    EXPECT_TRUE(popup->LevelNodes[5]->isVisible());
    EXPECT_FALSE(popup->LevelNodes[6]->isVisible());
    h.advance(0.2);
    EXPECT_TRUE(popup->LevelNodes[6]->isVisible());
    EXPECT_FALSE(popup->LevelNodes[9]->isVisible());
    h.advance(0.6);
    EXPECT_TRUE(popup->LevelNodes[9]->isVisible());
    EXPECT_EQ(popup->AwardButton, nullptr);
    // The list scrolls to its bottom over 1 s for its two new shelves.
    EXPECT_TRUE(popup->ScrollList->isAutoScrolling());
    h.advance(0.22);
    ASSERT_NE(popup->AwardButton, nullptr);  // 0.2 s after the last picture
    EXPECT_FLOAT_EQ(popup->AwardButton->getPositionX(), 239);
    EXPECT_FALSE(popup->ScrollList->isAutoScrolling());
    EXPECT_EQ(popup->SelectLevel, 4);
    h.advance(0.65);
    EXPECT_EQ(popup->SelectLevel, 5);  // the next-level step
    EXPECT_TRUE(shielded());
    h.advance(0.45);
    EXPECT_FALSE(shielded());
}

// The last box has no further levels to reveal. The house award takes over, the popup closes, and
// the stage stays at 2 here.
TEST_F(LayerLevelInfoTest, TheLastBoxHandsOverToTheHouseAwardAndClosesWithoutMovingTheStage) {
    stage(0, 2);
    finished(0, 15);
    mapKeys(15);
    ASSERT_NE(open(0), nullptr);
    engine::Ptr<engine::Node> kept(popup);
    popup->SetClearLevelInfoFunc();
    EXPECT_EQ(awards, std::vector<int>{0});
    EXPECT_EQ(getInt("Game_Award_Scene_0_Now_Lvel_Data"), 2);
    h.advance(0.5);
    EXPECT_EQ(kept->getParent(), nullptr);
}

// With 4 of 5 keys the closed plate is shown, and the press leaves both the stage and the shield
// as they were.
TEST_F(LayerLevelInfoTest, ABoxThatCannotOpenOnlyMakesASound) {
    stage(0, 0);
    mapKeys(4);
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(popup->AwardButton, nullptr);
    EXPECT_EQ(popup->AwardKeyLabel->getString(), "4/5");
    EXPECT_EQ(popup->AwardPlate->getSourceName(),
              "SceneMap/LevelLayer/Select_Level/LevelLogo/award_bg_0.png");
    popup->SelectAwardButton(popup->AwardButton, kEnded, false);
    EXPECT_EQ(getInt("Game_Award_Scene_0_Now_Lvel_Data"), 0);
    EXPECT_FALSE(shielded());
}

// ---- after-win reveals ---------------------------------------------------------

TEST_F(LayerLevelInfoTest, AWinWithoutAKeyRevealsTheStarThenMovesToTheNextLevel) {
    // Level 0 is finished, so the win on level 1 is the only thing to reveal and level 2 is the
    // open level to move to.
    stage(0, 0);
    finished(0, 1);
    stars(0, 1, 2);  // level 2 just won with two stars
    stars(0, 2, 0);
    ASSERT_NE(open(0, L::ComeInWon, 1), nullptr);
    EXPECT_TRUE(popup->BoolWinComeIn);
    EXPECT_EQ(popup->SelectLevel, 1);
    // The play button is left out while the win is being shown, so its return also marks the step
    // to the next level.
    EXPECT_EQ(popup->PlayButton, nullptr);
    EXPECT_TRUE(shielded());
    auto* bar = static_cast<engine::ProgressTimer*>(popup->StarBar);
    // The panel opens as it was before the win: one star stands at 35, and the second star brings
    // the bar to 70.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 35);
    engine::Sprite* newStar = popup->StarFull[1];
    EXPECT_TRUE(popup->StarFull[0]->isVisible());
    EXPECT_FALSE(newStar->isVisible());
    // The star comes between 1.3 and 1.4 s. The win is used up at that moment, in the popup and in
    // the global data, so it is not shown twice.
    h.advance(1.3);
    EXPECT_FALSE(newStar->isVisible());
    EXPECT_EQ(popup->ComeInKind, L::ComeInWon);
    h.advance(0.1);
    EXPECT_TRUE(newStar->isVisible());
    EXPECT_EQ(popup->ComeInKind, L::ComeInLeft);
    EXPECT_EQ(DataStaticMap.ComeInKind, 0);
    h.advance(0.05);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 70);
    // The next level and its play button come between 1.8 and 1.9 s, and the shield opens between
    // 2.25 and 2.35 s.
    h.advance(0.35);  // 1.8 s
    EXPECT_EQ(popup->PlayButton, nullptr);
    h.advance(0.1);
    EXPECT_NE(popup->PlayButton, nullptr);
    EXPECT_EQ(popup->SelectLevel, 2);
    h.advance(0.35);  // 2.25 s
    EXPECT_TRUE(shielded());
    h.advance(0.1);
    EXPECT_FALSE(shielded());
}

TEST_F(LayerLevelInfoTest, AWinWithAKeyFliesTheKeyIntoTheBoxCounter) {
    stage(0, 0);
    finished(0, 1);
    stars(0, 1, 1);
    stars(0, 2, 0);
    keyWon(0, 1);
    // The store already counts the won key. The plate follows the true count and looks ready to
    // open, while the label stays one behind at 4/5 until the key lands.
    mapKeys(5);  // the won key reached the threshold
    ASSERT_NE(open(0, L::ComeInWonKey, 1), nullptr);
    ASSERT_NE(popup->AwardButton, nullptr);
    EXPECT_EQ(popup->AwardPlate->getSourceName(),
              "SceneMap/LevelLayer/Select_Level/LevelLogo/award_bg_1.png");
    EXPECT_EQ(popup->AwardKeyLabel->getString(), "4/5");
    ASSERT_NE(popup->KeyFlight, nullptr);
    // The key hangs on the shield, not on the panel, so it is independent of the panel that is
    // rebuilt for the next level.
    EXPECT_EQ(popup->KeyFlight->getParent(), popup->Shield);
    EXPECT_TRUE(shielded());
    // The key is still transparent at 0.45 s and visible by 0.95 s. It lands between 2.55 and 2.65
    // s, and only then does the label go to 5/5.
    h.advance(0.45);
    EXPECT_EQ(popup->KeyFlight->getOpacity(), 0);
    h.advance(0.5);
    EXPECT_GT(popup->KeyFlight->getOpacity(), 0);
    h.advance(1.6);  // 2.55 s
    EXPECT_EQ(popup->AwardKeyLabel->getString(), "4/5");
    EXPECT_TRUE(popup->KeyFlight->isVisible());
    h.advance(0.1);
    EXPECT_EQ(popup->AwardKeyLabel->getString(), "5/5");
    EXPECT_FALSE(popup->KeyFlight->isVisible());
    // The next level comes between 3.05 and 3.15 s and the shield opens by 3.6 s, each 1.25 s
    // later than after a win without a key.
    h.advance(0.4);  // 3.05 s
    EXPECT_EQ(popup->PlayButton, nullptr);
    h.advance(0.1);
    EXPECT_NE(popup->PlayButton, nullptr);
    EXPECT_EQ(popup->SelectLevel, 2);
    h.advance(0.35);  // 3.5 s
    EXPECT_TRUE(shielded());
    h.advance(0.1);
    EXPECT_FALSE(shielded());
}

// With no box there is no counter for the key to reach, but the later steps must not depend on
// one. The times match the test with a box: next level by 3.15 s, shield open by 3.6 s.
TEST_F(LayerLevelInfoTest, AKeyWonWithEveryBoxOpenedKeepsTheStarTheNextLevelAndTheShieldTimes) {
    stage(0, -1);
    finished(0, 1);
    stars(0, 1, 1);
    stars(0, 2, 0);
    keyWon(0, 1);
    ASSERT_NE(open(0, L::ComeInWonKey, 1), nullptr);
    EXPECT_EQ(popup->AwardButton, nullptr);
    ASSERT_NE(popup->KeyFlight, nullptr);
    // Level 1 was won with one star, so the first star is the new one.
    engine::Sprite* newStar = popup->StarFull[0];
    h.advance(1.4);
    EXPECT_TRUE(newStar->isVisible());
    h.advance(1.25);  // 2.65 s
    EXPECT_FALSE(popup->KeyFlight->isVisible());
    h.advance(0.5);  // 3.15 s
    EXPECT_NE(popup->PlayButton, nullptr);
    EXPECT_TRUE(shielded());
    h.advance(0.45);
    EXPECT_FALSE(shielded());
}

}  // namespace

// ---- party mode -------------------------------------------------------------------

namespace {

// The common start of the party pictures' paths. It selects the party pieces below a picture and
// is cut off, so the tests can name a piece by its file alone.
constexpr const char* kPartyLogo = "SceneMap/LevelLayer/Select_Level/LevelLogoParty/";

// The picture names below a level picture (wings, stars).
std::vector<std::string> partsOf(const engine::Node* picture) {
    std::vector<std::string> names;
    for (const engine::Node* child : picture->getChildren()) {
        if (auto* s = dynamic_cast<const engine::Sprite*>(child)) {
            std::string name = s->getSourceName();
            // A search that may match only at position 0 is a test for the prefix; sprites from
            // other folders are left out.
            if (name.rfind(kPartyLogo, 0) == 0)
                names.push_back(name.substr(std::strlen(kPartyLogo)));
        }
    }
    return names;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Builds on the ordinary popup tests' fixture and adds the search for an open award box. The popup
// keeps the box as one of its children, so it is found by type, and a null result or a count of 0
// means that none is open.
class LayerLevelInfoPartyTest : public LayerLevelInfoTest {
protected:
    int boxPopups() const {
        int n = 0;
        for (engine::Node* child : popup->getChildren()) {
            n += dynamic_cast<BoxLevelAwardLayer*>(child) != nullptr;
        }
        return n;
    }
    BoxLevelAwardLayer* boxPopup() const {
        for (engine::Node* child : popup->getChildren()) {
            if (auto* box = dynamic_cast<BoxLevelAwardLayer*>(child)) return box;
        }
        return nullptr;
    }
};

// The saved award level picks the cycle: 0 to 3 the first, 4 to 7 the second, -1 the final state.
// In the second, the first shelf holds two specials and the rest three entries each. Ten levels
// and a box need 1 + 9 / 3 = 4 shelves, and the box with index 10 lies on shelf 1 + 8 / 3 = 3 in
// column 8 % 3 = 2.
TEST_F(LayerLevelInfoPartyTest, TheListFollowsTheCycleWithItsShelvesSpecialLevelsAndBox) {
    const struct {
        const char* what;
        // The award level is read back after limiting: below -1 it becomes -1 and above 7 it
        // becomes 7. In the final state the progress has no effect, and 40 still gives 0 played.
        int storedAward, progress;
        int award, cycle, shown, rows, played;
        bool box;
        int boxRow, boxCol;
        // The list needs only the first few levels, up to the change from played to open to
        // locked. The values 5 to 8 are the specials, which keep their own state whatever the
        // progress.
        std::vector<int> firstStates;
    } cases[] = {
        {"first stretch, three won", 0, 3, 0, 0, 10, 4, 3, true, 3, 1, {3, 3, 3, 0, -1}},
        {"first cycle, forty open, no box", 3, 40, 3, 0, 40, 14, 40, false, 0, 0, {3, 3, 3, 3, 3}},
        {"second cycle, ten shown and a box: the box after level 9 on shelf 3",
         4,
         5,
         4,
         1,
         10,
         4,
         5,
         true,
         3,
         2,
         {5, 7, 3, 3, 3, 0, -1}},
        {"second cycle, forty open", 7, 12, 7, 1, 40, 14, 12, false, 0, 0, {5, 7, 3}},
        {"final state: two shelves of four specials",
         -1,
         40,
         -1,
         2,
         4,
         2,
         0,
         false,
         0,
         0,
         {5, 7, 6, 8, -1}},
        {"a saved -5 reads as the final state", -5, 0, -1, 2, 4, 2, 0, false, 0, 0, {5, 7, 6, 8}},
        {"a saved 12 reads as award level 7", 12, 2, 7, 1, 40, 14, 2, false, 0, 0, {5, 7, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartStore();
        ASSERT_NE(openParty(c.storedAward, c.progress), nullptr);
        EXPECT_EQ(popup->PartyAward(), c.award);
        EXPECT_EQ(popup->GetPartyAwardLvStage(), c.cycle);
        EXPECT_EQ(popup->UpLevelDataNowSumLevel(), c.shown);
        EXPECT_EQ(shownPictures(), c.shown);
        EXPECT_EQ(popup->ListRows, c.rows);
        EXPECT_NE(popup->RowSprites[c.rows - 1], nullptr);
        EXPECT_EQ(popup->RowSprites[c.rows], nullptr);
        EXPECT_EQ(popup->PartyPlayedNum, c.played);
        for (size_t i = 0; i < c.firstStates.size(); ++i) {
            EXPECT_EQ(popup->LevelState[i], c.firstStates[i]) << "level " << i;
        }
        ASSERT_EQ(popup->AwardButton != nullptr, c.box);
        if (c.box) {
            EXPECT_FLOAT_EQ(popup->AwardButton->getPositionX(), c.boxCol * 148.f + 91);
            EXPECT_FLOAT_EQ(popup->AwardButton->getPositionY(),
                            L::ButtonY(c.rows, c.boxRow, popup->ListHeight));
        }
    }
}

TEST_F(LayerLevelInfoPartyTest, SpecialPicturesCarryTheirWingsAndChallengeLevelsTheirCounts) {
    setInt("Game_Party_Challenge_Num", 3);
    // The final state has the four special levels and nothing else, two on a shelf, at x 117 and
    // 117 + 206 = 323.
    ASSERT_NE(openParty(-1, 0), nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Sprite* picture = popup->LevelNodes[i];
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getSourceName(), std::string(kPartyLogo) + "Logo_level_3.png");
        EXPECT_FLOAT_EQ(picture->getPositionX(), (i % 2) * 206.f + 117);
        EXPECT_EQ(picture->getParent(), popup->RowSprites[i / 2]);
        const auto parts = partsOf(picture);
        EXPECT_TRUE(has(parts, "Star_1.png"));
        // The first special level goes without a wing; the others have the one with their own
        // number.
        EXPECT_EQ(has(parts, "Wing_" + std::to_string(i) + ".png"), i > 0);
    }
    // Levels 1 and 3 are the challenge levels, so they carry the two counters. Both read one saved
    // count, and the refresh has to redraw both.
    EXPECT_EQ(popup->ChallengeLabels[0]->getParent(), popup->LevelNodes[1]);
    EXPECT_EQ(popup->ChallengeLabels[1]->getParent(), popup->LevelNodes[3]);
    EXPECT_EQ(popup->ChallengeLabels[0]->getString(), "3/5");
    setInt("Game_Party_Challenge_Num", 4);
    popup->UpChallengeTextData();
    EXPECT_EQ(popup->ChallengeLabels[0]->getString(), "4/5");
    EXPECT_EQ(popup->ChallengeLabels[1]->getString(), "4/5");

    // The second cycle: one counter; normal pictures carry wing 2 and played
    // ones their star.
    restartStore();
    // Four levels are won, so levels 2 and 3 have a star and level 4 is the open one without. The
    // fresh store has no saved count, and the counter shows the full 5/5.
    ASSERT_NE(openParty(4, 4), nullptr);
    EXPECT_EQ(popup->ChallengeLabels[1], nullptr);
    EXPECT_EQ(popup->ChallengeLabels[0]->getString(), "5/5");
    EXPECT_TRUE(has(partsOf(popup->LevelNodes[2]), "Wing_2.png"));
    EXPECT_TRUE(has(partsOf(popup->LevelNodes[2]), "Star_0.png"));
    EXPECT_FALSE(has(partsOf(popup->LevelNodes[4]), "Star_0.png"));
    EXPECT_FLOAT_EQ(popup->LevelNodes[2]->getPositionX(), 73);
}

// The hint opens by itself once, guarded by a saved flag that reads as true while nothing is
// stored. The first cycle must leave the flag unspent, or the player would miss the hint later;
// the button works even after it is spent.
TEST_F(LayerLevelInfoPartyTest, TheHelpPlateOpensTheHintOnceByItselfAndOnItsButton) {
    const auto hints = [this] {
        int n = 0;
        for (engine::Node* child : popup->getChildren())
            n += dynamic_cast<ChallengeHintLayer*>(child) != nullptr;
        return n;
    };
    ASSERT_NE(openParty(0, 0), nullptr);
    EXPECT_EQ(hints(), 0);  // the first cycle has no plate
    EXPECT_TRUE(getBool("Game_Teach_Id_32_Sign", true));
    restartStore();
    ASSERT_NE(openParty(-1, 0), nullptr);
    EXPECT_EQ(hints(), 1);
    EXPECT_FALSE(getBool("Game_Teach_Id_32_Sign", true));
    restartStore();
    setBool("Game_Teach_Id_32_Sign", false);
    ASSERT_NE(openParty(4, 0), nullptr);
    EXPECT_EQ(hints(), 0);
    auto* button = engine::Button::create();
    popup->ChallengeHintButton(button, kEnded);
    EXPECT_EQ(hints(), 1);
}

TEST_F(LayerLevelInfoPartyTest, TheDefaultLevelAndTheKeepFlagFollowTheCycle) {
    // The popup opens on the next level, on level 0 in the final state, and
    // on the level last played while the keep flag is set.
    const struct {
        // The third and fourth arguments of the opening give the way in and the level last played.
        // Level 3 is passed in both final-state rows, and only the keep flag decides whether it is
        // chosen.
        const char* what;
        int award, progress;
        bool keep;
        int lastPlayed, chosen;
    } opens[] = {
        {"first cycle: the next level", 0, 4, false, 0, 4},
        {"every shown level won: the last shown", 0, 10, false, 0, 9},
        {"final state: level 0", -1, 0, false, 3, 0},
        {"final state kept: the level last played", -1, 0, true, 3, 3},
        {"second cycle kept on special level 1", 4, 6, true, 1, 1},
    };
    for (const auto& c : opens) {
        SCOPED_TRACE(c.what);
        restartStore();
        GameInfoStateData.PartyBoolKeepLevel[0] = c.keep;
        ASSERT_NE(openParty(c.award, c.progress, 0, c.lastPlayed), nullptr);
        EXPECT_EQ(popup->SelectLevel, c.chosen);
    }
    // Starting a level writes the flag: set after a special level of the
    // second cycle or any level of the final state, clear otherwise.
    const struct {
        const char* what;
        int award, progress, level;
        bool keep;
    } plays[] = {
        {"second cycle, special level 0", 4, 2, 0, true},
        {"second cycle, an ordinary level", 4, 2, 2, false},
        {"first cycle", 0, 0, 0, false},
        {"final state, challenge level 3", -1, 0, 3, true},
    };
    for (const auto& c : plays) {
        SCOPED_TRACE(c.what);
        restartStore();
        infiniteStamina();
        ASSERT_NE(openParty(c.award, c.progress), nullptr);
        popup->SelectLevel = c.level;
        popup->PlayGotoGame();
        EXPECT_EQ(GameInfoStateData.PartyBoolKeepLevel[0], c.keep);
        // The started level is stored beside the flag, since a set flag means nothing on the next
        // opening without the level it refers to.
        EXPECT_EQ(DataStaticMap.LevelIndex, c.level);
        EXPECT_TRUE(LoadingStaticData.BoolParty);
    }
}

// The count is read at each press, not at opening. Changing the saved 0 to 1 is therefore enough
// for the second press to start the level, and the purchase count stays at 1.
TEST_F(LayerLevelInfoPartyTest, AChallengeLevelWithoutChallengesOpensThePurchaseInstead) {
    // Rules out the stamina check, so the missing challenge is the only reason left for not
    // starting.
    infiniteStamina();
    setInt("Game_Party_Challenge_Num", 0);
    ASSERT_NE(openParty(-1, 0), nullptr);
    popup->SelectLevel = 1;
    popup->CreateLevelInfoLayer();
    play();
    EXPECT_EQ(challengePurchases, 1);
    EXPECT_EQ(blanks, 0);
    setInt("Game_Party_Challenge_Num", 1);
    play();
    EXPECT_EQ(challengePurchases, 1);
    EXPECT_EQ(blanks, 1);
}

// The box is tapped for real here, at its centre. Nine of the ten shown levels leave it shut; the
// tenth lets the tap open the box popup, and the box in the list is hidden meanwhile.
TEST_F(LayerLevelInfoPartyTest, TheBoxOpensOnlyOnceEveryShownLevelIsPlayed) {
    const auto tapBox = [this] {
        // Lets the board finish opening, so the centre is worked out at the place where the button
        // comes to rest.
        h.advance(1);
        const engine::Size size = popup->AwardButton->getContentSize();
        h.tap(popup->AwardButton->convertToWorldSpace({size.width / 2, size.height / 2}));
        h.step();
    };
    ASSERT_NE(openParty(0, 9), nullptr);
    ASSERT_NE(popup->AwardButton, nullptr);
    tapBox();
    EXPECT_EQ(boxPopups(), 0);
    EXPECT_TRUE(popup->AwardNode->isVisible());
    restartStore();
    ASSERT_NE(openParty(0, 10), nullptr);
    tapBox();
    EXPECT_EQ(boxPopups(), 1);
    EXPECT_FALSE(popup->AwardNode->isVisible());
}

// Award level 3 has no box: the last ten levels open, the threshold becomes -1 and no button
// returns after the reveal.
TEST_F(LayerLevelInfoPartyTest, CollectingTheLastBoxOfTheCycleOpensAllFortyAndChoosesTheNext) {
    ASSERT_NE(openParty(2, 30), nullptr);
    // With the thirty shown levels won, the choice rests on the last of them until the new ones
    // are out.
    EXPECT_EQ(popup->SelectLevel, 29);
    popup->SetClearLevelInfoFuncParty();
    BoxLevelAwardLayer* box = boxPopup();
    ASSERT_NE(box, nullptr);
    h.advance(0.85);
    h.tap({640, 360});  // anywhere: the box collects
    EXPECT_EQ(getInt("Game_Party_0_Award_Now_Lvel_Data"), 3);
    // The row of award level 2: 20 gems, 10 shells, 40 pieces, 10 minutes.
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 20);
    EXPECT_EQ(getInt("Game_Party_0_Shell_Num"), 10);
    EXPECT_EQ(getInt("Save_Int_Clothing_Map_0_Debris_Num"), 40);
    EXPECT_EQ(infiniteMinutes, 10);
    EXPECT_TRUE(shielded());
    EXPECT_EQ(shownPictures(), 40);
    EXPECT_EQ(popup->AwardButton, nullptr);
    EXPECT_EQ(popup->AwardKeyPost, -1);
    EXPECT_EQ(popup->ListRows, 14);
    // The first new picture shows at once and the tenth after nine gaps of 0.2 s, at 1.8 s.
    h.step();
    EXPECT_TRUE(popup->LevelNodes[30]->isVisible());
    EXPECT_FALSE(popup->LevelNodes[39]->isVisible());
    h.advance(1.8);
    EXPECT_TRUE(popup->LevelNodes[39]->isVisible());
    // Ten pictures 0.2 s apart, then 0.4 s to the next-level step.
    h.advance(0.5);
    EXPECT_EQ(popup->SelectLevel, 29);
    h.advance(0.15);
    EXPECT_EQ(popup->SelectLevel, 30);
    EXPECT_EQ(popup->AwardButton, nullptr);
    EXPECT_TRUE(shielded());
    h.advance(0.45);
    EXPECT_FALSE(shielded());
}

TEST_F(LayerLevelInfoPartyTest, APartyWinRevealsItsStarButNotAfterTheLastLevel) {
    // The progress of 5 already counts the win on level 4, yet its star is held back until the
    // reveal, between 0.85 and 0.95 s. Level 3 has its star from the start.
    ASSERT_NE(openParty(0, 5, L::ComeInWon, 4), nullptr);
    EXPECT_EQ(popup->SelectLevel, 4);
    EXPECT_FALSE(has(partsOf(popup->LevelNodes[4]), "Star_0.png"));
    EXPECT_TRUE(has(partsOf(popup->LevelNodes[3]), "Star_0.png"));
    EXPECT_TRUE(shielded());
    h.advance(0.85);
    EXPECT_FALSE(has(partsOf(popup->LevelNodes[4]), "Star_0.png"));
    h.advance(0.1);
    EXPECT_TRUE(has(partsOf(popup->LevelNodes[4]), "Star_0.png"));
    EXPECT_EQ(popup->ComeInKind, L::ComeInLeft);
    // The choice has moved on by 1.95 s, and the shield opens between 2.3 and 2.4 s.
    h.advance(1.0);  // 1.95 s
    EXPECT_EQ(popup->SelectLevel, 5);
    h.advance(0.35);
    EXPECT_TRUE(shielded());
    h.advance(0.1);
    EXPECT_FALSE(shielded());

    restartStore();
    // After the fortieth level there is no next one to move to. The win is used up during the
    // opening, the star is drawn at once, and the shield never closes.
    ASSERT_NE(openParty(3, 40, L::ComeInWon, 39), nullptr);
    EXPECT_EQ(popup->ComeInKind, L::ComeInLeft);
    EXPECT_FALSE(shielded());
    EXPECT_TRUE(has(partsOf(popup->LevelNodes[39]), "Star_0.png"));
}

// One exchange takes 15 shells for 15 gems: 32 becomes 17, then 2. The third is refused and has to
// leave both numbers as they were.
TEST_F(LayerLevelInfoPartyTest, ThePanelShowsTheShellsAndTheExchangeRedrawsThem) {
    setInt("Game_Party_0_Shell_Num", 32);
    ASSERT_NE(openParty(0, 3), nullptr);
    ASSERT_NE(popup->ShellLabel, nullptr);
    EXPECT_EQ(popup->ShellLabel->getString(), "32");
    popup->PartyExchangeButtonFunc(engine::Button::create(), kEnded);
    PartyExchangeLayer* exchange = nullptr;
    for (engine::Node* child : popup->getChildren())
        if (auto* e = dynamic_cast<PartyExchangeLayer*>(child)) exchange = e;
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->BuyGems());
    EXPECT_EQ(popup->ShellLabel->getString(), "17");
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 15);
    EXPECT_TRUE(exchange->BuyGems());
    EXPECT_FALSE(exchange->BuyGems());  // two shells left
    EXPECT_EQ(popup->ShellLabel->getString(), "2");
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 30);
}

// The outfit costs 500 shells, so 520 leaves 20, which still pays for one gems exchange and ends
// at 5. The panel's label has to follow both kinds of purchase while the exchange is open.
TEST_F(LayerLevelInfoPartyTest, TheOutfitAndGemsExchangesRedrawThePanelsShellCount) {
    setInt("Game_Party_0_Shell_Num", 520);
    ASSERT_NE(openParty(0, 3), nullptr);
    popup->PartyExchangeButtonFunc(engine::Button::create(), kEnded);
    PartyExchangeLayer* exchange = nullptr;
    for (engine::Node* child : popup->getChildren())
        if (auto* e = dynamic_cast<PartyExchangeLayer*>(child)) exchange = e;
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(exchange->BuyCloth());
    EXPECT_EQ(popup->ShellLabel->getString(), "20");
    EXPECT_TRUE(getBool("Save_Bool_Clothing_Hero_1_Cloth_0_Special_Clear"));
    EXPECT_TRUE(exchange->BuyGems());
    EXPECT_EQ(popup->ShellLabel->getString(), "5");
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 15);
}

TEST_F(LayerLevelInfoPartyTest, ABoxOfTheSecondCycleRevealsTenLevelsThenTheNextBox) {
    // Twelve levels are won but only ten are shown before the box is opened, so the choice stops
    // at level 9, the last one visible.
    ASSERT_NE(openParty(4, 12), nullptr);
    EXPECT_EQ(popup->PartyPlayedNum, 12);
    EXPECT_EQ(popup->SelectLevel, 9);
    popup->SetClearLevelInfoFuncParty();
    BoxLevelAwardLayer* box = boxPopup();
    ASSERT_NE(box, nullptr);
    h.advance(0.85);
    h.tap({640, 360});  // anywhere: the box collects
    EXPECT_EQ(popup->PartyAward(), 5);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 25);  // the row of award level 4
    EXPECT_EQ(popup->ListRows, 8);                   // 1 + ceil((20 + 1 - 2) / 3)
    EXPECT_EQ(shownPictures(), 20);
    // The old box is gone as soon as it is collected, and the new one waits about 2 s for the ten
    // pictures.
    EXPECT_EQ(popup->AwardButton, nullptr);
    EXPECT_TRUE(has(partsOf(popup->LevelNodes[19]), "Wing_2.png"));
    h.advance(1.9);
    EXPECT_EQ(popup->AwardButton, nullptr);
    h.advance(0.2);  // ten pictures 0.2 s apart: the box comes after them
    ASSERT_NE(popup->AwardButton, nullptr);
    // The box has index 20. Less the two specials that is 18, which gives shelf 1 + 18 / 3 = 7 and
    // column 0.
    EXPECT_FLOAT_EQ(popup->AwardButton->getPositionX(), 91);  // level 20's slot, shelf 7
    EXPECT_EQ(popup->SelectLevel, 9);
    h.advance(0.65);
    // Once the new levels are out, the choice can reach the true next level, 12, skipping the two
    // already won.
    EXPECT_EQ(popup->SelectLevel, 12);
    EXPECT_TRUE(shielded());
    h.advance(0.45);
    EXPECT_FALSE(shielded());
}
