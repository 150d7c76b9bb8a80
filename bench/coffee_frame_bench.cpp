// One frame of a coffee-shop level (the station-layer frame) with every
// station busy (the cocoa machine brewing, the ice maker freezing and the
// vessels thawing, the bread oven and the dessert maker at work, drinks on
// the work plate and the holding plates, customers waiting) against the
// same level frame with the kitchen idle: the difference is what the six
// station layers, their clocks and bars cost a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "data/SavedKeys.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "tests/src/support/NullFileSystem.h"
#include "toolkit/GameControl.h"

namespace {

using namespace coffee;

GameSceneCoffee* StartCoffeeLevel(engine::testing::Harness& h) {
    engine::KeyValueStore::configureShared(
        {".", "bench_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    engine::FileUtils::instance().setAssetRoot(SB_ASSET_DIR);
    for (const char* atlas :
         {"GameScene/GameScenePlist", "GameScene/ProBar/ProBarPlist",
          "GameScene/Scene_4_level/FoodsMenuPlist", "GameScene/Scene_4_level/SceneOtherPlist",
          "GameScene/Scene_4_level/Scene_Table_Plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) + ".plist");
    RestaurantRows::Register();
    GameInfoStateData = {};
    GameScaneData = {};
    for (int i = 0; i < 10; ++i) GameInfoStateData.FoodBoolClear[kHouse][i] = true;
    for (int i = 0; i < 6; ++i) {
        GameInfoStateData.KitchenBoolClear[kHouse][i] = true;
        // Every kitchen at its top level: three places each.
        GameControl::SetIntDataInfoValue(saved_keys::kKitchenLevel, 2, kHouse, i, -1);
    }
    LoadingStaticData = {1, false, 0, kHouse, 5, 0};  // level index 5: no lesson
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 1e6f;
    h.director().replaceScene(GameScene::scene());
    h.frames(2);
    auto* scene = dynamic_cast<GameScene*>(h.scene()->getChildren().front());
    return scene ? scene->GameCoffee : nullptr;
}

engine::Vec2 World(engine::Node* n) {
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Keeps every station working as a player who takes each thing as it is
// made: gives how many things were started.
int KeepKitchenBusy(GameSceneCoffee* k) {
    int started = 0;
    for (int c = 0; c < kPlaces; ++c) k->Cocoa->DeleteGoodsNodeNum(c);
    if (k->Cocoa->State == FoodNull) {
        k->Cocoa->ClickFlourPile(World(k->Cocoa->MachineHit), true);
        ++started;
    }
    for (int v = 0; v < kPlaces; ++v)
        if (k->IceKitchen->IceVesselState[v] == 2) k->IceKitchen->DeleteGoodsNodeNum(v);
    for (int s = 0; s < kPlaces; ++s) {
        if (k->IceKitchen->MakerState[s] == FoodNull) ++started;
        k->IceKitchen->CreateOvenFood();
    }
    for (int p = 0; p < kPlaces; ++p)
        if (k->Bread->BoolCupFood[p]) k->Bread->CreatePeopleMoveFood(p, {0, 0});
    if (k->Bread->State == FoodNull)
        started += k->Bread->ClickFlourPile(World(k->Bread->OvenHit), true);
    if (k->Dessert->State == FoodNull)
        started += k->Dessert->ClickFlourPile(World(k->Dessert->MakerHit), true);
    k->Dessert->ClearPlate();
    for (int kind = 0; kind < kDessertKinds; ++kind) k->Dessert->AddPlateFoodFunc(kind);
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    plate->ClearWorkPlate();
    for (int i : {kIngGlass, kIngIce, kIngCocoa, kIngFood3}) plate->AddPlateFoodFunc(i);
    plate->AddFoodPlateVessel();
    for (int i : {kIngMug, kIngMilk, kIngMatcha}) plate->AddPlateFoodFunc(i);
    return started;
}

void BM_CoffeeLevelFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    engine::testing::Harness h;
    GameSceneCoffee* k = StartCoffeeLevel(h);
    if (!k) {
        state.SkipWithError("no coffee level");
        return;
    }
    GameScaneData.FailureKind = 0;  // nothing stops the level
    int frame = 0;
    int started = 0;
    for (auto _ : state) {
        if (busy && ++frame % 30 == 0) started += KeepKitchenBusy(k);
        h.step(1.0 / 60.0);
    }
    state.counters["started"] = started;
    state.counters["customers"] = k->OwnerScene ? k->OwnerScene->PeopleSumNum : 0;
    h.director().reset();
}

}  // namespace

BENCHMARK(BM_CoffeeLevelFrame)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(6000)  // 100 s of the level
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
