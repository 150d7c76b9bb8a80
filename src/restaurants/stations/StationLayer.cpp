// The station base and the cooking rule of a slot.
#include "restaurants/stations/StationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

// ---- StationLayer -----------------------------------------------------------------

bool StationLayer::InitStation(StationScene* owner, int house, int goods, bool food) {
    // On failure Owner and the goods data stay unset, so the caller has to check the result.
    if (!engine::Layer::init()) return false;
    Owner = owner;
    GoodsParentInit(house);
    GoodsParentSaveGoodsId(goods, food);
    return true;
}

void StationLayer::ReadKnobs(const char* station, int kitchen, int most) {
    // A kitchen number out of range leaves Num and both times as they were.
    if (kitchen < 0 || kitchen >= kGoodsMax) return;
    // The limit matters because the loops over slots run up to Num and index fixed arrays.
    Num = StationScene::ClampSlots(station, KitchenNowLevelInfo[kitchen][SlotNum], most);
    MakeTime = StationScene::ClampSeconds(station, KitchenNowLevelInfo[kitchen][SlotMakeTime]);
    BadTime = StationScene::ClampSeconds(station, KitchenNowLevelInfo[kitchen][SlotBadTime]);
}

engine::Sprite* StationLayer::Visual(const std::string& frame, engine::Node* parent, int z,
                                     engine::Vec2 at, float scale) {
    return GameControl::CreateSpriteWith(frame, parent, z, at, scale, {0.5f, 0.5f});
}

engine::Sprite* StationLayer::HitArea(const std::string& file, engine::Node* parent, int z,
                                      engine::Vec2 at) {
    engine::Sprite* hit = GameControl::CreateSprite(file, parent, z, at, 1.f, {0.5f, 0.5f});
    if (hit) hit->setVisible(false);
    return hit;
}

bool StationLayer::Hits(engine::Node* hit, engine::Vec2 point) {
    return hit && GameControl::BoolRectTouch(hit, point);
}

void StationLayer::PlayHintBounce(engine::Node* node, engine::Vec2 at, bool& running, int effect) {
    // A hint asked for while one is running is dropped, sound included.
    if (running) return;
    McAudio::playEffect(effect);
    running = true;
    engine::FiniteTimeAction* wait = McAnimation::PuInFoodHintBounce(node, at);
    // Without an animation a plain delay takes its place, so the flag is still cleared.
    if (!wait) wait = engine::DelayTime::create(kHintSeconds);
    // The flag is written after this call has returned, so callers must pass a member and not a
    // local.
    bool* flag = &running;
    runAction(engine::Sequence::create(wait, engine::CallFunc::create([flag] { *flag = false; })));
}

// The delay belongs to the node, so stopAllActions on that node cancels the call. EmptySlot relies
// on this.
void StationLayer::After(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return;
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(call))));
}

// ---- CookingStation ---------------------------------------------------------------

void CookingStation::BuildSlots(const engine::Vec2* places, const engine::Vec2* bars,
                                float barScale) {
    // Both tables need at least Num entries. Each slot gets its own clock node, so its timers can
    // be stopped without touching the other slots.
    for (int s = 0; s < Num; ++s) {
        SlotState[s] = FoodNull;
        SlotPlace[s] = places[s];
        BarPlace[s] = bars[s];
        SlotClock[s] = engine::Node::create();
        addChild(SlotClock[s]);
        GoodsParentCreateProNodeRun(this, s, kZSmoke, bars[s], barScale);
    }
}

// Takes the lowest free slot. The item is laid before cooking starts, and -1 means that every slot
// is busy.
int CookingStation::StartInFreeSlot() {
    for (int s = 0; s < Num; ++s)
        if (SlotState[s] == FoodNull) {
            LayItem(s);
            CookStart(s);
            return s;
        }
    return -1;
}

void CookingStation::CookStart(int slot) {
    if (!slotOk(slot)) return;
    // Set before anything else, because CookRipe ignores a slot that is not FoodUnripe, and the
    // instant prop calls it within this same call.
    SlotState[slot] = FoodUnripe;
    StartLook(slot);
    if (SmokeFromStart()) addSmoke(slot, true);
    if (StationScene::PropOn(StationScene::kPropInstantCook)) {
        PlayPropCookingAct(this, BarPlace[slot]);
        CookRipe(slot);
        return;
    }
    GoodsParentCreateProBarTimerFunc(slot, 0, static_cast<float>(MakeTime));
    McAudio::playEffect(EffectStart);
    // The clock leads on from here: CookRipe, then CookRed, then CookBurn, each scheduling the
    // next.
    After(SlotClock[slot], MakeTime + kRipeDelay, [this, slot] { CookRipe(slot); });
}

void CookingStation::addSmoke(int slot, bool white) {
    GoodsParentCreateSmokeNode(white, slot, SlotPlace[slot]);
    // SmokeNode is read only for slots below kElfSlots, and a node that already has a parent is
    // not added again.
    if (slot < kElfSlots && SmokeNode[slot] && !SmokeNode[slot]->getParent())
        addChild(SmokeNode[slot], kZSmoke);
}

void CookingStation::CookRipe(int slot) {
    // The state check drops calls that no longer fit, so food ripens once per cooking.
    if (!slotOk(slot) || !SlotClock[slot] || SlotState[slot] != FoodUnripe) return;
    McAudio::playEffect(EffectRipe);
    // White smoke is added once per cooking, either here or already in CookStart.
    if (!SmokeFromStart()) addSmoke(slot, true);
    SlotState[slot] = FoodGood;
    RipeLook(slot);
    GoodsParentSetFryerAct(slot, false);
    // During a lesson no burn timer is started, so the food stays good however long the player
    // takes.
    if (TeachAware() && Owner && Owner->TeachRunning()) {
        GoodsParentDeleteProBarId(slot);
        Owner->AddTeachStep();
        return;
    }
    // The fryer prop has the same effect: no bar, no timer and no burning.
    if (StationScene::PropOn(StationScene::kPropFryer)) {
        GoodsParentDeleteProBarId(slot);
        return;
    }
    GoodsParentCreateProBarTimerFunc(slot, 1, static_cast<float>(BadTime));
    // The burn time is split in two halves: with BadTime 10, CookRed comes 5 seconds after
    // ripening and CookBurn 5 seconds later.
    After(SlotClock[slot], BadTime * 0.5f, [this, slot] { CookRed(slot); });
}

// Only the bar changes here. The state stays FoodGood, so the food still counts as good until
// CookBurn.
void CookingStation::CookRed(int slot) {
    if (!slotOk(slot) || !SlotClock[slot] || SlotState[slot] != FoodGood) return;
    if (StationScene::PropOn(StationScene::kPropFryer)) {
        GoodsParentDeleteProBarId(slot);
        return;
    }
    GoodsParentCreateProBarTimerFunc(slot, 2, static_cast<float>(BadTime));
    After(SlotClock[slot], BadTime * 0.5f, [this, slot] { CookBurn(slot); });
}

void CookingStation::CookBurn(int slot) {
    if (!slotOk(slot) || !SlotClock[slot] || SlotState[slot] != FoodGood) return;
    GoodsParentDeleteProBarId(slot);
    // The prop is checked at each stage, so switching it on late still saves the food, which stays
    // FoodGood with no timer left.
    if (StationScene::PropOn(StationScene::kPropFryer)) return;
    addSmoke(slot, false);
    SlotState[slot] = FoodBad;
    BurntLook(slot);
    McAudio::playEffect(EffectBurnt);
    if (Owner) Owner->ReportFailure(StationScene::kFailureBurnt, FailureSlot(slot));
}

void CookingStation::EmptySlot(int slot) {
    if (!slotOk(slot)) return;
    // Stopped first, or a timer left from the old food could ripen or burn the next one in this
    // slot.
    if (SlotClock[slot]) SlotClock[slot]->stopAllActions();
    GoodsParentSetFryerAct(slot, true);
    GoodsParentDeleteSmokeNode(slot);
    SlotState[slot] = FoodNull;
    TrashClickCount[slot] = 0;
    GoodsParentDeleteProBarId(slot);
    EmptyLook(slot);
}

int CookingStation::SlotAt(engine::Vec2 point, int state) const {
    for (int s = 0; s < Num; ++s)
        if (SlotState[s] == state && Hits(SlotHit[s], point)) return s;
    return -1;
}

void CookingStation::TrashTapSlot(engine::Vec2 point) {
    const int slot = SlotAt(point, FoodBad);
    if (slot < 0 || !Owner) return;
    // The count is passed by reference and raised by the owner. Any result other than TrashCounted
    // empties the slot.
    if (Owner->TrashTap(TrashClickCount[slot], FailureSlot(slot), this) !=
        StationScene::TrashCounted)
        EmptySlot(slot);
}

// Burnt slots are emptied and good ones start again with a fresh item; slots still cooking are
// left alone.
void CookingStation::UseOverPropScorch() {
    for (int s = 0; s < Num; ++s) {
        if (SlotState[s] == FoodBad) {
            EmptySlot(s);
        } else if (SlotState[s] == FoodGood) {
            // Without this the old burn timer would keep running and could strike the new item
            // once it is ripe.
            if (SlotClock[s]) SlotClock[s]->stopAllActions();
            GoodsParentDeleteSmokeNode(s);
            GoodsParentDeleteProBarId(s);
            LayItem(s);
            CookStart(s);
        }
    }
}

// Unlike the scorch rescue, this leaves good food and its burn timer as they are.
void CookingStation::UseOverPropTrash() {
    for (int s = 0; s < Num; ++s)
        if (SlotState[s] == FoodBad) EmptySlot(s);
}
