// The SandWich kitchen: serving, release, trash taps and the props.
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

using namespace sandwich;

namespace {

// Finds which plate or vessel was touched, flies finished dishes to a target, throws food away
// after enough taps and applies props. Units are addressed by a kind plus an index:
// ClickNeedPeopleSalad turns a point into an index, GetFoodsMenuNeedId reads the dish there, and
// PeopleMoveFood launches that dish and empties the unit. Trash taps run from ClickDeleteFoodPlate
// through BoolTouchDeleteGoods to trashTap, whose counter per unit decides when the food goes.
constexpr int kFailureTrashed = 2;
constexpr int kRescueScorch = 1;
constexpr int kRescueTrash = 2;
constexpr int kRescueThaw = 3;

}  // namespace

// Returns the first unit whose hit area holds the point, without asking whether a dish lies there.
// An empty unit is pressed too, so the index still has to go through GetFoodsMenuNeedId.
int LevelSandWich::ClickNeedPeopleSalad(int kind, Vec2 point) {
    if (kind == kKindPlate) {
        for (int p = 0; p < PlateNum; ++p)
            if (GameControl::BoolRectTouch(PlateHit[p], point)) {
                McAnimation::ActFoodBtnDown(PlateSprite[p], kVesselScale);
                return p;
            }
        return -1;
    }
    if (kind != kKindBurrito && kind != kKindSandwich) return -1;
    for (int v = 0; v < VesselNum[kind]; ++v)
        if (GameControl::BoolRectTouch(VesselHit[kind][v], point)) {
            McAnimation::ActFoodBtnDown(VesselSprite[kind][v], kVesselScale);
            return v;
        }
    return -1;
}

// A plate can be served only in state exactly 1, while BoolTouchDeleteGoods accepts 1 and above,
// so a plate in state 2 would give -1 here and still be open to trash taps.
int LevelSandWich::GetFoodsMenuNeedId(int kind, int index) const {
    if (kind == kKindPlate)
        return index >= 0 && index < PlateNum && SaladPlateState[index] == 1 ? SaladPlateKind[index]
                                                                             : -1;
    if (kind != kKindBurrito && kind != kKindSandwich) return -1;
    return index >= 0 && index < VesselNum[kind] ? VesselDish[kind][index] : -1;
}

void LevelSandWich::PeopleMoveFood(Vec2 target, int kind, int index) {
    const int dish = GetFoodsMenuNeedId(kind, index);
    // A negative dish also covers an unknown kind or an index out of range, so the table lookups
    // below need no checks of their own.
    if (dish < 0) return;
    engine::Sprite* sprite = nullptr;
    Vec2 from;
    if (kind == kKindPlate) {
        sprite = GameFoodMenuMoveCom::SendWichFoodSalad(dish);
        from = kPlatePic[index];
    } else {
        sprite = kind == kKindBurrito ? GameFoodMenuMoveCom::SendWichFoodBurrito(dish)
                                      : GameFoodMenuMoveCom::SendWichFoodBread(dish);
        // These two tables start at the first vessel kind, hence kind - 1, while VesselDish and
        // VesselHit are indexed by kind itself.
        from = kVesselPic[kind - 1][index] + kFlightShift[kind - 1];
    }
    engine::Node* layer = OwnerScene ? OwnerScene->GameLayer : nullptr;
    // The place is relative to the table sprite, so it goes through world space into the game
    // layer's space. If either node is missing, the table coordinates are used unchanged.
    if (TableSprite && layer)
        from = layer->convertToNodeSpace(TableSprite->convertToWorldSpace(from));
    if (sprite) sprite->setScale(kVesselScale);
    FlyDish(sprite, from, target, kFlightScale);
    // The unit is emptied even when no sprite was made, so one dish cannot be served twice.
    if (kind == kKindPlate)
        EmptySaladPlate(index);
    else
        EmptyVessel(kind, index);
}

// Undoes the press of ClickNeedPeopleSalad with the same kVesselScale and the unit's resting
// place. Other kinds and indices out of range do nothing.
void LevelSandWich::GoodsTouchEndRunAct(Vec2 point, int kind, int index) {
    if (kind == kKindPlate && index >= 0 && index < PlateNum) {
        ParentGoodsTouchEndRunAct(point, PlateHit[index], PlateSprite[index], kPlatePic[index],
                                  kVesselScale);
    } else if ((kind == kKindBurrito || kind == kKindSandwich) && index >= 0 &&
               index < VesselNum[kind]) {
        ParentGoodsTouchEndRunAct(point, VesselHit[kind][index], VesselSprite[kind][index],
                                  kVesselPic[kind - 1][index], kVesselScale);
    }
}

// ---- trash taps -------------------------------------------------------------------

bool LevelSandWich::trashTap(int kitchen, int unit) {
    int& counter = TrashTaps[kitchen][unit];
    ++counter;
    // With TrashClickNum at 3, two taps return false and the third sets the counter back to 0 and
    // returns true.
    if (counter >= GameComData.TrashClickNum) {
        counter = 0;
        // The result of ReportFailure decides only whether the trash animation plays; the caller
        // empties the unit either way.
        if (!ReportFailure(kFailureTrashed, kTrashBase[kitchen] + unit)) PlayTrashAct();
        return true;
    }
    // The reset runs after this call has returned, so it holds a pointer to the TrashTaps entry
    // and not to a local. Each tap short of the limit starts its own delay and leaves earlier ones
    // running.
    int* count = &counter;
    runAction(engine::Sequence::create(engine::DelayTime::create(TrashResetSeconds()),
                                       engine::CallFunc::create([count] { *count = 0; })));
    return false;
}

// Decides what may be thrown away: burnt food on the stove, a vessel with its first layer laid,
// even if no dish is complete, or a plate in use. Only the upper bound of unit is checked, so it
// must not be negative.
bool LevelSandWich::BoolTouchDeleteGoods(int kind, Vec2 point, int unit) {
    switch (kind) {
        case kKitchenStove:
            return unit < StoveNum && Stove[unit].state == SlotBurnt &&
                   GameControl::BoolRectTouch(StoveHit[unit], point);
        case kKindBurrito:
        case kKindSandwich:
            return unit < VesselNum[kind] && VesselLayer[kind][unit][0] &&
                   GameControl::BoolRectTouch(VesselHit[kind][unit], point);
        case kKindPlate:
            return unit < PlateNum && SaladPlateState[unit] >= 1 &&
                   GameControl::BoolRectTouch(PlateHit[unit], point);
        default: return false;
    }
}

void LevelSandWich::ClickDeleteFoodPlate(int kind, Vec2 point) {
    // An unknown kind gives 0 units, so the loop is skipped.
    const int units = kind == kKitchenStove                             ? StoveNum
                      : kind == kKindPlate                              ? PlateNum
                      : (kind == kKindBurrito || kind == kKindSandwich) ? VesselNum[kind]
                                                                        : 0;
    for (int u = 0; u < units; ++u) {
        // The order matters: trashTap runs only for a touched unit, so other counters stay put. A
        // counted tap that is not yet the last also continues. The kind doubles as the first index
        // of TrashTaps and kTrashBase.
        if (!BoolTouchDeleteGoods(kind, point, u) || !trashTap(kind, u)) continue;
        if (kind == kKitchenStove)
            DeleteOvenFoodId(kKitchenStove, u);
        else if (kind == kKindPlate)
            EmptySaladPlate(u);
        else
            EmptyVessel(kind, u);
        return;
    }
}

// ---- props ------------------------------------------------------------------------

void LevelSandWich::PauseUsePropAct(int prop) {
    if (prop == kPropFryerElf && FryerElfOn()) {
        for (int s = 0; s < StoveNum; ++s)
            CreatePropFryerAct(kKitchenStove, s, true, kStoveElf[s], kElfScale, PropUseBuy);
    } else if (prop == kPropIceElf && IceElfOn()) {
        // A plate that already has its elf keeps it, so a repeated call does not stack a second
        // one.
        for (int p = 0; p < PlateNum; ++p)
            if (!PlateElf[p])
                PlateElf[p] = CreatePropIceAct(true, kPlateElf[p], kIceElfScale, PropUseBuy);
    }
}

// For a burnt slot 0 and a ripe slot 1, kRescueScorch empties slot 0 and cooks slot 1 again from
// the start, while kRescueTrash empties slot 0 and leaves slot 1 alone.
void LevelSandWich::OverUsePropId(int kind) {
    if (kind == kRescueThaw) {
        UseOverPropThaw();
        return;
    }
    if (kind != kRescueScorch && kind != kRescueTrash) return;
    for (int s = 0; s < StoveNum; ++s) {
        // Read before the slot is deleted, because CreateFireOvenFoods needs the same food
        // afterwards.
        const int food = StoveFood[s];
        if (Stove[s].state == SlotBurnt) {
            DeleteOvenFoodId(kKitchenStove, s);
        } else if (kind == kRescueScorch && Stove[s].state == SlotRipe) {
            DeleteOvenFoodId(kKitchenStove, s);
            CreateFireOvenFoods(food, s);
        }
    }
    if (kind == kRescueTrash) UseOverPropTrash();
}
