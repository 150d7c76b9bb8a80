// An invisible full-screen layer that its owner keeps at z 100 and opens
// while nothing below it may be touched. Closed, touches pass through it.
#pragma once

#include "engine/core/Layer.h"
#include "engine/input/EventListener.h"

class ShieldLayer : public engine::Layer {
public:
    static ShieldLayer* create();
    ~ShieldLayer() override;
    bool init() override;
    const char* typeName() const override { return "ShieldLayer"; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Open: every touch is claimed and consumed here; closed: they pass on.
    void BoolOpenShield(bool open);
    bool IsShieldOpen() const;

protected:
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
