/*
 * Gives a popup base touch handlers that claim a touch and then do nothing, and binds them to a
 * listener when a subclass asks.
 */
#include "toolkit/TouchParentLayer.h"

#include "toolkit/TouchListenerBinding.h"

TouchParentLayer::~TouchParentLayer() = default;

bool TouchParentLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void TouchParentLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void TouchParentLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void TouchParentLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void TouchParentLayer::TouchDispatcher(bool swallow) {
    BindTouchListener(this, TouchListener, swallow);
}

void TouchParentLayer::SetTouchSwallow(bool swallow) {
    // Has no effect until TouchDispatcher has bound a listener.
    if (TouchListener) TouchListener->setSwallowTouches(swallow);
}
