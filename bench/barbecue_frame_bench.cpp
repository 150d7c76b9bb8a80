// One frame of a Barbecue level with its kitchen at the top upgrade and
// every station busy (four grill slots through both ripe stages and the
// burning, the steak oven, three glasses being poured, the piles refilling,
// customers waiting) against the same level frame with the kitchen idle:
// the difference is what the kitchen's timers and bars cost a frame.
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
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kHouse = 7;

GameScene_8_Barbecue* StartBarbecueLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_7_level/SceneGoodsPlist", "GameScene/Scene_7_level/SceneGoodsPlist2",
          "GameScene/Scene_7_level/SceneTablePlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 12; ++i) {
        GameInfoStateData.FoodBoolClear[kHouse][i] = i < 8;
        GameInfoStateData.KitchenBoolClear[kHouse][i] = true;
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, kHouse, i, -1);
    }
    LoadingStaticData = {1, false, 0, kHouse, 2, 0};  // house 7, level index 2
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameBarbecue : nullptr;
}

// Keeps every station working, as a player who clears each slot as its
// chain ends: gives how many stations were restarted.
int KeepKitchenBusy(GameScene_8_Barbecue* k) {
    int restarted = 0;
    for (int s = 0; s < k->GrillNum; ++s)
        if (k->Grill[s].state == SlotBurnt || !k->GrillBusy[s]) {
            k->TrashDeleteGoods(0, s);
            k->OvenAddFoods(s);
            ++restarted;
        }
    if (k->SteakOvenState == SlotBurnt || k->SteakOvenState == SlotEmpty) {
        k->TrashDeleteGoods(2, 0);
        k->SteakAddOvenFoods();
        ++restarted;
    }
    for (int g = 0; g < k->GlassNum; ++g)
        if (k->GlassState[g] == SlotRipe) k->EmptyGlass(g);
    if (k->PileStock[barbecue::kPileWine] < 1) k->PileStock[barbecue::kPileWine] = 5;
    k->AutoSetGlassAddWater();
    for (int p : {1, 2, 3}) k->AutoReplenishmentFoods(p);
    for (int p : {1, 2, 3}) k->PileRefillState[p] = -1;
    return restarted;
}

void BM_BarbecueLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameScene_8_Barbecue* k = StartBarbecueLevel(h);
    if (!k) {
        state.SkipWithError("no Barbecue level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int restarted = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) restarted += KeepKitchenBusy(k);
        h.step(1.0 / 60.0);
    }
    state.counters["restarted"] = restarted;
    state.counters["grill"] = k->GrillNum;
    state.counters["customers"] = k->OwnerScene ? k->OwnerScene->PeopleSumNum : 0;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_BarbecueLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
