// The party level popup's own popups on the shipped assets, on the running
// scene, with the level popup played by a double that records what they ask
// of it and the sound effects recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "party/PartyPopupHost.h"
#include "tests/src/support/EffectPlays.h"
#include "tests/src/support/TimedGameFixture.h"
#include "tests/src/support/TouchProbe.h"

namespace sbtest {

// Records what a party popup asks of the level popup; the gems it adds are
// saved, as the map's top bar does.
struct PartyHostDouble : PartyPopupHost {
    void UpShellNumData() override { ++shellRedraws; }
    void OpenBoxAwardFunc() override { ++opens; }
    void PartyAddGems(int n) override { gems += n; }
    void PartyAddInfiniteMinutes(int n) override { minutes += n; }
    int shellRedraws = 0, opens = 0, gems = 0, minutes = 0;
};

class PartyPopupFixture : public TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
        for (const char* atlas : {"GameUI/GameUIPlist.plist", "SceneMap/DaySign/DaySignPlist.plist",
                                  "SceneMap/Clothing/ClothingPlist.plist"}) {
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
        }
        engine::AudioEngine::instance().reset();
        engine::AudioEngine::instance().setRecording(true);
        GameComData.LanguageId = 2;
    }
    void TearDown() override {
        h.scene()->removeAllChildren();
        h.step();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }

    // A fresh store and records, as at the program's start.
    void freshStore() {
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &NullFileSystem::instance(), false});
        ResetGameRecords();
        GameComData.LanguageId = 2;
    }

    // A probe under the popups, on the scene.
    TouchProbe* probeBelow() {
        TouchProbe* probe = engine::createObject<TouchProbe>();
        h.scene()->addChild(probe, 1);
        return probe;
    }

    // A fresh scene and host, the effects heard so far forgotten.
    void restart() {
        h.scene()->removeAllChildren();
        h.step();
        host = {};
        engine::AudioEngine::instance().clearCalls();
    }

    static int effectPlays(const std::string& name) { return EffectPlays(name); }

    static std::string shellKey(int map) {
        return "Game_Party_" + std::to_string(map) + "_Shell_Num";
    }

    PartyHostDouble host;
};

}  // namespace sbtest
