// A layer that counts the touches reaching it, as a button or popup below a
// shield would: a test puts one under a popup to see whether the popup lets
// touches through.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace sbtest {

class TouchProbe : public engine::Layer {
public:
    bool init() override {
        if (!engine::Layer::init()) return false;
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began;
            return true;
        };
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            l, this);
        return true;
    }
    int began = 0;
};

}  // namespace sbtest
