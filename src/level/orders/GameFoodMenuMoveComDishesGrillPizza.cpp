// Dish tables of the barbecue and the pizza shop. Their rows follow simple
// rules (sides by flags, steak and pizza plates by numbering), so the tables
// are built from those rules when the program is compiled.
#include <array>
#include <climits>
#include <iterator>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/DishComposer.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/orders/PizzaPlateInfo.h"
#include "toolkit/GameControl.h"

namespace {

using dish::At;
using dish::Family;
using dish::Overlay;
using dish::Range;
using dish::Row;

// ---- barbecue ---------------------------------------------------------------

constexpr const char* kBarbecuePrefix = "GameScene/Scene_7_level/SceneGoods/";

constexpr const char* kMainPlate = "MainKaoRou/Plate_Node.png";
constexpr dish::Layer kGreens = At("MainKaoRou/Plate_Shucai.png", 2, 119, 69);
// Both meats have the same place and z, because they are alternatives: BuildMainPlates puts
// exactly one of them on a plate.
constexpr dish::Layer kMeatR3 = At("MainKaoRou/r3.png", 3, 120, 88);
constexpr dish::Layer kMeatR4 = At("MainKaoRou/r4.png", 3, 120, 88);
// Potatoes and tomato share z 5 but lie on different sides, at x 46 and x 138. The sauce, at z 12,
// goes above both.
constexpr dish::Layer kPotatoes = At("MainKaoRou/Plate_Tudou.png", 5, 46, 72);
constexpr dish::Layer kSauce = At("MainKaoRou/Plate_Jiangliao.png", 12, 83, 40, 0.85f);
constexpr dish::Layer kTomato = At("MainKaoRou/Plate_Tomato.png", 5, 138, 44);

// One flag per choice. The first picks between two meats, while the other three each add a side.
// The table below fills the fields by position, so reordering them would silently change the
// plates.
struct MainPlate {
    bool r4;
    bool potatoes;
    bool sauce;
    bool tomato;
};
// The index is the dish id, and each of the 16 combinations occurs once. The order is not a bit
// pattern: 6 is the tomato alone and 8 is potatoes with sauce. The flags must therefore be looked
// up, not computed from the id.
constexpr MainPlate kMainPlates[] = {
    {false, false, false, false}, {true, false, false, false},  // 0, 1
    {false, true, false, false},  {true, true, false, false},   // 2, 3
    {false, false, true, false},  {true, false, true, false},   // 4, 5
    {false, false, false, true},  {true, false, false, true},   // 6, 7
    {false, true, true, false},   {false, true, false, true},   // 8, 9
    {false, false, true, true},   {true, true, true, false},    // 10, 11
    {true, true, false, true},    {true, false, true, true},    // 12, 13
    {false, true, true, true},    {true, true, true, true},     // 14, 15
};
// The count follows the table, but the range 0 to 15 in kBarbecue and the red wine's id 16 are
// written by hand. An extra plate would collide with the wine.
constexpr int kMainPlateCount = std::size(kMainPlates);

// Evaluated while compiling, since its result initialises a constexpr array. Writing past the end
// of a row's layers would therefore stop the build. The fullest plate, 15, needs five layers.
constexpr std::array<Row, kMainPlateCount> BuildMainPlates() {
    std::array<Row, kMainPlateCount> rows{};
    for (int id = 0; id < kMainPlateCount; ++id) {
        const MainPlate& p = kMainPlates[id];
        Row& row = rows[id];
        // Assigning the whole row clears its layers, so this must come before they are filled.
        row = Row{id, kMainPlate};
        // The counter packs the layers without gaps. Plate 7 gets greens, r4 and tomato in places
        // 0, 1 and 2, although potatoes and sauce were passed over.
        int n = 0;
        row.layers[n++] = kGreens;
        row.layers[n++] = p.r4 ? kMeatR4 : kMeatR3;
        if (p.potatoes) row.layers[n++] = kPotatoes;
        if (p.sauce) row.layers[n++] = kSauce;
        if (p.tomato) row.layers[n++] = kTomato;
    }
    return rows;
}
constexpr std::array<Row, kMainPlateCount> kMainPlateRows = BuildMainPlates();
// This bare plate keeps the greens, which belong to each main plate; the bare steak and pizza
// plates have no layers.
constexpr Row kMainPlateBare{-1, kMainPlate, {kGreens}};
constexpr Family kMainPlateFamily{"BarbecueMainFoods", kBarbecuePrefix, kMainPlateRows,
                                  &kMainPlateBare};

// The list order is not the stacking order: the cup's top comes first but has z 3, above the water
// at z 2.
constexpr Row kRedWine{
    16,
    "RedWine/Cup_Node.png",
    {At("RedWine/Cup_Node_Top.png", 3, 34, 91), At("RedWine/Cup_Water.png", 2, 38, 78)}};
constexpr Family kRedWineFamily{"BarbecueRedWine", kBarbecuePrefix, {}, nullptr};

// Steak plate 17 + 4 x (steaks - 1) + sides: 1 to 3 steaks, sides 0 none,
// 1 cauliflower, 2 lemon, 3 both.
constexpr int kFirstSteakPlate = 17;
constexpr const char* kSteakPlate = "Steak/Plate_Node.png";
// The same steak frame is used three times, at different places and at z 2, 3 and 4, so the pieces
// overlap from back to front.
constexpr dish::Layer kSteakBack = At("Steak/Plate_Rou.png", 2, 49, 77);
constexpr dish::Layer kSteakMiddle = At("Steak/Plate_Rou.png", 3, 43, 54);
constexpr dish::Layer kSteakFront = At("Steak/Plate_Rou.png", 4, 65, 35);
// Both sides lie above the steaks, and the cauliflower at z 6 also lies above the lemon at z 5.
constexpr dish::Layer kCauliflower = At("Steak/Plate_HuaCai.png", 6, 119, 48);
constexpr dish::Layer kLemon = At("Steak/Plate_NingMeng.png", 5, 105, 77);

// Undoes the numbering given above. For plate 26, i is 9, so steaks is 3 and sides is 1: back,
// middle and front steak, then cauliflower.
constexpr std::array<Row, 12> BuildSteakPlates() {
    std::array<Row, 12> rows{};
    for (int i = 0; i < 12; ++i) {
        const int steaks = i / 4 + 1;
        const int sides = i % 4;
        Row& row = rows[i];
        row = Row{kFirstSteakPlate + i, kSteakPlate};
        int n = 0;
        // A single steak takes the middle place, the second adds the front one and the third the
        // back one. The tests differ for that reason, and the middle needs none.
        if (steaks == 3) row.layers[n++] = kSteakBack;
        row.layers[n++] = kSteakMiddle;
        if (steaks >= 2) row.layers[n++] = kSteakFront;
        // Sides are read as two bits, so the value 3 passes both tests and adds both.
        if (sides & 1) row.layers[n++] = kCauliflower;
        if (sides & 2) row.layers[n++] = kLemon;
    }
    return rows;
}
constexpr std::array<Row, 12> kSteakPlateRows = BuildSteakPlates();
constexpr Row kSteakPlateBare{-1, kSteakPlate};
constexpr Family kSteakFamily{"BarbecueBeff", kBarbecuePrefix, kSteakPlateRows, &kSteakPlateBare};

// The ranges join up from 0 to 28. The first lambda supplies the null base that BarbecueMainFoods
// expects as its second argument. The wine is the one entry with an offset, {0, 3}.
constexpr Range kBarbecue[] = {
    {0, 15, [](int id) { return GameFoodMenuMoveCom::BarbecueMainFoods(id, nullptr); }, 0.55f},
    {16, 16, [](int) { return GameFoodMenuMoveCom::BarbecueRedWine(); }, 0.55f, true, {0, 3}},
    {17, 28, GameFoodMenuMoveCom::BarbecueBeff, 0.65f},
};

// ---- pizza shop -------------------------------------------------------------

constexpr const char* kPizzaPrefix = "GameScene/Scene_8_level/";
constexpr const char* kPizzaPlate = "PizzaFoods/Smash/Plate_Node.png";

using pizzaplates::PlateInfo;
constexpr int kPizzaPlateCount = pizzaplates::kPlateCount;
// A reference, so the table from the header is read in place and not copied.
constexpr const auto& kPizzaPlateInfo = pizzaplates::kPlateInfo;

// Slice k of kind c shows "Id_c_(2k+1)".
constexpr dish::Layer kSliceAt[3] = {
    At("PizzaFoods/Smash/Id_%d_%d.png", 6, 59, 52, 0.9f),
    At("PizzaFoods/Smash/Id_%d_%d.png", 5, 58, 97, 0.9f),
    At("PizzaFoods/Smash/Id_%d_%d.png", 4, 104, 101, 0.9f),
};
// The slices have z 4 to 6, so the chili at 3 goes under them and the shrimp at 8 over them.
constexpr dish::Layer kPizzaChili = At("PizzaFoods/Smash/Plate_Chili.png", 3, 121, 42);
constexpr dish::Layer kPizzaShrimp = At("PizzaFoods/Smash/Plate_Shrimp.png", 8, 144, 82, 0.85f);

// Entries 0 to 2 of a plate's info give the kind of each slice, negative for none. Entries 3 and 4
// concern chili and shrimp. The plate's id is its index in the info table.
constexpr std::array<Row, kPizzaPlateCount> BuildPizzaPlates() {
    std::array<Row, kPizzaPlateCount> rows{};
    for (int id = 0; id < kPizzaPlateCount; ++id) {
        const PlateInfo& info = kPizzaPlateInfo[id];
        Row& row = rows[id];
        row = Row{id, kPizzaPlate};
        int n = 0;
        for (int k = 0; k < 3; ++k) {
            // Place and z follow the slot k, not the counter, so a missing slice leaves its gap on
            // the plate and the others do not move. Kind 2 in slot 1 gives "Id_2_3".
            if (info[k] >= 0) row.layers[n++] = dish::Numbered(kSliceAt[k], info[k], 2 * k + 1);
        }
        // Zero means the topping is present, here and for the shrimp. A plain truth test would
        // turn both round.
        if (info[3] == 0) row.layers[n++] = kPizzaChili;
        if (info[4] == 0) row.layers[n++] = kPizzaShrimp;
    }
    return rows;
}
constexpr std::array<Row, kPizzaPlateCount> kPizzaPlateRows = BuildPizzaPlates();
constexpr Row kPizzaPlateBare{-1, kPizzaPlate};
constexpr Family kPizzaPlateFamily{"PizzaPlateFoods", kPizzaPrefix, kPizzaPlateRows,
                                   &kPizzaPlateBare};

constexpr int kFirstPizzaDrink = 76;
// With 7 toppings per cup, the 21 ids from 76 to 96 make three cups.
constexpr int kPizzaToppings = 7;

// Splits the id into cup and topping: 85 gives n = 9, hence cup 1 and topping 2. The table calls
// it for 76 to 96 only, which keeps n between 0 and 20; a lower id would give negative numbers.
engine::Sprite* PizzaDrink(int id) {
    const int n = id - kFirstPizzaDrink;
    return GameFoodMenuMoveCom::PizzaDrinksFoods(n / kPizzaToppings, n % kPizzaToppings);
}

// The drinks first: every other id is taken for a plate.
constexpr Range kPizzaShop[] = {
    {76, 96, PizzaDrink, 0.6f},
    {INT_MIN, INT_MAX, GameFoodMenuMoveCom::PizzaPlateFoods, 0.65f},
};

}  // namespace

// Ids outside 0 to 28 are logged and give null before Dispatch is reached, so callers must be
// ready for a null sprite.
engine::Sprite* GameFoodMenuMoveCom::SceneFoodSpriteBarbecue(int foodId) {
    if (!dish::FindRange(kBarbecue, foodId)) {
        engine::log("%d", foodId);
        return nullptr;
    }
    return dish::Dispatch(kBarbecue, foodId, "SceneFoodSpriteBarbecue");
}
// The base is passed straight on to Compose. The table above gives null; a direct caller can hand
// in a sprite of its own.
engine::Sprite* GameFoodMenuMoveCom::BarbecueMainFoods(int foodId, engine::Sprite* base) {
    return dish::Compose(kMainPlateFamily, foodId, base);
}
engine::Sprite* GameFoodMenuMoveCom::BarbecueRedWine() {
    return dish::ComposeRow(kRedWineFamily, kRedWine, nullptr);
}
engine::Sprite* GameFoodMenuMoveCom::BarbecueBeff(int foodId) {
    return dish::Compose(kSteakFamily, foodId);
}

// The last range spans the whole of int, so no id is left without a range. An unknown one ends up
// in PizzaPlateFoods.
engine::Sprite* GameFoodMenuMoveCom::SceneFoodSpritePizza(int foodId) {
    return dish::Dispatch(kPizzaShop, foodId, "SceneFoodSpritePizza");
}
engine::Sprite* GameFoodMenuMoveCom::PizzaPlateFoods(int foodId) {
    return dish::Compose(kPizzaPlateFamily, foodId);
}
// Cup and topping are independent, so the drink is put together from numbered frames instead of a
// table of 21 rows.
engine::Sprite* GameFoodMenuMoveCom::PizzaDrinksFoods(int cup, int topping) {
    const std::string cupName = std::to_string(cup);
    // The cup must exist first, because the two layers below are added to it. The prefix is joined
    // by hand here, while AddLayer takes it as a separate argument.
    engine::Sprite* drink = GameControl::CreateSpriteWith(
        std::string(kPizzaPrefix) + "Drinks/Cup_Node_" + cupName + ".png", nullptr, 0, {0, 0}, 1.f,
        {0.5f, 0.5f});
    // Fills the two placeholders in order, cup then topping: cup 1 with topping 2 uses
    // Com_1_2.png. Its z of 5 keeps it beneath the cup top at 10.
    dish::AddLayer(kPizzaPrefix,
                   dish::Numbered(Overlay("Drinks/DrinksDust/Com_%d_%d.png", 5), cup, topping),
                   drink);
    dish::AddLayer(kPizzaPrefix, dish::Numbered(Overlay("Drinks/Cup_Top_%d.png", 10), cup), drink);
    return drink;
}
