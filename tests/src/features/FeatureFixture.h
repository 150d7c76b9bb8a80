// The map screen with the real feature popups, the audio record on, and no
// map tutorial or sign-in due unless a test asks for one.
#pragma once

#include <string>
#include <vector>

#include "data/GlobalDataSave.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "features/MapFeatureHooks.h"
#include "features/MapFeatureLayers.h"
#include "tests/src/map/MapFixture.h"
#include "tests/src/support/EffectPlays.h"

namespace sbtest {

// Features reach outside the map through one global set of hooks. This fixture swaps in its own
// for the length of a test and records what they are asked to do.
class FeatureFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        RegisterMapFeaturePopups();
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        setBool("Game_Bool_Sign_Day_True", false);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
        setInt("Game_Int_Save_Sign_Day_Time_Value", 12 * 3600);
        GlobalDataSave::InitReadMapBtnClear();
        for (const char* atlas :
             {"GameUI/GameUIPlist.plist", "GameUI/GameOthersUI/GameOthersUIPlist.plist",
              "GameUI/GameBoardUI/GameBoardUIPlist.plist", "SceneMap/DaySign/DaySignPlist.plist",
              "SceneMap/DayTask/DayTaskPlist.plist", "Achievements/AchievementsPlist.plist",
              "SceneMap/MapOptionUI/MapOptionUIPlist.plist"}) {
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
        }
        // Drops whatever the base set-up left in the audio engine before recording starts, so
        // tests count only later plays.
        engine::AudioEngine::instance().reset();
        engine::AudioEngine::instance().setRecording(true);
        // The old hooks are kept before the set is emptied, so that TearDown can put them back.
        // Apart from the two set below, all hooks are empty during a test.
        saved_ = mapFeatureHooks();
        mapFeatureHooks() = {};
        mapFeatureHooks().playAdsVideo = [this](int id) { videos.push_back(id); };
        mapFeatureHooks().uploadSave = [this](engine::Node*) { ++uploads; };
    }
    void TearDown() override {
        // The two lambdas hold a pointer to this fixture, so they must not stay in the global set
        // after it is gone.
        mapFeatureHooks() = saved_;
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::AudioEngine::instance().reset();
        MapFixture::TearDown();
    }

    // Looks through the direct children of the map, then of the scene, and returns the first
    // visible match, or null if there is none. A popup nested deeper is not found. The map must be
    // built first.
    template <typename T>
    T* popup() const {
        for (engine::Node* root :
             {static_cast<engine::Node*>(map), static_cast<engine::Node*>(h.scene())}) {
            for (engine::Node* node : root->getChildren()) {
                if (auto* found = dynamic_cast<T*>(node); found && found->isVisible()) return found;
            }
        }
        return nullptr;
    }
    // Unlike popup(), this counts hidden popups as well, so it can show one that was left behind
    // but is no longer visible.
    template <typename T>
    size_t popups() const {
        size_t n = 0;
        for (engine::Node* root :
             {static_cast<engine::Node*>(map), static_cast<engine::Node*>(h.scene())}) {
            for (engine::Node* node : root->getChildren()) n += dynamic_cast<T*>(node) != nullptr;
        }
        return n;
    }

    static int effectPlays(const std::string& name) { return EffectPlays(name); }
    static void clearAudio() { engine::AudioEngine::instance().clearCalls(); }

    // The ids of the videos asked for, in order; no video is played, so a test decides itself what
    // follows.
    std::vector<int> videos;
    int uploads = 0;

private:
    MapFeatureHooks saved_;
};

}  // namespace sbtest
