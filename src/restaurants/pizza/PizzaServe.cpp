// The pizza kitchen: the serving plate, the refill items, drinks, serving,
// trash taps and the props.
#include <algorithm>
#include <string>
#include <utility>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace pizza;

namespace {
// Runs the serving half of the kitchen: stock items, plate, cup, and the ways food leaves them.
// The build methods set up sprites, hit areas and full stocks for unlocked foods. Taps then move
// portions onto PlateSlice and its topping marks, or into the cup in hand, and work out a dish id
// from them. PeopleMoveFood needs that id to fly the dish to a customer, after which the plate or
// cup is emptied. Portions of refill items go through itemTaken, which starts or asks for a refill
// at zero, and later callbacks bring stock and table cups back.
constexpr int kBarGreen = 0;
constexpr int kZBar = 20;
constexpr int kZOnTable = 19;
constexpr int kZMarker = 30;
constexpr int kRescueScorch = 1;
constexpr int kRescueTrash = 2;

std::string Num(const char* stem, int n) {
    return std::string(stem) + std::to_string(n) + ".png";
}
// Joins two numbers into a picture name: stem "Id_" with 2 and 1 gives "Id_2_1.png".
std::string Num2(const char* stem, int a, int b) {
    return std::string(stem) + std::to_string(a) + "_" + std::to_string(b) + ".png";
}

// The bar is raised to kZBar just when it already has a parent, as the order set here counts among
// the parent's children. The result may be null and is stored as it is.
engine::Node* BarAt(GameSceneCommon* kitchen, engine::Vec2 at) {
    engine::Node* bar = kitchen->CrateProBarNode(at);
    if (bar && bar->getParent()) bar->setLocalZOrder(kZBar);
    return bar;
}

}  // namespace

// ---- building -----------------------------------------------------------------------

void Level_9_Pizza::buildPlate() {
    PlateSprite = Visual("PizzaFoods/Smash/Plate_Node.png", TableSprite, kZOnTable, kPlate);
    PlateHit = Hit(TableSprite, kPlateHit, kPlateHitScale);
}

// Sets up the refill markers for the whole item range, then chili and shrimp if their foods are
// unlocked. A locked one keeps a null ItemSprite, which ReplenishFoodsFillUp takes as a reason to
// do nothing.
void Level_9_Pizza::buildItems() {
    for (int a = 0; a < kItems; ++a) {
        // Markers start hidden; ReplenishFoods shows one when its item runs out and no automatic
        // refill takes over.
        ItemMarker[a] =
            GameControl::CreateSprite("GameScene/CommonRes/RepleniNode.png", TableSprite, kZMarker,
                                      PizzaReplenishItem[a].marker, 1.f, {0.5f, 0.5f});
        if (!ItemMarker[a]) continue;
        Visual(Num("ReplenFoods/Re_Logo_", a), ItemMarker[a], 2, kMarkerLogo, kMarkerLogoScale);
        ItemMarker[a]->setVisible(false);
    }
    if (FoodBoolClear[kFoodChili]) {
        engine::Sprite* vessel =
            Visual("PizzaFoods/Smash/ChiliNode/Chili_Vessel.png", TableSprite, 9, kChiliVessel);
        ItemSprite[kItemChili] = vessel;
        if (vessel) {
            ItemContent[kItemChili] =
                Visual("PizzaFoods/Smash/ChiliNode/Chili_5.png", vessel, 10, kChiliContent);
            // The logos sit at orders 2 + l, below the content at 10. Their index matters:
            // itemTaken hides logo number "left" as the stock drops.
            for (int l = 0; l < kChiliLogos; ++l)
                ChiliLogo[l] = Visual(Num("PizzaFoods/Smash/ChiliNode/Chili_Logo_", l), vessel,
                                      2 + l, kChiliLogo);
        }
        ItemHit[kItemChili] = Hit(TableSprite, kChiliHit, kChiliHitScale);
        ClearGoodsParticle(ItemHit[kItemChili], kFoodChili, {0, 0});
        ReplenishStock[kItemChili] = ItemFull[kItemChili];
        ItemBar[kItemChili] = BarAt(this, PizzaReplenishItem[kItemChili].bar);
    }
    if (FoodBoolClear[kFoodShrimp]) {
        engine::Sprite* pile =
            Visual("PizzaFoods/Smash/Shrimp_Pile.png", TableSprite, kZOnTable, kShrimpPile);
        ItemSprite[kItemShrimp] = pile;
        // Piece i stands for portion i + 1, so the pile shows the stock. ItemFull is the loop
        // bound, so it must stay within the rows of kShrimpPieces and the width of StockPiece. Row
        // 0 of StockPiece is shrimp, row 1 cups.
        for (int i = 0; pile && i < ItemFull[kItemShrimp]; ++i) {
            const Piece& p = kShrimpPieces[i];
            engine::Sprite* piece =
                Visual("PizzaFoods/Smash/Plate_Shrimp_Pile.png", pile, kZOnTable + i, p.at);
            if (piece) {
                piece->setScaleX(p.scale.width);
                piece->setScaleY(p.scale.height);
                piece->setRotation(p.rotation);
            }
            StockPiece[0][i] = piece;
        }
        ItemHit[kItemShrimp] = Hit(TableSprite, kShrimpHit, kShrimpHitScale);
        ClearGoodsParticle(ItemHit[kItemShrimp], kFoodShrimp, {0, 0});
        ReplenishStock[kItemShrimp] = ItemFull[kItemShrimp];
        ItemBar[kItemShrimp] = BarAt(this, PizzaReplenishItem[kItemShrimp].bar);
    }
}

// Three layers of drink objects are built: a shared pile of spare cups, one ready cup per unlocked
// kind, and the dust jars. The pile and the serving area depend on the first cup kind being
// unlocked.
void Level_9_Pizza::buildDrinks() {
    if (FoodBoolClear[kFoodCup0]) {
        engine::Sprite* pile =
            Visual("GoodsTouch/GoodsPile.png", TableSprite, kZOnTable, kCupStock);
        ItemSprite[kItemCups] = pile;
        for (int i = 0; pile && i < ItemFull[kItemCups]; ++i) {
            const StockCup& c = kStockCups[i];
            engine::Sprite* cup =
                Visual(Num("Drinks/Cup_Node_", c.kind), pile, kZOnTable + i, c.at, kStockCupScale);
            if (cup) Cover(Num("Drinks/Cup_Top_", c.kind), cup, 10);
            StockPiece[1][i] = cup;
        }
        ItemHit[kItemCups] = Hit(TableSprite, kCupStockHit, kCupStockHitScale);
        ClearGoodsParticle(ItemHit[kItemCups], kFoodCup0, {0, 0});
        ReplenishStock[kItemCups] = ItemFull[kItemCups];
        ItemBar[kItemCups] = BarAt(this, PizzaReplenishItem[kItemCups].bar);
        ServingCupHit = Hit(TableSprite, kServingCupHit, kServingCupHitScale);
    }
    for (int k = 0; k < kKinds; ++k) {
        if (!FoodBoolClear[kFoodCup0 + k]) continue;
        const TableCupRow& row = kTableCups[k];
        TableCup[k] =
            Visual(Num("Drinks/Cup_Node_", k), TableSprite, kZOnTable, row.picture, kTableCupScale);
        if (TableCup[k]) Cover(Num("Drinks/Cup_Top_", k), TableCup[k], 10);
        TableCupHit[k] = Hit(TableSprite, row.hit, kTableCupHitScale);
        // Kind 0 is skipped because its food id was already handed over with the cup pile above.
        if (k > 0) ClearGoodsParticle(TableCupHit[k], kFoodCup0 + k, {0, 0});
        CupBar[k] = BarAt(this, row.bar);
        // A kind starts with its cup ready: CupOnTable true and CupState 1. Later CupState is -1
        // when the cup has been taken and 0 while a new one is on its way.
        CupOnTable[k] = true;
        CupState[k] = 1;
    }
    for (int d = 0; d < kKinds; ++d) {
        // Dust jars are the last refill items, so jar d has item number kItemDust0 + d. The item
        // number, not d, goes into the picture name.
        const int a = kItemDust0 + d;
        engine::Sprite* node =
            Visual("Drinks/DrinksDust/Dust_Node.png", TableSprite, 8, kDustNodes[d]);
        ItemSprite[a] = node;
        // A locked jar still stands on the table, but with a lid picture and without hit area,
        // content or stock.
        if (!FoodBoolClear[kFoodDust0 + d]) {
            if (node) Cover("Drinks/DrinksDust/Dust_Top.png", node, 5);
            continue;
        }
        if (node)
            ItemContent[a] =
                Visual(Num2("Drinks/DrinksDust/Dust_", a, kFullPicture), node, 5, kDustContent);
        ItemHit[a] = Hit(TableSprite, kDustHits[d], kDustHitScale);
        ClearGoodsParticle(ItemHit[a], kFoodDust0 + d, {0, 0});
        ReplenishStock[a] = ItemFull[a];
        ItemBar[a] = BarAt(this, PizzaReplenishItem[a].bar);
    }
}

// ---- the serving plate --------------------------------------------------------------

void Level_9_Pizza::ClickAddPizzaFoods(int k) {
    if (k < 0 || k >= kKinds) return;
    GameControl::SetGoodsColourGray(VesselSprite[k], true);
    int from = -1;
    for (int i = SliceNum[k] - 1; i >= 0 && from < 0; --i)
        if (VesselSlotFull[k][i]) from = i;
    if (from < 0) return;
    McAudio::playEffect(sound_effects::kClickFood);
    int slot = -1;
    // A negative entry means a free slot. With PlateSlice {0, -1, -1}, a slice of kind 2 lands in
    // slot 1. When no slot is free the plate shakes and the vessel keeps its slice, since nothing
    // has been changed yet.
    for (int s = 0; s < kPlateSlots && slot < 0; ++s)
        if (PlateSlice[s] < 0) slot = s;
    if (slot < 0) {
        ShakeMainPlate(kShakePlate);
        return;
    }
    PlateSlice[slot] = k;
    // The picture depends on the slot as well as on the kind, so the same slice can be drawn
    // differently by position.
    const PlateSliceSlot& at = kPlateSliceSlots[slot];
    if (PlateSprite)
        Visual(Num2("PizzaFoods/Smash/Id_", k, at.picture), PlateSprite, at.z, at.at,
               kPlateSliceScale);
    VesselSlotFull[k][from] = false;
    if (VesselSlice[k][from]) VesselSlice[k][from]->removeFromParent();
    VesselSlice[k][from] = nullptr;
    McAnimation::PutInVesselAct(PlateSprite, kPlate, 1.f);
    // The dish id must be worked out after PlateSlice has changed, or it would describe the plate
    // before this slice.
    PizzaMenuSetSign();
    teachStep();
}

// Puts one topping on the plate. The marks PlateChili and PlateShrimp are -1 for absent and 0 for
// present, so a second portion of the same topping is refused with a shake and costs no stock.
void Level_9_Pizza::ClickAddPizzaChilliShrimp(int item) {
    if (item != kItemChili && item != kItemShrimp) return;
    GameControl::SetGoodsColourGray(ItemSprite[item], true);
    // An empty item turns the tap into a refill request; ReplenishFoodsFillUp ignores it if a
    // refill is already running.
    if (ReplenishStock[item] < 1) {
        ReplenishFoodsFillUp(item);
        return;
    }
    int& mark = item == kItemChili ? PlateChili : PlateShrimp;
    if (mark == 0) {
        ShakeMainPlate(kShakePlate);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    mark = 0;
    if (item == kItemChili) {
        if (PlateSprite) Visual("PizzaFoods/Smash/Plate_Chili.png", PlateSprite, 3, kPlateChili);
    } else if (PlateSprite) {
        Visual("PizzaFoods/Smash/Plate_Shrimp.png", PlateSprite, 8, kPlateShrimp,
               kPlateShrimpScale);
    }
    // Stock is charged after the refusals above. This call may also start a refill if it was the
    // last portion.
    itemTaken(item);
    McAnimation::PutInVesselAct(PlateSprite, kPlate, 1.f);
    PizzaMenuSetSign();
}

// Finds the menu dish that equals the plate's contents. Slices are sorted so that the order of
// placing does not matter: PlateSlice {2, 0, -1} becomes row {0, 2, -1} followed by the two
// topping marks. PizzaPlateInfo rows therefore need ascending slices, with -1 in unused places.
void Level_9_Pizza::PizzaMenuSetSign() {
    int slices[kPlateSlots];
    int n = 0;
    for (int s : PlateSlice)
        if (s >= 0) slices[n++] = s;
    // Toppings without a slice make no dish. Their marks stay, and the lookup takes them in once a
    // slice is added.
    if (n == 0) return;
    // At most three slices: sorted in place (std::sort of so few trips
    // GCC's optimised bounds warning).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && slices[j - 1] > slices[j]; --j)
            std::swap(slices[j - 1], slices[j]);
    pizzaplates::PlateInfo row = {-1, -1, -1, PlateChili, PlateShrimp};
    for (int i = 0; i < n; ++i) row[i] = slices[i];
    for (int id = 0; id < pizzaplates::kPlateCount; ++id)
        if (PizzaPlateInfo[id] == row) {
            PlateDishId = id;
            return;
        }
}

// Resets contents and dish id together with the pictures. The id has to go too, because
// PeopleMoveFood serves whenever it is not negative.
void Level_9_Pizza::emptyPlate() {
    for (int& s : PlateSlice) s = -1;
    PlateChili = PlateShrimp = PlateDishId = -1;
    if (PlateSprite) PlateSprite->removeAllChildren();
}

// ---- refill items -------------------------------------------------------------------

int Level_9_Pizza::StockPicture(int item, int left) const {
    if (left >= ItemFull[item]) return kFullPicture;
    const int row = std::clamp(RepairLevel[item], 0, 2);
    return left >= 1 && left <= 4 ? PizzaStockPicture[row][left] : kFullPicture;
}

void Level_9_Pizza::showContent(int item, int picture) {
    engine::Sprite* content = ItemContent[item];
    if (!content) return;
    content->setVisible(true);
    content->setSpriteFrame(Frame(item == kItemChili
                                      ? Num("PizzaFoods/Smash/ChiliNode/Chili_", picture)
                                      : Num2("Drinks/DrinksDust/Dust_", item, picture)));
}

// One portion of an item taken: its stock, pictures and pieces follow.
void Level_9_Pizza::itemTaken(int item) {
    // Lowering first makes "left" both the new stock and the index of the piece that goes. With 4
    // in stock, left is 3 and piece 3, the last one, is hidden.
    const int left = --ReplenishStock[item];
    if (item == kItemChili) {
        if (left > 0) showContent(item, StockPicture(item, left));
        if (left >= 0 && left < kChiliLogos && ChiliLogo[left]) ChiliLogo[left]->setVisible(false);
    } else if (item >= kItemDust0) {
        if (left > 0) showContent(item, StockPicture(item, left));
    } else if (left >= 0 && left < kStockPieces) {
        engine::Sprite* piece = StockPiece[item == kItemShrimp ? 0 : 1][left];
        if (piece) piece->setVisible(false);
    }
    // Reaching zero hides the content and passes to the refill logic, so callers need not check
    // for an empty item themselves.
    if (left > 0) return;
    if (ItemContent[item]) ItemContent[item]->setVisible(false);
    ReplenishFoodsNull(item);
}

// Marks an item as empty. State -1 has to be set before the refill call, because
// ReplenishFoodsFillUp returns at once in other states. Without automatic refills the marker is
// shown and the item waits for a tap.
void Level_9_Pizza::ReplenishFoodsNull(int item) {
    ReplenishState[item] = -1;
    if (AutoCutOn())
        ReplenishFoodsFillUp(item);
    else
        ReplenishFoods(item, true);
}

void Level_9_Pizza::ReplenishFoods(int item, bool show) {
    engine::Sprite* marker = ItemMarker[item];
    if (!marker) return;
    marker->stopAllActions();
    // The bobbing uses relative moves, so a marker stopped halfway would be off its place. Putting
    // it back before each new start keeps it from drifting.
    marker->setPosition(PizzaReplenishItem[item].marker);
    marker->setVisible(show);
    if (!show) return;
    marker->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kMarkerBobSeconds, {0, kMarkerBob}),
                                 engine::MoveBy::create(kMarkerBobSeconds, {0, -kMarkerBob}))));
}

// Starts a timed refill. ReplenishState goes from -1 (empty) to 0 (running), and ReplenishComplete
// sets it to 1, so repeated taps cannot start a second timer.
void Level_9_Pizza::ReplenishFoodsFillUp(int item) {
    if (item < 0 || item >= kItems || ReplenishState[item] != -1 || !ItemSprite[item]) return;
    ReplenishState[item] = 0;
    ReplenishFoods(item, false);
    const int kitchen = kKitchenItem0 + item;
    const int seconds = KitchenInfo[kitchen][DataReadGame::SlotMakeTime];
    ClearBar(ItemBar[item]);
    CreateProgressTimer(kBarGreen, ItemBar[item], seconds, kItemBarScale);
    // The stock comes back through this callback, kRipeDelay after the bar's time, and it is tied
    // to the item's sprite. That is why a missing sprite is ruled out above.
    later(ItemSprite[item], seconds + kRipeDelay,
          [this, item, kitchen] { ReplenishComplete(item, kitchen); });
}

// Ends a refill: clears the bar, shows the full picture or the hidden pieces again, and restores
// the stock.
void Level_9_Pizza::ReplenishComplete(int item, int /*kitchen*/) {
    McAudio::playEffect(sound_effects::kGetKey);
    ClearBar(ItemBar[item]);
    ReplenishState[item] = 1;
    if (item == kItemChili) {
        showContent(item, kFullPicture);
        for (engine::Sprite* logo : ChiliLogo)
            if (logo) logo->setVisible(true);
    } else if (item >= kItemDust0) {
        showContent(item, kFullPicture);
    } else {
        for (int i = 0; i < ItemFull[item]; ++i)
            if (engine::Sprite* piece = StockPiece[item == kItemShrimp ? 0 : 1][i])
                piece->setVisible(true);
    }
    if (ItemSprite[item])
        McAnimation::PutInVesselAct(ItemSprite[item], ItemSprite[item]->getPosition(), 1.f);
    // Cup kinds that ran out while the pile was empty are delivered after a short wait. By then
    // the stock set at the end of this method is in place.
    if (item == kItemCups)
        later(ItemSprite[item], kDeliveryAfterRefill, [this] {
            // Stock is tested for each kind because a delivery uses one cup: with 2 cups and 3
            // bare places, two are served. State 0 is left out since that cup is already on its
            // way.
            for (int k = 0; k < kKinds; ++k)
                if (FoodBoolClear[kFoodCup0 + k] && ReplenishStock[kItemCups] > 0 &&
                    CupState[k] != 0 && !CupOnTable[k])
                    DrinksAutoShipments(k);
        });
    ReplenishStock[item] = ItemFull[item];
}

// ---- drinks -------------------------------------------------------------------------

void Level_9_Pizza::ClickAddTableDrinks(int k) {
    if (k < 0 || k >= kKinds || !CupOnTable[k]) return;
    GameControl::SetGoodsColourGray(TableCup[k], true);
    if (CupInHand) {
        ShakeMainPlate(kShakeCup);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    CupInHand = true;
    CupKind = k;
    const Vec2 spot = kTableCups[k].serving;
    ServingCup = Visual(Num("Drinks/Cup_Node_", k), TableSprite, kZOnTable, spot, kServingCupScale);
    if (ServingCup) {
        Cover(Num("Drinks/Cup_Top_", k), ServingCup, 10);
        McAnimation::PutInVesselAct(ServingCup, spot, kServingCupScale);
    }
    CupOnTable[k] = false;
    if (TableCup[k]) {
        // The grey tint is removed before hiding, so the same sprite is not still grey when
        // DrinksReplenishTable shows it again.
        GameControl::SetGoodsColourGray(TableCup[k], false);
        TableCup[k]->setVisible(false);
    }
    // Set before the delivery call, which changes it to 0. If the pile is empty it stays -1, and
    // the next cup refill picks this kind up.
    CupState[k] = -1;
    if (ReplenishStock[kItemCups] >= 1) DrinksAutoShipments(k);
}

// Takes a cup from the pile at the start of the delivery, not on arrival, so two kinds cannot
// claim the same last cup.
void Level_9_Pizza::DrinksAutoShipments(int k) {
    if (k < 0 || k >= kKinds || ReplenishStock[kItemCups] < 1) return;
    itemTaken(kItemCups);
    CupState[k] = 0;
    ClearBar(CupBar[k]);
    CreateProgressTimer(kBarGreen, CupBar[k], static_cast<int>(kDeliverySeconds),
                        kDeliveryBarScale);
    later(TableCupHit[k], kDeliverySeconds + kRipeDelay, [this, k] { DrinksReplenishTable(k); });
}

// Completes a delivery. The state is updated before the sprite test, so the kind counts as ready
// even without a picture.
void Level_9_Pizza::DrinksReplenishTable(int k) {
    McAudio::playEffect(sound_effects::kCookDone);
    CupState[k] = 1;
    CupOnTable[k] = true;
    ClearBar(CupBar[k]);
    if (!TableCup[k]) return;
    TableCup[k]->setVisible(true);
    McAnimation::PutInVesselAct(TableCup[k], kTableCups[k].picture, kTableCupScale);
}

void Level_9_Pizza::ClickDrinksRepair() {
    if (ReplenishStock[kItemCups] == 0) ReplenishFoodsFillUp(kItemCups);
}

// Adds one dust to the cup in hand. A tap on an empty jar asks for a refill whether or not a cup
// is held, and a dust already in the cup is ignored without cost.
void Level_9_Pizza::ClickAddTableDust(int a) {
    if (a < kItemDust0 || a >= kItems) return;
    const int d = a - kItemDust0;
    GameControl::SetGoodsColourGray(ItemSprite[a], true);
    if (!CupInHand || ReplenishStock[a] < 1) {
        if (ReplenishStock[a] == 0) ReplenishFoodsFillUp(a);
        return;
    }
    if (CupDust[d] == 1) return;
    CupDust[d] = 1;
    if (CupKind >= 0 && ServingCup) {
        McAudio::playEffect(sound_effects::kClickFood);
        // The old drink and the lid are both children of the cup, so both are removed and drawn
        // again, the lid above at order 10.
        ServingCup->removeAllChildren();
        int bits = 0;
        // The dusts form a bit set, which makes the order of adding irrelevant. Dusts 0 and 2 give
        // 1 + 4 = 5, and ComboOf turns that into the combination number.
        for (int i = 0; i < kKinds; ++i) bits |= CupDust[i] == 1 ? 1 << i : 0;
        CupDustCombo = ComboOf(bits);
        Cover(Num2("Drinks/DrinksDust/Com_", CupKind, CupDustCombo), ServingCup, 5);
        Cover(Num("Drinks/Cup_Top_", CupKind), ServingCup, 10);
        McAnimation::PutInVesselAct(ServingCup, ServingCup->getPosition(), kServingCupScale);
        // Drink ids lie in blocks of kCombos per cup kind: kind 1 with combination 2 is
        // kFirstDrink + kCombos + 2.
        CupDishId = kFirstDrink + kCombos * CupKind + CupDustCombo;
    }
    itemTaken(a);
}

// Clears the cup in hand after serving. With CupDishId back at -1, a new cup cannot be served
// until a dust has given it an id.
void Level_9_Pizza::emptyCup() {
    CupInHand = false;
    CupKind = CupDishId = CupDustCombo = -1;
    for (int& d : CupDust) d = -1;
    if (ServingCup) ServingCup->removeFromParent();
    ServingCup = nullptr;
    PressFlag[kPressFlags - 1] = false;
}

// ---- serving ------------------------------------------------------------------------

bool Level_9_Pizza::PeopleClickPizzaPlate(Vec2 point) {
    if (!GameControl::BoolRectTouch(PlateHit, point)) return false;
    McAnimation::ActFoodBtnDown(PlateSprite, 1.f);
    return true;
}

bool Level_9_Pizza::PeopleClickDrinks(Vec2 point) {
    if (!GameControl::BoolRectTouch(ServingCupHit, point)) return false;
    if (ServingCup) McAnimation::ActFoodBtnDown(ServingCup, kServingCupScale);
    return true;
}

// Sends a finished dish to a customer: kind 0 is the plate, other values the cup. Without a valid
// dish id it returns early and the food stays where it is.
void Level_9_Pizza::PeopleMoveFood(Vec2 target, int kind) {
    engine::Sprite* dish = nullptr;
    Vec2 from;
    if (kind == 0) {
        if (PlateDishId < 0) return;
        dish = GameFoodMenuMoveCom::PizzaPlateFoods(PlateDishId);
        from = kPlate;
    } else {
        if (CupDishId < 0 || CupKind < 0) return;
        dish = GameFoodMenuMoveCom::PizzaDrinksFoods(CupKind, CupDustCombo);
        from = ServingCup ? ServingCup->getPosition() : kTableCups[CupKind].serving;
    }
    engine::Node* layer = OwnerScene ? OwnerScene->GameLayer : nullptr;
    // Plate and cup positions are relative to the table, so the start is converted through world
    // space into the game layer's coordinates.
    if (TableSprite && layer)
        from = layer->convertToNodeSpace(TableSprite->convertToWorldSpace(from));
    if (dish) dish->setScale(1.f);
    FlyDish(dish, from, target, kFlightScale);
    // Emptying comes last because it resets the ids and removes the cup sprite used above for the
    // flying dish and its start.
    if (kind == 0)
        emptyPlate();
    else
        emptyCup();
}

void Level_9_Pizza::GoodsTouchEndRunAct(Vec2 point, int element) {
    switch (element) {
        case kShakePick:
            ParentGoodsTouchEndRunAct(point, PickHit, PickSprite, kPickBoard, 1.f);
            break;
        case kShakePlate:
            ParentGoodsTouchEndRunAct(point, PlateHit, PlateSprite, kPlate, 1.f);
            break;
        case kShakeCup:
            if (ServingCup)
                ParentGoodsTouchEndRunAct(point, ServingCupHit, ServingCup,
                                          ServingCup->getPosition(), kServingCupScale);
            break;
        default: break;
    }
}

// ---- trash taps ---------------------------------------------------------------------

bool Level_9_Pizza::ClickDeleteTrash(Vec2 point) {
    if (OwnerScene ? OwnerScene->BoolTeach : TeachRunning()) return false;
    if (PickKind != -1 && GameControl::BoolRectTouch(PickHit, point)) {
        if (TrashTap(PickTrashTaps, 3)) TrashDeleteGoods(0, 0);
        return true;
    }
    for (int o = 0; o < OvenNum; ++o)
        if (Oven[o].state == SlotBurnt && GameControl::BoolRectTouch(OvenHit[o], point)) {
            if (TrashTap(OvenTrashTaps[o], o)) TrashDeleteGoods(1, o);
            return true;
        }
    // A topping alone counts as contents, so a plate without slices can be cleared as well.
    const bool plateHolds = PlateSlice[0] >= 0 || PlateSlice[1] >= 0 || PlateSlice[2] >= 0 ||
                            PlateChili == 0 || PlateShrimp == 0;
    if (plateHolds && GameControl::BoolRectTouch(PlateHit, point)) {
        if (TrashTap(PlateTrashTaps, 4)) TrashDeleteGoods(3, 0);
        return true;
    }
    if (CupInHand && GameControl::BoolRectTouch(ServingCupHit, point)) {
        if (TrashTap(CupTrashTaps, 5)) TrashDeleteGoods(4, 0);
        return true;
    }
    return false;
}

// ---- props --------------------------------------------------------------------------

void Level_9_Pizza::PauseUsePropAct(int prop) {
    if (prop != kPropFryerElf || !FryerElfOn()) return;
    for (int o = 0; o < OvenNum; ++o)
        CreatePropFryerAct(kKitchenOvens, o, true, kOvenRows[o].elf, kElfScale, PropUseBuy);
}

// Applies a rescue to the ovens in use. Both kinds clear burnt pizzas; kRescueScorch also replaces
// the unburnt ones, while kRescueTrash leaves those alone.
void Level_9_Pizza::OverUsePropId(int kind) {
    if (kind != kRescueScorch && kind != kRescueTrash) return;
    for (int o = 0; o < OvenNum; ++o) {
        const int state = Oven[o].state;
        if (state == SlotEmpty) continue;
        if (state == SlotBurnt) {
            TrashDeleteGoods(1, o);
        } else if (kind == kRescueScorch) {
            // The kind is saved and written back around the deletion, so OvenFoodsPropScorch finds
            // the oven's own pizza kind.
            const int pizzaKind = OvenKind[o];
            TrashDeleteGoods(1, o);
            OvenKind[o] = pizzaKind;
            OvenFoodsPropScorch(o);
        }
    }
}
