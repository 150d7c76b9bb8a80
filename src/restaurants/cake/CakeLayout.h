// The cake shop as data: the press flags, foods, kitchens, the dish table,
// the twins' differences (donut and cake ovens and plates), the topping
// piles, the machines and where every station sits on the table. Positions
// are table coordinates (the 1560 by 480 table, its origin at the game
// layer's); every touchable element lies within x 160..1400, so a 1280-wide
// frame reaches it.
#pragma once

#include "data/SoundEffects.h"
#include "engine/base/Types.h"

namespace cake {

inline constexpr int kHouse = 3;
inline constexpr int kSlots = 3;  // places per station: slots, plates, cups
inline constexpr int kPiles = 4;

// Press flags.
inline constexpr int kPressFlags = 25;
inline constexpr int kFlagDonutPile = 0;
inline constexpr int kFlagCakePile = 3;
inline constexpr int kFlagDonutSlot = 6;
inline constexpr int kFlagCakeSlot = 9;
inline constexpr int kFlagDessertMachine = 12;
inline constexpr int kFlagDonutPlate = 13;
inline constexpr int kFlagCakePlate = 16;
inline constexpr int kFlagDessertPlace = 19;
inline constexpr int kFlagCup = 22;

// Tutorial gates of the walk.
inline constexpr int kGateDonutPile = 12;
inline constexpr int kGateDonutOven = 13;

// Kitchens and foods of the house.
inline constexpr int kKitchenDonutOven = 0;
inline constexpr int kKitchenDonutPlates = 1;
inline constexpr int kKitchenCakeOven = 2;
inline constexpr int kKitchenCakePlates = 3;
inline constexpr int kKitchenDrinks = 4;
inline constexpr int kKitchenDessert = 5;
inline constexpr int kFoodDonut = 0;
inline constexpr int kFoodCake = 3;
inline constexpr int kFoodDrink = 6;
inline constexpr int kFoodDessert = 7;
inline constexpr int kDishDrink = 0;
inline constexpr int kDishDessert = 1;
// The topping foods, pile by pile; a food id naming no pile means pile 0.
inline constexpr int kPileFoods[kPiles] = {1, 2, 4, 5};
inline constexpr int kAchievementDonutPlates = 6;
inline constexpr int kAchievementCakePlates = 7;

// The dish table: row = dish id, the foods it is made of, ended by -1.
inline constexpr int kDishCount = 10;
inline constexpr int kDishFoods[kDishCount][4] = {
    {6, -1},       {7, -1}, {0, -1},    {0, 1, -1}, {0, 2, -1},
    {0, 1, 2, -1}, {3, -1}, {3, 4, -1}, {3, 5, -1}, {3, 4, 5, -1},
};

// The one tutorial: its id and the level index it runs on.
inline constexpr int kTeachId = 24;
inline constexpr int kTeachLevel = 0;
struct TeachLevel {
    int teachId;
    int levelIndex;
};
inline constexpr TeachLevel kTeachLevels[] = {{kTeachId, kTeachLevel}};

inline constexpr const char* kDir = "GameScene/Scene_3_level/";
inline constexpr const char* kGoods = "GameScene/Scene_3_level/SceneGoods/";
inline constexpr const char* kTouch = "GameScene/Scene_3_level/GoodsTouch/";
inline constexpr engine::Vec2 kTablePos = {780, 240};
inline constexpr engine::Vec2 kBackgroundPos = {780, 557};
inline constexpr engine::Vec2 kTrashPos = {1330, 60};
inline constexpr int kZTrash = 2;

// ---- the ovens -------------------------------------------------------------------

struct OvenLook {
    const char* name;  // for log lines
    int kitchen;
    int food;
    const char* letters;  // "Tt" donut, "Dg" cake in the file names
    const char* slotImage;
    const char* lockImage;
    int flagBase;
    int failureBase;
    bool fryerVariant;  // which of the house's two elf layouts
    bool teachAware;
    bool lid;
    int effectStart;
    int effectRipe;
    engine::Vec2 pile;
    engine::Vec2 slots[kSlots];
    engine::Vec2 bars[kSlots];
};
inline constexpr OvenLook kDonutOven = {
    "donut oven",
    kKitchenDonutOven,
    kFoodDonut,
    "Tt",
    "Oven_Logo_Tt.png",
    "Oven_Lock_Tt2.png",
    kFlagDonutSlot,
    0,
    false,
    true,
    false,
    sound_effects::kCookStart,
    sound_effects::kCookDone,
    {230, 60},
    {{230, 170}, {230, 265}, {230, 360}},
    {{310, 185}, {310, 280}, {310, 375}},
};
inline constexpr OvenLook kCakeOven = {
    "cake oven",
    kKitchenCakeOven,
    kFoodCake,
    "Dg",
    "Oven_Logo_Base.png",
    "Oven_Lock_Dg2.png",
    kFlagCakeSlot,
    3,
    true,
    false,
    true,
    sound_effects::kOvenMake,
    sound_effects::kOvenOk,
    {1060, 60},
    {{1060, 170}, {1060, 265}, {1060, 360}},
    {{1140, 185}, {1140, 280}, {1140, 375}},
};
// Slots are drawn smaller towards the back.
inline constexpr float kSlotScale[kSlots] = {1.f, 0.93f, 0.86f};
// The item and the particle on a slot image, the lid's two places (slot
// image coordinates).
inline constexpr engine::Vec2 kItemOnSlot = {65, 45};
inline constexpr engine::Vec2 kLidClosed = {65, 60};
inline constexpr engine::Vec2 kLidOpen = {65, 95};
inline constexpr float kOvenBarScale = 0.8f;
inline constexpr float kFryerDelay = 1.f;

// ---- plates and piles ----------------------------------------------------------

// Where a food's piece lies on its plate (plate coordinates), by food id
// 0-5; the combined picture of a cake with both toppings lies at food 5's.
inline constexpr engine::Vec2 kPiecePos[6] = {{70, 50}, {70, 70},  {70, 60},
                                              {70, 70}, {70, 110}, {70, 100}};

struct PlateLook {
    const char* name;
    int kitchen;
    const char* image;
    int base;         // the food at place 0
    int toppings[2];  // the foods at places 1 and 2
    int firstDish;    // base only; + 1 place 1, + 2 place 2, + 3 both
    int flagBase;
    int failureBase;
    int achievement;
    bool combined;  // both toppings show the combined picture
    float flightRise;
    engine::Vec2 plates[kSlots];
};
inline constexpr PlateLook kDonutPlates = {
    "donut plates",
    kKitchenDonutPlates,
    "Plate_Tt.png",
    kFoodDonut,
    {1, 2},
    2,
    kFlagDonutPlate,
    6,
    kAchievementDonutPlates,
    false,
    8,
    {{410, 80}, {410, 190}, {410, 295}},
};
inline constexpr PlateLook kCakePlates = {
    "cake plates",
    kKitchenCakePlates,
    "Plate_Dg.png",
    kFoodCake,
    {4, 5},
    6,
    kFlagCakePlate,
    9,
    kAchievementCakePlates,
    true,
    28,
    {{880, 80}, {880, 190}, {880, 295}},
};
inline constexpr float kPlateScale[kSlots] = {1.f, 0.93f, 0.86f};
inline constexpr const char* kPlateHit[kSlots] = {"Touch_Plate_Tt_0.png", "Touch_Plate_Tt_1.png",
                                                  "Touch_Plate_Tt_2.png"};
inline constexpr float kPlateFlightShrink = 0.4f;
inline constexpr float kHintSeconds = 0.45f;

inline constexpr engine::Vec2 kPilePos[kPiles] = {{570, 70}, {570, 185}, {720, 70}, {720, 185}};
inline constexpr const char* kPileHit[kPiles] = {"Touch_SideOrder_Q.png", "Touch_SideOrder.png",
                                                 "Touch_SideOrder.png", "Touch_SideOrder.png"};

// ---- the machines ----------------------------------------------------------------

inline constexpr engine::Vec2 kDrinksMachine = {1250, 330};
inline constexpr engine::Vec2 kCupPos[kSlots] = {{1190, 190}, {1260, 190}, {1330, 190}};
inline constexpr engine::Vec2 kDrinksWorking = {50, 120};  // on the machine image
inline constexpr engine::Vec2 kDrinksBar = {1250, 430};
inline constexpr float kDrinkRise = 37;
inline constexpr float kDrinkFlightScale = 0.4f;
inline constexpr float kDrinksFirstBatch = 1.f;
inline constexpr float kDrinksAfterServe = 1.f;
inline constexpr float kDrinksFade = 0.2f;

inline constexpr engine::Vec2 kDessertMachine = {645, 410};
inline constexpr engine::Vec2 kDessertPos[kSlots] = {{565, 300}, {645, 300}, {725, 300}};
inline constexpr engine::Vec2 kDessertGlow = {60, 50};  // on the machine image
inline constexpr engine::Vec2 kDessertBar = {740, 440};
inline constexpr float kDessertFlightScale = 0.4f;
inline constexpr float kMachineBarScale = 0.6f;
inline constexpr int kGlowAlpha = 153;

}  // namespace cake
