// One frame of a fruit-pie level (the station-layer frame) with every
// station busy (three pies baking, the plates full, the ice-cream machine
// and the cutter running, bowls topped, cups pouring, customers waiting)
// against the same level frame with the kitchen idle: the difference is
// what the seven station layers, their clocks, bars and machine timelines
// cost a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "data/SavedKeys.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/GameControl.h"

namespace {

GameSceneFruitpie* StartFruitpieLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_2_level/SceneOtherPlist", "GameScene/Scene_2_level/Scene_Table_Plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 9; ++i) GameInfoStateData.FoodBoolClear[2][i] = true;
    for (int i = 0; i < 5; ++i) {
        GameInfoStateData.KitchenBoolClear[2][i] = true;
        // Every kitchen at its top level: three slots, plates, bowls and cups.
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, 2, i, -1);
    }
    LoadingStaticData = {1, false, 0, 2, 5, 0};  // house 2, level index 5: no lesson
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameFruitpie : nullptr;
}

// Keeps every oven slot baking, every plate holding a pie, the machine and
// the cutter running and the bowls topped, as a busy player: gives how many
// slots were filled.
int KeepKitchenBusy(GameSceneFruitpie* k) {
    int filled = 0;
    for (int s = 0; s < k->Oven->Num; ++s) {
        if (k->Oven->SlotState[s] == FoodUnripe) continue;
        k->Oven->EmptySlot(s);
        k->Oven->ClickAddFoodToOven({}, s % 4);
        ++filled;
    }
    for (int p = 0; p < k->Plates->Num; ++p)
        if (k->Plates->PlateFoodId[p] == -1) k->Plates->AddPlateFoodFunc(p % 4);
    for (int b = 0; b < k->IceCream->Num; ++b) k->IceCream->EmptyBowl(b);
    k->IceCream->CreateFoodProBarGreen();
    k->IceCream->AddPlateFoodFunc(6);
    k->IceCream->AddPlateFoodFunc(7);
    for (int p = 0; p < k->BoLuo->Num; ++p) k->BoLuo->DeleteGoodsNodeNum(p);
    k->BoLuo->CreateOvenFood();
    for (int c = 0; c < k->Drinks->Num; ++c) k->Drinks->CreatePeopleMoveFood(c, {600, 500});
    return filled;
}

void BM_FruitpieLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameSceneFruitpie* k = StartFruitpieLevel(h);
    if (!k) {
        state.SkipWithError("no fruit-pie level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int filled = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) filled += KeepKitchenBusy(k);
        h.step(1.0 / 60.0);
    }
    state.counters["filled"] = filled;
    state.counters["customers"] = k->OwnerScene ? k->OwnerScene->PeopleSumNum : 0;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_FruitpieLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
