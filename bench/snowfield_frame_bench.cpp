// One frame of a snowfield level (the party venue frame) with every station
// busy (the three ovens cutting, ripe and spoiling in turn, the side order's
// marker sweeping and sides cut, mixes on the stone table, the match vessel
// filling, the pet's bar draining, customers waiting) against the same
// level frame with the venue idle: the difference is what the stations'
// timers, bars and the sweeping marker cost a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/LevelBench.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"

namespace {

PartySnowfield* StartSnowfieldLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas : {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
                              "GameScene/Party/Party_1_level/SceneTablePlist_1",
                              "GameScene/Party/Party_1_level/SceneTablePlist_2",
                              "GameScene/Party/Party_1_level/SceneGoodsPlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 15; ++i) {
        GameInfoStateData.PartyFoodBoolClear[1][i] = true;
        GameInfoStateData.PartyKitchenBoolClear[1][i] = i < 6;
        // Every kitchen at its top level: three ovens, plates and portions.
        GameControl::SetIntDataInfoValue(saved_keys::kPartyKitchenLevel, 2, 1, i, -1);
    }
    LoadingStaticData = {1, true, 0, 1, 3, 0};  // the snowfield, level index 3: no lesson
    DataStaticMap.MapId = 1;
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameSnowfield : nullptr;
}

// Keeps every station working as a player who moves each ripe food to the
// stone table, mixes and plates, throws away what spoilt and keeps the
// timing game and the match vessel going: gives how many foods were cut.
int KeepVenueBusy(PartySnowfield* s, int round) {
    int cut = 0;
    for (int i = 0; i < s->OvenNum; ++i) {
        if (s->Oven[i].OvenFoodState == snow::kFoodBad) s->TrashDeleteGoods(snow::kEmptyOven, i);
        if (s->Oven[i].OvenFoodState == snow::kFoodGood && round % 4 == 0) s->OvenClickFoods(i);
    }
    for (int i = 0; i < s->OvenNum; ++i)
        if (!s->Oven[i].busy) {
            s->ClickMainFoodsOven(round % 3);
            ++cut;
        }
    s->ClickFlavourFoods(round % 3);
    for (int k = 0; k < snow::kSides; ++k)
        if (s->SideVesselNum[k] > 0) s->SideClickFoods(k);
    if (s->SideOrderState == snow::kFoodBad) s->TrashDeleteGoods(snow::kEmptySideOrder, 0);
    s->ClickSideOrder();
    s->ClickMagicFoods(round % 3);
    if (s->TableDishId >= 0 && !s->AddComFoodsPlateVessel())
        s->TrashDeleteGoods(snow::kEmptyTableDish, 0);
    for (int j = 0; j < s->PlateNum; ++j)
        if (s->PlateDishId[j] >= 0 && round % 5 == 0) s->TrashDeleteGoods(snow::kEmptyPlate, j);
    if (s->MatchDishId >= 0 && s->MatchFoodId[2] >= 0)
        s->TrashDeleteGoods(snow::kEmptyMatchVessel, 0);
    s->ClickMatchFoods(round % 3);
    return cut;
}

void BM_SnowfieldLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    PartySnowfield* s = StartSnowfieldLevel(h);
    if (!s) {
        state.SkipWithError("no snowfield level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int cut = 0;
    bench::FrameTimes frames(state);
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) cut += KeepVenueBusy(s, frame / 30);
        frames.time([&h] { h.step(1.0 / 60.0); });
    }
    state.counters["cut"] = cut;
    state.counters["ovens"] = s->OvenNum;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_SnowfieldLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
