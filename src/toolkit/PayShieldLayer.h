// The dimmed wait shield put up while a rewarded video is being prepared: a
// backdrop at once, a centred hint, and every touch swallowed. Its owner
// adds it to the running scene at z 100 with tag 404.
#pragma once

#include "data/DataReadGame.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

class PayShieldLayer : public ShadowLayer, public DataReadGame {
public:
    // The video code passes false; true builds the same shield.
    static PayShieldLayer* create(bool kind);
    ~PayShieldLayer() override;
    bool init(bool kind);
    const char* typeName() const override { return "PayShieldLayer"; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
