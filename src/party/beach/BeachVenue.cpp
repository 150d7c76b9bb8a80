// The beach venue layer and its kitchen's serving side: creation, the touch
// walk, serving by item kind, the release of held items, the trash
// question and the level's prop hooks.
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "party/PartySandbeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace beach;

namespace {

// Sets up the beach layer and runs its serving side, from touch to served dish. Touches go through
// a fixed row of Ask methods. An Ask method that serves marks a press flag, finds a customer
// through ServeDish, then lets PeopleMoveFood fly the dish off and empty its station. The flag is
// set before a customer is found, so an unwanted item still counts as held until ReleasePressed
// puts it back. The PartySandbeachLevel methods below work by item kind and index, with -1 for
// nothing to serve.
constexpr float kFlyStart = 1.f;
constexpr float kFlyEnd = 0.3f;

}  // namespace

// ---- creation -------------------------------------------------------------------------

PartySandbeach* PartySandbeach::create(GameScene* scene) {
    return engine::createObject<PartySandbeach>(scene);
}

// Each step leans on the ones before it: the goods need the table and BoolTeach, and touches are
// hooked up last, when the goods stand. A missing tutorial object fails the whole venue, even when
// no lesson would be played.
bool PartySandbeach::init(GameScene* scene) {
    if (!InitVenue(scene, kParty, kPressFlags)) return false;
    // The table comes before the tutorial's start: whether the lesson can
    // be played depends on the makers the goods table gives.
    CreateGameSceneTableParty();
    if (!TableSprite) return false;
    CreateGameTeach();
    if (!TeachNode) {
        engine::log("PartySandbeach: the tutorial object was not created");
        return false;
    }
    ReadMenuFoodsPriceInit();
    CreateTableGoodsInit(BoolTeach);
    touchDispatcher();
    return true;
}

void PartySandbeach::CreateGameTeach() {
    TeachNode = TeachScene_0_Party::create();
    if (!TeachNode) return;
    // Set before AttachTeach because the lesson's RunStep refuses its acting steps while Kitchen
    // is null.
    TeachNode->Kitchen = this;
    AttachTeach(TeachNode);
}

// A locked maker kitchen counts as 0 makers. The lesson points at Maker[1] as well as Maker[0], so
// one maker is not enough; RunStep tests MakerNum for the same limit.
bool PartySandbeach::TeachPlayable() const {
    // The lesson's second customer takes the prefilled ice cream of maker 1.
    const int makers = KitchenBoolClear[kKitchenMakers] ? KitchenInfo[kKitchenMakers][SlotNum] : 0;
    if (makers >= 2) return true;
    engine::log("PartySandbeach: %d maker(s); the lesson needs two", makers);
    return false;
}

void PartySandbeach::ReadMenuFoodsPriceInit() {
    PriceDishTable(kDishFoods);
}

// ---- the walk -----------------------------------------------------------------------------

void PartySandbeach::WalkTouches(const std::vector<engine::Vec2>& points) {
    // Row order is the order of asking. Trash and bell come last, so a finished ice cream is
    // offered to a customer before the same tap can count towards throwing it away. The gate kinds
    // match those in the tutorial's gate table, while kUngated rows name none.
    static constexpr WalkRow<PartySandbeach> kRows[] = {
        {kGateCone, &PartySandbeach::AskConePile},
        {kGateStrawberry, &PartySandbeach::AskStrawberryPile},
        {kUngated, &PartySandbeach::AskBiscuitPile},
        {kUngated, &PartySandbeach::AskMangoPile},
        {kUngated, &PartySandbeach::AskWatermelonPile},
        {kUngated, &PartySandbeach::AskSausagePiles},
        {kUngated, &PartySandbeach::AskFruitPiles},
        {kUngated, &PartySandbeach::AskCoconut},
        {kUngated, &PartySandbeach::AskDrink},
        {kUngated, &PartySandbeach::AskSausagePlate},
        {kGateIceCream, &PartySandbeach::AskIceCream},
        {kGateTrashBell, &PartySandbeach::AskTrashOrBell},
    };
    Walk(this, kRows, points);
}

bool PartySandbeach::AskConePile(engine::Vec2 p) {
    // The flag is tested first, so a pile that is already held is not asked again and gives no
    // second cone.
    if (Pressed(kFlagConePile) || !ClickIceTouchFoods(kPileCone, kPileCone, p)) return false;
    Press(kFlagConePile);
    ClickTrueIceAddFoods(kPileCone, kPileCone);
    AddTeachStep();
    return true;
}

bool PartySandbeach::AskStrawberryPile(engine::Vec2 p) {
    if (!askToppingPile(1, p)) return false;
    AddTeachStep();
    return true;
}

bool PartySandbeach::AskBiscuitPile(engine::Vec2 p) {
    return askToppingPile(2, p);
}
bool PartySandbeach::AskMangoPile(engine::Vec2 p) {
    return askToppingPile(3, p);
}
bool PartySandbeach::AskWatermelonPile(engine::Vec2 p) {
    return askToppingPile(4, p);
}

// The topping's number serves as pile number, food number and offset from kFlagToppingPile, so the
// three numberings must stay in step. Returns true only when the pile took the touch, which is
// what lets AskStrawberryPile advance the lesson.
bool PartySandbeach::askToppingPile(int topping, engine::Vec2 p) {
    // One of these on the lesson's ice cream would turn it into a dish its
    // customer does not want.
    if (topping != kPileStrawberry && !TeachTouchStep(kGateOtherToppings)) return false;
    const int flag = kFlagToppingPile + topping;
    if (Pressed(flag) || !ClickIceTouchFoods(topping, topping, p)) return false;
    Press(flag);
    ClickTrueIceAddFoods(topping, topping);
    return true;
}

bool PartySandbeach::AskCoconut(engine::Vec2 p) {
    if (Pressed(kFlagCoconut) || ClickNeedPeoplKind(kItemCoconut, p) < 0) return false;
    // Greyed before a customer is looked for; ReleasePressed takes the grey off again, whether or
    // not the coconut was served.
    GameControl::SetGoodsColourGray(Pile[kPileCoconut].art, true);
    Press(kFlagCoconut);
    engine::Vec2 target;
    // With no taker the click sound plays and the answer is false, but the flag and the grey stay
    // until the release.
    if (!ServeDish(kDishCoconut, target)) {
        McAudio::playEffect(sound_effects::kClickFood);
        return false;
    }
    PeopleMoveFood(target, kItemCoconut, 0);
    return true;
}

bool PartySandbeach::AskIceCream(engine::Vec2 p) {
    for (int m = 0; m < MakerNum; ++m) {
        if (Pressed(kFlagIceCream + m) || !GameControl::BoolRectTouch(Maker[m].hit, p)) continue;
        // ClickNeedPeoplKind names the first ready maker under the point, or -1. Requiring the
        // same m drops makers that are not ready and keeps the flag, the dish and the emptied
        // maker the same one where hit areas overlap.
        if (ClickNeedPeoplKind(kItemIceCream, p) != m) continue;
        Press(kFlagIceCream + m);
        engine::Vec2 target;
        if (!ServeDish(GetFoodsMenuNeedId(kItemIceCream, m), target)) return false;
        PeopleMoveFood(target, kItemIceCream, m);
        CountServed(kAchievementIceCream);
        AddTeachStep();
        return true;
    }
    return false;
}

// The bell is asked only if the trash did not take the tap. During the lesson ClickDeleteFoodPlate
// refuses at once, so the tap goes straight to the bell. The answer is false even when one of them
// acted.
bool PartySandbeach::AskTrashOrBell(engine::Vec2 p) {
    if (!ClickDeleteFoodPlate(p)) ClickBellTouch(p);
    return false;
}

// Turns a flag back into its station by subtracting the first flag of its range, so the ranges
// must not overlap. Flags outside the pile and ice cream ranges, such as the sauces' 7 and 8, go
// to the stove and drinks side.
void PartySandbeach::ReleasePressed(int flag, engine::Vec2 point) {
    if (flag >= kFlagConePile && flag <= kFlagCoconut) {
        const int pile = flag - kFlagConePile;
        if (Pile[pile].art) GameControl::SetGoodsColourGray(Pile[pile].art, false);
    } else if (flag >= kFlagIceCream && flag < kFlagIceCream + kMakers) {
        GoodsTouchEndRunAct(point, kItemIceCream, flag - kFlagIceCream);
    } else {
        ReleaseStoveOrDrinks(flag, point);
    }
}

// ---- serving ------------------------------------------------------------------------------

int PartySandbeachLevel::ClickNeedPeoplKind(int kind, engine::Vec2 pos) {
    if (kind == kItemIceCream) {
        for (int m = 0; m < MakerNum; ++m) {
            const BeachMaker& maker = Maker[m];
            if (!maker.parts[0] || maker.state != kFoodGood || !maker.cone ||
                !GameControl::BoolRectTouch(maker.hit, pos))
                continue;
            McAnimation::ActFoodBtnDown(maker.cone, 1);
            return m;
        }
        return -1;
    }
    if (kind == kItemCoconut) {
        if (!pileHit(kPileCoconut, pos)) return -1;
        if (Pile[kPileCoconut].stock > 0) return 0;
        AutoReplenishmentFoods(kPileCoconut, kPileCoconut);
        return -1;
    }
    if (kind == kItemSausagePlate) return sausagePlateAt(pos);
    if (kind == kItemDrink) return drinkPlateAt(pos);
    return -1;
}

// Gives the dish number a customer would order, or -1 when the station holds nothing to serve. For
// a drink with only fruit 2 in the cup, the bits are 4, kDrinkIndex[4] is 2 and the dish is 21 + 2
// = 23.
int PartySandbeachLevel::GetFoodsMenuNeedId(int kind, int index) const {
    if (kind == kItemIceCream)
        return makerOk(index) && Maker[index].state == kFoodGood ? Maker[index].IceMenuId : -1;
    if (kind == kItemCoconut) return kDishCoconut;
    if (kind == kItemSausagePlate) return plateOk(index) ? Plate[index].PlateMenuId : -1;
    if (kind == kItemDrink) return DrinkIndex >= 0 ? kDrinkDish + DrinkIndex : -1;
    return -1;
}

void PartySandbeachLevel::PeopleMoveFood(engine::Vec2 target, int kind, int index) {
    if (kind == kItemIceCream && makerOk(index)) {
        // The flight goes first because it reads IceMenuId; IceDeleteFunc empties the maker after
        // it.
        FlyServed(GameFoodMenuMoveCom::PartySandbeachIceCream(Maker[index].IceMenuId), TableSprite,
                  kMakerPlaces[index].iceCream, kFlyStart, kFlyEnd, target);
        IceDeleteFunc(index);
    } else if (kind == kItemCoconut) {
        FlyServed(GameFoodMenuMoveCom::PartySandbeachCoco(), TableSprite,
                  kPileLooks[kPileCoconut].at, kFlyStart, kFlyEnd, target);
        DeleteCocoFoods();
    } else if (kind == kItemSausagePlate) {
        serveSausagePlate(target, index);
    } else if (kind == kItemDrink) {
        serveDrink(target);
    }
}

// Sends a held item back to its place on release. A maker without a cone has nothing to send back
// and is skipped.
void PartySandbeachLevel::GoodsTouchEndRunAct(engine::Vec2 pos, int kind, int index) {
    if (kind == kItemSausagePlate) return releaseSausagePlate(pos, index);
    if (kind == kItemDrink) return releaseDrinkPlate(pos);
    if (kind != kItemIceCream || !makerOk(index) || !Maker[index].cone) return;
    ParentGoodsTouchEndRunAct(pos, Maker[index].hit, Maker[index].cone,
                              kMakerPlaces[index].iceCream, 1);
}

// ---- trash and props -------------------------------------------------------------------

bool PartySandbeachLevel::ClickDeleteFoodPlate(engine::Vec2 pos) {
    if (BoolTeach) return false;
    for (int m = 0; m < MakerNum; ++m) {
        BeachMaker& maker = Maker[m];
        if ((maker.state != kFoodGood && maker.state != kFoodBad) ||
            !GameControl::BoolRectTouch(maker.hit, pos))
            continue;
        // Taps are counted per maker, and the ice cream goes only when VenueTrashTap agrees. The
        // tap is used up either way, so it does not reach the bell.
        if (VenueTrashTap(maker.trashCount, m)) IceDeleteFunc(m);
        return true;
    }
    return trashSausagePlate(pos) || trashDrink(pos);
}

// Only the ice elf has an effect here; its second argument is always 0, as the beach passes no
// station number.
void PartySandbeachLevel::PauseUsePropAct(int prop) {
    if (prop == kPropIceElf) UsePropIceAct(PropUseBuy, 0);
}

// Picks the follow-up by what the prop undid, a trashed or a thawed failure; other kinds are
// ignored.
void PartySandbeachLevel::OverUsePropId(int kind) {
    if (kind == kFailureTrashed)
        UseOverPropTrash();
    else if (kind == kFailureThawed)
        UseOverPropThaw();
}
