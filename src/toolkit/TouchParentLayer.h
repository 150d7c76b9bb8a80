// A popup base that takes touches itself: one one-by-one listener bound to
// the virtual handlers below, so a subclass's overrides receive them.
#pragma once

#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

class TouchParentLayer : public ShadowLayer {
public:
    ~TouchParentLayer() override;
    const char* typeName() const override { return "TouchParentLayer"; }

    // Claims every touch that reaches the layer.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Runs the (virtual) touch ended.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Registers the listener with scene-graph priority (the layer drawn on
    // top hears first); called once, at the end of a subclass's set-up.
    void TouchDispatcher(bool swallow);
    void SetTouchSwallow(bool swallow);

protected:
    engine::Size LayerSize;             // for the subclass's layout
    engine::Node* BoardNode = nullptr;  // the popup's content, once built
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
