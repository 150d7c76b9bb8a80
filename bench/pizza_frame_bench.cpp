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
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"

namespace {

constexpr int kHouse = 8;
constexpr int kGoods = 11;
constexpr int kTopLevel = 2;

// Saves go nowhere.
class NoFiles : public engine::FileSystem {
public:
    Handle openForWrite(const std::string&) override { return 1; }
    bool write(Handle, const char*, size_t) override { return true; }
    bool sync(Handle) override { return true; }
    bool close(Handle) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
    bool syncDirectory(const std::string&) override { return true; }
    bool link(const std::string&, const std::string&) override { return true; }
    bool remove(const std::string&) override { return true; }
    ReadResult readFile(const std::string&, std::string&, size_t) override {
        return ReadResult::Missing;
    }
    bool exists(const std::string&) override { return false; }
    LockResult lock(const std::string&, Handle& handle) override {
        handle = 1;
        return LockResult::Locked;
    }
    void unlock(Handle) override {}
};

GameScene_9_Pizza* StartPizzaLevel(engine::testing::Harness& h) {
    static NoFiles files;
    engine::KeyValueStore::configureShared({".", "bench_preferences.xml", &files, false});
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
