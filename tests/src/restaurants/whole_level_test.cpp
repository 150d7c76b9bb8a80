// A whole level of each house played by its scripted player's taps over the
// shared frame loop: the first food is left to burn, the props come on
// midway, and the level ends won with every dish served and every customer
// gone; each house's own tallies reach their least values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GlobalRecords.h"
#include "tests/src/level/CustomerFixture.h"
#include "tests/src/restaurants/barbecue/BarbecuePlayer.h"
#include "tests/src/restaurants/biscuits/BiscuitsPlayer.h"
#include "tests/src/restaurants/cake/CakePlayer.h"
#include "tests/src/restaurants/coffee/CoffeePlayer.h"
#include "tests/src/restaurants/fruitpie/FruitpiePlayer.h"
#include "tests/src/restaurants/kebab/KebabPlayer.h"
#include "tests/src/restaurants/pizza/PizzaPlayer.h"
#include "tests/src/restaurants/sandwich/SandWichPlayer.h"
#include "tests/src/restaurants/waffle/WafflePlayer.h"
#include "tests/src/support/WholeLevel.h"

namespace {

// A house, how it is set up and played, and what its level must show
// beyond a win with every dish served.
struct HouseRow {
    const char* name;
    void (*setUp)();  // after the customer fixture's set-up
    void (*play)(engine::testing::Harness&, sbtest::WholeLevelResult&);
    int leastDishes;                                 // the customers order at least these
    std::vector<std::pair<std::string, int>> least;  // house tallies and their least values
};

void PrintTo(const HouseRow& row, std::ostream* os) {
    *os << row.name << " (at least " << row.leastDishes << " dishes";
    for (const auto& [tally, value] : row.least) *os << ", " << tally << " " << value;
    *os << ")";
}

const HouseRow kHouses[] = {
    {"Biscuits",
     sbtest::SetUpBiscuitsHouse,
     biscuits_player::PlayByTaps,
     1,
     {{"fryer elf shown", 1}}},
    {"Waffle", sbtest::SetUpWaffleHouse, waffle_player::PlayByTaps, 1, {}},
    {"Fruitpie", sbtest::SetUpFruitpieHouse, fruitpie_player::PlayByTaps, 1, {}},
    {"Cake", sbtest::SetUpCakeHouse, cake_player::PlayByTaps, 1, {}},
    {"Coffee", sbtest::SetUpCoffeeHouse, coffee_player::PlayByTaps, 1, {}},
    {"SandWich", sbtest::SetUpSandWichHouse, sandwich_player::PlayByTaps, 3, {}},
    {"Kebab", sbtest::SetUpKebabHouse, kebab_player::PlayByTaps, 1, {{"fryer elf shown", 1}}},
    {"Barbecue",
     sbtest::SetUpBarbecueHouse,
     barbecue_player::PlayByTaps,
     1,
     {{"fryer elf shown", 1},
      {"refills", 1},
      {"grill plates served", 1},
      {"wine served", 1},
      {"steak plates served", 1}}},
    {"Pizza", sbtest::SetUpPizzaHouse, pizza_player::PlayByTaps, 3, {{"stocks refilled", 1}}},
};

class HouseWholeLevelTest : public sbtest::CustomerTest,
                            public ::testing::WithParamInterface<HouseRow> {
protected:
    // The rows are registered first, so that the customer fixture keeps the
    // shipped row of house 0 to put back when the test ends.
    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        GetParam().setUp();
    }
    void TearDown() override {
        // Fingers left down are lifted and the props switched off.
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }
};

TEST_P(HouseWholeLevelTest, AWholeLevelIsPlayedByTapsOnTheKitchen) {
    const HouseRow& row = GetParam();
    sbtest::WholeLevelResult result;
    row.play(h, result);
    ASSERT_TRUE(result.played);
    ASSERT_GT(result.customers, 0);
    EXPECT_GE(result.dishes, row.leastDishes);
    RecordProperty("served", result.served);
    for (const auto& [tally, value] : result.tallies) RecordProperty(tally, value);
    for (const auto& [tally, value] : row.least) {
        const auto found = result.tallies.find(tally);
        EXPECT_GE(found == result.tallies.end() ? 0 : found->second, value) << tally;
    }
    sbtest::ExpectWholeLevelWon(h, result);
}

INSTANTIATE_TEST_SUITE_P(Houses, HouseWholeLevelTest, ::testing::ValuesIn(kHouses),
                         [](const ::testing::TestParamInfo<HouseRow>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
