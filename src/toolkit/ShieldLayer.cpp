#include "toolkit/ShieldLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

ShieldLayer* ShieldLayer::create() {
    return engine::createObject<ShieldLayer>();
}

ShieldLayer::~ShieldLayer() = default;

bool ShieldLayer::init() {
    if (!engine::Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    TouchListener = listener;
    return true;
}

bool ShieldLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void ShieldLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void ShieldLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void ShieldLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void ShieldLayer::BoolOpenShield(bool open) {
    if (TouchListener) TouchListener->setSwallowTouches(open);
}

bool ShieldLayer::IsShieldOpen() const {
    return TouchListener && TouchListener->isSwallowTouches();
}
