// The waffle shop as data: the press flags, foods, kitchens, the dish table,
// the tutorials by level, the twins' differences (round and square irons and
// plates), the pieces a plate holds and where every station sits on the
// table. Positions are table coordinates (the 1560 by 480 table, its origin
// at the game layer's).
#pragma once

#include "engine/base/Types.h"

namespace waffle {

inline constexpr int kHouse = 1;
inline constexpr int kSlots = 3;  // places per station: slots, plates, cups
inline constexpr int kPiles = 4;

// Press flags.
inline constexpr int kPressFlags = 21;
inline constexpr int kFlagRoundPile = 0;
inline constexpr int kFlagSquarePile = 1;
inline constexpr int kFlagToppingPile = 2;  // + pile 0-3
inline constexpr int kFlagRoundSlot = 6;
inline constexpr int kFlagRoundPlate = 9;
inline constexpr int kFlagSquareSlot = 12;
inline constexpr int kFlagSquarePlate = 15;
inline constexpr int kFlagCup = 18;

// Tutorial gates of the walk.
inline constexpr int kGateRoundPile = 5;
inline constexpr int kGateRoundRipe = 6;
inline constexpr int kGateRoundPlates = 7;

// Kitchens and foods of the house.
inline constexpr int kKitchenRoundIron = 0;
inline constexpr int kKitchenRoundPlates = 1;
inline constexpr int kKitchenSquareIron = 2;
inline constexpr int kKitchenSquarePlates = 3;
inline constexpr int kKitchenDrinks = 4;
inline constexpr int kFoodRoundWaffle = 0;
inline constexpr int kFoodSquareWaffle = 3;
inline constexpr int kDishDrink = 0;
inline constexpr int kPileFoods[kPiles] = {1, 2, 4, 5};
inline constexpr int kAchievementPlates = 6;

// The dish table: row = dish id, the foods it is made of, ended by -1.
inline constexpr int kDishCount = 9;
inline constexpr int kDishFoods[kDishCount][4] = {
    {6, -1}, {0, -1},    {0, 1, -1}, {0, 2, -1},    {0, 1, 2, -1},
    {3, -1}, {3, 4, -1}, {3, 5, -1}, {3, 4, 5, -1},
};

// The tutorials, first match wins: id and level index.
struct TeachLevel {
    int teachId;
    int levelIndex;
};
inline constexpr TeachLevel kTeachLevels[] = {{15, 0}, {16, 1}, {23, 3}, {18, 23}};

inline constexpr const char* kDir = "GameScene/Scene_1_level/";
inline constexpr engine::Vec2 kTablePos = {780, 240};
inline constexpr engine::Vec2 kBackgroundPos = {780, 557};
inline constexpr engine::Vec2 kTrashPos = {780, 60};
inline constexpr int kZTrash = 2;

// ---- the irons -----------------------------------------------------------------

struct IronLook {
    int kitchen;
    int food;
    char letter;       // "Y" round, "F" square in the file names
    const char* side;  // "left" or "right" in the decoration names
    int flagBase;
    int failureBase;
    bool fryerVariant;  // which of the house's two elf layouts
    bool teachAware;
    int platePiece;  // the waffle's piece on a plate
    engine::Vec2 pile;
    engine::Vec2 pileHit;
    engine::Vec2 slots[kSlots];
    engine::Vec2 bars[kSlots];
    engine::Vec2 decor[2];
    float lidOpenShift;  // the lid's x shift from closed to open
};
inline constexpr IronLook kRoundIron = {
    kKitchenRoundIron,
    kFoodRoundWaffle,
    'Y',
    "left",
    kFlagRoundSlot,
    0,
    true,
    true,
    0,
    {300, 60},
    {300, 60},
    {{300, 160}, {300, 255}, {300, 350}},
    {{380, 175}, {380, 270}, {380, 365}},
    {{190, 230}, {200, 420}},
    -60,
};
inline constexpr IronLook kSquareIron = {
    kKitchenSquareIron,
    kFoodSquareWaffle,
    'F',
    "right",
    kFlagSquareSlot,
    3,
    false,
    false,
    1,
    {1260, 60},
    {1260, 60},
    {{1260, 160}, {1260, 255}, {1260, 350}},
    {{1180, 175}, {1180, 270}, {1180, 365}},
    {{1370, 230}, {1360, 420}},
    60,
};
inline constexpr engine::Vec2 kLidClosed = {70, 60};
inline constexpr float kLidSlideSeconds = 0.2f;
inline constexpr float kIronBarScale = 0.8f;
inline constexpr float kFryerDelay = 1.f;

// ---- plates and piles ----------------------------------------------------------

// Pieces: 0 round waffle, 2 and 3 its toppings; 1 square waffle, 4 and 5 its
// toppings. Where each lies on its plate (plate coordinates).
inline constexpr int kPieces = 6;
inline constexpr engine::Vec2 kPiecePos[kPieces] = {{86, 54}, {69, 63},  {88, 47},
                                                    {79, 80}, {127, 67}, {97, 39}};

struct PlateLook {
    int kitchen;
    const char* image;
    int waffle;       // the piece at place 0
    int toppings[2];  // the pieces at places 1 and 2
    int firstDish;    // waffle only; + 1 place 1, + 2 place 2, + 3 both
    int flagBase;
    int failureBase;
    bool gated;  // the tutorial's plate gate
    engine::Vec2 plates[kSlots];
};
inline constexpr PlateLook kRoundPlates = {
    kKitchenRoundPlates,
    "Kitchen_Plate/Plate_Y_bg.png",
    0,
    {2, 3},
    1,
    kFlagRoundPlate,
    6,
    true,
    {{500, 80}, {500, 190}, {500, 295}},
};
inline constexpr PlateLook kSquarePlates = {
    kKitchenSquarePlates,
    "Kitchen_Plate/Plate_F_bg.png",
    1,
    {4, 5},
    5,
    kFlagSquarePlate,
    9,
    false,
    {{1060, 80}, {1060, 190}, {1060, 295}},
};
inline constexpr float kPlateScale[kSlots] = {1.f, 0.93f, 0.86f};
inline constexpr const char* kPlateHit[kSlots] = {"Touch_Plate", "Touch_Plate2", "Touch_Plate3"};
inline constexpr float kPlateFlightScale = 0.4f;
inline constexpr float kHintSeconds = 0.45f;

inline constexpr engine::Vec2 kPilePos[kPiles] = {{670, 70}, {670, 185}, {890, 70}, {890, 185}};

// ---- drinks --------------------------------------------------------------------

inline constexpr engine::Vec2 kCupPos[kSlots] = {{680, 330}, {780, 330}, {880, 330}};
inline constexpr engine::Vec2 kMachineShift = {0, 40};
inline constexpr engine::Vec2 kBaseShift = {0, -40};
inline constexpr engine::Vec2 kPourShift = {0, 50};
inline constexpr engine::Vec2 kDrinkBarShift = {45, 60};
inline constexpr float kDrinkBarScale = 0.6f;
inline constexpr float kDrinkFlightScale = 0.65f;
inline constexpr float kDrinksFirstFill = 1.f;
inline constexpr float kDrinksRefill = 0.8f;
inline constexpr float kDrinksSoundLock = 3.5f;

}  // namespace waffle
