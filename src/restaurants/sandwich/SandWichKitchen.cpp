// The SandWich kitchen: building the stations, the stove and the vessels.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace sandwich;

namespace {
// Bars are raised to this z only once they have a parent. It is above the z values this class
// gives stove food (3) and vessels (up to 5).
constexpr int kZBar = 20;
constexpr int kZStoveFood = 3;
// Seconds a row stays locked after its bounce has ended, before it can shake again.
constexpr float kShakeLock = 0.5f;

// Returns a pointer into the constant table, so it stays valid, or null for a food without a
// vessel rule, such as the salad foods 8 to 10. Callers have to test it.
const LayerRule* RuleOf(int food) {
    for (const LayerRule& r : kLayerRules)
        if (r.food == food) return &r;
    return nullptr;
}

}  // namespace

// Marks everything as vacant with -1, because 0 is a real value in these arrays: food 0 is the
// burrito base and salad kind 0 is a valid salad.
LevelSandWich::LevelSandWich() {
    for (int& f : StoveFood) f = -1;
    for (auto& row : VesselDish)
        for (int& d : row) d = -1;
    for (int& s : SaladPlateState) s = -1;
    for (int& k : SaladPlateKind) k = -1;
}

// Falls back to the kitchen's own copy only while no owner scene is set.
bool LevelSandWich::TeachRunning() const {
    return OwnerScene ? OwnerScene->BoolTeach : BoolTeach;
}

// Reads the global flag at the moment of the call, so each stage of the spoil chain sees whether
// the prop is on by then.
bool LevelSandWich::IceElfOn() {
    return GameInfoStateData.PropBoolUse[kPropIceElf];
}

// Fills the counts and stove rules first, because the build methods loop over them. A kitchen that
// is not open gets 0, which skips its loops without further checks.
void LevelSandWich::CreateTableGoodsInit() {
    auto count = [this](const char* what, int kitchen, int limit) {
        return KitchenBoolClear[kitchen]
                   ? ClampCount(what, KitchenInfo[kitchen][DataReadGame::SlotNum], limit)
                   : 0;
    };
    StoveNum = count("stove", kKitchenStove, kStoveSlots);
    VesselNum[kKindBurrito] = count("burrito vessels", kKitchenBurrito, kVessels);
    VesselNum[kKindSandwich] = count("sandwich vessels", kKitchenSandwich, kVessels);
    PlateNum = count("salad plates", kKitchenPlates, kSaladPlates);
    BoardOpen = KitchenBoolClear[kKitchenBoard];
    // Filled for every slot, open or not. The slots share the same cooking times and differ only
    // in their bar scale.
    for (int s = 0; s < kStoveSlots; ++s)
        StoveRule[s] = {kKitchenStove, KitchenInfo[kKitchenStove][DataReadGame::SlotMakeTime],
                        KitchenInfo[kKitchenStove][DataReadGame::SlotBadTime], kStoveBarScale[s],
                        false};
    // The counts are already set here, so without a table the kitchen can have a non-zero StoveNum
    // while its sprite pointers are null.
    if (!TableSprite) {
        engine::log("LevelSandWich: no table to build the kitchen on");
        return;
    }
    if (engine::Sprite* base =
            Visual("SceneGoods/OvenFood/Stove_Base.png", TableSprite, -1, kStoveBase, 1.f))
        Visual("SceneGoods/OvenFood/Stove_Fire.png", base, 5, kStoveFire, 1.f);
    Visual("SceneGoods/OvenFood/Table_Meat.png", TableSprite, 5, kMeatTable.position,
           kMeatTable.scale);
    buildStove();
    buildVessels();
    buildPiles();
    buildSalad();
}

// Builds hit area, bar and slot record for the open slots, then lock logos for the rest. The slot
// record starts with the egg's position; CreateFireOvenFoods replaces it according to the food.
void LevelSandWich::buildStove() {
    for (int s = 0; s < StoveNum; ++s) {
        StoveHit[s] = Hit("Kitchen_Oven", TableSprite, kStoveHit[s]);
        engine::Node* bar = CrateProBarNode(kStoveBar[s]);
        if (bar && bar->getParent()) bar->setLocalZOrder(kZBar);
        Stove[s] = {SlotEmpty, StoveHit[s], bar, kEggOnSlot[s].position};
        if (FryerElfOn())
            CreatePropFryerAct(kKitchenStove, s, true, kStoveElf[s], kElfScale, PropUseStart);
    }
    // Starts at slot 1 even when no slot is open, since slot 0 has only a placeholder position in
    // kStoveLock. With StoveNum 2, slots 2 and 3 get a logo; with 4, none do.
    for (int s = StoveNum > 0 ? StoveNum : 1; s < kStoveSlots; ++s)
        Visual("SceneGoods/OvenFood/Unlock_Logo_" + std::to_string(s) + ".png", TableSprite, 2,
               kStoveLock[s], 1.f);
}

// VesselSprite and VesselHit are indexed by kind (1 or 2), while the layout tables start at 0,
// hence the kind - 1.
void LevelSandWich::buildVessels() {
    const char* names[3] = {nullptr, "MainFoods/Vessel_Egg_", "MainFoods/Vessel_Sand_"};
    for (int kind = kKindBurrito; kind <= kKindSandwich; ++kind)
        for (int v = 0; v < VesselNum[kind] && v < kVessels; ++v) {
            VesselSprite[kind][v] =
                Visual(names[kind] + std::to_string(v) + ".png", TableSprite, kVesselZ[kind - 1][v],
                       kVesselPic[kind - 1][v], kVesselScale);
            VesselHit[kind][v] = Hit("Vessel_Food", TableSprite, kVesselHit[kind - 1][v]);
        }
}

// The table is in no food order, so the arrays are filled by p.food. A food whose clear flag is
// off keeps null entries in PileSprite and PileHit.
void LevelSandWich::buildPiles() {
    for (const Pile& p : kPileTable) {
        if (!FoodBoolClear[p.food]) continue;
        PileSprite[p.food] = Visual("SceneGoods/Pile_Food_" + std::to_string(p.food) + ".png",
                                    TableSprite, p.z, p.picture.position, p.picture.scale);
        PileHit[p.food] = Hit(p.hit, TableSprite, p.hitAt);
        ClearGoodsParticle(PileHit[p.food], p.food, {0, 0});
    }
}

// ---- the stove --------------------------------------------------------------------

bool LevelSandWich::ClickOvenTouchPile(int food, Vec2 point, bool act) {
    // The result tells whether the pile was hit, not whether food was placed: with every slot
    // occupied it is still true. With act false this is a pure hit test that changes nothing.
    if (food < 0 || food >= kPiles || !GameControl::BoolRectTouch(PileHit[food], point))
        return false;
    if (!act) return true;
    GameControl::SetGoodsColourGray(PileSprite[food], true);
    // The lowest empty slot takes the food, and the break keeps one tap from filling several
    // slots.
    for (int s = 0; s < StoveNum; ++s)
        if (Stove[s].state == SlotEmpty) {
            CreateFireOvenFoods(food, s);
            break;
        }
    return true;
}

bool LevelSandWich::ClickAddFoodPile(int food, Vec2 point, bool act) {
    // Like the stove pile, it answers true for any hit. The result of CreateFoodsCombination is
    // dropped, so a food that no vessel can take is ignored without a shake.
    if (food < 0 || food >= kPiles || !GameControl::BoolRectTouch(PileHit[food], point))
        return false;
    if (!act) return true;
    GameControl::SetGoodsColourGray(PileSprite[food], true);
    CreateFoodsCombination(food);
    return true;
}

// The position is set before CookSlotStart receives the slot, because meat and egg lie
// differently: in slot 0 the egg is at y 246 and the meat at y 248.
void LevelSandWich::CreateFireOvenFoods(int food, int slot) {
    if (slot < 0 || slot >= StoveNum) return;
    StoveFood[slot] = food;
    const Place& at = food == kFoodMeat ? kMeatOnSlot[slot] : kEggOnSlot[slot];
    Stove[slot].position = at.position;
    if (!StoveSprite[slot]) CreateOvenFoodSprite(kKitchenStove, slot, food, 0);
    CookSlotStart(StoveRule[slot], Stove, slot);
}

// Serves both for creating and for changing the look (0 unripe, 1 ripe, 2 burned). An existing
// sprite only swaps its frame and keeps its position and scale. Any food other than meat is drawn
// as an egg.
void LevelSandWich::CreateOvenFoodSprite(int /*kitchen*/, int slot, int food, int look) {
    static constexpr const char* kLooks[3] = {"_Unripe", "_Ripe", "_Burned"};
    if (slot < 0 || slot >= StoveNum || look < 0 || look > 2) return;
    const std::string name = std::string("SceneGoods/OvenFood/") +
                             (food == kFoodMeat ? "Meat" : "Egg") + kLooks[look] + ".png";
    if (StoveSprite[slot]) {
        StoveSprite[slot]->setSpriteFrame(Frame(name));
        return;
    }
    const Place& at = food == kFoodMeat ? kMeatOnSlot[slot] : kEggOnSlot[slot];
    StoveSprite[slot] = Visual(name, TableSprite, kZStoveFood, at.position, at.scale);
}

// Relies on StoveFood still naming the slot's food, so that entry must stay set until the slot is
// emptied.
void LevelSandWich::CookRipeLook(int /*station*/, int slot) {
    CreateOvenFoodSprite(kKitchenStove, slot, StoveFood[slot], 1);
}

void LevelSandWich::CookBurntLook(int /*station*/, int slot) {
    CreateOvenFoodSprite(kKitchenStove, slot, StoveFood[slot], 2);
}

// The pointer has to become null as well, because CreateFireOvenFoods makes a new sprite only when
// there is none.
void LevelSandWich::DeleteOvenFoodId(int /*kitchen*/, int slot) {
    if (slot < 0 || slot >= StoveNum) return;
    CookSlotEmpty(StoveRule[slot], Stove, slot);
    StoveFood[slot] = -1;
    if (StoveSprite[slot]) StoveSprite[slot]->removeFromParent();
    StoveSprite[slot] = nullptr;
}

int LevelSandWich::ClickOvenFoodNum(int food, Vec2 point, int state, bool act) {
    // The caller passes the cooking state the slot must be in. A match in slot 2 returns 6, and
    // that result is the same whether or not a vessel accepted the food.
    for (int s = 0; s < StoveNum; ++s) {
        if (Stove[s].state != state || StoveFood[s] != food ||
            !GameControl::BoolRectTouch(StoveHit[s], point))
            continue;
        // The slot is emptied only after a vessel has taken the food. Otherwise the food stays on
        // the stove and the row it belongs to shakes: sandwiches for meat, burritos for egg.
        if (act) {
            if (CreateFoodsCombination(food))
                DeleteOvenFoodId(kKitchenStove, s);
            else
                FirstPlateShake(food == kFoodMeat ? kKindSandwich : kKindBurrito);
        }
        return 4 + s;
    }
    return -1;
}

// ---- vessels ----------------------------------------------------------------------

bool LevelSandWich::CreateFoodsCombination(int food) {
    // Puts the food into the lowest-numbered vessel that can take it and returns false if none
    // can, which lets the stove keep its food.
    const LayerRule* rule = RuleOf(food);
    if (!rule) return false;
    const int kind = rule->kind;
    if (kind < kKindBurrito || kind > kKindSandwich) return false;
    for (int v = 0; v < VesselNum[kind] && v < kVessels; ++v) {
        bool* has = VesselLayer[kind][v];
        // A vessel holds each layer once, so a second helping moves on to the next vessel.
        if (has[rule->layer]) continue;
        // The egg or meat needs the base below it, and the two extras need the egg or meat. A base
        // has no condition and goes to the first vessel without one.
        if (rule->layer == 1 && !has[0]) continue;
        if (rule->layer >= 2 && !has[1]) continue;
        McAudio::playEffect(sound_effects::kClickFood);
        has[rule->layer] = true;
        engine::Sprite* vessel = VesselSprite[kind][v];
        const Vec2 at = kLayerAt[kind - 1];
        engine::Sprite* pic = vessel ? Visual(rule->picture, vessel, rule->z, at, 1.f) : nullptr;
        engine::Sprite* top =
            vessel && rule->top ? Visual(rule->top, vessel, kTopZ, at, 1.f) : nullptr;
        // Sandwich pictures are remembered because later layers shift them. Entry 0 holds the top;
        // the base's own picture is not kept, as it never moves.
        if (kind == kKindSandwich) {
            if (rule->layer == 0)
                SandLayer[v][0] = top;
            else
                SandLayer[v][rule->layer] = pic;
            RepairSandwichComPost(v);
        }
        McAnimation::PutInVesselAct(vessel, kVesselPic[kind - 1][v], kVesselScale);
        // The dish number exists only once the egg or meat is in, and follows the menu: burrito
        // with egg and potato is 4 + 0 + 2 = 6, a full sandwich 8 + 1 + 2 = 11.
        if (has[1])
            VesselDish[kind][v] =
                (kind == kKindBurrito ? 4 : 8) + (has[2] ? 1 : 0) + (has[3] ? 2 : 0);
        return true;
    }
    return false;
}

// Finds the row that matches the held layers exactly and moves the pictures there. When greens
// join the meat, the meat goes from x 88 to 92. Greens or tomato without meat have no row, which
// the layer rules rule out anyway.
void LevelSandWich::RepairSandwichComPost(int vessel) {
    if (vessel < 0 || vessel >= kVessels) return;
    const bool* has = VesselLayer[kKindSandwich][vessel];
    for (const SandwichLayout& l : kSandwichLayouts) {
        if (l.meat != has[1] || l.greens != has[2] || l.tomato != has[3]) continue;
        for (int i = 0; i < 4; ++i)
            if (SandLayer[vessel][i] && l.at[i].x >= 0) SandLayer[vessel][i]->setPosition(l.at[i]);
        return;
    }
}

// Shakes only the first vessel of the row. While the row's lock is set, further calls return
// before the sound, so quick taps don't pile up bounces.
void LevelSandWich::FirstPlateShake(int kind) {
    if (kind < kKindBurrito || kind > kKindSandwich || ShakeLock[kind]) return;
    McAudio::playEffect(sound_effects::kClickFoodError);
    ShakeLock[kind] = true;
    engine::ActionInterval* bounce =
        McAnimation::PuInFoodHintBounce(VesselSprite[kind][0], kVesselPic[kind - 1][0]);
    // A zero delay stands in for a missing bounce, so the sequence still reaches the callback that
    // releases the lock.
    engine::FiniteTimeAction* first = bounce;
    if (!first) first = engine::DelayTime::create(0);
    bool* lock = &ShakeLock[kind];
    runAction(engine::Sequence::create(first, engine::DelayTime::create(kShakeLock),
                                       engine::CallFunc::create([lock] { *lock = false; })));
}

// The layer pictures are children of the vessel sprite and go with removeAllChildren; the vessel
// itself stays. SandLayer must then be nulled, or RepairSandwichComPost would move removed
// sprites.
void LevelSandWich::EmptyVessel(int kind, int vessel) {
    if (kind < kKindBurrito || kind > kKindSandwich || vessel < 0 || vessel >= VesselNum[kind])
        return;
    for (bool& layer : VesselLayer[kind][vessel]) layer = false;
    VesselDish[kind][vessel] = -1;
    if (VesselSprite[kind][vessel]) VesselSprite[kind][vessel]->removeAllChildren();
    if (kind == kKindSandwich)
        for (engine::Sprite*& s : SandLayer[vessel]) s = nullptr;
}
