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
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/waffle/GameSceneWaffle.h"
#include "toolkit/GameControl.h"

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

GameSceneWaffle* StartWaffleLevel(engine::testing::Harness& h) {
    static NoFiles files;
    engine::KeyValueStore::configureShared({".", "bench_preferences.xml", &files, false});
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
