/*
 * Exercises the process-wide texture cache on fixture images: direct loads, queued loads, removal
 * and reload. The fixture empties the cache around each test and points file lookup at the data
 * folder followed by a fresh temporary one, so tests can add files of their own. Queued requests
 * complete while the harness steps frames, so those tests advance frames by hand and count
 * callbacks. Failed loads are checked through a log capture as well as a null result. The last
 * test calls the PNG header reader directly, with neither cache nor harness.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/ImageInfo.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Kvt.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"

namespace {

using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is a singleton, so textures left by an earlier test would upset the counts
        // checked here.
        TextureCache::instance().reset();
        // Paths are tried in order, so a name found in both folders resolves to the fixture file.
        engine::FileUtils::instance().setSearchPaths({SB_TEST_DATA_DIR "/render", temp.path()});
    }
    void TearDown() override {
        // The fixture's members are destroyed after TearDown, so the harness still exists while
        // the cache lets go of its textures.
        TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
    }

    // The fixture PNG enciphered under `name` in the temporary asset folder.
    void writeKvt(const std::string& name) {
        std::string bytes = engine::testing::readWholeFile(SB_TEST_DATA_DIR "/render/atlas.png");
        // The cipher is a XOR and its own inverse, so the call that deciphers also enciphers.
        engine::kvt::apply(bytes);
        temp.write(name, bytes);
    }

    engine::testing::Harness harness;
    engine::testing::TempDir temp;
};

TEST_F(TextureCacheTest, SyncLoadReadsThePngSizeAndCaches) {
    TextureCache& cache = TextureCache::instance();
    Texture2D* t = cache.addImage("atlas.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getName(), "atlas.png");
    EXPECT_EQ(t->getPixelsWide(), 120);
    EXPECT_EQ(t->getPixelsHigh(), 122);
    EXPECT_EQ(t->getContentSize(), engine::Size(120, 122));
    // The same pointer shows that the second call is answered from the cache and builds no new
    // texture.
    EXPECT_EQ(cache.addImage("atlas.png"), t);
    EXPECT_EQ(cache.getTextureForKey("atlas.png"), t);
    EXPECT_EQ(cache.getTextureCount(), 1u);
    harness.step();  // the cache keeps it past the autorelease drain
    EXPECT_EQ(cache.getTextureForKey("atlas.png")->getPixelsWide(), 120);
}

TEST_F(TextureCacheTest, MissingAndBrokenImagesGiveNullAndOneLogLine) {
    for (const char* name : {"missing.png", "text.png", "truncated.png", "bad_header.png",
                             "empty.png", "atlas.plist"}) {
        SCOPED_TRACE(name);
        // A capture made anew for each name starts from zero, so the check asks for one line per
        // failure.
        engine::LogCapture log;
        EXPECT_EQ(TextureCache::instance().addImage(name), nullptr);
        ASSERT_EQ(log.count(), 1u);
        EXPECT_TRUE(log.contains(name));
        EXPECT_EQ(TextureCache::instance().getTextureForKey(name), nullptr);
    }
}

TEST_F(TextureCacheTest, AsyncCompletesInALaterFrameNeverInsideTheRequest) {
    TextureCache& cache = TextureCache::instance();
    std::vector<Texture2D*> done;
    cache.addImageAsync("atlas.png", [&](Texture2D* t) { done.push_back(t); });
    // The callback must not run before addImageAsync returns; the request only joins the queue.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(cache.getPendingAsyncCount(), 1u);
    harness.step();
    ASSERT_EQ(done.size(), 1u);
    ASSERT_NE(done[0], nullptr);
    EXPECT_EQ(done[0]->getPixelsHigh(), 122);
    EXPECT_EQ(cache.getTextureForKey("atlas.png"), done[0]);

    // A cached texture still completes in a later frame; so does a request
    // made inside a completion, one frame later again.
    std::vector<std::string> order;
    // The first step delivers "first", and its callback queues wide.png; the second step delivers
    // "second". If the inner request were served at once, both words would be there after one
    // step. "null" would mean that wide.png failed to load.
    cache.addImageAsync("atlas.png", [&](Texture2D*) {
        order.push_back("first");
        cache.addImageAsync("wide.png",
                            [&](Texture2D* t) { order.push_back(t ? "second" : "null"); });
    });
    EXPECT_TRUE(order.empty());
    harness.step();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    harness.step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TextureCacheTest, RequestsMadeDuringAFrameWaitForTheNext) {
    TextureCache& cache = TextureCache::instance();
    int completions = 0;
    uint64_t requestFrame = 0;
    uint64_t completionFrame = 0;
    // The request has to come from inside a running frame, hence the scheduled callback. If that
    // frame has number n, the completion must record n + 1; serving the request in the same frame
    // would record n.
    harness.scene()->scheduleOnce(
        [&](float) {
            requestFrame = harness.director().getFrameCount();
            cache.addImageAsync("atlas.png", [&](Texture2D*) {
                ++completions;
                completionFrame = harness.director().getFrameCount();
            });
        },
        0, "request");
    // Three frames leave room for a repeated completion to show up as a count above 1.
    harness.frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completionFrame, requestFrame + 1);
}

TEST_F(TextureCacheTest, MissingImagesStillCompleteSoCountsReachTheTotal) {
    TextureCache& cache = TextureCache::instance();
    // Two of these names load and two fail, which gives the 2 nulls and 2 log lines checked at the
    // end.
    const std::vector<std::string> names = {"atlas.png", "missing.kvt", "text.png", "wide.png"};
    int count = 0;
    int nulls = 0;
    // Created before the requests and kept through the loop, since the failures are logged in
    // later frames.
    engine::LogCapture log;
    for (const std::string& name : names) {
        cache.addImageAsync(name, [&](Texture2D* t) {
            ++count;
            // The comparison converts to 0 or 1, so this counts the failed loads.
            nulls += t == nullptr;
        });
    }
    // One completion per frame by default: the bar moves in steps.
    for (int frame = 1; frame <= 4; ++frame) {
        harness.step();
        EXPECT_EQ(count, frame);
    }
    EXPECT_EQ(nulls, 2);
    EXPECT_EQ(log.count(), 2u);
    EXPECT_EQ(cache.getPendingAsyncCount(), 0u);
}

TEST_F(TextureCacheTest, LoadsPerFrameAndUnbinding) {
    TextureCache& cache = TextureCache::instance();
    // Zero lifts the limit of one completion per frame, so a single step can finish the whole
    // queue.
    cache.setAsyncLoadsPerFrame(0);
    int a = 0, b = 0;
    cache.addImageAsync("atlas.png", [&](Texture2D*) { ++a; });
    cache.addImageAsync("wide.png", [&](Texture2D*) { ++b; });
    // The same name is queued twice before it has loaded; each request keeps its own callback,
    // which makes a equal 2.
    cache.addImageAsync("atlas.png", [&](Texture2D*) { ++a; });
    // Unbinding goes by name and comes before the step, so the callback for wide.png is never
    // called and b stays 0.
    cache.unbindImageAsync("wide.png");
    harness.step();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    cache.addImageAsync("atlas.png", [&](Texture2D*) { ++a; });
    cache.unbindAllImageAsync();
    // The dropped callback would have raised a to 3 within these frames.
    harness.frames(2);
    EXPECT_EQ(a, 2);
}

TEST_F(TextureCacheTest, RemoveByNameAbsentIsANoOp) {
    TextureCache& cache = TextureCache::instance();
    // The Ptr holds a reference of its own, so the texture can still be read after the cache drops
    // it.
    engine::Ptr<Texture2D> kept(cache.addImage("atlas.png"));
    cache.addImage("wide.png");
    cache.removeTextureForKey("never-loaded.png");
    EXPECT_EQ(cache.getTextureCount(), 2u);
    cache.removeTextureForKey("atlas.png");
    EXPECT_EQ(cache.getTextureForKey("atlas.png"), nullptr);
    EXPECT_EQ(kept->getPixelsWide(), 120);  // users keep their reference
    cache.removeTexture(cache.getTextureForKey("wide.png"));
    EXPECT_EQ(cache.getTextureCount(), 0u);
    // A later load reads the file again.
    EXPECT_NE(cache.addImage("atlas.png"), kept.get());
}

TEST_F(TextureCacheTest, KvtImagesAreDecipheredInSyncAsyncAndReload) {
    writeKvt("Atlas/Sheet.kvt");
    TextureCache& cache = TextureCache::instance();
    Texture2D* sync = cache.addImage("Atlas/Sheet.kvt");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->getPixelsWide(), 120);
    // Emptied so that the queued load below must read and decipher the file itself instead of
    // finding this texture.
    cache.removeAllTextures();

    Texture2D* async = nullptr;
    cache.addImageAsync("Atlas/Sheet.kvt", [&](Texture2D* t) { async = t; });
    harness.step();
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(async->getPixelsHigh(), 122);

    // A plain load deciphers only names ending in ".kvt".
    writeKvt("Atlas/Sheet.kvt.png");
    engine::LogCapture log;
    // The name ends in ".png", so the bytes stay enciphered and are no readable image.
    EXPECT_EQ(cache.addImage("Atlas/Sheet.kvt.png"), nullptr);
    EXPECT_EQ(log.count(), 1u);
    Texture2D* plain = cache.addImage("wide.png");
    ASSERT_NE(plain, nullptr);
    // Both sizes are spoiled first; widths of 120 and 300 after the reload then show that the
    // files were read again, the enciphered one included.
    plain->setPixelSize(1, 1);
    async->setPixelSize(1, 1);
    cache.reloadAllTextures();
    EXPECT_EQ(async->getPixelsWide(), 120);
    EXPECT_EQ(plain->getPixelsWide(), 300);
}

TEST_F(TextureCacheTest, ReloadOfVanishedFilesKeepsTheSizesAndLogsThemInNameOrder) {
    // Loaded in an order neither sorted nor reversed, so that the log's
    // order comes from the names and not from the loads or the hashing.
    const std::vector<std::string> names = {"m/gone.png", "b.png", "z.png",
                                            "a/c.png",    "k.png", "a.png"};
    const std::string wide = engine::testing::readWholeFile(SB_TEST_DATA_DIR "/render/wide.png");
    std::vector<Texture2D*> textures;
    for (const std::string& name : names) {
        const std::string path = temp.write(name, wide);
        textures.push_back(TextureCache::instance().addImage(name));
        ASSERT_NE(textures.back(), nullptr) << name;
        // Each file goes as soon as its texture exists, so the reload finds none of them.
        std::filesystem::remove(path);
    }
    // Started after the loads, so that the reload alone is counted.
    engine::LogCapture log;
    TextureCache::instance().reloadAllTextures();
    for (Texture2D* t : textures) EXPECT_EQ(t->getPixelsWide(), 300);
    std::vector<std::string> sorted = names;
    // The order becomes a.png, a/c.png, b.png, k.png, m/gone.png, z.png; a.png precedes a/c.png
    // because '.' sorts before '/'.
    std::sort(sorted.begin(), sorted.end());
    // An ASSERT, because the loop below indexes the log lines by the number of names.
    ASSERT_EQ(log.count(), names.size());
    for (size_t k = 0; k < sorted.size(); ++k)
        EXPECT_TRUE(log.lines()[k].find(sorted[k] + ":") != std::string::npos) << log.lines()[k];
}

TEST(ImageInfoTest, PngHeaderOnly) {
    engine::ImageSize size;
    EXPECT_TRUE(engine::readPngSize(
        engine::testing::readWholeFile(SB_TEST_DATA_DIR "/render/wide.png"), size));
    EXPECT_EQ(size.width, 300);
    EXPECT_EQ(size.height, 20);
    // No pixel is decoded: an image cut inside its pixel data still has a size.
    const std::string bytes = engine::testing::readWholeFile(SB_TEST_DATA_DIR "/render/wide.png");
    const size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // Cleared so that the 300 below cannot be left over from the first read.
    size = {};
    // The cut keeps the four letters of the chunk type and the four bytes after them.
    EXPECT_TRUE(engine::readPngSize(bytes.substr(0, idat + 8), size));
    EXPECT_EQ(size.width, 300);
    for (const char* name : {"text.png", "truncated.png", "bad_header.png", "empty.png"}) {
        SCOPED_TRACE(name);
        // The preset 7 shows whether a failed read writes to the caller's size.
        engine::ImageSize untouched{7, 7};
        EXPECT_FALSE(engine::readPngSize(
            engine::testing::readWholeFile(std::string(SB_TEST_DATA_DIR "/render/") + name),
            untouched));
        EXPECT_EQ(untouched.width, 7);
    }
}

}  // namespace
