#include "toolkit/TouchParentLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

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
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    if (TouchListener) dispatcher.removeEventListener(TouchListener.get());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, this);
    TouchListener = listener;
}

void TouchParentLayer::SetTouchSwallow(bool swallow) {
    if (TouchListener) TouchListener->setSwallowTouches(swallow);
}
