// One frame of a Biscuits level with every station busy (each oven slot
// baking, the drinks machine filling, customers waiting) against the same
// level frame with the kitchen idle: the difference is what the kitchen's
// timers and bars cost a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"

namespace {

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

GameSceneBiscuits* StartBiscuitsLevel(engine::testing::Harness& h) {
    static NoFiles files;
    engine::KeyValueStore::configureShared({".", "bench_preferences.xml", &files, false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_0_level/SceneGoodsPlist", "GameScene/Scene_0_level/Scene_Table_0_Plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 6; ++i) {
        GameInfoStateData.FoodBoolClear[0][i] = true;
        GameInfoStateData.KitchenBoolClear[0][i] = true;
    }
    LoadingStaticData = {1, false, 0, 0, 2, 0};  // house 0, level index 2
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameBiscuits : nullptr;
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

void BM_BiscuitsLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameSceneBiscuits* k = StartBiscuitsLevel(h);
    if (!k) {
        state.SkipWithError("no Biscuits level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int filled = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) filled += KeepOvenBusy(k);
        h.step(1.0 / 60.0);
    }
    state.counters["filled"] = filled;
    state.counters["customers"] = k->OwnerScene ? k->OwnerScene->PeopleSumNum : 0;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_BiscuitsLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level, before its customers run out
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
