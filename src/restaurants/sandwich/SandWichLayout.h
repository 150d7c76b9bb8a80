// The SandWich kitchen as data: where every station sits on the table, the
// menu, the vessels' layer rules, the sandwich re-layout, the salad kinds
// and the board layout. Positions are design coordinates on the table.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "restaurants/kitchen/KitchenFrame.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace sandwich {

// The arrays' limits.
inline constexpr int kStoveSlots = 4;
inline constexpr int kVessels = 3;
inline constexpr int kSaladPlates = 3;
inline constexpr int kPiles = 11;
inline constexpr int kPressFlags = 25;
inline constexpr int kTrashKitchens = 5;
inline constexpr int kTrashUnits = 4;

// Kitchens of the house; vessel kinds 1 and 2 are kitchens 1 and 2.
inline constexpr int kKitchenStove = 0;
inline constexpr int kKitchenBurrito = 1;
inline constexpr int kKitchenSandwich = 2;
inline constexpr int kKitchenBoard = 3;
inline constexpr int kKitchenPlates = 4;
inline constexpr int kKindBurrito = 1;
inline constexpr int kKindSandwich = 2;
inline constexpr int kKindPlate = 4;

// Foods.
inline constexpr int kFoodBurritoBase = 0;
inline constexpr int kFoodEgg = 1;
inline constexpr int kFoodSandwichBase = 4;
inline constexpr int kFoodMeat = 5;
inline constexpr int kFoodVegetables = 8;
inline constexpr int kFoodBanana = 9;
inline constexpr int kFoodPitaya = 10;

inline constexpr int kPropIceElf = 8;

inline constexpr const char* kDir = "GameScene/Scene_5_level/";

// A frame of the kitchen's folder; a sprite of one, centred; an invisible
// hit area from its "GoodsTouch" images.
std::string Frame(const std::string& name);
engine::Sprite* Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                       float scale);
engine::Sprite* Hit(const std::string& name, engine::Node* parent, engine::Vec2 at);

struct Place {
    engine::Vec2 position;
    float scale;
};

// The menu: a dish's price is the sum of its foods'.
inline constexpr KitchenMenuDish SandWichMenuFoods[] = {
    {0, 2, {8, 9}}, {1, 2, {8, 10}},   {2, 2, {9, 10}},    {3, 3, {8, 9, 10}},
    {4, 2, {0, 1}}, {5, 3, {0, 1, 2}}, {6, 3, {0, 1, 3}},  {7, 4, {0, 1, 2, 3}},
    {8, 2, {4, 5}}, {9, 3, {4, 5, 6}}, {10, 3, {4, 5, 7}}, {11, 4, {4, 5, 6, 7}},
};
inline constexpr int kMenuCount =
    static_cast<int>(sizeof(SandWichMenuFoods) / sizeof(SandWichMenuFoods[0]));

// ---- the stove ------------------------------------------------------------------
inline constexpr engine::Vec2 kStoveBase = {1222, 282};
inline constexpr engine::Vec2 kStoveFire = {173, 131};
inline constexpr Place kMeatTable = {{1240, 69}, 0.9f};
inline constexpr Place kEggOnSlot[kStoveSlots] = {
    {{1177, 246}, 0.9f}, {{1287, 246}, 0.9f}, {{1147, 348}, 0.85f}, {{1247, 348}, 0.85f}};
inline constexpr Place kMeatOnSlot[kStoveSlots] = {
    {{1177, 248}, 1.f}, {{1287, 248}, 1.f}, {{1147, 347}, 0.9f}, {{1250, 347}, 0.9f}};
inline constexpr float kStoveBarScale[kStoveSlots] = {0.7f, 0.7f, 0.68f, 0.68f};
inline constexpr engine::Vec2 kStoveBar[kStoveSlots] = {
    {1212, 290}, {1324, 290}, {1182, 392}, {1285, 392}};
inline constexpr engine::Vec2 kStoveHit[kStoveSlots] = {
    {1176, 247}, {1288, 247}, {1141, 352}, {1253, 352}};
inline constexpr engine::Vec2 kStoveElf[kStoveSlots] = {
    {1130, 215}, {1250, 215}, {1114, 325}, {1213, 325}};
inline constexpr float kElfScale = 0.9f;
// The lock logos of slots 1-3.
inline constexpr engine::Vec2 kStoveLock[kStoveSlots] = {
    {0, 0}, {1291, 244}, {1146, 348}, {1250, 346}};

// ---- vessels --------------------------------------------------------------------
inline constexpr float kVesselScale = 0.95f;
inline constexpr float kFlightScale = 0.55f;
// Indexed by kind - 1.
inline constexpr engine::Vec2 kVesselPic[2][kVessels] = {{{654, 130}, {786, 130}, {917, 130}},
                                                         {{665, 297}, {787, 297}, {905, 297}}};
inline constexpr engine::Vec2 kVesselHit[2][kVessels] = {{{655, 138}, {786, 138}, {917, 138}},
                                                         {{666, 302}, {786, 302}, {904, 302}}};
inline constexpr int kVesselZ[2][kVessels] = {{2, 2, 2}, {5, 4, 3}};
inline constexpr engine::Vec2 kLayerAt[2] = {{74, 100}, {76, 76}};
inline constexpr engine::Vec2 kFlightShift[2] = {{4, 30}, {12, 11}};

// A food's vessel kind, layer and pictures (the second only for a base: its
// top, laid over everything).
struct LayerRule {
    int food;
    int kind;
    int layer;
    const char* picture;
    int z;
    const char* top;
};
inline constexpr LayerRule kLayerRules[] = {
    {0, 1, 0, "MainFoods/Burrito_Base.png", 1, "MainFoods/Burrito_Top.png"},
    {1, 1, 1, "MainFoods/Burrito_Egg.png", 5, nullptr},
    {2, 1, 2, "MainFoods/Burrito_Onion.png", 7, nullptr},
    {3, 1, 3, "MainFoods/Burrito_Potato.png", 3, nullptr},
    {4, 2, 0, "MainFoods/Sandwich_Base.png", 1, "MainFoods/Sandwich_Top.png"},
    {5, 2, 1, "MainFoods/Sandwich_Meat.png", 5, nullptr},
    {6, 2, 2, "MainFoods/Sandwich_Green.png", 3, nullptr},
    {7, 2, 3, "MainFoods/Sandwich_Tomato.png", 7, nullptr},
};
inline constexpr int kTopZ = 10;

// Where a sandwich's top, meat, greens and tomato lie for the layers it
// holds ({-1, -1} for an absent one).
struct SandwichLayout {
    bool meat, greens, tomato;
    engine::Vec2 at[4];
};
inline constexpr engine::Vec2 kNone = {-1, -1};
inline constexpr SandwichLayout kSandwichLayouts[] = {
    {false, false, false, {{59, 73}, kNone, kNone, kNone}},
    {true, false, false, {{59, 73}, {88, 71}, kNone, kNone}},
    {true, true, false, {{61, 77}, {92, 77}, {81, 79}, kNone}},
    {true, false, true, {{61, 77}, {82, 71}, kNone, {70, 70}}},
    {true, true, true, {{61, 79}, {82, 76}, {77, 76}, {69, 74}}},
};

// Trash-report index bases by kitchen (0 stove, 1, 2 vessels, 4 plates); the
// board reports 10.
inline constexpr int kTrashBase[kTrashKitchens] = {0, 4, 7, 10, 11};

// ---- piles ----------------------------------------------------------------------
struct Pile {
    int food;
    Place picture;
    int z;
    const char* hit;
    engine::Vec2 hitAt;
};
inline constexpr Pile kPileTable[] = {
    {1, {{1194, 69}, 0.85f}, 7, "Pile_Egg", {1190, 69}},
    {5, {{1299, 70}, 0.85f}, 6, "Pile_Egg", {1312, 69}},
    {0, {{1067, 167}, 0.85f}, 2, "Pile_Egg", {1066, 169}},
    {4, {{1036, 325}, 0.75f}, 2, "Pile_Egg", {1033, 328}},
    {2, {{506, 88}, 0.88f}, 4, "Pile_Onion", {507, 72}},
    {3, {{524, 159}, 0.83f}, 3, "Pile_Onion", {521, 167}},
    {6, {{537, 284}, 0.8f}, 3, "Pile_Onion", {541, 276}},
    {7, {{551, 360}, 0.8f}, 2, "Pile_Onion", {550, 371}},
    {8, {{257, 93}, 0.7f}, 3, "Pile_Onion", {256, 91}},
    {9, {{369, 92}, 0.75f}, 4, "Pile_Onion", {372, 89}},
    {10, {{254, 196}, 0.8f}, 2, "Pile_Onion", {260, 186}},
};

// ---- the salad station ----------------------------------------------------------
inline constexpr engine::Vec2 kPlateBar[kSaladPlates] = {{305, 280}, {340, 360}, {465, 360}};
inline constexpr engine::Vec2 kPlatePic[kSaladPlates] = {{262, 317}, {300, 400}, {425, 400}};
inline constexpr int kPlateZ[kSaladPlates] = {4, 3, 2};
inline constexpr engine::Vec2 kPlateHit[kSaladPlates] = {{260, 305}, {298, 391}, {423, 391}};
inline constexpr engine::Vec2 kPlateElf[kSaladPlates] = {{202, 286}, {240, 367}, {365, 367}};
inline constexpr float kIceElfScale = 0.75f;
inline constexpr engine::Vec2 kSaladOnPlate = {65.5f, 60};
inline constexpr engine::Vec2 kBoardBar = {356, 280};
inline constexpr Place kBoard = {{405, 222}, 1.05f};
inline constexpr engine::Vec2 kBoardHit = {403, 227};
inline constexpr float kBoardBarScale = 0.8f;
inline constexpr float kPlateBarScale = 0.6f;
inline constexpr float kSaladAnimGap = 0.5f;
inline constexpr const char* kKnifeFile = "GameAction/GameSceneAct/Scene_5_Act/KinfeNode.csb";
inline constexpr const char* kSaladAnim[3] = {"Salad_ShuCai", "Salad_Banana", "Salad_Pitaya"};

// The salad kind by the foods on the board (8, 9, 10 as bits 0-2).
struct SaladKind {
    int mask;
    int kind;
};
inline constexpr SaladKind kSaladKinds[] = {{0b011, 0}, {0b101, 1}, {0b110, 2}, {0b111, 3}};

// Where the board's pictures lie by their count, in the order 8, 9, 10.
struct BoardPlace {
    engine::Vec2 at;
    int z;
};
inline constexpr BoardPlace kBoardLayout[3][3] = {
    {{{79, 61}, 2}, {}, {}},
    {{{54, 61}, 2}, {{107, 61}, 3}, {}},
    {{{91, 81}, 2}, {{100, 45}, 4}, {{50, 49}, 3}},
};

}  // namespace sandwich
