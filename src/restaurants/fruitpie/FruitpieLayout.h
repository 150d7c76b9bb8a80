// The fruit-pie shop as data: the press flags, tutorial gates, kitchens and
// foods, the dish table, the pie recipes and looks, and where every station
// sits on the table. Positions are table coordinates (the 1560 by 550 table
// centred at (780, 275), so they are also design coordinates).
#pragma once

#include "engine/base/Types.h"

namespace fruitpie {

inline constexpr int kHouse = 2;

// Press flags.
inline constexpr int kPressFlags = 25;
inline constexpr int kFlagPile = 0;  // + pile 0-4
inline constexpr int kFlagTablePie = 5;
inline constexpr int kFlagOvenSlot = 6;  // + slot 0-2
inline constexpr int kFlagMachine = 9;
inline constexpr int kFlagCutter = 10;
inline constexpr int kFlagPiece = 11;  // + place 0-2
inline constexpr int kFlagCherries = 14;
inline constexpr int kFlagBowl = 15;   // + bowl 0-2
inline constexpr int kFlagPlate = 18;  // + plate 0-3
inline constexpr int kFlagCup = 22;    // + cup 0-2

// Tutorial gates of the walk.
inline constexpr int kGatePile = 8;
inline constexpr int kGateTableToOven = 9;
inline constexpr int kGateOvenToPlate = 10;
inline constexpr int kGateServePlate = 11;
inline constexpr int kGateMachine = 14;
inline constexpr int kGateCutter = 15;
inline constexpr int kGatePiece = 16;

// Kitchens and foods of the house.
inline constexpr int kKitchenOven = 0;
inline constexpr int kKitchenPlates = 1;
inline constexpr int kKitchenDrinks = 2;
inline constexpr int kKitchenBowls = 3;
inline constexpr int kKitchenCutter = 4;
inline constexpr int kFoodIceCream = 5;
inline constexpr int kFoodPineapple = 6;
inline constexpr int kFoodCherry = 7;
inline constexpr int kDishDrink = 8;
inline constexpr int kAchievementPlates = 6;
inline constexpr int kAchievementBowls = 7;

// The dish table: row = dish id, the foods it is made of, ended by -1.
inline constexpr int kDishCount = 9;
inline constexpr int kDishFoods[kDishCount][4] = {
    {0, 1, -1}, {2, 3, -1}, {0, 1, 4, -1}, {2, 3, 4, -1}, {5, -1},
    {5, 6, -1}, {5, 7, -1}, {5, 6, 7, -1}, {8, -1},
};

// The tutorials, first match wins: id and level index.
inline constexpr int kTeachPies = 19;
inline constexpr int kTeachPineapple = 22;
struct TeachLevel {
    int teachId;
    int levelIndex;
};
inline constexpr TeachLevel kTeachLevels[] = {{kTeachPies, 0}, {kTeachPineapple, 17}};

inline constexpr const char* kDir = "GameScene/Scene_2_level/";
inline constexpr const char* kGoods = "GameScene/Scene_2_level/SceneGoods/";
inline constexpr const char* kTouch = "GameScene/Scene_2_level/GoodsTouch/";
inline constexpr const char* kActDir = "GameAction/GameSceneAct/Scene_2_Act/";
inline constexpr engine::Vec2 kTablePos = {780, 275};
inline constexpr engine::Vec2 kBackgroundPos = {780, 552};
inline constexpr engine::Vec2 kTrashPos = {1292, 57};
inline constexpr int kZTrash = 0;
inline constexpr int kZBowls = 3;
inline constexpr int kZCutter = 2;
inline constexpr float kHintSeconds = 0.45f;
inline constexpr float kBarScale = 0.8f;

// ---- the prep table --------------------------------------------------------------

inline constexpr int kPiles = 5;
inline constexpr int kBaseBlueberry = 0;
inline constexpr int kFillingBlueberry = 1;
inline constexpr int kBaseApple = 2;
inline constexpr int kFillingApple = 3;
inline constexpr int kTopping = 4;
inline constexpr engine::Vec2 kPilePos[kPiles] = {
    {272, 56}, {228, 217}, {550, 56}, {553, 211}, {419, 56}};
inline constexpr engine::Vec2 kPileHitPos[kPiles] = {
    {273, 58}, {228, 223}, {555, 58}, {551, 215}, {415, 58}};
inline constexpr const char* kPileHit[kPiles] = {
    "Touch_OvenFood", "Touch_OvenFood", "Touch_OvenFood", "Touch_TablePingguo", "Touch_OvenFood"};
inline constexpr engine::Vec2 kTableHitPos = {389, 216};
inline constexpr engine::Vec2 kTablePiePos = {391, 216};

// What a pile adds to the pie in progress: its image and where it lies on
// the base.
struct PieceLook {
    const char* image;
    engine::Vec2 at;
    int z;
};
inline constexpr const char* kBaseImage[2] = {"Plate_Lanmei_bg.png", "Plate_Pingguo_bg.png"};
inline constexpr PieceLook kTableFilling[2] = {{"Food_1.png", {90, 63}, 3},
                                               {"Food_3.png", {88, 67}, 5}};
inline constexpr PieceLook kTableTopping = {"Food_4.png", {90, 66}, 6};

// ---- the pies: raw, baked and burnt looks by pie id (0-3) -------------------------

inline constexpr int kPies = 4;
struct PieLook {
    int fruit;  // 0 blueberry, 1 apple: the base, filling and baked frames
    bool strawberry;
    const char* ripeMark;   // the strawberry on the baked pie, or null
    const char* burntMark;  // the strawberry on the burnt pie, or null
    engine::Vec2 markAt;
};
inline constexpr PieLook kPieLooks[kPies] = {
    {0, false, nullptr, nullptr, {0, 0}},
    {1, false, nullptr, nullptr, {0, 0}},
    {0, true, "Ripe_Lanmei_Caomei.png", "Scorch_Lanmei_Caomei.png", {88, 72}},
    {1, true, "Ripe_Pinguo_Caomei.png", "Scorch_Pingguo_Caomei.png", {92, 71}},
};
// The raw pie in the oven: the filling and the strawberry on the base.
inline constexpr PieceLook kOvenFilling[2] = {{"Food_1.png", {90, 63}, 2},
                                              {"Food_3.png", {90, 63}, 2}};
inline constexpr PieceLook kOvenTopping = {"Food_4.png", {90, 66}, 3};
inline constexpr int kZMark = 3;

// ---- the oven --------------------------------------------------------------------

inline constexpr int kOvenSlots = 3;
inline constexpr engine::Vec2 kOvenPiePos[kOvenSlots] = {{306, 356}, {439, 356}, {573, 356}};
inline constexpr engine::Vec2 kOvenHitPos[kOvenSlots] = {{300, 350}, {435, 350}, {570, 350}};
inline constexpr engine::Vec2 kOvenBarPos[kOvenSlots] = {{352, 321}, {487, 321}, {624, 321}};
inline constexpr engine::Vec2 kOvenFirePos[kOvenSlots] = {{306, 330}, {439, 330}, {573, 330}};
inline constexpr engine::Vec2 kOvenIronPos[kOvenSlots] = {{306, 380}, {439, 380}, {573, 380}};
inline constexpr engine::Vec2 kFlamePos = {439, 300};
inline constexpr float kPieScale = 0.78f;
inline constexpr int kFireAlpha = 190;
inline constexpr float kFryerDelay = 1.f;

// ---- the pie plates ----------------------------------------------------------------

inline constexpr int kPlates = 4;
inline constexpr engine::Vec2 kPlatePos[kPlates] = {{735, 205}, {906, 205}, {744, 323}, {895, 323}};
inline constexpr engine::Vec2 kPlateHitPos[kPlates] = {
    {734, 210}, {907, 210}, {744, 328}, {895, 328}};
inline constexpr float kPlateScale[kPlates] = {0.95f, 0.95f, 0.85f, 0.85f};
inline constexpr const char* kPlateHit[kPlates] = {"Touch_Plate", "Touch_Plate", "Touch_Plate2",
                                                   "Touch_Plate2"};
inline constexpr engine::Vec2 kPlatePieAt = {91, 77};
inline constexpr float kPlateRaise = 5;
inline constexpr float kPlateFlightShrink = 0.6f;
inline constexpr int kFailurePlate = 4;  // + plate

// ---- ice cream, pineapple and cherries -----------------------------------------------

inline constexpr int kBowls = 3;
inline constexpr engine::Vec2 kBowlPos[kBowls] = {{1108, 170}, {1084, 262}, {1059, 354}};
inline constexpr engine::Vec2 kBowlHitPos[kBowls] = {{1106, 210}, {1080, 302}, {1058, 398}};
inline constexpr engine::Vec2 kMachinePos = {1098, 75};
inline constexpr engine::Vec2 kMachineHitPos = {1097, 73};
inline constexpr engine::Vec2 kMachineBarPos = {1060, 130};
inline constexpr engine::Vec2 kIceAt = {36, 91};
// Pineapple (slot 1) and cherry (slot 2) on a bowl and on its flying copy.
inline constexpr PieceLook kBowlTopping[2] = {{"Ice_Food_Add_6.png", {34, 110}, 3},
                                              {"Ice_Food_Add_7.png", {32, 150}, 4}};
inline constexpr PieceLook kFlyingTopping[2] = {{"Ice_Food_Add_6.png", {47, 91}, 2},
                                                {"Ice_Food_Add_7.png", {46, 130}, 3}};
inline constexpr float kBowlRaise = 48;
inline constexpr float kBowlFlightScale = 0.4f;
inline constexpr int kFailureBowl = 8;  // + bowl

inline constexpr int kPlaces = 3;
inline constexpr engine::Vec2 kCutterPos = {1195, 96};
inline constexpr engine::Vec2 kCutterHitPos = {1213, 73};
inline constexpr engine::Vec2 kPiecesHitPos = {1267, 217};
inline constexpr engine::Vec2 kCutterBarPos = {1250, 130};
inline constexpr engine::Vec2 kPiecePos[kPlaces] = {{1236, 243}, {1303, 207}, {1235, 187}};

inline constexpr engine::Vec2 kCherryPos = {1209, 336};
inline constexpr engine::Vec2 kCherryHitPos = {1211, 343};

// ---- drinks ---------------------------------------------------------------------------

inline constexpr int kCups = 3;
inline constexpr engine::Vec2 kCupPos[kCups] = {{885, 24}, {815, 47}, {956, 47}};
inline constexpr engine::Vec2 kCupHitPos[kCups] = {{885, 56}, {816, 77}, {960, 78}};
inline constexpr engine::Vec2 kCupHolderAt = {45, 55};
inline constexpr engine::Vec2 kDrinkAt = {36, 54};
inline constexpr engine::Vec2 kDrinksMachinePos = {707, 91};
inline constexpr engine::Vec2 kPouringAt = {29, -26};
inline constexpr engine::Vec2 kDrinksBarPos = {636, 130};
inline constexpr engine::Vec2 kCupFlightShift = {13, 30};
inline constexpr float kDrinkFlightScale = 0.4f;
inline constexpr float kDrinksFirstPour = 1.f;
inline constexpr float kDrinksRefill = 1.f;
inline constexpr float kPouringFade = 0.2f;

}  // namespace fruitpie
