// The beach's sausage stove, sauces and drinks as data: their press flags,
// kitchens and foods, the dishes of a plate's contents and of the fruits in
// the cup, and where every part sits. Positions are table coordinates
// unless said otherwise (the stove's parts sit on the left table).
#pragma once

#include "engine/base/Types.h"

namespace beach {

inline constexpr int kStovePlaces = 3;    // the layout's stove places, at most
inline constexpr int kSausagePlates = 3;  // the layout's sausage plates, at most
inline constexpr int kSauces = 2;
inline constexpr int kFruits = 3;
inline constexpr int kPlateParts = 3;  // the sausage, sauce 7, sauce 8

// Press flags.
inline constexpr int kFlagSausagePile = 6;
inline constexpr int kFlagSauce = 7;  // + sauce 0-1
inline constexpr int kFlagFruit = 9;  // + fruit 0-2
inline constexpr int kFlagDrinkPlate = 12;
inline constexpr int kFlagSausagePlate = 13;  // + plate

// Kitchens and foods.
inline constexpr int kKitchenSausagePlates = 8;
inline constexpr int kKitchenStove = 9;
inline constexpr int kFoodSausage = 6;
inline constexpr int kFoodSauce = 7;  // + sauce 0-1
inline constexpr int kFoodFruit = 9;  // + fruit 0-2

// FailureSlot numbers.
inline constexpr int kSlotSausagePlate = 3;  // + plate
inline constexpr int kSlotDrink = 6;

// A plate's dish by its sauces ([sauce 7][sauce 8]); a plate without a
// sausage holds none.
inline constexpr int kPlateDish[2][2] = {{17, 19}, {18, 20}};
// The drink by the fruits in the cup (bit f for fruit f, foods 9-11); the
// drink's dish is kDrinkDish + the index.
inline constexpr int kDrinkIndex[1 << kFruits] = {-1, 0, 1, 3, 2, 5, 4, 6};
inline constexpr int kDrinkDish = 21;
// Award levels of the beach at which a drink takes up to three fruits (the
// final state -1 and the second round 4-7); at the others, one fruit.
inline constexpr int kManyFruitLevels[] = {-1, 4, 5, 6, 7};

// ---- files ---------------------------------------------------------------------

inline constexpr const char* kSausageDir = "GameScene/Party/Party_0_level/SceneGoods/Sausage/";
inline constexpr const char* kDrinksDir = "GameScene/Party/Party_0_level/SceneGoods/Drinks/";
inline constexpr const char* kSourceTouch = "GoodsTouch/Pile_Nj.png";  // below kDir
inline constexpr const char* kPlateTouch = "GoodsTouch/Pile_Vessel.png";
inline constexpr const char* kDrinkTouch = "GoodsTouch/Pile_Ice.png";
inline constexpr const char* kStoveSmoke = "Plist/game_smoke_white_little.plist";

// ---- the stove (on the left table, in its own space) ---------------------------

inline constexpr const char* kStoveFrames[3] = {"Stove_0.png", "Stove_1.png", "Stove_2.png"};
inline constexpr engine::Vec2 kStoveAt = {150, 95};
inline constexpr int kZStove = 2;  // + part
inline constexpr engine::Vec2 kStovePlaceAt[kStovePlaces] = {{70, 110}, {150, 110}, {230, 110}};
inline constexpr engine::Vec2 kStoveBarOffset = {0, -70};
inline constexpr float kStoveBarScale = 0.5f;
inline constexpr int kZStoveSausage = 10;
inline constexpr int kZStoveBar = 12;
inline constexpr int kZSmoke = 2;
inline constexpr const char* kStoveLock = "Clear_Logo.png";
inline constexpr engine::Size kStoveLockScale = {0.9f, 0.85f};
inline constexpr int kZStoveLock[kStovePlaces] = {8, 7, 6};
inline constexpr const char* kStoveSausage = "Foods_Stove.png";

// ---- the sausage plates ----------------------------------------------------------

inline constexpr const char* kPlateFrame = "Vessel_Node.png";
inline constexpr const char* kPlatePieceFormat = "Vessel_%d.png";  // the part
inline constexpr engine::Vec2 kPlateAt[kSausagePlates] = {{975, 285}, {1085, 285}, {1190, 285}};
inline constexpr float kPlateScale[kSausagePlates] = {0.85f, 0.8f, 0.75f};
inline constexpr float kPlateTouchScale[kSausagePlates] = {0.75f, 0.7f, 0.65f};
inline constexpr int kZPlate = 10;  // - plate
inline constexpr int kZPlatePiece = 2;
inline constexpr float kPlateFlyStart = 0.8f;

// ---- the sauce and fruit piles (no stock) -------------------------------------

struct SourceLook {
    int food;
    const char* art;  // below its directory
    engine::Vec2 at;
};
inline constexpr SourceLook kSauceLooks[kSauces] = {{7, "Pile_Lemon.png", {440, 40}},
                                                    {8, "Pile_Sauce.png", {540, 40}}};
inline constexpr SourceLook kFruitLooks[kFruits] = {{9, "Pile_Lanmei.png", {1000, 40}},
                                                    {10, "Pile_Yemei.png", {1100, 40}},
                                                    {11, "Pile_Chengzi.png", {1200, 40}}};

// ---- the drink plate and its cup ------------------------------------------------

inline constexpr engine::Vec2 kDrinkAt = {1330, 275};
inline constexpr float kDrinkTouchScale = 1.1f;
inline constexpr const char* kDrinkPlate = "Plate_Node.png";
inline constexpr const char* kDrinkFlower = "Plate_Flower.png";
inline constexpr const char* kDrinkGlass = "Plate_Drinks.png";
inline constexpr const char* kDrinkFlowerBase = "Flower_Base.png";
inline constexpr engine::Vec2 kFlowerBaseOffset = {-60, -40};
inline constexpr const char* kCupRim = "Plate_Drinks_Top.png";
inline constexpr const char* kCupWaterFormat = "Water_%d.png";  // the drink index
inline constexpr const char* kCupIce = "Ice_Goods.png";
inline constexpr int kZCupWater = 2;
inline constexpr int kZCupIce = 3;
inline constexpr int kZCupRim = 10;
inline constexpr int kZGarnish = 12;
struct GarnishLook {
    const char* frame;
    float scale;
};
inline constexpr GarnishLook kGarnishes[kFruits] = {
    {"Adorn_0.png", 0.8f}, {"Adorn_1.png", 0.8f}, {"Adorn_2.png", 1.f}};

}  // namespace beach
