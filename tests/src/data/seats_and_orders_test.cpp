/*
 * Checks two random decisions of GameLevelConfiguration: which of four seats a new customer gets,
 * and how many dishes each customer orders. ScriptedRandom supplies the draws, so it is created
 * before the call under test, and its count shows how many were used. The seat flags in config_
 * are input that the choice leaves alone, while the PeopleNeedNum list is filled by the call.
 */
#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <vector>

#include "data/GameLevelConfiguration.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

class SeatsAndOrdersTest : public GameStateFixture {
protected:
    void takeSeats(std::initializer_list<int> seats) {
        for (const int s : seats) config_.PeopleBoolPost[s] = true;
    }
    std::vector<int> counts(int n) const {
        return std::vector<int>(config_.PeopleNeedNum, config_.PeopleNeedNum + n);
    }

    GameLevelConfiguration config_;
};

struct SeatCase {
    const char* name;
    std::vector<int> taken;
    int draw;
    int seat;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatChoice : public SeatsAndOrdersTest, public ::testing::WithParamInterface<SeatCase> {};

// Seats 1 and 2 are tried first, then 0 and 3. If both seats of a pair are free, an even draw
// takes the lower one and an odd draw the higher; a single free seat is taken whatever the draw. A
// full row gives -1 without drawing.
TEST_P(SeatChoice, MiddleSeatsFirstThenTheOuterOnes) {
    const SeatCase& c = GetParam();
    for (const int s : c.taken) config_.PeopleBoolPost[s] = true;
    engine::ScriptedRandom random{c.draw};
    EXPECT_EQ(config_.BreakPeoplePost(), c.seat);
    EXPECT_EQ(random.draws(), c.seat < 0 ? 0u : 1u);
    for (int s = 0; s < 4; ++s) {  // the choice marks nothing
        EXPECT_EQ(config_.PeopleBoolPost[s],
                  std::find(c.taken.begin(), c.taken.end(), s) != c.taken.end());
    }
}

// With seats 1 and 3 free, the middle seat wins for either parity. NegativeOddDraw matters because
// -3 % 2 is -1 in C++, so a test for a remainder of 1 would treat it as even.
INSTANTIATE_TEST_SUITE_P(Table, SeatChoice,
                         ::testing::Values(SeatCase{"AllFreeEven", {}, 4, 1},
                                           SeatCase{"AllFreeOdd", {}, 7, 2},
                                           SeatCase{"OneTakenEven", {1}, 2, 2},
                                           SeatCase{"TwoTakenOdd", {2}, 3, 1},
                                           SeatCase{"MiddleTakenEven", {1, 2}, 0, 0},
                                           SeatCase{"MiddleTakenOdd", {1, 2}, 1, 3},
                                           SeatCase{"OnlyZeroFreeOdd", {1, 2, 3}, 5, 0},
                                           SeatCase{"OnlyZeroFreeEven", {1, 2, 3}, 6, 0},
                                           SeatCase{"OnlyThreeFreeEven", {0, 1, 2}, 8, 3},
                                           SeatCase{"OnlyThreeFreeOdd", {0, 1, 2}, 9, 3},
                                           SeatCase{"OneAndThreeFreeOdd", {0, 2}, 11, 1},
                                           SeatCase{"OneAndThreeFreeEven", {0, 2}, 10, 1},
                                           SeatCase{"NegativeOddDraw", {}, -3, 2},
                                           SeatCase{"AllTaken", {0, 1, 2, 3}, 1, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

// 7 dishes over 3 customers are 2 each with 1 left over, and the remainder goes to the front of
// the list.
TEST_F(SeatsAndOrdersTest, CountsAreEvenBeforeTheShuffle) {
    // Every draw j = i leaves the list in its unshuffled order.
    engine::ScriptedRandom random{0, 1, 2};
    config_.DataPeopleNeedNumCount(7, 3);
    EXPECT_EQ(counts(3), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(random.draws(), 3u);
}

// Starting from 3, 2, 2, the first swap gives 2, 2, 3, the second exchanges two equal entries and
// the third swaps an entry with itself. Partners come from the whole list, so an index before i is
// allowed.
TEST_F(SeatsAndOrdersTest, ShuffleSwapsEachEntryWithADrawnOne) {
    engine::ScriptedRandom random{2, 0, 5};  // i=0 <-> 2; i=1 <-> 0; i=2 <-> 5 mod 3 = 2
    config_.DataPeopleNeedNumCount(7, 3);
    EXPECT_EQ(counts(3), (std::vector<int>{2, 2, 3}));
}

struct CountCase {
    int total;
    int customers;
    std::vector<int> sorted;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.total << " dishes over " << c.customers << " customers";
}

class OrderCounts : public SeatsAndOrdersTest, public ::testing::WithParamInterface<CountCase> {};

// The total is held between one and three times the customers before it is split: 2 over 5 becomes
// 5, and 20 over 5 becomes 15. Sorting takes the shuffled order out of the comparison.
TEST_P(OrderCounts, TotalIsHeldToOneToThreeDishesEach) {
    const CountCase& c = GetParam();
    engine::ScriptedRandom random{7, 3, 11, 0, 4, 9};
    config_.DataPeopleNeedNumCount(c.total, c.customers);
    std::vector<int> got = counts(c.customers);
    std::sort(got.begin(), got.end(), std::greater<>());
    EXPECT_EQ(got, c.sorted);
    EXPECT_EQ(random.draws(), static_cast<size_t>(c.customers));
    EXPECT_EQ(config_.PeopleNeedNum[c.customers], 0);  // nothing past the customers
}

INSTANTIATE_TEST_SUITE_P(Table, OrderCounts,
                         ::testing::Values(CountCase{7, 3, {3, 2, 2}},
                                           CountCase{2, 5, {1, 1, 1, 1, 1}},
                                           CountCase{20, 5, {3, 3, 3, 3, 3}},
                                           CountCase{11, 4, {3, 3, 3, 2}},
                                           CountCase{-40, 2, {1, 1}}, CountCase{INT_MAX, 1, {3}}));

// The preset 2 and the unused draw show that both calls leave the list and the random source
// untouched.
TEST_F(SeatsAndOrdersTest, NoCustomersLeavesTheListAsItWas) {
    config_.PeopleNeedNum[0] = 2;
    engine::ScriptedRandom random{1};
    config_.DataPeopleNeedNumCount(9, 0);
    config_.DataPeopleNeedNumCount(9, -4);
    EXPECT_EQ(config_.PeopleNeedNum[0], 2);
    EXPECT_EQ(random.draws(), 0u);
}

// The customers are limited before the total: 1600 dishes would fit 900 customers, but 500 can
// take at most 1500. The draw of -1 must still lead to a valid list index.
TEST_F(SeatsAndOrdersTest, MoreCustomersThanTheListHoldsFillTheWholeList) {
    engine::ScriptedRandom random{-1, 12345, 499};
    engine::LogCapture log;
    config_.DataPeopleNeedNumCount(1600, 900);
    const std::vector<int> all = counts(GameLevelConfiguration::kMaxCustomers);
    EXPECT_EQ(std::accumulate(all.begin(), all.end(), 0), 1500);  // 500 customers, 3 each
    EXPECT_EQ(random.draws(), 500u);
    EXPECT_TRUE(log.contains("900 customers"));
}

}  // namespace
