// The Biscuits kitchen: building the stations, the oven's baking chain and
// the plates.
#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace biscuits;

namespace {
// Oven parts, piles and the fire decoration share layer 2, the covers go one above at 3, and the
// hit areas of slots, toppings and plates lie at 30.
constexpr int kZStation = 2;
constexpr int kZCover = 3;
constexpr int kZHit = 30;
constexpr int kTeachPlatesReady = 3;
constexpr int kTeachPlatesReadyToo = 4;

std::string Frame(const char* name) {
    return std::string(kDir) + name;
}

engine::Sprite* Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                       float scale) {
    return GameControl::CreateSpriteWith(Frame(name.c_str()), parent, z, at, scale, {0.5f, 0.5f});
}

// An invisible hit area from the restaurant's "GoodsTouch" images.
engine::Sprite* Hit(const std::string& name, engine::Node* parent, int z, engine::Vec2 at) {
    engine::Sprite* hit = GameControl::CreateSprite(Frame(("GoodsTouch/" + name + ".png").c_str()),
                                                    parent, z, at, 1.f, {0.5f, 0.5f});
    if (hit) hit->setVisible(false);
    return hit;
}

}  // namespace

// Empty is -1 rather than 0 because 0 is the biscuit's food number; a zeroed plate would look as
// if it already held one.
Level_1_Biscuits::Level_1_Biscuits() {
    for (int p = 0; p < kPlates; ++p) {
        PlateDish[p] = -1;
        for (int& f : PlateFood[p]) f = -1;
    }
    for (int& s : DrinksState) s = SlotEmpty;
}

// Gives -1 without a scene or lesson node, so comparisons with lesson numbers 0, 3 and 4 simply
// fail. The build methods read it, so the lesson must be set up before CreateTableGoodsInit runs.
int Level_1_Biscuits::teachId() const {
    const GameSceneBiscuits* scene = SceneOwner;
    return scene && scene->TeachNode ? scene->TeachNode->TeachScriptId : -1;
}

// Counts and times are read first because the build methods and the oven chain work from them. The
// biscuits a lesson starts with come after buildPlates, since they hang on the plate sprites.
void Level_1_Biscuits::CreateTableGoodsInit(GameSceneBiscuits* scene) {
    SceneOwner = scene;
    OvenNum = ClampCount("oven", KitchenInfo[kKitchenOven][SlotNum], kOvenSlots);
    PlateNum = ClampCount("plates", KitchenInfo[kKitchenPlates][SlotNum], kPlates);
    MachineNum = ClampCount("drinks machines", KitchenInfo[kKitchenDrinks][SlotNum], kMachines);
    OvenRule = {kKitchenOven, KitchenInfo[kKitchenOven][SlotMakeTime],
                KitchenInfo[kKitchenOven][SlotBadTime], kBarScale, true};
    DrinksMakeTime = KitchenInfo[kKitchenDrinks][SlotMakeTime];
    if (!TableSprite) {
        engine::log("Level_1_Biscuits: no table to build the kitchen on");
        return;
    }
    if (FoodBoolClear[kFoodBiscuit]) buildOven();
    if (FoodBoolClear[kFoodDrink]) buildDrinks();
    buildToppings();
    buildPlates();
    // Lessons 3 and 4 open with a biscuit on each of the first two plates, or on one if there is a
    // single plate. The plates are still empty here, so layOnPlate is called without asking
    // plateTakes.
    if (teachId() == kTeachPlatesReady || teachId() == kTeachPlatesReadyToo)
        for (int p = 0; p < 2 && p < PlateNum; ++p) layOnPlate(p, 0, kFoodBiscuit);
    for (int i = 0; i < 2; ++i) {
        const char* file = "GameAction/GameSceneAct/Scene_0_Act/FireNode.csb";
        FireDecor[i] = GameControl::ReturnStudioNode(file, kFireDecor[i]);
        TableSprite->addChild(FireDecor[i], kZStation);
        GameControl::StudioNodePlay(file, FireDecor[i], true, 1.f);
    }
}

// Covers go from the last slot down. With OvenNum 2, cover 0 closes slot 3, cover 1 closes slot 2,
// and the loop stops at cover 2 because 3 - 2 = 1 is below the count. With four slots no cover is
// drawn.
void Level_1_Biscuits::buildOven() {
    Visual("Kitchen_Oven/Oven_Bg.png", TableSprite, kZStation, kOvenBg, 1.f);
    // Cover c closes slot 3 - c; only the slots above the count are covered.
    for (int c = 0; c < kCovers && 3 - c >= OvenNum; ++c)
        Visual("Kitchen_Oven/Oven_Close_" + std::to_string(c) + ".png", TableSprite, kZCover,
               kCoverPos[c], 1.f);
    for (int s = 0; s < OvenNum; ++s) {
        OvenHit[s] = Hit("Touch_OvenFood", TableSprite, kZHit, kOvenHit[s]);
        Oven[s] = {SlotEmpty, OvenHit[s], CrateProBarNode(kOvenBar[s]), kOvenFood[s].position};
        if (FryerElfOn())
            CreatePropFryerAct(kKitchenOven, s, true, kOvenElf[s], kOvenElfScale, PropUseStart);
    }
    PileSprite[0] = Visual("Kitchen_Oven/Table_Foods_Pile.png", TableSprite, kZStation,
                           kFlourPile.position, kFlourPile.scale);
    PileHit[0] = Hit("Touch_FlourPile", TableSprite, kZStation, kFlourHit);
    ClearGoodsParticle(PileHit[0], kFoodBiscuit, {0, 0});
}

// k is the food, pile and image number at once, while the layout arrays start at 0, hence k - 1:
// pile 3 stands at kToppingPile[2]. A locked topping gets no PileHit, which the topping stations
// check first.
void Level_1_Biscuits::buildToppings() {
    for (int k = 1; k <= kToppingPiles; ++k) {
        if (!FoodBoolClear[k]) continue;
        PileHit[k] = Hit("Touch_SideOrder", TableSprite, kZHit, kToppingHit[k - 1]);
        PileSprite[k] = Visual("Kitchen_Plate/Table_Food_" + std::to_string(k) + ".png",
                               TableSprite, kZStation, kToppingPile[k - 1], 1.f);
        ClearGoodsParticle(PileHit[k], k, {0, 0});
    }
}

void Level_1_Biscuits::buildPlates() {
    for (int p = 0; p < PlateNum; ++p) {
        PlateSprite[p] = Visual("Kitchen_Plate/Plate_bg.png", TableSprite, 6 - p,
                                kPlate[p].position, kPlate[p].scale);
        PlateHit[p] = Hit(kPlateHitImage[p], TableSprite, kZHit, kPlateHit[p]);
    }
}

// ---- the oven -----------------------------------------------------------------

void Level_1_Biscuits::CreateFoodPile(int pile) {
    // Only the flour pile starts cooking. It turns grey even when the oven is full, and
    // AllFoodCancelled restores the colour on release.
    if (pile != 0 || !PileSprite[0]) return;
    GameControl::SetGoodsColourGray(PileSprite[0], true);
    for (int s = 0; s < OvenNum; ++s)
        if (Oven[s].state == SlotEmpty) {
            PileOvenCreateFood(s);
            return;
        }
}

// Expects an empty slot and does not check for one: OvenFood is overwritten, so a sprite still
// there would stay on the table with nothing pointing to it. CreateFoodPile picks an empty slot
// and OverUsePropId clears the slot first.
void Level_1_Biscuits::PileOvenCreateFood(int slot) {
    if (slot < 0 || slot >= OvenNum) return;
    engine::Sprite* food = Visual("Kitchen_Oven/Oven_Food_Unripe.png", TableSprite, kZStation,
                                  kOvenFood[slot].position, kOvenFood[slot].scale);
    OvenFood[slot] = food;
    if (food) {
        // The flame image and the particles are children of the food, so they vanish with it and
        // CookBurntLook can strip them in one call.
        Visual("Kitchen_Oven/Fire_Node.png", food, -1, kOvenFire, 1.f);
        if (auto* fire = engine::ParticleSystem::create("Plist/scene_0_oven.plist")) {
            fire->setPosition(kOvenParticle);
            food->addChild(fire, 2);
        }
    }
    // Started last, because the cooking looks find the sprite through OvenFood.
    CookSlotStart(OvenRule, Oven, slot);
}

// The lock is shared by all slots and lasts 2 seconds: with starts at 0, 1 and 3 seconds, the
// sound plays at 0 and 3 and is skipped at 1.
void Level_1_Biscuits::CookStartSound(int /*station*/) {
    if (!OvenSoundArmed) return;
    OvenSoundArmed = false;
    KitchenFrame::CookStartSound(kKitchenOven);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kOvenSoundLock),
                                 engine::CallFunc::create([this] { OvenSoundArmed = true; })));
}

void Level_1_Biscuits::CookRipeLook(int /*station*/, int slot) {
    if (engine::Sprite* food = OvenFood[slot]) {
        food->setSpriteFrame(Frame("Kitchen_Oven/Oven_Food_Good.png"));
        GameControl::RoastChangeColor(food, true);
    }
}

// Changes the look and may open the trash lesson, but leaves the food in its slot; it stays until
// DeleteOvenFood removes it.
void Level_1_Biscuits::CookBurntLook(int /*station*/, int slot) {
    if (GameScaneData.FailureKind != 2 && SceneOwner && SceneOwner->TeachNode)
        SceneOwner->TeachNode->BeginTrashTeach(slot);
    if (engine::Sprite* food = OvenFood[slot]) {
        food->setSpriteFrame(Frame("Kitchen_Oven/Oven_Food_Bad.png"));
        GameControl::RoastChangeColor(food, false);
        food->removeAllChildren();
    }
}

// This and the next two methods are the oven's entries into the shared cooking chain: ripe, red,
// then burnt. Each ignores a slot outside the built count.
void Level_1_Biscuits::OvenProBarRed(int slot) {
    if (slot >= 0 && slot < OvenNum) CookSlotRipe(OvenRule, Oven, slot);
}

void Level_1_Biscuits::OvenProProBarBigRed(int slot) {
    if (slot >= 0 && slot < OvenNum) CookSlotRed(OvenRule, Oven, slot);
}

// Burns the food in the slot despite the name; removing it is the job of DeleteOvenFood.
void Level_1_Biscuits::OvenDeleteFood(int slot) {
    if (slot >= 0 && slot < OvenNum) CookSlotBurn(OvenRule, Oven, slot);
}

// Empties the slot's record and drops the sprite. The pointer is nulled so that the look methods
// skip the slot until new food is put in.
void Level_1_Biscuits::DeleteOvenFood(int slot) {
    if (slot < 0 || slot >= OvenNum) return;
    CookSlotEmpty(OvenRule, Oven, slot);
    if (OvenFood[slot]) OvenFood[slot]->removeFromParent();
    OvenFood[slot] = nullptr;
}

// ---- hit tests ------------------------------------------------------------------

bool Level_1_Biscuits::ClickFoodPile(int pile, Vec2 point) const {
    return pile >= 0 && pile <= kToppingPiles && GameControl::BoolRectTouch(PileHit[pile], point);
}

// Returns the first station of the kind under the point, or -1. Oven slots and drinks count only
// when ripe, but a plate counts even when empty, so the caller must still check its dish. Plates
// and cups also play their press animation here, which TouchEndGoodsRunAct answers on release.
int Level_1_Biscuits::ClickKitcheGoods(int kind, Vec2 point) {
    if (kind == 0) {
        for (int s = 0; s < OvenNum; ++s)
            if (Oven[s].state == SlotRipe && GameControl::BoolRectTouch(OvenHit[s], point))
                return s;
    } else if (kind == 1) {
        for (int p = 0; p < PlateNum; ++p)
            if (GameControl::BoolRectTouch(PlateHit[p], point)) {
                McAnimation::ActFoodBtnDown(PlateSprite[p], kPlate[p].scale);
                return p;
            }
    } else if (kind == 2) {
        for (int m = 0; m < MachineNum; ++m)
            if (DrinksState[m] == SlotRipe && GameControl::BoolRectTouch(DrinksHit[m], point)) {
                McAnimation::ActFoodBtnDown(CupSprite[m], 1.f);
                return m;
            }
    }
    return -1;
}

// ---- plates ---------------------------------------------------------------------

int Level_1_Biscuits::ClickGetPlateId(int plate) const {
    if (plate < 0 || plate >= PlateNum || PlateFood[plate][0] < 0) return -1;
    return PlateDish[plate];
}

// Looks up the rule for this food at this position and tests the plate against it. Food 4 at
// position 2 needs topping 3: a plate holding 0, 3, -1 takes it, while 0, 1, -1 refuses. A pair
// with no rule is refused.
bool Level_1_Biscuits::plateTakes(int plate, int position, int food) const {
    const int* has = PlateFood[plate];
    for (const PlateRule& rule : kPlateRules) {
        if (rule.food != food || rule.position != position) continue;
        if (has[position] >= 0) return false;
        if (position > 0 && has[0] < 0) return false;
        return rule.needsFirstTopping < 0 || has[1] == rule.needsFirstTopping;
    }
    return false;
}

// Does no checking, so the caller must know that the position is free. The dish is worked out anew
// from the whole plate after each food.
void Level_1_Biscuits::layOnPlate(int plate, int position, int food) {
    PlateFood[plate][position] = food;
    if (PlateSprite[plate]) {
        // The layer is the food number plus 2, which puts the biscuit at 2 and each second topping
        // above its first: food 1 at 3 under food 2 at 4, food 3 at 5 under food 4 at 6.
        PlateLaid[plate][position] = GameControl::CreateSpriteWith(
            Frame(("Kitchen_Plate/Food_" + std::to_string(food) + ".png").c_str()),
            PlateSprite[plate], food + 2, {0, 0}, 1.f, {0, 0});
    }
    PlateDish[plate] = kDishPlain;
    // The first match wins and a second topping of -1 in a rule matches anything, so the fuller
    // dish must stand before the shorter one. A plate with 0, 3, -1 fails the rule 3, 4 and
    // becomes dish 4; adding food 4 makes it dish 5.
    for (const DishRule& rule : kDishRules)
        if (rule.first == PlateFood[plate][1] &&
            (rule.second < 0 || rule.second == PlateFood[plate][2])) {
            PlateDish[plate] = rule.dish;
            break;
        }
}

// Fills the first plate that accepts the food. On false nothing has changed, so the caller can
// keep the food where it was.
bool Level_1_Biscuits::AddPlateFoodFunc(int position, int food) {
    if (position < 0 || position > 2) return false;
    for (int p = 0; p < PlateNum; ++p) {
        if (!plateTakes(p, position, food)) continue;
        layOnPlate(p, position, food);
        McAnimation::PutInVesselAct(PlateSprite[p], kPlate[p].position, kPlate[p].scale);
        return true;
    }
    return false;
}

// Looks for a biscuit with no first topping, the case in which a refused second topping deserves a
// hint.
bool Level_1_Biscuits::IfPlateMainFoodExist() const {
    for (int p = 0; p < PlateNum; ++p)
        if (PlateFood[p][0] >= 0 && PlateFood[p][1] < 0) return true;
    return false;
}

void Level_1_Biscuits::DeleteFoodPlate(int plate) {
    if (plate < 0 || plate >= PlateNum) return;
    for (int i = 0; i < 3; ++i) {
        if (PlateLaid[plate][i]) PlateLaid[plate][i]->removeFromParent();
        PlateLaid[plate][i] = nullptr;
        PlateFood[plate][i] = -1;
    }
    PlateDish[plate] = -1;
}

// ---- feedback -------------------------------------------------------------------

void Level_1_Biscuits::hintBounce(engine::Node* node, Vec2 at, bool& playing) {
    // The flag keeps repeated taps from stacking bounces. A missing node returns before the flag
    // is set, otherwise no action would follow to clear it.
    if (playing || !node) return;
    playing = true;
    McAudio::playEffect(sound_effects::kClickFoodError);
    engine::ActionInterval* bounce = McAnimation::PuInFoodHintBounce(node, at);
    // The callback runs after this method has returned and writes through the pointer, so callers
    // must pass a member, not a local variable.
    bool* flag = &playing;
    engine::FiniteTimeAction* wait = bounce;
    if (!wait) wait = engine::DelayTime::create(0.45);
    runAction(engine::Sequence::create(wait, engine::CallFunc::create([flag] { *flag = false; })));
}

void Level_1_Biscuits::FirstPlateShake() {
    if (PlateNum > 0) hintBounce(PlateSprite[0], kPlate[0].position, PlateBounce);
}

// Points at the first topping that is missing: food 2 needs topping 1 and food 4 needs topping 3.
// The layout index is again one less than the pile number.
void Level_1_Biscuits::HintFoodLackAct(int food) {
    if (food == 2) hintBounce(PileSprite[1], kToppingPile[0], Pile1Hint);
    if (food == 4) hintBounce(PileSprite[3], kToppingPile[2], Pile3Hint);
}

void Level_1_Biscuits::RunFoodPileShake(int pile) {
    if (pile >= 1 && pile <= kToppingPiles)
        McAnimation::PutInFoodPileAct(PileSprite[pile], kToppingPile[pile - 1]);
}
