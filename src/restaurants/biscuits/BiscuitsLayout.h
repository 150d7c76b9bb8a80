// The Biscuits kitchen as data: where every station sits on the table, the
// menu, the plates' acceptance rules and the dish a plate's contents make.
// Positions are design coordinates on the table sprite.
#pragma once

#include "engine/base/Types.h"
#include "restaurants/kitchen/KitchenFrame.h"

namespace biscuits {

// The arrays' limits: oven slots, plates, drinks machines, covers.
inline constexpr int kOvenSlots = 4;
inline constexpr int kPlates = 4;
inline constexpr int kMachines = 3;
inline constexpr int kCovers = 3;
inline constexpr int kToppingPiles = 4;  // piles 1-4
inline constexpr int kTrashCounters = kOvenSlots + kPlates;
inline constexpr int kPressFlags = 16;

// Kitchens and foods of the house.
inline constexpr int kKitchenOven = 0;
inline constexpr int kKitchenPlates = 1;
inline constexpr int kKitchenDrinks = 2;
inline constexpr int kFoodBiscuit = 0;
inline constexpr int kFoodDrink = 5;
inline constexpr int kDishDrink = 0;
inline constexpr int kDishPlain = 1;

inline constexpr const char* kDir = "GameScene/Scene_0_level/";

struct Place {
    engine::Vec2 position;
    float scale;
};

inline constexpr engine::Vec2 kOvenBg = {1155, 266};
inline constexpr engine::Vec2 kCoverPos[kCovers] = {{1193, 346}, {1066, 346}, {1233, 245}};
inline constexpr Place kOvenFood[kOvenSlots] = {
    {{1100, 247}, 1.f}, {{1236, 247}, 1.f}, {{1070, 345}, 0.95f}, {{1199, 345}, 0.95f}};
inline constexpr engine::Vec2 kOvenHit[kOvenSlots] = {
    {1092, 236}, {1234, 236}, {1060, 359}, {1202, 359}};
inline constexpr engine::Vec2 kOvenBar[kOvenSlots] = {
    {1140, 290}, {1274, 290}, {1110, 387}, {1239, 387}};
inline constexpr engine::Vec2 kOvenElf[kOvenSlots] = {
    {1039, 225}, {1177, 225}, {1012, 325}, {1144, 325}};
inline constexpr float kOvenElfScale = 0.9f;
inline constexpr engine::Vec2 kOvenFire = {51, 40};
inline constexpr engine::Vec2 kOvenParticle = {53, 42};
inline constexpr Place kFlourPile = {{1142, 94}, 0.9f};
inline constexpr engine::Vec2 kFlourHit = {1140, 97};
inline constexpr engine::Vec2 kToppingPile[kToppingPiles] = {
    {710, 140}, {576, 136}, {842, 138}, {974, 134}};
inline constexpr engine::Vec2 kToppingHit[kToppingPiles] = {
    {709, 134}, {575, 134}, {843, 134}, {977, 134}};
inline constexpr Place kPlate[kPlates] = {
    {{665, 268}, 1.f}, {{880, 268}, 1.f}, {{684, 377}, 0.85f}, {{862, 377}, 0.85f}};
inline constexpr engine::Vec2 kPlateHit[kPlates] = {{665, 270}, {880, 270}, {678, 389}, {862, 389}};
inline constexpr const char* kPlateHitImage[kPlates] = {"Touch_Plate", "Touch_Plate",
                                                        "Touch_Plate2", "Touch_Plate2"};
inline constexpr Place kMachine[kMachines] = {
    {{364, 254}, 0.95f}, {{399, 339}, 0.92f}, {{428, 423}, 0.89f}};
inline constexpr engine::Vec2 kMachineAnimShift[kMachines] = {{46, -8}, {45, -8}, {44, -8}};
inline constexpr float kMachineAnimScale = 0.9f;
inline constexpr engine::Vec2 kCup = {168, 71};
inline constexpr engine::Vec2 kDrinksHit[kMachines] = {{412, 222}, {448, 309}, {477, 396}};
inline constexpr engine::Vec2 kDrinksBar[kMachines] = {{283, 321}, {316, 412}, {347, 499}};
inline constexpr engine::Vec2 kDrinkFlight[kMachines] = {{419, 217}, {452, 305}, {482, 390}};
inline constexpr engine::Vec2 kFireDecor[2] = {{213, 457}, {1346, 456}};
inline constexpr float kBarScale = 0.8f;
inline constexpr float kPlateFlightScale = 0.4f;
inline constexpr float kDrinkFlightScale = 0.65f;

// Seconds of the kitchen's own timers.
inline constexpr float kOvenSoundLock = 2.f;
inline constexpr float kDrinksSoundLock = 3.5f;
inline constexpr float kDrinksRefill = 0.8f;
inline constexpr float kDrinksFirstStart = 1.f;

// The menu: a dish's price is the sum of its foods'.
inline constexpr KitchenMenuDish kMenu[] = {
    {0, 1, {5}}, {1, 1, {0}}, {2, 2, {0, 1}}, {3, 3, {0, 1, 2}}, {4, 2, {0, 3}}, {5, 3, {0, 3, 4}},
};
inline constexpr int kMenuCount = static_cast<int>(sizeof(kMenu) / sizeof(kMenu[0]));

// Where a food lies on a plate and what must be there already: a plate
// takes the food when that position is empty, it holds a biscuit and (for a
// second topping) the named first topping; -1 needs nothing.
struct PlateRule {
    int food;
    int position;
    int needsFirstTopping;
};
inline constexpr PlateRule kPlateRules[] = {
    {0, 0, -1}, {1, 1, -1}, {3, 1, -1}, {2, 2, 1}, {4, 2, 3},
};

// The dish of a plate: by first and second topping (-1 none).
struct DishRule {
    int first;
    int second;
    int dish;
};
inline constexpr DishRule kDishRules[] = {
    {3, 4, 5}, {3, -1, 4}, {1, 2, 3}, {1, -1, 2}, {-1, -1, 1},
};

}  // namespace biscuits
