/*
 * Builds the waiting shield in one pass: backdrop, hint, then a touch listener bound to the layer.
 * The touch handlers do nothing except claim the touch, which is what blocks the nodes below. The
 * shield has no way to close itself, so its owner has to remove it.
 */
#include "toolkit/PayShieldLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kWaitHint = "Ads_WaitHint_Language_%d";
constexpr int kHintStyle = 2;
constexpr int kHintSize = 56;
constexpr int kHintZ = 2;

}  // namespace

PayShieldLayer* PayShieldLayer::create(bool kind) {
    return engine::createObject<PayShieldLayer>(kind);
}

PayShieldLayer::~PayShieldLayer() = default;

bool PayShieldLayer::init(bool) {
    if (!ShadowLayer::init()) return false;
    // Has to come before the centre is worked out, because this call fills in VisibleSize.
    CreateShadowLayer(this, false);
    const engine::Vec2 centre{VisibleSize.width / 2, VisibleSize.height / 2};
    GameControl::CreateLabelUtilsInfo(kWaitHint, kHintStyle, this, kHintZ, centre, kHintSize, 0, 0,
                                      engine::TextHAlignment::Center, 0);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing applies only to touches that onTouchBegan claims by returning true; both are
    // needed to block input.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    TouchListener = listener;
    return true;
}

bool PayShieldLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void PayShieldLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void PayShieldLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
