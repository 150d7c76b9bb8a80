// Dish tables of the coffee shop: bread, mugs, glasses and desserts, in the
// order bubble's menu form or at a station's own scale.
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/DishComposer.h"
#include "level/orders/GameFoodMenuMoveCom.h"

namespace {

using dish::At;
using dish::Family;
using dish::Row;

// Holds the coffee shop's dishes as tables and draws them by food id. CoffeeSceneFoodSprite splits
// ids 0 to 12 among bread, mugs, glasses and desserts, has the shared composer build the picture,
// and then sets one scale on the whole dish. Drinks share one vessel frame and take the caller's
// `base` in its place when given. Layers name their frames below the common prefix, and their z
// values decide what covers what.
constexpr const char* kCoffeePrefix = "GameScene/Scene_4_level/SceneGoods/";
constexpr const char* kVessel = "Plate_Drinks.png";

constexpr Row kBread{0, "Table_Food_9.png"};
// It has no rows, because ComposeRow gets kBread directly and needs the family only for its
// prefix.
constexpr Family kBreadFamily{"CoffeeSceneFoodSprite", kCoffeePrefix, {}, nullptr};

// Mugs: vessel, coffee and extras.
constexpr dish::Layer kMug = At("MugComb/Mug_Food.png", 10, 79, 80);
// The chocolate base (12) lies over the coffee (11) and the mug (10); a mug's other extras have
// higher z values still.
constexpr dish::Layer kMugChocolateBase = At("Drinks_Chocolate_Base.png", 12, 79, 57);
constexpr dish::Layer kMugChocolate = At("Drinks_Chocolate.png", 15, 109, 37);
constexpr dish::Layer kMugMilk = At("Drinks_Milk.png", 16, 47, 40);
constexpr dish::Layer kMugMatcha = At("Drinks_Matcha.png", 13, 136, 45);
// The mugs' coffee frames share one place and depth, so only the frame differs from row to row.
constexpr dish::Layer MugCoffee(const char* frame) {
    return At(frame, 11, 87, 112);
}

constexpr Row kMugs[] = {
    {1, kVessel, {kMug, MugCoffee("MugComb/Comb_5.png"), kMugChocolateBase}},
    {2, kVessel, {kMug, MugCoffee("MugComb/Comb_6.png"), kMugChocolateBase, kMugMilk}},
    {3, kVessel, {kMug, MugCoffee("MugComb/Comb_7.png"), kMugChocolateBase, kMugChocolate}},
    {4, kVessel, {kMug, MugCoffee("MugComb/Comb_8.png"), kMugMilk, kMugMatcha}},
};

// Glasses: the same extras, the chocolate and matcha behind the glass.
constexpr dish::Layer kGlass = At("GlassComb/Glass_Food.png", 10, 91, 87);
// The z values 5 to 7 put chocolate and matcha below the glass at 10, while the milk at 16 stays
// in front.
constexpr dish::Layer kGlassChocolateBase = At("Drinks_Chocolate_Base.png", 5, 79, 57);
constexpr dish::Layer kGlassChocolate = At("Drinks_Chocolate.png", 7, 110, 27);
constexpr dish::Layer kGlassMilk = At("Drinks_Milk.png", 16, 47, 40);
constexpr dish::Layer kGlassMatcha = At("Drinks_Matcha.png", 6, 136, 45);
constexpr dish::Layer GlassCoffee(const char* frame) {
    return At(frame, 11, 86, 112);
}

constexpr Row kGlasses[] = {
    {5, kVessel, {kGlass, GlassCoffee("GlassComb/Glass_Comb_13.png"), kGlassChocolateBase}},
    {6,
     kVessel,
     {kGlass, GlassCoffee("GlassComb/Glass_Comb_14.png"), kGlassChocolateBase, kGlassMilk}},
    {7,
     kVessel,
     {kGlass, GlassCoffee("GlassComb/Glass_Comb_15.png"), kGlassChocolateBase, kGlassChocolate}},
    {8, kVessel, {kGlass, GlassCoffee("GlassComb/Glass_Comb_16.png"), kGlassMilk, kGlassMatcha}},
};
// Drawn for ids the mug or glass table lacks. It has no layers, so a base given by the caller
// comes back unchanged.
constexpr Row kBareVessel{-1, kVessel};
constexpr Family kMugFamily{"CreateCoffeeMugFoodId", kCoffeePrefix, kMugs, &kBareVessel};
constexpr Family kGlassFamily{"CreateCoffeeGlassFoodId", kCoffeePrefix, kGlasses, &kBareVessel};

// Three parts make four desserts: 9 has parts 0 and 1, 10 has 0 and 2, 11 has 1 and 2, and 12 has
// all three. Where they overlap, part 0 (z 6) covers part 1 (z 5), which covers part 2 (z 4).
constexpr dish::Layer kDessertPart0 = At("Table_Food_8_0.png", 6, 110, 52);
constexpr dish::Layer kDessertPart1 = At("Table_Food_8_1.png", 5, 50, 70);
constexpr dish::Layer kDessertPart2 = At("Table_Food_8_2.png", 4, 105, 88);
constexpr Row kDesserts[] = {
    {9, "Plate_Dessert.png", {kDessertPart0, kDessertPart1}},
    {10, "Plate_Dessert.png", {kDessertPart0, kDessertPart2}},
    {11, "Plate_Dessert.png", {kDessertPart1, kDessertPart2}},
    {12, "Plate_Dessert.png", {kDessertPart0, kDessertPart1, kDessertPart2}},
};
constexpr Row kBareDessert{-1, "Plate_Dessert.png"};
constexpr Family kDessertFamily{"CreateCoffeeDessertFoodId", kCoffeePrefix, kDesserts,
                                &kBareDessert};

// The menu-form scales of bread, drinks and desserts.
constexpr float kMenuBreadScale = 0.9f;
// Mugs and glasses share this scale, which is also the starting value in CoffeeSceneFoodSprite;
// bread and desserts replace it.
constexpr float kMenuDrinkScale = 0.56f;
constexpr float kMenuDessertScale = 0.55f;

}  // namespace

// `scale` counts only when `menuForm` is false, and `base` only for ids 1 to 8; bread and desserts
// build their own base. Food id 6 in menu form gets 0.56, whatever `scale` says.
engine::Sprite* GameFoodMenuMoveCom::CoffeeSceneFoodSprite(int foodId, bool menuForm, float scale,
                                                           engine::Sprite* base) {
    engine::Sprite* dish = nullptr;
    float menuScale = kMenuDrinkScale;
    if (foodId == 0) {
        dish = dish::ComposeRow(kBreadFamily, kBread, nullptr);
        menuScale = kMenuBreadScale;
    } else if (foodId >= 1 && foodId <= 4) {
        dish = CreateCoffeeMugFoodId(foodId, base);
    } else if (foodId >= 5 && foodId <= 8) {
        dish = CreateCoffeeGlassFoodId(foodId, base);
    } else if (foodId >= 9 && foodId <= 12) {
        dish = CreateCoffeeDessertFoodId(foodId);
        menuScale = kMenuDessertScale;
    } else {
        engine::log("CoffeeSceneFoodSprite: no dish for food id %d", foodId);
        // Leaves before the scaling below, which needs a sprite.
        return nullptr;
    }
    // When the caller gave a base for a mug or glass, `dish` is that same sprite, so its earlier
    // scale is replaced. The layers are its children and shrink or grow with it.
    dish->setScale(menuForm ? menuScale : scale);
    return dish;
}

engine::Sprite* GameFoodMenuMoveCom::CoffeeSceneTableFoodSprite(int foodId, float scale,
                                                                engine::Sprite* base) {
    return CoffeeSceneFoodSprite(foodId, false, scale, base);
}

engine::Sprite* GameFoodMenuMoveCom::CreateCoffeeMugFoodId(int foodId, engine::Sprite* base) {
    // An id outside 1 to 4 is logged and gives the vessel without a mug, not null.
    return dish::Compose(kMugFamily, foodId, base);
}

engine::Sprite* GameFoodMenuMoveCom::CreateCoffeeGlassFoodId(int foodId, engine::Sprite* base) {
    return dish::Compose(kGlassFamily, foodId, base);
}

engine::Sprite* GameFoodMenuMoveCom::CreateCoffeeDessertFoodId(int foodId) {
    // No base is passed on, so each call builds a new plate.
    return dish::Compose(kDessertFamily, foodId);
}
