// The beach venue: its dish prices, day and night, the lesson's start and
// guards, the walk, the makers' freezing and melting, toppings and the bell
// marker, serving, trash taps and rescues, the ice elf, the piles and their
// refills, the stage rules, and the lesson step by step and played by its
// pointers (its whole levels played by taps are rows of
// restaurants/whole_level_test.cpp).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/DataHouseGoodsInfo.h"
#include "data/GameScaneData.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/editor/EditorTimeline.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "level/customers/PeopleSpawnKey.h"
#include "levelflow/GameOverLayer.h"
#include "tests/src/party/DayBoundaries.h"
#include "tests/src/party/beach/BeachFixture.h"
#include "tests/src/party/beach/BeachPlayer.h"
#include "tests/src/support/PlayedAnimation.h"
#include "tests/src/support/WholeLevel.h"
#include "toolkit/GameControlText.h"

namespace {

using namespace beach;
using beach_player::BeachPlayer;
using sbtest::ReportingBeach;

// Adds three helpers to the beach fixture: sending several fingers as one event, finding the
// background, and reading an editor node's loop. Tests set saved data, levels and the clock first,
// then build the venue with start() or standalone(), drive it through taps and h.advance(), and
// read the state left on the beach node.
class SandbeachTest : public sbtest::BeachTest {
protected:
    // One event of several fingers, began then ended.
    void multiTap(const std::vector<engine::Vec2>& points) {
        std::vector<engine::EventDispatcher::TouchPoint> fingers;
        // The index doubles as the finger id, and the ended event repeats the same ids and points,
        // so each press is released where it began. The vector's order matters: the tests below
        // rely on the first finger being handled before the second.
        for (size_t i = 0; i < points.size(); ++i)
            fingers.push_back({static_cast<int>(i), points[i]});
        h.touches(engine::TouchPhase::Began, fingers);
        h.touches(engine::TouchPhase::Ended, fingers);
    }
    // The background the level shows (z -1 on its game layer).
    engine::Sprite* background() const {
        // The last child at z -1 wins. With none, found stays null and the cast passes null on,
        // which the caller has to check before using it.
        engine::Node* found = nullptr;
        for (engine::Node* child : scene->GameLayer->getChildren())
            if (child->getLocalZOrder() == -1) found = child;
        return dynamic_cast<engine::Sprite*>(found);
    }
    // The frames an editor node's timeline loops over, as "start-end".
    static std::string loopOf(engine::Node* node) {
        // The loop is looked up under the invalid tag, so it finds an action that was given no tag
        // of its own. A null node or another kind of action gives an empty string, which makes a
        // comparison fail instead of crashing.
        auto* timeline = node ? dynamic_cast<engine::EditorTimeline*>(
                                    node->getActionByTag(engine::Action::kInvalidTag))
                              : nullptr;
        if (!timeline) return "";
        return std::to_string(timeline->getStartFrame()) + "-" +
               std::to_string(timeline->getEndFrame());
    }
};

// ---- building -------------------------------------------------------------------

TEST_F(SandbeachTest, EveryDishCostsItsFoodsAtOnePriceEach) {
    ASSERT_NE(start(), nullptr);
    constexpr int g = 7;
    // With one price for all twelve foods, a dish's price counts its foods. Dish 15, a cone with
    // four toppings, must cost 5 * 7 = 35, and dish 5, a cone with two, 3 * 7 = 21.
    for (int f = 0; f < 12; ++f) b->FoodInfo[f][DataReadGame::SlotGamePrice] = g;
    // Prices left from the start are wiped, so a dish the call below skips reads 0 and fails
    // instead of passing on an old value.
    for (int d = 0; d < kDishCount; ++d) GameScaneData.FoodPrice[d] = 0;
    b->ReadMenuFoodsPriceInit();
    const std::vector<std::pair<std::set<int>, int>> multiples = {
        {{0, 16, 17, 21, 22, 23}, 1},
        {{1, 2, 3, 4, 18, 19, 24, 25, 26}, 2},
        {{5, 6, 7, 8, 9, 10, 20, 27}, 3},
        {{11, 12, 13, 14}, 4},
        {{15}, 5}};
    for (const auto& [dishes, times] : multiples)
        for (int d : dishes) EXPECT_EQ(GameScaneData.FoodPrice[d], times * g) << "dish " << d;
}

TEST_F(SandbeachTest, TheBeachIsBuiltByDayOrByNightWithTheFire) {
    for (const sbtest::DayBoundary& c : sbtest::kDayBoundaries) {
        // The clock is set before start() because the background and its fire are chosen while the
        // venue is built.
        clock.setSeconds(sbtest::SecondsAt(c));
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(b->BoolDayTime, c.day) << c.hour << ":" << c.minute;
        engine::Sprite* back = background();
        ASSERT_NE(back, nullptr);
        EXPECT_NE(back->getSourceName().find(c.day ? "Day" : "Night"), std::string::npos);
        EXPECT_EQ(back->getChildrenCount(), c.day ? 0u : 1u) << "the fire by night";
        EXPECT_EQ(b->HouseId, -1);
        EXPECT_EQ(b->PartyId, 0);
    }
}

TEST_F(SandbeachTest, TheLessonStartsAtLevelZeroWithItsSignAndPrefillsMakerOne) {
    struct Case {
        int level;
        bool sign;
        bool lesson;
    };
    // The lesson needs both level 0 and the saved sign. The second and third rows each take away
    // one of the two, and either is enough to stop it.
    const Case cases[] = {{0, true, true}, {0, false, false}, {3, true, false}};
    for (const Case& c : cases) {
        LoadingStaticData.LevelId = c.level;
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, c.sign, 0, 0, -1);
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(scene->BoolTeach, c.lesson) << "level " << c.level;
        EXPECT_EQ(b->TeachNode->Running(), c.lesson);
        EXPECT_EQ(b->TeachNode->getTag(), 530);
        // Maker states run -1 empty, 0 freezing, 1 ready and 2 melted. The lesson's maker 1 starts
        // at 1 without passing through a freeze, which is why its dish is still -1 where a cone
        // frozen in play has dish 0.
        EXPECT_EQ(b->Maker[1].state, c.lesson ? 1 : -1);
        EXPECT_EQ(b->Maker[1].IceMenuId, -1) << "the lesson's ice cream has no dish yet";
        EXPECT_EQ(b->Maker[1].parts[0], c.lesson);
    }
}

TEST_F(SandbeachTest, WithFewerThanTwoMakersThereIsNoLessonAndNoMarkerWithoutItsMaker) {
    for (int makers : {0, 1}) {
        engine::LogCapture logs;
        // The arguments are the makers, the freezing time, the melting time, the cones on the pile
        // and whether the lesson is asked for. Asking for it with too few makers must leave the
        // kitchen unplayable and logged, without touching a maker that is not there.
        ReportingBeach* k = standalone(makers, 5, 8, 3, true);
        ASSERT_NE(k, nullptr);
        EXPECT_FALSE(k->Playable()) << makers;
        EXPECT_TRUE(logs.contains("the lesson needs two")) << makers;
        EXPECT_TRUE(logs.contains("the lesson's ice cream has no maker")) << makers;
        EXPECT_EQ(k->Maker[1].state, -1) << "nothing is prefilled";
        // The comparison checks both ways: the message must appear with no makers and must be
        // absent with one, since maker 0 can then carry the marker.
        EXPECT_EQ(logs.contains("no maker 0 for the bell marker"), makers == 0);
        k->SetBellPostSign();  // no maker holds anything: the marker stays
        EXPECT_EQ(k->BellMakerId, 0);
    }
    EXPECT_TRUE(standalone(2, 5, 8)->Playable());
}

TEST_F(SandbeachTest, LockedGoodsLeaveTheirPilesOffTheTableAndTheWalkPassesThem) {
    // Locks are written before start(), because a locked pile is left out while the table is
    // built: it gets no hit node at all.
    GameInfoStateData.PartyFoodBoolClear[0][3] = false;     // mango
    GameInfoStateData.PartyKitchenBoolClear[0][6] = false;  // the coconut pile
    ASSERT_NE(start(), nullptr);
    EXPECT_FALSE(b->Pile[3].built);
    EXPECT_EQ(b->Pile[3].hit, nullptr);
    EXPECT_FALSE(b->Pile[kPileCoconut].built);
    EXPECT_TRUE(b->Pile[4].built);
    // A ready plain ice cream on maker 0 gives the mango somewhere to go, so a dish still at 0
    // afterwards shows that the tap did nothing, not that no maker could take it.
    readyWith(b, 0, {});
    const int clicks = effectPlays("ClickFood");
    for (int p : {3, kPileCoconut}) {
        // An unbuilt pile has no hit node to take a centre from, so the point comes from the
        // layout table, turned from the table's space into the world's.
        const engine::Vec2 at = b->TableSprite->convertToWorldSpace(kPileLooks[p].at);
        h.tap(at);
    }
    EXPECT_EQ(effectPlays("ClickFood"), clicks);
    EXPECT_EQ(b->Maker[0].IceMenuId, 0);
    EXPECT_EQ(b->ClickNeedPeoplKind(kItemCoconut, {0, 0}), -1);
}

TEST_F(SandbeachTest, TheShippedTablesOpenEveryStationNoLaterThanItsFood) {
    // The menus follow the foods alone: a food open before its pile (or, for
    // the sausage, its plates and stove) would be ordered and never made.
    DataReadGame tables;
    // The tables are read into a local object, so the check sees the data as loaded and not values
    // that the fixture or another test has changed.
    tables.ReadKitchenData(0);
    tables.ReadFoodData(0);
    const auto opens = [](const int(&row)[DataReadGame::kGoodsSlots]) {
        return row[DataReadGame::SlotClearLevel];
    };
    // Each row pairs a food with the kitchen items it can't be made without. The cone needs the
    // makers as well as its pile, and food 6 needs items 8 and 9 besides its pile.
    const struct {
        int food;
        std::vector<int> kitchens;
    } stations[] = {
        {0, {kKitchenMakers, PileKitchen(0)}},
        {1, {PileKitchen(1)}},
        {2, {PileKitchen(2)}},
        {3, {PileKitchen(3)}},
        {4, {PileKitchen(4)}},
        {5, {PileKitchen(kPileCoconut)}},
        {6, {PileKitchen(kPileSausage), 8, 9}},
    };
    for (const auto& s : stations) {
        for (int kitchen : s.kitchens) {
            // A lower clear level opens earlier, so the kitchen item's must be less than or equal
            // to the food's. Equal is fine: both then open together.
            EXPECT_LE(opens(tables.KitchenLevelInfo[kitchen][0]),
                      opens(tables.FoodLevelInfo[s.food][0]))
                << "food " << s.food << ", kitchen " << kitchen;
        }
    }
}

TEST_F(SandbeachTest, TableValuesAreKeptWithinTheLayout) {
    engine::LogCapture logs;
    // Every argument but the melting time is out of range: 7 makers become 3, 9 cones become 5 and
    // a freezing time of -3 becomes 0. The log capture is opened first so that it hears the
    // messages from this build.
    ReportingBeach* k = standalone(7, -3, 1, 9);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->MakerNum, kMakers);
    EXPECT_EQ(k->Pile[kPileCone].num, kPieces);
    EXPECT_EQ(k->Pile[kPileCone].stock, kPieces);
    EXPECT_EQ(k->MakeTime, 0);
    EXPECT_EQ(k->Pile[kPileCone].makeTime, 0);
    GameInfoStateData.PartyAwardLevel[0] = 4;  // stage 2: melting 2 s sooner
    LoadingStaticData.LevelId = 2;
    // The stage takes 2 s from a melting time of 1 s, which would give -1, and the result is held
    // at 0.
    EXPECT_EQ(standalone(3, 5, 1)->BadTime, 0) << "never below 0";
    EXPECT_TRUE(logs.contains("beach makers count 7 outside 0..3"));
    EXPECT_TRUE(logs.contains("beach pile count 9 outside 0..5"));
}

TEST_F(SandbeachTest, TheMeltingTimeIsCutByTwoSecondsUnlessTheStageIsZeroOneOrFour) {
    struct Case {
        int award;
        int level;
        int stage;
        bool cut;
    };
    // The award level and the level together pick the stage: award 4 gives stage 2 at level 2 but
    // stage 3 at level 25. The last row shows that the rule is a list of exceptions, since even
    // stage -1 is cut.
    const Case cases[] = {{0, 3, 0, false}, {0, 25, 1, false}, {4, 2, 2, true},
                          {4, 25, 3, true}, {-1, 0, 4, false}, {-1, 2, 5, true},
                          {-1, 1, 6, true}, {-1, 3, 7, true},  {-2, 3, -1, true}};
    for (const Case& c : cases) {
        GameInfoStateData.PartyAwardLevel[0] = c.award;
        LoadingStaticData.LevelId = c.level;
        // The stage is checked first, so a change in how stages are worked out stops the test here
        // and is not mistaken for a wrong melting time. The time itself goes from 8 to 6 when cut.
        ASSERT_EQ(DataHouseGoodsInfo::PartyLevelStage(), c.stage);
        EXPECT_EQ(standalone(2, 5, 8)->BadTime, c.cut ? 6 : 8) << "stage " << c.stage;
    }
}

TEST_F(SandbeachTest, ABeachLevelTakesThePartysStageCutOfPatience) {
    // Every look gets the same patience, so the result doesn't depend on which figure is looked
    // at.
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.PublicWaitTime[0][look] = 40;
    GameInfoStateData.PartyAwardLevel[0] = 0;  // stage 0: no cut
    ASSERT_NE(startLevel(), nullptr);
    const float plain = PeopleSaveLook.GameWaitTime[0];
    GameInfoStateData.PartyAwardLevel[0] = 4;  // stage 2 at level 3: 6 s less
    LoadingStaticData.LevelId = 3;
    ASSERT_NE(startLevel(), nullptr);
    // Comparing two starts cancels out the venue's extra patience: with an extra of x, 40 + x
    // drops to 34 + x whatever x is.
    EXPECT_FLOAT_EQ(PeopleSaveLook.GameWaitTime[0], plain - 6);
    EXPECT_GT(plain, 40) << "the venue's own extra patience";
}

// ---- the makers -------------------------------------------------------------------

TEST_F(SandbeachTest, AConeFreezesThenMeltsInTwoHalvesAndReportsItsMaker) {
    // The melting times count from the first cone: ready at 5.18 s, then 8 s more makes 13.18, or
    // 6 s more after the stage's cut makes 11.18.
    for (auto [award, melt] : {std::pair{0, 13.18}, std::pair{4, 11.18}}) {
        GameInfoStateData.PartyAwardLevel[0] = award;  // stage 0, then stage 2
        LoadingStaticData.LevelId = 3;
        ReportingBeach* k = standalone(2, 5, 8);
        // Two calls fill two makers, as a cone goes to a free one. Both then run on the same
        // clock, so both melt inside the same window below.
        k->IceAddFoodsFunc(0);
        k->IceAddFoodsFunc(0);
        EXPECT_EQ(k->Maker[1].state, 0);
        h.advance(5.1);
        EXPECT_EQ(k->Maker[0].state, 0) << "still freezing at 5.1 s";
        h.advance(0.15);
        EXPECT_EQ(k->Maker[0].state, 1) << "ready at 5.18 s";
        EXPECT_EQ(k->Maker[0].IceMenuId, 0);
        // The clock stands at 5.25 s here, so this stops 0.1 s before the melt and the next
        // advance ends 0.1 s after it: 13.08 s and 13.28 s in the first round.
        h.advance(melt - 5.25 - 0.1);
        EXPECT_EQ(k->Maker[0].state, 1);
        EXPECT_TRUE(k->reports.empty());
        h.advance(0.2);
        EXPECT_EQ(k->Maker[0].state, 2) << "melted at " << melt;
        // A melted ice cream is reported as 300 plus its maker, so makers 0 and 1 give 300 and
        // 301, in that order.
        EXPECT_EQ(k->reports, (std::vector<int>{300, 301}));
        // The first kitchen is taken away before the next is built, so that it doesn't run on
        // beside it and add to the sounds counted after the loop, two makers in each of two
        // rounds.
        k->removeFromParent();
    }
    EXPECT_EQ(effectPlays("FoodIce_Bad"), 4);
}

TEST_F(SandbeachTest, AConeTapWithEveryMakerHoldingAConeTakesNoStock) {
    kitchenLevel(0, 2);  // three makers
    kitchenLevel(1, 2);  // five cones
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(b->MakerNum, 3);
    // Three cones fill the three makers and leave 2 of 5 on the pile. The fourth tap must find the
    // pile stocked but no maker free, so a stock still at 2 shows that the maker is looked for
    // before a piece is taken.
    for (int i = 0; i < 3; ++i) conePile();
    EXPECT_EQ(b->Pile[kPileCone].stock, 2);
    conePile();
    EXPECT_EQ(b->Pile[kPileCone].stock, 2);
    for (int m = 0; m < 3; ++m) EXPECT_EQ(b->Maker[m].state, 0);
}

TEST_F(SandbeachTest, ToppingsGoOnlyOntoTheMarkedReadyIceCreamEachOnce) {
    ASSERT_NE(start(), nullptr);
    conePile();
    pile(1);
    EXPECT_FALSE(b->Maker[0].parts[1]) << "not on a freezing cone";
    EXPECT_EQ(b->Pile[1].stock, 3);
    // The margin of 0.25 s covers the 0.18 s that a freeze takes beyond MakeTime.
    h.advance(b->MakeTime + 0.25);
    pile(3);
    pile(1);
    pile(1);
    EXPECT_EQ(b->Pile[1].stock, 2) << "the second strawberry took no piece";
    EXPECT_EQ(b->Maker[0].IceMenuId, 6) << "mango then strawberry";
    // Every topping set gives its dish, in any order.
    const std::vector<std::pair<std::vector<int>, int>> sets = {
        {{1}, 1},        {{2}, 2},        {{3}, 3},        {{4}, 4},        {{2, 1}, 5},
        {{1, 3}, 6},     {{4, 1}, 7},     {{3, 2}, 8},     {{2, 4}, 9},     {{4, 3}, 10},
        {{3, 1, 2}, 11}, {{1, 4, 2}, 12}, {{4, 3, 1}, 13}, {{2, 3, 4}, 14}, {{4, 2, 3, 1}, 15}};
    for (const auto& [toppings, dish] : sets) {
        // The sets go straight to maker 1 without taps or pile stock. Emptying it first clears the
        // last set's toppings, which would otherwise refuse a repeat and give a larger dish.
        b->IceDeleteFunc(1);
        b->IceSetAddFoodsFunc(1, 0);
        // The cone has just started its freeze on the hit node. Stopping that and writing state 1
        // and dish 0 by hand makes a ready plain ice cream without waiting out the freeze.
        b->Maker[1].hit->stopAllActions();
        b->Maker[1].state = 1;
        b->Maker[1].IceMenuId = 0;
        for (int t : toppings) b->IceSetAddFoodsFunc(1, t);
        EXPECT_EQ(b->Maker[1].IceMenuId, dish) << "dish " << dish;
    }
}

TEST_F(SandbeachTest, TheBellMovesTheMarkerToTheNextMakerHoldingACone) {
    kitchenLevel(0, 2);
    ASSERT_NE(start(), nullptr);
    // Maker 0 is ready, maker 1 stays empty and maker 2 gets a freezing cone. The marker must
    // therefore skip 1 and stop at 2, which shows that a cone still freezing counts as held.
    readyWith(b, 0, {});
    b->IceSetAddFoodsFunc(2, 0);  // freezing
    EXPECT_EQ(loopOf(b->Maker[0].glowworm), "15-95") << "the marker starts lit on maker 0";
    bell();
    EXPECT_EQ(b->BellMakerId, 2);
    EXPECT_EQ(loopOf(b->Maker[2].glowworm), "15-95");
    EXPECT_EQ(loopOf(b->Maker[0].glowworm), "115-280") << "going out";
    EXPECT_EQ(loopOf(b->BellNode), "50-225") << "the ring";
    EXPECT_FALSE(b->BoolBellReady) << "the ring plays";
    h.advance(0.9);
    EXPECT_TRUE(b->BoolBellReady);
    // From maker 2 the search wraps round to maker 0, the other maker with a cone.
    bell();
    EXPECT_EQ(b->BellMakerId, 0);
    EXPECT_EQ(effectPlays("Lingdang"), 2);
    // Only the marked maker holds an ice cream: sound 4, the marker stays.
    b->IceDeleteFunc(2);
    const int clicks = effectPlays("ClickFood");
    bell();
    EXPECT_EQ(b->BellMakerId, 0);
    EXPECT_EQ(effectPlays("ClickFood"), clicks + 1);
    EXPECT_EQ(effectPlays("Lingdang"), 2);
}

// ---- serving, trash and rescues -------------------------------------------------

TEST_F(SandbeachTest, AServedIceCreamEndsTheEventAndEmptiesItsMaker) {
    ASSERT_NE(start(), nullptr);
    // The customer wanting dish 1 has to be there before the tap, since a ready ice cream nobody
    // wants would count a trash tap instead. One strawberry on a cone makes dish 1.
    ASSERT_NE(wanting(1), nullptr);
    readyWith(b, 0, {1});
    const int before = AchievementData.PartyAchiPlan[0][kAchievementIceCream];
    multiTap({centre(b->Maker[0].hit), centre(b->Pile[kPileCone].hit)});
    EXPECT_EQ(b->Maker[0].state, -1);
    EXPECT_EQ(b->Maker[0].cone, nullptr);
    EXPECT_EQ(b->Pile[kPileCone].stock, 3) << "the second finger was not looked at";
    EXPECT_EQ(AchievementData.PartyAchiPlan[0][kAchievementIceCream], before + 1);
    EXPECT_EQ(effectPlays("MoveFood"), 1);
}

TEST_F(SandbeachTest, AnUnwantedIceCreamCountsATrashTapAndLetsTheNextFingerAct) {
    ASSERT_NE(start(), nullptr);
    readyWith(b, 0, {2});
    // Dish 2 has no customer, so the first finger counts a trash tap but doesn't use up the event.
    // The second finger then takes a cone, which goes to maker 1 because maker 0 is still
    // occupied.
    multiTap({centre(b->Maker[0].hit), centre(b->Pile[kPileCone].hit)});
    EXPECT_EQ(b->Maker[0].trashCount, 1);
    EXPECT_EQ(b->Maker[1].state, 0) << "the cone pile took the second finger";
    // A held pile ignores a second finger.
    h.touchBegin(centre(b->Pile[kPileCone].hit), 0);
    h.touchBegin(centre(b->Pile[kPileCone].hit), 1);
    EXPECT_EQ(b->Pile[kPileCone].stock, 2) << "no maker free, and one take only";
    // Both fingers lift far from the pile, and its pressed flag must clear all the same, or the
    // pile would stay held and ignore later touches.
    h.touchEnd({0, 0}, 0);
    h.touchEnd({0, 0}, 1);
    EXPECT_FALSE(b->Pressed(kFlagConePile));
}

TEST_F(SandbeachTest, TrashTapsThrowAReadyOrMeltedIceCreamOnlyQuickly) {
    ASSERT_NE(start(), nullptr);
    readyWith(b, 0, {});
    maker(0);
    h.advance(0.3);
    maker(0);
    EXPECT_EQ(b->Maker[0].state, 1) << "0.3 s apart";
    // The late second tap started a new count, so the third tap, 0.1 s after it, completes a pair.
    // The time is measured from the latest tap, not from the first.
    h.advance(0.1);
    maker(0);
    EXPECT_EQ(b->Maker[0].state, -1) << "within 0.25 s";
    // A freezing maker is passed over: the tap rings the bell instead when
    // the bell shares the point.
    b->IceSetAddFoodsFunc(0, 0);
    maker(0);
    maker(0);
    EXPECT_EQ(b->Maker[0].state, 0);
    EXPECT_EQ(b->Maker[0].trashCount, 0);
}

TEST_F(SandbeachTest, ABellTapWhoseTouchCountsATrashTapRingsNothing) {
    ASSERT_NE(start(), nullptr);
    readyWith(b, 0, {});
    // A cone on maker 1 gives the bell somewhere to move the marker. Without it, a marker still on
    // maker 0 would prove nothing.
    b->IceSetAddFoodsFunc(1, 0);
    // Laying the bell's hit node over a maker's makes one tap reach both. A ready maker claims the
    // tap for its trash count, while a freezing one lets it through to the bell.
    b->BellHit->setPosition(b->Maker[0].hit->getPosition());
    maker(0);
    EXPECT_EQ(b->BellMakerId, 0);
    EXPECT_EQ(effectPlays("Lingdang"), 0);
    EXPECT_EQ(b->Maker[0].trashCount, 1);
    b->BellHit->setPosition(b->Maker[1].hit->getPosition());  // freezing: passed over
    maker(1);
    EXPECT_EQ(b->BellMakerId, 1);
}

TEST_F(SandbeachTest, NothingIsThrownDuringTheLesson) {
    LoadingStaticData.LevelId = 0;
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(b->BoolTeach);
    // Four quick taps would make two throwing pairs outside the lesson. The count staying at 0
    // shows that the taps are refused outright, not just kept from emptying the maker.
    for (int i = 0; i < 4; ++i) maker(1);
    EXPECT_EQ(b->Maker[1].state, 1);
    EXPECT_EQ(b->Maker[1].trashCount, 0);
}

TEST_F(SandbeachTest, TheRescuesEmptyMeltedMakersAndTheThawOneReconesReadyOnes) {
    kitchenLevel(0, 2);
    ASSERT_NE(start(), nullptr);
    for (bool thaw : {false, true}) {
        for (int m = 0; m < 3; ++m) b->IceDeleteFunc(m);
        readyWith(b, 0, {});
        // This melts maker 0 directly, so each round starts with one melted, one ready and one
        // freezing maker, the three cases a rescue has to tell apart.
        b->IceBadDeleteFoods(0);
        readyWith(b, 1, {1, 2});
        b->IceSetAddFoodsFunc(2, 0);
        ASSERT_EQ(b->Maker[0].state, 2);
        // Prop 2 clears the melted maker and leaves the ready one with dish 5. Prop 3 also turns
        // the ready one back into a bare freezing cone, so its dish returns to -1. The freezing
        // maker is left as it was by both.
        scene->UseOverPropIdFunc(thaw ? 3 : 2);
        EXPECT_EQ(b->Maker[0].state, -1);
        EXPECT_EQ(b->Maker[1].state, thaw ? 0 : 1);
        EXPECT_EQ(b->Maker[1].parts[1], !thaw) << "a re-coned maker loses its toppings";
        EXPECT_EQ(b->Maker[1].IceMenuId, thaw ? -1 : 5);
        EXPECT_EQ(b->Maker[2].state, 0);
    }
}

TEST_F(SandbeachTest, TheIceElfKeepsIceCreamsReadyEvenWhenSwitchedOnDuringTheMelt) {
    GameInfoStateData.PropBoolUse[PartyVenue::kPropIceElf] = true;
    ASSERT_NE(start(), nullptr);
    readyCone();
    // Five seconds beyond the whole melting time leaves no doubt that the melt is held off and not
    // merely slow.
    h.advance(b->BadTime + 5);
    EXPECT_EQ(b->Maker[0].state, 1);
    ASSERT_NE(b->Maker[0].elf, nullptr);
    EXPECT_EQ(sbtest::PlayedAnimation(b->Maker[0].elf), "work");
    ASSERT_NE(wanting(0), nullptr);
    maker(0);
    EXPECT_EQ(b->Maker[0].state, -1) << "served";
    EXPECT_EQ(sbtest::PlayedAnimation(b->Maker[0].elf), "normal");
    // Off, then on again from the pause popup while a melt counts down.
    GameInfoStateData.PropBoolUse[PartyVenue::kPropIceElf] = false;
    readyCone();
    // The prop comes on a quarter of the way through the melt. The wait after it, BadTime + 1, is
    // longer than the three quarters left, so a countdown still running would have melted the ice
    // cream by the check.
    h.advance(b->BadTime * 0.25);
    GameInfoStateData.PropBoolUse[PartyVenue::kPropIceElf] = true;
    b->PauseUsePropAct(PartyVenue::kPropIceElf);
    h.advance(b->BadTime + 1);
    EXPECT_EQ(b->Maker[0].state, 1);
}

// ---- the piles -----------------------------------------------------------------------

TEST_F(SandbeachTest, AnEmptyPileBobsItsMarkerAndOneTapRefillsIt) {
    ASSERT_NE(start(), nullptr);
    for (int i = 0; i < 3; ++i) {
        // A piece is taken when the cone found a maker, and the maker is emptied again to make
        // room for the next. Three rounds use up the pile of three without serving anybody.
        b->IceAddFoodsFunc(0) ? b->TakePiece(0) : void();
        b->IceDeleteFunc(0);
    }
    EXPECT_EQ(b->Pile[0].stock, 0);
    EXPECT_TRUE(b->RefillMarker[0]->isVisible());
    EXPECT_GT(b->RefillMarker[0]->getNumberOfRunningActions(), 0u) << "it bobs";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(b->Pile[0].pieces[i]->isVisible());
    // The first tap starts the refill and the second must not start another, which the single
    // refill sound counted below confirms. RefillState 0 means a refill is running.
    conePile();
    conePile();
    EXPECT_EQ(b->Pile[0].RefillState, 0);
    EXPECT_FALSE(b->RefillMarker[0]->isVisible());
    EXPECT_EQ(b->Maker[0].state, -1) << "an empty pile gives nothing";
    h.advance(b->Pile[0].makeTime + 0.1);
    EXPECT_EQ(b->Pile[0].stock, 0);
    h.advance(0.15);
    EXPECT_EQ(b->Pile[0].stock, 3);
    EXPECT_EQ(effectPlays("GetKey"), 1) << "one refill";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(b->Pile[0].pieces[i]->isVisible());
}

TEST_F(SandbeachTest, TheRefillPropRefillsAnEmptiedPileAtOnce) {
    GameInfoStateData.PropBoolUse[PartyVenue::kPropRefill] = true;
    ASSERT_NE(start(), nullptr);
    // With the prop on, taking the last piece starts the refill by itself, so no tap is made here
    // and the marker asking for one stays hidden.
    for (int i = 0; i < 3; ++i) b->TakePiece(0);
    EXPECT_EQ(b->Pile[0].RefillState, 0);
    EXPECT_FALSE(b->RefillMarker[0]->isVisible());
    h.advance(b->Pile[0].makeTime + 0.25);
    EXPECT_EQ(b->Pile[0].stock, 3);
}

TEST_F(SandbeachTest, TheStrawberryFillTopShowsHowFullThePileIs) {
    kitchenLevel(2, 2);  // five strawberries
    ASSERT_NE(start(), nullptr);
    BeachPile& strawberry = b->Pile[kPileStrawberry];
    ASSERT_EQ(strawberry.stock, 5);
    auto top = [&] {
        return strawberry.fillTop->isVisible() ? frameOf(strawberry.fillTop) : std::string("-");
    };
    const std::string dir = kIceDir;
    EXPECT_EQ(top(), dir + "Pile_Vessel_St_1.png");
    // One entry for each piece taken from five: 4 and 3 left keep the full look, 2 left shows the
    // second frame, 1 left the third, and an empty pile hides the top.
    const char* after[] = {"Pile_Vessel_St_1.png", "Pile_Vessel_St_1.png", "Pile_Vessel_St_2.png",
                           "Pile_Vessel_St_3.png", nullptr};
    for (const char* frame : after) {
        b->TakePiece(kPileStrawberry);
        EXPECT_EQ(top(), frame ? dir + frame : "-") << strawberry.stock << " left";
    }
    pile(kPileStrawberry);
    h.advance(strawberry.makeTime + 0.25);
    EXPECT_EQ(top(), dir + "Pile_Vessel_St_1.png");
}

TEST_F(SandbeachTest, AnEmptyCoconutPileRefillsSilentlyAndServesNothing) {
    ASSERT_NE(start(), nullptr);
    // A customer who wants the coconut is already waiting, so an empty pile is the one reason that
    // the first tap serves nothing. The same customer is served after the refill.
    ASSERT_NE(wanting(kDishCoconut), nullptr);
    for (int i = 0; i < 3; ++i) b->DeleteCocoFoods();
    const int clicks = effectPlays("ClickFood");
    pile(kPileCoconut);
    EXPECT_EQ(effectPlays("ClickFood"), clicks);
    EXPECT_EQ(effectPlays("MoveFood"), 0);
    EXPECT_EQ(b->Pile[kPileCoconut].RefillState, 0);
    h.advance(b->Pile[kPileCoconut].makeTime + 0.25);
    pile(kPileCoconut);
    EXPECT_EQ(effectPlays("MoveFood"), 1) << "served once refilled";
    EXPECT_EQ(b->Pile[kPileCoconut].stock, 2);
}

}  // namespace

// ---- the lesson ------------------------------------------------------------------------

namespace {

// Starts the venue in its lesson and walks it to a chosen point. The step numbers the tests use
// are 1 waiting for the order, 3 the cone, 5 waiting for the freeze, 7 the first serving, 9 and 10
// waiting for the departure and second order, 12 the bell, 14 the strawberry and 16 the last
// serving.
class SandbeachTeachTest : public SandbeachTest {
protected:
    PartySandbeach* startTeach() {
        LoadingStaticData.LevelId = 0;
        // The sign is saved before start(), which decides from it and from level 0 whether the
        // lesson runs.
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1);
        return start();
    }
    int step() const { return b->TeachNode->Step(); }
    // The gated kinds that answer at the current step.
    std::vector<int> openKinds() const {
        std::vector<int> open;
        // Kinds are collected in their enum order, so expected lists have to be written in that
        // order too.
        for (int kind = kGateCone; kind <= kGateOtherToppings; ++kind)
            if (b->TeachTouchStep(kind)) open.push_back(kind);
        return open;
    }
    // The customers in the level, as the seats they take.
    std::vector<int> seats() const {
        std::vector<int> taken;
        for (GamePeople* p : scene->PeopleNode)
            if (p && !p->BoolPeopleFree) taken.push_back(p->PeoplePost);
        return taken;
    }
    // Steps (at most `seconds`) until the lesson is at `wanted`.
    bool stepTo(int wanted, double seconds = 15) {
        // Steps one frame at a time, at 60 to the second, and stops on the first frame at the
        // wanted step. A lesson that has already gone past it runs out the time and returns false.
        for (int f = 0; f < seconds * 60 && step() != wanted; ++f) h.step();
        return step() == wanted;
    }
    // The lesson up to the first serving: the customer's order, the cone,
    // the ready ice cream.
    void toFirstServing() {
        ASSERT_NE(startTeach(), nullptr);
        // The first customer is sent after 4 s, so this lands just past that moment.
        h.advance(4.1);
        ASSERT_TRUE(stepTo(3));
        conePile();
        ASSERT_TRUE(stepTo(7, b->MakeTime + 0.5));
    }
    // On to the bell: the first ice cream served, the first customer gone
    // and the second one's order up.
    void toBell() {
        toFirstServing();
        maker(0);
        ASSERT_TRUE(stepTo(12));
    }
    // Two quick taps on a maker, as a trash tap would need.
    void doubleTap(int m) {
        maker(m);
        h.step();
        maker(m);
    }
};

TEST_F(SandbeachTeachTest, TheShippedTablesGiveTheFirstLevelWhatTheLessonUses) {
    // Items whose ClearLevel is 1 are open from the party's first level.
    DataReadGame tables;
    tables.ReadKitchenData(0);
    tables.ReadFoodData(0);
    for (int kitchen : {kKitchenMakers, PileKitchen(kPileCone), PileKitchen(kPileStrawberry)})
        EXPECT_EQ(tables.KitchenLevelInfo[kitchen][0][DataReadGame::SlotClearLevel], 1) << kitchen;
    for (int food : {0, 1})
        EXPECT_EQ(tables.FoodLevelInfo[food][0][DataReadGame::SlotClearLevel], 1) << food;
    EXPECT_GE(tables.KitchenLevelInfo[kKitchenMakers][0][DataReadGame::SlotNum], 2)
        << "the lesson's second ice cream is maker 1's";
}

TEST_F(SandbeachTeachTest, FourSecondsAfterTheLevelOpensTheFirstCustomerOrdersAPlainIceCream) {
    ASSERT_NE(startTeach(), nullptr);
    ASSERT_TRUE(scene->BoolTeach);
    EXPECT_NE(b->TeachNode->GetShadowLayer(), nullptr);
    EXPECT_TRUE(b->TeachNode->TeachTextBg->isVisible()) << "text 0";
    EXPECT_EQ(b->TeachNode->TeachTextLabel->getString(),
              toolkit::DictionaryText("GameTeach", "Party_Teach_0_Step_0_Language_2"));
    h.advance(3.9);
    // Checking just before and just after 4 s pins the time to within 0.2 s.
    EXPECT_TRUE(seats().empty());
    h.advance(0.2);
    EXPECT_EQ(seats(), (std::vector<int>{2})) << "walking to seat 2";
    EXPECT_FALSE(b->TeachNode->TeachTextBg->isVisible());
    EXPECT_EQ(step(), 1) << "waiting for the order";
    ASSERT_TRUE(stepTo(3));
    GamePeopleNeedFood* order = nullptr;
    for (GamePeopleNeedFood* bubble : scene->PeopleNeedFoodNode)
        if (bubble) order = bubble;
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->PeoplePost, 2);
    EXPECT_EQ(order->NeedFoodNode->NeedFoodNum, 1);
    EXPECT_EQ(order->NeedFoodNode->NeedFoodId[0], 0);
    EXPECT_NE(b->TeachNode->ShowyNode[0], nullptr) << "the order is lit";
    EXPECT_NE(b->TeachNode->CircleNode, nullptr);
}

TEST_F(SandbeachTeachTest, AtTheConeStepOnlyTheConePileAnswers) {
    ASSERT_NE(startTeach(), nullptr);
    h.advance(4.1);
    ASSERT_TRUE(stepTo(3));
    EXPECT_EQ(openKinds(), (std::vector<int>{kGateCone}));
    const int strawberries = b->Pile[kPileStrawberry].stock;
    const int biscuits = b->Pile[2].stock;
    pile(kPileStrawberry);
    pile(2);
    bell();
    // Outside the lesson this pair of taps would throw away maker 1's ready ice cream. Here the
    // gate refuses both, so not even the trash count moves.
    doubleTap(1);
    EXPECT_EQ(b->Pile[kPileStrawberry].stock, strawberries);
    EXPECT_EQ(b->Pile[2].stock, biscuits);
    EXPECT_EQ(b->BellMakerId, 0) << "the bell rang nothing";
    EXPECT_EQ(effectPlays("Lingdang"), 0);
    EXPECT_EQ(b->Maker[1].state, kFoodGood) << "maker 1 neither served nor thrown";
    EXPECT_EQ(b->Maker[1].trashCount, 0);
    EXPECT_EQ(step(), 3);
    // Maker 1 already holds the lesson's ice cream, so the cone lands on maker 0, the one served
    // first.
    conePile();
    EXPECT_EQ(b->Maker[0].state, kFoodUnripe);
    EXPECT_EQ(step(), 5) << "step 4 lit maker 0 and waits for its ice cream";
}

TEST_F(SandbeachTeachTest, AtTheFirstServingMakerOnesIceCreamServesNothing) {
    toFirstServing();
    EXPECT_EQ(openKinds(), (std::vector<int>{kGateIceCream}));
    EXPECT_NE(b->TeachNode->FingerNode, nullptr);
    maker(1);
    EXPECT_EQ(b->Maker[1].state, kFoodGood);
    EXPECT_EQ(effectPlays("MoveFood"), 0);
    EXPECT_EQ(step(), 7);
    maker(0);
    EXPECT_EQ(b->Maker[0].state, kFoodNull) << "served";
    EXPECT_EQ(effectPlays("MoveFood"), 1);
    EXPECT_EQ(step(), 9) << "step 8 sent for the second customer";
    // The second customer is set up for seat 1 with dish 1, the strawberry ice cream that maker
    // 1's cone will become.
    EXPECT_EQ(scene->TeachPeoplePost, 1);
    EXPECT_EQ(scene->TeachFoodIdFirst, 1);
    h.advance(0.5);
    EXPECT_EQ(b->TeachNode->GetShadowLayer()->getOpacity(), 0) << "the mask faded out";
}

TEST_F(SandbeachTeachTest, TheDepartureAndTheSecondOrderAreAwaitedInEitherOrder) {
    for (bool leaveFirst : {true, false}) {
        toFirstServing();
        maker(0);
        ASSERT_EQ(step(), 9);
        // The level's two events, without the frames that would bring the
        // real ones.
        scene->GameTeachSceneNextStep(!leaveFirst);
        // The argument tells the two events apart: false is the departure and true the new order.
        // Whichever comes first moves the lesson from 9 to 10, and the second one takes it on to
        // 12.
        EXPECT_EQ(step(), 10) << leaveFirst;
        EXPECT_EQ(b->TeachNode->ShowyNode[1], nullptr) << "nothing lit in between";
        scene->GameTeachSceneNextStep(leaveFirst);
        EXPECT_EQ(step(), 12) << leaveFirst;
        EXPECT_EQ(openKinds(), (std::vector<int>{kGateTrashBell}));
        EXPECT_EQ(b->TeachNode->TeachTextLabel->getString(),
                  toolkit::DictionaryText("GameTeach", "Party_Teach_0_Step_1_Language_2"));
        EXPECT_NE(b->TeachNode->ShowyNode[4], nullptr) << "the row of makers";
    }
}

TEST_F(SandbeachTeachTest, ToppingsTwoToFourNeverChangeTheLessonsIceCreams) {
    // With the marker on a ready ice cream a topping would give it a dish
    // nobody in the lesson orders.
    toFirstServing();
    // The marker stands on a ready ice cream, the very state in which a topping lands in normal
    // play, so it is the lesson's gate that keeps the toppings off.
    ASSERT_EQ(b->BellMakerId, 0);
    for (int topping = 2; topping <= kToppings; ++topping) {
        const int stock = b->Pile[topping].stock;
        pile(topping);
        EXPECT_EQ(b->Pile[topping].stock, stock) << topping;
        EXPECT_FALSE(b->Maker[0].parts[topping]) << topping;
    }
    EXPECT_EQ(b->Maker[0].IceMenuId, 0);
    maker(0);
    ASSERT_TRUE(stepTo(12));
    bell();
    ASSERT_EQ(step(), 14);
    ASSERT_EQ(b->BellMakerId, 1);
    EXPECT_EQ(openKinds(), (std::vector<int>{kGateStrawberry}));
    for (int topping = 2; topping <= kToppings; ++topping) {
        pile(topping);
        EXPECT_FALSE(b->Maker[1].parts[topping]) << topping;
    }
    // The lesson's ice cream still has no dish after the refused toppings. The strawberry then
    // gives it dish 1, the one the second customer orders.
    EXPECT_EQ(b->Maker[1].IceMenuId, -1);
    pile(kPileStrawberry);
    EXPECT_EQ(b->Maker[1].IceMenuId, 1);
    EXPECT_EQ(step(), 16);
}

TEST_F(SandbeachTeachTest, NothingMeltsAndNothingIsThrownWhileTheLessonRuns) {
    toBell();
    // The bell step asks the trash question: maker 1's ice cream, wanted by
    // nobody yet, is neither thrown away nor melted.
    h.advance(b->BadTime * 3);
    for (int i = 0; i < 2; ++i) doubleTap(1);
    EXPECT_EQ(b->Maker[1].state, kFoodGood);
    EXPECT_EQ(b->Maker[1].trashCount, 0);
    EXPECT_EQ(step(), 12);
    bell();
    pile(kPileStrawberry);
    ASSERT_EQ(step(), 16);
    h.advance(b->BadTime * 3);
    EXPECT_EQ(b->Maker[1].state, kFoodGood);
    EXPECT_EQ(b->Maker[1].IceMenuId, 1);
}

TEST_F(SandbeachTeachTest, AfterTheLastStepTheSignIsClearedAndCustomersComeThreeSecondsLater) {
    toBell();
    bell();
    pile(kPileStrawberry);
    maker(1);
    EXPECT_FALSE(b->TeachNode->Running());
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(b->BoolTeach);
    EXPECT_EQ(b->TeachNode->TeachLayer, nullptr) << "the lesson's layer is gone";
    // The value passed in is the opposite of the expected one, so falling back on it could not
    // pass: the sign must really have been saved as false.
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1));
    EXPECT_EQ(openKinds().size(), 5u) << "every element open again";
    EXPECT_TRUE(scene->isScheduled(kPeopleSpawnKey));
    // Who is in the level now, by slot and figure; a new customer is a new figure.
    auto figures = [&] {
        // Figures are compared by address because a slot can be reused: a new customer in an old
        // slot would look like the same one if slots were compared.
        std::set<const void*> in;
        for (GamePeople* p : scene->PeopleNode)
            if (p && !p->BoolPeopleFree) in.insert(p->PeopleBody);
        return in;
    };
    const std::set<const void*> before = figures();
    h.advance(2.9);
    // Customers may leave during the wait, so this asks that nobody be new, not that the set stay
    // equal.
    for (const void* f : figures()) EXPECT_EQ(before.count(f), 1u) << "nobody new before 3 s";
    // The clock is now 3.2 s past the end of the lesson, and exactly one figure missing from the
    // first set must have come in.
    h.advance(0.3);
    int fresh = 0;
    for (const void* f : figures()) fresh += before.count(f) == 0 ? 1 : 0;
    EXPECT_EQ(fresh, 1) << "the level's customers from 3 s on";
    // Level index 0 again: no lesson.
    ASSERT_NE(start(), nullptr);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_EQ(b->Maker[1].state, kFoodNull);
}

TEST_F(SandbeachTeachTest, ALevelLeftBeforeTheEndKeepsTheSignAndTeachesAgain) {
    toBell();
    // Leaves the level in the middle of the lesson. The frame after it lets the director carry out
    // the change of scene before the sign is read.
    h.director().replaceScene(engine::Scene::create());
    h.step();
    EXPECT_TRUE(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, false, 0, 0, -1));
    ASSERT_NE(start(), nullptr);
    EXPECT_TRUE(scene->BoolTeach);
    EXPECT_TRUE(b->TeachNode->Running());
    EXPECT_EQ(b->Maker[1].state, kFoodGood);
}

// Plays the lesson by tapping only where it points (the circle, else the
// finger), then the rest of the level as BeachPlayer does.
TEST_F(SandbeachTeachTest, TheLessonIsPlayedByItsPointersAndTheLevelToItsEnd) {
    ASSERT_NE(startTeach(), nullptr);
    sbtest::PrepareWholeLevel(scene);
    TeachScene_0_Party* teach = b->TeachNode;
    // Where the lesson points, in the level's space; false when nowhere.
    auto pointed = [&](engine::Vec2& at) {
        // The lesson's layer goes away when the lesson ends, so it is checked before the circle
        // and finger, whose positions are in its space.
        if (!teach->TeachLayer) return false;
        if (teach->CircleNode && teach->CircleNode->isVisible()) {
            at = teach->TeachLayer->convertToWorldSpace(teach->CircleNode->getPosition());
            return true;
        }
        if (!teach->FingerNode) return false;
        // The finger's node stands 120 to the right of and 40 below the point it shows, so the
        // offset is taken off: a node at (500, 300) points at (380, 340).
        at = teach->TeachLayer->convertToWorldSpace(teach->FingerNode->getPosition()) -
             engine::Vec2{120, -40};
        return true;
    };
    std::vector<int> tapped;  // the steps a tap was made at
    BeachPlayer player(h, scene, b);
    bool melted = false;
    int lessonFrames = 0;
    // The run ends when the game over layer appears, or after 400 s of frames so that a level that
    // gets stuck still finishes and fails the checks below.
    for (int f = 0; f < 400 * 60 && !h.scene()->getChildByTag(GameScene::kTagGameOver); ++f) {
        h.step();
        if (teach->Running()) {
            ++lessonFrames;
            // Checked on every frame of the lesson, because a melted ice cream could be gone again
            // by the end.
            for (int m = 0; m < b->MakerNum; ++m) melted |= b->Maker[m].state == kFoodBad;
            engine::Vec2 at;
            // A tap is tried every half second where the lesson points. While it waits for a
            // freeze or a customer and points nowhere, no tap is made.
            if (f % 30 == 0 && pointed(at)) {
                // Repeated taps at one step are noted once, so the list holds the steps that asked
                // for a tap, in order, however many tries each took.
                if (tapped.empty() || tapped.back() != step()) tapped.push_back(step());
                h.tap(at);
            }
        } else if (f % 6 == 0) {
            player.play();
        }
    }
    EXPECT_EQ(tapped, (std::vector<int>{3, 7, 12, 14, 16}));
    EXPECT_FALSE(melted);
    EXPECT_LT(lessonFrames, 60 * 60) << "the lesson ends within a minute";
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1));
    EXPECT_GE(player.served, 3) << "the level goes on after the lesson";
    auto* end = dynamic_cast<GameOverLayer*>(h.scene()->getChildByTag(GameScene::kTagGameOver));
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsWin());
}

}  // namespace
