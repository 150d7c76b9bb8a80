// The ice-cream line: the machine that fills every empty bowl in one run,
// the bowls with their toppings, the pineapple cutter and the cherry pile.
#include <algorithm>
#include <string>

#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/editor/EditorLoader.h"
#include "engine/editor/EditorTimeline.h"
#include "engine/render/Sprite.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

using namespace fruitpie;

namespace {

// Bowl state lives in IceFoodId, with three slots per bowl: ice cream, pineapple, cherry.
// PlateFoodId holds the dish number derived from them.
constexpr int kZBowlHit = 2;
constexpr int kZMachine = 10;
constexpr int kZBar = 15;
constexpr int kZIce = 2;
constexpr int kZCherryPile = 2;
// This is the mark stored in slot 0 of a filled bowl. It is not a dish number, although 5 is also
// the dish for ice cream with pineapple.
constexpr int kIceCream = 5;
// The plain dish is the base of four: 4 plain, 5 with pineapple, 6 with cherry, 7 with both.
constexpr int kDishIceCream = 4;
constexpr const char* kMachineFile = "GameAction/GameSceneAct/Scene_2_Act/IceCreamMachine.csb";

std::string Goods(const std::string& name) {
    return std::string(kGoods) + name;
}

}  // namespace

// ---- the machine and bowls -----------------------------------------------------------

FruitpieGoodsIceCream* FruitpieGoodsIceCream::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsIceCream>(scene);
}

bool FruitpieGoodsIceCream::init(GameSceneFruitpie* scene) {
    Scene = scene;
    // Empty is -1, not 0, so the slots have to be filled before anything reads them. The fill
    // treats the two-dimensional array as one run of kBowls * 3 numbers.
    std::fill_n(&IceFoodId[0][0], kBowls * 3, -1);
    if (!InitStation(scene, kHouse, kKitchenBowls, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsIceCream::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("ice-cream bowls", kKitchenBowls, kBowls);
    for (int b = 0; b < Num; ++b) {
        // Bowl 0 gets depth 9 and each later bowl one less, so lower-numbered bowls are drawn in
        // front.
        Bowl[b] = Visual(Goods("Ice_Base.png"), this, 9 - b, kBowlPos[b]);
        BowlHit[b] =
            HitArea(std::string(kTouch) + "Touch_IceCream.png", this, kZBowlHit, kBowlHitPos[b]);
    }
    Machine = GameControl::ReturnStudioNode(kMachineFile, kMachinePos);
    if (Machine) addChild(Machine, kZMachine, kTagStaysPaused);
    // The touch area is separate from the animated machine, so taps are tested against it and not
    // against the animation's nodes.
    MachineHit =
        HitArea(std::string(kTouch) + "Touch_IceCreamKitchen.png", this, kZMachine, kMachineHitPos);
    GoodsParentCreateProNodeRun(this, 0, kZBar, kMachineBarPos, kBarScale);
    if (Owner && MachineHit) Owner->ClearGoodsParticle(MachineHit, kFoodIceCream, {0, 0});
}

// With act false this only tests the point. It returns true for a hit even while the machine runs,
// but the press look and a new run need an idle machine.
bool FruitpieGoodsIceCream::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(MachineHit, point)) return false;
    if (act && MachineState == -1) {
        GameControl::SetGoodsColourGray(Machine, true);
        CreateFoodProBarGreen();
    }
    return true;
}

// Takes back the grey look given by ClickFlourPile. It is independent of the run, which goes on
// after the release.
void FruitpieGoodsIceCream::ReleaseMachine() {
    GameControl::SetGoodsColourGray(Machine, false);
}

void FruitpieGoodsIceCream::CreateFoodProBarGreen() {
    // MachineState is -1 when idle and 0 during a run, so a second start can't restart the bar or
    // schedule a second filling.
    if (MachineState != -1) return;
    MachineState = 0;
    if (Machine) {
        Machine->resume();
        // The first run loads and starts the looping timeline; later ones resume it from where
        // CreateFoodProBarRed paused it.
        if (!BoolMachineActRun) {
            MachineTimeline = engine::EditorLoader::runTimeline(kMachineFile, Machine);
            if (MachineTimeline) MachineTimeline->play(true);
            BoolMachineActRun = true;
        } else if (MachineTimeline) {
            MachineTimeline->resume();
        }
    }
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    // The instant prop fills the bowls within this call, skipping the wait and the start sound.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kMachineHitPos);
        CreateFoodProBarRed();
        return;
    }
    McAudio::playEffect(sound_effects::kMachineStart);
    After(this, static_cast<float>(MakeTime), [this] { CreateFoodProBarRed(); });
}

// Ends a run, either from the timer or directly under the instant prop. Bowls are checked now and
// not at the start, so one emptied during the run is filled as well, while filled ones keep their
// toppings.
void FruitpieGoodsIceCream::CreateFoodProBarRed() {
    if (MachineTimeline) MachineTimeline->pause();
    MachineState = -1;
    GoodsParentDeleteProBarId(0);
    bool filled = false;
    for (int b = 0; b < Num; ++b) {
        if (IceFoodId[b][0] != -1) continue;
        IceFoodId[b][0] = kIceCream;
        PlateFoodId[b] = kDishIceCream;
        if (Bowl[b]) Visual(Goods("Ice_Food.png"), Bowl[b], kZIce, kIceAt);
        McAnimation::PutInVesselAct(Bowl[b], kBowlPos[b], 1.f);
        filled = true;
    }
    // A run that finds all bowls full ends without the sound.
    if (filled) McAudio::playEffect(sound_effects::kMachineOk);
}

bool FruitpieGoodsIceCream::AddPlateFoodFunc(int food) {
    // Other foods must be turned away here, because the slot choice below would treat them as
    // cherries.
    if (food != kFoodPineapple && food != kFoodCherry) return false;
    const int slot = food == kFoodPineapple ? 1 : 2;
    for (int b = 0; b < Num; ++b) {
        // The topping goes to the first bowl, counted from 0, that has ice cream and lacks this
        // topping. If there is none, the result is false and nothing changes.
        if (IceFoodId[b][0] != kIceCream || IceFoodId[b][slot] != -1) continue;
        IceFoodId[b][slot] = food;
        // Slot 0 is the ice cream, so toppings start at slot 1 while their looks start at index 0.
        const PieceLook& look = kBowlTopping[slot - 1];
        if (Bowl[b]) Visual(Goods(look.image), Bowl[b], look.z, look.at);
        McAnimation::PutInVesselAct(Bowl[b], kBowlPos[b], 1.f);
        // The dish is worked out anew from the slots, so the order of toppings doesn't matter.
        // Cherry first gives 4 + 0 + 2 = 6, and pineapple after it gives 4 + 1 + 2 = 7.
        PlateFoodId[b] =
            kDishIceCream + (IceFoodId[b][1] != -1 ? 1 : 0) + (IceFoodId[b][2] != -1 ? 2 : 0);
        return true;
    }
    return false;
}

void FruitpieGoodsIceCream::FirstPlateShake() {
    // While the flag is set, further calls are ignored, so hint bounces don't pile up on bowl 0.
    if (BoolHintShake) return;
    if (Num < 1 || !Bowl[0]) {
        engine::log("FruitpieGoodsIceCream: no bowl 0 to bounce");
        return;
    }
    PlayHintBounce(Bowl[0], kBowlPos[0], BoolHintShake, sound_effects::kClickFoodError);
}

// Only filled bowls are found, so a touch on an empty one counts as a miss for both tapping and
// serving.
int FruitpieGoodsIceCream::bowlAt(engine::Vec2 point) const {
    for (int b = 0; b < Num; ++b)
        if (IceFoodId[b][0] == kIceCream && Hits(BowlHit[b], point)) return b;
    return -1;
}

int FruitpieGoodsIceCream::ClickBreakPlateID(engine::Vec2 point) {
    const int b = bowlAt(point);
    if (b < 0) return -1;
    McAnimation::ActFoodBtnDown(Bowl[b], 1.f);
    // The shift by kFlagBowl marks the result as a bowl. ClickGetFoodIDPeople and the other
    // methods that take a bowl expect the plain index.
    return b + kFlagBowl;
}

int FruitpieGoodsIceCream::ClickGetFoodIDPeople(int bowl) const {
    if (bowl < 0 || bowl >= Num || IceFoodId[bowl][0] != kIceCream) return -1;
    return PlateFoodId[bowl];
}

engine::Sprite* FruitpieGoodsIceCream::CreateFruitpieIceFoodId(int bowl) const {
    engine::Sprite* copy = Visual(Goods("Ice_Food_Move.png"), nullptr, 0, {0, 0});
    // A bad index still gives a plain ice cream without toppings. The limit is kBowls, the size of
    // the arrays, and not the current number of bowls.
    if (!copy || bowl < 0 || bowl >= kBowls) return copy;
    for (int t = 0; t < 2; ++t) {
        if (IceFoodId[bowl][t + 1] == -1) continue;
        const PieceLook& look = kFlyingTopping[t];
        Visual(Goods(look.image), copy, look.z, look.at);
    }
    return copy;
}

void FruitpieGoodsIceCream::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    const int b = bowlAt(point);
    if (b < 0 || !Owner) return;
    // The flying copy is built from the bowl's slots, so this has to happen before EmptyBowl
    // clears them; otherwise the toppings would be missing.
    Owner->FlyDish(CreateFruitpieIceFoodId(b), this, kBowlPos[b] + engine::Vec2{0, kBowlRaise}, 1.f,
                   target, kBowlFlightScale);
    EmptyBowl(b);
}

void FruitpieGoodsIceCream::EmptyBowl(int bowl) {
    if (bowl < 0 || bowl >= kBowls) return;
    // The ice cream and toppings are the bowl picture's children, so removing them leaves the
    // empty bowl standing for the next run.
    if (Bowl[bowl]) Bowl[bowl]->removeAllChildren();
    for (int& id : IceFoodId[bowl]) id = -1;
    PlateFoodId[bowl] = -1;
    // The tap count is cleared with the contents, so the next portion doesn't inherit taps made on
    // this one.
    TrashClickCount[bowl] = 0;
}

void FruitpieGoodsIceCream::ClickDeleteFoodPlate(engine::Vec2 point) {
    if (!Owner) return;
    for (int b = 0; b < Num; ++b) {
        if (IceFoodId[b][0] != kIceCream || !Hits(BowlHit[b], point)) continue;
        const StationScene::TrashResult result =
            Owner->TrashTap(TrashClickCount[b], kFailureBowl + b, this);
        // A tap that was merely counted leaves the bowl as it is. Any other result empties it, and
        // a taken-over one first ends the touch on the bowl.
        if (result == StationScene::TrashCounted) continue;
        if (result == StationScene::TrashTakenOver) TouchEndPlateRunAct(point, b);
        EmptyBowl(b);
        return;
    }
}

void FruitpieGoodsIceCream::TouchEndPlateRunAct(engine::Vec2 point, int bowl) {
    if (bowl < 0 || bowl >= Num) return;
    GoodsParentTouchEndRunAct(point, BowlHit[bowl], Bowl[bowl], kBowlPos[bowl], 1.f);
}

// ---- the pineapple cutter ------------------------------------------------------------------

FruitpieGoodsBoLuo* FruitpieGoodsBoLuo::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsBoLuo>(scene);
}

bool FruitpieGoodsBoLuo::init(GameSceneFruitpie* scene) {
    Scene = scene;
    // If the station can't be set up, init fails before any cutter picture is created.
    if (!InitStation(scene, kHouse, kKitchenCutter, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsBoLuo::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("pineapple cutter", kKitchenCutter, kPlaces);
    Cutter = Visual(Goods("Kitchen_Table_4.png"), this, kZMachine, kCutterPos);
    CutterHit =
        HitArea(std::string(kTouch) + "Touch_BoluoKitchen.png", this, kZMachine, kCutterHitPos);
    // One touch area covers all the cut pieces, so a tap there doesn't choose a particular piece.
    PiecesHit = HitArea(std::string(kTouch) + "Touch_IceFood.png", this, kZMachine, kPiecesHitPos);
    GoodsParentCreateProNodeRun(this, 0, kZBar, kCutterBarPos, kBarScale);
    if (Owner && Cutter) Owner->ClearGoodsParticle(Cutter, kFoodPineapple, {0, 0});
}

// Works like the ice-cream machine: act false only tests, and a busy cutter still reports the hit
// but is neither greyed nor started again.
bool FruitpieGoodsBoLuo::ClickFlourPile(engine::Vec2 point, bool act) {
    if (!Hits(CutterHit, point)) return false;
    if (act && MachineState == -1) {
        GameControl::SetGoodsColourGray(Cutter, true);
        CreateOvenFood();
    }
    return true;
}

void FruitpieGoodsBoLuo::ReleaseCutter() {
    GameControl::SetGoodsColourGray(Cutter, false);
}

void FruitpieGoodsBoLuo::CreateOvenFood() {
    if (MachineState != -1) return;
    MachineState = 0;
    // The instant prop is handled before the bar and the sound, so such a run shows no progress at
    // all.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kCutterPos);
        CreateFoodProBarEnd();
        return;
    }
    McAudio::playEffect(sound_effects::kMachineStart);
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    After(this, static_cast<float>(MakeTime), [this] { CreateFoodProBarEnd(); });
}

void FruitpieGoodsBoLuo::CreateFoodProBarEnd() {
    // The tutorial step is reported at the end of each run, even if no place was free for a new
    // piece.
    if (Owner) Owner->AddTeachStep();
    MachineState = -1;
    GoodsParentDeleteProBarId(0);
    bool added = false;
    for (int p = 0; p < Num; ++p) {
        // Places that still hold a piece are left alone; only the empty ones are refilled. Depth p
        // + 2 puts later places in front.
        if (BoolPieceReady[p]) continue;
        BoolPieceReady[p] = true;
        Piece[p] = Visual(Goods("Table_Food_6.png"), this, p + 2, kPiecePos[p]);
        McAnimation::PutInVesselAct(Piece[p], kPiecePos[p], 1.f);
        added = true;
    }
    if (added) McAudio::playEffect(sound_effects::kMachineOk);
}

// Picks the first ready piece from place 0 on, wherever in the area the tap fell. The piece stays
// on the table until DeleteGoodsNodeNum removes it, so the caller must pass that method the index
// without kFlagPiece.
int FruitpieGoodsBoLuo::ClickAddSideOrderFoodId(engine::Vec2 point) {
    if (!Hits(PiecesHit, point)) return -1;
    for (int p = 0; p < Num; ++p) {
        if (!BoolPieceReady[p]) continue;
        McAnimation::ActFoodBtnDown(Piece[p], 1.f);
        return p + kFlagPiece;
    }
    return -1;
}

void FruitpieGoodsBoLuo::DeleteGoodsNodeNum(int place) {
    if (place < 0 || place >= kPlaces) return;
    GameControl::DeleteGoodsNodeChild(Piece[place]);
    Piece[place] = nullptr;
    // Marks the place as free, which lets the next run put a new piece there.
    BoolPieceReady[place] = false;
}

void FruitpieGoodsBoLuo::TouchEndGoodsRunAct(engine::Vec2 point, int place) {
    // The piece may already have been removed when the touch ends, in which case there is nothing
    // to move back.
    if (place < 0 || place >= Num || !Piece[place]) return;
    GoodsParentTouchEndRunAct(point, PiecesHit, Piece[place], kPiecePos[place], 1.f);
}

// ---- the cherry pile ---------------------------------------------------------------------

FruitpieGoodsYingtao* FruitpieGoodsYingtao::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsYingtao>(scene);
}

bool FruitpieGoodsYingtao::init(GameSceneFruitpie* scene) {
    if (!InitStation(scene, kHouse, kFoodCherry, true)) return false;
    // With the flag off the station exists without a pile, and that still counts as success.
    if (!BoolGoodsClear) return true;
    Pile = Visual(Goods("Table_Food_7.png"), this, kZCherryPile, kCherryPos);
    PileHit = HitArea(std::string(kTouch) + "Touch_IceFood.png", this, kZMachine, kCherryHitPos);
    if (Owner && Pile) Owner->ClearGoodsParticle(Pile, kFoodCherry, {0, 0});
    return true;
}

// The pile keeps no count and never runs out: each hit gives the same kFlagCherries. With act true
// it is also greyed until ReleasePile.
int FruitpieGoodsYingtao::ClickAddSideOrderFoodId(engine::Vec2 point, bool act) {
    if (!Hits(PileHit, point)) return -1;
    if (act) GameControl::SetGoodsColourGray(Pile, true);
    return kFlagCherries;
}

void FruitpieGoodsYingtao::RunFoodPileShake() {
    if (Pile) McAnimation::PutInFoodPileAct(Pile, kCherryPos);
}

void FruitpieGoodsYingtao::ReleasePile() {
    GameControl::SetGoodsColourGray(Pile, false);
}
