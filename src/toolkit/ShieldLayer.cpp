/*
 * Binds one touch listener that starts out not swallowing, claims touches through onTouchBegan
 * with handlers that otherwise do nothing, and lets the owner switch swallowing afterwards.
 */
#include "toolkit/ShieldLayer.h"

#include "toolkit/TouchListenerBinding.h"

ShieldLayer* ShieldLayer::create() {
    return engine::createObject<ShieldLayer>();
}

ShieldLayer::~ShieldLayer() = default;

bool ShieldLayer::init() {
    if (!engine::Layer::init()) return false;
    BindTouchListener(this, TouchListener, false);
    return true;
}

bool ShieldLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void ShieldLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void ShieldLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void ShieldLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void ShieldLayer::BoolOpenShield(bool open) {
    // With no listener bound yet the request is dropped, not remembered for init.
    if (TouchListener) TouchListener->setSwallowTouches(open);
}

bool ShieldLayer::IsShieldOpen() const {
    return TouchListener && TouchListener->isSwallowTouches();
}
