// The beach venue as data: its press flags and tutorial kinds, kitchens and
// foods, the dish table, the topping sets of the ice creams, the piles and
// where every station sits. Positions are table coordinates (the 1560 by
// 720 table, its origin at the game layer's).
#pragma once

#include "engine/base/Types.h"

namespace beach {

inline constexpr int kParty = 0;
inline constexpr int kMakers = 3;  // the layout's makers, at most
inline constexpr int kPieces = 5;  // pieces a pile shows, at most
inline constexpr int kPiles = 7;   // piles with stock (and refill markers)
inline constexpr int kToppings = 4;
inline constexpr int kComponents = 5;  // the cone and the four toppings

// The state of a maker (FoodState): empty, freezing, ready, melted.
inline constexpr int kFoodNull = -1;
inline constexpr int kFoodUnripe = 0;
inline constexpr int kFoodGood = 1;
inline constexpr int kFoodBad = 2;

// Press flags.
inline constexpr int kPressFlags = 19;
inline constexpr int kFlagConePile = 0;
inline constexpr int kFlagToppingPile = 0;  // + topping 1-4
inline constexpr int kFlagCoconut = 5;
inline constexpr int kFlagIceCream = 16;  // + maker

// The question kinds the tutorial gates.
inline constexpr int kGateCone = 0;
inline constexpr int kGateStrawberry = 1;
inline constexpr int kGateIceCream = 2;
inline constexpr int kGateTrashBell = 3;
// The biscuit, mango and watermelon piles: no step waits for them, so they
// stay shut while the tutorial runs.
inline constexpr int kGateOtherToppings = 4;

// Item kinds of serving and release.
inline constexpr int kItemIceCream = 0;
inline constexpr int kItemCoconut = 1;
inline constexpr int kItemSausagePlate = 2;
inline constexpr int kItemDrink = 3;

// Kitchens and foods.
inline constexpr int kKitchenMakers = 0;
inline constexpr int kPileCone = 0;
inline constexpr int kPileCoconut = 5;
inline constexpr int kPileSausage = 6;
// Pile p holds food p and takes its stock and refill time from kitchen p + 1.
inline constexpr int PileKitchen(int pile) {
    return pile + 1;
}

inline constexpr int kDishCoconut = 16;
inline constexpr int kAchievementIceCream = 6;
inline constexpr int kAchievementSausage = 7;

// Bar types of GameSceneCommon::CreateProgressTimer.
inline constexpr int kBarGreen = 0;
inline constexpr int kBarBlue = 4;
inline constexpr int kBarDarkBlue = 5;
inline constexpr float kBarScale = 0.7f;
inline constexpr float kReadyDelay = 0.18f;
// Stages whose ice creams keep the table's melting time; the others melt
// 2 s sooner.
inline constexpr int kFullMeltStages[] = {0, 1, 4};
inline constexpr int kMeltCut = 2;

// The dish table: row = dish id, the foods it is made of, ended by -1.
inline constexpr int kDishCount = 28;
inline constexpr int kDishFoods[kDishCount][5] = {
    {0, -1},         {0, 1, -1},       {0, 2, -1},       {0, 3, -1},       {0, 4, -1},
    {0, 1, 2, -1},   {0, 1, 3, -1},    {0, 1, 4, -1},    {0, 2, 3, -1},    {0, 2, 4, -1},
    {0, 3, 4, -1},   {0, 1, 2, 3, -1}, {0, 1, 2, 4, -1}, {0, 1, 3, 4, -1}, {0, 2, 3, 4, -1},
    {0, 1, 2, 3, 4}, {5, -1},          {6, -1},          {6, 7, -1},       {6, 8, -1},
    {6, 7, 8, -1},   {9, -1},          {10, -1},         {11, -1},         {9, 10, -1},
    {10, 11, -1},    {9, 11, -1},      {9, 10, 11, -1},
};

// ---- files ---------------------------------------------------------------------

inline constexpr const char* kDir = "GameScene/Party/Party_0_level/";
inline constexpr const char* kIceDir = "GameScene/Party/Party_0_level/SceneGoods/IceGoods/";
inline constexpr const char* kGlowwormFile = "GameAction/GameSceneAct/Party_0_Act/GlowwormNode.csb";
inline constexpr const char* kBellFile = "GameAction/GameSceneAct/Party_0_Act/SmallBellNode.csb";
inline constexpr const char* kWaterFile = "GameAction/GameSceneAct/Party_0_Act/WaterNode.csb";

// ---- the makers and the bell ----------------------------------------------------

// The ice cream's sprites (IceGoods), by component: the cone, then toppings 1-4.
struct ComponentLook {
    const char* frame;
    int z;
};
inline constexpr ComponentLook kComponentLooks[kComponents] = {
    {"Ice_Vessel.png", 10}, {"Ice_CaoMei.png", 2}, {"Ice_Aoliao.png", 3},
    {"Ice_Mangguo.png", 3}, {"Ice_Xigua.png", 3},
};
inline constexpr ComponentLook kCreamLook = {"Ice_Main.png", 2};
// The melted look, in the cone's own space: the cream, then toppings 1-4.
struct MeltedLook {
    const char* frame;
    engine::Vec2 at;
    int z;
};
inline constexpr MeltedLook kMeltedCream = {"Bad_Main.png", {64, 48}, 2};
inline constexpr MeltedLook kMeltedToppings[kToppings] = {
    {"Bad_CaoMei.png", {63, 59}, 2},
    {"Bad_Aoliao.png", {47, 74}, 3},
    {"Bad_MangGuo.png", {75, 68}, 3},
    {"Ice_Xigua.png", {0, 0}, 3},
};

struct MakerPlace {
    engine::Vec2 iceCream;  // the cone's place and the fly-out start
    engine::Vec2 bar;
    engine::Vec2 glowworm;
    engine::Vec2 elf;
};
inline constexpr MakerPlace kMakerPlaces[kMakers] = {
    {{560, 215}, {560, 95}, {560, 330}, {615, 150}},
    {{700, 215}, {700, 95}, {700, 330}, {755, 150}},
    {{840, 215}, {840, 95}, {840, 330}, {895, 150}},
};
inline constexpr engine::Vec2 kStandOffset = {0, -60};
inline constexpr engine::Vec2 kWaterOffset = {0, 40};
inline constexpr int kZStand = 4;
inline constexpr int kZMaker = 5;
inline constexpr int kZGlowworm = 12;
inline constexpr int kZWater = 11;
inline constexpr int kZHit = 20;
inline constexpr int kZBar = 15;
inline constexpr int kZElf = 13;
inline constexpr engine::Vec2 kBellPlace = {430, 150};
inline constexpr int kZBell = 8;
inline constexpr float kBellRingSeconds = 0.8333f;

// ---- the piles --------------------------------------------------------------------

// One pile: its art (and hit area when it has no touch file), its pieces'
// frame names (a %d-free name; two alternating names where given) and places.
struct PileLook {
    engine::Vec2 at;
    const char* art;    // below kDir
    const char* touch;  // below kDir; null: the art is the hit area
    const char* pieceA;
    const char* pieceB;  // every second piece, or null
    const char* pieceDir;
    engine::Vec2 pieces[kPieces];  // relative to the pile's place
    engine::Vec2 bar;              // relative to the pile's place
    const char* bowlFill;          // a fill drawn in the bowl, or null
};
inline constexpr const char* kBowl = "SceneGoods/Pile_Vessel.png";
inline constexpr const char* kPileTouchIce = "GoodsTouch/Pile_IceFoods.png";
inline constexpr PileLook kPileLooks[kPiles] = {
    {{300, 130},
     "SceneGoods/IceGoods/Pile_Ice_Base.png",
     "GoodsTouch/Pile_IceJuan.png",
     "Pile_Ice_Vessel.png",
     "Pile_Ice_Vessel_2.png",
     kIceDir,
     {{-40, -10}, {0, -10}, {40, -10}, {-20, 20}, {20, 20}},
     {0, -85},
     nullptr},
    {{990, 130},
     kBowl,
     kPileTouchIce,
     "Pile_Vessel_St.png",
     nullptr,
     kIceDir,
     {{-25, -5}, {0, -5}, {25, -5}, {-12, 12}, {12, 12}},
     {0, -75},
     "Pile_Vessel_St_0.png"},
    {{1090, 130},
     kBowl,
     kPileTouchIce,
     "Pile_Vessel_Oreo.png",
     nullptr,
     kIceDir,
     {{-25, -5}, {0, -5}, {25, -5}, {-12, 12}, {12, 12}},
     {0, -75},
     "Pile_Vessel_Oreo_Fen.png"},
    {{1190, 130},
     kBowl,
     kPileTouchIce,
     "Pile_Vessel_Mango_0.png",
     "Pile_Vessel_Mango_1.png",
     kIceDir,
     {{-25, -5}, {0, -5}, {25, -5}, {-12, 12}, {12, 12}},
     {0, -75},
     nullptr},
    {{1290, 130},
     kBowl,
     kPileTouchIce,
     "Pile_Vessel_Xi.png",
     nullptr,
     kIceDir,
     {{-25, -5}, {0, -5}, {25, -5}, {-12, 12}, {12, 12}},
     {0, -75},
     nullptr},
    {{190, 250},
     "SceneGoods/Pile_Coco_Base.png",
     nullptr,
     "Pile_Coco_0.png",
     "Pile_Coco_1.png",
     "GameScene/Party/Party_0_level/SceneGoods/",
     {{-30, 0}, {30, 0}, {0, 10}, {-15, 30}, {15, 30}},
     {0, -75},
     nullptr},
    {{330, 290},
     "SceneGoods/Sausage/Pile_S_Base.png",
     "GoodsTouch/Pile_Ice.png",
     "Pile_Sausage.png",
     nullptr,
     "GameScene/Party/Party_0_level/SceneGoods/Sausage/",
     {{-30, 0}, {-15, 0}, {0, 0}, {15, 0}, {30, 0}},
     {0, -75},
     nullptr},
};
inline constexpr int kZPile = 6;
inline constexpr int kZPiece = 7;
inline constexpr int kZMarker = 30;
inline constexpr engine::Vec2 kMarkerOffset = {0, 95};
inline constexpr float kMarkerBob = 10.f;
inline constexpr float kMarkerBobSeconds = 0.5833f;
inline constexpr const char* kMarkerFrame = "SceneGoods/ReplenFoods/RepleniNode.png";
// The strawberry pile's fill top by the stock left (index = stock; 4 and 5
// keep the look they have).
inline constexpr int kPileStrawberry = 1;
inline constexpr const char* kFillTops[4] = {nullptr, "Pile_Vessel_St_3.png",
                                             "Pile_Vessel_St_2.png", "Pile_Vessel_St_1.png"};
inline constexpr engine::Vec2 kFillTopOffset = {0, 8};

inline constexpr const char* kTableLeft = "GameScene/Party/Party_0_level/Table_Left.png";
inline constexpr engine::Vec2 kTableLeftPlace = {150, 90};

}  // namespace beach
