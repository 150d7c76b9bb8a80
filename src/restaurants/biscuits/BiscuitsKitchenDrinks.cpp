// The Biscuits kitchen: the drinks machines, serving, release, trash taps and
// the props.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace biscuits;

namespace {
constexpr int kBarGreen = 0;
constexpr int kTeachDrinksLesson = 0;
constexpr int kRescueScorch = 1;
constexpr int kRescueTrash = 2;
constexpr const char* kDrinksAnimFile = "GameAction/GameSceneAct/Scene_0_Act/DrinksNode.csb";

std::string Frame(const char* name) {
    return std::string(kDir) + name;
}

// The delay runs as an action on the given node, so stopping that node's actions cancels the call.
// With no node the call is dropped.
void After(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

}  // namespace

// Each machine's animation lies one layer above its own sprite: 6 over 5 for machine 0, 5 over 4
// for machine 1. The cup is a child of the machine, so kCup is in the machine's coordinates, not
// the table's.
void Level_1_Biscuits::buildDrinks() {
    for (int m = 0; m < MachineNum; ++m) {
        MachineSprite[m] = GameControl::CreateSpriteWith(Frame("Kitchen_Drinks/Kitchen_Drinks.png"),
                                                         TableSprite, 5 - m, kMachine[m].position,
                                                         kMachine[m].scale, {0.5f, 0.5f});
        DrinksAnim[m] = GameControl::ReturnStudioNode(kDrinksAnimFile,
                                                      kMachine[m].position + kMachineAnimShift[m]);
        TableSprite->addChild(DrinksAnim[m], 6 - m);
        DrinksAnim[m]->setScale(kMachineAnimScale);
        DrinksAnim[m]->setVisible(false);
        DrinksAnim[m]->stopAllActions();
        CupSprite[m] = GameControl::CreateSpriteWith(Frame("Kitchen_Drinks/Food_Null.png"),
                                                     MachineSprite[m], 2, kCup, 1.f, {0.5f, 0.5f});
        DrinksHit[m] = GameControl::CreateSprite(Frame("GoodsTouch/Touch_Drinks.png"), TableSprite,
                                                 30, kDrinksHit[m], 1.f, {0.5f, 0.5f});
        if (DrinksHit[m]) DrinksHit[m]->setVisible(false);
        // The first fill is scheduled a second ahead, by which time the progress bar created below
        // exists. While lesson 0 runs, no fill is scheduled here.
        if (teachId() != kTeachDrinksLesson)
            After(DrinksHit[m], kDrinksFirstStart, [this, m] { DrinksAutoTime(m); });
        DrinksBar[m] = CrateProBarNode(kDrinksBar[m]);
    }
}

// Starts one fill. With instant cooking the animation, sound and bar are skipped and the drink is
// finished within the same call.
void Level_1_Biscuits::DrinksAutoTime(int machine) {
    if (machine < 0 || machine >= MachineNum) return;
    if (InstantCookOn()) {
        PlayPropCookingAct(kMachine[machine].position);
        DrinksTimeEnd(machine);
        return;
    }
    if (DrinksAnim[machine]) {
        DrinksAnim[machine]->setVisible(true);
        GameControl::StudioNodePlay(kDrinksAnimFile, DrinksAnim[machine], true, 1.f);
    }
    DrinksPlaySoundBool();
    ClearBar(DrinksBar[machine]);
    CreateProgressTimer(kBarGreen, DrinksBar[machine], DrinksMakeTime, kBarScale);
    // The timer sits on the hit sprite, which is why DeleteDrinks can cancel a running fill by
    // stopping that sprite's actions.
    After(DrinksHit[machine], static_cast<float>(DrinksMakeTime),
          [this, machine] { DrinksTimeEnd(machine); });
}

// One lock of 3.5 seconds serves all machines, so those that start together at the opening make a
// single sound.
void Level_1_Biscuits::DrinksPlaySoundBool() {
    if (!DrinksSoundArmed) return;
    DrinksSoundArmed = false;
    McAudio::playEffect(sound_effects::kDrinksMake);
    After(this, kDrinksSoundLock, [this] { DrinksSoundArmed = true; });
}

// Ends the fill and marks the machine ripe, which is what makes it answer taps in
// ClickKitcheGoods. The cup is filled only if it has no full image yet, so a repeated call adds no
// second one.
void Level_1_Biscuits::DrinksTimeEnd(int machine) {
    if (machine < 0 || machine >= MachineNum) return;
    McAudio::playEffect(sound_effects::kDrinksOk);
    if (DrinksAnim[machine]) {
        DrinksAnim[machine]->stopAllActions();
        DrinksAnim[machine]->setVisible(false);
    }
    ClearBar(DrinksBar[machine]);
    DrinksState[machine] = SlotRipe;
    if (CupSprite[machine] && !CupFull[machine])
        CupFull[machine] = GameControl::CreateSpriteWith(
            Frame("Kitchen_Drinks/Food_Full.png"), CupSprite[machine], 1, {0, 0}, 1.f, {0, 0});
    if (teachId() == kTeachDrinksLesson && SceneOwner && SceneOwner->TeachNode)
        SceneOwner->TeachNode->AddTeachStep();
}

// Empties the cup and schedules the next fill 0.8 seconds later, so a machine refills without a
// tap.
void Level_1_Biscuits::DeleteDrinks(int machine) {
    if (machine < 0 || machine >= MachineNum) return;
    // Must come before the refill is scheduled: both use the same sprite, and stopping its actions
    // afterwards would cancel the refill too.
    if (DrinksHit[machine]) DrinksHit[machine]->stopAllActions();
    DrinksState[machine] = SlotEmpty;
    if (CupFull[machine]) CupFull[machine]->removeFromParent();
    CupFull[machine] = nullptr;
    After(DrinksHit[machine], kDrinksRefill, [this, machine] { DrinksAutoTime(machine); });
}

// ---- serving and release --------------------------------------------------------

void Level_1_Biscuits::PeopleMoveFood(int kind, int index, Vec2 target) {
    engine::Sprite* dish = nullptr;
    Vec2 from;
    float scale = kPlateFlightScale;
    if (kind == 1 && index >= 0 && index < PlateNum) {
        // The flying dish is made while the plate still knows its contents; DeleteFoodPlate below
        // resets PlateDish to -1.
        dish = GameFoodMenuMoveCom::BiscuitsMainFoods(PlateDish[index]);
        from = kPlate[index].position;
    } else if (kind == 2 && index >= 0 && index < MachineNum) {
        dish = GameFoodMenuMoveCom::BiscuitsDrinks();
        from = kDrinkFlight[index];
        scale = kDrinkFlightScale;
    } else {
        return;
    }
    // From the table's coordinates into the game layer's.
    engine::Node* layer = OwnerScene ? OwnerScene->GameLayer : nullptr;
    // Goes through world space because the flight does not start in the table's own coordinates;
    // without a table or layer the position is used as it is.
    if (TableSprite && layer)
        from = layer->convertToNodeSpace(TableSprite->convertToWorldSpace(from));
    FlyDish(dish, from, target, scale);
    if (kind == 1)
        DeleteFoodPlate(index);
    else
        DeleteDrinks(index);
}

// Passes on the resting position and scale of the pressed sprite. For a drink that is the cup
// inside its machine, so kCup and scale 1 are used.
void Level_1_Biscuits::TouchEndGoodsRunAct(int kind, int index, Vec2 point) {
    if (kind == 1 && index >= 0 && index < PlateNum) {
        ParentGoodsTouchEndRunAct(point, PlateHit[index], PlateSprite[index],
                                  kPlate[index].position, kPlate[index].scale);
    } else if (kind == 2 && index >= 0 && index < MachineNum) {
        ParentGoodsTouchEndRunAct(point, DrinksHit[index], CupSprite[index], kCup, 1.f);
    }
}

// ---- trash taps -----------------------------------------------------------------

void Level_1_Biscuits::ClickDeleteFood(Vec2 point) {
    // Burnt food is tried before plates, and the first hit ends the search, so one tap counts for
    // one station.
    for (int s = 0; s < OvenNum; ++s)
        if (Oven[s].state == SlotBurnt && GameControl::BoolRectTouch(OvenHit[s], point)) {
            if (TrashTap(TrashCount[s], s)) DeleteOvenFood(s);
            return;
        }
    for (int p = 0; p < PlateNum; ++p)
        if (PlateFood[p][0] >= 0 && GameControl::BoolRectTouch(PlateHit[p], point)) {
            // Plates keep their tap counters after the four oven slots: plate 2 uses counter 6.
            // Food is removed only when TrashTap reports true.
            if (TrashTap(TrashCount[kOvenSlots + p], kOvenSlots + p)) DeleteFoodPlate(p);
            return;
        }
}

// ---- props ----------------------------------------------------------------------

void Level_1_Biscuits::PauseUsePropAct(int prop) {
    // Shows the elf at each open slot when the prop is bought during play; buildOven does the same
    // for a prop active from the start.
    if (prop != kPropFryerElf || !FryerElfOn()) return;
    for (int s = 0; s < OvenNum; ++s)
        CreatePropFryerAct(kKitchenOven, s, true, kOvenElf[s], kOvenElfScale, PropUseBuy);
}

// Both kinds clear burnt slots, and kRescueScorch also swaps ripe food for raw. From burnt, ripe,
// empty it leaves empty, raw, empty; kRescueTrash leaves empty, ripe, empty.
void Level_1_Biscuits::OverUsePropId(int kind) {
    if (kind != kRescueScorch && kind != kRescueTrash) return;
    for (int s = 0; s < OvenNum; ++s) {
        if (Oven[s].state == SlotBurnt) {
            DeleteOvenFood(s);
        } else if (kind == kRescueScorch && Oven[s].state == SlotRipe) {
            // Deleting comes first because PileOvenCreateFood overwrites the sprite pointer
            // without removing the old sprite.
            DeleteOvenFood(s);
            PileOvenCreateFood(s);
        }
    }
}
