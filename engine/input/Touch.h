// Touches and input events. Locations are in world (design) coordinates.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One touch from press to release; the dispatcher updates the same object in each phase. It drops
// its own references once the ended or cancelled dispatch is over, so code that keeps a Touch
// longer must hold a reference.
class Touch : public Ref {
public:
    // All three locations start equal, so getDelta() is zero while a touch begins.
    Touch(int id, Vec2 start) : id_(id), location_(start), previous_(start), start_(start) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 p) {
        // The old location must be saved first. Moving from (10,10) to (14,9) gives a delta of
        // (4,-1); a second move to the same point gives zero.
        previous_ = location_;
        location_ = p;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Unknown, Back, Menu, Enter, Space, Escape };

// Shared by the listeners of one dispatch. Nothing clears `stopped_`, so a stop lasts for the rest
// of that dispatch.
class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    // Stops the event reaching further listeners.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

class EventTouch : public Event {
public:
    EventTouch(TouchPhase phase, std::vector<Touch*> touches)
        : Event(Type::Touch), phase_(phase), touches_(std::move(touches)) {}
    TouchPhase getPhase() const { return phase_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    TouchPhase phase_;
    // Not owned: dispatchTouches keeps the touches alive while handlers run. Swallowed touches
    // stay in this list.
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace engine
