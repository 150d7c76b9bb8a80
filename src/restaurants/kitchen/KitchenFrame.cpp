/*
 * Runs the part of a kitchen that does not depend on its food: cooking slots, trash taps, the
 * served dish's flight, count clamping and the touch listener. A slot goes from empty to cooking
 * to ripe to burnt, and each step sets the delayed call for the next one on the slot's clock node.
 * State tests at the head of the ripe, red and burn steps drop a call that arrives when the slot
 * has moved on. CookSlotEmpty ends the chain from whatever state it is in. Looks and lesson
 * signals go through virtual methods that a derived kitchen can override.
 */
#include "restaurants/kitchen/KitchenFrame.h"

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

// Bar types of GameSceneCommon::CreateProgressTimer.
constexpr int kBarGreen = 0;
constexpr int kBarYellow = 1;
constexpr int kBarRed = 3;

constexpr int kFailureBurnt = 1;
constexpr int kFailureTrashed = 2;

}  // namespace

KitchenFrame::~KitchenFrame() = default;

// Null touches are skipped, so the result can be shorter than the event's list and an index into
// one need not fit the other.
std::vector<engine::Vec2> KitchenFrame::TouchPoints(const std::vector<engine::Touch*>& touches) {
    std::vector<engine::Vec2> points;
    points.reserve(touches.size());
    for (const engine::Touch* t : touches)
        if (t) points.push_back(t->getLocation());
    return points;
}

// Read afresh on each call, so switching the prop in the middle of cooking takes effect at the
// chain's next step.
bool KitchenFrame::FryerElfOn() {
    return GameInfoStateData.PropBoolUse[kPropFryerElf];
}

bool KitchenFrame::InstantCookOn() {
    return GameInfoStateData.PropBoolUse[kPropInstantCook];
}

// A null node drops the call silently, so a slot without a clock that cooks by timer never turns
// ripe.
void KitchenFrame::after(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

// Every child is removed, so a carrier must hold nothing but its bar.
void KitchenFrame::ClearBar(engine::Node* carrier) {
    if (!carrier) return;
    carrier->stopAllActions();
    carrier->removeAllChildren();
}

// The delayed calls keep a reference to the rule and the slots pointer, so both must outlive the
// cooking; a temporary rule would dangle. Nothing here cancels an earlier pending step:
// CookSlotEmpty does that.
void KitchenFrame::CookSlotStart(const KitchenCookRule& rule, KitchenCookSlot* slots, int index) {
    KitchenCookSlot& slot = slots[index];
    // Set ahead of the instant branch too, because CookSlotRipe returns at once unless the state
    // is SlotCooking.
    slot.state = SlotCooking;
    if (rule.instantCook && InstantCookOn()) {
        PlayPropCookingAct(slot.position);
        CookSlotRipe(rule, slots, index);
        return;
    }
    CookStartSound(rule.station);
    CreateSmokeNode(rule.station, index, true, slot.position);
    ClearBar(slot.bar);
    CreateProgressTimer(kBarGreen, slot.bar, rule.makeTime, rule.barScale);
    // With makeTime 4 the slot turns ripe after 4.18 s, 0.18 s past the time given to the bar.
    after(slot.clock, static_cast<float>(rule.makeTime) + kRipeDelay,
          [this, &rule, slots, index] { CookSlotRipe(rule, slots, index); });
}

void KitchenFrame::CookSlotRipe(const KitchenCookRule& rule, KitchenCookSlot* slots, int index) {
    KitchenCookSlot& slot = slots[index];
    if (slot.state != SlotCooking) return;
    McAudio::playEffect(sound_effects::kCookDone);
    slot.state = SlotRipe;
    CookRipeLook(rule.station, index);
    if (FryerElfOn()) PropFryerAct(rule.station, index, PropUseWork);
    // While a lesson runs the chain stops here: no red step is set, so the food stays ripe until
    // the slot is emptied.
    if (TeachRunning()) {
        ClearBar(slot.bar);
        TeachFoodReady();
        return;
    }
    ClearBar(slot.bar);
    if (FryerElfOn()) return;
    CreateProgressTimer(kBarYellow, slot.bar, rule.badTime, rule.barScale);
    // Red comes after half of badTime and burning after the other half: with badTime 10, red at 5
    // s and burnt at 10 s after ripening.
    after(slot.clock, rule.badTime * 0.5f,
          [this, &rule, slots, index] { CookSlotRed(rule, slots, index); });
}

// The state stays SlotRipe through the red phase; only the bar changes, and the food still counts
// as ripe until CookSlotBurn.
void KitchenFrame::CookSlotRed(const KitchenCookRule& rule, KitchenCookSlot* slots, int index) {
    KitchenCookSlot& slot = slots[index];
    if (slot.state != SlotRipe) return;
    ClearBar(slot.bar);
    // An elf switched on since the last step ends the chain here, with the bar gone and the food
    // ripe.
    if (FryerElfOn()) return;
    CreateProgressTimer(kBarRed, slot.bar, rule.badTime, rule.barScale);
    after(slot.clock, rule.badTime * 0.5f,
          [this, &rule, slots, index] { CookSlotBurn(rule, slots, index); });
}

void KitchenFrame::CookSlotBurn(const KitchenCookRule& rule, KitchenCookSlot* slots, int index) {
    KitchenCookSlot& slot = slots[index];
    if (slot.state != SlotRipe) return;
    ClearBar(slot.bar);
    if (FryerElfOn()) return;
    CookBurntLook(rule.station, index);
    McAudio::playEffect(sound_effects::kCookBurnt);
    CreateSmokeNode(rule.station, index, false, slot.position);
    slot.state = SlotBurnt;
    ReportFailure(kFailureBurnt, index);
}

// Stopping the clock keeps an old step from reaching food laid here later, which the state tests
// alone could not tell apart from the food it was meant for.
void KitchenFrame::CookSlotEmpty(const KitchenCookRule& rule, KitchenCookSlot* slots, int index) {
    KitchenCookSlot& slot = slots[index];
    if (slot.clock) slot.clock->stopAllActions();
    if (FryerElfOn()) PropFryerAct(rule.station, index, PropUseNormal);
    DeleteSmokeNode(rule.station, index);
    slot.state = SlotEmpty;
    ClearBar(slot.bar);
}

void KitchenFrame::CookStartSound(int /*station*/) {
    McAudio::playEffect(sound_effects::kCookStart);
}

void KitchenFrame::TeachFoodReady() {
    if (OwnerScene) OwnerScene->GameTeachSceneNextStep(true);
}

// The window grows with the taps needed: 2 taps give 0.25 s, 3 give 0.40 s and 5 give 0.70 s.
float KitchenFrame::TrashResetSeconds() {
    return (GameComData.TrashClickNum - 2) * kTrashResetPerTap + kTrashResetBase;
}

// Each tap sets its own reset and none is cancelled, so the window runs from the earliest tap.
// With 3 taps needed, taps at 0, 0.1 and 0.3 s throw the food away; a third tap at 0.5 s finds the
// counter cleared at 0.40 s and only brings it to 1.
bool KitchenFrame::TrashTap(int& counter, int index) {
    ++counter;
    const bool thrown = counter >= GameComData.TrashClickNum;
    if (thrown) {
        // Counting starts afresh, so food put there next is not thrown
        // away by a single tap while the reset is pending.
        counter = 0;
        ReportFailure(kFailureTrashed, index);
        PlayTrashAct();
    }
    // The pending reset keeps this address, so the counter must live as long as this layer's
    // actions; a local variable would not do.
    int* count = &counter;
    after(this, TrashResetSeconds(), [count] { *count = 0; });
    return thrown;
}

// Both points are used as positions inside the parent chosen below: the level's game layer, or
// this layer when there is none.
void KitchenFrame::FlyDish(engine::Sprite* dish, engine::Vec2 from, engine::Vec2 to, float scale) {
    if (!dish) return;
    McAudio::playEffect(sound_effects::kMoveFood);
    engine::Node* layer = OwnerScene && OwnerScene->GameLayer ? OwnerScene->GameLayer : this;
    dish->setPosition(from);
    layer->addChild(dish, kZFlyingDish);
    // Scaling and moving run together for 0.4 s, then the dish rests for another 0.4 s and is
    // removed after 0.8 s in all.
    dish->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kFlightSeconds, scale),
                              engine::MoveTo::create(kFlightSeconds, to)),
        engine::DelayTime::create(kFlightSeconds), engine::RemoveSelf::create()));
}

// A foodCount above kMaxFoods is cut to 5, so the read stays inside the foods array.
void KitchenFrame::ReadMenuFoodsPriceInit(const KitchenMenuDish* menu, int count) {
    for (int d = 0; d < count; ++d)
        for (int f = 0; f < menu[d].foodCount && f < KitchenMenuDish::kMaxFoods; ++f)
            SetGoodsPrice(menu[d].dish, menu[d].foods[f]);
}

int KitchenFrame::ClampCount(const char* what, int num, int limit) {
    return ClampCount(what, num, 0, limit);
}

// With the range 0..3, a count of 5 gives 3 and a count of -1 gives 0.
int KitchenFrame::ClampCount(const char* what, int num, int low, int limit) {
    if (num >= low && num <= limit) return num;
    const int clamped = num < low ? low : limit;
    engine::log("KitchenFrame: %s count %d outside %d..%d, %d used", what, num, low, limit,
                clamped);
    return clamped;
}

// The old listener is removed first, so a second call does not deliver each touch twice.
void KitchenFrame::touchDispatcher() {
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    if (TouchListener) dispatcher.removeEventListener(TouchListener);
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesBegan(t, e);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesMoved(t, e);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesEnded(t, e);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesCancelled(t, e);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, this);
    TouchListener = listener;
}

void KitchenFrame::onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
void KitchenFrame::onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
void KitchenFrame::onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
// A cancelled touch is handled as an ended one, so a kitchen that releases its pressed elements in
// onTouchesEnded also releases them here.
void KitchenFrame::onTouchesCancelled(const std::vector<engine::Touch*>& touches,
                                      engine::Event* event) {
    onTouchesEnded(touches, event);
}
