// A clean game state with a booted director, a fresh audio engine, effects
// and music switched on, English as the language and empty frame and
// texture caches.
#pragma once

#include <string>

#include "app/GameApplication.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/Harness.h"
#include "tests/src/support/GameStateFixture.h"

namespace sbtest {

inline constexpr int kEnglish = 2;

class ToolkitTest : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        // Caches keyed by name alone: an earlier test's textures and frames
        // came from another asset root.
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().reset();
        engine::AudioEngine::instance().reset();
        engine::AudioEngine::instance().setRecording(true);  // the tests read the record
        GameComData.LanguageId = kEnglish;
    }

    void TearDown() override {
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().reset();
        engine::AudioEngine::instance().reset();
        GameStateFixture::TearDown();
    }

    // An atlas frame of the given size, without a texture.
    static void addFrame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect{0, 0, width, height}),
            name);
    }

    // A text dictionary "GameFonts/<name>.xml" below the temporary root.
    void writeDictionary(const std::string& name, const std::string& entries) {
        writeAsset("GameFonts/" + name + ".xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" +
                       entries + "</dict></plist>\n");
    }

    static std::string entry(const std::string& key, const std::string& text) {
        return "<key>" + key + "</key><string>" + text + "</string>\n";
    }

    engine::testing::Harness h;
};

}  // namespace sbtest
