// The press looks of the level popups' buttons. Each returns true when the
// touch ended on the button: the caller acts then.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

// A colour button: grey and lowered while pressed, released look on end.
inline bool ColourButtonPressed(engine::Widget* button, engine::TouchEventType type) {
    if (button == nullptr) return false;
    switch (type) {
        case engine::TouchEventType::Began:
            GameControl::ButtonChangeColourTextPost(true, button);
            return false;
        case engine::TouchEventType::Moved: return false;
        case engine::TouchEventType::Canceled:
            GameControl::ButtonChangeColourTextPost(false, button);
            return false;
        case engine::TouchEventType::Ended:
            GameControl::ButtonChangeColourTextPost(false, button);
            return true;
    }
    return false;
}

// An image button: the press, cancel and release actions.
inline bool ImageButtonPressed(engine::Widget* button, engine::TouchEventType type) {
    if (button == nullptr) return false;
    switch (type) {
        case engine::TouchEventType::Began:
            button->stopAllActions();
            button->runAction(McAnimation::getBtnDownSeq(1.f, 0.15f));
            return false;
        case engine::TouchEventType::Moved: return false;
        case engine::TouchEventType::Canceled:
            button->stopAllActions();
            button->runAction(McAnimation::getBtnCancelSeq(1.f));
            return false;
        case engine::TouchEventType::Ended:
            button->stopAllActions();
            button->runAction(McAnimation::getBtnUpSeq(1.f));
            return true;
    }
    return false;
}
