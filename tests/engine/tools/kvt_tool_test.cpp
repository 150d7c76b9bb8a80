/*
 * Runs the kvt tool as a separate process, compares its output with the input byte by byte, and
 * loads the result through the engine by each of its reading paths. The file format is the
 * original with every byte XORed with one key byte, so the same command both enciphers and
 * deciphers.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Kvt.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

class KvtToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().setSearchPaths({temp.path()});
    }
    void TearDown() override {
        engine::TextureCache::instance().reset();
        engine::FileUtils::instance().reset();
    }

    engine::testing::Harness harness;
    engine::testing::TempDir temp;
};

TEST_F(KvtToolTest, RoundTripsAndTheEncipheredImageLoads) {
    const std::string png = SB_TEST_DATA_DIR "/render/atlas.png";
    const std::string plain = engine::testing::readWholeFile(png);
    ASSERT_EQ(sbtest::runTool({SB_KVT_TOOL, png, temp.file("Sheet.kvt")}), 0);
    const std::string enciphered = engine::testing::readWholeFile(temp.file("Sheet.kvt"));
    // Stops the test on a mismatch, because the loop below indexes both strings by the plain one's
    // length.
    ASSERT_EQ(enciphered.size(), plain.size());  // no header, same size
    for (size_t i = 0; i < plain.size(); ++i) {
        // Plain char may be signed, and a byte of 0x80 or more would then widen to a negative
        // number and never match.
        ASSERT_EQ(static_cast<uint8_t>(enciphered[i]),
                  static_cast<uint8_t>(plain[i]) ^ engine::kvt::key())
            << i;
    }
    // The same command deciphers.
    ASSERT_EQ(sbtest::runTool({SB_KVT_TOOL, temp.file("Sheet.kvt"), temp.file("back.png")}), 0);
    EXPECT_EQ(engine::testing::readWholeFile(temp.file("back.png")), plain);

    // The engine reads it: raw reads, synchronous and asynchronous loads.
    EXPECT_EQ(engine::FileUtils::instance().getStringFromFile("Sheet.kvt"), plain);
    engine::Texture2D* sync = engine::TextureCache::instance().addImage("Sheet.kvt");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->getPixelsWide(), 120);
    // Without this the asynchronous load could be answered from the cache and never read the file.
    engine::TextureCache::instance().removeTextureForKey("Sheet.kvt");
    // Stays 0 if the callback never runs and becomes -1 if it gets no texture, so the two failures
    // can be told apart.
    int height = 0;
    engine::TextureCache::instance().addImageAsync(
        "Sheet.kvt", [&](engine::Texture2D* t) { height = t ? t->getPixelsHigh() : -1; });
    harness.step();
    EXPECT_EQ(height, 122);
}

TEST_F(KvtToolTest, UsageAndUnreadableInputFail) {
    EXPECT_EQ(sbtest::runTool({SB_KVT_TOOL}), 2);
    EXPECT_EQ(sbtest::runTool({SB_KVT_TOOL, temp.file("missing"), temp.file("out")}), 1);
    // A failed read must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(temp.file("out")));
}

}  // namespace
