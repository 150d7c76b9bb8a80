// The waffle irons: the batter pile, the slots with their lids and glow, and
// the looks of the cooking rule. The round and square irons differ only by
// their row of WaffleLayout.h.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "restaurants/waffle/GameSceneWaffle.h"
#include "toolkit/GameControl.h"

using namespace waffle;

namespace {

constexpr int kZPile = 0;
constexpr int kZPileHit = 2;
constexpr int kZSlotHit = 5;
// These three order the children of a slot's base sprite: waffle at the bottom, glow over it, lid
// on top. They do not compete with the values used for children of the station.
constexpr int kZWaffle = 2;
constexpr int kZGlow = 3;
constexpr int kZLid = 4;
constexpr int kZDecor[2] = {5, 10};
constexpr int kGlowAlpha = 153;

}  // namespace

WaffleGoodsYuanOven* WaffleGoodsYuanOven::create(GameSceneWaffle* scene) {
    return engine::createObject<WaffleGoodsYuanOven>(scene);
}

WaffleGoodsFangOven* WaffleGoodsFangOven::create(GameSceneWaffle* scene) {
    return engine::createObject<WaffleGoodsFangOven>(scene);
}

std::string WaffleGoodsOven::file(const char* stem) const {
    return std::string(kDir) + "Kitchen_Oven/" + stem;
}

bool WaffleGoodsOven::InitOven(GameSceneWaffle* scene, const IronLook& look) {
    // Look has to be set before anything else, since FailureSlot, TeachAware and CreateGoodsInit
    // all read through it without a null test.
    Look = &look;
    if (!InitStation(scene, kHouse, look.kitchen, false)) return false;
    CreateGoodsInit();
    return true;
}

void WaffleGoodsOven::CreateGoodsInit() {
    // Without the goods, InitOven still succeeds and leaves an iron with no sprites.
    if (!BoolGoodsClear) return;
    ReadKnobs(Look->letter == 'Y' ? "round iron" : "square iron", Look->kitchen);
    // Builds a string of one character, which selects the iron's pictures: 'Y' leads to
    // Table_Y_Mian_Pile.png.
    const std::string letter(1, Look->letter);
    Pile = Visual(file(("Table_" + letter + "_Mian_Pile.png").c_str()), this, kZPile, Look->pile);
    PileHit = HitArea(std::string(kDir) + "GoodsTouch/Touch_MianPile.png", this, kZPileHit,
                      Look->pileHit);
    if (Owner && Pile) Owner->ClearGoodsParticle(Pile, Look->food, {0, 0});
    BuildSlots(Look->slots, Look->bars, kIronBarScale);
    // The bases get depths 2, 7 and 12 for slots 0, 1 and 2. The two decorations at 5 and 10
    // therefore fall between neighbouring slots; changing the step of 5 would break that layering.
    // Num must fit the arrays of waffle::kSlots entries.
    for (int s = 0; s < Num; ++s) {
        SlotBase[s] = Visual(file(("Oven_" + letter + "_Bg_Base.png").c_str()), this, 5 * s + 2,
                             Look->slots[s]);
        // The lid starts open. Its position is relative to the slot's base, and opening shifts it
        // sideways only, by lidOpenShift.
        SlotLid[s] = Visual(file(("Oven_" + letter + "_Bg_Top.png").c_str()), SlotBase[s], kZLid,
                            kLidClosed + engine::Vec2{Look->lidOpenShift, 0});
        SlotHit[s] = HitArea(std::string(kDir) + "GoodsTouch/Touch_Oven.png", this, kZSlotHit,
                             Look->slots[s]);
    }
    for (int d = 0; d < 2; ++d)
        Visual(std::string(kDir) + "lan_" + std::to_string(d) + "_" + Look->side + ".png", this,
               kZDecor[d], Look->decor[d]);
    GoodsParentPropFryerAct(kFryerDelay, this, Look->fryerVariant);
}

// ---- taps -------------------------------------------------------------------------

bool WaffleGoodsOven::ClickFlourPile(engine::Vec2 point, bool act) {
    // The result says only whether the point is on the pile. A tap with act greys the pile and
    // returns true even if StartInFreeSlot finds every slot taken.
    if (!Hits(PileHit, point)) return false;
    if (act) {
        GameControl::SetGoodsColourGray(Pile, true);
        StartInFreeSlot();
    }
    return true;
}

void WaffleGoodsOven::ReleasePile() {
    GameControl::SetGoodsColourGray(Pile, false);
}

// With act false this is a pure query, which walkRipe and walkBurnt use to get the flag before
// deciding. Slot 2 answers with flagBase + 2. A waffle that is still baking matches neither kind,
// so it gives -1.
int WaffleGoodsOven::ClickOvenFood(engine::Vec2 point, int kind, bool act) {
    const int slot = SlotAt(point, kind == 0 ? FoodGood : FoodBad);
    if (slot < 0) return -1;
    if (act) EmptySlot(slot);
    return slot + Look->flagBase;
}

void WaffleGoodsOven::ClickDeleteOvenFood(engine::Vec2 point) {
    TrashTapSlot(point);
}

// ---- the looks of the cooking rule -----------------------------------------------

std::string WaffleGoodsOven::lookFile(int look) const {
    // The order must match kLookUnripe, kLookGood and kLookBad, because look is used as an index
    // without a range check. Look 2 on the 'Y' iron gives Oven_Y_Food_Bad.png.
    static constexpr const char* kLooks[] = {"Unripe", "Good", "Bad"};
    return file(
        ("Oven_" + std::string(1, Look->letter) + "_Food_" + kLooks[look] + ".png").c_str());
}

void WaffleGoodsOven::SetOvenFoodLogo(int slot, int look) {
    if (SlotWaffle[slot]) SlotWaffle[slot]->setSpriteFrame(lookFile(look));
}

void WaffleGoodsOven::slideLid(int slot, bool closed) {
    if (!SlotLid[slot]) return;
    const engine::Vec2 to = closed ? kLidClosed : kLidClosed + engine::Vec2{Look->lidOpenShift, 0};
    // Stops a slide still under way so that two movements do not pull at the lid together. As the
    // target is an absolute position, the lid ends in the right place wherever it was interrupted.
    SlotLid[slot]->stopAllActions();
    SlotLid[slot]->runAction(engine::MoveTo::create(kLidSlideSeconds, to));
}

// Creates the waffle sprite for an empty slot. If one is already there, it is reused, with its
// ripe tint removed and its picture set back to unripe.
void WaffleGoodsOven::LayItem(int slot) {
    if (!SlotWaffle[slot] && SlotBase[slot]) {
        SlotWaffle[slot] = Visual(lookFile(kLookUnripe), SlotBase[slot], kZWaffle, kLidClosed);
        return;
    }
    GameControl::RoastChangeColor(SlotWaffle[slot], false);
    SetOvenFoodLogo(slot, kLookUnripe);
}

// The glow is created once per baking and its pointer kept, so that RipeLook or EmptyLook can
// remove it.
void WaffleGoodsOven::StartLook(int slot) {
    if (SlotBase[slot] && !SlotGlow[slot]) {
        SlotGlow[slot] = Visual(file("LightRes.png"), SlotBase[slot], kZGlow, kLidClosed);
        GameControl::PlayNodeLightAct(SlotGlow[slot], kGlowAlpha, 1.f);
    }
    slideLid(slot, true);
}

// The pointer is cleared along with the glow, otherwise StartLook would take the removed sprite
// for a live one and the next waffle would bake without a glow.
void WaffleGoodsOven::RipeLook(int slot) {
    GameControl::DeleteGoodsNodeChild(SlotGlow[slot]);
    SlotGlow[slot] = nullptr;
    slideLid(slot, false);
    SetOvenFoodLogo(slot, kLookGood);
    GameControl::RoastChangeColor(SlotWaffle[slot], true);
}

void WaffleGoodsOven::BurntLook(int slot) {
    // The sprite is the one RipeLook tinted, so the tint has to go before the burnt picture is
    // shown.
    GameControl::RoastChangeColor(SlotWaffle[slot], false);
    SetOvenFoodLogo(slot, kLookBad);
}

// Works from any stage of baking: a glow that is still there is removed too, and the lid is sent
// to its open position. Clearing SlotWaffle makes the next LayItem create a fresh sprite.
void WaffleGoodsOven::EmptyLook(int slot) {
    GameControl::DeleteGoodsNodeChild(SlotWaffle[slot]);
    SlotWaffle[slot] = nullptr;
    GameControl::DeleteGoodsNodeChild(SlotGlow[slot]);
    SlotGlow[slot] = nullptr;
    slideLid(slot, false);
}
