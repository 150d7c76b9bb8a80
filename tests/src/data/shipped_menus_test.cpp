// The game's own sample tables against the menus: on every level, played in
// order, each dish on the menu and each dish the venue's order picker hands
// its customers can be made from the foods (and, where the layout names a
// food's station, the kitchens) the tables have opened by then, and each of
// those stations open by then serves a dish the picker hands out.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataHouseGoodsInfo.h"
#include "data/DataReadGame.h"
#include "data/GlobalRecords.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "party/beach/BeachLayout.h"
#include "party/beach/BeachStoveLayout.h"
#include "party/snowfield/SnowLayout.h"
#include "restaurants/barbecue/BarbecueLayout.h"
#include "restaurants/biscuits/BiscuitsLayout.h"
#include "restaurants/cake/CakeLayout.h"
#include "restaurants/coffee/CoffeeLayout.h"
#include "restaurants/fruitpie/FruitpieLayout.h"
#include "restaurants/kebab/KebabLayout.h"
#include "restaurants/pizza/PizzaLayout.h"
#include "restaurants/sandwich/SandWichLayout.h"
#include "restaurants/waffle/WaffleLayout.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

// What a dish takes: its foods and the kitchens of the stations it passes.
// No foods: the restaurant has no such dish.
struct Recipe {
    std::vector<int> foods;
    std::vector<int> kitchens;
};

template <std::size_t Rows, std::size_t Columns>
Recipe fromRows(const int (&rows)[Rows][Columns], int dish) {
    Recipe r;
    if (dish < 0 || dish >= static_cast<int>(Rows)) return r;
    for (const int food : rows[dish]) {
        if (food < 0) break;
        r.foods.push_back(food);
    }
    return r;
}

template <typename Menu>
Recipe fromMenu(const Menu& menu, int dish) {
    Recipe r;
    for (const KitchenMenuDish& d : menu) {
        if (d.dish == dish) r.foods.assign(d.foods, d.foods + d.foodCount);
    }
    return r;
}

Recipe biscuitsDish(int dish) {
    if (dish == biscuits::kDishDrink) return {{biscuits::kFoodDrink}, {}};
    for (const biscuits::DishRule& rule : biscuits::kDishRules) {
        if (rule.dish != dish) continue;
        Recipe r{{biscuits::kFoodBiscuit}, {}};
        if (rule.first >= 0) r.foods.push_back(rule.first);
        if (rule.second >= 0) r.foods.push_back(rule.second);
        return r;
    }
    return {};
}

// The beach's cone goes through the makers and its pile, a topping or the
// coconut through its pile, the sausage through its pile, plates and stove.
Recipe beachDish(int dish) {
    Recipe r = fromRows(beach::kDishFoods, dish);
    for (const int food : r.foods) {
        if (food == beach::kPileCone) r.kitchens.push_back(beach::kKitchenMakers);
        if (food <= beach::kPileCoconut) r.kitchens.push_back(beach::PileKitchen(food));
        if (food == beach::kFoodSausage) {
            r.kitchens.insert(r.kitchens.end(),
                              {beach::PileKitchen(beach::kPileSausage),
                               beach::kKitchenSausagePlates, beach::kKitchenStove});
        }
    }
    return r;
}

// The snowfield's main foods ripen in the ovens; a side is cut at the side
// order and kept in its own vessel.
Recipe snowDish(int dish) {
    Recipe r = fromRows(snow::kDishFoods, dish);
    for (const int food : r.foods) {
        if (food >= snow::kFoodMain && food < snow::kFoodMain + snow::kGroup) {
            r.kitchens.push_back(snow::kKitchenOvens);
        }
        if (food >= snow::kFoodSide && food < snow::kFoodSide + snow::kSides) {
            r.kitchens.push_back(snow::kKitchenSideOrder);
            r.kitchens.push_back(snow::kKitchenVessel + food - snow::kFoodSide);
        }
    }
    return r;
}

// The kebab's grill foods cook on the grill, the beer is drawn from the
// bucket into a glass and the pumpkin bakes in an oven from its place.
Recipe kebabDish(int dish) {
    Recipe r = fromMenu(kebab::kMenu, dish);
    for (const int food : r.foods) {
        if (food < kebab::kGrillFoods) r.kitchens.push_back(kebab::kKitchenGrill);
        if (food == kebab::kFoodBeer) {
            r.kitchens.insert(r.kitchens.end(), {kebab::kKitchenGlasses, kebab::kKitchenBucket});
        }
        if (food == kebab::kFoodPumpkin) {
            r.kitchens.insert(r.kitchens.end(), {kebab::kKitchenPlaces, kebab::kKitchenOvens});
        }
    }
    return r;
}

// A pizza's slices are baked, cut and kept in their kind's vessel; chili,
// shrimp, cups and dusts come from their refill stocks.
Recipe pizzaDish(int dish) {
    Recipe r = fromMenu(pizza::kMenu, dish);
    const auto stock = [&r](int item) { r.kitchens.push_back(pizza::kKitchenItem0 + item); };
    for (const int food : r.foods) {
        if (food < pizza::kKinds) {
            r.kitchens.insert(r.kitchens.end(), {pizza::kKitchenOvens, pizza::kKitchenBoard,
                                                 pizza::kKitchenVessel0 + food});
        }
        if (food == pizza::kFoodChili) stock(pizza::kItemChili);
        if (food == pizza::kFoodShrimp) stock(pizza::kItemShrimp);
        if (food >= pizza::kFoodCup0 && food < pizza::kFoodCup0 + pizza::kKinds) {
            stock(pizza::kItemCups);
        }
        if (food >= pizza::kFoodDust0 && food < pizza::kFoodDust0 + pizza::kKinds) {
            stock(pizza::kItemDust0 + food - pizza::kFoodDust0);
        }
    }
    return r;
}

// The stations the other houses' layouts name for a food: food -> kitchens.
using Stations = std::map<int, std::vector<int>>;

Recipe withStations(Recipe r, const Stations& stations) {
    for (const int food : std::vector<int>(r.foods)) {
        const auto found = stations.find(food);
        if (found == stations.end()) continue;
        r.kitchens.insert(r.kitchens.end(), found->second.begin(), found->second.end());
    }
    return r;
}

const Stations kBiscuitsStations = {
    {biscuits::kFoodBiscuit, {biscuits::kKitchenOven, biscuits::kKitchenPlates}},
    {biscuits::kFoodDrink, {biscuits::kKitchenDrinks}}};
const Stations kWaffleStations = {
    {waffle::kFoodRoundWaffle, {waffle::kKitchenRoundIron, waffle::kRoundPlates.kitchen}},
    {waffle::kFoodSquareWaffle, {waffle::kKitchenSquareIron, waffle::kSquarePlates.kitchen}},
    {waffle::kDishFoods[waffle::kDishDrink][0], {waffle::kKitchenDrinks}}};
const Stations kFruitpieStations = {
    {fruitpie::kFoodIceCream, {fruitpie::kKitchenBowls}},
    {fruitpie::kFoodPineapple, {fruitpie::kKitchenCutter}},
    {fruitpie::kDishFoods[fruitpie::kDishDrink][0], {fruitpie::kKitchenDrinks}}};
const Stations kCakeStations = {
    {cake::kFoodDonut, {cake::kKitchenDonutOven, cake::kDonutPlates.kitchen}},
    {cake::kFoodCake, {cake::kKitchenCakeOven, cake::kCakePlates.kitchen}},
    {cake::kFoodDrink, {cake::kKitchenDrinks}},
    {cake::kFoodDessert, {cake::kKitchenDessert}}};
const Stations kCoffeeStations = {
    {coffee::kFoodCocoa, {coffee::kKitchenCocoa}},
    {coffee::kFoodIce, {coffee::kKitchenIceMaker, coffee::kKitchenIceVessels}},
    {coffee::kFoodDessert, {coffee::kKitchenDessert}},
    {coffee::kFoodBread, {coffee::kKitchenBread}}};
const Stations kSandWichStations = {
    {sandwich::kFoodBurritoBase, {sandwich::kKitchenStove, sandwich::kKitchenBurrito}},
    {sandwich::kFoodSandwichBase, {sandwich::kKitchenStove, sandwich::kKitchenSandwich}}};
const Stations kBarbecueStations = {
    {barbecue::kFoodMeat,
     {barbecue::kKitchenGrill, barbecue::kKitchenHold, barbecue::kKitchenMeatPile}},
    {barbecue::kFoodWine, {barbecue::kKitchenWine, barbecue::kKitchenGlasses}},
    {barbecue::kFoodSteak, {barbecue::kKitchenSteakOven}},
    // The side and garnish piles are piles of their food's number, fed by
    // the kitchen the pile table names.
    {1, {barbecue::kPile[1].kitchen}},
    {2, {barbecue::kPile[2].kitchen}},
    {3, {barbecue::kPile[3].kitchen}},
    {barbecue::kFoodGarnishA, {barbecue::kPile[barbecue::kFoodGarnishA].kitchen}},
    {barbecue::kFoodGarnishB, {barbecue::kPile[barbecue::kFoodGarnishB].kitchen}}};

Recipe houseDish(int house, int dish) {
    switch (house) {
        case 0: return withStations(biscuitsDish(dish), kBiscuitsStations);
        case 1: return withStations(fromRows(waffle::kDishFoods, dish), kWaffleStations);
        case 2: return withStations(fromRows(fruitpie::kDishFoods, dish), kFruitpieStations);
        case 3: return withStations(fromRows(cake::kDishFoods, dish), kCakeStations);
        case 4: return withStations(fromRows(coffee::kDishFoods, dish), kCoffeeStations);
        case 5: return withStations(fromMenu(sandwich::SandWichMenuFoods, dish), kSandWichStations);
        case 6: return kebabDish(dish);
        case 7: return withStations(fromRows(barbecue::BarbecueMenuFoods, dish), kBarbecueStations);
        case 8: return pizzaDish(dish);
        default: return {};
    }
}

// Orders drawn per level: enough for every rule's clauses to come up.
constexpr int kDraws = 400;
constexpr int kHighestDish = 100;

// A fixed linear congruential sequence, so each run draws the same orders.
class SeededRandom : public engine::RandomSource {
public:
    SeededRandom() { engine::setRandomSource(this); }
    ~SeededRandom() override { engine::setRandomSource(nullptr); }
    int next() override {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & 0x7fff);
    }
    void seed(unsigned seed) override { state_ = seed; }

private:
    unsigned state_ = 1;
};

// Stations open before any order passes them, by venue and kitchen, with the
// first level where it shows. The pizza picker has a rule only for two open
// kinds and hands out food 0 (pizza 0 on its own) for any other count: until
// the cups open the second kind at 13, no customer orders pizzas 1 and 2,
// chili or shrimp, so their slice vessels and stocks stand unused.
struct IdleStation {
    const char* venue;
    int kitchen;
    const char* from;
};
constexpr IdleStation kIdleStations[] = {
    {"Pizza", 3, "level 3"},
    {"Pizza", 4, "level 5"},
    {"Pizza", 5, "level 7"},
    {"Pizza", 6, "level 9"},
};

struct Venue {
    const char* name;
    bool party;
    int owner;
    int levels;
};

void PrintTo(const Venue& v, std::ostream* os) {
    *os << v.name;
}

// The ordinary levels of each house and the forty of a party's cycle.
const Venue kVenues[] = {
    {"Biscuits", false, 0, 15}, {"Waffle", false, 1, 30},   {"Fruitpie", false, 2, 40},
    {"Cake", false, 3, 40},     {"Coffee", false, 4, 40},   {"SandWich", false, 5, 40},
    {"Kebab", false, 6, 40},    {"Barbecue", false, 7, 40}, {"Pizza", false, 8, 40},
    {"Sandbeach", true, 0, 40}, {"Snowfield", true, 1, 40},
};

// A party's award levels while its cycles are played: the first cycle, the
// second (its first two slots the pink and battle ones) and the final state
// of four slots. Each opens the goods of every level reached in the first.
struct Cycle {
    int award;
    int levels;  // 0: the venue's
};
constexpr Cycle kPartyCycles[] = {{0, 0}, {4, 0}, {-1, 4}};

class ShippedMenus : public GameStateFixture, public ::testing::WithParamInterface<Venue> {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        useShippedAssets();
        const Venue& v = GetParam();
        LoadingStaticData.BoolParty = v.party;
        tables_.ReadFoodData(v.owner);
        tables_.ReadKitchenData(v.owner);
        foods_ = DataHouseGoodsInfo::GetSceneFoodsMaxNum(v.owner, v.party);
        kitchens_ = DataHouseGoodsInfo::GetSceneKitchenMaxNum(v.owner, v.party);
        for (int dish = 0; dish < kHighestDish; ++dish) {
            const Recipe r = recipe(dish);
            stations_.insert(r.kitchens.begin(), r.kitchens.end());
        }
    }

    Recipe recipe(int dish) const {
        const Venue& v = GetParam();
        if (!v.party) return houseDish(v.owner, dish);
        return v.owner == 0 ? beachDish(dish) : snowDish(dish);
    }

    int foodOpens(int food) const {
        return tables_.FoodLevelInfo[food][0][DataReadGame::SlotClearLevel];
    }
    int kitchenOpens(int kitchen) const {
        return tables_.KitchenLevelInfo[kitchen][0][DataReadGame::SlotClearLevel];
    }

    // Opens the foods the goods panel has opened once `reach` levels are
    // reached, builds the menu and notes each dish that cannot be made.
    void checkMenu(int reach, const std::string& where) {
        const Venue& v = GetParam();
        bool* flags = v.party ? GameInfoStateData.PartyFoodBoolClear[v.owner]
                              : GameInfoStateData.FoodBoolClear[v.owner];
        for (int f = 0; f < foods_; ++f) flags[f] = foodOpens(f) <= reach;
        DataHouseGoodsInfo goods;
        goods.ReadPeopleKindMenuNeedFood(v.owner);
        for (int k = 0; k < kMenuKindCount; ++k) {
            for (int i = 0; i < GameInfoStateData.MenuKindNum[k]; ++i) {
                checkDish(GameInfoStateData.MenuKindFoodId[k][i], reach, where);
            }
        }
        drawOrders(reach, where);
    }

    // Draws the level's orders from the venue's picker, as its customers
    // get them: each can be made, and the stations it passes serve the level.
    void drawOrders(int reach, const std::string& where) {
        const Venue& v = GetParam();
        SeededRandom random;
        for (int i = 0; i < kDraws; ++i) {
            const int dish = GameFoodMenuMoveCom::RandFoodsIdOf(v.party, v.owner);
            demand(dish, reach, where);
        }
    }

    // Notes each food and kitchen `dish` needs that `reach` has not opened.
    Recipe checkDish(int dish, int reach, const std::string& where) {
        const Recipe r = recipe(dish);
        if (r.foods.empty()) note(dish, "has no recipe", where);
        for (const int f : r.foods) {
            if (f >= foods_ || foodOpens(f) > reach) {
                note(dish, "needs food " + std::to_string(f), where);
            }
        }
        for (const int kitchen : r.kitchens) {
            if (kitchen >= kitchens_ || kitchenOpens(kitchen) > reach) {
                note(dish, "needs kitchen " + std::to_string(kitchen), where);
            }
        }
        return r;
    }

    // A dish the level wants made: it can be made by `reach`, and the
    // stations it passes serve the level.
    void demand(int dish, int reach, const std::string& where) {
        const Recipe r = checkDish(dish, reach, where);
        used_.insert(r.kitchens.begin(), r.kitchens.end());
    }

    // Notes each station open at `reach` that no order drawn since the last
    // call passes.
    void checkStations(int reach, const std::string& where) {
        const Venue& v = GetParam();
        for (const int kitchen : stations_) {
            if (kitchen >= kitchens_ || kitchenOpens(kitchen) > reach || used_.count(kitchen))
                continue;
            const std::string fault = "kitchen " + std::to_string(kitchen) + " serves no order";
            const bool known = std::any_of(
                std::begin(kIdleStations), std::end(kIdleStations), [&](const IdleStation& s) {
                    return v.name == std::string(s.venue) && s.kitchen == kitchen;
                });
            if (known) {
                knownSeen_.emplace(kitchen, where);  // keeps the first
            } else {
                faults_.emplace(fault, where);
            }
        }
        used_.clear();
    }

    // Keeps the first level where each fault shows.
    void note(int dish, const std::string& what, const std::string& where) {
        faults_.emplace("dish " + std::to_string(dish) + " " + what, where);
    }

    // A station listed as idle that no longer is wants its line removed;
    // one idle from another level wants its line mended.
    void expectKnownIdleStationsMet() const {
        const Venue& v = GetParam();
        for (const IdleStation& s : kIdleStations) {
            if (v.name != std::string(s.venue)) continue;
            const auto seen = knownSeen_.find(s.kitchen);
            if (seen == knownSeen_.end()) {
                ADD_FAILURE() << v.name << " kitchen " << s.kitchen
                              << " serves its orders now: drop its line";
                continue;
            }
            const std::string& first = seen->second;
            EXPECT_TRUE(first == s.from || first.find(std::string(s.from) + " ") == 0 ||
                        first.find(" " + std::string(s.from) + " ") != std::string::npos)
                << v.name << " kitchen " << s.kitchen << " is idle first at " << first;
        }
    }

    std::string faults() const {
        std::ostringstream out;
        for (const auto& [fault, where] : faults_) out << "\n  " << fault << ", first at " << where;
        return out.str();
    }

    DataReadGame tables_;
    int foods_ = 0;
    int kitchens_ = 0;
    std::set<int> stations_;                // the kitchens some dish of the venue passes
    std::set<int> used_;                    // the kitchens the orders drawn so far pass
    std::map<int, std::string> knownSeen_;  // idle stations of kIdleStations: first level
    std::map<std::string, std::string> faults_;
};

TEST_P(ShippedMenus, EveryOfferedDishCanBeMadeOnEveryLevelPlayedInOrder) {
    const Venue& v = GetParam();
    if (!v.party) {
        // A house's level popup opens the goods of every level reached: the
        // levels won and the next one, the one about to be played. The first
        // house's first level counts as reached; the first popup of another
        // house reaches none and opens the goods of unlock level 0.
        for (int level = 0; level < v.levels; ++level) {
            LoadingStaticData.LevelId = level;
            const int reach = level > 0 || v.owner == 0 ? level + 1 : 0;
            const std::string where = "level " + std::to_string(level);
            checkMenu(reach, where);
            checkStations(reach, where);
        }
        EXPECT_TRUE(faults_.empty()) << v.name << faults();
        expectKnownIdleStationsMet();
        return;
    }
    // A party counts the level being played as reached; some of the
    // snowfield's dishes differ by day and night.
    engine::ManualClock clock;
    engine::ScopedDeviceClock useClock{clock};
    DataStaticMap.MapId = v.owner;
    for (const Cycle& c : kPartyCycles) {
        GameInfoStateData.PartyAwardLevel[v.owner] = c.award;
        const int levels = c.levels > 0 ? c.levels : v.levels;
        for (int level = 0; level < levels; ++level) {
            LoadingStaticData.LevelId = level;
            const int reach = c.award == 0 ? level + 1 : v.levels;
            const std::string where = "award " + std::to_string(c.award) + " level " +
                                      std::to_string(level) + " (stage " +
                                      std::to_string(DataHouseGoodsInfo::PartyLevelStage()) + ")";
            for (const int hour : {12, 0}) {
                clock.setSeconds(hour * 3600);
                const std::string when = where + (hour == 12 ? " by day" : " by night");
                checkMenu(reach, when);
                // The snowfield's pet eats its dish of the time of day on
                // every level.
                if (v.owner == 1) {
                    demand(hour == 12 ? snow::kPetDishDay : snow::kPetDishNight, reach, when);
                }
            }
            // A station serves the level when its dishes are ordered by day
            // or by night.
            checkStations(reach, where);
        }
    }
    EXPECT_TRUE(faults_.empty()) << v.name << faults();
    expectKnownIdleStationsMet();
}

INSTANTIATE_TEST_SUITE_P(Venues, ShippedMenus, ::testing::ValuesIn(kVenues),
                         [](const ::testing::TestParamInfo<Venue>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
