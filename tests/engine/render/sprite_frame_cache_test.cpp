/*
 * Checks how sprite frames get from a property list into the shared SpriteFrameCache and out
 * again. A list is added with a texture the caller supplies or with the one its metadata names;
 * frames are then looked up by name and removed by list or by texture. Broken input is followed
 * through the returned count and the captured log lines. The frame and texture caches are
 * singletons, so the fixture empties both around each test.
 */
#include "engine/render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"

namespace {

using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;

// Clears the shared caches before and after a test, so frames or textures left by one cannot
// satisfy a lookup in the next. The search path points at the test data, which is why names here
// carry their folder, as in "render/atlas.png". The harness is a member, so it exists before SetUp
// runs and outlives TearDown.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureCache::instance().reset();
        SpriteFrameCache::instance().removeSpriteFrames();
        engine::FileUtils::instance().setSearchPaths({SB_TEST_DATA_DIR});
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
    }

    engine::testing::Harness harness;
};

TEST_F(SpriteFrameCacheTest, FixtureAtlasLoadsAsynchronouslyAndItsFramesResolve) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    size_t added = 0;
    bool completed = false;
    // The callback writes to locals by reference, so it has to run before this test returns; the
    // step below sees to that. It adds the frames with the loaded texture it is handed.
    TextureCache::instance().addImageAsync("render/atlas.png", [&](engine::Texture2D* texture) {
        completed = true;
        added = frames.addSpriteFramesWithFile("render/atlas.plist", texture);
    });
    // Requesting the image adds no frames yet; they appear when the callback runs during the step.
    EXPECT_EQ(frames.getSpriteFrameByName("Hero/Idle.png"), nullptr);
    harness.step();
    ASSERT_TRUE(completed);
    EXPECT_EQ(added, 4u);
    struct Expect {
        const char* name;
        engine::Rect rect;
    };
    const Expect expected[] = {{"Hero/Idle.png", {0, 0, 40, 60}},
                               {"Hero/Walk.png", {42, 0, 44, 60}},
                               {"UI/Button.png", {0, 62, 120, 50}},
                               {"UI/Dot.png", {0, 114, 8, 8}}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        SpriteFrame* f = frames.getSpriteFrameByName(e.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getRect(), e.rect);
        // An original size equal to the rectangle's means nothing was trimmed off these frames.
        EXPECT_EQ(f->getOriginalSize(), e.rect.size);
        EXPECT_FALSE(f->isRotated());
        EXPECT_EQ(f->getName(), e.name);
        ASSERT_NE(f->getTexture(), nullptr);
        EXPECT_EQ(f->getTexture()->getName(), "render/atlas.png");
    }
    harness.step();  // the cache keeps the frames past the autorelease drain
    EXPECT_EQ(frames.getSpriteFrameByName("UI/Dot.png")->getRect().size.width, 8);
}

TEST_F(SpriteFrameCacheTest, OlderKeysTrimRotationAndMalformedEntries) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    engine::LogCapture log;
    // The result counts the frames added, so the two malformed entries are left out of it and do
    // not stop the good ones.
    EXPECT_EQ(frames.addSpriteFramesWithFile("render/old_keys.plist"), 2u);
    // The two malformed entries are skipped, one line each.
    EXPECT_EQ(log.count(), 2u);
    EXPECT_TRUE(log.contains("bad_rect.png"));
    EXPECT_TRUE(log.contains("not_a_dict.png"));
    SpriteFrame* trimmed = frames.getSpriteFrameByName("old_trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getRect(), engine::Rect(2, 4, 20, 10));
    EXPECT_EQ(trimmed->getOffset(), engine::Vec2(1, -2));
    // The source image was 24 by 16 while the atlas holds 20 by 10 of it, so the two sizes must be
    // kept apart.
    EXPECT_EQ(trimmed->getOriginalSize(), engine::Size(24, 16));
    EXPECT_TRUE(trimmed->isRotated());
    // The texture comes from the metadata, beside the list.
    ASSERT_NE(trimmed->getTexture(), nullptr);
    EXPECT_EQ(trimmed->getTexture()->getName(), "render/atlas.png");
    SpriteFrame* plain = frames.getSpriteFrameByName("new_no_source.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getOriginalSize(), engine::Size(12, 14));
    EXPECT_EQ(frames.getSpriteFrameByName("bad_rect.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BrokenListsAddNothingAndLogOneLine) {
    // The names cover a file that is absent, lists that yield no frames and an image that is no
    // list at all. The log is captured anew for each name, so the count of one belongs to that
    // name alone.
    for (const char* name :
         {"render/missing.plist", "render/no_frames.plist", "render/truncated.plist",
          "resources/values.plist", "render/atlas.png"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_EQ(SpriteFrameCache::instance().addSpriteFramesWithFile(name, nullptr), 0u);
        EXPECT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.contains(name));
    }
    // Checked after the loop to show that no list left part of its frames behind.
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovingAFrameListRemovesItsFramesOnly) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    engine::Texture2D* texture = TextureCache::instance().addImage("render/atlas.png");
    frames.addSpriteFramesWithFile("render/atlas.plist", texture);
    frames.addSpriteFramesWithFile("render/old_keys.plist", texture);
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded("render/atlas.plist"));
    // Four frames from the atlas list and two from the older one; removing the atlas list leaves
    // the two.
    EXPECT_EQ(frames.size(), 6u);
    frames.removeSpriteFramesFromFile("render/atlas.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("Hero/Idle.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("old_trimmed.png"), nullptr);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("render/atlas.plist"));
    // Lists never added, or missing: the names they hold, or nothing, silently.
    engine::LogCapture log;
    frames.removeSpriteFramesFromFile("render/missing.plist");
    frames.removeSpriteFramesFromFile("render/atlas.plist");
    EXPECT_EQ(log.count(), 0u);
    EXPECT_EQ(frames.size(), 2u);
    // Both remaining frames were added with this texture, so removing by texture empties the
    // cache.
    frames.removeSpriteFramesFromTexture(texture);
    EXPECT_EQ(frames.size(), 0u);
}

TEST_F(SpriteFrameCacheTest, AListNeverAddedStillRemovesTheFramesItNames) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // Frames without a texture are enough here, because removal by list goes by name.
    frames.addSpriteFrame(SpriteFrame::createWithTexture(nullptr, {0, 0, 4, 4}), "Hero/Idle.png");
    frames.addSpriteFrame(SpriteFrame::createWithTexture(nullptr, {0, 0, 4, 4}), "Other.png");
    // The list is read for its names although it was never added: it names Hero/Idle.png, so that
    // frame goes, and Other.png stays.
    frames.removeSpriteFramesFromFile("render/atlas.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("Hero/Idle.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("Other.png"), nullptr);
}

}  // namespace
