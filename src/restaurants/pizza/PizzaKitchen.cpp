// The pizza kitchen: building the pizza line, pick and bake, the cutting
// board and the slice vessels.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace pizza;

namespace {
// Draw orders count only among children of the same parent. On the table, the click effect at 30
// lies over the board at 24, which lies over pizzas at 19, while kZTopping orders a topping inside
// its own pizza.
constexpr int kZBar = 20;
constexpr int kZOnTable = 19;
constexpr int kZTopping = 2;
constexpr int kZClick = 30;
constexpr float kShakeLock = 0.5f;

// Builds a picture name from a stem and a number: "PizzaFoods/Oven_Node_" with 1 gives
// "PizzaFoods/Oven_Node_1.png".
std::string Numbered(const char* stem, int n) {
    return std::string(stem) + std::to_string(n) + ".png";
}

std::string CutFile(int kind) {
    return std::string(kActDir) + "PizzaAct_" + std::to_string(kind) + ".csb";
}

}  // namespace

// These arrays have no initializer in the class and hold kinds or states for which 0 is a real
// value, so "none" has to be written as -1 before anything reads them.
Level_9_Pizza::Level_9_Pizza() {
    for (int& k : OvenKind) k = -1;
    for (int& s : PlateSlice) s = -1;
    for (int& s : ReplenishState) s = -1;
    for (int& s : CupState) s = -1;
    for (int& d : CupDust) d = -1;
}

bool Level_9_Pizza::TeachRunning() const {
    return TeachObject && TeachObject->Running();
}

bool Level_9_Pizza::AutoCutOn() {
    return GameInfoStateData.PropBoolUse[kPropAutoCut];
}

// The wait runs as an action on the node, so stopping that node's actions also cancels the call.
// With a null node the call is dropped, not run at once.
void Level_9_Pizza::later(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

void Level_9_Pizza::teachStep() {
    if (TeachObject) TeachObject->AddTeachStep();
}

void Level_9_Pizza::TeachFoodReady() {
    teachStep();
}

void Level_9_Pizza::CreateTableGoodsInit(TeachScene_9_Pizza* teach) {
    TeachObject = teach;
    auto num = [this](int kitchen) {
        return KitchenBoolClear[kitchen] ? KitchenInfo[kitchen][DataReadGame::SlotNum] : 0;
    };
    // The counts index fixed arrays, so they are clamped here once and later loops can rely on
    // them. A locked kitchen reports 0, which leaves no oven to build.
    OvenNum = ClampCount("ovens", num(kKitchenOvens), kOvens);
    // A pizza is done after N taps; with none asked it would never be.
    CutTaps = ClampCount("cutting taps", num(kKitchenBoard), 1, 1 << 16);
    for (int k = 0; k < kKinds; ++k)
        SliceNum[k] = ClampCount("vessel slices", num(kKitchenVessel0 + k), kVesselSlots);
    for (int a = 0; a < kItems; ++a) {
        const int n = num(kKitchenItem0 + a);
        const bool pictured = a == kItemChili || a >= kItemDust0;
        ItemFull[a] = pictured ? ClampCount("chili or dust stock", n, kLowStock, kStockPieces)
                               : ClampCount("shrimp or cup stock", n, kStockPieces);
        // Row of PizzaStockPicture for this item: a full stock of 3, 4 or 5 gives row 0, 1 or 2.
        // Shrimp and cups do not use the row and keep 0.
        RepairLevel[a] = pictured ? ItemFull[a] - kLowStock : 0;
    }
    OvenRule = {kKitchenOvens, KitchenInfo[kKitchenOvens][DataReadGame::SlotMakeTime],
                KitchenInfo[kKitchenOvens][DataReadGame::SlotBadTime], kOvenBarScale, false};
    if (!TableSprite) {
        engine::log("Level_9_Pizza: no table to build the kitchen on");
        return;
    }
    buildPizzaLine();
    buildPlate();
    buildItems();
    buildDrinks();
}

void Level_9_Pizza::buildPizzaLine() {
    PickSprite = Visual("PizzaFoods/Unripe_Main.png", TableSprite, kZOnTable, kPickBoard);
    PickHit = Hit(TableSprite, kPickHit, kPickHitScale);
    for (int k = 0; k < kKinds; ++k) {
        // A locked food leaves its pile, vessel and hit pointers null, so code that uses them has
        // to allow for that.
        if (!FoodBoolClear[k]) continue;
        const PileRow& row = kPiles[k];
        PileSprite[k] =
            Visual(Numbered("PizzaFoods/CreateFoods_", k), TableSprite, row.z, row.picture);
        VesselSprite[k] = Visual("GoodsTouch/GoodsPile.png", TableSprite, kZOnTable, row.vessel);
        PileHit[k] = Hit(TableSprite, row.hit, row.hitScale);
        VesselHit[k] = Hit(TableSprite, row.vesselHit, row.vesselHitScale);
        ClearGoodsParticle(PileHit[k], k, {0, 0});
    }
    for (int o = 0; o < OvenNum; ++o) {
        const OvenRow& row = kOvenRows[o];
        Visual(Numbered("PizzaFoods/Oven_Node_", o), TableSprite, 3, row.node);
        OvenHit[o] = Hit(TableSprite, row.hit, kOvenHitScale);
        engine::Node* bar = CrateProBarNode(row.bar);
        if (bar && bar->getParent()) bar->setLocalZOrder(kZBar);
        // The slot starts empty and takes its hit area, its bar and a point 10 above the pizza's
        // place; for oven 0 that is (271, 341).
        Oven[o] = {SlotEmpty, OvenHit[o], bar, row.pizza + kSmokeShift};
        if (FryerElfOn())
            CreatePropFryerAct(kKitchenOvens, o, true, row.elf, kElfScale, PropUseStart);
    }
    BoardSprite = Visual("PizzaFoods/Make_Node.png", TableSprite, 24, kBoard);
    BoardHit = Hit(TableSprite, kBoardHit, kBoardHitScale);
}

// The topping is a child of the pizza, so removing the pizza or clearing its children takes the
// topping along.
engine::Sprite* Level_9_Pizza::rawPizza(int kind, engine::Vec2 at) {
    engine::Sprite* pizza = Visual("PizzaFoods/Unripe_Main.png", TableSprite, kZOnTable, at);
    if (pizza) Visual(Numbered("PizzaFoods/Unripe_Foods_", kind), pizza, kZTopping, kTopping);
    return pizza;
}

// ---- pick and bake ------------------------------------------------------------------

void Level_9_Pizza::ClickPizzaPile(int kind) {
    if (kind < 0 || kind >= kKinds) return;
    GameControl::SetGoodsColourGray(PileSprite[kind], true);
    // The pick board holds one pizza at a time. A second pick is refused with a bounce and leaves
    // the first one in place.
    if (PickKind != -1) {
        ShakeMainPlate(kShakePick);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    McAnimation::PutInVesselAct(PickSprite, kPickBoard, 1.f);
    PickKind = kind;
    if (PickTopping) PickTopping->removeFromParent();
    PickTopping = PickSprite ? Visual(Numbered("PizzaFoods/Unripe_Foods_", kind), PickSprite,
                                      kZTopping, kTopping)
                             : nullptr;
}

// Sends the picked pizza to the free oven with the lowest number. If ovens 0 and 2 are free, it
// goes to 0; if none is free, nothing changes and the pizza stays on the pick board.
void Level_9_Pizza::ClickMainPizza() {
    if (PickKind == -1) {
        McAnimation::ActFoodBtnDown(PickSprite, 1.f);
        return;
    }
    for (int o = 0; o < OvenNum; ++o) {
        if (OvenBusy[o]) continue;
        // The kind must be stored before the next call, which draws the raw pizza from it, and
        // before the pick board is cleared, which sets PickKind back to -1.
        OvenKind[o] = PickKind;
        OvenFoodsPropScorch(o);
        TrashDeleteGoods(0, 0);
        return;
    }
}

void Level_9_Pizza::OvenFoodsPropScorch(int o) {
    if (o < 0 || o >= OvenNum) return;
    OvenBusy[o] = true;
    // Any pizza already drawn here is replaced, so a call on an occupied oven starts the same kind
    // again from raw.
    if (OvenPizza[o]) OvenPizza[o]->removeFromParent();
    OvenPizza[o] = rawPizza(OvenKind[o], kOvenRows[o].pizza);
    McAnimation::PutInVesselAct(OvenPizza[o], kOvenRows[o].pizza, 1.f);
    CookSlotStart(OvenRule, Oven, o);
}

// Draws whatever state the slot holds, so the slot must already be ripe when this is called.
void Level_9_Pizza::CookRipeLook(int /*station*/, int slot) {
    OvenFoodsSetTexture(slot);
}

void Level_9_Pizza::CookBurntLook(int /*station*/, int slot) {
    // The chain sets the burnt state after this look; draw that state.
    if (slot < 0 || slot >= OvenNum) return;
    Oven[slot].state = SlotBurnt;
    OvenFoodsSetTexture(slot);
}

void Level_9_Pizza::OvenFoodsSetTexture(int o) {
    if (o < 0 || o >= OvenNum || !OvenPizza[o]) return;
    engine::Sprite* pizza = OvenPizza[o];
    // The raw topping is a separate child and would cover the new picture. Ripe and burnt pizzas
    // are single pictures chosen by kind, so only the cooking case adds a topping again.
    pizza->removeAllChildren();
    const int kind = OvenKind[o];
    switch (Oven[o].state) {
        case SlotCooking:
            GameControl::RoastChangeColor(pizza, false);
            pizza->setSpriteFrame(Frame("PizzaFoods/Unripe_Main.png"));
            Visual(Numbered("PizzaFoods/Unripe_Foods_", kind), pizza, kZTopping, kTopping);
            break;
        case SlotRipe:
            GameControl::RoastChangeColor(pizza, true);
            pizza->setSpriteFrame(Frame(Numbered("PizzaFoods/Com_Foods_", kind)));
            break;
        case SlotBurnt:
            GameControl::RoastChangeColor(pizza, false);
            pizza->setSpriteFrame(Frame(Numbered("PizzaFoods/Bad_Foods_", kind)));
            break;
        default: break;
    }
}

// Clears one station, and also serves ordinary moves: baking empties the pick board with kind 0,
// and moving to the cutting board empties an oven with kind 1. The index matters only for ovens,
// and kinds not listed are ignored.
void Level_9_Pizza::TrashDeleteGoods(int kind, int index) {
    switch (kind) {
        case 0:
            if (PickTopping) PickTopping->removeFromParent();
            PickTopping = nullptr;
            PickKind = -1;
            break;
        case 1:
            if (index < 0 || index >= OvenNum) return;
            CookSlotEmpty(OvenRule, Oven, index);
            OvenBusy[index] = false;
            OvenKind[index] = -1;
            if (OvenPizza[index]) OvenPizza[index]->removeFromParent();
            OvenPizza[index] = nullptr;
            break;
        case 3: emptyPlate(); break;
        case 4: emptyCup(); break;
        default: break;
    }
}

// ---- the cutting board --------------------------------------------------------------

int Level_9_Pizza::ClickOvenFoods(Vec2 point) const {
    // Only ripe pizzas answer the touch; a point on a raw, burnt or empty oven falls through to
    // -1.
    for (int o = 0; o < OvenNum; ++o)
        if (Oven[o].state == SlotRipe && GameControl::BoolRectTouch(OvenHit[o], point)) return o;
    return -1;
}

void Level_9_Pizza::OvenFoodsToWork(int o) {
    if (o < 0 || o >= OvenNum || Oven[o].state != SlotRipe) return;
    // A refused pizza stays in its oven with its state untouched, since the oven is emptied only
    // further down.
    if (BoardBusy) {
        ShakeMainPlate(kShakeBoard);
        return;
    }
    McAudio::playEffect(sound_effects::kClickFood);
    BoardBusy = true;
    BoardCutDone = 0;
    BoardTaps = 0;
    // Has to be read before the oven is emptied below, which resets OvenKind to -1.
    BoardKind = OvenKind[o];
    // Delayed cuts and endings wait on this node. Any still pending from an earlier pizza would
    // otherwise act on the new one.
    if (BoardHit) BoardHit->stopAllActions();
    const std::string file = CutFile(BoardKind);
    BoardPizza = GameControl::ReturnStudioNode(file, kBoardPizza);
    if (BoardPizza && BoardSprite) {
        BoardSprite->addChild(BoardPizza, kZOnTable);
        GameControl::StudioNodePlay(file, BoardPizza, 0, 0, false);
        McAnimation::PutInVesselAct(BoardPizza, kBoardPizza, 1.f);
    }
    TrashDeleteGoods(1, o);
    // Decided once for each pizza as it lands, so a later change of the prop does not affect a cut
    // already under way.
    BoardAutoCut = AutoCutOn() && !TeachRunning();
    if (!BoardAutoCut) return;
    McAudio::playEffect(sound_effects::kSlice);
    // The three waits run side by side, so the stages play at 0.2, 0.4 and 0.6 seconds. The last
    // one ends the cut, and the slices reach the vessel a third of a second later.
    for (int stage = 1; stage <= 3; ++stage)
        later(BoardHit, kAutoCutStep * stage, [this, file, stage] {
            WrokClickPizzaAct();
            if (BoardPizza)
                GameControl::StudioNodePlay(file, BoardPizza, std::to_string(stage).c_str(), false);
            if (stage == 3) PizzaClickEndComplete();
        });
}

void Level_9_Pizza::WorkClickPizza() {
    // BoardCutDone is 0 only while the pizza can still be cut. It becomes 1 at the last cut, so
    // taps during the closing delay are ignored.
    if (!BoardBusy || BoardCutDone != 0) return;
    McAudio::playEffect(sound_effects::kSlice);
    WrokClickPizzaAct();
    const int before = BoardTaps;
    // The stage depends on the taps made before this one. With CutTaps at 4, the first, third and
    // fourth taps play stages 1, 2 and 3, and the second shows only the click effect.
    if (const int stage = CutStage(CutTaps, before); stage > 0 && BoardPizza)
        GameControl::StudioNodePlay(CutFile(BoardKind), BoardPizza, std::to_string(stage).c_str(),
                                    false);
    BoardTaps = before + 1;
    if (BoardTaps >= CutTaps) PizzaClickEndComplete();
}

void Level_9_Pizza::WrokClickPizzaAct() {
    if (!TableSprite) return;
    // The remainders run from 0 to one less than the span, so a non-negative random value gives x
    // from 427 to 511 and y from 203 to 249.
    const Vec2 at = {static_cast<float>(kClickX + engine::random() % kClickSpanX),
                     static_cast<float>(kClickY + engine::random() % kClickSpanY)};
    const std::string file = std::string(kActDir) + "ClickAct.csb";
    engine::Node* click = GameControl::ReturnStudioNode(file, at);
    if (!click) return;
    TableSprite->addChild(click, kZClick);
    GameControl::StudioNodePlay(file, click, false, 1.f);
    // The effect removes itself after half a second, so no pointer to it is kept.
    click->runAction(engine::Sequence::create(engine::DelayTime::create(kClickLife),
                                              engine::RemoveSelf::create()));
}

// Shared ending of tapped and automatic cuts. The board stays busy during the delay, which keeps
// BoardKind valid for the vessel; BoardBusy is released last, once the cut pizza is gone.
void Level_9_Pizza::PizzaClickEndComplete() {
    BoardCutDone = 1;
    later(BoardHit, kCutEndDelay, [this] {
        teachStep();
        PizzaVesselAddFoods(BoardKind);
        if (BoardPizza) BoardPizza->removeFromParent();
        BoardPizza = nullptr;
        BoardTaps = 0;
        BoardBusy = false;
    });
}

void Level_9_Pizza::PizzaVesselAddFoods(int k) {
    if (k < 0 || k >= kKinds) return;
    McAudio::playEffect(sound_effects::kMachineOk);
    // One pizza tops up every free slot of its vessel, however many that is. With SliceNum at 4
    // and slots 0 and 2 full, slots 1 and 3 are filled; with a full vessel the pizza adds nothing.
    for (int i = 0; i < SliceNum[k]; ++i) {
        if (VesselSlotFull[k][i]) continue;
        VesselSlotFull[k][i] = true;
        const SliceSlot& slot = kSliceSlots[k][i];
        engine::Sprite* slice = VesselSprite[k]
                                    ? Visual("PizzaFoods/Smash/Id_" + std::to_string(k) + "_" +
                                                 std::to_string(slot.picture) + ".png",
                                             VesselSprite[k], kZOnTable + i, slot.at)
                                    : nullptr;
        if (slice) {
            slice->setRotation(slot.rotation);
            McAnimation::PutInVesselAct(slice, slot.at, 1.f);
        }
        // May be null when no picture could be made. VesselSlotFull, not this pointer, tells
        // whether the slot holds a slice.
        VesselSlice[k][i] = slice;
    }
}

void Level_9_Pizza::ShakeMainPlate(int element) {
    engine::Node* node = nullptr;
    Vec2 home;
    // Locks are numbered 0 to 3 without gaps, unlike the element numbers: kShakeBoard is 2 but
    // uses lock 1.
    int lock = -1;
    switch (element) {
        case kShakePick: node = PickSprite, home = kPickBoard, lock = 0; break;
        case kShakeBoard: node = BoardSprite, home = kBoard, lock = 1; break;
        case kShakePlate: node = PlateSprite, home = kPlate, lock = 2; break;
        case kShakeCup:
            node = ServingCup, lock = 3;
            // The serving cup has no single home, as each cup kind has its own serving point, so
            // its present position is used.
            if (node) home = node->getPosition();
            break;
        default: return;
    }
    if (ShakeLock[lock]) return;
    McAudio::playEffect(sound_effects::kClickFoodError);
    ShakeLock[lock] = true;
    engine::FiniteTimeAction* first = node ? McAnimation::PuInFoodHintBounce(node, home) : nullptr;
    // Without a bounce, an empty wait takes its place, so the sequence still runs to the end and
    // opens the lock.
    if (!first) first = engine::DelayTime::create(0);
    bool* flag = &ShakeLock[lock];
    // Runs on the kitchen and not on the shaken node, so removing a cup in mid-bounce does not
    // leave its lock closed. The lock opens half a second after the bounce.
    runAction(engine::Sequence::create(first, engine::DelayTime::create(kShakeLock),
                                       engine::CallFunc::create([flag] { *flag = false; })));
}
