// Touch routing of the event dispatcher.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

// Works in two steps: first the platform's points are matched by id against active_, then the
// resulting touches go to the one-by-one listeners and what they leave over goes to the
// all-at-once ones.
void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // Keep the touch table right even when dispatch is off, so that a touch
    // that began during a transition ends cleanly.
    std::vector<Ptr<Touch>> touches;
    for (const TouchPoint& p : points) {
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](const auto& a) { return a.first == p.id; });
        if (phase == TouchPhase::Began) {
            if (it != active_.end()) continue;  // already down: ignore the duplicate
            Ptr<Touch> t(new Touch(p.id, p.location));
            t->release();  // Ptr holds the only reference
            active_.emplace_back(p.id, t);
            touches.push_back(t);
        } else {
            if (it == active_.end()) continue;  // unknown touch: nothing claimed it
            // Ended and cancelled touches are moved too, so their handlers see the final location.
            it->second->moveTo(p.location);
            touches.push_back(it->second);
            // `touches` still holds a reference after the erase, so the Touch outlives it.
            // Handlers of the ended phase already find it gone from activeTouchCount().
            if (phase != TouchPhase::Moved) active_.erase(it);
        }
    }
    if (touches.empty() || !enabled_) return;

    ++dispatching_;
    std::vector<Touch*> raw;
    for (auto& t : touches) raw.push_back(t.get());
    EventTouch event(phase, raw);
    // One flag per entry of `raw`, at the same index; dispatchOneByOne sets them and the loop
    // below filters by them.
    std::vector<bool> swallowed(raw.size(), false);
    dispatchOneByOne(phase, raw, swallowed, event);
    std::vector<Touch*> rest;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (!swallowed[i]) rest.push_back(raw[i]);
    }
    if (!rest.empty() && !event.isStopped()) dispatchAllAtOnce(phase, rest, event);
    --dispatching_;
    purgeRemoved();
}

void EventDispatcher::dispatchOneByOne(TouchPhase phase, const std::vector<Touch*>& touches,
                                       std::vector<bool>& swallowed, EventTouch& event) {
    const auto listeners = orderedListeners(EventListener::Type::TouchOneByOne);
    // Each touch passes through the listeners before the next touch starts. The event is shared,
    // so stopping it at one touch also ends the walk for those after it.
    for (size_t i = 0; i < touches.size(); ++i) {
        Touch* touch = touches[i];
        const int id = touch->getId();
        for (const auto& base : listeners) {
            if (event.isStopped()) return;
            auto* l = static_cast<EventListenerTouchOneByOne*>(base.get());
            if (phase == TouchPhase::Began) {
                if (!canHear(l) || !l->onTouchBegan) continue;
                auto began = l->onTouchBegan;
                if (!began(touch, &event)) continue;
                // The handler may have removed its own listener, in which case no claim is
                // recorded.
                if (l->registered_) l->claimed_.insert(id);
            } else {
                // Later phases go just to listeners that claimed the touch. Without swallowing,
                // several listeners can claim the same one.
                if (!l->claimed_.count(id)) continue;
                // The claim is dropped before canHear is asked, so a paused listener also loses it
                // and a later touch with the same id starts unclaimed.
                if (phase != TouchPhase::Moved) l->claimed_.erase(id);
                // Skipping here also skips the swallow below, so a claimant that cannot hear lets
                // the touch travel on.
                if (!canHear(l)) continue;
                auto& handler = phase == TouchPhase::Moved   ? l->onTouchMoved
                                : phase == TouchPhase::Ended ? l->onTouchEnded
                                                             : l->onTouchCancelled;
                if (handler) {
                    auto fn = handler;
                    fn(touch, &event);
                }
            }
            // Reached just for a listener that claimed the touch, even if it has no handler for
            // this phase. The break hides the touch from lower listeners, and the flag hides it
            // from the all-at-once ones.
            if (l->swallow_) {
                swallowed[i] = true;
                break;
            }
        }
    }
}

// There are no claims here: a listener that can hear gets each phase, whether or not it saw the
// touches begin.
void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches,
                                        EventTouch& event) {
    for (const auto& base : orderedListeners(EventListener::Type::TouchAllAtOnce)) {
        if (event.isStopped()) return;
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base.get());
        if (!canHear(l)) continue;
        auto& handler = phase == TouchPhase::Began   ? l->onTouchesBegan
                        : phase == TouchPhase::Moved ? l->onTouchesMoved
                        : phase == TouchPhase::Ended ? l->onTouchesEnded
                                                     : l->onTouchesCancelled;
        if (handler) {
            // Calling a copy lets the handler replace itself while it runs.
            auto fn = handler;
            fn(touches, &event);
        }
    }
}

}  // namespace engine
