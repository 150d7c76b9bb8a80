// One frame of a cake-shop level (the station-layer frame) with every
// station busy (all six oven slots baking, the plates dressed, the drinks
// and dessert machines in batches, customers waiting) against the same
// level frame with the kitchen idle: the difference is what the seven
// station layers, their slot clocks, bars and particles cost a frame.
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
#include "restaurants/cake/GameSceneCake.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/GameControl.h"

namespace {

GameSceneCake* StartCakeLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_3_level/SceneOtherPlist", "GameScene/Scene_3_level/Scene_Table_Plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 8; ++i) {
        GameInfoStateData.FoodBoolClear[cake::kHouse][i] = true;
        GameInfoStateData.KitchenBoolClear[cake::kHouse][i] = true;
        // Every kitchen at its top level: three slots, plates, cups and places.
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, cake::kHouse, i, -1);
    }
    LoadingStaticData = {1, false, 0, cake::kHouse, 5, 0};  // level index 5: no lesson
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameCake : nullptr;
}

// Keeps every oven slot baking, every plate dressed and the machines in
// batches, as a player who takes each item as it ripens: gives how many
// slots were filled.
int KeepKitchenBusy(GameSceneCake* k) {
    int filled = 0;
    for (CakeGoodsOven* oven :
         {static_cast<CakeGoodsOven*>(k->DonutOven), static_cast<CakeGoodsOven*>(k->CakeOven)}) {
        for (int s = 0; s < oven->Num; ++s) {
            if (oven->SlotState[s] == FoodUnripe) continue;
            oven->EmptySlot(s);
            oven->StartInFreeSlot();
            ++filled;
        }
    }
    for (CakeGoodsPlate* plates : {static_cast<CakeGoodsPlate*>(k->DonutPlate),
                                   static_cast<CakeGoodsPlate*>(k->CakePlate)}) {
        for (int p = 0; p < plates->Num; ++p) {
            if (plates->PlateFood[p][0] != -1) plates->EmptyPlate(p);
            plates->AddPlateFoodFunc(plates->Look->base);
            plates->AddPlateFoodFunc(plates->Look->toppings[0]);
            plates->AddPlateFoodFunc(plates->Look->toppings[1]);
        }
    }
    for (int c = 0; c < k->Drinks->Num; ++c) k->Drinks->CreatePeopleMoveFood(c, {0, 0});
    for (int p = 0; p < k->DessertMachine->Num; ++p)
        k->DessertMachine->CreatePeopleMoveFood(p, {0, 0});
    k->DessertMachine->CreateOvenFood();
    return filled;
}

void BM_CakeLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameSceneCake* k = StartCakeLevel(h);
    if (!k) {
        state.SkipWithError("no cake level");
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

BENCHMARK(BM_CakeLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
