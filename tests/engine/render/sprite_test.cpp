/*
 * Checks how a Sprite takes its size, rectangle, texture and description from an image file or a
 * cached frame, and what remains when a change fails. Creation reports failure by returning null
 * and later changes by returning false, leaving the sprite as it was. The fixture loads one frame
 * list into the shared cache, and the tests fetch frames from it by name. Sprites are handed out
 * without an owner, so one that must survive a harness step needs a Ptr or a parent.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Sprite;

// Starts from empty caches and then loads the list, in that order, since clearing afterwards would
// drop its frames. The search paths must be set before the list is added, because its bare name is
// found through them. The caches are emptied again in TearDown, as they outlive the test.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::FileUtils::instance().setSearchPaths({SB_TEST_DATA_DIR "/render", SB_ASSET_DIR});
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("old_keys.plist");
    }
    void TearDown() override {
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
    }

    engine::testing::Harness harness;
};

TEST_F(SpriteTest, FromFileMeasuresTheImage) {
    Sprite* s = Sprite::create("wide.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(300, 20));
    EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getTextureRect(), engine::Rect(0, 0, 300, 20));
    EXPECT_EQ(s->describe(), "wide.png");
    EXPECT_STREQ(s->typeName(), "Sprite");
    s->setPosition(100, 100);
    // The anchor is the middle, so half the size comes off the position: 100 - 150 = -50 and 100 -
    // 10 = 90.
    EXPECT_EQ(s->getBoundingBox(), engine::Rect(-50, 90, 300, 20));
    ASSERT_NE(s->getSpriteFrame(), nullptr);
    EXPECT_EQ(s->getSpriteFrame()->getOriginalSize(), engine::Size(300, 20));
}

TEST_F(SpriteTest, TheFrameOfAFileSpriteIsTheRectangleItWasMadeWith) {
    Sprite* s = Sprite::create("wide.png");
    ASSERT_NE(s, nullptr);
    // Narrows what the sprite shows; the frame asked for next must still cover the full 300 by 20.
    s->setTextureRect(engine::Rect(10, 2, 40, 8));  // shows part of the image after
    engine::SpriteFrame* frame = s->getSpriteFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), engine::Rect(0, 0, 300, 20));
    EXPECT_EQ(frame->getTexture(), s->getTexture());
    EXPECT_EQ(s->getSpriteFrame(), frame);  // one frame, however often asked
    EXPECT_TRUE(s->isFrameDisplayed(frame));
    // Another texture's frame replaces it; the old one is no longer shown.
    engine::Ptr<engine::SpriteFrame> old(frame);
    // The sprite gives up its old frame here. The Ptr above keeps that frame alive, so the check
    // below compares against a live object.
    ASSERT_TRUE(s->setTexture("bai.png"));
    EXPECT_FALSE(s->isFrameDisplayed(old.get()));
    EXPECT_EQ(s->getSpriteFrame()->getRect(), engine::Rect(0, 0, 32, 32));
}

TEST_F(SpriteTest, FailuresReturnNullWithALogLineSoCallersCanFallBack) {
    engine::LogCapture log;
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("text.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    // Five creations fail but three lines are logged, so a null result does not always come with a
    // message and callers must test the pointer.
    EXPECT_EQ(log.count(), 3u);
    EXPECT_TRUE(log.contains("no_such_frame.png"));
    // The game's fallback image of the sample pack.
    Sprite* fallback = Sprite::create("bai.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getContentSize(), engine::Size(32, 32));
}

TEST_F(SpriteTest, FromFrameTheContentSizeIsTheSourceSize) {
    Sprite* s = Sprite::createWithSpriteFrameName("old_trimmed.png");
    ASSERT_NE(s, nullptr);
    // The content size is the untrimmed 24 by 16, while the texture rectangle is the 20 by 10 part
    // stored in the atlas. Layout by content size therefore does not change when an image is
    // trimmed.
    EXPECT_EQ(s->getContentSize(), engine::Size(24, 16));
    EXPECT_EQ(s->getTextureRect(), engine::Rect(2, 4, 20, 10));
    EXPECT_TRUE(s->isTextureRectRotated());
    EXPECT_EQ(s->describe(), "old_trimmed.png");
    ASSERT_NE(s->getTexture(), nullptr);
    // No folder in the name, because the list itself was added as "old_keys.plist" through a
    // search path that ends in the render folder.
    EXPECT_EQ(s->getTexture()->getName(), "atlas.png");
    EXPECT_TRUE(s->isFrameDisplayed(
        engine::SpriteFrameCache::instance().getSpriteFrameByName("old_trimmed.png")));
}

TEST_F(SpriteTest, SetFrameAndSetTextureChangeSizeAndDescription) {
    Sprite* s = Sprite::create("wide.png");
    ASSERT_TRUE(s->setSpriteFrame("new_no_source.png"));
    EXPECT_EQ(s->getContentSize(), engine::Size(12, 14));
    EXPECT_EQ(s->describe(), "new_no_source.png");
    engine::LogCapture log;
    // An unknown name logs one line and leaves the frame that is already shown.
    EXPECT_FALSE(s->setSpriteFrame("unknown.png"));
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(s->describe(), "new_no_source.png");  // unchanged
    EXPECT_TRUE(s->setTexture("bai.png"));
    EXPECT_EQ(s->getContentSize(), engine::Size(32, 32));
    EXPECT_EQ(s->describe(), "bai.png");
    EXPECT_FALSE(s->setTexture("missing.png"));
    EXPECT_EQ(s->describe(), "bai.png");
    // The cast picks the overload that takes a texture over the one that takes a file name. A null
    // texture is accepted and brings the size down to 0 by 0.
    s->setTexture(static_cast<engine::Texture2D*>(nullptr));
    EXPECT_EQ(s->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(s->describe(), "");
}

TEST_F(SpriteTest, FramesOutliveTheirCacheWhileShown) {
    Sprite* s = Sprite::createWithSpriteFrameName("old_trimmed.png");
    // The step below drains the autorelease pool, and this sprite has no parent, so without the
    // Ptr it would be gone before the checks.
    engine::Ptr<Sprite> keep(s);
    // With both caches emptied, the sprite's own references are what keep the frame and the
    // 120-pixel-wide atlas texture alive.
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    harness.step();
    EXPECT_EQ(keep->getSpriteFrame()->getRect(), engine::Rect(2, 4, 20, 10));
    EXPECT_EQ(keep->getTexture()->getPixelsWide(), 120);
}

TEST_F(SpriteTest, FlipsAndBlendFunction) {
    Sprite* s = Sprite::create("bai.png");
    EXPECT_FALSE(s->isFlippedX());
    s->setFlippedX(true);
    s->setFlippedY(true);
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_TRUE(s->isFlippedY());
    // Premultiplied alpha is the blend a sprite from a file starts with; flipping does not alter
    // it.
    EXPECT_EQ(s->getBlendFunc(), engine::BlendFunc::alphaPremultiplied());
    s->setBlendFunc(engine::BlendFunc::additive());
    EXPECT_EQ(s->getBlendFunc(), engine::BlendFunc::additive());
}

TEST_F(SpriteTest, TreeDumpShowsTheFrame) {
    Sprite* s = Sprite::createWithSpriteFrameName("old_trimmed.png");
    // The sprite has to be in the scene, since the dump is of the harness's scene tree.
    harness.scene()->addChild(s, 1, 7);
    EXPECT_NE(harness.dump().find("old_trimmed.png"), std::string::npos);
}

}  // namespace
