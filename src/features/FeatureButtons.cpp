/*
 * Attaches touch handlers that change a button's look through the phases of a touch and run a
 * callback on release. In both handlers Ended alone leaves the switch; the other phases return
 * from inside it, so a cancelled touch restores the look without acting.
 */
#include "features/FeatureButtons.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace features {

// `released` must hold a callable, since calling an empty std::function throws. The handler keeps
// plain pointers to button and caption, so the caption must live as long as the button can be
// touched.
void BindColourButton(engine::Button* button, engine::Node* caption,
                      std::function<void()> released) {
    if (!button) return;
    button->addTouchEventListener([button, caption, released = std::move(released)](
                                      engine::Widget*, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                GameControl::ButtonChangeColourTextPost(true, button, caption);
                return;
            case engine::TouchEventType::Moved:
                // Follows the button's own highlight, so the pressed look goes when the finger
                // slides off and returns when it slides back.
                GameControl::ButtonChangeColourTextPost(button->isHighlighted(), button, caption);
                return;
            case engine::TouchEventType::Canceled:
                GameControl::ButtonChangeColourTextPost(false, button, caption);
                return;
            case engine::TouchEventType::Ended: break;
        }
        GameControl::ButtonChangeColourTextPost(false, button, caption);
        // Runs last, after the look is restored, so the handler does not touch the button once the
        // callback has acted.
        released();
    });
}

// The same `scale` goes to the down, cancel and up sequences, so it must match the button's real
// scale.
void BindCloseButton(engine::Button* button, float scale, std::function<void()> released) {
    if (!button) return;
    button->addTouchEventListener([button, scale, released = std::move(released)](
                                      engine::Widget*, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                button->runAction(McAnimation::getBtnDownSeq(scale, 0.15f));
                return;
            case engine::TouchEventType::Canceled:
                button->runAction(McAnimation::getBtnCancelSeq(scale));
                return;
            case engine::TouchEventType::Moved: return;
            case engine::TouchEventType::Ended: break;
        }
        button->runAction(McAnimation::getBtnUpSeq(scale));
        released();
    });
}

}  // namespace features
