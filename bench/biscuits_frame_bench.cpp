// One frame of a restaurant level with every station busy against the same
// level frame with the kitchen idle: the difference is what the kitchen's
// timers and bars cost a frame. Biscuits: each oven slot baking, the drinks
// machine filling, customers waiting. Kebab: every grill slot cooking, the
// beer bucket filling and pouring, the pumpkin ovens baking. SandWich: every
// stove slot cooking and every salad plate running its spoil gauge.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "tests/src/support/NullFileSystem.h"

namespace {

// A level of the house (level index 2: no lesson) with its first `items`
// foods and kitchens open, the shared atlases and the house's own loaded.
GameScene* StartLevel(engine::testing::Harness& h, int house, int items,
                      std::initializer_list<const char*> houseAtlases) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas : {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    for (const char* atlas : houseAtlases)
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "GameScene/Scene_" + std::to_string(house) + "_level/" + atlas + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < items; ++i) {
        GameInfoStateData.FoodBoolClear[house][i] = true;
        GameInfoStateData.KitchenBoolClear[house][i] = true;
    }
    LoadingStaticData = {1, false, 0, house, 2, 0};
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    return dynamic_cast<GameScene*>(h.scene()->getChildren().front());
}

engine::Vec2 Centre(engine::Node* n) {
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Keeps every oven slot baking, as a player who takes each biscuit as it
// ripens: gives how many slots were filled.
int KeepOvenBusy(GameSceneBiscuits* k) {
    int filled = 0;
    for (int s = 0; s < k->OvenNum; ++s) {
        if (k->Oven[s].state != SlotCooking) {
            k->DeleteOvenFood(s);
            k->PileOvenCreateFood(s);
            ++filled;
        }
    }
    return filled;
}

// Keeps every grill slot cooking, the bucket filling and pouring and the
// pumpkin ovens baking, as a player who takes whatever is done.
int KeepKebabBusy(GameScene_7_Kebab* k) {
    int filled = 0;
    for (int s = 0; s < k->GrillNum; ++s) {
        if (k->Grill[s].state == SlotCooking) continue;
        k->DeleteOvenFoodId(s);
        k->PileOvenCreateFood(s, s % kebab::kGrillFoods);
        ++filled;
    }
    for (int g = 0; g < k->GlassNum; ++g)
        if (k->GlassState[g] == SlotRipe) k->DeleteBeerGlass(g);
    if (k->BucketHit && k->BucketState == SlotEmpty &&
        k->ClickBeerBucketWork(Centre(k->BucketHit), true))
        ++filled;
    for (int p = 0; p < k->PlaceNum; ++p)
        if (k->PlaceState[p] != SlotEmpty) k->DeletePumpkinPlace(p);
    for (int o = 0; o < k->OvenNum; ++o) {
        if (!k->OvenHit[o] || k->OvenState[o] != SlotEmpty) continue;
        k->ClickOvenPumpkin(Centre(k->OvenHit[o]), true);
        ++filled;
    }
    return filled;
}

// Keeps every stove slot cooking and every salad plate spoiling afresh.
int KeepSandWichBusy(GameSceneSandWich* k) {
    int filled = 0;
    for (int s = 0; s < k->StoveNum; ++s) {
        if (k->Stove[s].state == SlotCooking) continue;
        k->DeleteOvenFoodId(sandwich::kKitchenStove, s);
        k->CreateFireOvenFoods(s % 2 ? sandwich::kFoodMeat : sandwich::kFoodEgg, s);
        ++filled;
    }
    for (int p = 0; p < k->PlateNum; ++p) {
        if (k->SaladPlateState[p] == 1) continue;
        k->EmptySaladPlate(p);
        k->NewSaladComplete(p, p % 4);
        ++filled;
    }
    return filled;
}

// Steps the level a frame per iteration, keeping its kitchen busy every
// half second when `busy`.
template <typename Kitchen>
void RunLevel(benchmark::State& state, int house, int items,
              std::initializer_list<const char*> atlases, Kitchen* GameScene::*kitchen,
              int (*keepBusy)(Kitchen*)) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameScene* scene = StartLevel(h, house, items, atlases);
    Kitchen* k = scene ? scene->*kitchen : nullptr;
    if (!k) {
        state.SkipWithError("no level of the house");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int filled = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) filled += keepBusy(k);
        h.step(1.0 / 60.0);
    }
    state.counters["filled"] = filled;
    state.counters["customers"] = scene->PeopleSumNum;
    state.counters["ended"] = scene->BoolGameOver;
    h.director().reset();
}

void BM_BiscuitsLevelFrame(benchmark::State& state) {
    RunLevel(state, 0, 6, {"SceneGoodsPlist", "Scene_Table_0_Plist"}, &GameScene::GameBiscuits,
             KeepOvenBusy);
}

void BM_KebabLevelFrame(benchmark::State& state) {
    RunLevel(state, 6, 9, {"SceneGoodsPlist", "SceneTablePlist"}, &GameScene::GameKebab,
             KeepKebabBusy);
}

void BM_SandWichLevelFrame(benchmark::State& state) {
    RunLevel(state, 5, 11, {"SceneGoodsPlist", "SceneTablePlist"}, &GameScene::GameSandWich,
             KeepSandWichBusy);
}

// 100 s of each level, before its customers run out, idle and busy.
void LevelFrameRuns(benchmark::internal::Benchmark* b) {
    b->ArgName("busy")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(6000)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_BiscuitsLevelFrame)->Apply(LevelFrameRuns);
BENCHMARK(BM_KebabLevelFrame)->Apply(LevelFrameRuns);
BENCHMARK(BM_SandWichLevelFrame)->Apply(LevelFrameRuns);

BENCHMARK_MAIN();
