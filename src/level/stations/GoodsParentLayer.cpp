// The station base: fields, kitchen data and the cooking and frozen gauges.
#include "level/stations/GoodsParentLayer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

// Sets up a station's per-slot state and kitchen data, and drives its cooking and frozen gauges
// through one shared stage runner. GoodsParentInit has to come before GoodsParentSaveGoodsId,
// because the unlock flag is looked up by house. A gauge is built once, hidden, and its three
// nodes go into the slot arrays; a stage call then picks a table row and passes those nodes to
// runStage, and the delete calls only hide it for reuse. Cooking stages wait for the next call,
// while the blue frozen stage goes on to dark blue by itself.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kGaugeMiddle{33, 32.5f};
constexpr float kPulse = 0.03f;
constexpr double kPulseTime = 0.3;

// What one stage of a gauge shows and how it moves.
struct GaugeStage {
    const char* background;
    const char* fill;
    const char* logo;
    float from;
    float to;
    bool halfTime;  // the sweep takes half the seconds
    enum class Motion { PopThenBounce, None, Pulse, PopThenDarken } motion;
};

using Motion = GaugeStage::Motion;
// The index is the cooking type the caller passes. With 10 seconds, yellow takes 5 to reach 50 and
// red takes 5 more from 50 to 100, so red picks up where yellow stops.
constexpr GaugeStage kCookingStages[] = {
    {"bar_bg_green", "pro_green", "logo_green", 0, 100, false, Motion::PopThenBounce},
    {"bar_bg_yellow", "pro_yellow", "logo_yellow", 0, 50, true, Motion::None},
    {"bar_bg_red", "pro_red", "logo_red", 50, 100, true, Motion::Pulse},
};
// Frozen types start after the cooking ones, so type 3 is row 0 below and type 4 is row 1.
constexpr int kFrozenFirstType = 3;
// The order matters twice: callers reach the rows by type, and runStage takes row 1 directly when
// blue ends.
constexpr GaugeStage kFrozenStages[] = {
    {"bar_bg_blue", "pro_blue", "logo_blue", 0, 50, true, Motion::PopThenDarken},
    {"bar_bg_darkblue", "pro_darkblue", "logo_darkblue", 50, 100, true, Motion::Pulse},
};

std::string barFrame(const char* name) {
    return std::string("GameScene/ProBar/") + name + ".png";
}

// The nodes of one slot's gauge; the icon and the fill are children of the
// background, so they live as long as it does.
struct Gauge {
    // A plain pointer is enough, since the delayed step that copies this struct runs as an action
    // on the background itself.
    engine::Sprite* background;
    engine::Ptr<engine::Sprite> logo;
    engine::Ptr<engine::ProgressTimer> fill;
    float scale;
};

// Re-dresses the existing nodes for a stage and starts its sweep and motion. Actions already on
// the background are left running, so a bounce or pulse from an earlier stage ends only through
// hideGauge.
void runStage(const Gauge& gauge, const GaugeStage& stage, float seconds) {
    engine::Sprite* background = gauge.background;
    background->setVisible(true);
    background->setSpriteFrame(barFrame(stage.background));
    gauge.logo->setSpriteFrame(barFrame(stage.logo));
    gauge.fill->setSprite(
        GameControl::CreateSpriteWith(barFrame(stage.fill), nullptr, 0, {0, 0}, 1, kCentre));
    // Hiding a gauge leaves its sweep going, so the old one must stop here or two sweeps would set
    // the percentage at once.
    gauge.fill->stopAllActions();
    const double sweep = stage.halfTime ? seconds * 0.5 : seconds;
    gauge.fill->runAction(engine::ProgressFromTo::create(sweep, stage.from, stage.to));

    const float scale = gauge.scale;
    switch (stage.motion) {
        case Motion::PopThenBounce:
            background->runAction(McAnimation::CreateProBarRunShow(background, scale));
            // Waits the full seconds, which is when the green sweep reaches 100, then bounces
            // around the gauge's own scale.
            background->runAction(
                engine::Sequence::create(engine::DelayTime::create(seconds),
                                         engine::CallFunc::create([scale](engine::Node* n) {
                                             GameControl::GameRunProBarChangeState(scale, n);
                                         })));
            break;
        case Motion::PopThenDarken:
            background->runAction(McAnimation::CreateProBarRunShow(background, scale));
            // Starts dark blue when the blue sweep reaches half: with 8 seconds, at 4, and dark
            // blue then takes the other 4. The full seconds are passed on because that row halves
            // them again. Since the wait runs on the background, hiding the gauge cancels the
            // change too.
            background->runAction(engine::Sequence::create(
                engine::DelayTime::create(sweep), engine::CallFunc::create([gauge, seconds] {
                    runStage(gauge, kFrozenStages[1], seconds);
                })));
            break;
        case Motion::Pulse:
            // Repeats until hideGauge stops it; a scale of 0.7 swings between 0.67 and 0.73.
            background->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(kPulseTime, scale - kPulse),
                                         engine::ScaleTo::create(kPulseTime, scale + kPulse))));
            break;
        case Motion::None: break;
    }
}

// Builds a hidden gauge in its first colour; the slot arrays receive it.
void buildGauge(engine::Node* parent, int z, engine::Vec2 position, float scale,
                const GaugeStage& first, engine::Sprite*& background, engine::ProgressTimer*& fill,
                engine::Sprite*& logo) {
    // The three pointers are references into the slot arrays, so assigning them here is what
    // registers the gauge for later stage calls. The parent owns the background, which in turn
    // owns fill and icon.
    background =
        GameControl::CreateSpriteWith(barFrame(first.background), parent, z, position, 1, kCentre);
    fill = GameControl::CreateProgressTimer(
        barFrame(first.fill), engine::ProgressTimer::Type::Radial, kGaugeMiddle, false);
    background->addChild(fill, 2);
    logo = GameControl::CreateSpriteWith(barFrame(first.logo), background, 3, kGaugeMiddle, 1,
                                         kCentre);
    background->setVisible(false);
    background->setScale(scale);
}

// A slot that never got a gauge is accepted. Stopping the actions also keeps a pending stage
// change from showing the gauge again.
void hideGauge(engine::Sprite* background) {
    if (!background) return;
    background->setVisible(false);
    background->stopAllActions();
}

}  // namespace

// These arrays have no initialiser in the class. -1 marks an empty entry because 0 is a valid
// state or index, and scales start at a neutral 1.
GoodsParentLayer::GoodsParentLayer() {
    std::fill_n(SlotState, kSlots, -1);
    std::fill_n(SlotFoodId, kSlots, -1);
    std::fill_n(ProBarScale, kSlots, 1.0f);
    std::fill_n(FrozenBarScale, kSlots, 1.0f);
    // Fills the two-dimensional array as one run of 100 entries, 10 slots by 10 foods.
    std::fill_n(&PlateFoodId[0][0], kSlots * kPlateFoods, -1);
    std::fill_n(PlateDishId, kSlots, -1);
    std::fill_n(MainFoodPart, kSlots, -1);
}

GoodsParentLayer::~GoodsParentLayer() = default;

bool GoodsParentLayer::init() {
    return engine::Layer::init();
}

bool GoodsParentLayer::slotOk(const char* caller, int slot, int count) {
    if (slot >= 0 && slot < count) return true;
    engine::log("GoodsParentLayer::%s: slot %d outside 0-%d; ignored", caller, slot, count - 1);
    return false;
}

bool GoodsParentLayer::parentOk(const char* caller, engine::Node* parent) {
    if (parent) return true;
    engine::log("GoodsParentLayer::%s: no parent node; nothing built", caller);
    return false;
}

// ---- kitchen data -------------------------------------------------------------

void GoodsParentLayer::GoodsParentInit(int house) {
    VisibleSize = engine::Director::instance().getVisibleSize();
    HouseId = house;
    // The goods id is not needed yet: rows are read for the house, and slotCount later picks one
    // by GoodsId.
    ReadGoodsLevelKitchenData(house);
}

void GoodsParentLayer::GoodsParentSaveGoodsId(int goods, bool food) {
    GoodsId = goods;
    BoolGoodsClear = GoodsParentGetGoodsClear(goods, food);
}

// An index outside the tables counts as locked, so a bad id cannot unlock anything. The same
// number means a different item for food and kitchen, hence the two flag tables.
bool GoodsParentLayer::GoodsParentGetGoodsClear(int goods, bool food) const {
    if (HouseId < 0 || HouseId >= kHouseCount || goods < 0 || goods >= kGoodsCount) {
        engine::log("GoodsParentLayer: goods %d of house %d outside the tables; locked", goods,
                    HouseId);
        return false;
    }
    return food ? GameInfoStateData.FoodBoolClear[HouseId][goods]
                : GameInfoStateData.KitchenBoolClear[HouseId][goods];
}

int GoodsParentLayer::slotCount() const {
    if (GoodsId < 0 || GoodsId >= kGoodsMax) {
        engine::log("GoodsParentLayer: kitchen %d outside the tables; no slots", GoodsId);
        return 0;
    }
    return KitchenNowLevelInfo[GoodsId][SlotNum];
}

// ---- gauges -------------------------------------------------------------------

void GoodsParentLayer::GoodsParentCreateProNodeRun(engine::Node* parent, int slot, int z,
                                                   engine::Vec2 position, float scale) {
    if (!slotOk(__func__, slot, kSlots) || !parentOk(__func__, parent)) return;
    // Kept because later stages bounce and pulse around this scale, and a stage call does not pass
    // it.
    ProBarScale[slot] = scale;
    buildGauge(parent, z, position, scale, kCookingStages[0], ProBarBg[slot], ProBarTimer[slot],
               ProBarLogo[slot]);
}

void GoodsParentLayer::GoodsParentCreateProNodeRunFrozen(engine::Node* parent, int slot, int z,
                                                         engine::Vec2 position, float scale) {
    if (!slotOk(__func__, slot, kSlots) || !parentOk(__func__, parent)) return;
    FrozenBarScale[slot] = scale;
    buildGauge(parent, z, position, scale, kFrozenStages[0], FrozenBarBg[slot],
               FrozenBarTimer[slot], FrozenBarLogo[slot]);
}

void GoodsParentLayer::GoodsParentCreateProBarTimerFunc(int slot, int type, float seconds) {
    if (!slotOk(__func__, slot, kSlots)) return;
    if (!ProBarBg[slot]) {
        engine::log("GoodsParentLayer: slot %d has no cooking gauge", slot);
        return;
    }
    // Comes before the type check, so an unknown type still shows the background with the images
    // it last had.
    ProBarBg[slot]->setVisible(true);
    if (type < 0 || type >= static_cast<int>(std::size(kCookingStages))) return;
    runStage({ProBarBg[slot], ProBarLogo[slot], ProBarTimer[slot], ProBarScale[slot]},
             kCookingStages[type], seconds);
}

void GoodsParentLayer::GoodsParentCreateProBarTimerFuncFrozen(int slot, int type, float seconds) {
    if (!slotOk(__func__, slot, kSlots)) return;
    if (!FrozenBarBg[slot]) {
        engine::log("GoodsParentLayer: slot %d has no frozen gauge", slot);
        return;
    }
    FrozenBarBg[slot]->setVisible(true);
    // Cooking types 0 to 2 come out negative here and, like 5 and above, start no stage.
    const int stage = type - kFrozenFirstType;
    if (stage < 0 || stage >= static_cast<int>(std::size(kFrozenStages))) return;
    runStage({FrozenBarBg[slot], FrozenBarLogo[slot], FrozenBarTimer[slot], FrozenBarScale[slot]},
             kFrozenStages[stage], seconds);
}

void GoodsParentLayer::GoodsParentDeleteProBarId(int slot) {
    if (slotOk(__func__, slot, kSlots)) hideGauge(ProBarBg[slot]);
}

void GoodsParentLayer::GoodsParentDeleteProBarIdFrozen(int slot) {
    // Also cancels the step from blue to dark blue if it is still waiting.
    if (slotOk(__func__, slot, kSlots)) hideGauge(FrozenBarBg[slot]);
}
