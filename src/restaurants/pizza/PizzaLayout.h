// The pizza kitchen as data: where every station sits on the table, the
// menu built from its rule, the cutting schedule, the vessel slots, the stock
// pictures and the pieces of the shrimp and cup stocks. Positions are design
// coordinates on the table.
#pragma once

#include <array>
#include <string>

#include "engine/base/Types.h"
#include "level/orders/PizzaPlateInfo.h"
#include "restaurants/kitchen/KitchenFrame.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace pizza {

// The arrays' limits.
inline constexpr int kOvens = 3;
inline constexpr int kKinds = 3;
inline constexpr int kVesselSlots = 5;
inline constexpr int kPlateSlots = 3;
inline constexpr int kItems = 6;
inline constexpr int kStockPieces = 5;
inline constexpr int kPressFlags = 22;
inline constexpr int kLowStock = 3;  // chili and dust stocks: 3 to 5

// Kitchens of the house.
inline constexpr int kKitchenOvens = 0;
inline constexpr int kKitchenBoard = 1;
inline constexpr int kKitchenVessel0 = 2;  // + kind
inline constexpr int kKitchenItem0 = 5;    // + refill item
// Foods.
inline constexpr int kFoodChili = 3;
inline constexpr int kFoodShrimp = 4;
inline constexpr int kFoodCup0 = 5;   // + cup kind
inline constexpr int kFoodDust0 = 8;  // + dust
// Refill items.
inline constexpr int kItemChili = 0;
inline constexpr int kItemShrimp = 1;
inline constexpr int kItemCups = 2;
inline constexpr int kItemDust0 = 3;
// Refusal-bounce elements.
inline constexpr int kShakePick = 0;
inline constexpr int kShakeBoard = 2;
inline constexpr int kShakePlate = 3;
inline constexpr int kShakeCup = 4;

inline constexpr int kPropAutoCut = 9;  // also refills items by themselves

inline constexpr const char* kDir = "GameScene/Scene_8_level/";
inline constexpr const char* kActDir = "GameAction/GameSceneAct/Scene_8_Act/";

// A frame of the kitchen's folder; a sprite of one, centred; the invisible
// hit area (one square image, stretched).
std::string Frame(const std::string& name);
engine::Sprite* Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                       float scale = 1.f);
engine::Sprite* Hit(engine::Node* parent, engine::Vec2 at, engine::Size scale);
// A frame laid over its parent from the parent's corner (a cup's top or
// dust, a dust's lid).
engine::Sprite* Cover(const std::string& name, engine::Node* parent, int z);

// ---- the menu ---------------------------------------------------------------------
// Dishes 0-75 are the plates: their slice kinds, then food 3 for chili and 4
// for shrimp. Dishes 76-96 are drinks 76 + 7 x cup + combination: the cup's
// food, then the dusts of the combination.
inline constexpr int kPlateDishes = pizzaplates::kPlateCount;
inline constexpr int kFirstDrink = kPlateDishes;
inline constexpr int kCombos = 7;
inline constexpr int kMenuCount = kFirstDrink + kKinds * kCombos;
// The dusts of each combination, as bits of dusts 0-2.
inline constexpr int kComboDusts[kCombos] = {0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111};

constexpr int ComboOf(int dustBits) {
    for (int c = 0; c < kCombos; ++c)
        if (kComboDusts[c] == dustBits) return c;
    return -1;
}

constexpr std::array<KitchenMenuDish, kMenuCount> BuildMenu() {
    std::array<KitchenMenuDish, kMenuCount> menu{};
    for (int id = 0; id < kPlateDishes; ++id) {
        const pizzaplates::PlateInfo& p = pizzaplates::kPlateInfo[id];
        KitchenMenuDish& d = menu[id];
        d = {id, 0, {-1, -1, -1, -1, -1}};
        for (int s = 0; s < kPlateSlots; ++s)
            if (p[s] >= 0) d.foods[d.foodCount++] = p[s];
        if (p[3] == 0) d.foods[d.foodCount++] = kFoodChili;
        if (p[4] == 0) d.foods[d.foodCount++] = kFoodShrimp;
    }
    for (int cup = 0; cup < kKinds; ++cup)
        for (int c = 0; c < kCombos; ++c) {
            const int id = kFirstDrink + kCombos * cup + c;
            KitchenMenuDish& d = menu[id];
            d = {id, 1, {kFoodCup0 + cup, -1, -1, -1, -1}};
            for (int dust = 0; dust < kKinds; ++dust)
                if (kComboDusts[c] >> dust & 1) d.foods[d.foodCount++] = kFoodDust0 + dust;
        }
    return menu;
}
inline constexpr std::array<KitchenMenuDish, kMenuCount> kMenu = BuildMenu();

// ---- the pizza line -----------------------------------------------------------------
inline constexpr engine::Vec2 kPickBoard = {304, 217};
inline constexpr engine::Vec2 kPickHit = {304, 219};
inline constexpr engine::Size kPickHitScale = {1.45f, 1.2f};
inline constexpr engine::Vec2 kTopping = {68.5f, 51.5f};

struct PileRow {
    engine::Vec2 picture;
    int z;
    engine::Vec2 hit;
    engine::Size hitScale;
    engine::Vec2 vessel;
    engine::Vec2 vesselHit;
    engine::Size vesselHitScale;
};
inline constexpr PileRow kPiles[kKinds] = {
    {{245, 96}, 2, {244, 90}, {1.3f, 1.25f}, {663, 88}, {661, 83}, {1.4f, 1.4f}},
    {{378, 102}, 2, {375, 90}, {1.3f, 1.25f}, {802, 88}, {801, 83}, {1.4f, 1.4f}},
    {{510, 108}, 2, {506, 90}, {1.3f, 1.25f}, {942, 88}, {941, 83}, {1.4f, 1.4f}},
};

struct OvenRow {
    engine::Vec2 node;
    engine::Vec2 pizza;
    engine::Vec2 bar;
    engine::Vec2 hit;
    engine::Vec2 elf;
};
inline constexpr OvenRow kOvenRows[kOvens] = {
    {{268, 329}, {271, 331}, {338, 380}, {271, 334}, {191, 305}},
    {{414, 329}, {416, 331}, {483, 380}, {416, 334}, {341, 305}},
    {{560, 330}, {560, 331}, {627, 380}, {559, 334}, {489, 305}},
};
inline constexpr engine::Size kOvenHitScale = {1.4f, 1.1f};
inline constexpr float kOvenBarScale = 0.8f;
inline constexpr float kElfScale = 0.8f;
inline constexpr engine::Vec2 kSmokeShift = {0, 10};

inline constexpr engine::Vec2 kBoard = {469, 217};
inline constexpr engine::Vec2 kBoardHit = {470, 219};
inline constexpr engine::Size kBoardHitScale = {1.6f, 1.2f};
inline constexpr engine::Vec2 kBoardPizza = {79, 70};
inline constexpr float kCutEndDelay = 1.f / 3;
inline constexpr float kAutoCutStep = 0.2f;
// The click effect lands at a random point of this box on the board.
inline constexpr int kClickX = 427, kClickSpanX = 85, kClickY = 203, kClickSpanY = 47;
inline constexpr float kClickLife = 0.5f;

// The cutting stage ("1", "2", "3") a tap plays, by the taps before it and
// the taps a pizza takes; 0 plays nothing.
struct CutSchedule {
    int taps;
    int stageAt[3];
};
inline constexpr CutSchedule kCutSchedules[] = {{3, {0, 1, 2}}, {4, {0, 2, 3}}};
inline constexpr CutSchedule kCutOther = {0, {1, 3, 5}};

constexpr int CutStage(int taps, int before) {
    const CutSchedule* s = &kCutOther;
    for (const CutSchedule& c : kCutSchedules)
        if (c.taps == taps) s = &c;
    for (int i = 0; i < 3; ++i)
        if (s->stageAt[i] == before) return i + 1;
    return 0;
}

// A slice in a vessel: its place on the vessel, picture and rotation.
struct SliceSlot {
    engine::Vec2 at;
    int picture;
    float rotation;
};
inline constexpr SliceSlot kSliceSlots[kKinds][kVesselSlots] = {
    {{{33, 24}, 0, 0},
     {{73, 47}, 2, -7.47f},
     {{18, 59}, 3, -20},
     {{69, 29}, 4, 20},
     {{69, 79}, 5, 0}},
    {{{66, 74}, 4, 0}, {{31, 24}, 1, 0}, {{73, 24}, 5, 13.6f}, {{28, 65}, 2, 0}, {{61, 31}, 0, 0}},
    {{{70, 24}, 2, 0}, {{29, 59}, 1, 0}, {{71, 67}, 5, 0}, {{28, 28}, 3, 0}, {{58, 49}, 4, 0}},
};

// ---- the serving plate --------------------------------------------------------------
inline constexpr engine::Vec2 kPlate = {745, 251};
inline constexpr engine::Vec2 kPlateHit = {745, 250};
inline constexpr engine::Size kPlateHitScale = {1.7f, 1.2f};
struct PlateSliceSlot {
    engine::Vec2 at;
    int picture;
    int z;
};
inline constexpr PlateSliceSlot kPlateSliceSlots[kPlateSlots] = {
    {{59, 52}, 1, 6}, {{58, 97}, 3, 5}, {{104, 101}, 5, 4}};
inline constexpr float kPlateSliceScale = 0.9f;
inline constexpr engine::Vec2 kPlateChili = {121, 42};
inline constexpr engine::Vec2 kPlateShrimp = {144, 82};
inline constexpr float kPlateShrimpScale = 0.85f;

// ---- refill items -------------------------------------------------------------------
struct ItemRow {
    int food;
    engine::Vec2 marker;
    engine::Vec2 bar;
};
inline constexpr ItemRow PizzaReplenishItem[kItems] = {
    {kFoodChili, {908, 260}, {961, 175}},       {kFoodShrimp, {908, 368}, {961, 286}},
    {kFoodCup0, {1234, 369}, {1234, 325}},      {kFoodDust0, {1040, 250}, {1076, 179}},
    {kFoodDust0 + 1, {1135, 250}, {1170, 179}}, {kFoodDust0 + 2, {1229, 250}, {1265, 179}},
};
inline constexpr float kItemBarScale = 0.7f;
inline constexpr float kMarkerBob = 10.f;
inline constexpr float kMarkerBobSeconds = 0.5833f;
inline constexpr engine::Vec2 kMarkerLogo = {36, 49};
inline constexpr float kMarkerLogoScale = 0.9f;

inline constexpr engine::Vec2 kChiliVessel = {903, 200};
inline constexpr engine::Vec2 kChiliHit = {905, 208};
inline constexpr engine::Size kChiliHitScale = {1.4f, 1.1f};
inline constexpr engine::Vec2 kChiliContent = {65, 58};
inline constexpr engine::Vec2 kChiliLogo = {56, 60};
inline constexpr int kChiliLogos = 3;

inline constexpr engine::Vec2 kShrimpPile = {901, 319};
inline constexpr engine::Vec2 kShrimpHit = {904, 320};
inline constexpr engine::Size kShrimpHitScale = {1.45f, 1.1f};
struct Piece {
    engine::Vec2 at;
    engine::Size scale;
    float rotation;
};
inline constexpr Piece kShrimpPieces[kStockPieces] = {
    {{90, 67}, {1, 1}, 0},     {{95, 45}, {-1, 1}, 0},   {{77, 34}, {1, 1}, 26},
    {{96, 38}, {-1, 1}, -205}, {{49, 52}, {1, -1}, 157},
};

// The picture of a chili or dust content with r portions left (1-4), by
// the stock's picture row (stock when full - 3); a full one shows 5.
inline constexpr int kFullPicture = 5;
inline constexpr int PizzaStockPicture[3][5] = {{0, 1, 3, 0, 0}, {0, 1, 3, 4, 0}, {0, 1, 2, 3, 4}};

// ---- drinks -------------------------------------------------------------------------
inline constexpr engine::Vec2 kCupStock = {1235, 311};
inline constexpr engine::Vec2 kCupStockHit = {1238, 325};
inline constexpr engine::Size kCupStockHitScale = {1.6f, 1.35f};
struct StockCup {
    int kind;
    engine::Vec2 at;
};
inline constexpr StockCup kStockCups[kStockPieces] = {
    {0, {8, 81}}, {1, {77, 83}}, {2, {50, 53}}, {2, {8, 34}}, {0, {102, 30}}};
inline constexpr float kStockCupScale = 0.65f;

struct TableCupRow {
    engine::Vec2 picture;
    engine::Vec2 hit;
    engine::Vec2 serving;
    engine::Vec2 bar;
};
inline constexpr TableCupRow kTableCups[kKinds] = {
    {{1074, 90}, {1072, 88}, {1062, 347}, {1040, 51}},
    {{1180, 95}, {1181, 88}, {1062, 362}, {1150, 51}},
    {{1289, 92}, {1290, 88}, {1062, 351}, {1260, 51}},
};
inline constexpr engine::Size kTableCupHitScale = {1.08f, 1.2f};
inline constexpr float kTableCupScale = 0.8f;
inline constexpr float kServingCupScale = 0.9f;
inline constexpr engine::Vec2 kServingCupHit = {1063, 340};
inline constexpr engine::Size kServingCupHitScale = {1.6f, 1.4f};
inline constexpr float kDeliverySeconds = 2.f;
inline constexpr float kDeliveryBarScale = 0.6f;
inline constexpr float kDeliveryAfterRefill = 0.5f;

inline constexpr engine::Vec2 kDustNodes[kKinds] = {{1039, 198}, {1133, 198}, {1227, 198}};
inline constexpr engine::Vec2 kDustHits[kKinds] = {{1040, 205}, {1134, 205}, {1228, 205}};
inline constexpr engine::Size kDustHitScale = {0.94f, 1.05f};
inline constexpr engine::Vec2 kDustContent = {43, 51};

inline constexpr float kFlightScale = 0.3f;

}  // namespace pizza
