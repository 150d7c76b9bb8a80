// One frame of a cake-shop level (the station-layer frame) with every
// station busy (all six oven slots baking, the plates dressed, the drinks
// and dessert machines in batches, customers waiting) against the same
// level frame with the kitchen idle: the difference is what the seven
// station layers, their slot clocks, bars and particles cost a frame.
#include "bench/LevelBench.h"
#include "restaurants/cake/GameSceneCake.h"

namespace {

// Keeps every oven slot baking, every plate dressed and the machines in
// batches, as a player who takes each item as it ripens: gives how many
// slots were filled.
int KeepKitchenBusy(GameSceneCake* k) {
    int filled = 0;
    for (CakeGoodsOven* oven :
         {static_cast<CakeGoodsOven*>(k->DonutOven), static_cast<CakeGoodsOven*>(k->CakeOven)}) {
        for (int s = 0; s < oven->Num; ++s) {
            if (oven->SlotState[s] == FoodUnripe) continue;
            oven->EmptySlot(s);
            oven->StartInFreeSlot();
            ++filled;
        }
    }
    for (CakeGoodsPlate* plates : {static_cast<CakeGoodsPlate*>(k->DonutPlate),
                                   static_cast<CakeGoodsPlate*>(k->CakePlate)}) {
        for (int p = 0; p < plates->Num; ++p) {
            if (plates->PlateFood[p][0] != -1) plates->EmptyPlate(p);
            plates->AddPlateFoodFunc(plates->Look->base);
            plates->AddPlateFoodFunc(plates->Look->toppings[0]);
            plates->AddPlateFoodFunc(plates->Look->toppings[1]);
        }
    }
    for (int c = 0; c < k->Drinks->Num; ++c) k->Drinks->CreatePeopleMoveFood(c, {0, 0});
    for (int p = 0; p < k->DessertMachine->Num; ++p)
        k->DessertMachine->CreatePeopleMoveFood(p, {0, 0});
    k->DessertMachine->CreateOvenFood();
    return filled;
}

// Level index 5 (no lesson), every kitchen at its top level: three slots,
// plates, cups and places.
void BM_CakeLevelFrame(benchmark::State& state) {
    bench::RunLevel(state,
                    {.house = cake::kHouse,
                     .items = 8,
                     .atlases = {"SceneOtherPlist", "Scene_Table_Plist"},
                     .levelIndex = 5,
                     .kitchenLevel = 2},
                    &GameScene::GameCake, KeepKitchenBusy);
}

}  // namespace

BENCHMARK(BM_CakeLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
