// The Kebab kitchen: building the stations, the grill, the holding plates
// and the combination plate.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace kebab;

namespace {
constexpr int kZGrill = 5;
constexpr int kZGrillFood = 12;
constexpr int kZBar = 20;
constexpr int kZPile = 11;
constexpr int kZWork = 12;
constexpr int kZWorkHit = 13;
constexpr int kZHit = 30;
constexpr float kShakeUnlock = 0.5f;

std::string Frame(const std::string& name) {
    return std::string(kDir) + name;
}

std::string Food(const char* look, int food) {
    return "SceneGoods/GrillFoods/" + std::string(look) + "_" + std::to_string(food) + "_Foods.png";
}

}  // namespace

engine::Sprite* kebab::Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                              float scale) {
    return GameControl::CreateSpriteWith(Frame(name), parent, z, at, scale, {0.5f, 0.5f});
}

engine::Sprite* kebab::Hit(const std::string& name, engine::Node* parent, int z, engine::Vec2 at) {
    engine::Sprite* hit = GameControl::CreateSprite(Frame("GoodsTouch/" + name + ".png"), parent, z,
                                                    at, 1.f, {0.5f, 0.5f});
    if (hit) hit->setVisible(false);
    return hit;
}

Level_7_Kebab::Level_7_Kebab() {
    for (int& f : GrillFood) f = -1;
    for (int& s : GlassState) s = SlotEmpty;
    for (int& s : OvenState) s = SlotEmpty;
    for (int& s : PlaceState) s = SlotEmpty;
    for (int& d : PlaceDish) d = -1;
}

void Level_7_Kebab::after(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

void Level_7_Kebab::CreateTableGoodsInit() {
    GrillNum = ClampCount("grill slots", KitchenInfo[kKitchenGrill][SlotNum], kGrillSlots);
    for (int f = 0; f < kGrillFoods; ++f)
        PlateCapacity[f] = ClampCount("holding plate", KitchenInfo[f][SlotNum], kPlateCapacity);
    GlassNum = ClampCount("glasses", KitchenInfo[kKitchenGlasses][SlotNum], kGlasses);
    BucketFill = ClampCount("bucket fill", KitchenInfo[kKitchenBucket][SlotNum], kBucketFill);
    PlaceNum = ClampCount("pumpkin places", KitchenInfo[kKitchenPlaces][SlotNum], kPumpkinPlaces);
    OvenNum = ClampCount("pumpkin ovens", KitchenInfo[kKitchenOvens][SlotNum], kPumpkinOvens);
    GrillRule = {kKitchenGrill, KitchenInfo[kKitchenGrill][SlotMakeTime],
                 KitchenInfo[kKitchenGrill][SlotBadTime], kBarScale, true};
    BucketMakeTime = KitchenInfo[kKitchenBucket][SlotMakeTime];
    OvenMakeTime = KitchenInfo[kKitchenOvens][SlotMakeTime];
    if (!TableSprite) {
        engine::log("Level_7_Kebab: no table to build the kitchen on");
        return;
    }
    buildGrill();
    WorkSprite = Visual("SceneGoods/Plate_Work.png", TableSprite, kZWork, kWork, 1.f);
    WorkHit = Hit("Plate_Work", TableSprite, kZWorkHit, kWorkHit);
    for (int f = 0; f < kGrillFoods; ++f)
        if (FoodBoolClear[f]) buildFood(f);
    if (KitchenBoolClear[kKitchenBucket]) buildBeer();
    if (KitchenBoolClear[kKitchenGlasses]) buildGlasses();
    if (KitchenBoolClear[kKitchenOvens]) buildPumpkins();
    if (FoodBoolClear[kFoodMushroom]) buildToppingPile(kFoodMushroom);
    if (FoodBoolClear[kFoodChili]) buildToppingPile(kFoodChili);
}

void Level_7_Kebab::buildGrill() {
    for (int s = 0; s < GrillNum; ++s) {
        Visual("SceneGoods/Oven_Grill_" + std::to_string(s) + ".png", TableSprite, kZGrill,
               kGrillVisual[s], 1.f);
        engine::Node* bar = CrateProBarNode(kGrillBar[s]);
        if (bar && bar->getParent()) bar->setLocalZOrder(kZBar);
        GrillHit[s] = Hit("Pile_Foods", TableSprite, kZHit, kGrillHit[s]);
        Grill[s] = {SlotEmpty, GrillHit[s], bar, kGrillFood[s]};
        if (FryerElfOn())
            CreatePropFryerAct(kKitchenGrill, s, true, kGrillElf[s], kGrillFoodScale, PropUseStart);
    }
}

void Level_7_Kebab::buildFood(int food) {
    const std::string name = kFoodName[food];
    PileSprite[food] =
        Visual("SceneGoods/Pile_" + name + ".png", TableSprite, kZPile, kPile[food], 1.f);
    PileHit[food] = Hit("Pile_Foods", TableSprite, kZHit, kPileHit[food]);
    HoldingSprite[food] = Visual("SceneGoods/Plate_" + name + ".png", TableSprite, kHoldingZ[food],
                                 kHolding[food], 1.f);
    HoldingHit[food] = Hit("Pile_Foods", TableSprite, kZHit, kHoldingHit[food]);
    ClearGoodsParticle(PileHit[food], food, {0, 0});
}

// ---- the grill ------------------------------------------------------------------

int Level_7_Kebab::ClickOvenFoodNum(Vec2 point, int state, bool /*act*/) {
    for (int s = 0; s < GrillNum; ++s)
        if (Grill[s].state == state && GameControl::BoolRectTouch(GrillHit[s], point)) return s;
    return -1;
}

void Level_7_Kebab::PileOvenCreateFood(int slot, int food) {
    if (slot < 0 || slot >= GrillNum || food < 0 || food >= kGrillFoods) return;
    GrillFood[slot] = food;
    GrillFoodSprite[slot] =
        Visual(Food("Unripe", food), TableSprite, kZGrillFood, kGrillFood[slot], kGrillFoodScale);
    CookSlotStart(GrillRule, Grill, slot);
}

void Level_7_Kebab::CookRipeLook(int /*station*/, int slot) {
    if (engine::Sprite* food = GrillFoodSprite[slot]) {
        food->setSpriteFrame(Frame(Food("Ripe", GrillFood[slot])));
        GameControl::RoastChangeColor(food, true);
    }
}

void Level_7_Kebab::CookBurntLook(int /*station*/, int slot) {
    if (engine::Sprite* food = GrillFoodSprite[slot]) {
        food->setSpriteFrame(Frame(Food("Burned", GrillFood[slot])));
        GameControl::RoastChangeColor(food, false);
    }
}

void Level_7_Kebab::DeleteOvenFoodId(int slot) {
    if (slot < 0 || slot >= GrillNum) return;
    CookSlotEmpty(GrillRule, Grill, slot);
    GrillFood[slot] = -1;
    if (GrillFoodSprite[slot]) GrillFoodSprite[slot]->removeFromParent();
    GrillFoodSprite[slot] = nullptr;
}

// ---- holding plates -------------------------------------------------------------

bool Level_7_Kebab::CreateFoodsAddPlate(int slot) {
    if (slot < 0 || slot >= GrillNum) return false;
    const int food = GrillFood[slot];
    if (food < 0 || !HoldingSprite[food]) return false;
    if (HoldingCount[food] >= PlateCapacity[food]) {
        FirstPlateShake(food);
        return false;
    }
    const int n = HoldingCount[food]++;
    HoldingStack[food][n] =
        GameControl::CreateSpriteWith(Frame(Food("Ripe", food)), HoldingSprite[food], n + 2, {0, 0},
                                      kGrillFoodScale, {0.5f, 0.5f});
    AdjustFoodsPlatePost(food);
    McAnimation::PutInVesselAct(HoldingSprite[food], kHolding[food], 1.f);
    return true;
}

void Level_7_Kebab::FirstPlateShake(int food) {
    if (food < 0 || food >= kGrillFoods || HoldingShake[food] || !HoldingSprite[food]) return;
    HoldingShake[food] = true;
    McAudio::playEffect(sound_effects::kClickFoodError);
    engine::ActionInterval* bounce =
        McAnimation::PuInFoodHintBounce(HoldingSprite[food], kHolding[food]);
    const float seconds = (bounce ? bounce->getDuration() : 0.f) + kShakeUnlock;
    after(this, seconds, [this, food] { HoldingShake[food] = false; });
}

void Level_7_Kebab::AdjustFoodsPlatePost(int food) {
    const int n = HoldingCount[food];
    if (n <= 0 || n > kPlateCapacity) return;
    for (int i = 0; i < n; ++i)
        if (engine::Sprite* piece = HoldingStack[food][i]) {
            piece->setPosition(kStack[food][n - 1][i].position);
            piece->setRotation(kStack[food][n - 1][i].rotation);
        }
}

bool Level_7_Kebab::ClickPlateAddFoods(int plate, Vec2 point, bool act) {
    if (plate < 0 || plate >= kGrillFoods || HoldingCount[plate] <= 0 ||
        !GameControl::BoolRectTouch(HoldingHit[plate], point))
        return false;
    if (act) {
        GameControl::SetGoodsColourGray(HoldingSprite[plate], true);
        AddFoodsCombination(plate);
    }
    return true;
}

// ---- the combination plate ------------------------------------------------------

int Level_7_Kebab::CombinationDish() const {
    int held[kGrillFoods];
    int n = 0;
    for (int f = 0; f < kGrillFoods; ++f)
        if (WorkHolds[f]) held[n++] = f;
    if (n == 2) {
        for (int p = 0; p < kPairCount; ++p)
            if (KebabFoodsTwo[p][0] == held[0] && KebabFoodsTwo[p][1] == held[1]) return 5 + p;
    } else if (n == 3) {
        for (int t = 0; t < kTripleCount; ++t)
            if (KebabFoodsThree[t][0] == held[0] && KebabFoodsThree[t][1] == held[1] &&
                KebabFoodsThree[t][2] == held[2])
                return 11 + t;
    }
    return -1;
}

void Level_7_Kebab::AddFoodsCombination(int food) {
    if (food < 0 || food >= kGrillFoods || WorkHolds[food] || HoldingCount[food] <= 0) return;
    McAudio::playEffect(sound_effects::kClickFood);
    WorkHolds[food] = true;
    if (WorkSprite)
        WorkPiece[food] =
            GameControl::CreateSpriteWith(Frame(Food("Ripe", food)), WorkSprite, kWorkPieceZ[food],
                                          kWorkPiece, 1.f, {0.5f, 0.5f});
    WorkDish = CombinationDish();
    int count = 0;
    for (bool h : WorkHolds) count += h ? 1 : 0;
    int index = 0;
    for (int f = 0; f < kGrillFoods; ++f) {
        if (!WorkHolds[f]) continue;
        if (WorkPiece[f]) GameFoodMenuMoveCom::SetKebabPost(WorkPiece[f], WorkDish, index, count);
        ++index;
    }
    McAnimation::PutInVesselAct(WorkSprite, kWork, 1.f);
    const int top = --HoldingCount[food];
    if (HoldingStack[food][top]) HoldingStack[food][top]->removeFromParent();
    HoldingStack[food][top] = nullptr;
    AdjustFoodsPlatePost(food);
}

void Level_7_Kebab::DeleteCombination() {
    for (int f = 0; f < kGrillFoods; ++f) {
        if (WorkPiece[f]) WorkPiece[f]->removeFromParent();
        WorkPiece[f] = nullptr;
        WorkHolds[f] = false;
    }
    WorkDish = -1;
}
