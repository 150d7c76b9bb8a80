// One frame of a waffle-shop level (the station-layer frame) with every
// station busy (all six iron slots baking, the three cups filling, the
// plates dressed, customers waiting) against the same level frame with the
// kitchen idle: the difference is what the six station layers, their slot
// clocks and bars cost a frame.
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
#include "restaurants/waffle/GameSceneWaffle.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/GameControl.h"

namespace {

GameSceneWaffle* StartWaffleLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_1_level/SceneOtherPlist", "GameScene/Scene_1_level/Scene_Table_Plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 7; ++i) {
        GameInfoStateData.FoodBoolClear[1][i] = true;
        GameInfoStateData.KitchenBoolClear[1][i] = true;
        // Every kitchen at its top level: three slots, plates and cups.
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, 1, i, -1);
    }
    LoadingStaticData = {1, false, 0, 1, 5, 0};  // house 1, level index 5: no lesson
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameWaffle : nullptr;
}

// Keeps every iron slot baking and every plate dressed, as a player who
// takes each waffle as it ripens: gives how many slots were filled.
int KeepKitchenBusy(GameSceneWaffle* w) {
    int filled = 0;
    for (WaffleGoodsOven* iron :
         {static_cast<WaffleGoodsOven*>(w->YuanOven), static_cast<WaffleGoodsOven*>(w->FangOven)}) {
        for (int s = 0; s < iron->Num; ++s) {
            if (iron->SlotState[s] == FoodUnripe) continue;
            iron->EmptySlot(s);
            iron->StartInFreeSlot();
            ++filled;
        }
    }
    for (WaffleGoodsPlate* plates : {static_cast<WaffleGoodsPlate*>(w->YuanPlate),
                                     static_cast<WaffleGoodsPlate*>(w->FangPlate)}) {
        for (int p = 0; p < plates->Num; ++p) {
            if (plates->Content[p][0] != -1) continue;
            plates->AddPlateFoodFunc(0, plates->Look->waffle);
            plates->AddPlateFoodFunc(1, plates->Look->toppings[0]);
            plates->AddPlateFoodFunc(2, plates->Look->toppings[1]);
        }
    }
    return filled;
}

void BM_WaffleLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameSceneWaffle* w = StartWaffleLevel(h);
    if (!w) {
        state.SkipWithError("no waffle level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int filled = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) filled += KeepKitchenBusy(w);
        h.step(1.0 / 60.0);
    }
    state.counters["filled"] = filled;
    state.counters["customers"] = w->OwnerScene ? w->OwnerScene->PeopleSumNum : 0;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_WaffleLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
