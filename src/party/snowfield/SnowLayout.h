// The snowfield venue as data: its press flags and tutorial kinds, foods and
// kitchens, the dish, recipe and match tables, the failure slots, the file
// names and where every station sits. Positions are table coordinates (the
// 1560 by 604 table; a 1280-wide frame shows x 190 to 1470 of it).
#pragma once

#include "engine/base/Types.h"

namespace snow {

inline constexpr int kParty = 1;
inline constexpr int kOvens = 3;     // the layout's ovens, at most
inline constexpr int kPlates = 3;    // the layout's plates, at most
inline constexpr int kPortions = 3;  // portions a side vessel shows, at most
inline constexpr int kSides = 3;
inline constexpr int kGroup = 3;  // foods in each group (main, flavour, magic, match)

// The state of an oven or of the side order's food (FoodState).
inline constexpr int kFoodNull = -1;
inline constexpr int kFoodUnripe = 0;
inline constexpr int kFoodGood = 1;
inline constexpr int kFoodBad = 2;

// Foods: the first of each group.
inline constexpr int kFoodMain = 0;
inline constexpr int kFoodFlavour = 3;
inline constexpr int kFoodSide = 6;
inline constexpr int kFoodMagic = 9;
inline constexpr int kFoodMatch = 12;

// Kitchens.
inline constexpr int kKitchenOvens = 0;
inline constexpr int kKitchenPlates = 1;
inline constexpr int kKitchenSideOrder = 2;
inline constexpr int kKitchenVessel = 3;  // + side

// Press flags.
inline constexpr int kPressFlags = 24;
inline constexpr int kFlagMainPile = 0;     // + main food
inline constexpr int kFlagFlavourPile = 3;  // + flavour
inline constexpr int kFlagSidePile = 6;
inline constexpr int kFlagMagicPile = 10;  // + magic
inline constexpr int kFlagMatchVessel = 13;
inline constexpr int kFlagMatchPile = 14;  // + match food
inline constexpr int kFlagTableDish = 20;
inline constexpr int kFlagPlate = 21;  // + plate

// The question kinds the tutorial gates. A side vessel, main-food pile 2 and
// magic piles 1 and 2 have kinds of their own: the script never uses the
// last three and lets a side vessel through only where it waits for a
// portion.
inline constexpr int kGateMainPile = 0;  // + main food 0, 1
inline constexpr int kGateRipeOven = 2;
inline constexpr int kGateFlavour = 3;  // + flavour
inline constexpr int kGateSidePile = 6;
inline constexpr int kGateSideVessel = 7;
inline constexpr int kGateMainPile2 = 8;
inline constexpr int kGateMagic = 10;  // + magic

// Item kinds of serving and release.
inline constexpr int kItemMatchVessel = 2;
inline constexpr int kItemTableDish = 4;
inline constexpr int kItemPlate = 5;

// Failure slots and the trash emptying kinds.
inline constexpr int kSlotSideOrder = 3;
inline constexpr int kSlotMatchVessel = 7;
inline constexpr int kSlotTablePlace = 8;  // + place
inline constexpr int kSlotTableDish = 11;
inline constexpr int kSlotPlate = 12;  // + plate
inline constexpr int kEmptyOven = 0;
inline constexpr int kEmptySideOrder = 1;
inline constexpr int kEmptyMatchVessel = 2;
inline constexpr int kEmptyTablePlace = 3;
inline constexpr int kEmptyTableDish = 4;
inline constexpr int kEmptyPlate = 5;
// The ice elves as one list: ovens 0-2, then the side order.
inline constexpr int kElfSideOrder = 3;

inline constexpr int kFailDish = 101;
inline constexpr int kAchievementDay = 6;
inline constexpr int kAchievementNight = 7;
inline constexpr int kPetDishDay = 12;
inline constexpr int kPetDishNight = 13;
inline constexpr float kPetBuffSeconds = 45.f;

// Bars of GameSceneCommon::CreateProgressTimer.
inline constexpr int kBarGreen = 0;
inline constexpr int kBarBlue = 4;
inline constexpr int kBarDarkBlue = 5;
inline constexpr float kBarScale = 0.7f;
inline constexpr float kReadyDelay = 0.18f;

// ---- tables -------------------------------------------------------------------

// The dish table: row = dish id, its foods, ended by -1.
inline constexpr int kDishCount = 33;
inline constexpr int kDishFoods[kDishCount][4] = {
    {0, 3, 7, 9},     {0, 4, 7, 9},     {2, 3, 7, 9},     {2, 4, 8, 9},     {0, 3, 6, 10},
    {0, 5, 8, 10},    {1, 5, 7, 10},    {1, 4, 6, 10},    {2, 4, 6, 11},    {2, 5, 8, 11},
    {1, 3, 8, 11},    {1, 5, 6, 11},    {0, 5, 7, 9},     {1, 3, 6, 9},     {12, -1},
    {13, -1},         {14, -1},         {12, 12, -1},     {13, 13, -1},     {14, 14, -1},
    {12, 13, -1},     {12, 14, -1},     {13, 14, -1},     {12, 12, 12, -1}, {12, 12, 13, -1},
    {12, 12, 14, -1}, {13, 13, 12, -1}, {13, 13, 13, -1}, {13, 13, 14, -1}, {14, 14, 12, -1},
    {14, 14, 13, -1}, {14, 14, 14, -1}, {12, 13, 14, -1},
};

// The stone table's recipes: main, flavour, side, magic (indexes within each
// group); the row is the dish.
inline constexpr int kRecipeCount = 14;
inline constexpr int kRecipes[kRecipeCount][4] = {
    {0, 0, 1, 0}, {0, 1, 1, 0}, {2, 0, 1, 0}, {2, 1, 2, 0}, {0, 0, 0, 1},
    {0, 2, 2, 1}, {1, 2, 1, 1}, {1, 1, 0, 1}, {2, 1, 0, 2}, {2, 2, 2, 2},
    {1, 0, 2, 2}, {1, 2, 0, 2}, {0, 2, 1, 0}, {1, 0, 0, 0},
};

// The match vessel's contents sorted ascending (-1 empty); dessert 14 + row.
inline constexpr int kFirstDessert = 14;
inline constexpr int kMatchCount = 19;
inline constexpr int kMatchContents[kMatchCount][3] = {
    {-1, -1, 0}, {-1, -1, 1}, {-1, -1, 2}, {-1, 0, 0}, {-1, 1, 1}, {-1, 2, 2}, {-1, 0, 1},
    {-1, 0, 2},  {-1, 1, 2},  {0, 0, 0},   {0, 0, 1},  {0, 0, 2},  {0, 1, 1},  {1, 1, 1},
    {1, 1, 2},   {0, 2, 2},   {1, 2, 2},   {2, 2, 2},  {0, 1, 2},
};

// ---- files ---------------------------------------------------------------------

inline constexpr const char* kDir = "GameScene/Party/Party_1_level/";
inline constexpr const char* kActDir = "GameAction/GameSceneAct/Party_1_Act/";
inline constexpr const char* kTouchFile = "GameScene/TouchFang.png";
inline constexpr const char* kKnifeBoardFile = "GameAction/GameSceneAct/Party_1_Act/KnifeBoard.csb";
inline constexpr const char* kKnifeNodeFile = "GameAction/GameSceneAct/Party_1_Act/KnifeNode.csb";
inline constexpr const char* kPetDayFile = "GameAction/GameSceneAct/Party_1_Act/PetDay.csb";
inline constexpr const char* kPetNightFile = "GameAction/GameSceneAct/Party_1_Act/PetNight.csb";
inline constexpr const char* kPetSmokeFile = "GameAction/GameSceneAct/Party_1_Act/PetSmokeNode.csb";
inline constexpr const char* kSidePileFrame = "SideOrder/Pile_Foods.png";

// ---- places --------------------------------------------------------------------

inline constexpr int kZTouch = 30;
inline constexpr int kZPile = 6;
inline constexpr int kZStation = 8;
inline constexpr int kZBar = 25;
inline constexpr int kZOvenFood = 19;
inline constexpr int kZMaterial = 2;
inline constexpr int kZDish = 21;
inline constexpr int kZMagicAct = 30;
inline constexpr int kZPet = 19;

// A hit sprite's scale on each axis.
struct HitScale {
    float x;
    float y;
};

inline constexpr engine::Vec2 kMainPiles[kGroup] = {{270, 100}, {395, 100}, {520, 100}};
inline constexpr HitScale kMainPileHit = {1.2f, 1.2f};
inline constexpr engine::Vec2 kFlavourPiles[kGroup] = {{640, 100}, {750, 100}, {860, 100}};
inline constexpr HitScale kFlavourHit = {1.05f, 1.f};
inline constexpr engine::Vec2 kMagicPiles[kGroup] = {{990, 220}, {1105, 220}, {1220, 220}};
inline constexpr engine::Vec2 kMagicActs[kGroup] = {{780, 380}, {780, 380}, {780, 380}};
inline constexpr HitScale kMagicHit = {1.15f, 1.15f};
inline constexpr engine::Vec2 kMatchPiles[kGroup] = {{1120, 100}, {1240, 100}, {1360, 100}};
inline constexpr HitScale kMatchPileHit = {1.1f, 1.f};
inline constexpr engine::Vec2 kMatchVessel = {1380, 250};
inline constexpr HitScale kMatchVesselHit = {1.28f, 1.2f};
inline constexpr int kMatchLogoZ[kGroup] = {3, 4, 2};
// The vessel's logos, in its own space, for one, two and three logos.
inline constexpr engine::Vec2 kMatchLogoLayouts[kGroup][kGroup] = {
    {{70, 80}, {0, 0}, {0, 0}},
    {{50, 80}, {90, 80}, {0, 0}},
    {{40, 70}, {100, 70}, {70, 100}},
};

struct OvenPlace {
    engine::Vec2 at;  // the food's place and the fly-out start
    engine::Vec2 bar;
    engine::Vec2 elf;
};
inline constexpr OvenPlace kOvenPlaces[kOvens] = {
    {{280, 300}, {280, 225}, {335, 260}},
    {{420, 300}, {420, 225}, {475, 260}},
    {{560, 300}, {560, 225}, {615, 260}},
};
inline constexpr HitScale kOvenHit = {1.3f, 1.2f};

// The stone table: main, flavour and side places, the dish on its slab.
inline constexpr engine::Vec2 kTablePlaces[kSides] = {{680, 250}, {780, 250}, {880, 250}};
inline constexpr float kTablePlaceHit = 0.9f;
inline constexpr float kMaterialScale = 0.9f;
inline constexpr engine::Vec2 kTableDish = {780, 380};
inline constexpr HitScale kTableDishHit = {1.5f, 1.4f};

inline constexpr engine::Vec2 kPlatePlaces[kPlates] = {{960, 380}, {1070, 380}, {1180, 380}};
inline constexpr HitScale kPlateHit = {1.f, 0.9f};
inline constexpr int kPlateDishZ[kPlates] = {22, 21, 22};
inline constexpr float kPlateScale = 0.83f;

// The side order: its pile, timing bar, knife node and bar, and the vessels.
inline constexpr engine::Vec2 kSidePile = {1380, 420};
inline constexpr HitScale kSidePileHit = {2.f, 1.4f};
inline constexpr engine::Vec2 kSideTimingBar = {1380, 540};
inline constexpr engine::Vec2 kSideKnife = {1380, 450};
inline constexpr engine::Vec2 kSideBar = {1380, 340};
inline constexpr engine::Vec2 kSideElf = {1300, 470};
inline constexpr engine::Vec2 kVessels[kSides] = {{680, 520}, {860, 520}, {1030, 520}};
inline constexpr HitScale kVesselHits[kSides] = {{1.65f, 1.3f}, {1.55f, 1.2f}, {1.45f, 1.2f}};
inline constexpr float kVesselScales[kSides] = {1.f, 0.95f, 0.8f};
// The timing game, in the bar's own space.
inline constexpr float kMarkerY = 16.f;
inline constexpr float kMarkerLeft = 5.f;
inline constexpr float kMarkerRight = 205.f;
inline constexpr float kMarkerLeg = 0.8f;
inline constexpr float kMarkerWait = 0.2f;
inline constexpr float kSideZone0 = 70.f;   // x at or below: side 0
inline constexpr float kSideZone1 = 140.f;  // x at or below: side 1, above: side 2
// The tutorial's fixed marker points.
inline constexpr float kTeachMarkerX = 107.f;
inline constexpr float kTeachMarkerSeconds = 0.4f;
inline constexpr float kTeachNightMarkerX = 35.f;
inline constexpr float kTeachNightMarkerSeconds = 0.15f;
inline constexpr int kTeachNightMarkerStep = 39;

// The pet.
inline constexpr engine::Vec2 kPet = {300, 470};
inline constexpr engine::Vec2 kPetNest = {300, 430};
inline constexpr engine::Vec2 kPetBar = {300, 570};
inline constexpr engine::Vec2 kPetHint = {400, 540};
inline constexpr engine::Vec2 kPetSmoke = {300, 480};

}  // namespace snow
