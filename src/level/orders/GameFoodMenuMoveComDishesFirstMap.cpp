// Dish tables of the biscuit, waffle, fruit-pie, cake and coffee shops.
#include "engine/render/Sprite.h"
#include "level/orders/DishComposer.h"
#include "level/orders/GameFoodMenuMoveCom.h"

namespace {

using dish::At;
using dish::Family;
using dish::Overlay;
using dish::Range;
using dish::Row;

// ---- biscuit shop -----------------------------------------------------------

constexpr const char* kBiscuitsPrefix = "GameScene/Scene_0_level/";
// This frame is the base of all five plate rows and of the bare row, so a biscuit dish differs
// from the next only by its layers.
constexpr const char* kBiscuitPlate = "Kitchen_Plate/Plate_bg.png";
// The number is the z order. The base takes 2 and the toppings take 3 to 6, so the base lies
// beneath whatever a row adds.
constexpr dish::Layer kBiscuitBase = Overlay("Kitchen_Plate/Food_0.png", 2);

// Ids start at 1 because 0 is the drink. Food_2 appears only on top of Food_1, and Food_4 only on
// top of Food_3. Dish 3, for example, is the plate with Food_0 at z 2, Food_1 at z 3 and Food_2 at
// z 4.
constexpr Row kBiscuitPlates[] = {
    {1, kBiscuitPlate, {kBiscuitBase}},
    {2, kBiscuitPlate, {kBiscuitBase, Overlay("Kitchen_Plate/Food_1.png", 3)}},
    {3,
     kBiscuitPlate,
     {kBiscuitBase, Overlay("Kitchen_Plate/Food_1.png", 3),
      Overlay("Kitchen_Plate/Food_2.png", 4)}},
    {4, kBiscuitPlate, {kBiscuitBase, Overlay("Kitchen_Plate/Food_3.png", 5)}},
    {5,
     kBiscuitPlate,
     {kBiscuitBase, Overlay("Kitchen_Plate/Food_3.png", 5),
      Overlay("Kitchen_Plate/Food_4.png", 6)}},
};
// The id -1 belongs to no dish. The family keeps the address of this row, so the row has to stay
// at namespace scope; a local would not be a valid constant there.
constexpr Row kBiscuitBarePlate{-1, kBiscuitPlate};
constexpr Family kBiscuitPlateFamily{"BiscuitsMainFoods", kBiscuitsPrefix, kBiscuitPlates,
                                     &kBiscuitBarePlate};

// This row stays outside any table because BiscuitsDrinks passes it to ComposeRow directly, with
// no lookup by id.
constexpr Row kBiscuitDrink{
    0, "Kitchen_Drinks/Food_Null.png", {Overlay("Kitchen_Drinks/Food_Full.png", 2)}};
// With an empty table and no bare row, this family contributes just its name and prefix. It suits
// ComposeRow, which is given the row; a lookup by id would find nothing here.
constexpr Family kBiscuitDrinkFamily{"BiscuitsDrinks", kBiscuitsPrefix, {}, nullptr};

// ---- waffle shop ------------------------------------------------------------

constexpr const char* kWafflePlatePrefix = "GameScene/Scene_1_level/Kitchen_Plate/";
// Plates and drinks use short frame names under two different folders, so a family paired with the
// wrong prefix would point at other images.
constexpr const char* kWaffleDrinkPrefix = "GameScene/Scene_1_level/Kitchen_Drinks/";
// The six waffle layers have distinct z orders from 2 to 7. The round set uses 2, 4 and 5, the
// square set 3, 6 and 7, and in both the waffle is lowest.
constexpr dish::Layer kRoundWaffle = At("Food_0.png", 2, 86, 54);
constexpr dish::Layer kRoundTopA = At("Food_2.png", 4, 88, 47);
constexpr dish::Layer kRoundTopB = At("Food_3.png", 5, 79, 80);
constexpr dish::Layer kSquareWaffle = At("Food_1.png", 3, 69, 63);
constexpr dish::Layer kSquareTopA = At("Food_4.png", 6, 127, 67);
constexpr dish::Layer kSquareTopB = At("Food_5.png", 7, 97, 39);

// The id is 1, plus 1 for top A, plus 2 for top B. Dish 3 therefore has B alone and dish 4 has
// both.
constexpr Row kRoundWaffles[] = {
    {1, "Plate_Y_bg.png", {kRoundWaffle}},
    {2, "Plate_Y_bg.png", {kRoundWaffle, kRoundTopA}},
    {3, "Plate_Y_bg.png", {kRoundWaffle, kRoundTopB}},
    {4, "Plate_Y_bg.png", {kRoundWaffle, kRoundTopA, kRoundTopB}},
};
// Same numbering as the round waffles, starting at 5: 6 adds top A, 7 adds top B, 8 adds both.
constexpr Row kSquareWaffles[] = {
    {5, "Plate_F_bg.png", {kSquareWaffle}},
    {6, "Plate_F_bg.png", {kSquareWaffle, kSquareTopA}},
    {7, "Plate_F_bg.png", {kSquareWaffle, kSquareTopB}},
    {8, "Plate_F_bg.png", {kSquareWaffle, kSquareTopA, kSquareTopB}},
};
// Each shape has its own plate frame, so each family needs its own bare row; sharing one would
// show the wrong plate.
constexpr Row kRoundBare{-1, "Plate_Y_bg.png"};
constexpr Row kSquareBare{-1, "Plate_F_bg.png"};
constexpr Family kRoundWaffleFamily{"WaffleYuanBing", kWafflePlatePrefix, kRoundWaffles,
                                    &kRoundBare};
constexpr Family kSquareWaffleFamily{"WaffleFangBing", kWafflePlatePrefix, kSquareWaffles,
                                     &kSquareBare};

// The base is the Food_Null frame, and the Food_Full frame is laid over it at z 2.
constexpr Row kWaffleDrink{0, "Food_Null.png", {Overlay("Food_Full.png", 2)}};
constexpr Family kWaffleDrinkFamily{"WaffleDrinks", kWaffleDrinkPrefix, {}, nullptr};

// ---- fruit-pie shop ---------------------------------------------------------

constexpr const char* kFruitpiePrefix = "GameScene/Scene_2_level/SceneGoods/";

// Dishes 2 and 3 reuse the base frames of 0 and 1 and add one topping each, so even ids stand on
// Ripe_Food_0 and odd ids on Ripe_Food_1.
constexpr Row kPies[] = {
    {0, "Ripe_Food_0.png"},
    {1, "Ripe_Food_1.png"},
    {2, "Ripe_Food_0.png", {At("Ripe_Lanmei_Caomei.png", 3, 88, 72)}},
    {3, "Ripe_Food_1.png", {At("Ripe_Pinguo_Caomei.png", 3, 92, 71)}},
};
// The pies have no common plate, so the bare row settles on Ripe_Food_0, which looks the same as
// dish 0.
constexpr Row kPieBare{-1, "Ripe_Food_0.png"};
constexpr Family kPieFamily{"FruitpieMainFoods", kFruitpiePrefix, kPies, &kPieBare};

constexpr dish::Layer kIceTopA = At("Ice_Food_Add_6.png", 2, 47, 91);
constexpr dish::Layer kIceTopB = At("Ice_Food_Add_7.png", 3, 46, 130);
// Ids continue after the pies. The id is 4, plus 1 for top A, plus 2 for top B, so dish 7 carries
// both, at z 2 and 3.
constexpr Row kIceCreams[] = {
    {4, "Ice_Food_Move.png"},
    {5, "Ice_Food_Move.png", {kIceTopA}},
    {6, "Ice_Food_Move.png", {kIceTopB}},
    {7, "Ice_Food_Move.png", {kIceTopA, kIceTopB}},
};
constexpr Row kIceBare{-1, "Ice_Food_Move.png"};
constexpr Family kIceFamily{"FruitpieIceCream", kFruitpiePrefix, kIceCreams, &kIceBare};

// The glass sits in front of its filling, 5 to the right.
constexpr Row kFruitpieDrink{8, "Food_Null.png", {At("Food_Full.png", -1, 36, 54)}, {5, 0}};
constexpr Family kFruitpieDrinkFamily{"FruitpieDrinks", kFruitpiePrefix, {}, nullptr};

// ---- cake shop --------------------------------------------------------------

constexpr const char* kCakePrefix = "GameScene/Scene_3_level/SceneGoods/";

constexpr Row kCakeDrink{0, "Drinks_Node.png"};
// The empty braces stand for "no layers". They are needed so that {1, 3} reaches the offset that
// follows; without them it would be read as the layer list.
constexpr Row kCakeDessert{1, "Food_7.png", {}, {1, 3}};
// The id is 2, plus 1 for Plate_Food_1, plus 2 for Plate_Food_2. Dish 5 repeats the layers of
// dishes 3 and 4 unchanged.
constexpr Row kDonuts[] = {
    {2, "Plate_Food_0.png"},
    {3, "Plate_Food_0.png", {At("Plate_Food_1.png", 2, 55, 51)}},
    {4, "Plate_Food_0.png", {At("Plate_Food_2.png", 3, 55, 53)}},
    {5, "Plate_Food_0.png", {At("Plate_Food_1.png", 2, 55, 51), At("Plate_Food_2.png", 3, 55, 53)}},
};
// Dish 9 is not simply 7 and 8 together: its second layer is Plate_Food_N, at the place where dish
// 8 has Plate_Food_5. Both of its layers have z 3, so z does not rank them.
constexpr Row kCakes[] = {
    {6, "Plate_Food_3.png"},
    {7, "Plate_Food_3.png", {At("Plate_Food_4.png", 3, 50, 73)}},
    {8, "Plate_Food_3.png", {At("Plate_Food_5.png", 3, 51, 85)}},
    {9, "Plate_Food_3.png", {At("Plate_Food_4.png", 3, 50, 73), At("Plate_Food_N.png", 3, 51, 85)}},
};
constexpr Row kDonutBare{-1, "Plate_Food_0.png"};
constexpr Row kCakeBare{-1, "Plate_Food_3.png"};
// The drink and the dessert share this family. Each is a single row given to ComposeRow, so one
// name and prefix serve both.
constexpr Family kCakeSingles{"SceneFoodSpriteCake", kCakePrefix, {}, nullptr};
constexpr Family kDonutFamily{"CakeDonut", kCakePrefix, kDonuts, &kDonutBare};
constexpr Family kCakeFamily{"CakeFoodsCake", kCakePrefix, kCakes, &kCakeBare};

// The ranges join up from 0 to 9 without gap or overlap. The lambdas drop the id because their
// dishes have one form each. Captureless lambdas convert to the plain function pointer that the
// table stores, so adding a capture would not compile.
constexpr Range kCakeShop[] = {
    {0, 0, [](int) { return dish::ComposeRow(kCakeSingles, kCakeDrink, nullptr); }, 0.75f},
    {1, 1, [](int) { return GameFoodMenuMoveCom::CakeDessert(); }, 0.75f},
    {2, 5, GameFoodMenuMoveCom::CakeDonut, 0.75f},
    {6, 9, GameFoodMenuMoveCom::CakeFoodsCake, 0.65f},
};

}  // namespace

// The sprite comes back without a bubble scale; that is set by the range through which the caller
// reaches this method.
engine::Sprite* GameFoodMenuMoveCom::BiscuitsMainFoods(int foodId) {
    return dish::Compose(kBiscuitPlateFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::BiscuitsDrinks() {
    return dish::ComposeRow(kBiscuitDrinkFamily, kBiscuitDrink, nullptr);
}
engine::Sprite* GameFoodMenuMoveCom::WaffleYuanBing(int foodId) {
    return dish::Compose(kRoundWaffleFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::WaffleFangBing(int foodId) {
    return dish::Compose(kSquareWaffleFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::WaffleDrinks() {
    return dish::ComposeRow(kWaffleDrinkFamily, kWaffleDrink, nullptr);
}
engine::Sprite* GameFoodMenuMoveCom::FruitpieMainFoods(int foodId) {
    return dish::Compose(kPieFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::FruitpieIceCream(int foodId) {
    return dish::Compose(kIceFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::FruitpieDrinks() {
    return dish::ComposeRow(kFruitpieDrinkFamily, kFruitpieDrink, nullptr);
}
// The scale depends on the id: 0.75 for 0 to 5 and 0.65 for 6 to 9. Callers that go straight to
// CakeDonut or CakeFoodsCake skip this step.
engine::Sprite* GameFoodMenuMoveCom::SceneFoodSpriteCake(int foodId) {
    return dish::Dispatch(kCakeShop, foodId, "SceneFoodSpriteCake");
}
// There is a single dessert, so no id is taken. The table above wraps this method in a lambda for
// id 1.
engine::Sprite* GameFoodMenuMoveCom::CakeDessert() {
    return dish::ComposeRow(kCakeSingles, kCakeDessert, nullptr);
}
engine::Sprite* GameFoodMenuMoveCom::CakeDonut(int foodId) {
    return dish::Compose(kDonutFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::CakeFoodsCake(int foodId) {
    return dish::Compose(kCakeFamily, foodId);
}
