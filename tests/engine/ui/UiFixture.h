// Shared set-up of the widget tests: a running scene and atlas frames of
// known sizes (no image files needed).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Widget.h"

namespace uitest {

inline void addFrame(const std::string& name, float w, float h) {
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, engine::Rect{0, 0, w, h}), name);
}

// Records the phases a widget reports, as their numbers, and its clicks.
struct Recorder {
    std::vector<int> phases;
    int clicks = 0;

    void attach(engine::Widget* w) {
        w->addTouchEventListener([this](engine::Widget*, engine::TouchEventType t) {
            phases.push_back(static_cast<int>(t));
        });
        w->addClickEventListener([this](engine::Widget*) { ++clicks; });
    }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        addFrame("btn_0.png", 100, 40);
        addFrame("btn_1.png", 100, 40);
        addFrame("btn_2.png", 100, 40);
    }
    ~UiTest() override { engine::SpriteFrameCache::instance().removeSpriteFrames(); }

    engine::testing::Harness h;
};

}  // namespace uitest
