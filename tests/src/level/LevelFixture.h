// A level of a test restaurant: a booted engine with the shipped sample
// assets, English, sound on, and the row of house 0 replaced by a small
// restaurant on the common base that records every hook the level calls.
#pragma once

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "level/scene/GameScene.h"
#include "level/scene/GameSceneRestaurants.h"
#include "level/stations/GameSceneCommon.h"
#include "tests/src/support/EffectPlays.h"
#include "tests/src/support/TimedGameFixture.h"

namespace sbtest {

// What the level scene asked of the test restaurant.
struct HookRecord {
    int cancelled = 0;
    std::vector<int> pauseProps;
    std::vector<int> rescueKinds;
    std::vector<bool> teachSteps;  // the forced flag of each step
};

class TestRestaurant : public GameSceneCommon {
public:
    static inline HookRecord record;
    static inline bool failCreate = false;
    static inline bool runsTeach = false;

    static TestRestaurant* create(GameScene* scene) {
        if (failCreate) return nullptr;
        return engine::createObject<TestRestaurant>(scene);
    }
    using GameSceneCommon::init;
    bool init(GameScene* scene) {
        if (!engine::Layer::init()) return false;
        InitCreateInfo(scene, SceneBiscuits);
        CreateGameSceneTable();
        BoolTeach = runsTeach;
        return true;
    }
    const char* typeName() const override { return "TestRestaurant"; }
};

// The hooks of the test restaurant, recording into TestRestaurant::record.
inline constexpr RestaurantHooks kTestHooks = {
    [](GameScene* scene) -> GameSceneCommon* { return TestRestaurant::create(scene); },
    [](GameSceneCommon* restaurant) { return restaurant->BoolTeach; },
    [](GameSceneCommon*, engine::Vec2) { ++TestRestaurant::record.cancelled; },
    [](GameSceneCommon*, int prop) { TestRestaurant::record.pauseProps.push_back(prop); },
    [](GameSceneCommon*, int kind) { TestRestaurant::record.rescueKinds.push_back(kind); },
    [](GameScene*, GameSceneCommon*, bool forced) {
        TestRestaurant::record.teachSteps.push_back(forced);
    },
};

class LevelTest : public TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        engine::AudioEngine::instance().reset();
        engine::AudioEngine::instance().setRecording(true);  // the tests read the record
        GameComData.LanguageId = 2;
        useShippedAssets();
        // The shared atlases a level draws from, as the data-loading scene leaves them.
        for (const char* atlas :
             {"GameScene/GameScenePlist", "GameProp/GamePropPlist", "GameUI/GameUIPlist",
              "GameUI/GameOthersUI/GameOthersUIPlist", "GameScene/ProBar/ProBarPlist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) +
                                                                         ".plist");
        TestRestaurant::record = {};
        TestRestaurant::failCreate = false;
        TestRestaurant::runsTeach = false;
        replaced_ = GameSceneRestaurants::Replace(false, 0, &kTestHooks);
        LoadingStaticData = {1, false, 0, 0, 0, 0};
    }

    void TearDown() override {
        GameSceneRestaurants::Replace(false, 0, replaced_);
        h.director().reset();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().reset();
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }

    // Runs a new level scene for the loading record and gives its level layer.
    GameScene* startLevel() {
        h.director().replaceScene(GameScene::scene());
        h.step();
        return level();
    }

    GameScene* level() const {
        engine::Scene* scene = h.scene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<GameScene*>(scene->getChildren().front());
    }

    static const std::vector<std::string>& audioRecord() {
        return engine::AudioEngine::instance().calls();
    }
    // How many recorded calls played the effect file.
    static int effectPlays(const std::string& name) { return EffectPlays(name); }

private:
    const RestaurantHooks* replaced_ = nullptr;
};

}  // namespace sbtest
