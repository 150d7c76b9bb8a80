// One frame of a beach level (the party venue frame) with every station
// busy (the three makers freezing, ready with toppings and melting in turn,
// piles emptied and refilling, the three stove places cooking onto the
// plates, the cup filled and emptied, customers waiting) against the same
// level frame with the venue idle: the difference is what the stations'
// timers, bars, smoke and markers cost a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/RestaurantRows.h"
#include "bench/FrameTimes.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "data/SavedKeys.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "party/PartySandbeach.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/GameControl.h"

namespace {

PartySandbeach* StartBeachLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas : {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
                              "GameScene/Party/Party_0_level/SceneTablePlist_1",
                              "GameScene/Party/Party_0_level/SceneTablePlist_2",
                              "GameScene/Party/Party_0_level/SceneGoodsPlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 12; ++i) GameInfoStateData.PartyFoodBoolClear[0][i] = true;
    for (int i = 0; i < 10; ++i) {
        GameInfoStateData.PartyKitchenBoolClear[0][i] = true;
        // Every kitchen at its top level: three makers, five pieces a pile,
        // three stove places and three plates.
        GameControl::SetIntDataInfoValue(saved_keys::kPartyKitchenLevel, 2, 0, i, -1);
    }
    LoadingStaticData = {1, true, 0, 0, 3, 0};  // the beach, level index 3: no lesson
    DataStaticMap.MapId = 0;
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameSandbeach : nullptr;
}

// Keeps every maker working as a player who tops each ready ice cream and
// throws it away once melted, and uses the piles so that they empty and
// refill: gives how many cones were placed.
int KeepVenueBusy(PartySandbeach* b) {
    int cones = 0;
    for (int m = 0; m < b->MakerNum; ++m) {
        if (b->Maker[m].state == 2) b->IceDeleteFunc(m);
        if (b->Maker[m].state == -1 && b->IceAddFoodsFunc(0)) {
            b->TakePiece(beach::kPileCone);
            ++cones;
        }
    }
    b->BellMakerId = cones % (b->MakerNum > 0 ? b->MakerNum : 1);
    for (int t = 1; t <= beach::kToppings; ++t)
        if (b->IceAddFoodsFunc(t)) b->TakePiece(t);
    for (int p = 0; p <= beach::kPileSausage; ++p)
        if (b->Pile[p].stock == 0) b->AutoReplenishmentFoods(p, p);
    b->DeleteCocoFoods();
    return cones;
}

// Keeps the stove cooking as a player who serves every cooked sausage with
// a sauce, and fills and empties the cup: gives how many sausages went on.
int KeepStoveBusy(PartySandbeach* b, int round) {
    int sausages = 0;
    for (int j = 0; j < b->PlateNum; ++j)
        if (b->Plate[j].parts[0]) b->DeleteSausageFoods(j);
    while (b->FreePlatesLeft() > 0 && b->Pile[beach::kPileSausage].stock > 0) {
        const int before = b->Pile[beach::kPileSausage].stock;
        b->ClickTrueSausageAddFoods(0);
        if (b->Pile[beach::kPileSausage].stock == before) break;
        ++sausages;
    }
    b->ClickTrueSausageAddFoods(1 + round % beach::kSauces);
    if (b->DrinkIndex >= 0) b->DeleteDrinksFoods();
    b->ClickTrueDrinksAddFoods(round % beach::kFruits);
    return sausages;
}

void BM_BeachLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    PartySandbeach* b = StartBeachLevel(h);
    if (!b) {
        state.SkipWithError("no beach level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int cones = 0;
    int sausages = 0;
    bench::FrameTimes frames(state);
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) {
            cones += KeepVenueBusy(b);
            sausages += KeepStoveBusy(b, frame / 30);
        }
        frames.time([&h] { h.step(1.0 / 60.0); });
    }
    state.counters["cones"] = cones;
    state.counters["sausages"] = sausages;
    state.counters["makers"] = b->MakerNum;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_BeachLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

SB_FRAME_BENCHMARK_MAIN()
