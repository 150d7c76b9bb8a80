// The Barbecue kitchen: the piles' stock and refill, serving, trash taps,
// the fryer elf and the rescue props.
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace barbecue;

namespace {
constexpr int kBarGreen = 0;
constexpr int kPropAutoRefill = 9;
constexpr int kRescueScorch = 1;
constexpr int kRescueTrash = 2;
// Failure-report indices of the trashable elements.
constexpr int kTrashMainPlate = 4;
// The hold plate's number is added to this base, so three plates report 5, 6 and 7 and the oven
// follows at 8. Grill slots report their own number, 0 to 3, below the main plate's 4. Raising
// kGrillSlots or kHoldPlates would make these indices overlap.
constexpr int kTrashHoldPlate = 5;
constexpr int kTrashOven = 8;
constexpr int kTrashSteakPlate = 9;

bool AutoRefillOn() {
    return GameInfoStateData.PropBoolUse[kPropAutoRefill];
}

}  // namespace

// ---- piles ----------------------------------------------------------------------

bool Level_8_Barbecue::ClickTouchFoodsPile(int pile, Vec2 point) {
    // True means the tap hit a pile that still has stock to take. A tap on an empty pile returns
    // false but starts its refill on the way. The steak pile is left out because its kitchen row
    // is -1 and no refill feeds it.
    if (pile < 0 || pile >= kPiles || !PileSprite[pile] ||
        !GameControl::BoolRectTouch(PileSprite[pile], point))
        return false;
    if (PileStock[pile] > 0) return true;
    if (pile != kPileSteaks) AutoReplenishmentFoods(pile);
    return false;
}

void Level_8_Barbecue::ClickTrueAddFoodsPile(int pile) {
    if (pile < 0 || pile >= kPiles) return;
    GameControl::SetGoodsColourGray(PileSprite[pile], true);
    if (!BoolAddFoodsFunc(pile) || PileStock[pile] <= 0) return;
    const int left = --PileStock[pile];
    // Pieces are numbered from 0, so the count left is also the index of the piece just taken:
    // going from 5 to 4 hides piece 4. The wine pile has no piece pictures, hence the null test.
    if (left < kPileStockMax && PilePiece[pile][left]) PilePiece[pile][left]->setVisible(false);
    if (left > 0) return;
    // -1 marks the pile as empty and waiting. It has to be set before the call below, because
    // AutoReplenishmentFoods refuses to start from any other state.
    PileRefillState[pile] = -1;
    if (AutoRefillOn())
        AutoReplenishmentFoods(pile);
    else
        ReplenishFoods(pile, true);
}

void Level_8_Barbecue::ReplenishFoods(int pile, bool show) {
    engine::Sprite* marker = pile >= 0 && pile < kPiles ? RefillMarker[pile] : nullptr;
    if (!marker) return;
    // The bounce moves by relative steps, so one cut off halfway leaves the marker off its place.
    // Stopping it and restoring the position first keeps repeated calls from stacking bounces or
    // letting the marker drift.
    marker->stopAllActions();
    marker->setPosition(kPile[pile].marker);
    marker->setVisible(show);
    if (!show) return;
    marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kMarkerBounceSeconds, {0, kMarkerBounce}),
        engine::MoveBy::create(kMarkerBounceSeconds, {0, -kMarkerBounce}))));
}

void Level_8_Barbecue::AutoReplenishmentFoods(int pile) {
    // The refill state runs from -1 (waiting) to 0 (refilling) to 1 (full). Starting only from -1
    // means a second tap during a refill changes nothing. Turning the steak pile away also keeps
    // its row of -1 from indexing KitchenInfo.
    if (pile < 0 || pile >= kPiles || pile == kPileSteaks || PileRefillState[pile] != -1) return;
    engine::Sprite* sprite = PileSprite[pile];
    if (!sprite) return;
    PileRefillState[pile] = 0;
    ReplenishFoods(pile, false);
    const int kitchen = kPile[pile].kitchen;
    const int make = KitchenInfo[kitchen][SlotMakeTime];
    engine::Node* bar = BarNode[kitchen][0];
    ClearBar(bar);
    CreateProgressTimer(kBarGreen, bar, make, kBarScale);
    if (pile == kPileWine) {
        // The new bottle comes in during the refill's last half second.
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(std::max(0.f, make - kNewBottleSeconds + kRipeDelay)),
            engine::CallFunc::create([this] { RunActRedWine(true); }),
            engine::DelayTime::create(kNewBottleSeconds),
            engine::CallFunc::create([this] { RunActRedWine(false); }),
            engine::CallFunc::create(
                [this, kitchen] { ReplenishmentComplete(kPileWine, kitchen); })));
        return;
    }
    after(sprite, make + kRipeDelay,
          [this, pile, kitchen] { ReplenishmentComplete(pile, kitchen); });
}

void Level_8_Barbecue::ReplenishmentComplete(int pile, int kitchen) {
    if (pile < 0 || pile >= kPiles || kitchen < 0 || kitchen >= kKitchens) return;
    McAudio::playEffect(sound_effects::kGetKey);
    ClearBar(BarNode[kitchen][0]);
    PileRefillState[pile] = 1;
    if (pile == kPileWine) {
        // Pouring hides some marks and fades others, so both visibility and opacity are restored.
        // A fade still running is stopped first, or it would go on dimming the mark of the new
        // bottle.
        for (engine::Sprite* mark : WineLevelMark) {
            if (!mark) continue;
            mark->stopAllActions();
            mark->setVisible(true);
            mark->setOpacity(255);
        }
        // The bottle's servings come straight from the goods table, while the other piles fill up
        // to PileStockFull and show that many pieces.
        PileStock[pile] = KitchenInfo[kitchen][SlotNum];
        return;
    }
    for (int i = 0; i < PileStockFull[pile]; ++i)
        if (PilePiece[pile][i]) PilePiece[pile][i]->setVisible(true);
    McAnimation::PutInVesselAct(PileSprite[pile], kPile[pile].at, 1.f);
    PileStock[pile] = PileStockFull[pile];
}

// ---- serving --------------------------------------------------------------------

void Level_8_Barbecue::PeopleMoveFood(Vec2 target, int kind, int index) {
    // The kinds are 0 main plate, 1 glass, 2 steak plate and 3 hold plate. A separate dish sprite
    // is built for the flight from the vessel's dish number. An unknown kind or an index out of
    // range returns before anything is emptied.
    engine::Sprite* dish = nullptr;
    Vec2 from;
    float start = 1.f;
    if (kind == 0) {
        dish = GameFoodMenuMoveCom::BarbecueMainFoods(PlateDishId, nullptr);
        from = kMainPlate;
    } else if (kind == 3 && index >= 0 && index < HoldNum) {
        dish = GameFoodMenuMoveCom::BarbecueMainFoods(HoldDishId[index], nullptr);
        from = kHold[index];
        start = kHoldScale;
    } else if (kind == 1 && index >= 0 && index < GlassNum) {
        dish = GameFoodMenuMoveCom::BarbecueRedWine();
        from = kGlass[index];
    } else if (kind == 2) {
        dish = GameFoodMenuMoveCom::BarbecueBeff(SteakPlateDishId);
        from = kSteakPlate;
    } else {
        return;
    }
    if (dish) dish->setScale(start);
    FlyDish(dish, toGameLayer(from), target, kFlightScale);
    // Emptying comes last because the dish above is built from the number the vessel still holds.
    if (kind == 0)
        EmptyMainPlate();
    else if (kind == 3)
        EmptyHoldPlate(index);
    else if (kind == 1)
        EmptyGlass(index);
    else
        EmptySteakPlate();
}

void Level_8_Barbecue::GoodsTouchEndRunAct(Vec2 point, int kind, int index) {
    // The kinds are those of PeopleMoveFood. Each vessel is passed with its layout position and
    // normal scale, which for a hold plate is kHoldScale instead of 1.
    if (kind == 0 && PlateSprite) {
        ParentGoodsTouchEndRunAct(point, PlateHit, PlateSprite, kMainPlate, 1.f);
    } else if (kind == 3 && index >= 0 && index < HoldNum && HoldSprite[index]) {
        ParentGoodsTouchEndRunAct(point, HoldHit[index], HoldSprite[index], kHold[index],
                                  kHoldScale);
    } else if (kind == 1 && index >= 0 && index < GlassNum && GlassSprite[index]) {
        ParentGoodsTouchEndRunAct(point, GlassHit[index], GlassSprite[index], kGlass[index], 1.f);
    } else if (kind == 2 && SteakPlateSprite) {
        ParentGoodsTouchEndRunAct(point, SteakPlateHit, SteakPlateSprite, kSteakPlate, 1.f);
    }
}

// ---- trash taps -----------------------------------------------------------------

bool Level_8_Barbecue::ClickDeleteTrash(Vec2 point) {
    // Outside teaching, true means the tap landed on something that can be thrown away, even if
    // TrashTap did not yet agree to it. The first match ends the search. Grill slots and the oven
    // qualify only when burnt, plates whenever they hold food.
    if (OwnerScene && OwnerScene->BoolTeach) return false;
    for (int s = 0; s < GrillNum; ++s)
        if (Grill[s].state == SlotBurnt && GameControl::BoolRectTouch(GrillHit[s], point)) {
            if (TrashTap(GrillTrashTaps[s], s)) TrashDeleteGoods(0, s);
            return true;
        }
    if (PlateMeat && GameControl::BoolRectTouch(PlateHit, point)) {
        if (TrashTap(PlateTrashTaps, kTrashMainPlate)) EmptyMainPlate();
        return true;
    }
    for (int p = 0; p < HoldNum; ++p)
        if (HoldDishId[p] != -1 && GameControl::BoolRectTouch(HoldHit[p], point)) {
            if (TrashTap(HoldTrashTaps[p], kTrashHoldPlate + p)) EmptyHoldPlate(p);
            return true;
        }
    if (SteakOvenState == SlotBurnt && GameControl::BoolRectTouch(SteakOvenHit, point)) {
        if (TrashTap(SteakOvenTrashTaps, kTrashOven)) TrashDeleteGoods(2, 0);
        return true;
    }
    // A garnish without any steak already counts as a filled plate.
    bool plateHolds = SteakPlateGarnish[0] || SteakPlateGarnish[1];
    for (bool s : SteakPlateSlot) plateHolds = plateHolds || s;
    if (plateHolds && GameControl::BoolRectTouch(SteakPlateHit, point)) {
        if (TrashTap(SteakPlateTrashTaps, kTrashSteakPlate)) EmptySteakPlate();
        return true;
    }
    return false;
}

// ---- props ----------------------------------------------------------------------

void Level_8_Barbecue::UsePropFryerAct(EnumPropUseId phase, int station, int index) {
    if (!FryerElfOn()) return;
    if (phase == PropUseBuy) {
        // The flag is true where the elf stands to the left of its station: slot 1 lies at x 967
        // with its elf at 905, and the oven at 440 with its elf at 385. For the even slots the elf
        // stands to the right.
        for (int s = 0; s < GrillNum; ++s)
            CreatePropFryerAct(kElfGrill, s, s % 2 == 1, kGrillElf[s], kElfScale, phase);
        if (SteakPile) CreatePropFryerAct(kElfOven, 0, true, kOvenElf, kElfScale, phase);
    } else if (phase == PropUseStart) {
        if (station == kElfGrill && index >= 0 && index < kGrillSlots)
            CreatePropFryerAct(kElfGrill, index, index % 2 == 1, kGrillElf[index], kElfScale,
                               phase);
        else if (station == kElfOven)
            CreatePropFryerAct(kElfOven, 0, true, kOvenElf, kElfScale, phase);
    } else {
        PropFryerAct(station, index, phase);
    }
}

void Level_8_Barbecue::PauseUsePropAct(int prop) {
    // The buy phase sets up every station itself, so the two zeros are not used.
    if (prop == kPropFryerElf) UsePropFryerAct(PropUseBuy, 0, 0);
}

void Level_8_Barbecue::OverUsePropId(int kind) {
    if (kind == kRescueTrash) UseOverPropTrash();
    if (kind == kRescueScorch) UseOverPropScorch();
}

void Level_8_Barbecue::UseOverPropTrash() {
    for (int s = 0; s < GrillNum; ++s)
        if (Grill[s].state == SlotBurnt) TrashDeleteGoods(0, s);
    if (SteakOvenState == SlotBurnt) TrashDeleteGoods(2, 0);
}

void Level_8_Barbecue::UseOverPropScorch() {
    for (int s = 0; s < GrillNum; ++s) {
        // The state is read before the slot is cleared, since it decides what follows: meat that
        // was not burnt is replaced with a new piece, while a burnt slot is only cleared.
        const int state = Grill[s].state;
        if (state == SlotEmpty) continue;
        TrashDeleteGoods(0, s);
        if (state != SlotBurnt) OvenAddFoods(s);
    }
    if (SteakOvenState != SlotEmpty) {
        TrashDeleteGoods(2, 0);
        SteakAddOvenFoods();
    }
}
