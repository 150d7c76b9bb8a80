// The order pickers: the kind sequences of the rotation pickers, the
// weighted pickers under scripted rolls, and the guards for empty lists.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using Com = GameFoodMenuMoveCom;
using Picker = int (*)();

// Kind k's list holds the food ids 100 k, 100 k + 1, ...
constexpr int kKindStride = 100;

class OrderPickersTest : public sbtest::GameStateFixture {
protected:
    // A fresh level whose open kinds have the given list lengths.
    static void openKinds(std::initializer_list<int> lengths) {
        GlobalDataSave::InitNeedMenuData();
        int kind = 0;
        for (const int length : lengths) {
            GlobalDataSave::NeedMenuAddSumKind();
            for (int j = 0; j < length; ++j) {
                GlobalDataSave::NeedMenuKindNeedId(kind, kind * kKindStride + j);
            }
            ++kind;
        }
    }

    // The kinds of n successive dishes (a fixed food id shows as -100 - id).
    static std::vector<int> kindsOf(Picker picker, int n) {
        std::vector<int> kinds;
        for (int i = 0; i < n; ++i) {
            const int food = picker();
            kinds.push_back(food >= 0 && food % kKindStride == 0 ? food / kKindStride
                                                                 : -kKindStride - food);
        }
        return kinds;
    }
};

struct RotationCase {
    const char* name;
    Picker picker;
    int openKinds;
    std::vector<int> kinds;
};

TEST_F(OrderPickersTest, RotationPickersRepeatTheirKindSequences) {
    const RotationCase cases[] = {
        {"biscuits 1", Com::BiscuitsRandFoodsId, 1, {0, 0, 0, 0, 0, 0}},
        {"biscuits 2", Com::BiscuitsRandFoodsId, 2, {0, 0, 1, 0, 0, 1}},
        {"waffle 2", Com::WaffleRandFoodsId, 2, {0, 2, 0, 2}},
        {"waffle 3", Com::WaffleRandFoodsId, 3, {0, 1, 2, 0, 1, 2}},
        {"fruitpie 3", Com::FruitpieRandFoodsId, 3, {0, 1, 2, 0, 1, 2}},
        {"waffle 1", Com::WaffleRandFoodsId, 1, {0, 0, 0}},
        {"cake 2", Com::RandFoodsIdCake, 2, {0, 3, 0, 3}},
        {"cake 3", Com::RandFoodsIdCake, 3, {0, 1, 3, 0, 1, 3}},
        {"cake 4", Com::RandFoodsIdCake, 4, {0, 1, 2, 0, 1, 3, 0, 1, 2, 0, 1, 3}},
        {"coffee 2", Com::RandFoodsIdCoffee, 2, {2, 0, 2, 0}},
        {"coffee 3", Com::RandFoodsIdCoffee, 3, {2, 0, 2, 1, 2, 0, 2, 1}},
        {"pizza 2", Com::GetPizzaFoodsId, 2, {0, 1, 0, 1}},
        {"snowfield 2", Com::GetPartyFoodsIdSnowfield, 2, {1, 0, 1, 0}},
    };
    const engine::ScriptedRandom random{0};
    for (const RotationCase& c : cases) {
        // Every kind a rule may reach is filled, as the menu builders do.
        openKinds({1, 1, 1, 1});
        GameInfoStateData.MenuKindSum = c.openKinds;
        EXPECT_EQ(kindsOf(c.picker, static_cast<int>(c.kinds.size())), c.kinds) << c.name;
    }
}

TEST_F(OrderPickersTest, ANewLevelStartsTheRotationAgain) {
    const engine::ScriptedRandom random{0};
    openKinds({1, 1, 1, 1});
    EXPECT_EQ(kindsOf(Com::RandFoodsIdCake, 3), (std::vector<int>{0, 1, 2}));
    openKinds({1, 1, 1, 1});
    EXPECT_EQ(kindsOf(Com::RandFoodsIdCake, 3), (std::vector<int>{0, 1, 2}));
}

TEST_F(OrderPickersTest, BiscuitsWithOneKindLeaveTheCountersAlone) {
    const engine::ScriptedRandom random{0};
    openKinds({3});
    kindsOf(Com::BiscuitsRandFoodsId, 5);
    for (const int shown : GameInfoStateData.MenuShowNum) EXPECT_EQ(shown, 0);
}

TEST_F(OrderPickersTest, DrawsTakeTheRandomValueModuloTheListLength) {
    const engine::ScriptedRandom random{7, 9};
    openKinds({5});
    EXPECT_EQ(Com::WaffleRandFoodsId(), 2);  // 7 mod 5
    EXPECT_EQ(Com::WaffleRandFoodsId(), 4);  // 9 mod 5
}

// Every list has one entry, so each draw spends a scripted value to no
// effect; `script` interleaves rolls and draws as the picker asks for them.
struct WeightedCase {
    const char* name;
    Picker picker;
    int openKinds;
    std::vector<int> script;
    std::vector<int> kinds;
};

TEST_F(OrderPickersTest, WeightedPickersFollowTheirRolls) {
    const WeightedCase cases[] = {
        // Two salads, then a roll of 2 falls through to the burritos.
        {"sandwich 3, salads blocked", Com::RandFoodsIdSandWich, 3, {0, 0, 3, 0, 2, 0}, {2, 2, 0}},
        {"sandwich 3, roll 8 is a sandwich",
         Com::RandFoodsIdSandWich,
         3,
         {0, 0, 3, 0, 8, 0},
         {2, 2, 1}},
        {"sandwich 3, weights", Com::RandFoodsIdSandWich, 3, {3, 0, 6, 0, 7, 0}, {2, 0, 1}},
        {"sandwich 2", Com::RandFoodsIdSandWich, 2, {0, 0, 1, 0, 2, 0}, {2, 0, 0}},
        // Two plates block kind 0; roll 1 retries until roll 0 gives the beer.
        {"kebab 2, retry", Com::GetKebabRandFoodsId, 2, {1, 0, 1, 0, 1, 0, 0}, {0, 0, 1}},
        {"kebab 3", Com::GetKebabRandFoodsId, 3, {0, 0, 1, 0, 3, 0}, {1, 2, 0}},
        {"beach 1", Com::GetPartyFoodsIdSandbeach, 1, {0, 0}, {0, 0}},
        {"beach 2", Com::GetPartyFoodsIdSandbeach, 2, {1, 0, 2, 0}, {0, 2}},
        {"beach 3", Com::GetPartyFoodsIdSandbeach, 3, {5, 0, 6, 0, 7, 0}, {0, 1, 2}},
        {"beach 4", Com::GetPartyFoodsIdSandbeach, 4, {10, 0, 14, 0, 20, 0, 24, 0}, {0, 1, 2, 3}},
        // Kind 1 may come only once in a row: a second roll of 14 goes on.
        {"beach 4, kind 1 once", Com::GetPartyFoodsIdSandbeach, 4, {14, 0, 14, 0}, {1, 2}},
    };
    for (const WeightedCase& c : cases) {
        openKinds({1, 1, 1, 1});
        GameInfoStateData.MenuKindSum = c.openKinds;
        const engine::ScriptedRandom random(c.script);
        EXPECT_EQ(kindsOf(c.picker, static_cast<int>(c.kinds.size())), c.kinds) << c.name;
        EXPECT_EQ(random.draws(), c.script.size()) << c.name;
    }
}

TEST_F(OrderPickersTest, FixedFoodsOutsideTheRules) {
    const engine::ScriptedRandom random{0};
    openKinds({1});
    EXPECT_EQ(Com::GetPizzaFoodsId(), 0);
    openKinds({1, 1, 1, 1, 1});
    EXPECT_EQ(Com::GetPartyFoodsIdSandbeach(), 0);
    EXPECT_EQ(Com::GetPizzaFoodsId(), 0);
}

TEST_F(OrderPickersTest, BarbecueOpensWithTheWineAndAlternatesMainPlates) {
    // Main plates are kind 0 (food 0), steak plates kind 2 (food 200).
    openKinds({1, 1, 1});
    // Fixed foods take no draw; the second dish spends an odd parity value,
    // the fourth an even one.
    const engine::ScriptedRandom random{1, 0, 0, 2, 0};
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 16);
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 0);
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 200);
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 0);
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 16);
    EXPECT_EQ(random.draws(), 5u);
}

TEST_F(OrderPickersTest, BarbecueWithOtherCountsRollsForTheWine) {
    openKinds({1, 1});
    const engine::ScriptedRandom random{0, 1, 0};
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 16);
    EXPECT_EQ(Com::GetBarbecueFoodsId(), 0);
}

TEST_F(OrderPickersTest, AnEmptyKindDrawsFromTheLowestFilledKind) {
    const engine::ScriptedRandom random{0};
    engine::LogCapture log;
    // A coffee shop with only the bread: the one open kind holds food 0,
    // and the default rule draws from the empty coffees.
    openKinds({1});
    EXPECT_EQ(Com::RandFoodsIdCoffee(), 0);
    EXPECT_TRUE(log.contains("menu kind 2 is empty; drawing from kind 0")) << log.count();
    // A rotation reaching an empty kind 1 falls back the same way.
    openKinds({0, 0, 2});
    GameInfoStateData.MenuKindSum = 2;
    EXPECT_EQ(kindsOf(Com::WaffleRandFoodsId, 2), (std::vector<int>{2, 2}));
}

TEST_F(OrderPickersTest, EveryListEmptyGivesMinusOne) {
    const engine::ScriptedRandom random{0};
    const Picker pickers[] = {
        Com::BiscuitsRandFoodsId, Com::WaffleRandFoodsId, Com::FruitpieRandFoodsId,
        Com::RandFoodsIdCake,     Com::RandFoodsIdCoffee, Com::RandFoodsIdSandWich,
        Com::GetKebabRandFoodsId, Com::GetPizzaFoodsId,   Com::GetPartyFoodsIdSnowfield,
    };
    for (const int open : {1, 2, 3}) {
        for (const Picker picker : pickers) {
            openKinds({});
            GameInfoStateData.MenuKindSum = open;
            engine::LogCapture log;
            const int food = picker();
            // The pizza shop's fixed food 0 for one kind needs no list.
            if (picker == Com::GetPizzaFoodsId && open != 2) {
                EXPECT_EQ(food, 0);
                continue;
            }
            EXPECT_EQ(food, -1) << open;
            EXPECT_TRUE(log.contains("every menu list is empty")) << open;
        }
    }
}

}  // namespace

// A place's picker by number runs that house's or venue's own rule (the cake
// with three kinds open, the snowfield with two); a place without a picker
// orders dish 0.
TEST_F(OrderPickersTest, APickerByPlaceRunsThatPlacesRuleAndNoneGivesDishZero) {
    const engine::ScriptedRandom random{0};
    openKinds({1, 1, 1, 1});
    GameInfoStateData.MenuKindSum = 3;
    EXPECT_EQ(kindsOf([] { return Com::RandFoodsIdOf(false, 3); }, 6),
              (std::vector<int>{0, 1, 3, 0, 1, 3}));
    openKinds({1, 1, 1, 1});
    GameInfoStateData.MenuKindSum = 2;
    EXPECT_EQ(kindsOf([] { return Com::RandFoodsIdOf(true, 1); }, 4),
              (std::vector<int>{1, 0, 1, 0}));
    for (const auto& [party, place] : {std::pair{false, -1}, {false, 9}, {true, -1}, {true, 2}}) {
        EXPECT_EQ(Com::RandFoodsIdOf(party, place), 0) << party << " " << place;
    }
}
