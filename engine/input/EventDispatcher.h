// Routes touches and keys to listeners.
//
// One-by-one touch listeners hear first, in priority order; a touch that one
// of them swallows goes no further, and is left out of what all-at-once
// listeners receive. Listeners whose node is paused or not in the running
// scene hear nothing. Listeners added during a dispatch join the next one;
// listeners removed during a dispatch hear nothing more.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    struct TouchPoint {
        int id;
        Vec2 location;  // world (design) coordinates
    };

    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0 (0 is the scene graph's band).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    size_t listenerCount() const;

    // Off during scene transitions: nothing is dispatched.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Platform feed: queued, then dispatched in the input step of the next frame.
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> points);
    void queueKey(KeyCode key, bool pressed);
    void dispatchQueued();

    // Immediate dispatch (the queue uses these).
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchKey(KeyCode key, bool pressed);

    // Touches currently down.
    size_t activeTouchCount() const { return active_.size(); }

    // Back to a fresh dispatcher: no listener, no touch down, nothing queued, enabled.
    void reset();

private:
    struct Queued {
        bool isKey;
        TouchPhase phase;
        std::vector<TouchPoint> points;
        KeyCode key;
        bool pressed;
    };

    std::vector<Ptr<EventListener>> orderedListeners(EventListener::Type type) const;
    bool canHear(const EventListener* l) const;
    void dispatchOneByOne(TouchPhase phase, const std::vector<Touch*>& touches,
                          std::vector<bool>& swallowed, EventTouch& event);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches, EventTouch& event);
    void purgeRemoved();

    std::vector<Ptr<EventListener>> listeners_;
    std::vector<std::pair<int, Ptr<Touch>>> active_;
    std::vector<Queued> queue_;
    bool enabled_ = true;
    int dispatching_ = 0;
};

}  // namespace engine
