// The Barbecue kitchen as data: the arrays' limits, the kitchens and foods of
// the house, where every station sits on the table, the piles, the menu, the
// dish tables of the two plates and the wine bottle's marks. Positions are
// design coordinates on the table sprite.
#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace barbecue {

// The arrays' limits.
inline constexpr int kGrillSlots = 4;
inline constexpr int kHoldPlates = 3;
inline constexpr int kPileStockMax = 5;
inline constexpr int kGlasses = 3;
inline constexpr int kSteakBatchMin = 3;
inline constexpr int kSteakBatchMax = 5;
inline constexpr int kSteakPlaces = 3;
inline constexpr int kPiles = 8;
inline constexpr int kWineMarks = 5;
inline constexpr int kPressFlags = 22;
inline constexpr int kKitchens = 12;
inline constexpr int kBarSlots = 4;

// Kitchens (rows of the goods table).
inline constexpr int kKitchenGrill = 0;
inline constexpr int kKitchenHold = 1;
inline constexpr int kKitchenMeatPile = 2;
inline constexpr int kKitchenWine = 6;
inline constexpr int kKitchenGlasses = 7;
inline constexpr int kKitchenSteakOven = 8;
inline constexpr int kKitchenSteakBatch = 9;

// Foods, which are also the piles' numbers for 0-7.
inline constexpr int kFoodMeat = 0;
inline constexpr int kFoodWine = 4;
inline constexpr int kFoodSteak = 5;
inline constexpr int kFoodGarnishA = 6;
inline constexpr int kFoodGarnishB = 7;
inline constexpr int kPileMeat = 0;
inline constexpr int kPileWine = 4;
inline constexpr int kPileSteaks = 5;

// Dishes.
inline constexpr int kDishWine = 16;
inline constexpr int kFirstSteakDish = 17;
inline constexpr int kDishCount = 29;
inline constexpr int kMenuColumns = 5;

// Smoke and elf stations.
inline constexpr int kSmokeGrill = 0;
inline constexpr int kSmokeOven = 8;
inline constexpr int kElfGrill = 0;
inline constexpr int kElfOven = 2;

inline constexpr const char* kDir = "GameScene/Scene_7_level/";
inline constexpr const char* kMeatNodeFile = "GameAction/GameSceneAct/Scene_7_Act/NiuRouNode.csb";
inline constexpr const char* kSteakNodeFile = "GameAction/GameSceneAct/Scene_7_Act/SteakNode.csb";
inline constexpr const char* kWineNodeFile = "GameAction/GameSceneAct/Scene_7_Act/RedWineNode.csb";

// ---- the grill ------------------------------------------------------------------
inline constexpr engine::Vec2 kGrillSlot[kGrillSlots] = {
    {636, 174}, {967, 173}, {645, 269}, {950, 269}};
inline constexpr engine::Vec2 kGrillBar[kGrillSlots] = {
    {573, 163}, {1033, 163}, {583, 260}, {1014, 260}};
inline constexpr engine::Vec2 kGrillHit[kGrillSlots] = {
    {631, 185}, {974, 185}, {645, 278}, {956, 278}};
inline constexpr const char* kGrillHitName[kGrillSlots] = {"Oven_0", "Oven_0", "Oven_1", "Oven_1"};
// The cover of each missing slot 1-3 (slot 0 is always there).
inline constexpr engine::Vec2 kGrillCover[kGrillSlots] = {
    {0, 0}, {936, 188}, {672, 282}, {920, 282}};
inline constexpr engine::Vec2 kGrillElf[kGrillSlots] = {
    {696, 170}, {905, 170}, {705, 265}, {895, 265}};
inline constexpr float kSmokeRise = 10.f;
inline constexpr float kBarScale = 0.7f;
inline constexpr float kElfScale = 0.8f;
// The grill's second ripe stage and its cues.
inline constexpr float kWellDoneSeconds = 4.f;
inline constexpr float kWellDoneCue = 3.55f;
inline constexpr float kMediumCueAhead = 0.45f;
inline constexpr float kSoundLockSeconds = 0.8f;

// ---- the plates -----------------------------------------------------------------
inline constexpr engine::Vec2 kMainPlate = {800, 233};
inline constexpr engine::Vec2 kMainPlateHit = {801, 236};
inline constexpr engine::Size kMainPlateHitScale = {1.1f, 0.9f};
inline constexpr engine::Vec2 kHold[kHoldPlates] = {{650, 365}, {792, 365}, {933, 365}};
inline constexpr engine::Vec2 kHoldHit[kHoldPlates] = {{650, 370}, {791, 370}, {932, 370}};
inline constexpr engine::Size kHoldHitScale = {0.95f, 0.9f};
inline constexpr float kHoldScale = 0.75f;

// The pictures on the main plate: meat by doneness, its greens, sides 1-3.
struct Picture {
    const char* frame;
    engine::Vec2 at;
    int z;
    float scale;
};
inline constexpr Picture kPlateMedium = {"SceneGoods/MainKaoRou/r3.png", {120, 88}, 3, 1.f};
inline constexpr Picture kPlateWellDone = {"SceneGoods/MainKaoRou/r4.png", {120, 88}, 3, 1.f};
inline constexpr Picture kPlateGreens = {
    "SceneGoods/MainKaoRou/Plate_Shucai.png", {119, 69}, 2, 1.f};
inline constexpr Picture kPlateSide[3] = {
    {"SceneGoods/MainKaoRou/Plate_Tudou.png", {46, 72}, 4, 1.f},
    {"SceneGoods/MainKaoRou/Foods_2.png", {83, 40}, 6, 0.85f},
    {"SceneGoods/MainKaoRou/Plate_Tomato.png", {138, 44}, 5, 1.f},
};

// The main plate's dish by its sides (bit 0 side 1, bit 1 side 2, bit 2
// side 3) and the meat's doneness (medium, well done).
inline constexpr int kMainPlateDish[8][2] = {
    {0, 1}, {2, 3}, {4, 5}, {8, 11}, {6, 7}, {9, 12}, {10, 13}, {14, 15},
};

// ---- piles ----------------------------------------------------------------------
struct Pile {
    int kitchen;            // the row that feeds it; -1 none
    const char* sprite;     // its sprite: a frame, or a "GoodsTouch" image
    bool touchImage;        // the sprite is a "GoodsTouch" image
    engine::Vec2 at;        // where it sits
    engine::Vec2 bar;       // its refill bar's carrier
    engine::Vec2 marker;    // its refill marker
    const char* pieces[2];  // its stock pieces, alternating (null: none)
    float pieceScale;
};
inline constexpr Pile kPile[kPiles] = {
    {2,
     "Pile_Rou",
     true,
     {1160, 90},
     {1224, 50},
     {1158, 130},
     {"SceneGoods/MainKaoRou/r1.png", "SceneGoods/MainKaoRou/r1.png"},
     0.82f},
    {3,
     "SceneGoods/MainKaoRou/Logo_Rou_1.png",
     false,
     {629, 60},
     {685, 29},
     {626, 98},
     {"SceneGoods/MainKaoRou/Foods_1_0.png", "SceneGoods/MainKaoRou/Foods_1_2.png"},
     0.95f},
    {4,
     "SceneGoods/MainKaoRou/Logo_Rou_2.png",
     false,
     {807, 59},
     {875, 29},
     {809, 98},
     {"SceneGoods/MainKaoRou/Foods_2.png", "SceneGoods/MainKaoRou/Foods_2.png"},
     0.93f},
    {5,
     "SceneGoods/MainKaoRou/Logo_Rou_3.png",
     false,
     {989, 59},
     {1060, 29},
     {988, 98},
     {"SceneGoods/MainKaoRou/Foods_3_0.png", "SceneGoods/MainKaoRou/Foods_3_1.png"},
     0.8f},
    {6, "Pile_Jiu", true, {1239, 412}, {1290, 335}, {1239, 420}, {nullptr, nullptr}, 1.f},
    {-1, "Pile_Rou", true, {461, 233}, {0, 0}, {0, 0}, {nullptr, nullptr}, 1.f},
    {10,
     "Pile_PeiCai",
     true,
     {266, 250},
     {300, 215},
     {265, 283},
     {"SceneGoods/Steak/Pile_H_0.png", "SceneGoods/Steak/Pile_H_1.png"},
     1.f},
    {11,
     "Pile_PeiCai",
     true,
     {295, 375},
     {324, 345},
     {295, 422},
     {"SceneGoods/Steak/Pile_N_0.png", "SceneGoods/Steak/Pile_N_1.png"},
     1.f},
};
// The stock pieces lie in a row across their pile, each a little higher.
inline constexpr float kPieceStep = 14.f;
inline constexpr float kPieceRise = 3.f;
inline constexpr engine::Vec2 kMeatPileLabel = {1156, 85};
inline constexpr engine::Vec2 kMarkerLogo = {36, 49};
inline constexpr float kMarkerBounce = 10.f;
inline constexpr float kMarkerBounceSeconds = 0.5833333f;

// ---- the steak station ----------------------------------------------------------
inline constexpr engine::Vec2 kSteakPile = {271, 84};
inline constexpr float kSteakPileScale = 0.9f;
inline constexpr engine::Vec2 kOvenHit = {440, 70};
inline constexpr engine::Vec2 kOvenBar = {508, 29};
inline constexpr engine::Vec2 kOvenSteak = {444, 69};
inline constexpr float kOvenSteakScale = 0.85f;
inline constexpr engine::Vec2 kOvenGlow = {447, 89};
inline constexpr engine::Vec2 kOvenSmoke = {444, 66};
inline constexpr engine::Vec2 kOvenElf = {385, 35};
inline constexpr engine::Size kSteaksHitScale = {0.95f, 0.75f};
inline constexpr engine::Vec2 kSteakPlate = {480, 328};
inline constexpr engine::Vec2 kSteakPlateHit = {480, 338};
inline constexpr engine::Size kSteakPlateHitScale = {1.f, 0.7f};
inline constexpr engine::Vec2 kBatchNode = {460, 248};
inline constexpr float kBatchScale = 0.9f;
inline constexpr int kGlowDimmed = 128;
// The batch node's still frame for 3, 4 and 5 steaks.
inline constexpr int kBatchFrame[kSteakBatchMax - kSteakBatchMin + 1] = {30, 15, 0};
inline constexpr Picture kSteakPlace[kSteakPlaces] = {
    {"SceneGoods/Steak/Plate_Rou.png", {43, 54}, 3, 1.f},
    {"SceneGoods/Steak/Plate_Rou.png", {65, 35}, 4, 1.f},
    {"SceneGoods/Steak/Plate_Rou.png", {49, 77}, 2, 1.f},
};
inline constexpr Picture kGarnish[2] = {
    {"SceneGoods/Steak/Plate_HuaCai.png", {119, 48}, 6, 1.f},
    {"SceneGoods/Steak/Plate_NingMeng.png", {105, 77}, 5, 1.f},
};

// ---- the red wine ---------------------------------------------------------------
inline constexpr engine::Vec2 kWineOpenNode = {1239, 407};
inline constexpr engine::Vec2 kBottle = {77, 89};
inline constexpr engine::Vec2 kBottleTop = {59, 106};
inline constexpr engine::Vec2 kWineMark[kWineMarks] = {
    {52.5f, 42.5f}, {52.5f, 49.5f}, {52.5f, 57.5f}, {53, 65.5f}, {53, 73}};
inline constexpr engine::Vec2 kGlass[kGlasses] = {{1116, 278}, {1245, 271}, {1080, 366}};
inline constexpr int kGlassZ[kGlasses] = {6, 6, 5};
inline constexpr engine::Vec2 kGlassBase[kGlasses] = {{1115, 227}, {1245, 220}, {1080, 315}};
inline constexpr engine::Vec2 kGlassHit[kGlasses] = {{1117, 269}, {1245, 263}, {1080, 360}};
inline constexpr engine::Size kGlassHitScale = {0.8f, 1.1f};
inline constexpr engine::Vec2 kGlassBar[kGlasses] = {{1092, 234}, {1219, 229}, {1054, 323}};
inline constexpr engine::Vec2 kGlassTop = {34, 91};
inline constexpr engine::Vec2 kGlassWine = {38, 78};
inline constexpr float kPourSeconds = 2.f;
inline constexpr float kPourBarScale = 0.6f;
inline constexpr float kNewBottleSeconds = 0.5f;

// What a pour does to the bottle's marks, by the servings of a full bottle
// (3, 4, 5) and the servings left after it (0-4): the mark hidden at once
// and the mark faded out; -1 none.
struct MarkStep {
    int hide;
    int fade;
};
inline constexpr MarkStep kMarkSteps[3][kWineMarks] = {
    {{-1, 0}, {1, 2}, {3, 4}, {-1, -1}, {-1, -1}},  // 3 servings
    {{-1, 0}, {1, 2}, {-1, 3}, {-1, 4}, {-1, -1}},  // 4 servings
    {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}},  // 5 servings
};

// ---- serving --------------------------------------------------------------------
inline constexpr float kFlightScale = 0.3f;

// The menu: each dish's component foods in order, -1 ending a shorter row.
// Dishes 0 and 1 differ only in the meat's doneness, which is no food.
inline constexpr int BarbecueMenuFoods[kDishCount][kMenuColumns] = {
    {0, -1},          {0, -1},          {0, 1, -1},       {0, 1, -1},      {0, 2, -1},
    {0, 2, -1},       {0, 3, -1},       {0, 3, -1},       {0, 1, 2, -1},   {0, 1, 3, -1},
    {0, 2, 3, -1},    {0, 1, 2, -1},    {0, 1, 3, -1},    {0, 2, 3, -1},   {0, 1, 2, 3, -1},
    {0, 1, 2, 3, -1}, {4, -1},          {5, -1},          {5, 6, -1},      {5, 7, -1},
    {5, 6, 7, -1},    {5, 5, -1},       {5, 5, 6, -1},    {5, 5, 7, -1},   {5, 5, 6, 7, -1},
    {5, 5, 5, -1},    {5, 5, 5, 6, -1}, {5, 5, 5, 7, -1}, {5, 5, 5, 6, 7},
};

// ---- sprites --------------------------------------------------------------------
std::string Frame(const std::string& name);
// A frame of the house's atlases.
engine::Sprite* Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                       float scale);
// A picture of the table above on a plate.
engine::Sprite* Place(const Picture& picture, engine::Node* parent);
// An invisible hit area from a "GoodsTouch" image.
engine::Sprite* Hit(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                    engine::Size scale);
// A pile drawn by what lies on it: its "GoodsTouch" image, itself unseen.
engine::Sprite* TouchImage(const std::string& name, engine::Node* parent, int z, engine::Vec2 at);

}  // namespace barbecue
