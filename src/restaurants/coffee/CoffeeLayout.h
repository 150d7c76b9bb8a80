// The coffee shop as data: the press flags, gates, foods, kitchens, the dish
// table, the mug and glass combinations of the work plate (the steps from
// one state to the next, the dish and the layers of each state), the
// dessert kinds, the recipe book's rows and where every station sits on the
// table. Positions are table coordinates (the 1560 by 480 table, its origin
// at the game layer's); every touchable element lies within x 150 to 1410,
// the part of the table that a 1280-wide frame shows.
#pragma once

#include "engine/base/Types.h"

namespace coffee {

inline constexpr int kHouse = 4;
inline constexpr int kPlaces = 3;  // places per station: plates, cups, slots, vessels

// Press flags.
inline constexpr int kPressFlags = 29;
inline constexpr int kFlagCocoa = 0;
inline constexpr int kFlagIceMaker = 1;
inline constexpr int kFlagPile = 2;     // + pile 0-5; also the pile's ingredient
inline constexpr int kFlagCup = 10;     // + cocoa cup
inline constexpr int kFlagVessel = 13;  // + ice vessel
inline constexpr int kFlagBread = 16;
inline constexpr int kFlagDessert = 17;
inline constexpr int kFlagDessertKind = 18;  // + kind
inline constexpr int kFlagWork = 21;
inline constexpr int kFlagHolding = 22;     // + holding plate
inline constexpr int kFlagBreadPlace = 25;  // + place
inline constexpr int kFlagDessertPlate = 28;

// Tutorial gates of the walk.
inline constexpr int kGatePiles = 0;
inline constexpr int kGateCocoa = 1;
inline constexpr int kGateCups = 2;
inline constexpr int kGateWork = 3;
inline constexpr int kGateBook = 4;

// Ingredients offered to the work plate.
inline constexpr int kIngMug = 2;
inline constexpr int kIngGlass = 3;
inline constexpr int kIngFood3 = 4;
inline constexpr int kIngMilk = 5;
inline constexpr int kIngMatcha = 6;
inline constexpr int kIngChocolate = 7;
inline constexpr int kIngCocoa = 8;
inline constexpr int kIngIce = 9;

// Kitchens and foods of the house.
inline constexpr int kKitchenWork = 0;
inline constexpr int kKitchenCocoa = 1;
inline constexpr int kKitchenIceMaker = 2;
inline constexpr int kKitchenIceVessels = 3;
inline constexpr int kKitchenDessert = 4;
inline constexpr int kKitchenBread = 5;
inline constexpr int kFoodCocoa = 2;
inline constexpr int kFoodIce = 5;
inline constexpr int kFoodDessert = 8;
inline constexpr int kFoodBread = 9;
inline constexpr int kDishBread = 0;
inline constexpr int kAchievementDrinks = 6;
inline constexpr int kAchievementDesserts = 7;

// Failure numbers of the level's failure tutorial.
inline constexpr int kFailureVessel = 0;  // + vessel
inline constexpr int kFailureWork = 3;
inline constexpr int kFailureHolding = 4;  // + holding plate
inline constexpr int kFailureDessertPlate = 7;
inline constexpr int kFailureThawed = 3;  // the failure kind of thawed ice

// The dish table: row = dish id, the foods it is made of, ended by -1; a
// food listed twice counts twice in the price.
inline constexpr int kDishCount = 13;
inline constexpr int kDishFoods[kDishCount][6] = {
    {9, -1},          {0, 2, 3, -1},    {0, 2, 4, -1},       {0, 2, 3, 7, -1}, {0, 4, 6, -1},
    {1, 5, 2, 3, -1}, {1, 5, 2, 4, -1}, {1, 5, 2, 3, 7, -1}, {1, 5, 4, 6, -1}, {8, 8, -1},
    {8, 8, -1},       {8, 8, -1},       {8, 8, 8, -1},
};

// The tutorials, first match wins: id and level index.
struct TeachLevel {
    int teachId;
    int levelIndex;
};
inline constexpr TeachLevel kTeachLevels[] = {{27, 0}, {28, 9}};

// ---- the work plate's combinations ------------------------------------------

// The layers a cup's contents draw.
enum Layer : int { kChocolateBase, kMatcha, kChocolate, kMilk, kLayerCount };
inline constexpr const char* kLayerFile[kLayerCount] = {
    "Drinks_Chocolate_Base.png", "Drinks_Matcha.png", "Drinks_Chocolate.png", "Drinks_Milk.png"};
inline constexpr engine::Vec2 kLayerPos[kLayerCount] = {{79, 57}, {136, 45}, {109, 37}, {47, 40}};
inline constexpr int kMugLayerZ[kLayerCount] = {12, 13, 15, 16};
inline constexpr int kGlassLayerZ[kLayerCount] = {5, 6, 7, 16};
inline constexpr int kZCup = 10;
inline constexpr int kZCombination = 11;

// One state of a cup: the dish it is (-1 none), its picture (null none)
// and its layers (ended by -1).
struct CupState {
    int dish;
    const char* picture;
    int layers[3];
};
// One step: a state and an ingredient give a new state.
struct CupStep {
    int from;
    int ingredient;
    int to;
};
// A cup: its picture and where it and a state's picture lie on the plate,
// its states and its steps.
struct CupKind {
    const char* picture;
    engine::Vec2 cupAt;
    engine::Vec2 pictureAt;
    const CupState* states;
    int stateCount;
    const CupStep* steps;
    int stepCount;
    const int* layerZ;
};

inline constexpr CupState kMugStates[] = {
    {-1, nullptr, {-1}},
    {-1, "MugComb/Mug_Food_8.png", {kChocolateBase, -1}},
    {-1, "MugComb/Mug_Food_4.png", {-1}},
    {-1, "MugComb/Mug_Food_5.png", {kMilk, -1}},
    {-1, "MugComb/Mug_Food_6.png", {kMatcha, -1}},
    {1, "MugComb/Comb_5.png", {kChocolateBase, -1}},
    {2, "MugComb/Comb_6.png", {kChocolateBase, kMilk, -1}},
    {3, "MugComb/Comb_7.png", {kChocolateBase, kChocolate, -1}},
    {4, "MugComb/Comb_8.png", {kMilk, kMatcha, -1}},
};
inline constexpr CupStep kMugSteps[] = {
    {0, kIngFood3, 2},  {0, kIngMilk, 3}, {0, kIngMatcha, 4},    {0, kIngCocoa, 1},
    {1, kIngFood3, 5},  {1, kIngMilk, 6}, {2, kIngCocoa, 5},     {3, kIngCocoa, 6},
    {3, kIngMatcha, 8}, {4, kIngMilk, 8}, {5, kIngChocolate, 7},
};

inline constexpr CupState kGlassStates[] = {
    {-1, nullptr, {-1}},
    {-1, "GlassComb/Glass_Comb_1.png", {kChocolateBase, -1}},
    {-1, "GlassComb/Glass_Comb_2.png", {-1}},
    {-1, "GlassComb/Glass_Comb_3.png", {-1}},
    {-1, "GlassComb/Glass_Comb_4.png", {kMilk, -1}},
    {-1, "GlassComb/Glass_Comb_5.png", {kMatcha, -1}},
    {-1, "GlassComb/Glass_Comb_6.png", {kChocolateBase, -1}},
    {-1, "GlassComb/Glass_Comb_7.png", {kChocolateBase, kMilk, -1}},
    {-1, "GlassComb/Glass_Comb_8.png", {kChocolateBase, -1}},
    {-1, "GlassComb/Glass_Comb_9.png", {-1}},
    {-1, "GlassComb/Glass_Comb_10.png", {kMilk, -1}},
    {-1, "GlassComb/Glass_Comb_11.png", {kMatcha, -1}},
    {-1, "GlassComb/Glass_Comb_12.png", {kMatcha, kMilk, -1}},
    {5, "GlassComb/Glass_Comb_13.png", {kChocolateBase, -1}},
    {6, "GlassComb/Glass_Comb_14.png", {kChocolateBase, kMilk, -1}},
    {7, "GlassComb/Glass_Comb_15.png", {kChocolateBase, kChocolate, -1}},
    {8, "GlassComb/Glass_Comb_16.png", {kMatcha, kMilk, -1}},
};
inline constexpr CupStep kGlassSteps[] = {
    {0, kIngFood3, 3},       {0, kIngMilk, 4},     {0, kIngMatcha, 5}, {0, kIngCocoa, 1},
    {0, kIngIce, 2},         {1, kIngFood3, 6},    {1, kIngMilk, 7},   {1, kIngIce, 8},
    {2, kIngCocoa, 8},       {2, kIngFood3, 9},    {2, kIngMilk, 10},  {2, kIngMatcha, 11},
    {3, kIngCocoa, 6},       {3, kIngIce, 9},      {4, kIngCocoa, 7},  {4, kIngIce, 10},
    {4, kIngMatcha, 12},     {5, kIngIce, 11},     {5, kIngMilk, 12},  {6, kIngIce, 13},
    {7, kIngIce, 14},        {8, kIngFood3, 13},   {8, kIngMilk, 14},  {9, kIngCocoa, 13},
    {10, kIngCocoa, 14},     {10, kIngMatcha, 16}, {11, kIngMilk, 16}, {12, kIngIce, 16},
    {13, kIngChocolate, 15},
};

inline constexpr CupKind kMug = {
    "MugComb/Mug_Food.png", {79, 80}, {87, 112}, kMugStates, 9, kMugSteps, 11, kMugLayerZ};
inline constexpr CupKind kGlass = {"GlassComb/Glass_Food.png",
                                   {91, 87},
                                   {86, 112},
                                   kGlassStates,
                                   17,
                                   kGlassSteps,
                                   29,
                                   kGlassLayerZ};

// The state a cup reaches from `from` with `ingredient`; -1 when refused.
constexpr int NextCupState(const CupKind& cup, int from, int ingredient) {
    for (int s = 0; s < cup.stepCount; ++s)
        if (cup.steps[s].from == from && cup.steps[s].ingredient == ingredient)
            return cup.steps[s].to;
    return -1;
}

// ---- desserts -------------------------------------------------------------------

inline constexpr int kDessertKinds = 3;
// The dish of the kinds on the plate, by their bit set (kind k is bit k);
// -1 for none or a single piece.
inline constexpr int kDessertDish[8] = {-1, -1, -1, 9, -1, 10, 11, 12};
inline constexpr float kDessertPieceScale[kDessertKinds] = {0.7f, 0.72f, 0.71f};
inline constexpr float kDessertPlaceAngle[kPlaces] = {-12.f, 0.f, 12.f};
inline constexpr engine::Vec2 kDessertPlacePos[kPlaces] = {{30, 40}, {55, 45}, {80, 40}};
inline constexpr engine::Vec2 kDessertOnPlate[kDessertKinds] = {{110, 52}, {50, 70}, {105, 88}};

// ---- the recipe book ------------------------------------------------------------

struct BookRow {
    int dish;
    int materials[4];  // material pictures, ended by -1
    const char* steps[4];
};
inline constexpr int kBookRows = 4;
inline constexpr BookRow kMugBook[kBookRows] = {
    {1, {1, 0, -1}, {"MugComb/Mug_Food_4.png", "MugComb/Comb_5.png"}},
    {3, {1, 0, 5, -1}, {"MugComb/Mug_Food_4.png", "MugComb/Comb_5.png", "MugComb/Comb_7.png"}},
    {2, {0, 2, -1}, {"MugComb/Mug_Food_8.png", "MugComb/Comb_6.png"}},
    {4, {4, 2, -1}, {"MugComb/Mug_Food_6.png", "MugComb/Comb_8.png"}},
};
inline constexpr BookRow kGlassBook[kBookRows] = {
    {5,
     {1, 0, 3, -1},
     {"GlassComb/Glass_Comb_3.png", "GlassComb/Glass_Comb_6.png", "GlassComb/Glass_Comb_13.png"}},
    {7,
     {1, 0, 3, 5},
     {"GlassComb/Glass_Comb_3.png", "GlassComb/Glass_Comb_6.png", "GlassComb/Glass_Comb_13.png",
      "GlassComb/Glass_Comb_15.png"}},
    {6,
     {0, 2, 3, -1},
     {"GlassComb/Glass_Comb_1.png", "GlassComb/Glass_Comb_7.png", "GlassComb/Glass_Comb_14.png"}},
    {8,
     {4, 2, 3, -1},
     {"GlassComb/Glass_Comb_5.png", "GlassComb/Glass_Comb_12.png", "GlassComb/Glass_Comb_16.png"}},
};

// ---- where things sit ---------------------------------------------------------

inline constexpr const char* kDir = "GameScene/Scene_4_level/";
inline constexpr engine::Vec2 kTablePos = {780, 240};
inline constexpr engine::Vec2 kBackgroundPos = {780, 557};
inline constexpr engine::Vec2 kTrashPos = {1230, 180};
inline constexpr int kZTrash = 2;
inline constexpr engine::Vec2 kBookButtonPos = {200, 60};
inline constexpr float kBookButtonScale = 0.95f;

// Cocoa machine and cups.
inline constexpr engine::Vec2 kCocoaPos = {240, 330};
inline constexpr engine::Vec2 kCocoaBar = {330, 400};
inline constexpr engine::Vec2 kCupsHit = {260, 170};
inline constexpr engine::Vec2 kCupPos[kPlaces] = {{190, 170}, {260, 170}, {330, 170}};

// Piles: food, picture and hit area.
inline constexpr int kPiles = 6;
inline constexpr int kPileFoods[kPiles] = {0, 1, 3, 4, 6, 7};
inline constexpr engine::Vec2 kPilePos[kPiles] = {{430, 340}, {430, 200}, {550, 400},
                                                  {550, 290}, {550, 180}, {550, 70}};

// Work plate and holding plates.
inline constexpr engine::Vec2 kWorkPos = {730, 210};
inline constexpr engine::Vec2 kHoldingPos[kPlaces] = {{660, 60}, {770, 60}, {880, 60}};
inline constexpr float kHoldingScale = 0.7f;
inline constexpr float kDrinkFlightScale = 0.46f;

// Ice maker and vessels.
inline constexpr engine::Vec2 kIceMakerPos = {1000, 370};
inline constexpr engine::Vec2 kIceSlotPos[kPlaces] = {{40, 60}, {90, 60}, {140, 60}};
inline constexpr engine::Vec2 kIceBar[kPlaces] = {{940, 450}, {1000, 450}, {1060, 450}};
inline constexpr engine::Vec2 kVesselPos[kPlaces] = {{905, 200}, {1003, 200}, {1101, 200}};
inline constexpr float kVesselScale[kPlaces] = {1.f, 0.95f, 0.9f};
inline constexpr engine::Vec2 kVesselBar[kPlaces] = {{905, 255}, {1003, 255}, {1101, 255}};
inline constexpr engine::Vec2 kIceInVessel = {62, 53};
inline constexpr float kBarScale = 0.7f;

// Bread oven.
inline constexpr engine::Vec2 kBreadPos = {1180, 390};
inline constexpr engine::Vec2 kBreadBar = {1180, 460};
inline constexpr engine::Vec2 kBreadsHit = {1250, 270};
inline constexpr engine::Vec2 kBreadPlacePos[kPlaces] = {{1190, 270}, {1250, 270}, {1310, 270}};
inline constexpr float kBreadFlightScale = 0.8f;

// Dessert maker, vessels and plate.
inline constexpr engine::Vec2 kDessertPos = {1340, 390};
inline constexpr engine::Vec2 kDessertBar = {1340, 460};
inline constexpr engine::Vec2 kDessertVesselPos[kDessertKinds] = {
    {990, 60}, {1090, 60}, {1190, 60}};
inline constexpr engine::Vec2 kDessertPlatePos = {1330, 120};
inline constexpr float kDessertFlightScale = 0.45f;

}  // namespace coffee
