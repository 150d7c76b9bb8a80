// The Kebab kitchen as data: where every station sits on the table, the
// menu, the holding plates' stack layout, the glasses' places by count and
// the bucket's levels. Positions are design coordinates on the table sprite.
#pragma once

#include "engine/base/Types.h"
#include "restaurants/kitchen/KitchenFrame.h"

namespace kebab {

// The arrays' limits.
inline constexpr int kGrillFoods = 4;  // foods 0-3, one pile and holding plate each
inline constexpr int kGrillSlots = 4;
inline constexpr int kPlateCapacity = 3;
inline constexpr int kGlasses = 3;
inline constexpr int kBucketFill = 3;
inline constexpr int kPumpkinPlaces = 3;
inline constexpr int kPumpkinOvens = 2;
inline constexpr int kPressFlags = 24;
// Trash counters: 0 the combination plate, 1-4 grill slots, 5-7 pumpkin places.
inline constexpr int kTrashCounters = 8;
inline constexpr int kTrashGrill = 1;
inline constexpr int kTrashPumpkin = 5;

// Kitchens and foods of the house.
inline constexpr int kKitchenGrill = 4;
inline constexpr int kKitchenGlasses = 5;
inline constexpr int kKitchenBucket = 6;
inline constexpr int kKitchenPlaces = 7;
inline constexpr int kKitchenOvens = 8;
inline constexpr int kFoodBeer = 4;
inline constexpr int kFoodPumpkin = 5;
inline constexpr int kFoodMushroom = 6;
inline constexpr int kFoodChili = 7;
inline constexpr int kDishBeer = 0;
inline constexpr int kDishPumpkin = 1;

inline constexpr const char* kDir = "GameScene/Scene_6_level/";

struct Place {
    engine::Vec2 position;
    float scale;
};

// The grill.
inline constexpr engine::Vec2 kGrillVisual[kGrillSlots] = {
    {566, 188}, {725, 187}, {897, 187}, {1060, 196}};
inline constexpr engine::Vec2 kGrillHit[kGrillSlots] = {
    {552, 192}, {718, 192}, {888, 192}, {1062, 192}};
inline constexpr engine::Vec2 kGrillBar[kGrillSlots] = {
    {607, 170}, {776, 170}, {953, 173}, {1128, 170}};
inline constexpr engine::Vec2 kGrillFood[kGrillSlots] = {
    {552, 194}, {715, 194}, {892, 194}, {1063, 194}};
inline constexpr engine::Vec2 kGrillElf[kGrillSlots] = {
    {484, 175}, {646, 175}, {821, 175}, {995, 175}};
inline constexpr float kGrillFoodScale = 0.9f;
inline constexpr float kBarScale = 0.7f;

// Piles and holding plates of the grill foods.
inline constexpr const char* kFoodName[kGrillFoods] = {"Shrimp", "Kebab", "Maize", "Veggie"};
inline constexpr engine::Vec2 kPile[kGrillFoods] = {{551, 78}, {718, 79}, {889, 87}, {1055, 82}};
inline constexpr engine::Vec2 kPileHit[kGrillFoods] = {{555, 81}, {724, 81}, {895, 81}, {1060, 81}};
inline constexpr engine::Vec2 kHolding[kGrillFoods] = {
    {578, 295}, {1037, 295}, {599, 398}, {1016, 398}};
inline constexpr int kHoldingZ[kGrillFoods] = {12, 12, 11, 11};
inline constexpr engine::Vec2 kHoldingHit[kGrillFoods] = {
    {578, 298}, {1037, 298}, {599, 403}, {1017, 403}};

// Where each food of a stack lies in its holding plate, by stack size.
struct StackPlace {
    engine::Vec2 position;
    float rotation;
};
inline constexpr StackPlace kStack[kGrillFoods][kPlateCapacity][kPlateCapacity] = {
    {{{{79, 54}, 0}},
     {{{71, 63}, -3}, {{76, 45}, 6}},
     {{{76, 70}, 13}, {{75, 60}, 0}, {{79, 42}, 10}}},
    {{{{75, 55}, 0}},
     {{{64, 70}, -3.5f}, {{85, 40}, 0}},
     {{{64, 70}, -3.5f}, {{85, 40}, 0}, {{81, 64}, 0}}},
    {{{{71, 51}, 0}},
     {{{56, 68}, 0}, {{84, 40}, 0}},
     {{{56, 68}, 0}, {{84, 40}, 0}, {{79, 73}, -2}}},
    {{{{74, 52}, 0}},
     {{{68, 57}, -9}, {{82, 39}, 4}},
     {{{66, 65}, 14}, {{82, 34}, 12}, {{79, 51}, -3}}},
};

// The combination plate.
inline constexpr engine::Vec2 kWork = {803, 345};
inline constexpr engine::Vec2 kWorkHit = {804, 349};
inline constexpr engine::Vec2 kWorkPiece = {89, 71};
// The drawing order of the pieces on it, by food.
inline constexpr int kWorkPieceZ[kGrillFoods] = {4, 5, 3, 2};

// The beer bucket and glasses.
inline constexpr engine::Vec2 kBucket = {1198, 385};
inline constexpr engine::Vec2 kBucketHit = {1198, 386};
inline constexpr engine::Vec2 kBucketTop = {84, 77};
inline constexpr engine::Vec2 kBucketLevel = {84, 74};
inline constexpr engine::Vec2 kBucketRed = {84, 76};
// The bucket's level in percent with 0-3 glasses of beer in it.
inline constexpr float kBeerLevel[kBucketFill + 1] = {0, 35, 70, 100};
inline constexpr float kPourSeconds = 2.f;
inline constexpr float kPourBarScale = 0.6f;
inline constexpr float kBeerSoundLock = 1.5f;
inline constexpr float kGlassScale = 0.9f;
inline constexpr engine::Vec2 kGlassWater = {55, 94};
struct GlassPlaces {
    engine::Vec2 visual[kGlasses];
    engine::Vec2 hit[kGlasses];
    engine::Vec2 bar[kGlasses];
};
// By glass count 1-3.
inline constexpr GlassPlaces kGlass[kGlasses] = {
    {{{1263, 193}}, {{1260, 195}}, {{1298, 232}}},
    {{{1291, 172}, {1230, 215}}, {{1284, 174}, {1224, 218}}, {{1327, 211}, {1264, 257}}},
    {{{1300, 163}, {1221, 192}, {1274, 238}},
     {{1296, 167}, {1216, 195}, {1275, 238}},
     {{1336, 200}, {1257, 233}, {1309, 278}}},
};

// The pumpkin ovens and places.
inline constexpr Place kOven[kPumpkinOvens] = {{{390, 78}, 0.9f}, {{265, 77}, 0.87f}};
inline constexpr engine::Vec2 kOvenPumpkin = {135, 81};
inline constexpr engine::Vec2 kOvenHit[kPumpkinOvens] = {{403, 70}, {280, 71}};
inline constexpr engine::Vec2 kOvenBar[kPumpkinOvens] = {{442, 112}, {312, 112}};
inline constexpr engine::Vec2 kOvenEffect[kPumpkinOvens] = {{407, 60}, {280, 60}};
inline constexpr Place kPlace[kPumpkinPlaces] = {
    {{406, 233}, 0.85f}, {{438, 322}, 0.82f}, {{466, 410}, 0.79f}};
inline constexpr engine::Vec2 kPlaceHit[kPumpkinPlaces] = {{404, 225}, {436, 315}, {463, 406}};
// The locked image of a place at or above the count; place 0's (shown only
// when no place is open) sits over the place itself.
inline constexpr engine::Vec2 kPlaceLocked[kPumpkinPlaces] = {{404, 228}, {435, 316}, {459, 401}};
inline constexpr int kPlaceLockedZ[kPumpkinPlaces] = {10, 9, 8};
inline constexpr engine::Vec2 kPumpkinLid = {77, 75};
inline constexpr Place kMushroomPile = {{267, 265}, 0.9f};
inline constexpr engine::Vec2 kMushroomHit = {264, 274};
inline constexpr Place kChiliPile = {{320, 387}, 0.9f};
inline constexpr engine::Vec2 kChiliHit = {319, 395};

// Flights of served dishes: the starting scale by kind (plate, glass, pumpkin).
inline constexpr float kFlightScale = 0.3f;
inline constexpr float kPumpkinFlightStart = 0.82f;

// The menu: a dish's price is the sum of its foods'.
inline constexpr KitchenMenuDish kMenu[] = {
    {0, 1, {4}},     {1, 1, {5}},        {2, 2, {5, 6}},     {3, 2, {5, 7}},     {4, 3, {5, 7, 6}},
    {5, 2, {0, 1}},  {6, 2, {0, 2}},     {7, 2, {0, 3}},     {8, 2, {1, 2}},     {9, 2, {1, 3}},
    {10, 2, {2, 3}}, {11, 3, {0, 1, 2}}, {12, 3, {0, 1, 3}}, {13, 3, {0, 2, 3}}, {14, 3, {1, 2, 3}},
};
inline constexpr int kMenuCount = static_cast<int>(sizeof(kMenu) / sizeof(kMenu[0]));

}  // namespace kebab
