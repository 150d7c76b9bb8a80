// Shared set-up of the editor suites: the test data as asset root, a running
// scene, and the sprite frames that the figure fixture names.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"

namespace engine {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::instance().setAssetRoot(SB_TEST_DATA_DIR);
        Texture2D* atlas = Texture2D::create("editor/atlas.png", 64, 64);
        addFrame(atlas, "Test/body.png", {0, 0, 20, 30});
        addFrame(atlas, "Test/head.png", {20, 0, 16, 16});
        addFrame(atlas, "Test/blink.png", {36, 0, 16, 12});
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeSpriteFrames();
        FileUtils::instance().reset();
    }

    static void addFrame(Texture2D* atlas, const std::string& name, Rect rect) {
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::createWithTexture(atlas, rect),
                                                    name);
    }

    testing::Harness h;
};

}  // namespace engine
