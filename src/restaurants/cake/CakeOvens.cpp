// The donut and cake ovens: the flour pile, the slots with their locks, the
// donut oven's baking particle and the cake oven's lids, and the looks of
// the cooking rule. The two ovens differ only by their row of CakeLayout.h.
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "restaurants/cake/GameSceneCake.h"
#include "toolkit/GameControl.h"

using namespace cake;

namespace {

// Builds an oven from one row of data and changes its pictures as the food in a slot goes from
// unripe to good to burnt. InitOven stores the row in Look, and the build, the taps and the looks
// read it from there. A tap on the pile asks for a free slot; a tap on finished food returns a
// press flag and can empty the slot. Item, lid, particle and smoke are kept per slot, and the look
// methods hand them on: what one puts up, a later one changes or takes down.
constexpr int kZPile = 0;
constexpr int kZPileHit = 2;
constexpr int kZSlotHit = 8;
constexpr int kZItem = 1;
constexpr int kZOvenParticle = 2;
constexpr int kZLid = 3;
constexpr const char* kOvenParticle = "scene_3_oven";
constexpr const char* kBakeSmoke = "game_smoke_white";

}  // namespace

CakeGoodsOvenTtq* CakeGoodsOvenTtq::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsOvenTtq>(scene);
}

CakeGoodsOvenCake* CakeGoodsOvenCake::create(GameSceneCake* scene) {
    return engine::createObject<CakeGoodsOvenCake>(scene);
}

bool CakeGoodsOven::InitOven(GameSceneCake* scene, const OvenLook& look) {
    // Look has to be set before CreateGoodsInit, which reads the name, kitchen, pictures and
    // positions through it.
    Look = &look;
    EffectStart = look.effectStart;
    EffectRipe = look.effectRipe;
    if (!InitStation(scene, kHouse, look.kitchen, false)) return false;
    CreateGoodsInit();
    return true;
}

void CakeGoodsOven::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs(Look->name, Look->kitchen);
    Pile = Visual(std::string(kGoods) + "Table_Food_" + std::to_string(Look->food) + ".png", this,
                  kZPile, Look->pile);
    PileHit = HitArea(std::string(kTouch) + "Touch_PileTt.png", this, kZPileHit, Look->pile);
    if (Owner && Pile) Owner->ClearGoodsParticle(Pile, Look->food, {0, 0});
    BuildSlots(Look->slots, Look->bars, kOvenBarScale);
    for (int s = 0; s < cake::kSlots; ++s) {
        // Back slots are drawn first and smaller.
        const int z = 2 * (cake::kSlots - s);
        // Slots from Num upwards show the lock picture and get no touch area. With Num = 2, slots
        // 0 and 1 are built in full and slot 2 is locked. The z order 2 * (3 - s) gives 6, 4 and
        // 2, leaving the front slot on top.
        if (s >= Num) {
            SlotLock[s] = Visual(std::string(kGoods) + Look->lockImage, this, z, Look->slots[s],
                                 kSlotScale[s]);
            continue;
        }
        SlotImage[s] =
            Visual(std::string(kGoods) + Look->slotImage, this, z, Look->slots[s], kSlotScale[s]);
        SlotHit[s] = HitArea(std::string(kTouch) + "Touch_OvenTt_" + std::to_string(s) + ".png",
                             this, kZSlotHit, Look->slots[s]);
        // The lid is a child of the slot image, so it shares the slot's scale and uses its
        // coordinates. It is opened at once because an empty slot stands open.
        if (Look->lid && SlotImage[s]) {
            SlotLid[s] = Visual(std::string(kGoods) + "Oven_Logo_top_close.png", SlotImage[s],
                                kZLid, kLidClosed);
            LidOpen[s] = false;
            SetOvenTopPostBoolOpen(s, true);
        }
    }
    GoodsParentPropFryerAct(kFryerDelay, this, Look->fryerVariant);
}

// An oven without lids has no SlotLid, so the call returns without effect there.
void CakeGoodsOven::SetOvenTopPostBoolOpen(int slot, bool open) {
    if (slot < 0 || slot >= Num || !SlotLid[slot]) return;
    LidOpen[slot] = open;
    SlotLid[slot]->setPosition(open ? kLidOpen : kLidClosed);
    SlotLid[slot]->setSpriteFrame(std::string(kGoods) +
                                  (open ? "Oven_Logo_top_open.png" : "Oven_Logo_top_close.png"));
}

// ---- taps -------------------------------------------------------------------------

bool CakeGoodsOven::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(PileHit, point)) return false;
    if (act) {
        GameControl::SetGoodsColourGray(Pile, true);
        StartInFreeSlot();
    }
    return true;
}

void CakeGoodsOven::ReleasePile() {
    GameControl::SetGoodsColourGray(Pile, false);
}

// `kind` 0 looks for good food, other values for burnt food. The slot number is taken before
// EmptySlot runs, so the returned flag still names the slot: slot 1 of the cake oven gives 9 + 1 =
// 10.
int CakeGoodsOven::ClickOvenFood(engine::Vec2 point, int kind, bool act) {
    const int slot = SlotAt(point, kind == 0 ? FoodGood : FoodBad);
    if (slot < 0) return -1;
    if (act) EmptySlot(slot);
    return slot + Look->flagBase;
}

void CakeGoodsOven::ClickDeleteOvenFood(engine::Vec2 point) {
    TrashTapSlot(point);
}

// ---- the looks of the cooking rule -----------------------------------------------

std::string CakeGoodsOven::itemFile(int look) const {
    // `look` indexes this list, so its order has to match kLookUnripe, kLookGood and kLookBad. A
    // good donut gives Food_Good_Tt.png.
    static constexpr const char* kLooks[] = {"Unripe", "Good", "Bad"};
    return std::string(kGoods) + "Food_" + kLooks[look] + "_" + Look->letters + ".png";
}

void CakeGoodsOven::SetOvenFoodLogo(int slot, int look) {
    if (SlotItem[slot]) SlotItem[slot]->setSpriteFrame(itemFile(look));
}

// The reference lets the caller's field itself be cleared, so a later null test can put up a new
// node. A node that has already left the tree is just let go.
void CakeGoodsOven::dropNode(engine::Ptr<engine::Node>& node) {
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

// Leftovers of the last baking go first. An empty slot gets a new item; an item still lying there
// is reused, with its ripe colouring switched off and the unripe picture restored.
void CakeGoodsOven::LayItem(int slot) {
    dropNode(OvenParticle[slot]);
    dropNode(BakeSmoke[slot]);
    if (!SlotItem[slot] && SlotImage[slot]) {
        SlotItem[slot] = Visual(itemFile(kLookUnripe), SlotImage[slot], kZItem, kItemOnSlot);
        return;
    }
    GameControl::RoastChangeColor(SlotItem[slot], false);
    SetOvenFoodLogo(slot, kLookUnripe);
}

void CakeGoodsOven::StartLook(int slot) {
    if (Look->lid) {
        SetOvenTopPostBoolOpen(slot, false);
        return;
    }
    // The donut bakes with its particle on the slot and white smoke.
    CreateOvenAct(slot);
    if (!BakeSmoke[slot])
        BakeSmoke[slot] = GameControl::CreateParticle(kBakeSmoke, this, kZSmoke, SlotPlace[slot]);
}

void CakeGoodsOven::CreateOvenAct(int slot) {
    // The test of OvenParticle keeps a repeated start from stacking a second particle on the slot.
    if (SlotImage[slot] && !OvenParticle[slot])
        OvenParticle[slot] = GameControl::CreateParticle(kOvenParticle, SlotImage[slot],
                                                         kZOvenParticle, kItemOnSlot);
}

// The oven particle stays on here: a ripe donut goes on heating, and BurntLook or EmptyLook
// removes it.
void CakeGoodsOven::RipeLook(int slot) {
    // The ripe step's own white smoke takes over from the baking smoke.
    dropNode(BakeSmoke[slot]);
    if (Look->lid) SetOvenTopPostBoolOpen(slot, true);
    SetOvenFoodLogo(slot, kLookGood);
    GameControl::RoastChangeColor(SlotItem[slot], true);
}

void CakeGoodsOven::BurntLook(int slot) {
    dropNode(OvenParticle[slot]);
    GameControl::RoastChangeColor(SlotItem[slot], false);
    SetOvenFoodLogo(slot, kLookBad);
}

void CakeGoodsOven::EmptyLook(int slot) {
    dropNode(OvenParticle[slot]);
    dropNode(BakeSmoke[slot]);
    GameControl::DeleteGoodsNodeChild(SlotItem[slot]);
    SlotItem[slot] = nullptr;
    // The lid opens here as well, because a slot may be emptied while its lid is still closed.
    if (Look->lid) SetOvenTopPostBoolOpen(slot, true);
}
