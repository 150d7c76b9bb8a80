/*
 * Runs the atlas tool as a separate process on small image lists and checks its exit codes and the
 * files it leaves. The first test then loads the packed result through the engine's texture and
 * frame caches, as a scene would, and compares sizes and places with the list. The tool writes
 * into a temporary folder that is also the engine's only search path, so names such as
 * "Pack/GamePlist.kvt" mean the files just made.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PropertyList.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

class AtlasToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::FileUtils::instance().setSearchPaths({temp.path()});
    }
    void TearDown() override {
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
    }

    engine::testing::Harness harness;
    engine::testing::TempDir temp;
};

TEST_F(AtlasToolTest, EncipheredAtlasLoadsAsynchronouslyWithItsFrameSizes) {
    // The comment and the blank line are skipped, which leaves three images.
    const std::string list = temp.write("list.txt",
                                        "# comment\n"
                                        "Game/Plank.png 348 120\n"
                                        "\n"
                                        "Game/Coin.png 40 40\n"
                                        "Game/Bar.png 500 30\n");
    std::filesystem::create_directories(temp.file("Pack"));
    ASSERT_EQ(sbtest::runTool({SB_ATLAS_TOOL, list, temp.file("Pack/GamePlist"), "--kvt",
                               "--max-width", "512"}),
              0);
    ASSERT_TRUE(std::filesystem::exists(temp.file("Pack/GamePlist.kvt")));
    // With --kvt the enciphered image takes the place of the PNG; there is no plain copy beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(temp.file("Pack/GamePlist.png")));

    // The loading scene's way: the image asynchronously, then its frame list.
    size_t added = 0;
    // The frames are added inside the callback because they need the loaded texture. It captures
    // "added" by reference, so it has to run before the test returns.
    engine::TextureCache::instance().addImageAsync("Pack/GamePlist.kvt", [&](engine::Texture2D* t) {
        ASSERT_NE(t, nullptr);
        added =
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile("Pack/GamePlist.plist", t);
    });
    // Lets the load finish and its callback run; until then "added" is still 0.
    harness.step();
    EXPECT_EQ(added, 3u);
    struct Expect {
        const char* name;
        engine::Size size;
    };
    for (const Expect& e : {Expect{"Game/Plank.png", {348, 120}}, Expect{"Game/Coin.png", {40, 40}},
                            Expect{"Game/Bar.png", {500, 30}}}) {
        SCOPED_TRACE(e.name);
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(e.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), e.size);
    }
    // Rows: plank and coin side by side, the bar below; the image fits them.
    const engine::Rect bar =
        engine::SpriteFrameCache::instance().getSpriteFrameByName("Game/Bar.png")->getRect();
    // Plank and coin leave too little of the 512 for a bar of 500, so it opens a second row. That
    // row starts below the taller image, 120, plus a gap of 2.
    EXPECT_EQ(bar.origin, engine::Vec2(0, 122));
    engine::Texture2D* texture =
        engine::TextureCache::instance().getTextureForKey("Pack/GamePlist.kvt");
    // The image is cut to its content: the widest row is 500, not 512, and the height is 122 + 30.
    EXPECT_EQ(texture->getPixelsWide(), 500);
    EXPECT_EQ(texture->getPixelsHigh(), 152);
    // The list names its image beside it.
    EXPECT_EQ(
        engine::loadPropertyList("Pack/GamePlist.plist")["metadata"].getString("textureFileName"),
        "GamePlist.kvt");
}

TEST_F(AtlasToolTest, SeparateImagesAndBadLists) {
    const std::string list =
        temp.write("images.txt", "bai.png 32 32\nSceneLoading/loading_bg.png 1100 40\n");
    // In this mode each entry becomes a PNG of its own, with the subfolder in its name kept under
    // the output folder.
    ASSERT_EQ(sbtest::runTool({SB_ATLAS_TOOL, "--images", list, temp.file("out")}), 0);
    engine::ImageSize size;
    ASSERT_TRUE(engine::readPngSize(
        engine::testing::readWholeFile(temp.file("out/SceneLoading/loading_bg.png")), size));
    EXPECT_EQ(size.width, 1100);
    EXPECT_EQ(size.height, 40);

    struct Case {
        const char* what;
        std::string text;
    };
    for (const Case& c : {Case{"missing size", "a.png 10\n"}, Case{"zero size", "a.png 0 10\n"},
                          Case{"extra field", "a.png 1 2 3\n"}, Case{"not numbers", "a.png w h\n"},
                          Case{"empty", "# nothing\n"}}) {
        SCOPED_TRACE(c.what);
        const std::string bad = temp.write("bad.txt", c.text);
        // A bad list gives exactly 1. The helper returns -1 or 127 when the tool cannot start, so
        // a missing tool does not pass for a refusal.
        EXPECT_EQ(sbtest::runTool({SB_ATLAS_TOOL, bad, temp.file("Bad")}), 1);
        EXPECT_FALSE(std::filesystem::exists(temp.file("Bad.plist")));
    }
    const std::string escape = temp.write("escape.txt", "../outside.png 4 4\n");
    EXPECT_EQ(sbtest::runTool({SB_ATLAS_TOOL, "--images", escape, temp.file("out")}), 1);
    // From "out" the name leads to the temporary folder itself, so that is where a stray file
    // would show.
    EXPECT_FALSE(std::filesystem::exists(temp.file("outside.png")));
    // Wrong usage, here a missing output name, has its own code, apart from the 1 for bad input.
    EXPECT_EQ(sbtest::runTool({SB_ATLAS_TOOL, list}), 2);
}

}  // namespace
