// One frame of a fruit-pie level (the station-layer frame) with every
// station busy (three pies baking, the plates full, the ice-cream machine
// and the cutter running, bowls topped, cups pouring, customers waiting)
// against the same level frame with the kitchen idle: the difference is
// what the seven station layers, their clocks, bars and machine timelines
// cost a frame.
#include "bench/LevelBench.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"

namespace {

// Keeps every oven slot baking, every plate holding a pie, the machine and
// the cutter running and the bowls topped, as a busy player: gives how many
// slots were filled.
int KeepKitchenBusy(GameSceneFruitpie* k) {
    int filled = 0;
    for (int s = 0; s < k->Oven->Num; ++s) {
        if (k->Oven->SlotState[s] == FoodUnripe) continue;
        k->Oven->EmptySlot(s);
        k->Oven->ClickAddFoodToOven({}, s % 4);
        ++filled;
    }
    for (int p = 0; p < k->Plates->Num; ++p)
        if (k->Plates->PlateFood[p][0] == -1) k->Plates->AddPlateFoodFunc(p % 4);
    for (int b = 0; b < k->IceCream->Num; ++b) k->IceCream->EmptyBowl(b);
    k->IceCream->CreateFoodProBarGreen();
    k->IceCream->AddPlateFoodFunc(6);
    k->IceCream->AddPlateFoodFunc(7);
    for (int p = 0; p < k->BoLuo->Num; ++p) k->BoLuo->DeleteGoodsNodeNum(p);
    k->BoLuo->CreateOvenFood();
    for (int c = 0; c < k->Drinks->Num; ++c) k->Drinks->CreatePeopleMoveFood(c, {600, 500});
    return filled;
}

// House 2 at level index 5 (no lesson), every kitchen at its top level:
// three slots, plates, bowls and cups.
void BM_FruitpieLevelFrame(benchmark::State& state) {
    bench::RunLevel(state,
                    {.house = 2,
                     .items = 9,
                     .atlases = {"SceneOtherPlist", "Scene_Table_Plist"},
                     .levelIndex = 5,
                     .kitchens = 5,
                     .kitchenLevel = 2},
                    &GameScene::GameFruitpie, KeepKitchenBusy);
}

}  // namespace

BENCHMARK(BM_FruitpieLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
