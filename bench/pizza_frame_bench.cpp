// One frame of a Pizza level with its kitchen at the top upgrade and every
// station busy (three ovens baking, the board cutting, cups on their way,
// stocks refilling, customers waiting) against the same level frame with
// the kitchen idle: the difference is what the kitchen's timers, bars and
// markers cost a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/RestaurantRows.h"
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
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "tests/src/support/NullFileSystem.h"

namespace {

constexpr int kHouse = 8;
constexpr int kGoods = 11;
constexpr int kTopLevel = 2;

GameScene_9_Pizza* StartPizzaLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_8_level/SceneGoodsPlist", "GameScene/Scene_8_level/SceneTablePlist_0",
          "GameScene/Scene_8_level/SceneTablePlist_1"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < kGoods; ++i) {
        GameInfoStateData.FoodBoolClear[kHouse][i] = true;
        GameInfoStateData.KitchenBoolClear[kHouse][i] = true;
        SavedValues::SetIntDataInfoValue(saved_keys::kKitchenLevel, kTopLevel, kHouse, i, -1);
    }
    LoadingStaticData = {1, false, 0, kHouse, 2, 0};  // house 8, level index 2
    DataStaticMap.MapId = 1;                          // the map house 8 is on
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GamePizza : nullptr;
}

// Keeps every station going, as a busy player: each oven baking, the board
// cutting what comes out, a cup taken and sprinkled, toppings taken and
// the plate emptied again. Gives how many ovens were filled.
int KeepKitchenBusy(GameScene_9_Pizza* k, int frame) {
    int filled = 0;
    for (int o = 0; o < k->OvenNum; ++o) {
        if (k->Oven[o].state == SlotRipe && !k->BoardBusy) k->OvenFoodsToWork(o);
        if (k->Oven[o].state == SlotBurnt) k->TrashDeleteGoods(1, o);
        if (!k->OvenBusy[o]) {
            k->ClickPizzaPile(o % pizza::kKinds);
            k->ClickMainPizza();
            ++filled;
        }
    }
    k->WorkClickPizza();
    k->TrashDeleteGoods(3, 0);
    k->ClickAddPizzaFoods(frame % pizza::kKinds);
    k->ClickAddPizzaChilliShrimp(frame % 2);
    if (k->CupInHand) k->TrashDeleteGoods(4, 0);
    for (int cup = 0; cup < pizza::kKinds; ++cup)
        if (k->CupOnTable[cup]) {
            k->ClickAddTableDrinks(cup);
            break;
        }
    k->ClickAddTableDust(pizza::kItemDust0 + frame % pizza::kKinds);
    k->ClickDrinksRepair();
    return filled;
}

void BM_PizzaLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameScene_9_Pizza* k = StartPizzaLevel(h);
    if (!k) {
        state.SkipWithError("no Pizza level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int filled = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) filled += KeepKitchenBusy(k, frame / 30);
        h.step(1.0 / 60.0);
    }
    state.counters["ovens"] = k->OvenNum;
    state.counters["filled"] = filled;
    state.counters["customers"] = k->OwnerScene ? k->OwnerScene->PeopleSumNum : 0;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_PizzaLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
