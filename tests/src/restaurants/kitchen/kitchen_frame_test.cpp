// The kitchen-class frame: the cooking-slot chain's timeline, emptying a
// slot in each phase, the fryer elf, instant cook, the tutorial's ripe food,
// trash taps, the routing rule, menu prices and the count clamp.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "restaurants/kitchen/KitchenFrame.h"
#include "tests/src/support/TimedGameFixture.h"

namespace {

// Drives the shared cooking-slot code of KitchenFrame on a bare two-slot kitchen whose overrides
// only record what they are told. The fixture puts that kitchen into a live scene, and time passes
// only when a test advances the harness, so a phase can be checked just before and just after its
// moment. Slot tests go through start(), at() and the slot's state and bar. The later tests call
// trash taps, routing, prices and the clamp directly and need no cooking. Props are switched
// through the global GameInfoStateData, which the chain consults while it runs.
constexpr int kMake = 4;
constexpr int kBad = 10;
// Ripening comes 0.18 s after the make time. With a make time of 4 and a bad time of 10 the
// moments are 4.18 s ripe, 9.18 s red and 14.18 s burnt, and the tests look 0.05 s to either side
// of them.
constexpr double kRipeAt = kMake + 0.18;
constexpr double kRedAt = kRipeAt + kBad / 2.0;
constexpr double kBurntAt = kRipeAt + kBad;

// A kitchen of two cooking slots that records what the chain reports.
class ChainKitchen : public KitchenFrame {
public:
    static ChainKitchen* create() { return engine::createObject<ChainKitchen>(); }
    // Calls the Layer init directly, so no set-up of KitchenFrame's own init runs here. The slots
    // then get the two nodes the chain works on; the bar node is what hasBar() and pulsing()
    // inspect.
    bool init() override {
        if (!engine::Layer::init()) return false;
        for (KitchenCookSlot& s : slots) {
            s.clock = engine::Node::create();
            s.bar = engine::Node::create();
            addChild(s.clock);
            addChild(s.bar);
        }
        return true;
    }
    // Keeps the pair as given: (1, slot) for food that burnt and (2, element) for food thrown
    // away.
    bool ReportFailure(int kind, int index) override {
        failures.emplace_back(kind, index);
        return false;
    }
    void TeachFoodReady() override { ++teachReady; }
    // Keeps the slot number, so a test can tell both how often food turned ripe and where.
    void CookRipeLook(int, int slot) override { ripeLooks.push_back(slot); }

    // The rule lets instant cook work on this station; the instant cook test relies on that and
    // later clears the flag.
    KitchenCookRule rule{0, kMake, kBad, 0.8f, true};
    KitchenCookSlot slots[2];
    std::vector<std::pair<int, int>> failures;
    std::vector<int> ripeLooks;
    int teachReady = 0;
};

class KitchenFrameTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        // The kitchen joins the scene after the base set-up has made the harness ready, and one
        // frame is stepped before timing begins. That frame is not in now_, which does no harm
        // because only differences of now_ are used.
        kitchen = ChainKitchen::create();
        h.scene()->addChild(kitchen);
        h.step();
    }
    void TearDown() override {
        h.director().reset();
        TimedGameFixture::TearDown();
    }
    // Advances to `t` seconds after the slot was started at `start_`.
    void at(double t) {
        // Advances only the part not yet passed: at(4.13) followed by at(4.23) moves time by 0.10
        // s. Within one start the values of t must therefore rise.
        h.advance(start_ + t - now_);
        now_ = start_ + t;
    }
    void start(int slot = 0) {
        // Moves the zero point of at() to the present. There is one start_ for both slots, so at()
        // counts from whichever slot was started last.
        start_ = now_;
        kitchen->CookSlotStart(kitchen->rule, kitchen->slots, slot);
    }
    int state(int slot = 0) const { return kitchen->slots[slot].state; }
    // The bar node stays for the slot's whole life; a bar is showing when that node has children.
    bool hasBar(int slot = 0) const { return kitchen->slots[slot].bar->getChildrenCount() > 0; }
    // The red bar pulses its carrier; no other bar of the chain does.
    bool pulsing(int slot = 0) const {
        return kitchen->slots[slot].bar->getNumberOfRunningActions() > 0;
    }

    ChainKitchen* kitchen = nullptr;
    double now_ = 0;
    double start_ = 0;
};

TEST_F(KitchenFrameTest, TheChainRipensAfterMakeTimeTurnsRedHalfwayAndBurnsAtBadTime) {
    start();
    EXPECT_EQ(state(), SlotCooking);
    EXPECT_TRUE(hasBar());
    at(kRipeAt - 0.05);
    EXPECT_EQ(state(), SlotCooking);
    at(kRipeAt + 0.05);
    EXPECT_EQ(state(), SlotRipe);
    // The ripe look is asked for once, for slot 0.
    EXPECT_EQ(kitchen->ripeLooks, std::vector<int>{0});
    EXPECT_TRUE(hasBar());
    EXPECT_FALSE(pulsing());  // yellow
    at(kRedAt - 0.05);
    EXPECT_FALSE(pulsing());
    at(kRedAt + 0.05);
    EXPECT_TRUE(pulsing());  // red
    EXPECT_EQ(state(), SlotRipe);
    at(kBurntAt - 0.05);
    EXPECT_EQ(state(), SlotRipe);
    EXPECT_TRUE(kitchen->failures.empty());
    at(kBurntAt + 0.05);
    EXPECT_EQ(state(), SlotBurnt);
    EXPECT_FALSE(hasBar());
    EXPECT_EQ(kitchen->failures, (std::vector<std::pair<int, int>>{{1, 0}}));
    // Twenty seconds on there is still one report: burning is the last step and does not repeat.
    at(kBurntAt + 20);
    EXPECT_EQ(kitchen->failures.size(), 1u);
}

TEST_F(KitchenFrameTest, ASlotEmptiedInAnyPhaseNeverFiresItsPendingStep) {
    // The three moments fall in the cooking, yellow and red phases: 1 s, 5.18 s and 10.18 s after
    // the start.
    for (double emptiedAt : {1.0, kRipeAt + 1, kRedAt + 1}) {
        SCOPED_TRACE(emptiedAt);
        kitchen->failures.clear();
        kitchen->ripeLooks.clear();
        start(1);
        at(emptiedAt);
        kitchen->CookSlotEmpty(kitchen->rule, kitchen->slots, 1);
        EXPECT_EQ(state(1), SlotEmpty);
        EXPECT_FALSE(hasBar(1));
        // The count is 0 if the slot was emptied while cooking and 1 if it was already ripe, so
        // the test compares with this value and not with zero.
        const size_t looks = kitchen->ripeLooks.size();
        // At 19.18 s even the burn step would be overdue, so a step left pending would have shown
        // itself.
        at(kBurntAt + 5);
        EXPECT_EQ(state(1), SlotEmpty);
        EXPECT_EQ(kitchen->ripeLooks.size(), looks);
        EXPECT_TRUE(kitchen->failures.empty());
    }
}

TEST_F(KitchenFrameTest, TheFryerElfFromTheStartKeepsRipeFoodWithNoBar) {
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    start();
    at(kRipeAt + 0.05);
    EXPECT_EQ(state(), SlotRipe);
    // Food that cannot burn has no countdown to show, so the bar goes as the food turns ripe.
    EXPECT_FALSE(hasBar());
    at(kBurntAt + 30);
    EXPECT_EQ(state(), SlotRipe);
    EXPECT_TRUE(kitchen->failures.empty());
}

TEST_F(KitchenFrameTest, TheFryerElfSwitchedOnMidwayStopsTheChainAtItsNextStep) {
    // Switched on in the yellow phase: the red step ends the chain.
    start();
    at(kRipeAt + 1);
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    // The red step has come due, but it takes the yellow bar away and does not start the pulsing
    // one.
    at(kRedAt + 0.05);
    EXPECT_FALSE(hasBar());
    EXPECT_FALSE(pulsing());
    at(kBurntAt + 5);
    EXPECT_EQ(state(), SlotRipe);
    // Switched on in the red phase: the burn step ends it.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
    // The slot still holds ripe food from the first half. It is emptied, with the elf off again,
    // so that the second run can reach the red phase.
    kitchen->CookSlotEmpty(kitchen->rule, kitchen->slots, 0);
    start();
    at(kRedAt + 1);
    EXPECT_TRUE(pulsing());
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    at(kBurntAt + 0.05);
    EXPECT_EQ(state(), SlotRipe);
    EXPECT_FALSE(hasBar());
    EXPECT_TRUE(kitchen->failures.empty());
}

TEST_F(KitchenFrameTest, InstantCookRipensAtOnceAndTheYellowAndRedPhasesStillRun) {
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    start();
    EXPECT_EQ(state(), SlotRipe);
    // The later phases count from the start itself here, without the 4.18 s of cooking: red by
    // 5.05 s and burnt by 10.05 s.
    at(kBad / 2.0 + 0.05);
    EXPECT_TRUE(pulsing());
    at(kBad + 0.05);
    EXPECT_EQ(state(), SlotBurnt);
    // A station the prop does not cover cooks as usual.
    kitchen->CookSlotEmpty(kitchen->rule, kitchen->slots, 0);
    // The prop stays on; only the station's rule changes, and that alone brings the cooking phase
    // back.
    kitchen->rule.instantCook = false;
    start();
    EXPECT_EQ(state(), SlotCooking);
}

TEST_F(KitchenFrameTest, DuringATutorialRipeFoodSignalsTheLessonAndNeverBurns) {
    kitchen->BoolTeach = true;
    start();
    at(kRipeAt + 0.05);
    EXPECT_EQ(state(), SlotRipe);
    // The lesson is told once, at the moment of ripening, and no countdown bar follows.
    EXPECT_EQ(kitchen->teachReady, 1);
    EXPECT_FALSE(hasBar());
    at(kBurntAt + 60);
    EXPECT_EQ(state(), SlotRipe);
    EXPECT_TRUE(kitchen->failures.empty());
}

TEST_F(KitchenFrameTest, TrashTapsMustFollowEachOtherWithinTheResetTime) {
    struct Case {
        int taps;                  // GameComData.TrashClickNum
        std::vector<double> gaps;  // seconds before each further tap
        bool thrown;
    };
    // The reset time runs anew from each tap. Gaps of 0.15 and 0.2 s add up to 0.35 s and still
    // throw, although a single gap of 0.3 s is too long. A gap of 0.25 s already breaks the
    // series.
    const Case cases[] = {
        {2, {0.2}, true},        {2, {0.3}, false},      {3, {0.15, 0.2}, true},
        {3, {0.2, 0.25}, false}, {3, {0.5, 0.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.gaps));
        GameComData.TrashClickNum = c.taps;
        kitchen->failures.clear();
        // The count lives with the caller and TrashTap changes it by reference, both at once and
        // later when the reset time runs out.
        int counter = 0;
        bool thrown = kitchen->TrashTap(counter, 6);
        for (double gap : c.gaps) {
            h.advance(gap);
            // The tap stands before the || so that it is made even when an earlier one has already
            // thrown the food away.
            thrown = kitchen->TrashTap(counter, 6) || thrown;
        }
        EXPECT_EQ(thrown, c.thrown);
        EXPECT_EQ(kitchen->failures.size(), c.thrown ? 1u : 0u);
        if (c.thrown) {
            EXPECT_EQ(kitchen->failures[0], std::make_pair(2, 6));
        }
        // Lets the pending reset run while counter still exists, and shows that the count returns
        // to zero after a throw as well as after a broken series.
        h.advance(1);
        EXPECT_EQ(counter, 0);
    }
}

TEST_F(KitchenFrameTest, AfterAThrowTheNextFoodThereNeedsItsOwnTaps) {
    GameComData.TrashClickNum = 2;
    int counter = 0;
    kitchen->TrashTap(counter, 4);
    EXPECT_TRUE(kitchen->TrashTap(counter, 4));
    h.advance(0.1);  // new food put there while the reset is pending
    // A count left over from the throw would make this single tap throw the new food away too.
    EXPECT_FALSE(kitchen->TrashTap(counter, 4));
    EXPECT_EQ(kitchen->failures.size(), 1u);
    // The last tap's reset still refers to the local counter, so it has to run before the test
    // returns.
    h.advance(1);
}

TEST_F(KitchenFrameTest, TheFirstStationThatActsEndsTheWholeEvent) {
    struct Router {
        std::vector<std::pair<int, int>> tried;  // (station, touch x)
        // Only station 1 acts, and only on a touch whose x is 1; x serves as the touch's name in
        // the record.
        bool acts[3] = {false, true, false};
        // Notes the attempt before answering, so refusals appear in the record as well.
        bool station(int s, engine::Vec2 p) {
            tried.emplace_back(s, static_cast<int>(p.x));
            return acts[s] && p.x == 1;
        }
        // A row holds a plain member pointer that takes just the touch, so each station needs a
        // function of its own to supply its number.
        bool s0(engine::Vec2 p) { return station(0, p); }
        bool s1(engine::Vec2 p) { return station(1, p); }
        bool s2(engine::Vec2 p) { return station(2, p); }
    };
    const KitchenFrame::RouteRow<Router> rows[] = {
        {-1, &Router::s0}, {5, &Router::s1}, {-1, &Router::s2}};
    auto open = [](int, engine::Vec2) { return true; };
    // The first touch acts at station 1: the second touch is never tried.
    Router first;
    KitchenFrame::RouteTouches(&first, rows, 3, {{1, 0}, {2, 0}}, open);
    EXPECT_EQ(first.tried, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    // A first touch that nothing takes goes down every station, then the next.
    Router second;
    // Touch 2 is refused by three stations, then touch 1 is refused by station 0 and taken by
    // station 1, which makes five attempts.
    KitchenFrame::RouteTouches(&second, rows, 3, {{2, 0}, {1, 0}}, open);
    EXPECT_EQ(second.tried,
              (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}}));
    // A shut gate skips its station.
    Router gated;
    // Station 1 would have acted on this touch. With its gate shut the touch goes on to station 2.
    KitchenFrame::RouteTouches(&gated, rows, 3, {{1, 0}},
                               [](int gate, engine::Vec2) { return gate != 5; });
    EXPECT_EQ(gated.tried, (std::vector<std::pair<int, int>>{{0, 1}, {2, 1}}));
}

TEST_F(KitchenFrameTest, ADishPriceIsTheSumOfItsFoodsOncePerOccurrence) {
    kitchen->FoodInfo[0][DataReadGame::SlotGamePrice] = 3;
    kitchen->FoodInfo[1][DataReadGame::SlotGamePrice] = 10;
    // A row is the dish, the number of its foods and the foods. Dish 4 holds food 0 once and food
    // 1 twice: 3 + 10 + 10 = 23.
    const KitchenMenuDish menu[] = {{2, 1, {1}}, {4, 3, {0, 1, 1}}};
    // Cleared first so that a price left from elsewhere cannot pass for the result.
    GameScaneData.FoodPrice[2] = 0;
    GameScaneData.FoodPrice[4] = 0;
    kitchen->ReadMenuFoodsPriceInit(menu, 2);
    EXPECT_EQ(GameScaneData.FoodPrice[2], 10);
    EXPECT_EQ(GameScaneData.FoodPrice[4], 23);
}

TEST_F(KitchenFrameTest, CountsOutsideTheirArraysAreClamped) {
    struct Case {
        int num, limit, want;
    };
    // Both ends are allowed: 0 and the limit itself come back unchanged, 9 drops to 4 and -2 rises
    // to 0.
    for (const Case& c :
         {Case{0, 4, 0}, Case{4, 4, 4}, Case{9, 4, 4}, Case{-2, 3, 0}, Case{3, 3, 3}}) {
        // Made anew for every case, so a message from an earlier clamp is not counted for this
        // one.
        engine::LogCapture logs;
        EXPECT_EQ(KitchenFrame::ClampCount("oven", c.num, c.limit), c.want) << c.num;
        // The log must speak exactly when the count was changed.
        EXPECT_EQ(logs.contains("oven count"), c.num != c.want) << c.num;
    }
}

}  // namespace
