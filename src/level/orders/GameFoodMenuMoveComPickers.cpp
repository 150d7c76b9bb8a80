// The order pickers of every restaurant and party venue, as decision tables
// per count of open menu kinds. Rotation pickers hand the turn from kind to
// kind under run limits; weighted pickers roll among the kinds still allowed
// and ease the others. The houses open their kinds in one fixed order, so
// the count alone tells which kinds a rule may use.
#include "level/orders/GameFoodMenuMoveCom.h"

#include <iterator>

#include "level/orders/OrderPickRule.h"

namespace {

using namespace orderpick;

constexpr int kRedWine = 16;  // the barbecue's wine, a fixed food id

// A clause with no test and no roll bound gives its result whatever the counters hold. These lists
// serve a lone open kind and the fallbacks, and they touch no counter.
constexpr Clause kDraw0[] = {{.result = draw(0)}};
constexpr Clause kDraw2[] = {{.result = draw(2)}};
// Gives the fixed food id 0 and not a draw from kind 0, which sets it apart from kDraw0.
constexpr Clause kFood0[] = {{.result = food(0)}};

// ---- rotation pickers ---------------------------------------------------

constexpr Clause kBiscuitsPlatesTwice[] = {
    {.testKind = 0, .limit = 2, .pass = {take(0)}, .fail = {clear(0)}, .result = draw(0)},
    {.result = draw(1)},
};
// Lists the one-kind case alone; the two-clause rule above is the fallback in kBiscuitsPicker.
// There kind 0 passes until its counter reaches 2, then the failed test clears the counter and the
// turn falls to kind 1: 0, 0, 1, 0, 0, 1.
constexpr CountRule kBiscuits[] = {{1, {0, kDraw0}}};

// The waffle and fruit-pie shops share their rules.
constexpr Clause kPlateThenDrink2[] = {
    {.testKind = 0, .limit = 1, .pass = {take(0)}, .fail = {ease(0)}, .result = draw(0)},
    {.result = draw(2)},
};
// From cleared counters kind 0 passes, then kind 1, then the failed test of kind 1 eases both and
// the last clause draws kind 2: 0, 1, 2 and over again. Were kind 0 eased by its own failed test,
// as in the two-kind table, the run would become 0, 1, 0, 2.
constexpr Clause kPlateThenDrink3[] = {
    {.testKind = 0, .limit = 1, .pass = {take(0)}, .result = draw(0)},
    {.testKind = 1, .limit = 1, .pass = {take(1)}, .fail = {ease(1), ease(0)}, .result = draw(1)},
    {.result = draw(2)},
};
// A count of 2 stands for kinds 0 and 2; kind 1 is the third to open. The count is therefore no
// upper bound for the kind numbers in a table.
constexpr CountRule kWaffle[] = {{2, {0, kPlateThenDrink2}}, {3, {0, kPlateThenDrink3}}};

constexpr Clause kCake2[] = {
    {.testKind = 0, .limit = 1, .pass = {take(0)}, .fail = {ease(0)}, .result = draw(0)},
    {.result = draw(3)},
};
constexpr Clause kCake3[] = {
    {.testKind = 0, .limit = 1, .pass = {take(0)}, .result = draw(0)},
    {.testKind = 1, .limit = 1, .pass = {take(1)}, .fail = {ease(1), ease(0)}, .result = draw(1)},
    {.result = draw(3)},
};
// The failed test of kind 1 frees kinds 0 and 1 and the turn goes on to kind 2, which passes every
// second time. From cleared counters the run is 0, 1, 2, 0, 1, 3, so kinds 2 and 3 share the third
// place.
constexpr Clause kCake4[] = {
    {.testKind = 0, .limit = 1, .pass = {take(0)}, .result = draw(0)},
    {.testKind = 1, .limit = 1, .pass = {take(1)}, .fail = {ease(1), ease(0)}, .result = draw(1)},
    {.testKind = 2, .limit = 1, .pass = {take(2)}, .fail = {ease(2)}, .result = draw(2)},
    {.result = draw(3)},
};
constexpr CountRule kCake[] = {{2, {0, kCake2}}, {3, {0, kCake3}}, {4, {0, kCake4}}};

constexpr Clause kCoffee2[] = {
    {.testKind = 2, .limit = 1, .pass = {take(2)}, .fail = {ease(2)}, .result = draw(2)},
    {.result = draw(0)},
};
// Both tests ease their own kind on failure, so kind 2 is free again one order later. From cleared
// counters the run is 2, 0, 2, 1: kind 2 takes every second order, and kinds 0 and 1 share the
// rest.
constexpr Clause kCoffee3[] = {
    {.testKind = 2, .limit = 1, .pass = {take(2)}, .fail = {ease(2)}, .result = draw(2)},
    {.testKind = 0, .limit = 1, .pass = {take(0)}, .fail = {ease(0)}, .result = draw(0)},
    {.result = draw(1)},
};
constexpr CountRule kCoffee[] = {{2, {0, kCoffee2}}, {3, {0, kCoffee3}}};

// A strict alternation from kind 0: taking one kind clears the other. The last clause has no test,
// so it catches the turn as soon as kind 0 is spent.
constexpr Clause kPizza2[] = {
    {.testKind = 0, .limit = 1, .pass = {take(0), clear(1)}, .result = draw(0)},
    {.pass = {take(1), clear(0)}, .result = draw(1)},
};
constexpr CountRule kPizza[] = {{2, {0, kPizza2}}};

// The same alternation as the pizza table, but starting with kind 1.
constexpr Clause kSnowfield2[] = {
    {.testKind = 1, .limit = 1, .pass = {take(1), clear(0)}, .result = draw(1)},
    {.pass = {take(0), clear(1)}, .result = draw(0)},
};
constexpr CountRule kSnowfield[] = {{2, {0, kSnowfield2}}};

// ---- weighted pickers ---------------------------------------------------

constexpr Clause kSandWich2[] = {
    {.maxRoll = 0, .testKind = 2, .limit = 2, .pass = {take(2), ease(0)}, .result = draw(2)},
    {.testKind = 0, .limit = 2, .pass = {take(0), ease(2)}, .result = draw(0)},
};
// maxRoll is an upper bound and the clauses stand in rising order: a roll up to 3 is for kind 2, 4
// to 6 for kind 0, and higher ones for kind 1. Taking a kind eases both others, so a newly added
// kind must join the ease list of every clause or its counter would not come down.
constexpr Clause kSandWich3[] = {
    {.maxRoll = 3,
     .testKind = 2,
     .limit = 2,
     .pass = {take(2), ease(0), ease(1)},
     .result = draw(2)},
    {.maxRoll = 6,
     .testKind = 0,
     .limit = 2,
     .pass = {take(0), ease(2), ease(1)},
     .result = draw(0)},
    {.testKind = 1, .limit = 2, .pass = {take(1), ease(2), ease(0)}, .result = draw(1)},
};
// The number before each clause list belongs to the roll and has to be changed together with the
// maxRoll bounds. The rotation tables have 0 there, as their clauses carry no bound.
constexpr CountRule kSandWich[] = {{2, {3, kSandWich2}}, {3, {10, kSandWich3}}};

constexpr Clause kKebab2[] = {
    {.maxRoll = 0, .testKind = 1, .limit = 2, .pass = {take(1), ease(0)}, .result = draw(1)},
    {.testKind = 0, .limit = 2, .pass = {take(0), ease(1)}, .result = draw(0)},
};
constexpr Clause kKebab3[] = {
    {.maxRoll = 0,
     .testKind = 1,
     .limit = 2,
     .pass = {take(1), ease(2), ease(0)},
     .result = draw(1)},
    {.maxRoll = 1,
     .testKind = 2,
     .limit = 2,
     .pass = {take(2), ease(1), ease(0)},
     .result = draw(2)},
    {.testKind = 0, .limit = 2, .pass = {take(0), ease(1), ease(2)}, .result = draw(0)},
};
// Two open kinds are 0 and 1 here, and kind 2 comes third. Its arrival changes the bounds as well:
// kind 1 keeps roll 0, kind 2 gets roll 1 and kind 0 the rest.
constexpr CountRule kKebab[] = {{2, {3, kKebab2}}, {3, {4, kKebab3}}};

// The wine when its counter allows, else a steak plate; with both spent, a
// main plate after clearing one of the two at random.
constexpr Clause kBarbecue3[] = {
    {.testKind = 1, .limit = 1, .pass = {take(1), take(2)}, .result = food(kRedWine)},
    {.testKind = 2,
     .limit = 1,
     .pass = {take(1), take(2)},
     .fail = {clearByParity(2, 1)},
     .result = draw(2)},
    {.result = draw(0)},
};
constexpr Clause kBarbecueOther[] = {
    {.maxRoll = 0, .testKind = 1, .limit = 2, .pass = {take(1), ease(0)}, .result = food(kRedWine)},
    {.testKind = 0, .limit = 2, .pass = {take(0), ease(1)}, .result = draw(0)},
};
// Taking the wine or the steak raises both counters, so the next order finds both spent and falls
// to the main plate. The parity clear then frees one of them, which makes every second order a
// main plate. Counts other than 3 use kBarbecueOther, named as the fallback in kBarbecuePicker.
constexpr CountRule kBarbecue[] = {{3, {0, kBarbecue3}}};

constexpr Clause kSandbeach2[] = {
    {.maxRoll = 1, .testKind = 0, .limit = 2, .pass = {take(0), ease(2)}, .result = draw(0)},
    {.testKind = 2, .limit = 2, .pass = {take(2), ease(0)}, .result = draw(2)},
};
constexpr Clause kSandbeach3[] = {
    {.maxRoll = 5,
     .testKind = 0,
     .limit = 2,
     .pass = {take(0), ease(2), ease(1)},
     .result = draw(0)},
    {.maxRoll = 6,
     .testKind = 1,
     .limit = 2,
     .pass = {take(1), ease(0), ease(2)},
     .result = draw(1)},
    {.testKind = 2, .limit = 2, .pass = {take(2), ease(0), ease(1)}, .result = draw(2)},
};
// Rolls up to 10 are for kind 0, 11 to 14 for kind 1, 15 to 20 for kind 2 and higher ones for kind
// 3. Kind 1 alone has limit 1, so it is spent after a single order where the others may run twice.
constexpr Clause kSandbeach4[] = {
    {.maxRoll = 10,
     .testKind = 0,
     .limit = 2,
     .pass = {take(0), ease(2), ease(1), ease(3)},
     .result = draw(0)},
    {.maxRoll = 14,
     .testKind = 1,
     .limit = 1,
     .pass = {take(1), ease(0), ease(2), ease(3)},
     .result = draw(1)},
    {.maxRoll = 20,
     .testKind = 2,
     .limit = 2,
     .pass = {take(2), ease(0), ease(1), ease(3)},
     .result = draw(2)},
    {.testKind = 3, .limit = 2, .pass = {take(3), ease(2), ease(0), ease(1)}, .result = draw(3)},
};
// The kinds join in the order 0, 2, 1, 3, so each table may name only those that are open at its
// count.
constexpr CountRule kSandbeach[] = {
    {1, {0, kDraw0}}, {2, {3, kSandbeach2}}, {3, {10, kSandbeach3}}, {4, {25, kSandbeach4}}};

// The last member is the rule for counts that the table doesn't list. For the biscuits it is the
// normal two-kind rule and draws from kind 1, so it is more than a guard for odd counts.
constexpr Picker kBiscuitsPicker{"BiscuitsRandFoodsId", kBiscuits, {0, kBiscuitsPlatesTwice}};
constexpr Picker kWafflePicker{"WaffleRandFoodsId", kWaffle, {0, kDraw0}};
constexpr Picker kFruitpiePicker{"FruitpieRandFoodsId", kWaffle, {0, kDraw0}};
constexpr Picker kCakePicker{"RandFoodsIdCake", kCake, {0, kDraw0}};
constexpr Picker kCoffeePicker{"RandFoodsIdCoffee", kCoffee, {0, kDraw2}};
constexpr Picker kSandWichPicker{"RandFoodsIdSandWich", kSandWich, {0, kDraw0}};
constexpr Picker kKebabPicker{"GetKebabRandFoodsId", kKebab, {0, kDraw0}};
constexpr Picker kBarbecuePicker{"GetBarbecueFoodsId", kBarbecue, {3, kBarbecueOther}};
constexpr Picker kPizzaPicker{"GetPizzaFoodsId", kPizza, {0, kFood0}};
constexpr Picker kSandbeachPicker{"GetPartyFoodsIdSandbeach", kSandbeach, {0, kFood0}};
constexpr Picker kSnowfieldPicker{"GetPartyFoodsIdSnowfield", kSnowfield, {0, kDraw0}};

}  // namespace

// The picker is constexpr, so the run counters and the count of open kinds have to live outside
// it. The same holds for the other picker methods below.
int GameFoodMenuMoveCom::BiscuitsRandFoodsId() {
    return orderpick::RunPicker(kBiscuitsPicker);
}
int GameFoodMenuMoveCom::WaffleRandFoodsId() {
    return orderpick::RunPicker(kWafflePicker);
}
int GameFoodMenuMoveCom::FruitpieRandFoodsId() {
    return orderpick::RunPicker(kFruitpiePicker);
}
int GameFoodMenuMoveCom::RandFoodsIdCake() {
    return orderpick::RunPicker(kCakePicker);
}
int GameFoodMenuMoveCom::RandFoodsIdCoffee() {
    return orderpick::RunPicker(kCoffeePicker);
}
int GameFoodMenuMoveCom::RandFoodsIdSandWich() {
    return orderpick::RunPicker(kSandWichPicker);
}
int GameFoodMenuMoveCom::GetKebabRandFoodsId() {
    return orderpick::RunPicker(kKebabPicker);
}
int GameFoodMenuMoveCom::GetBarbecueFoodsId() {
    return orderpick::RunPicker(kBarbecuePicker);
}
int GameFoodMenuMoveCom::GetPizzaFoodsId() {
    return orderpick::RunPicker(kPizzaPicker);
}
int GameFoodMenuMoveCom::GetPartyFoodsIdSandbeach() {
    return orderpick::RunPicker(kSandbeachPicker);
}
int GameFoodMenuMoveCom::GetPartyFoodsIdSnowfield() {
    return orderpick::RunPicker(kSnowfieldPicker);
}

// Turns a venue id into a call of its picker. An id outside the chosen table gives 0, which
// NeedFoodBiscuits treats as a normal food id; its mark for no dish is -1.
int GameFoodMenuMoveCom::RandFoodsIdOf(bool party, int place) {
    using Com = GameFoodMenuMoveCom;
    // The position is the house id: 0 is the biscuits picker, 5 the sandwich picker, 8 the pizza
    // picker. Reordering the entries would hand houses each other's rules.
    static constexpr int (*kHouses[])() = {
        Com::BiscuitsRandFoodsId, Com::WaffleRandFoodsId,  Com::FruitpieRandFoodsId,
        Com::RandFoodsIdCake,     Com::RandFoodsIdCoffee,  Com::RandFoodsIdSandWich,
        Com::GetKebabRandFoodsId, Com::GetBarbecueFoodsId, Com::GetPizzaFoodsId,
    };
    static constexpr int (*kParties[])() = {Com::GetPartyFoodsIdSandbeach,
                                            Com::GetPartyFoodsIdSnowfield};
    // Taken from the table in use, so a new entry widens the accepted range by itself: ids 0-8 for
    // houses and 0-1 for parties.
    const int count =
        party ? static_cast<int>(std::size(kParties)) : static_cast<int>(std::size(kHouses));
    if (place < 0 || place >= count) return 0;
    return party ? kParties[place]() : kHouses[place]();
}
