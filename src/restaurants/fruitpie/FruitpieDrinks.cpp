// The drinks machine: one pouring run fills every empty cup; the first run
// starts 1 s after the level is built and another is asked for 1 s after
// each served cup (dropped while a run pours).
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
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

// These depths belong to different parents: the machine, bar and hit areas are ordered within the
// station, the pouring stream within the machine, the holder within its cup and the drink within
// its holder.
constexpr int kZHolder = 2;
constexpr int kZDrink = -1;
constexpr int kZCupHit = 6;
constexpr int kZMachine = 10;
constexpr int kZPouring = 2;
constexpr int kZBar = 12;
constexpr const char* kMachineFile = "GameAction/GameSceneAct/Scene_2_Act/DrinksMachine.csb";
constexpr const char* kPourFile = "GameAction/GameSceneAct/Scene_2_Act/DrinksNode.csb";

std::string Goods(const char* name) {
    return std::string(kGoods) + name;
}

}  // namespace

FruitpieGoodsDrinks* FruitpieGoodsDrinks::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsDrinks>(scene);
}

bool FruitpieGoodsDrinks::init(GameSceneFruitpie* scene) {
    if (!InitStation(scene, kHouse, kKitchenDrinks, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsDrinks::CreateGoodsInit() {
    // When this flag is off the station gets no cups, machine or timer, yet init still succeeds.
    if (!BoolGoodsClear) return;
    ReadKnobs("drinks", kKitchenDrinks, kCups);
    Machine = GameControl::ReturnStudioNode(kMachineFile, kDrinksMachinePos);
    if (Machine) {
        addChild(Machine, kZMachine, kTagStaysPaused);
        Pouring = GameControl::ReturnStudioNode(kPourFile, kPouringAt);
        if (Pouring) {
            Machine->addChild(Pouring, kZPouring);
            Pouring->setCascadeOpacityEnabled(true);
            // The stream's animation loops from the start but stays invisible until a run fades it
            // in. Cascading is switched on so that the fade also reaches the child nodes.
            Pouring->setOpacity(0);
            GameControl::StudioNodePlay(kPourFile, Pouring, true, 1.f);
        }
    }
    for (int c = 0; c < Num; ++c) {
        // Depth falls with the index, 4 for cup 0 and 3 for cup 1, so lower-numbered cups are
        // drawn in front.
        Cup[c] = Visual(Goods("Kitchen_Drinks_Base.png"), this, 4 - c, kCupPos[c]);
        if (Cup[c]) CupHolder[c] = Visual(Goods("Food_Null.png"), Cup[c], kZHolder, kCupHolderAt);
        CupHit[c] =
            HitArea(std::string(kTouch) + "Touch_Drinks.png", this, kZCupHit, kCupHitPos[c]);
    }
    // The waits that ask for a run hang on this separate node, while the countdown of a running
    // pour hangs on the station itself.
    Timer = engine::Node::create();
    addChild(Timer, kZMachine);
    After(Timer, kDrinksFirstPour, [this] { AutoDrinksTime(); });
    GoodsParentCreateProNodeRun(this, 0, kZBar, kDrinksBarPos, kBarScale);
}

void FruitpieGoodsDrinks::AutoDrinksTime() {
    // MachineState is -1 when idle and 0 while pouring. Dropping a request during a run loses
    // nothing, because DrinksTimeEnd looks for empty cups only at the end and so also fills one
    // served meanwhile.
    if (MachineState != -1) return;
    MachineState = 0;
    GoodsParentCreateProBarTimerFunc(0, 0, static_cast<float>(MakeTime));
    if (Machine) {
        Machine->resume();
        // The timeline is loaded and started once; later runs resume it where DrinksTimeEnd paused
        // it. The flag is set even if loading gave nothing, so it isn't tried again.
        if (!BoolMachineActRun) {
            MachineTimeline = engine::EditorLoader::runTimeline(kMachineFile, Machine);
            if (MachineTimeline) MachineTimeline->play(true);
            BoolMachineActRun = true;
        } else if (MachineTimeline) {
            MachineTimeline->resume();
        }
    }
    if (Pouring) Pouring->runAction(engine::FadeIn::create(kPouringFade));
    // With the instant prop the run ends within this call: there is no wait and no making sound,
    // and the bar started above is removed again by DrinksTimeEnd.
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, kDrinksMachinePos);
        DrinksTimeEnd();
        return;
    }
    McAudio::playEffect(sound_effects::kDrinksMake);
    After(this, static_cast<float>(MakeTime), [this] { DrinksTimeEnd(); });
}

void FruitpieGoodsDrinks::DrinksTimeEnd() {
    McAudio::playEffect(sound_effects::kDrinksOk);
    MachineState = -1;
    if (MachineTimeline) MachineTimeline->pause();
    if (Pouring) Pouring->runAction(engine::FadeOut::create(kPouringFade));
    for (int c = 0; c < Num; ++c) {
        if (BoolDrinkFull[c]) continue;
        BoolDrinkFull[c] = true;
        // The cup counts as full even if its pictures are missing, so it can still be served. The
        // CupDrink test keeps a second drink from being laid over the first.
        if (CupHolder[c] && !CupDrink[c])
            CupDrink[c] = Visual(Goods("Food_Full.png"), CupHolder[c], kZDrink, kDrinkAt);
    }
    GoodsParentDeleteProBarId(0);
}

// Returns the cup index shifted by kFlagCup, or -1 for a miss. An empty cup is reported too;
// whether it holds a drink is answered by ClickGetFoodIDPeople, which takes the plain index.
int FruitpieGoodsDrinks::ClickBreakPlateID(engine::Vec2 point) {
    for (int c = 0; c < Num; ++c) {
        if (!Hits(CupHit[c], point)) continue;
        McAnimation::ActFoodBtnDown(Cup[c], 1.f);
        return c + kFlagCup;
    }
    return -1;
}

int FruitpieGoodsDrinks::ClickGetFoodIDPeople(int cup) const {
    return cup >= 0 && cup < Num && BoolDrinkFull[cup] ? kDishDrink : -1;
}

// Builds a parentless copy with the same offset and depth as the drink in the cup, so the flying
// drink matches it.
engine::Sprite* FruitpieGoodsDrinks::CreateDrinksNode() const {
    engine::Sprite* copy = Visual(Goods("Food_Null.png"), nullptr, 0, {0, 0});
    if (copy) Visual(Goods("Food_Full.png"), copy, kZDrink, kDrinkAt);
    return copy;
}

void FruitpieGoodsDrinks::CreatePeopleMoveFood(int cup, engine::Vec2 target) {
    if (cup < 0 || cup >= Num || !BoolDrinkFull[cup] || !Owner) return;
    Owner->FlyDish(CreateDrinksNode(), this, kCupPos[cup] + kCupFlightShift, 1.f, target,
                   kDrinkFlightScale);
    // Only the drink picture goes; the cup and its holder stay. The pointer must be cleared, or
    // DrinksTimeEnd would take the drink as still there and draw no new one.
    GameControl::DeleteGoodsNodeChild(CupDrink[cup]);
    CupDrink[cup] = nullptr;
    BoolDrinkFull[cup] = false;
    TrashClickCount[cup] = 0;
    After(Timer, kDrinksRefill, [this] { AutoDrinksTime(); });
}

void FruitpieGoodsDrinks::TouchEndPlateRunAct(engine::Vec2 point, int cup) {
    if (cup < 0 || cup >= Num) return;
    GoodsParentTouchEndRunAct(point, CupHit[cup], Cup[cup], kCupPos[cup], 1.f);
}
