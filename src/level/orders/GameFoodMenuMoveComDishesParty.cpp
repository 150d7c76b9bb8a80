// Dish tables of the beach and snowfield party venues.
#include <array>
#include <string>

#include "engine/render/Sprite.h"
#include "level/orders/DishComposer.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "toolkit/GameControl.h"

namespace {

using dish::At;
using dish::Family;
using dish::Overlay;
using dish::Range;
using dish::Row;

// ---- beach party ------------------------------------------------------------

constexpr const char* kBeachPrefix = "GameScene/Party/Party_0_level/SceneGoods/";

// Toppings A-D of ice creams 0-15, as bits 1, 2, 4, 8.
constexpr int kIceToppings[16] = {0, 1,  2,  4, 8,  3,  5,  9,  //
                                  6, 10, 12, 7, 11, 13, 14, 15};
// The position is the bit number in the masks above. The second and third toppings share z 4, so z
// does not rank them when both are present.
constexpr dish::Layer kIceTopping[4] = {
    Overlay("IceGoods/Ice_CaoMei.png", 3),
    Overlay("IceGoods/Ice_Aoliao.png", 4),
    Overlay("IceGoods/Ice_Mangguo.png", 4),
    Overlay("IceGoods/Ice_Xigua.png", 5),
};
constexpr const char* kIceVessel = "IceGoods/Ice_Vessel.png";
constexpr dish::Layer kIceMain = Overlay("IceGoods/Ice_Main.png", 2);

// Turns each mask into layers. Ice cream 13 has mask 13, which is 1 + 4 + 8, so toppings 0, 2 and
// 3 follow the main layer in places 1, 2 and 3.
constexpr std::array<Row, 16> BuildIceCreams() {
    std::array<Row, 16> rows{};
    for (int id = 0; id < 16; ++id) {
        rows[id] = Row{id, kIceVessel, {kIceMain}};
        // Place 0 already holds the main layer, so toppings start at 1. Starting at 0 would
        // overwrite the ice cream itself.
        int n = 1;
        for (int t = 0; t < 4; ++t) {
            if (kIceToppings[id] & (1 << t)) rows[id].layers[n++] = kIceTopping[t];
        }
    }
    return rows;
}
constexpr std::array<Row, 16> kIceCreams = BuildIceCreams();
// The bare row is the empty vessel, without the main layer that all sixteen ice creams carry.
constexpr Row kIceBare{-1, kIceVessel};
constexpr Family kIceFamily{"PartySandbeachIceCream", kBeachPrefix, kIceCreams, &kIceBare};

// One frame without layers, given straight to ComposeRow; its family therefore has no rows.
constexpr Row kCoconut{16, "Pile_Coco_0.png"};
constexpr Family kCoconutFamily{"PartySandbeachCoco", kBeachPrefix, {}, nullptr};

constexpr const char* kSausageVessel = "Sausage/Vessel_Node.png";
constexpr dish::Layer kSausage = Overlay("Sausage/Vessel_0.png", 2);
constexpr dish::Layer kSausageA = Overlay("Sausage/Vessel_1.png", 3);
constexpr dish::Layer kSausageB = Overlay("Sausage/Vessel_2.png", 4);
// The id is 17, plus 1 for layer A, plus 2 for layer B, so 19 has B alone and 20 has both. The
// sausage at z 2 lies beneath them.
constexpr Row kSausages[] = {
    {17, kSausageVessel, {kSausage}},
    {18, kSausageVessel, {kSausage, kSausageA}},
    {19, kSausageVessel, {kSausage, kSausageB}},
    {20, kSausageVessel, {kSausage, kSausageA, kSausageB}},
};
constexpr Row kSausageBare{-1, kSausageVessel};
constexpr Family kSausageFamily{"PartySandbeachSausage", kBeachPrefix, kSausages, &kSausageBare};

// Drinks 21-27: liquid id - 21 and decorations as bits 1, 2, 4.
constexpr int kFirstBeachDrink = 21;
// No mask is zero, so each drink has at least one decoration. The order is not ascending: drink 25
// has mask 6 and drink 26 has mask 5.
constexpr int kDrinkAdorns[7] = {1, 2, 4, 3, 6, 5, 7};
// The first two decorations, at z 12, lie above the glass top at 10. The third, at 9, lies beneath
// it.
constexpr dish::Layer kAdorn[3] = {
    At("Drinks/Adorn_0.png", 12, 36, 36, 0.8f),
    At("Drinks/Adorn_1.png", 12, 92, 115, 0.8f),
    Overlay("Drinks/Adorn_2.png", 9),
};
constexpr const char* kDrinkPlate = "Drinks/Plate_Drinks.png";
constexpr dish::Layer kDrinkTop = Overlay("Drinks/Plate_Drinks_Top.png", 10);
constexpr dish::Layer kDrinkIce = Overlay("Drinks/Ice_Goods.png", 3);

// Drink 26 shows the steps: i is 5, so it gets the top, the ice and Water_5, and mask 5 then adds
// decorations 0 and 2.
constexpr std::array<Row, 7> BuildDrinks() {
    std::array<Row, 7> rows{};
    for (int i = 0; i < 7; ++i) {
        // The liquid's frame number is the index, not the dish id: drink 21 uses Water_0.png.
        const dish::Layer water = dish::Numbered(Overlay("Drinks/Water_%d.png", 2), i);
        rows[i] = Row{kFirstBeachDrink + i, kDrinkPlate, {kDrinkTop, kDrinkIce, water}};
        // Three fixed layers are already in place, so decorations go in from place 3. The fullest
        // drink, 27, ends with six layers.
        int n = 3;
        for (int a = 0; a < 3; ++a) {
            if (kDrinkAdorns[i] & (1 << a)) rows[i].layers[n++] = kAdorn[a];
        }
    }
    return rows;
}
constexpr std::array<Row, 7> kDrinks = BuildDrinks();
constexpr Row kDrinkBare{-1, kDrinkPlate};
constexpr Family kDrinkFamily{"PartySandbeachDrinks", kBeachPrefix, kDrinks, &kDrinkBare};

// The ranges join up from 0 to 27. The sausages are the one entry without an offset.
constexpr Range kBeach[] = {
    {0, 15, GameFoodMenuMoveCom::PartySandbeachIceCream, 0.7f, true, {0, 10}},
    {16, 16, [](int) { return GameFoodMenuMoveCom::PartySandbeachCoco(); }, 0.8f, true, {2, 5}},
    {17, 20, GameFoodMenuMoveCom::PartySandbeachSausage, 0.7f},
    {21, 27, GameFoodMenuMoveCom::PartySandbeachDrinks, 0.65f, true, {0, 8}},
};

// ---- snowfield party --------------------------------------------------------

constexpr const char* kSnowPrefix = "GameScene/Party/Party_1_level/";
constexpr int kFirstDessert = 14;
// Together with the first id this gives 14 to 32, the same span as the dessert range in the order
// menu's snowfield table. The two must change together.
constexpr int kDessertCount = 19;

// The logos of desserts 14-32, in order (-1 none).
constexpr int kDessertLogos[kDessertCount][3] = {
    {0, -1, -1}, {1, -1, -1}, {2, -1, -1},  // 14-16
    {0, 0, -1},  {1, 1, -1},  {2, 2, -1},   // 17-19
    {0, 1, -1},  {2, 0, -1},  {1, 2, -1},   // 20-22
    {0, 0, 0},   {1, 0, 0},   {2, 0, 0},    // 23-25
    {0, 1, 1},   {1, 1, 1},   {2, 1, 1},    // 26-28
    {0, 2, 2},   {1, 2, 2},   {2, 2, 2},    // 29-31
    {0, 1, 2},                              // 32
};
// Logo k of n sits at kLogoAt[n - 1][k].
constexpr engine::Vec2 kLogoAt[3][3] = {
    {{73, 74}},
    {{58, 86}, {87, 63}},
    {{85, 95}, {46, 70}, {91, 59}},
};
constexpr const char* kDessertVessel = "MatchFoods/Match_Vessel.png";

// Takes dessert 21 as {2, 0, -1}: two logos, so logo 2 goes to (58, 86) at z 2 and logo 0 to (87,
// 63) at z 3.
constexpr std::array<Row, kDessertCount> BuildDesserts() {
    std::array<Row, kDessertCount> rows{};
    for (int i = 0; i < kDessertCount; ++i) {
        const int* logos = kDessertLogos[i];
        // Counts the logos by looking for the last one in use. This relies on -1 appearing only at
        // the end of an entry and on the first logo being present.
        const int n = logos[2] >= 0 ? 3 : logos[1] >= 0 ? 2 : 1;
        rows[i] = Row{kFirstDessert + i, kDessertVessel};
        for (int k = 0; k < n; ++k) {
            // The layout depends on the number of logos, so the same logo sits elsewhere on a
            // dessert with one, two or three.
            const engine::Vec2 at = kLogoAt[n - 1][k];
            // The z order grows with k, so a later logo lies over an earlier one where they
            // overlap.
            rows[i].layers[k] =
                dish::Numbered(At("MatchFoods/Foods_Logo_%d.png", k + 2, at.x, at.y), logos[k]);
        }
    }
    return rows;
}
constexpr std::array<Row, kDessertCount> kDesserts = BuildDesserts();
// Vessel without logos; no dessert in the table looks like this, as each has at least one.
constexpr Row kDessertBare{-1, kDessertVessel};
constexpr Family kDessertFamily{"PartySnowfieldDessert", kSnowPrefix, kDesserts, &kDessertBare};

}  // namespace

engine::Sprite* GameFoodMenuMoveCom::PartyFoodSpriteSandbeach(int foodId) {
    return dish::Dispatch(kBeach, foodId, "PartyFoodSpriteSandbeach");
}
engine::Sprite* GameFoodMenuMoveCom::PartySandbeachIceCream(int foodId) {
    return dish::Compose(kIceFamily, foodId);
}
// Takes no id because there is one coconut dish; the beach table wraps it in a lambda for id 16.
engine::Sprite* GameFoodMenuMoveCom::PartySandbeachCoco() {
    return dish::ComposeRow(kCoconutFamily, kCoconut, nullptr);
}
engine::Sprite* GameFoodMenuMoveCom::PartySandbeachSausage(int foodId) {
    return dish::Compose(kSausageFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::PartySandbeachDrinks(int foodId) {
    return dish::Compose(kDrinkFamily, foodId);
}

// Each of these dishes is a single image named after its id, so there is no table: 10 gives
// ComFoods_10.png. The id is not checked here, so callers must keep to ids that have a frame.
engine::Sprite* GameFoodMenuMoveCom::PartySnowfieldMainFoods(int foodId) {
    const std::string frame =
        std::string(kSnowPrefix) + "MainCom/ComFoods_" + std::to_string(foodId) + ".png";
    return GameControl::CreateSpriteWith(frame, nullptr, 0, {0, 0}, 1.f, {0.5f, 0.5f});
}
// The snowfield has no dispatcher of its own; the order menu's table calls this method directly
// and sets the scale.
engine::Sprite* GameFoodMenuMoveCom::PartySnowfieldDessert(int foodId) {
    return dish::Compose(kDessertFamily, foodId);
}
