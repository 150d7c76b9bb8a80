// The one-by-one touch listener of a layer that handles touches in its own
// virtual members: the listener calls the owner's onTouchBegan, Moved, Ended
// and Cancelled, so a subclass's overrides receive them.
#pragma once

#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

// Registers a fresh listener for `owner` with scene-graph priority (the layer
// drawn on top hears first) and keeps it in `slot`; the listener held there
// before, if any, is removed first.
template <class Owner>
void BindTouchListener(Owner* owner, engine::Ptr<engine::EventListenerTouchOneByOne>& slot,
                       bool swallow) {
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    if (slot) dispatcher.removeEventListener(slot.get());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [owner](engine::Touch* t, engine::Event* e) {
        return owner->onTouchBegan(t, e);
    };
    listener->onTouchMoved = [owner](engine::Touch* t, engine::Event* e) {
        owner->onTouchMoved(t, e);
    };
    listener->onTouchEnded = [owner](engine::Touch* t, engine::Event* e) {
        owner->onTouchEnded(t, e);
    };
    listener->onTouchCancelled = [owner](engine::Touch* t, engine::Event* e) {
        owner->onTouchCancelled(t, e);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, owner);
    slot = listener;
}
