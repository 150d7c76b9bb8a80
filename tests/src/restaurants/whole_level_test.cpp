// A whole level of each house and party venue played by its scripted
// player's taps over the shared frame loop. In a house the first food is
// left to burn, the props come on midway, and the level ends won with every
// dish served and every customer gone; a venue's level runs on its clock
// and is won by the dishes served. Each row's figures (the dishes ordered,
// the dishes served, its own tallies) reach their least values.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GlobalRecords.h"
#include "tests/src/level/CustomerFixture.h"
#include "tests/src/party/beach/BeachPlayer.h"
#include "tests/src/party/snowfield/SnowPlayer.h"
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

// What a level must end with: a house's win with every dish served, or a
// venue's on its clock with every serving tap counted.
enum class Goal { EveryDishServed, TargetCountsServings };

// A house or venue, how it is set up and played, what its level must end
// with, and the least values of its figures.
struct WholeLevelRow {
    const char* name;
    void (*setUp)();  // after the customer fixture's set-up
    void (*play)(engine::testing::Harness&, sbtest::WholeLevelResult&);
    Goal goal;
    std::vector<std::pair<std::string, int>> least;  // "dishes", "served" or a tally
};

void PrintTo(const WholeLevelRow& row, std::ostream* os) {
    *os << row.name
        << (row.goal == Goal::EveryDishServed ? " (every dish served" : " (on its clock");
    for (const auto& [figure, value] : row.least) *os << ", " << figure << " >= " << value;
    *os << ")";
}

constexpr Goal kHouse = Goal::EveryDishServed;
constexpr Goal kVenue = Goal::TargetCountsServings;

const WholeLevelRow kRows[] = {
    {"Biscuits",
     sbtest::SetUpBiscuitsHouse,
     biscuits_player::PlayByTaps,
     kHouse,
     {{"fryer elf shown", 1}}},
    {"Waffle", sbtest::SetUpWaffleHouse, waffle_player::PlayByTaps, kHouse, {}},
    {"Fruitpie", sbtest::SetUpFruitpieHouse, fruitpie_player::PlayByTaps, kHouse, {}},
    {"Cake", sbtest::SetUpCakeHouse, cake_player::PlayByTaps, kHouse, {}},
    {"Coffee", sbtest::SetUpCoffeeHouse, coffee_player::PlayByTaps, kHouse, {}},
    {"SandWich", sbtest::SetUpSandWichHouse, sandwich_player::PlayByTaps, kHouse, {{"dishes", 3}}},
    {"Kebab", sbtest::SetUpKebabHouse, kebab_player::PlayByTaps, kHouse, {{"fryer elf shown", 1}}},
    {"Barbecue",
     sbtest::SetUpBarbecueHouse,
     barbecue_player::PlayByTaps,
     kHouse,
     {{"fryer elf shown", 1},
      {"refills", 1},
      {"grill plates served", 1},
      {"wine served", 1},
      {"steak plates served", 1}}},
    {"Pizza",
     sbtest::SetUpPizzaHouse,
     pizza_player::PlayByTaps,
     kHouse,
     {{"dishes", 3}, {"stocks refilled", 1}}},
    {"Beach", sbtest::SetUpBeachVenue, beach_player::PlayByTaps, kVenue, {{"served", 5}}},
    {"BeachWithTheStoveAndDrinks",
     sbtest::SetUpBeachVenue,
     beach_player::PlayWithTheStoveAndDrinks,
     kVenue,
     {{"sausage plates served", 1}, {"drinks served", 1}}},
    {"Snowfield", sbtest::SetUpSnowfieldVenue, snow_player::PlayByTaps, kVenue, {{"served", 5}}},
};

class WholeLevelByTapsTest : public sbtest::CustomerTest,
                             public ::testing::WithParamInterface<WholeLevelRow> {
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

TEST_P(WholeLevelByTapsTest, AWholeLevelIsPlayedAndWon) {
    const WholeLevelRow& row = GetParam();
    sbtest::WholeLevelResult result;
    row.play(h, result);
    ASSERT_TRUE(result.played);
    ASSERT_GT(result.customers, 0);
    std::map<std::string, int> figures = result.tallies;
    figures["dishes"] = result.dishes;
    figures["served"] = result.served;
    for (const auto& [figure, value] : figures) RecordProperty(figure, value);
    for (const auto& [figure, value] : row.least) {
        const auto found = figures.find(figure);
        EXPECT_GE(found == figures.end() ? 0 : found->second, value) << figure;
    }
    if (row.goal == Goal::EveryDishServed)
        sbtest::ExpectWholeLevelWon(h, result);
    else
        sbtest::ExpectTimedLevelWon(h, result);
}

INSTANTIATE_TEST_SUITE_P(HousesAndVenues, WholeLevelByTapsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<WholeLevelRow>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
