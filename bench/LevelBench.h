// What the restaurant frame benchmarks share: a level of one house started
// headless with its atlases loaded and its customers patient for ever, and
// the run that steps it a frame per iteration, idle or with its kitchen
// kept busy every half second.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <type_traits>

#include "app/RestaurantRows.h"
#include "bench/FrameTimes.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "tests/src/support/NullFileSystem.h"

namespace bench {

// Which level of which house: `items` foods and kitchens open (only the
// first `foods` foods, or `kitchens` kitchens, when those are set), every
// open kitchen at `kitchenLevel` when that is set, on map `map`; `atlases`
// are the house's own, below "GameScene/Scene_<house>_level/".
struct LevelSetup {
    int house = 0;
    int items = 0;
    std::initializer_list<const char*> atlases;
    int levelIndex = 2;  // past the lessons
    int foods = -1;
    int kitchens = -1;
    int kitchenLevel = -1;
    int map = 0;
};

inline GameScene* StartLevel(engine::testing::Harness& h, const LevelSetup& level) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas : {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    for (const char* atlas : level.atlases)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "GameScene/Scene_" + std::to_string(level.house) + "_level/" + atlas + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    const int foods = level.foods < 0 ? level.items : level.foods;
    const int kitchens = level.kitchens < 0 ? level.items : level.kitchens;
    for (int i = 0; i < foods; ++i) GameInfoStateData.FoodBoolClear[level.house][i] = true;
    for (int i = 0; i < kitchens; ++i) {
        GameInfoStateData.KitchenBoolClear[level.house][i] = true;
        if (level.kitchenLevel >= 0)
            SavedValues::SetIntDataInfoValue(saved_keys::kKitchenLevel, level.kitchenLevel,
                                             level.house, i, -1);
    }
    LoadingStaticData = {1, false, 0, level.house, level.levelIndex, 0};
    DataStaticMap.MapId = level.map;
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    return dynamic_cast<GameScene*>(h.scene()->getChildren().front());
}

// Steps the level a frame per iteration; when the benchmark's argument is
// set, `keepBusy(kitchen)` or `keepBusy(kitchen, round)` runs every half
// second and gives how many stations it filled.
template <typename Kitchen, typename KeepBusy>
void RunLevel(benchmark::State& state, const LevelSetup& setup, Kitchen* GameScene::*kitchen,
              KeepBusy keepBusy) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameScene* scene = StartLevel(h, setup);
    Kitchen* k = scene ? scene->*kitchen : nullptr;
    if (!k) {
        state.SkipWithError("no level of the house");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int filled = 0;
    bench::FrameTimes frames(state);
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) {
            if constexpr (std::is_invocable_v<KeepBusy, Kitchen*, int>)
                filled += keepBusy(k, frame / 30);
            else
                filled += keepBusy(k);
        }
        frames.time([&h] { h.step(1.0 / 60.0); });
    }
    state.counters["filled"] = filled;
    state.counters["customers"] = scene->PeopleSumNum;
    state.counters["ended"] = scene->BoolGameOver;
    h.director().reset();
}

// 100 s of a level, before its customers run out, idle and busy.
inline void LevelFrameRuns(benchmark::internal::Benchmark* b) {
    b->ArgName("busy")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(6000)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

}  // namespace bench
