// Dish tables of the sandwich and kebab shops. A kebab plate carries the
// grill foods of its pair or triple, each piece in its own slot and turn.
#include <array>

#include "data/DataHouse_7_Kebab.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/DishComposer.h"
#include "level/orders/GameFoodMenuMoveCom.h"

namespace {

using dish::At;
using dish::Family;
using dish::Overlay;
using dish::Range;
using dish::Row;

// ---- sandwich shop ----------------------------------------------------------

constexpr const char* kSandWichPrefix = "GameScene/Scene_5_level/";

constexpr const char* kSaladPlate = "SaladFoods/Salad_Plate.png";
// The four fillings share place and z and differ only in their image, so moving the salad on its
// plate takes one change here.
constexpr dish::Layer Salad(const char* frame) {
    return At(frame, 2, 65.5f, 60);
}
constexpr Row kSalads[] = {
    {0, kSaladPlate, {Salad("SaladFoods/Goods_0.png")}},
    {1, kSaladPlate, {Salad("SaladFoods/Goods_1.png")}},
    {2, kSaladPlate, {Salad("SaladFoods/Goods_2.png")}},
    {3, kSaladPlate, {Salad("SaladFoods/Goods_3.png")}},
};
constexpr Row kSaladBare{-1, kSaladPlate};

constexpr const char* kBurritoBase = "MainFoods/Burrito_Base.png";
// The parts share one place and are told apart by z alone: potato 3, egg 5, onion 8, wrap 10. The
// wrap must stay highest to cover the filling.
constexpr dish::Layer Burrito(const char* frame, int z) {
    return At(frame, z, 61, 66.5f);
}
constexpr dish::Layer kEgg = Burrito("MainFoods/Burrito_Egg.png", 5);
constexpr dish::Layer kWrap = Burrito("MainFoods/Burrito_Top.png", 10);
constexpr dish::Layer kOnion = Burrito("MainFoods/Burrito_Onion.png", 8);
constexpr dish::Layer kPotato = Burrito("MainFoods/Burrito_Potato.png", 3);
// The id is 4, plus 1 for onion, plus 2 for potato. The lists are not in stacking order: the
// potato comes last in dish 7 but has the lowest z.
constexpr Row kBurritos[] = {
    {4, kBurritoBase, {kEgg, kWrap}},
    {5, kBurritoBase, {kEgg, kWrap, kOnion}},
    {6, kBurritoBase, {kEgg, kWrap, kPotato}},
    {7, kBurritoBase, {kEgg, kWrap, kOnion, kPotato}},
};
constexpr Row kBurritoBare{-1, kBurritoBase};

constexpr const char* kBreadBase = "MainFoods/Sandwich_Base.png";
// For the bread, the ingredient fixes the z and each row gives the place. From bottom to top the
// order is green 3, meat 5, tomato 8, top 10.
constexpr dish::Layer Green(float x, float y) {
    return At("MainFoods/Sandwich_Green.png", 3, x, y);
}
constexpr dish::Layer Meat(float x, float y) {
    return At("MainFoods/Sandwich_Meat.png", 5, x, y);
}
constexpr dish::Layer Tomato(float x, float y) {
    return At("MainFoods/Sandwich_Tomato.png", 8, x, y);
}
constexpr dish::Layer Top(float x, float y) {
    return At("MainFoods/Sandwich_Top.png", 10, x, y);
}
// The id is 8, plus 1 for green, plus 2 for tomato; meat and top are in each row. Positions are
// set per dish, as the same part shifts with its neighbours: the meat is at (80, 46) in 8 and at
// (86, 53) in 9.
constexpr Row kBreads[] = {
    {8, kBreadBase, {Meat(80, 46), Top(52, 48)}},
    {9, kBreadBase, {Green(75, 55), Meat(86, 53), Top(55, 53)}},
    {10, kBreadBase, {Meat(76, 47), Tomato(64, 46), Top(55, 53)}},
    {11, kBreadBase, {Green(70, 52), Meat(75, 52), Tomato(62, 50), Top(54, 55)}},
};
constexpr Row kBreadBare{-1, kBreadBase};

constexpr Family kSaladFamily{"SendWichFoodSalad", kSandWichPrefix, kSalads, &kSaladBare};
constexpr Family kBurritoFamily{"SendWichFoodBurrito", kSandWichPrefix, kBurritos, &kBurritoBare};
constexpr Family kBreadFamily{"SendWichFoodBread", kSandWichPrefix, kBreads, &kBreadBare};

// The ranges join up from 0 to 11, and each kind has its own scale and offset.
constexpr Range kSandWichShop[] = {
    {0, 3, GameFoodMenuMoveCom::SendWichFoodSalad, 0.75f, true, {2, 10}},
    {4, 7, GameFoodMenuMoveCom::SendWichFoodBurrito, 0.64f, true, {3, 3}},
    {8, 11, GameFoodMenuMoveCom::SendWichFoodBread, 0.68f, true, {8, 0}},
};

// ---- kebab shop -------------------------------------------------------------

constexpr const char* kKebabPrefix = "GameScene/Scene_6_level/SceneGoods/";

constexpr Row kBeer{0, "BeerFoods/BeerGlass.png", {At("BeerFoods/BeerGlass_Water.png", 2, 55, 94)}};
constexpr Family kBeerFamily{"KebabFoodBeer", kKebabPrefix, {}, nullptr};

constexpr const char* kPumpkinBase = "Pumpkin/Pumpkin_Main.png";
constexpr dish::Layer kMushroom = Overlay("Pumpkin/Pumpkin_Mushroom.png", 2);
constexpr dish::Layer kChili = Overlay("Pumpkin/Pumpkin_Chili.png", 3);
// The id is 1, plus 1 for mushroom, plus 2 for chili. Dish 1 is the plain base, the same picture
// as the bare row.
constexpr Row kPumpkins[] = {
    {1, kPumpkinBase},
    {2, kPumpkinBase, {kMushroom}},
    {3, kPumpkinBase, {kChili}},
    {4, kPumpkinBase, {kMushroom, kChili}},
};
constexpr Row kPumpkinBare{-1, kPumpkinBase};
constexpr Family kPumpkinFamily{"KebabFoodPumpkin", kKebabPrefix, kPumpkins, &kPumpkinBare};

// Where the pieces of a plate lie and how they are turned (degrees).
struct PieceSlot {
    float x;
    float y;
    float rotation;
};
constexpr int kFirstPairPlate = 5;
// Pairs take ids 5 to 10 and triples 11 to 14. The builder and SlotOf both use this border to
// decide how many pieces a plate holds.
constexpr int kFirstTriplePlate = 11;
constexpr int kLastPlate = 14;
constexpr int kPlateCount = kLastPlate - kFirstPairPlate + 1;
// The index is the dish id minus 5, for pairs and triples alike. Pair rows give two slots; the
// third is filled with zeros and is not a real place, so SlotOf refuses slot 2 for them.
constexpr PieceSlot kPlateSlots[kPlateCount][3] = {
    {{83, 85, -8.23f}, {96, 58, 5}},                 // 5
    {{104, 58, 0}, {79, 87, -5}},                    // 6
    {{105, 59, 0}, {84, 84, -7}},                    // 7
    {{96, 58, 5}, {79, 87, -5}},                     // 8
    {{96, 58, 5}, {84, 84, -7}},                     // 9
    {{103, 61, 5}, {82, 89, -10}},                   // 10
    {{97, 71, -8}, {107, 49, 3}, {73, 92, -3}},      // 11
    {{93, 74, -7.5f}, {105, 49, 0}, {75, 96, -10}},  // 12
    {{116, 49, 0}, {93, 75, -3}, {73, 98, -12}},     // 13
    {{112, 51, 2}, {92, 79, -3}, {69, 100, -12}},    // 14
};
// No composed plate uses this layout. It is reached through SetKebabPost with a piece count of 4.
constexpr PieceSlot kFourPieceSlots[4] = {
    {100, 67, 0}, {111, 47, 2.45f}, {82, 88, 0}, {66, 109, 0}};
// Grill foods 0-3 by z order: 1 above 0, 2 and 3 beneath.
constexpr int kGrillFoods = 4;
constexpr int kGrillZ[kGrillFoods] = {4, 5, 3, 2};

constexpr const char* kPlateBase = "Plate_Work.png";
constexpr Row kPlateBare{-1, kPlateBase};

// The food number picks both the z order and the image. It indexes kGrillZ unchecked, so the
// caller must make sure it is 0 to 3. The turn is set afterwards, on the finished layer.
dish::Layer GrillPiece(int grillFood, const PieceSlot& slot) {
    dish::Layer piece = dish::Numbered(
        At("GrillFoods/Ripe_%d_Foods.png", kGrillZ[grillFood], slot.x, slot.y), grillFood);
    piece.rotation = slot.rotation;
    return piece;
}

// Plates 5-14 from the house's pair and triple tables.
const std::array<Row, kPlateCount>& KebabPlates() {
    // Built once, on the first call, because the pairs and triples come from an object created at
    // run time. Being static, the rows outlive the call, which the returned reference depends on.
    static const std::array<Row, kPlateCount> rows = [] {
        const DataHouse_7_Kebab kebab;
        std::array<Row, kPlateCount> built{};
        for (int p = 0; p < kPlateCount; ++p) {
            const int id = kFirstPairPlate + p;
            const bool triple = id >= kFirstTriplePlate;
            // Pairs and triples are separate tables, each counted from 0, while p runs over both.
            // Plate 12 has p = 7 and reads KebabFoodsThree[1], but its slots are kPlateSlots[7].
            const int* foods =
                triple ? kebab.KebabFoodsThree[id - kFirstTriplePlate] : kebab.KebabFoodsTwo[p];
            built[p] = Row{id, kPlateBase};
            for (int k = 0; k < (triple ? 3 : 2); ++k) {
                // A number outside 0 to 3 would read past kGrillZ. Such a piece is skipped and its
                // layer stays empty, while the others keep their own slots.
                if (foods[k] >= 0 && foods[k] < kGrillFoods) {
                    built[p].layers[k] = GrillPiece(foods[k], kPlateSlots[p][k]);
                }
            }
        }
        return built;
    }();
    return rows;
}

// Also created on first use, since it needs the rows from KebabPlates. Those rows are static too,
// so the family can go on referring to them.
const Family& KebabPlateFamily() {
    static const Family family{"KebabFoodKebab", kKebabPrefix, KebabPlates(), &kPlateBare};
    return family;
}

// Order does not matter here, as the three ranges do not overlap; together they cover 0 to 14.
constexpr Range kKebabShop[] = {
    {5, 14, GameFoodMenuMoveCom::KebabFoodKebab, 0.58f},
    {1, 4, GameFoodMenuMoveCom::KebabFoodPumpkin, 0.65f, true, {2, 5}},
    {0, 0, [](int) { return GameFoodMenuMoveCom::KebabFoodBeer(); }, 0.58f, true, {5, 3}},
};

// The slot of a piece, or null when the plate has no such slot.
const PieceSlot* SlotOf(int foodId, int slot, int pieceCount) {
    switch (pieceCount) {
        case 2:
            // The piece count and the plate must agree: asking for two pieces on plate 11 or above
            // gives null, although the table has a row there.
            if (foodId < kFirstPairPlate || foodId >= kFirstTriplePlate || slot < 0 || slot > 1)
                return nullptr;
            return &kPlateSlots[foodId - kFirstPairPlate][slot];
        case 3:
            if (foodId < kFirstTriplePlate || foodId > kLastPlate || slot < 0 || slot > 2)
                return nullptr;
            // Triples share the table with the pairs, so the first pair plate is still subtracted.
            // Plate 13, slot 2 reads kPlateSlots[8][2], which is {73, 98, -12}.
            return &kPlateSlots[foodId - kFirstPairPlate][slot];
        // The dish id plays no part with four pieces; just the slot is checked.
        case 4: return slot >= 0 && slot <= 3 ? &kFourPieceSlots[slot] : nullptr;
        default: return nullptr;
    }
}

}  // namespace

engine::Sprite* GameFoodMenuMoveCom::SandWichFoodSprite(int foodId) {
    return dish::Dispatch(kSandWichShop, foodId, "SandWichFoodSprite");
}
engine::Sprite* GameFoodMenuMoveCom::SendWichFoodSalad(int foodId) {
    return dish::Compose(kSaladFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::SendWichFoodBurrito(int foodId) {
    return dish::Compose(kBurritoFamily, foodId);
}
engine::Sprite* GameFoodMenuMoveCom::SendWichFoodBread(int foodId) {
    return dish::Compose(kBreadFamily, foodId);
}

engine::Sprite* GameFoodMenuMoveCom::KebabFoodSprite(int foodId) {
    return dish::Dispatch(kKebabShop, foodId, "KebabFoodSprite");
}
engine::Sprite* GameFoodMenuMoveCom::KebabFoodBeer() {
    return dish::ComposeRow(kBeerFamily, kBeer, nullptr);
}
engine::Sprite* GameFoodMenuMoveCom::KebabFoodPumpkin(int foodId) {
    return dish::Compose(kPumpkinFamily, foodId);
}
// The first call also builds the plate rows, through KebabPlateFamily; later calls reuse them.
engine::Sprite* GameFoodMenuMoveCom::KebabFoodKebab(int foodId) {
    return dish::Compose(KebabPlateFamily(), foodId);
}

// Uses the same slots as the composed plates, so a piece placed on its own lands where it lies in
// the finished dish. A null piece is ignored silently. A slot that does not exist is logged and
// the piece stays where it was.
void GameFoodMenuMoveCom::SetKebabPost(engine::Sprite* piece, int foodId, int slot,
                                       int pieceCount) {
    if (!piece) return;
    const PieceSlot* place = SlotOf(foodId, slot, pieceCount);
    if (!place) {
        engine::log("SetKebabPost: no slot %d of %d pieces on food id %d", slot, pieceCount,
                    foodId);
        return;
    }
    // Place and turn are set together because they belong to one slot. Z order and scale are not
    // touched here, so they remain the caller's concern.
    piece->setPosition(place->x, place->y);
    piece->setRotation(place->rotation);
}
