// The snowfield venue layer and its kitchen's serving side: creation, the
// touch walk, serving by item kind, the release of held items, the trash
// question, emptying an element and the level's prop and rescue hooks.
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace snow;

namespace {

// Picture scales for a served item: it leaves the table at kFlyStart and shrinks to kFlyEnd.
// Plates start from kPlateScale instead.
constexpr float kFlyStart = 1.f;
constexpr float kFlyEnd = 0.3f;

}  // namespace

// ---- creation -------------------------------------------------------------------------

PartySnowfield* PartySnowfield::create(GameScene* scene) {
    return engine::createObject<PartySnowfield>(scene);
}

// Builds in order of need and gives up with false at the first part that is missing: the venue
// base, the table sprite or the tutorial object. The tutorial object has to exist before
// CreateTableGoodsInit, which takes it as an argument, and the touch dispatcher comes after the
// goods are made.
bool PartySnowfield::init(GameScene* scene) {
    if (!InitVenue(scene, kParty, kPressFlags)) return false;
    CreateGameSceneTableParty();
    if (!TableSprite) return false;
    CreateGameTeach();
    if (!TeachNode) {
        engine::log("PartySnowfield: the tutorial object was not created");
        return false;
    }
    ReadMenuFoodsPriceInit();
    CreateTableGoodsInit(TeachNode);
    touchDispatcher();
    return true;
}

// Leaves TeachNode null when creation fails, which init turns into a failed venue. Kitchen is set
// before the node is attached, because RunStep refuses to act without it.
void PartySnowfield::CreateGameTeach() {
    TeachNode = TeachScene_1_Party::create();
    if (!TeachNode) return;
    TeachNode->Kitchen = this;
    AttachTeach(TeachNode);
    // The script's variant is the time of day at its start.
    if (TeachNode->Running()) TeachNode->BoolTeachDay = GameControl::TimeBoolDayNight();
}

void PartySnowfield::ReadMenuFoodsPriceInit() {
    PriceDishTable(kDishFoods);
}

// ---- the walk -----------------------------------------------------------------------------

void PartySnowfield::WalkTouches(const std::vector<engine::Vec2>& points) {
    // Pairs each question with the kind the tutorial's gate table can name. Main piles, flavours
    // and magic piles have a kind and a method each, so a step can admit one and not its
    // neighbour, while the ovens and the side vessels share one kind per group. The trash question
    // stands last, behind those that cook, plate or serve.
    static constexpr WalkRow<PartySnowfield> kRows[] = {
        {kGateMainPile, &PartySnowfield::AskMainPile0},
        {kGateMainPile + 1, &PartySnowfield::AskMainPile1},
        {kGateMainPile2, &PartySnowfield::AskMainPile2},
        {kGateRipeOven, &PartySnowfield::AskRipeOvens},
        {kGateFlavour, &PartySnowfield::AskFlavour0},
        {kGateFlavour + 1, &PartySnowfield::AskFlavour1},
        {kGateFlavour + 2, &PartySnowfield::AskFlavour2},
        {kGateSidePile, &PartySnowfield::AskSidePile},
        {kGateSideVessel, &PartySnowfield::AskSideVessels},
        {kGateMagic, &PartySnowfield::AskMagic0},
        {kGateMagic + 1, &PartySnowfield::AskMagic1},
        {kGateMagic + 2, &PartySnowfield::AskMagic2},
        {kUngated, &PartySnowfield::AskMatchPiles},
        {kUngated, &PartySnowfield::AskTableDish},
        {kUngated, &PartySnowfield::AskPlates},
        {kUngated, &PartySnowfield::AskMatchVessel},
        {kUngated, &PartySnowfield::AskTrash},
    };
    Walk(this, kRows, points);
}

// The shared test of the piles. The flag makes one hold count once: while it is pressed, further
// touches on the same pile get false. A pile that was not built has a null hit sprite and also
// gives false.
bool PartySnowfield::askPile(engine::Sprite* hitSprite, int flag, engine::Vec2 p) {
    if (Pressed(flag) || !hit(hitSprite, p)) return false;
    Press(flag);
    return true;
}

// The flag is the base plus the food number, which lets ReleasePressed find the pile again by
// subtraction.
bool PartySnowfield::askMainPile(int food, engine::Vec2 p) {
    if (!askPile(MainPileHit[food], kFlagMainPile + food, p)) return false;
    ClickMainFoodsOven(food);
    return true;
}

// Piles 0 and 1 move the tutorial on because its steps point at them: pile 0 for the first dish,
// then pile 0 by day or pile 1 by night for the second.
bool PartySnowfield::AskMainPile0(engine::Vec2 p) {
    if (!askMainPile(0, p)) return false;
    AddTeachStep();
    return true;
}
bool PartySnowfield::AskMainPile1(engine::Vec2 p) {
    if (!askMainPile(1, p)) return false;
    AddTeachStep();
    return true;
}
// No tutorial step points at this pile, so it moves nothing on.
bool PartySnowfield::AskMainPile2(engine::Vec2 p) {
    return askMainPile(2, p);
}

// Takes good food only; burnt food is left to ClickDeleteTrash. The loop does not stop at the
// first hit, and the answer is false even after food was taken, unlike that of the pile questions.
bool PartySnowfield::AskRipeOvens(engine::Vec2 p) {
    for (int i = 0; i < OvenNum; ++i) {
        if (Oven[i].OvenFoodState != kFoodGood || !hit(Oven[i].hit, p)) continue;
        OvenClickFoods(i);
        AddTeachStep();
    }
    return false;
}

// Moves the tutorial on for whichever flavour was pressed. Admitting the right one is the gate
// table's part, for example kGateFlavour + 2 at step 35 by day.
bool PartySnowfield::askFlavour(int flavour, engine::Vec2 p) {
    if (!askPile(FlavourPileHit[flavour], kFlagFlavourPile + flavour, p)) return false;
    ClickFlavourFoods(flavour);
    AddTeachStep();
    return true;
}
bool PartySnowfield::AskFlavour0(engine::Vec2 p) {
    return askFlavour(0, p);
}
bool PartySnowfield::AskFlavour1(engine::Vec2 p) {
    return askFlavour(1, p);
}
bool PartySnowfield::AskFlavour2(engine::Vec2 p) {
    return askFlavour(2, p);
}

// The pile stays grey while it is held, and ReleasePressed gives it its colour back. The answer is
// false even when the pile was pressed.
bool PartySnowfield::AskSidePile(engine::Vec2 p) {
    if (askPile(SidePileHit, kFlagSidePile, p)) {
        GameControl::SetGoodsColourGray(SidePile, true);
        ClickSideOrder();
    }
    return false;
}

// A vessel whose count is zero or less is passed over, so touching it neither uses a side nor
// moves the tutorial on. As with the ovens, the answer stays false.
bool PartySnowfield::AskSideVessels(engine::Vec2 p) {
    for (int k = 0; k < kSides; ++k) {
        if (SideVesselNum[k] <= 0 || !hit(VesselHit[k], p)) continue;
        SideClickFoods(k);
        AddTeachStep();
    }
    return false;
}

bool PartySnowfield::askMagic(int magic, engine::Vec2 p) {
    if (!askPile(MagicPileHit[magic], kFlagMagicPile + magic, p)) return false;
    ClickMagicFoods(magic);
    return true;
}
bool PartySnowfield::AskMagic0(engine::Vec2 p) {
    return askMagic(0, p);
}
bool PartySnowfield::AskMagic1(engine::Vec2 p) {
    return askMagic(1, p);
}
bool PartySnowfield::AskMagic2(engine::Vec2 p) {
    return askMagic(2, p);
}

// Presses at most one pile for each touch: the lowest-numbered one that is hit and not already
// held.
bool PartySnowfield::AskMatchPiles(engine::Vec2 p) {
    for (int k = 0; k < kGroup; ++k) {
        if (!askPile(MatchPileHit[k], kFlagMatchPile + k, p)) continue;
        ClickMatchFoods(k);
        return true;
    }
    return false;
}

// Called after a dish has left for a customer; moving a dish to a holding plate does not count.
void PartySnowfield::countServed() {
    CountServed(BoolDayTime ? kAchievementDay : kAchievementNight);
}

// Offers the dish to a customer first and tries to move it to a holding plate second. Only the
// first outcome moves the tutorial on and counts as served. If neither works the answer is false,
// and the dish stays on the table.
bool PartySnowfield::AskTableDish(engine::Vec2 p) {
    // The -1 covers both a touch beside the dish and an empty table, since TableDishId is itself
    // -1 when nothing lies there.
    if (ClickNeedPeoplKind(kItemTableDish, p) == -1 || Pressed(kFlagTableDish)) return false;
    McAnimation::ActFoodBtnDown(TableDish, 1);
    // Set before serving is tried, so a hold that found no taker does not ask again on its next
    // touch point.
    Press(kFlagTableDish);
    engine::Vec2 target;
    if (ServeDish(GetFoodsMenuNeedId(kItemTableDish, 0), target)) {
        PeopleMoveFood(target, kItemTableDish, TableDishId);
        AddTeachStep();
        countServed();
        return true;
    }
    if (!AddComFoodsPlateVessel()) return false;
    McAudio::playEffect(sound_effects::kClickFood);
    return true;
}

// Works through the plates until one is served. A plate nobody wants stays pressed and the loop
// goes on, so false means that no plate was served, not that none was touched.
bool PartySnowfield::AskPlates(engine::Vec2 p) {
    for (int j = 0; j < PlateNum; ++j) {
        if (!hit(PlateHit[j], p) || Pressed(kFlagPlate + j)) continue;
        if (PlateDish[j]) McAnimation::ActFoodBtnDown(PlateDish[j], kPlateScale);
        Press(kFlagPlate + j);
        engine::Vec2 target;
        // An empty plate gets this far too, and asks with the dish id -1.
        if (!ServeDish(GetFoodsMenuNeedId(kItemPlate, j), target)) continue;
        PeopleMoveFood(target, kItemPlate, j);
        countServed();
        return true;
    }
    return false;
}

// Unlike the table dish, this one has no holding plate to fall back on. When nobody takes it, the
// vessel stays pressed, the click sounds and the answer is false.
bool PartySnowfield::AskMatchVessel(engine::Vec2 p) {
    if (!hit(MatchVesselHit, p) || Pressed(kFlagMatchVessel)) return false;
    McAnimation::ActFoodBtnDown(MatchVessel, 1);
    Press(kFlagMatchVessel);
    engine::Vec2 target;
    if (ServeDish(MatchDishId, target)) {
        PeopleMoveFood(target, kItemMatchVessel, 0);
        countServed();
        return true;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    return false;
}

// The answer of ClickDeleteTrash is dropped on purpose here: the question reports false whether or
// not something was tapped.
bool PartySnowfield::AskTrash(engine::Vec2 p) {
    ClickDeleteTrash(p);
    return false;
}

// Undoes what a press showed, working out the element from its flag: kFlagMainPile + 2 gives
// MainPile[2]. Piles get their colour back, while dishes and the match vessel run their touch-end
// action. A new group of flags needs its own range here, or its elements would stay as the press
// left them.
void PartySnowfield::ReleasePressed(int flag, engine::Vec2 point) {
    auto ungrey = [](engine::Sprite* pile) {
        if (pile) GameControl::SetGoodsColourGray(pile, false);
    };
    if (flag >= kFlagMainPile && flag < kFlagMainPile + kGroup)
        ungrey(MainPile[flag - kFlagMainPile]);
    else if (flag >= kFlagFlavourPile && flag < kFlagFlavourPile + kGroup)
        ungrey(FlavourPile[flag - kFlagFlavourPile]);
    else if (flag == kFlagSidePile)
        ungrey(SidePile);
    else if (flag >= kFlagMagicPile && flag < kFlagMagicPile + kGroup)
        ungrey(MagicPile[flag - kFlagMagicPile]);
    else if (flag >= kFlagMatchPile && flag < kFlagMatchPile + kGroup)
        ungrey(MatchPile[flag - kFlagMatchPile]);
    else if (flag == kFlagMatchVessel || flag == kFlagTableDish)
        GoodsTouchEndRunAct(point, flag, 0);
    else if (flag >= kFlagPlate && flag < kFlagPlate + kPlates)
        GoodsTouchEndRunAct(point, flag, flag - kFlagPlate);
}

// ---- serving ------------------------------------------------------------------------------

bool PartySnowfieldLevel::hit(engine::Sprite* sprite, engine::Vec2 pos) {
    // The null check lets callers ask about parts that were never built, which then simply take no
    // touches.
    return sprite && GameControl::BoolRectTouch(sprite, pos);
}

// Answers for the table dish alone. The result is a dish id, with -1 for another kind, a miss or
// an empty table.
int PartySnowfieldLevel::ClickNeedPeoplKind(int kind, engine::Vec2 pos) const {
    if (kind != kItemTableDish || !hit(TableDishHit, pos)) return -1;
    return TableDishId;
}

// Plates are checked against PlateNum, the number in use. An index outside it gives -1, the same
// answer as an empty plate.
int PartySnowfieldLevel::GetFoodsMenuNeedId(int kind, int index) const {
    if (kind == kItemTableDish) return TableDishId;
    if (kind == kItemPlate && index >= 0 && index < PlateNum) return PlateDishId[index];
    return -1;
}

// Sends a picture of the item to the target and then empties its place. The order matters: the
// picture is made from the dish id, which emptying sets to -1. The kind is one of the kItem
// values, not a press flag or a kEmpty value. An item without a dish does nothing.
void PartySnowfieldLevel::PeopleMoveFood(engine::Vec2 target, int kind, int index) {
    if (kind == kItemMatchVessel && MatchDishId >= 0) {
        FlyServed(GameFoodMenuMoveCom::PartySnowfieldDessert(MatchDishId), TableSprite,
                  kMatchVessel, kFlyStart, kFlyEnd, target);
        TrashDeleteGoods(kEmptyMatchVessel, 0);
    } else if (kind == kItemTableDish && TableDishId >= 0) {
        FlyServed(GameFoodMenuMoveCom::PartySnowfieldMainFoods(TableDishId), TableSprite,
                  kTableDish, kFlyStart, kFlyEnd, target);
        TrashDeleteGoods(kEmptyTableDish, 0);
    } else if (kind == kItemPlate && index >= 0 && index < PlateNum && PlateDishId[index] >= 0) {
        // The flight starts at the plate's own scale, so the picture does not jump in size as it
        // leaves.
        FlyServed(GameFoodMenuMoveCom::PartySnowfieldMainFoods(PlateDishId[index]), TableSprite,
                  kPlatePlaces[index], kPlateScale, kFlyEnd, target);
        TrashDeleteGoods(kEmptyPlate, index);
    }
}

// Here the kind is a press flag. The pictures are checked for null because a dish served during
// the hold is already gone at release, and there is nothing left to animate.
void PartySnowfieldLevel::GoodsTouchEndRunAct(engine::Vec2 pos, int kind, int index) {
    if (kind == kFlagMatchVessel && MatchVessel)
        ParentGoodsTouchEndRunAct(pos, MatchVesselHit, MatchVessel, kMatchVessel, 1);
    else if (kind == kFlagTableDish && TableDish)
        ParentGoodsTouchEndRunAct(pos, TableDishHit, TableDish, kTableDish, 1);
    else if (kind >= kFlagPlate && kind < kFlagPlate + kPlates && index >= 0 && index < PlateNum &&
             PlateDish[index])
        ParentGoodsTouchEndRunAct(pos, PlateHit[index], PlateDish[index], kPlatePlaces[index],
                                  kPlateScale);
}

// ---- trash --------------------------------------------------------------------------------

bool PartySnowfieldLevel::ClickDeleteTrash(engine::Vec2 pos) {
    // Nothing can be thrown away during the tutorial, whose steps count on the food staying where
    // it is.
    if (BoolTeach) return false;
    for (int i = 0; i < OvenNum; ++i) {
        SnowOven& oven = Oven[i];
        // Only finished or burnt food can be thrown away; a tap on an oven in another state falls
        // through to the elements below.
        if ((oven.OvenFoodState != kFoodGood && oven.OvenFoodState != kFoodBad) ||
            !hit(oven.hit, pos))
            continue;
        // VenueTrashTap decides from the element's own counter and slot number whether this tap
        // empties it. The tap is used up either way, so one touch works on one element only.
        if (VenueTrashTap(oven.trashCount, i)) TrashDeleteGoods(kEmptyOven, i);
        return true;
    }
    if ((SideOrderState == 1 || SideOrderState == 2) && hit(SidePileHit, pos)) {
        if (VenueTrashTap(SideTrashCount, kSlotSideOrder)) TrashDeleteGoods(kEmptySideOrder, 0);
        return true;
    }
    if (MatchDishId >= 0 && hit(MatchVesselHit, pos)) {
        if (VenueTrashTap(MatchTrashCount, kSlotMatchVessel))
            TrashDeleteGoods(kEmptyMatchVessel, 0);
        return true;
    }
    for (int k = 0; k < kSides; ++k) {
        // The test on the id comes first, so an empty place does not take the tap from the dishes
        // asked after it.
        if (TableMaterialId[k] < 0 || !hit(TablePlaceHit[k], pos)) continue;
        if (VenueTrashTap(TableTrashCount[k], kSlotTablePlace + k))
            TrashDeleteGoods(kEmptyTablePlace, k);
        return true;
    }
    if (TableDishId >= 0 && hit(TableDishHit, pos)) {
        if (VenueTrashTap(TableDishTrashCount, kSlotTableDish))
            TrashDeleteGoods(kEmptyTableDish, 0);
        return true;
    }
    for (int j = 0; j < PlateNum; ++j) {
        if (PlateDishId[j] < 0 || !hit(PlateHit[j], pos)) continue;
        if (VenueTrashTap(PlateTrashCount[j], kSlotPlate + j)) TrashDeleteGoods(kEmptyPlate, j);
        return true;
    }
    return true;
}

// The one way to empty an element, shared by serving, trash taps and the rescues. The index
// matters for ovens, table places and plates; the single elements ignore it. An unknown kind is
// logged and changes nothing.
void PartySnowfieldLevel::TrashDeleteGoods(int kind, int index) {
    switch (kind) {
        case kEmptyOven: emptyOven(index); break;
        case kEmptySideOrder: emptySideOrder(); break;
        case kEmptyMatchVessel: emptyMatchVessel(); break;
        case kEmptyTablePlace: emptyTablePlace(index); break;
        case kEmptyTableDish: emptyTableDish(); break;
        case kEmptyPlate: emptyPlate(index); break;
        default: engine::log("PartySnowfield: no element of kind %d to empty", kind);
    }
}

// Clears the contents and their logos but keeps the vessel's own sprite, which goes on standing on
// the table.
void PartySnowfieldLevel::emptyMatchVessel() {
    for (int& food : MatchFoodId) food = -1;
    MatchDishId = -1;
    for (engine::Sprite*& logo : MatchLogo) {
        if (logo) logo->removeFromParent();
        // The pointer is cleared once the logo is off its parent, so a later emptying does not
        // touch a sprite that may be gone.
        logo = nullptr;
    }
}

// The range is checked because the index comes straight from the caller of TrashDeleteGoods.
void PartySnowfieldLevel::emptyTablePlace(int place) {
    if (place < 0 || place >= kSides) return;
    TableMaterialId[place] = -1;
    if (TableMaterial[place]) TableMaterial[place]->removeFromParent();
    TableMaterial[place] = nullptr;
}

void PartySnowfieldLevel::emptyTableDish() {
    // The stone is only hidden, so it can be shown again, while the dish picture is removed for
    // good.
    if (TableStone) TableStone->setVisible(false);
    TableDishId = -1;
    if (TableDish) TableDish->removeFromParent();
    TableDish = nullptr;
}

// Plates beyond PlateNum are ignored. Setting the id to -1 is what marks the plate as free.
void PartySnowfieldLevel::emptyPlate(int plate) {
    if (plate < 0 || plate >= PlateNum) return;
    PlateDishId[plate] = -1;
    if (PlateDish[plate]) PlateDish[plate]->removeFromParent();
    PlateDish[plate] = nullptr;
}

// ---- props and rescues ------------------------------------------------------------------

void PartySnowfieldLevel::PauseUsePropAct(int prop) {
    if (prop == kPropIceElf) UsePropIceAct(PropUseBuy, 0);
}

// Drives the ice elves through their phases. Buying places an elf at all ovens in use and at the
// side order, and ignores the index. The other phases concern one elf, chosen by oven number or by
// kElfSideOrder.
void PartySnowfieldLevel::UsePropIceAct(EnumPropUseId phase, int index) {
    if (phase == PropUseBuy) {
        // Takes the pointer by reference, so the old elf is removed and the member then holds the
        // new one; buying twice does not leave two elves in one place.
        auto replace = [this, phase](engine::Node*& elf, engine::Vec2 at) {
            if (elf) elf->removeFromParent();
            elf = CreatePropIceAct(true, at, kElfScale, phase);
        };
        for (int i = 0; i < OvenNum; ++i) replace(Oven[i].elf, kOvenPlaces[i].elf);
        // Without a side pile there is nothing for this elf to guard, so none is made.
        if (SidePile) replace(SideElf, kSideElf);
        return;
    }
    // Points at the member and not at the elf, because the start phase has to store a new elf
    // there. An index that fits neither case leaves it null and ends the call.
    engine::Node** elf = index == kElfSideOrder ? &SideElf
                         : ovenOk(index)        ? &Oven[index].elf
                                                : nullptr;
    if (!elf) return;
    if (phase == PropUseStart) {
        *elf = CreatePropIceAct(true, index == kElfSideOrder ? kSideElf : kOvenPlaces[index].elf,
                                kElfScale, phase);
        return;
    }
    // Later phases act on an elf that is already there; a place without one is left alone.
    if (*elf) PropIceAct(*elf, phase);
}

// The buff is given whatever the kind. A trashed failure then clears burnt food only, while a
// thawed one also sets good food cooking again.
void PartySnowfieldLevel::OverUsePropId(int kind) {
    AddPetProBuff();
    if (kind == kFailureTrashed) {
        for (int i = 0; i < OvenNum; ++i)
            if (Oven[i].OvenFoodState == kFoodBad) IceDeleteFunc(i);
        if (SideOrderState == kFoodBad) IceDeleteFunc(kElfSideOrder);
    } else if (kind == kFailureThawed) {
        UseOverPropThaw();
    }
}

// Burnt food is thrown away and good food is put back to be cooked again, both in the ovens and in
// the side order. Food in other states is left alone.
void PartySnowfieldLevel::UseOverPropThaw() {
    for (int i = 0; i < OvenNum; ++i) {
        // State and food are copied first, because IceDeleteFunc empties the oven before the food
        // is put back into it.
        const int state = Oven[i].OvenFoodState;
        const int food = Oven[i].OvenFoodId;
        if (state == kFoodBad) {
            IceDeleteFunc(i);
        } else if (state == kFoodGood) {
            IceDeleteFunc(i);
            Oven[i].OvenFoodId = food;
            OvenFoodsPropScorch(i);
        }
    }
    // Copied before the side order is emptied, for the same reason as the oven's food.
    const int side = SideOrderSideId;
    if (SideOrderState == kFoodGood) {
        IceDeleteFunc(kElfSideOrder);
        // Set back to unripe before the foods are created again, so that the order starts over
        // instead of counting as done.
        SideOrderState = kFoodUnripe;
        SideOrderCreateFoods(side);
    } else if (SideOrderState == kFoodBad) {
        IceDeleteFunc(kElfSideOrder);
    }
}

// Turns an elf index into the matching kind for TrashDeleteGoods. An index that is neither the
// side order nor a valid oven does nothing.
void PartySnowfieldLevel::IceDeleteFunc(int index) {
    if (index == kElfSideOrder)
        TrashDeleteGoods(kEmptySideOrder, 0);
    else if (ovenOk(index))
        TrashDeleteGoods(kEmptyOven, index);
}
