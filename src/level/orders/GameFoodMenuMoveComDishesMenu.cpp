// The dish of an order bubble: the composer of the running house or venue,
// at the scale the dish has in a bubble.
#include <climits>
#include <span>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/DishComposer.h"
#include "level/orders/GameFoodMenuMoveCom.h"

namespace {

using dish::Range;
using Com = GameFoodMenuMoveCom;

// Houses whose dispatcher sets its own scales take every id.
constexpr Range Whole(engine::Sprite* (*make)(int)) {
    // No scale is given, so the range keeps its default and the house's own dispatcher decides the
    // size.
    return {INT_MIN, INT_MAX, make};
}

// Entries need not follow id order. Plates and drink are separate ranges because their bubble
// scales differ.
constexpr Range kBiscuits[] = {
    {1, 5, Com::BiscuitsMainFoods, 0.56f},
    {0, 0, [](int) { return Com::BiscuitsDrinks(); }, 0.85f},
};
constexpr Range kWaffle[] = {
    {1, 4, Com::WaffleYuanBing, 0.65f},
    {5, 8, Com::WaffleFangBing, 0.65f},
    {0, 0, [](int) { return Com::WaffleDrinks(); }, 0.9f},
};
// In a bubble the ice creams lean by 15 degrees.
constexpr Range kFruitpie[] = {
    {0, 3, Com::FruitpieMainFoods, 0.5f},
    {4, 7, Com::FruitpieIceCream, 0.6f, false, {}, 15},
    {8, 8, [](int) { return Com::FruitpieDrinks(); }, 0.65f},
};
// Such houses are dispatched twice. Cake 7 passes through this range to SceneFoodSpriteCake, whose
// own table sends it to CakeFoodsCake at 0.65.
constexpr Range kCake[] = {Whole(Com::SceneFoodSpriteCake)};
// The lambda fixes the three extra arguments, as a range can call only a function of one int.
constexpr Range kCoffee[] = {
    Whole([](int id) { return Com::CoffeeSceneFoodSprite(id, true, 1.f, nullptr); })};
constexpr Range kSandWich[] = {Whole(Com::SandWichFoodSprite)};
constexpr Range kKebab[] = {Whole(Com::KebabFoodSprite)};
constexpr Range kBarbecue[] = {Whole(Com::SceneFoodSpriteBarbecue)};
constexpr Range kPizza[] = {Whole(Com::SceneFoodSpritePizza)};

// The position is the house number, so the order must not change.
constexpr std::span<const Range> kHouses[] = {
    kBiscuits, kWaffle, kFruitpie, kCake, kCoffee, kSandWich, kKebab, kBarbecue, kPizza,
};

constexpr Range kBeach[] = {Whole(Com::PartyFoodSpriteSandbeach)};
constexpr Range kSnowfield[] = {
    {14, 32, Com::PartySnowfieldDessert, 0.75f},  {0, 0, Com::PartySnowfieldMainFoods, 0.8f},
    {2, 2, Com::PartySnowfieldMainFoods, 0.8f},   {10, 10, Com::PartySnowfieldMainFoods, 0.8f},
    {1, 11, Com::PartySnowfieldMainFoods, 0.75f},
};
constexpr std::span<const Range> kParties[] = {kBeach, kSnowfield};

}  // namespace

// The same number means different things in the two modes: 1 is the waffle shop normally and the
// snowfield at a party.
engine::Sprite* GameFoodMenuMoveCom::HouseMenuFoodSprite(int house, int foodId) {
    const bool party = LoadingStaticData.BoolParty;
    // The two arrays differ in length and hence in type. Turning one into a span lets the other
    // branch convert to the same type.
    const std::span<const std::span<const Range>> owners =
        party ? std::span<const std::span<const Range>>(kParties) : kHouses;
    // Indexing a span is not checked, so a negative or too large number has to be turned away
    // first.
    if (house < 0 || house >= static_cast<int>(owners.size())) {
        engine::log("HouseMenuFoodSprite: no %s %d", party ? "party" : "house", house);
        return nullptr;
    }
    return dish::Dispatch(owners[house], foodId, "HouseMenuFoodSprite");
}
